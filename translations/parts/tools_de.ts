<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Batch</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the batch file %1 does not exist</source>
        <translation>die Stapeldatei %1 existiert nicht</translation>
    </message>
    <message>
        <source>the batch file %1 is a folder, not a CSV file</source>
        <translation>die Stapeldatei %1 ist ein Ordner, keine CSV-Datei</translation>
    </message>
    <message>
        <source>the batch file %1 cannot be read: %2</source>
        <translation>die Stapeldatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source> (the cells seem to be separated by tabs; a batch file separates them by &quot;,&quot; or &quot;;&quot;)</source>
        <translation> (die Zellen scheinen durch Tabulatoren getrennt zu sein; eine Stapeldatei trennt sie durch &quot;,&quot; oder &quot;;&quot;)</translation>
    </message>
    <message>
        <source>the column %1 appears twice</source>
        <translation>die Spalte %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>unknown column %1; the columns are path, id, quantity, discount, own-price, note, %2</source>
        <translation>unbekannte Spalte %1; die Spalten sind path, id, quantity, discount, own-price, note, %2</translation>
    </message>
    <message>
        <source>the header has no column &quot;path&quot; (evaporator or condenser)</source>
        <translation>die Kopfzeile hat keine Spalte &quot;path&quot; (evaporator oder condenser)</translation>
    </message>
    <message>
        <source>%1 %2 is not a switch; write 1 or 0 (yes or no)</source>
        <translation>%1 %2 ist kein Schalter; schreiben Sie 1 oder 0 (yes oder no)</translation>
    </message>
    <message>
        <source>the row has %1 cells, the header %2</source>
        <translation>die Zeile hat %1 Zellen, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>the id %1 is longer than %2 characters</source>
        <translation>die id %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the path %1 is neither evaporator nor condenser</source>
        <translation>der Pfad %1 ist weder evaporator noch condenser</translation>
    </message>
    <message>
        <source>%1 is not an option of the %2 path</source>
        <translation>%1 ist keine Option des Pfads %2</translation>
    </message>
    <message>
        <source>the quantity %1 is not %2</source>
        <translation>die Menge %1 ist nicht %2</translation>
    </message>
    <message>
        <source>the summary %1 cannot be written: %2</source>
        <translation>die Zusammenfassung %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the summary %1 could not be written: %2</source>
        <translation>die Zusammenfassung %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>tav-cli: %1 line %2: %3
</source>
        <translation>tav-cli: %1 Zeile %2: %3
</translation>
    </message>
    <message>
        <source>the batch file %1 is empty; its first line names the columns</source>
        <translation>die Stapeldatei %1 ist leer; ihre erste Zeile nennt die Spalten</translation>
    </message>
    <message>
        <source>%1 line %2: %3%4</source>
        <translation>%1 Zeile %2: %3%4</translation>
    </message>
    <message>
        <source>the PDF folder %1 cannot be made</source>
        <translation>der PDF-Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the chart folder %1 cannot be made</source>
        <translation>der Diagrammordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>%1 must be more than 0 (%2)</source>
        <translation>%1 muss größer als 0 sein (%2)</translation>
    </message>
    <message>
        <source>%1 must not be negative (%2)</source>
        <translation>%1 darf nicht negativ sein (%2)</translation>
    </message>
    <message>
        <source>%1 must be at least 1 (%2)</source>
        <translation>%1 muss mindestens 1 sein (%2)</translation>
    </message>
    <message>
        <source>%1 must be at most %2 (%3)</source>
        <translation>%1 darf höchstens %2 sein (%3)</translation>
    </message>
    <message>
        <source>not a finite number (%1)</source>
        <translation>keine endliche Zahl (%1)</translation>
    </message>
    <message>
        <source>%1 is not a whole number (%2)</source>
        <translation>%1 ist keine ganze Zahl (%2)</translation>
    </message>
    <message>
        <source>empty, but %1 is a number</source>
        <translation>leer, aber %1 ist eine Zahl</translation>
    </message>
    <message>
        <source>%1 is not a number (%2)</source>
        <translation>%1 ist keine Zahl (%2)</translation>
    </message>
    <message>
        <source>empty: every row needs its model code</source>
        <translation>leer: jede Zeile braucht ihren Modellcode</translation>
    </message>
    <message>
        <source>%1 begins or ends with a blank</source>
        <translation>%1 beginnt oder endet mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which the model lookups (LIKE) read as a wildcard</source>
        <translation>%1 enthält &quot;%2&quot;, das die Modellsuche (LIKE) als Platzhalter liest</translation>
    </message>
    <message>
        <source>empty: every row needs its power supply</source>
        <translation>leer: jede Zeile braucht ihre Stromversorgung</translation>
    </message>
    <message>
        <source>%1 matches neither &apos;%2&apos; nor &apos;%3&apos;, so the row is never listed</source>
        <translation>%1 passt weder zu &apos;%2&apos; noch zu &apos;%3&apos;, daher wird die Zeile nie gelistet</translation>
    </message>
    <message>
        <source>%1 matches both &apos;%2&apos; and &apos;%3&apos;, so the row is listed at either frequency</source>
        <translation>%1 passt zu &apos;%2&apos; und zu &apos;%3&apos;, daher wird die Zeile bei beiden Frequenzen gelistet</translation>
    </message>
    <message>
        <source>%1 is not a fin code of the air-off table (%2)</source>
        <translation>%1 ist kein Lamellencode der Luftaustrittstabelle (%2)</translation>
    </message>
    <message>
        <source>holds bytes, not %1</source>
        <translation>enthält Bytes; erwartet wird %1</translation>
    </message>
    <message>
        <source>%1 is a text, not a number (%2)</source>
        <translation>%1 ist ein Text, keine Zahl (%2)</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>not a column of the %1 table</source>
        <translation>keine Spalte der Tabelle %1</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>die Spalte kommt zweimal vor</translation>
    </message>
    <message>
        <source>the column is missing</source>
        <translation>die Spalte fehlt</translation>
    </message>
    <message>
        <source>the row ends here: it has %1 cells, the header %2</source>
        <translation>die Zeile endet hier: sie hat %1 Zellen, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>the row has %1 cells, the header %2</source>
        <translation>die Zeile hat %1 Zellen, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>0, but the supply &quot;%1&quot; is a %2 Hz supply: its motor speed is needed, or the row is never listed</source>
        <translation>0, aber die Stromversorgung &quot;%1&quot; ist eine %2-Hz-Versorgung: ihre Motordrehzahl wird gebraucht, sonst wird die Zeile nie gelistet</translation>
    </message>
    <message>
        <source>the file is empty: a header of column names is needed</source>
        <translation>die Datei ist leer: eine Kopfzeile mit Spaltennamen wird gebraucht</translation>
    </message>
    <message>
        <source>the table %1 is missing</source>
        <translation>die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>%1 with the supply &quot;%2&quot; is already on line %3 (the lookups match without regard to case)</source>
        <translation>%1 mit der Stromversorgung &quot;%2&quot; steht schon in Zeile %3 (die Suche unterscheidet nicht zwischen Groß- und Kleinschreibung)</translation>
    </message>
    <message>
        <source>the picture %1.jpg chosen for %2 is not in %3</source>
        <translation>das für %2 gewählte Bild %1.jpg ist nicht in %3</translation>
    </message>
</context>
<context>
    <name>CatalogueRules</name>
    <message>
        <source>the model code</source>
        <translation>der Modellcode</translation>
    </message>
    <message>
        <source>the rated capacity of the Freezer band</source>
        <translation>die Nennleistung im Bereich Freezer</translation>
    </message>
    <message>
        <source>the rated capacity of the Chiller band</source>
        <translation>die Nennleistung im Bereich Chiller</translation>
    </message>
    <message>
        <source>the rated capacity of the AirCon band</source>
        <translation>die Nennleistung im Bereich AirCon</translation>
    </message>
    <message>
        <source>the power supply</source>
        <translation>die Stromversorgung</translation>
    </message>
    <message>
        <source>the motor speed at 50 Hz</source>
        <translation>die Motordrehzahl bei 50 Hz</translation>
    </message>
    <message>
        <source>the motor speed at 60 Hz</source>
        <translation>die Motordrehzahl bei 60 Hz</translation>
    </message>
    <message>
        <source>the air throw</source>
        <translation>die Wurfweite</translation>
    </message>
    <message>
        <source>the list price</source>
        <translation>der Listenpreis</translation>
    </message>
    <message>
        <source>the list price with defrost heater</source>
        <translation>der Listenpreis mit Abtauheizung</translation>
    </message>
    <message>
        <source>the drain tray surcharge</source>
        <translation>der Aufpreis für die Tropfschale</translation>
    </message>
    <message>
        <source>the surface</source>
        <translation>die Oberfläche</translation>
    </message>
    <message>
        <source>the fan quantity</source>
        <translation>die Anzahl Ventilatoren</translation>
    </message>
    <message>
        <source>the fan size</source>
        <translation>die Ventilatorgröße</translation>
    </message>
    <message>
        <source>the air flow</source>
        <translation>der Luftvolumenstrom</translation>
    </message>
    <message>
        <source>the fin pitch</source>
        <translation>der Lamellenabstand</translation>
    </message>
    <message>
        <source>the drain connection</source>
        <translation>der Tauwasseranschluss</translation>
    </message>
    <message>
        <source>the defrost heater power</source>
        <translation>die Leistung der Abtauheizung</translation>
    </message>
    <message>
        <source>the inlet connection</source>
        <translation>der Eintrittsanschluss</translation>
    </message>
    <message>
        <source>the outlet connection</source>
        <translation>der Austrittsanschluss</translation>
    </message>
    <message>
        <source>the tube volume</source>
        <translation>der Rohrinhalt</translation>
    </message>
    <message>
        <source>the tube rows</source>
        <translation>die Rohrreihen</translation>
    </message>
    <message>
        <source>the fin code</source>
        <translation>der Lamellencode</translation>
    </message>
    <message>
        <source>the motor current on this supply</source>
        <translation>der Motorstrom an dieser Stromversorgung</translation>
    </message>
    <message>
        <source>the motor power</source>
        <translation>die Motorleistung</translation>
    </message>
    <message>
        <source>the fixing distance E1</source>
        <translation>der Befestigungsabstand E1</translation>
    </message>
    <message>
        <source>the fixing distance E2</source>
        <translation>der Befestigungsabstand E2</translation>
    </message>
    <message>
        <source>the fixing distance M</source>
        <translation>der Befestigungsabstand M</translation>
    </message>
    <message>
        <source>the width</source>
        <translation>die Breite</translation>
    </message>
    <message>
        <source>the length</source>
        <translation>die Länge</translation>
    </message>
    <message>
        <source>the height</source>
        <translation>die Höhe</translation>
    </message>
    <message>
        <source>the sound level</source>
        <translation>der Schallpegel</translation>
    </message>
    <message>
        <source>the weight</source>
        <translation>das Gewicht</translation>
    </message>
    <message>
        <source>the rated capacity</source>
        <translation>die Nennleistung</translation>
    </message>
    <message>
        <source>the price</source>
        <translation>der Preis</translation>
    </message>
    <message>
        <source>the price with blue-coated fins</source>
        <translation>der Preis mit blau beschichteten Lamellen</translation>
    </message>
    <message>
        <source>the discharge inlet connection</source>
        <translation>der Heißgas-Eintrittsanschluss</translation>
    </message>
    <message>
        <source>the liquid outlet connection</source>
        <translation>der Flüssigkeits-Austrittsanschluss</translation>
    </message>
</context>
<context>
    <name>CatalogueTool</name>
    <message>
        <source>the database could not be made: %1</source>
        <translation>die Datenbank konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>its file cannot be read</source>
        <translation>ihre Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the rows of a table with a column named rowid cannot be read in their stored order</source>
        <translation>die Zeilen einer Tabelle mit einer Spalte namens rowid können nicht in ihrer gespeicherten Reihenfolge gelesen werden</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Usage: tav-catalogue check [--evaporators E.csv] [--condensers C.csv] [--pictures DIR] [FILE.db]</source>
        <translation>Aufruf: tav-catalogue check [--evaporators E.csv] [--condensers C.csv] [--pictures DIR] [FILE.db]</translation>
    </message>
    <message>
        <source>Usage: tav-catalogue build --evaporators E.csv --condensers C.csv -o FILE.db [--pictures DIR]</source>
        <translation>Aufruf: tav-catalogue build --evaporators E.csv --condensers C.csv -o FILE.db [--pictures DIR]</translation>
    </message>
    <message>
        <source>Usage: tav-catalogue diff OLD.db NEW.db [--json]</source>
        <translation>Aufruf: tav-catalogue diff OLD.db NEW.db [--json]</translation>
    </message>
    <message>
        <source>Usage: tav-catalogue export FILE.db DIR</source>
        <translation>Aufruf: tav-catalogue export FILE.db DIR</translation>
    </message>
    <message>
        <source>Usage: tav-catalogue COMMAND [options]</source>
        <translation>Aufruf: tav-catalogue BEFEHL [Optionen]</translation>
    </message>
    <message>
        <source>The unit coolers (table Evaporator).</source>
        <translation>Die Luftkühler (Tabelle Evaporator).</translation>
    </message>
    <message>
        <source>The condensers (table Condenser).</source>
        <translation>Die Verflüssiger (Tabelle Condenser).</translation>
    </message>
    <message>
        <source>Also check that the picture the picture rules choose for each model is in this picture folder (the PICTURE folder beside the program).</source>
        <translation>Außerdem prüfen, ob das Bild, das die Bildregeln für jedes Modell wählen, in diesem Bildordner liegt (dem Ordner PICTURE neben dem Programm).</translation>
    </message>
    <message>
        <source>The database file to write.</source>
        <translation>Die zu schreibende Datenbankdatei.</translation>
    </message>
    <message>
        <source>Print the differences as one JSON object.</source>
        <translation>Die Unterschiede als ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>The language of the reports and messages: en or de. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English for JSON output.</source>
        <translation>Die Sprache der Berichte und Meldungen: en oder de. Vorgabe: die der Umgebung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Englisch bei JSON-Ausgabe.</translation>
    </message>
    <message>
        <source>--language &quot;%1&quot; is not offered; choose one of: %2</source>
        <translation>--language &quot;%1&quot; wird nicht angeboten; wählen Sie eines von: %2</translation>
    </message>
    <message>
        <source>Checks CSV files (a header of column names, &quot;,&quot; or &quot;;&quot; between cells,
UTF-8) or a database file and reports every problem as
&quot;file:line: column: what is wrong&quot;, the header being line 1 (for a
database, &quot;file:table:line&quot;, the line its row has in the export).
Exit status 0 no problem, 1 problems found, 2 usage error, 3 a file
cannot be read.</source>
        <translation>Prüft CSV-Dateien (eine Kopfzeile mit Spaltennamen, &quot;,&quot; oder &quot;;&quot; zwischen den
Zellen, UTF-8) oder eine Datenbankdatei und meldet jedes Problem als
&quot;Datei:Zeile: Spalte: was falsch ist&quot;, wobei die Kopfzeile Zeile 1 ist (bei
einer Datenbank &quot;Datei:Tabelle:Zeile&quot;, die Zeile der Zeile im Export).
Exit-Status 0 kein Problem, 1 Probleme gefunden, 2 Aufruffehler, 3 eine Datei
kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A product database to check.</source>
        <translation>Eine zu prüfende Produktdatenbank.</translation>
    </message>
    <message>
        <source>Checks both CSV files, then writes the product database: the schema and
indexes the programs read, the rows in the files&apos; order, the same bytes
for the same files. The file is written whole or not at all: on a problem
nothing is written and an existing file stays as it was.
Exit status 0 built, 1 problems found, 2 usage error, 3 a file cannot be
read or written.</source>
        <translation>Prüft beide CSV-Dateien und schreibt dann die Produktdatenbank: das Schema und
die Indizes, die die Programme lesen, die Zeilen in der Reihenfolge der Dateien,
dieselben Bytes für dieselben Dateien. Die Datei wird ganz oder gar nicht
geschrieben: bei einem Problem wird nichts geschrieben, und eine vorhandene
Datei bleibt, wie sie war.
Exit-Status 0 erstellt, 1 Probleme gefunden, 2 Aufruffehler, 3 eine Datei kann
nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>Shows the rows (a model with its power supply) added and removed, and for
each row in both the columns that changed: was, now, and the change in
percent for numbers; sorted by model, then a summary line.
Exit status 0 no differences, 1 differences, 2 usage error, 3 a file
cannot be read.</source>
        <translation>Zeigt die hinzugekommenen und entfernten Zeilen (ein Modell mit seiner
Stromversorgung) und für jede Zeile in beiden die geänderten Spalten: vorher,
jetzt und bei Zahlen die Änderung in Prozent; nach Modell sortiert, dann eine
Zusammenfassung.
Exit-Status 0 keine Unterschiede, 1 Unterschiede, 2 Aufruffehler, 3 eine Datei
kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database before.</source>
        <translation>Die Datenbank vorher.</translation>
    </message>
    <message>
        <source>The database after.</source>
        <translation>Die Datenbank nachher.</translation>
    </message>
    <message>
        <source>Writes one CSV file per table, Evaporator.csv and Condenser.csv, into DIR
(made when missing): every column and row as stored. &quot;build&quot; turns them
back into a database with the same rows and values.
Exit status 0 written, 2 usage error, 3 a file cannot be read or written.</source>
        <translation>Schreibt je Tabelle eine CSV-Datei, Evaporator.csv und Condenser.csv, in DIR
(wird angelegt, wenn es fehlt): jede Spalte und Zeile wie gespeichert. &quot;build&quot;
macht daraus wieder eine Datenbank mit denselben Zeilen und Werten.
Exit-Status 0 geschrieben, 2 Aufruffehler, 3 eine Datei kann nicht gelesen oder
geschrieben werden.</translation>
    </message>
    <message>
        <source>The product database.</source>
        <translation>Die Produktdatenbank.</translation>
    </message>
    <message>
        <source>The folder for the CSV files.</source>
        <translation>Der Ordner für die CSV-Dateien.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 in %4 rows%5
</source>
        <translation>%1: %2 %3 in %4 Zeilen%5
</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>check takes one database file at most</source>
        <translation>check nimmt höchstens eine Datenbankdatei</translation>
    </message>
    <message>
        <source>check needs --evaporators, --condensers or a database file</source>
        <translation>check braucht --evaporators, --condensers oder eine Datenbankdatei</translation>
    </message>
    <message>
        <source>%1: no problems in %2 rows
</source>
        <translation>%1: keine Probleme in %2 Zeilen
</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the built database cannot be read back</source>
        <translation>die erstellte Datenbank kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>its files as options only</source>
        <translation>seine Dateien nur als Optionen</translation>
    </message>
    <message>
        <source>build needs --evaporators, --condensers and -o</source>
        <translation>build braucht --evaporators, --condensers und -o</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>an input file of this build</source>
        <translation>eine Eingabedatei dieses Aufbaus</translation>
    </message>
    <message>
        <source>; nothing was written to %1</source>
        <translation>; nach %1 wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>two database files, OLD.db and NEW.db</source>
        <translation>zwei Datenbankdateien, OLD.db und NEW.db</translation>
    </message>
    <message>
        <source>a database file and a folder</source>
        <translation>eine Datenbankdatei und einen Ordner</translation>
    </message>
    <message>
        <source>%1 has no table %2</source>
        <translation>%1 hat keine Tabelle %2</translation>
    </message>
    <message>
        <source>the database being exported</source>
        <translation>die exportierte Datenbank</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot;</source>
        <translation>es gibt keinen Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>there is no command &quot;%1&quot;; the commands are check, build, diff, export and help</source>
        <translation>es gibt keinen Befehl &quot;%1&quot;; die Befehle sind check, build, diff, export und help</translation>
    </message>
    <message>
        <source>%1; &quot;tav-catalogue help %2&quot; lists the options.</source>
        <translation>%1; &quot;tav-catalogue help %2&quot; listet die Optionen auf.</translation>
    </message>
    <message>
        <source>%1; &quot;tav-catalogue --help&quot; lists the commands.</source>
        <translation>%1; &quot;tav-catalogue --help&quot; listet die Befehle auf.</translation>
    </message>
    <message>
        <source>Usage: tav-catalogue COMMAND [options]
Checks, builds, compares and exports the product database (TAV1.db), kept as
one CSV file per table the way a spreadsheet writes them.

Commands:
  check [--evaporators E.csv] [--condensers C.csv] [--pictures DIR] [FILE.db]
                        Report every problem of the CSV files or the database.
  build --evaporators E.csv --condensers C.csv -o FILE.db
                        Check the CSV files, then write the database whole;
                        on a problem nothing is written.
  diff OLD.db NEW.db [--json]
                        Show the models added, removed and changed.
  export FILE.db DIR    Write Evaporator.csv and Condenser.csv into DIR.
  help [COMMAND]        Show this overview, or a command&apos;s options.

Options:
  -h, --help            Show this overview.
  -v, --version         Show the version.
      --language CODE   The language of the reports and messages: en or de.
                        Default: the environment&apos;s; English for JSON output.

Problems are reported one a line as &quot;file:line: column: what is wrong&quot;, the
header being line 1. Numbers in the files take &quot;.&quot; or &quot;,&quot; as the decimal
separator, without digit grouping, whatever the regional settings.
Exit status: 0 clean, or no differences (diff); 1 problems found (nothing
built), or differences (diff); 2 usage error; 3 a file cannot be read or
written.
</source>
        <translation>Aufruf: tav-catalogue BEFEHL [Optionen]
Prüft, erstellt, vergleicht und exportiert die Produktdatenbank (TAV1.db),
die als eine CSV-Datei je Tabelle gepflegt wird, so wie eine
Tabellenkalkulation sie schreibt.

Befehle:
  check [--evaporators E.csv] [--condensers C.csv] [--pictures DIR] [FILE.db]
                        Jedes Problem der CSV-Dateien oder der Datenbank melden.
  build --evaporators E.csv --condensers C.csv -o FILE.db
                        Die CSV-Dateien prüfen, dann die Datenbank ganz
                        schreiben; bei einem Problem wird nichts geschrieben.
  diff OLD.db NEW.db [--json]
                        Die hinzugekommenen, entfernten und geänderten Modelle
                        zeigen.
  export FILE.db DIR    Evaporator.csv und Condenser.csv in DIR schreiben.
  help [BEFEHL]         Diese Übersicht oder die Optionen eines Befehls zeigen.

Optionen:
  -h, --help            Diese Übersicht zeigen.
  -v, --version         Die Version zeigen.
      --language CODE   Die Sprache der Berichte und Meldungen: en oder de.
                        Vorgabe: die der Umgebung; Englisch bei JSON-Ausgabe.

Probleme werden eines je Zeile als &quot;Datei:Zeile: Spalte: was falsch ist&quot;
gemeldet, wobei die Kopfzeile Zeile 1 ist. Zahlen in den Dateien haben &quot;.&quot; oder
&quot;,&quot; als Dezimaltrennzeichen, ohne Zifferngruppierung, unabhängig von den
Regionaleinstellungen.
Exit-Status: 0 fehlerfrei oder keine Unterschiede (diff); 1 Probleme gefunden
(nichts erstellt) oder Unterschiede (diff); 2 Aufruffehler; 3 eine Datei kann
nicht gelesen oder geschrieben werden.
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>a number (decimal separator &quot;.&quot;)</source>
        <translation>eine Zahl (Dezimaltrennzeichen &quot;.&quot;)</translation>
    </message>
    <message>
        <source>a number (decimal separator &quot;%1&quot; or &quot;.&quot;)</source>
        <translation>eine Zahl (Dezimaltrennzeichen &quot;%1&quot; oder &quot;.&quot;)</translation>
    </message>
    <message>
        <source>%1: %2. Default: %3.</source>
        <translation>%1: %2. Vorgabe: %3.</translation>
    </message>
    <message>
        <source>%1, typed over the default as on the screen</source>
        <translation>%1, über die Vorgabe getippt wie auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Required capacity in kW</source>
        <translation>Geforderte Leistung in kW</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Kältemittel</translation>
    </message>
    <message>
        <source>Fin material</source>
        <translation>Lamellenwerkstoff</translation>
    </message>
    <message>
        <source>%1 or any other text</source>
        <translation>%1 oder ein beliebiger anderer Text</translation>
    </message>
    <message>
        <source>Evaporating temperature in degC</source>
        <translation>Verdampfungstemperatur in °C</translation>
    </message>
    <message>
        <source>Air-inlet temperature in degC</source>
        <translation>Lufteintrittstemperatur in °C</translation>
    </message>
    <message>
        <source>Condensing temperature in degC</source>
        <translation>Verflüssigungstemperatur in °C</translation>
    </message>
    <message>
        <source>%1; Calculate accepts 30 to 55</source>
        <translation>%1; Berechnen nimmt 30 bis 55 an</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Frequenz der Stromversorgung</translation>
    </message>
    <message>
        <source>Defrost</source>
        <translation>Abtauung</translation>
    </message>
    <message>
        <source>Double insulated drain tray</source>
        <translation>Doppelt isolierte Tropfschale</translation>
    </message>
    <message>
        <source>on when given</source>
        <translation>an, wenn angegeben</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Heater Klixon</source>
        <translation>Heizungs-Klixon</translation>
    </message>
    <message>
        <source>on when given, with --defrost electric only</source>
        <translation>an, wenn angegeben, nur mit --defrost electric</translation>
    </message>
    <message>
        <source>Ambient temperature in degC</source>
        <translation>Umgebungstemperatur in °C</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Altitude in metres</source>
        <translation>Aufstellhöhe in Metern</translation>
    </message>
    <message>
        <source>Single-unit mode with this model</source>
        <translation>Einzelgerätemodus mit diesem Modell</translation>
    </message>
    <message>
        <source>a model of the product database</source>
        <translation>ein Modell der Produktdatenbank</translation>
    </message>
    <message>
        <source>off, a capacity window is listed</source>
        <translation>aus, ein Leistungsfenster wird gelistet</translation>
    </message>
    <message>
        <source>Single-unit mode: the power supply, with --model only</source>
        <translation>Einzelgerätemodus: die Stromversorgung, nur mit --model</translation>
    </message>
    <message>
        <source>any text, &quot;%&quot; matches any characters</source>
        <translation>ein beliebiger Text, &quot;%&quot; steht für beliebige Zeichen</translation>
    </message>
    <message>
        <source>the model&apos;s first supply at the frequency</source>
        <translation>die erste Stromversorgung des Modells bei der Frequenz</translation>
    </message>
    <message>
        <source>The current row of the list</source>
        <translation>Die aktuelle Zeile der Liste</translation>
    </message>
    <message>
        <source>0 up to the number of rows less 1</source>
        <translation>0 bis zur Zeilenzahl minus 1</translation>
    </message>
    <message>
        <source>SELECT on the list: open the data sheet of the current row</source>
        <translation>SELECT auf der Liste: das Datenblatt der aktuellen Zeile öffnen</translation>
    </message>
    <message>
        <source>The product database</source>
        <translation>Die Produktdatenbank</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>ein Dateiname</translation>
    </message>
    <message>
        <source>TAV1.db in the program folder</source>
        <translation>TAV1.db im Programmordner</translation>
    </message>
    <message>
        <source>any text</source>
        <translation>ein beliebiger Text</translation>
    </message>
    <message>
        <source>Print the data sheet into a PDF file, with --select or --model</source>
        <translation>Das Datenblatt in eine PDF-Datei drucken, mit --select oder --model</translation>
    </message>
    <message>
        <source>no PDF</source>
        <translation>kein PDF</translation>
    </message>
    <message>
        <source>Project on the printed sheet</source>
        <translation>Projekt auf dem gedruckten Blatt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Customer on the printed sheet</source>
        <translation>Kunde auf dem gedruckten Blatt</translation>
    </message>
    <message>
        <source>Extra text on the printed sheet</source>
        <translation>Zusatztext auf dem gedruckten Blatt</translation>
    </message>
    <message>
        <source>Discount on the list price in percent</source>
        <translation>Rabatt auf den Listenpreis in Prozent</translation>
    </message>
    <message>
        <source>%1; empty counts as 0</source>
        <translation>%1; leer zählt als 0</translation>
    </message>
    <message>
        <source>Key in Your Own Price: print this text as the price</source>
        <translation>Eigenen Preis eingeben: diesen Text als Preis drucken</translation>
    </message>
    <message>
        <source>any text, empty allowed</source>
        <translation>ein beliebiger Text, leer erlaubt</translation>
    </message>
    <message>
        <source>the list price</source>
        <translation>der Listenpreis</translation>
    </message>
    <message>
        <source>Draw the capacity chart of the list (each row&apos;s capacity against the required capacity and the window) into a picture: SVG for a name ending in .svg, PNG otherwise</source>
        <translation>Das Leistungsdiagramm der Liste (die Leistung jeder Zeile gegen die geforderte Leistung und das Fenster) in ein Bild zeichnen: SVG bei einem Namen auf .svg, sonst PNG</translation>
    </message>
    <message>
        <source>no chart</source>
        <translation>kein Diagramm</translation>
    </message>
    <message>
        <source>Print one JSON object (see the README) in place of the table</source>
        <translation>Ein JSON-Objekt (siehe README) statt der Tabelle ausgeben</translation>
    </message>
    <message>
        <source>Project on the printed sheets, with --project-out or --pdf-dir</source>
        <translation>Projekt auf den gedruckten Blättern, mit --project-out oder --pdf-dir</translation>
    </message>
    <message>
        <source>Customer on the printed sheets, with --project-out or --pdf-dir</source>
        <translation>Kunde auf den gedruckten Blättern, mit --project-out oder --pdf-dir</translation>
    </message>
    <message>
        <source>Extra text on the printed sheets, with --project-out or --pdf-dir</source>
        <translation>Zusatztext auf den gedruckten Blättern, mit --project-out oder --pdf-dir</translation>
    </message>
    <message>
        <source>SELECT on every duty&apos;s list: open the data sheet of the current row</source>
        <translation>SELECT auf der Liste jeder Anforderung: das Datenblatt der aktuellen Zeile öffnen</translation>
    </message>
    <message>
        <source>With --select, print each duty&apos;s data sheet into a PDF in this folder, named from its id (or line) and the model code</source>
        <translation>Mit --select das Datenblatt jeder Anforderung in ein PDF in diesem Ordner drucken, benannt nach ihrer id (oder Zeile) und dem Modellcode</translation>
    </message>
    <message>
        <source>a folder, made when missing</source>
        <translation>ein Ordner, wird angelegt, wenn er fehlt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>With --pdf-dir, paint up to N data sheet PDFs at a time, on as many cores; the output keeps the rows&apos; order</source>
        <translation>Mit --pdf-dir bis zu N Datenblatt-PDFs zugleich zeichnen, auf ebenso vielen Kernen; die Ausgabe behält die Reihenfolge der Zeilen</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>the number of cores</source>
        <translation>die Anzahl der Kerne</translation>
    </message>
    <message>
        <source>Draw each listed duty&apos;s capacity chart into an SVG file in this folder, named from its id (or line)</source>
        <translation>Das Leistungsdiagramm jeder gelisteten Anforderung in eine SVG-Datei in diesem Ordner zeichnen, benannt nach ihrer id (oder Zeile)</translation>
    </message>
    <message>
        <source>Also write a CSV with one line per duty</source>
        <translation>Zusätzlich eine CSV-Datei mit einer Zeile je Anforderung schreiben</translation>
    </message>
    <message>
        <source>With --select, also write a project file with every duty whose data sheet opened as an item, named by its id (else &quot;Line N&quot;), of the quantity in the optional quantity column; none when no data sheet opened, leaving an existing file as it was</source>
        <translation>Mit --select zusätzlich eine Projektdatei schreiben, mit jeder Anforderung, deren Datenblatt sich öffnete, als Position, benannt nach ihrer id (sonst &quot;Line N&quot;), mit der Menge aus der optionalen Spalte quantity; keine, wenn sich kein Datenblatt öffnete, wobei eine vorhandene Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>Discount on the list price in percent for every row without a discount or own-price cell, with --project-out or --pdf-dir</source>
        <translation>Rabatt auf den Listenpreis in Prozent für jede Zeile ohne Zelle discount oder own-price, mit --project-out oder --pdf-dir</translation>
    </message>
    <message>
        <source>Print one JSON object (see the README) in place of one line per item</source>
        <translation>Ein JSON-Objekt (siehe README) statt einer Zeile je Position ausgeben</translation>
    </message>
    <message>
        <source>Print the quotation (a cover page, then each item&apos;s data sheet) into a PDF file</source>
        <translation>Das Angebot (ein Deckblatt, dann das Datenblatt jeder Position) in eine PDF-Datei drucken</translation>
    </message>
    <message>
        <source>Write the item list (name, quantity, path, model, supply, duty, capacity, reserve, unit and line price, note) and the total into a spreadsheet</source>
        <translation>Die Positionsliste (Name, Menge, Pfad, Modell, Stromversorgung, geforderte Leistung, Leistung, Reserve, Einzel- und Positionspreis, Notiz) und die Summe in eine Tabellenkalkulation schreiben</translation>
    </message>
    <message>
        <source>Write the same item list as CSV, numbers in the &quot;.&quot; form</source>
        <translation>Dieselbe Positionsliste als CSV schreiben, Zahlen in der Form mit &quot;.&quot;</translation>
    </message>
    <message>
        <source>Selects unit coolers for one duty, as the evaporator input screen and the selection list do.</source>
        <translation>Wählt Luftkühler für eine Anforderung aus, wie es die Eingabemaske der Verdampfer und die Auswahlliste tun.</translation>
    </message>
    <message>
        <source>Selects air-cooled condensers for one duty, as the condenser input screen and the selection list do.</source>
        <translation>Wählt luftgekühlte Verflüssiger für eine Anforderung aus, wie es die Eingabemaske der Verflüssiger und die Auswahlliste tun.</translation>
    </message>
    <message>
        <source>Reopens a project file: runs every item&apos;s duty again on the product database, finds its row again by model and supply, prints it with the item&apos;s discount or own price and compares the printed record with the stored one, column by column. Exit status: 0 when every item recomputed unchanged, 1 when some item changed or could not be recomputed, 2 for a usage error or a project file that cannot be read, 3 for a database error, 4 when the PDF was asked for and not written.</source>
        <translation>Öffnet eine Projektdatei erneut: rechnet die Anforderung jeder Position noch einmal auf der Produktdatenbank, findet ihre Zeile nach Modell und Stromversorgung wieder, druckt sie mit dem Rabatt oder eigenen Preis der Position und vergleicht den gedruckten Datensatz Spalte für Spalte mit dem gespeicherten. Exit-Status: 0, wenn jede Position unverändert neu berechnet wurde, 1, wenn sich eine Position geändert hat oder nicht neu berechnet werden konnte, 2 bei einem Aufruffehler oder einer Projektdatei, die nicht gelesen werden kann, 3 bei einem Datenbankfehler, 4, wenn das PDF verlangt und nicht geschrieben wurde.</translation>
    </message>
    <message>
        <source>Runs one duty per row of a CSV file (&quot;-&quot; reads standard input) and prints one JSON object per row. The header row names the columns: path (evaporator or condenser), an optional id, an optional quantity (%2, for --project-out), optional discount (in percent, as the data sheet reads it), own-price (&quot;Key in Your Own Price&quot; with that text) and note (the project item&apos;s note) columns for the printed sheet and --project-out, and any of the options of the two paths without dashes: %1. An empty cell keeps the default; a switch takes 1 or 0 (yes or no). Cells are separated by &quot;,&quot; or &quot;;&quot;. Exit status: 0 when every duty was handed over, 1 when some stayed on the input screen, 2 when some rows had usage errors, 3 for a database error, 4 (before 1) when some duty&apos;s data sheet PDF or the project file was not written.</source>
        <translation>Rechnet je Zeile einer CSV-Datei (&quot;-&quot; liest die Standardeingabe) eine Anforderung und gibt je Zeile ein JSON-Objekt aus. Die Kopfzeile nennt die Spalten: path (evaporator oder condenser), eine optionale id, eine optionale quantity (%2, für --project-out), optionale Spalten discount (in Prozent, wie das Datenblatt ihn liest), own-price (&quot;Eigenen Preis eingeben&quot; mit diesem Text) und note (die Notiz der Projektposition) für das gedruckte Blatt und --project-out sowie beliebige Optionen der beiden Pfade ohne Striche: %1. Eine leere Zelle behält die Vorgabe; ein Schalter nimmt 1 oder 0 (yes oder no). Die Zellen werden durch &quot;,&quot; oder &quot;;&quot; getrennt. Exit-Status: 0, wenn jede Anforderung übergeben wurde, 1, wenn einige in der Eingabemaske blieben, 2, wenn einige Zeilen Aufruffehler hatten, 3 bei einem Datenbankfehler, 4 (vor 1), wenn das Datenblatt-PDF einer Anforderung oder die Projektdatei nicht geschrieben wurde.</translation>
    </message>
    <message>
        <source>Usage: tav-cli COMMAND [options]
Coil selection from the command line, with the desktop program&apos;s own Calculate,
selection list and picture rules.

Commands:
  evaporator [options]  Select unit coolers for one duty.
  condenser [options]   Select air-cooled condensers for one duty.
  batch FILE [options]  Select for every duty of a CSV file, one JSON object a row.
  project FILE [options]
                        Recompute the items of a project file on the product
                        database and compare them with the stored ones.
  help [COMMAND]        Show this overview, or a command&apos;s options with their
                        allowed values and defaults.

Options:
  -h, --help            Show this overview.
  -v, --version         Show the version.
      --language CODE   The language of the texts: en or de. Default: the
                        environment&apos;s; English for JSON output.

The JSON output (--json and batch) is described in README.md, section
&quot;The command-line tool&quot;.
Exit status: 0 handed over to the list or the data sheet, 1 stayed on the input
screen, 2 usage error, 3 product database error, 4 the data sheet was to be
printed (--pdf and the other printing options) but nothing was printed.
</source>
        <translation>Aufruf: tav-cli BEFEHL [Optionen]
Auswahl von Wärmetauschern auf der Kommandozeile, mit Berechnen, Auswahlliste
und Bildregeln des Desktop-Programms.

Befehle:
  evaporator [options]  Luftkühler für eine Anforderung auswählen.
  condenser [options]   Luftgekühlte Verflüssiger für eine Anforderung wählen.
  batch FILE [options]  Für jede Anforderung einer CSV-Datei auswählen, je Zeile
                        ein JSON-Objekt.
  project FILE [options]
                        Die Positionen einer Projektdatei auf der
                        Produktdatenbank neu berechnen und mit den gespeicherten
                        vergleichen.
  help [BEFEHL]         Diese Übersicht oder die Optionen eines Befehls mit
                        ihren erlaubten Werten und Vorgaben zeigen.

Optionen:
  -h, --help            Diese Übersicht zeigen.
  -v, --version         Die Version zeigen.
      --language CODE   Die Sprache der Texte: en oder de. Vorgabe: die der
                        Umgebung; Englisch bei JSON-Ausgabe.

Die JSON-Ausgabe (--json und batch) ist in README.md beschrieben, Abschnitt
&quot;The command-line tool&quot;.
Exit-Status: 0 an die Liste oder das Datenblatt übergeben, 1 in der Eingabemaske
geblieben, 2 Aufruffehler, 3 Fehler der Produktdatenbank, 4 das Datenblatt
sollte gedruckt werden (--pdf und die anderen Druckoptionen), aber nichts wurde
gedruckt.
</translation>
    </message>
    <message>
        <source>Usage: tav-cli batch FILE [options]</source>
        <translation>Aufruf: tav-cli batch FILE [Optionen]</translation>
    </message>
    <message>
        <source>Usage: tav-cli project FILE [options]</source>
        <translation>Aufruf: tav-cli project FILE [Optionen]</translation>
    </message>
    <message>
        <source>Usage: tav-cli %1 [options]</source>
        <translation>Aufruf: tav-cli %1 [Optionen]</translation>
    </message>
    <message>
        <source>Usage: tav-cli COMMAND [options]</source>
        <translation>Aufruf: tav-cli BEFEHL [Optionen]</translation>
    </message>
    <message>
        <source>The language of the texts and of the printed sheets</source>
        <translation>Die Sprache der Texte und der gedruckten Blätter</translation>
    </message>
    <message>
        <source>the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English for JSON output</source>
        <translation>die der Umgebung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Englisch bei JSON-Ausgabe</translation>
    </message>
    <message>
        <source>%1 %2 is not offered; choose one of: %3</source>
        <translation>%1 %2 wird nicht angeboten; wählen Sie eines von: %3</translation>
    </message>
    <message>
        <source>--database needs a file name: no product database was named</source>
        <translation>--database braucht einen Dateinamen: es wurde keine Produktdatenbank genannt</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--chart needs a file name</source>
        <translation>--chart braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--pdf and the project and price options print the data sheet: add --select or --model</source>
        <translation>--pdf und die Projekt- und Preisoptionen drucken das Datenblatt: fügen Sie --select oder --model hinzu</translation>
    </message>
    <message>
        <source>batch needs the CSV file (&quot;-&quot; for standard input)</source>
        <translation>batch braucht die CSV-Datei (&quot;-&quot; für die Standardeingabe)</translation>
    </message>
    <message>
        <source>--summary needs a file name</source>
        <translation>--summary braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--chart-dir needs a folder name</source>
        <translation>--chart-dir braucht einen Ordnernamen</translation>
    </message>
    <message>
        <source>--pdf-dir needs a folder name and --select</source>
        <translation>--pdf-dir braucht einen Ordnernamen und --select</translation>
    </message>
    <message>
        <source>--jobs %1 is not a whole number from 1 to %2</source>
        <translation>--jobs %1 ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>--project-out needs a file name and --select</source>
        <translation>--project-out braucht einen Dateinamen und --select</translation>
    </message>
    <message>
        <source>--project, --customer and --extra are printed with --project-out or --pdf-dir</source>
        <translation>--project, --customer und --extra werden mit --project-out oder --pdf-dir gedruckt</translation>
    </message>
    <message>
        <source>--discount is printed with --project-out or --pdf-dir</source>
        <translation>--discount wird mit --project-out oder --pdf-dir gedruckt</translation>
    </message>
    <message>
        <source>project needs the project file</source>
        <translation>project braucht die Projektdatei</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <translation>--%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>there is no command %1</source>
        <translation>es gibt keinen Befehl %1</translation>
    </message>
    <message>
        <source>tav-cli: the PDF writer cannot be loaded: %1
</source>
        <translation>tav-cli: das PDF-Modul kann nicht geladen werden: %1
</translation>
    </message>
    <message>
        <source>there is no command %1; the commands are evaporator, condenser, batch, project and help</source>
        <translation>es gibt keinen Befehl %1; die Befehle sind evaporator, condenser, batch, project und help</translation>
    </message>
    <message>
        <source>%1; &quot;tav-cli help %2&quot; lists the options.</source>
        <translation>%1; &quot;tav-cli help %2&quot; listet die Optionen auf.</translation>
    </message>
    <message>
        <source>%1; &quot;tav-cli --help&quot; lists the commands.</source>
        <translation>%1; &quot;tav-cli --help&quot; listet die Befehle auf.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>%1 %2 is not offered; choose one of: %3</source>
        <translation>%1 %2 wird nicht angeboten; wählen Sie eines von: %3</translation>
    </message>
    <message>
        <source>--model %1 is not offered: the product database lists no models</source>
        <translation>--model %1 wird nicht angeboten: die Produktdatenbank enthält keine Modelle</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>--model %1 is not offered; choose one of: %2</source>
        <translation>--model %1 wird nicht angeboten; wählen Sie eines von: %2</translation>
    </message>
    <message>
        <source>--supply %1 is too long to match a power supply</source>
        <translation>--supply %1 ist zu lang, um zu einer Stromversorgung zu passen</translation>
    </message>
    <message>
        <source>Calculate ended: %1 %2 is not a number.</source>
        <translation>Berechnen beendet: %1 %2 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Calculate ended: %1 %2 is out of range.</source>
        <translation>Berechnen beendet: %1 %2 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>the air-inlet temperature</source>
        <translation>die Lufteintrittstemperatur</translation>
    </message>
    <message>
        <source>the TD</source>
        <translation>die TD</translation>
    </message>
    <message>
        <source>the condensing temperature</source>
        <translation>die Verflüssigungstemperatur</translation>
    </message>
    <message>
        <source>the capacity</source>
        <translation>die Leistung</translation>
    </message>
    <message>
        <source>the evaporating temperature</source>
        <translation>die Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>Calculate ended: the temperature difference is beyond the range of the calculation.</source>
        <translation>Berechnen beendet: die Temperaturdifferenz liegt außerhalb des Bereichs der Berechnung.</translation>
    </message>
    <message>
        <source>--row %1: the list has %2 rows</source>
        <translation>--row %1: die Liste hat %2 Zeilen</translation>
    </message>
    <message>
        <source>--supply is offered in single-unit mode only, with --model</source>
        <translation>--supply wird nur im Einzelgerätemodus angeboten, mit --model</translation>
    </message>
    <message>
        <source>%1 %2 is longer than its box holds (%3 characters)</source>
        <translation>%1 %2 ist länger, als das Feld fasst (%3 Zeichen)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (%2 characters)</source>
        <translation>&quot;%1...&quot; (%2 Zeichen)</translation>
    </message>
    <message>
        <source>--klixon is offered with --defrost electric only</source>
        <translation>--klixon wird nur mit --defrost electric angeboten</translation>
    </message>
    <message>
        <source>%1: %2 is ambiguous: %3 with &quot;.&quot; as the decimal point, %4 with &quot;.&quot; grouping digits; write %3 or %4</source>
        <translation>%1: %2 ist mehrdeutig: %3 mit &quot;.&quot; als Dezimaltrennzeichen, %4 mit &quot;.&quot; als Tausendertrennzeichen; schreiben Sie %3 oder %4</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>--row %1 is not a row number from 0</source>
        <translation>--row %1 ist keine Zeilennummer ab 0</translation>
    </message>
    <message>
        <source>--defrost %1 is not offered; choose one of: %2</source>
        <translation>--defrost %1 wird nicht angeboten; wählen Sie eines von: %2</translation>
    </message>
    <message>
        <source>the path %1 is neither evaporator nor condenser</source>
        <translation>der Pfad %1 ist weder evaporator noch condenser</translation>
    </message>
    <message>
        <source>the batch&apos;s input</source>
        <translation>die Eingabe des Stapels</translation>
    </message>
    <message>
        <source>the batch&apos;s input file</source>
        <translation>die Eingabedatei des Stapels</translation>
    </message>
    <message>
        <source>tav-cli: standard output could not be written: %1
</source>
        <translation>tav-cli: die Standardausgabe konnte nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>the PDF writer cannot be loaded</source>
        <translation>das PDF-Modul kann nicht geladen werden</translation>
    </message>
    <message>
        <source>the page could not be painted</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the quotation could not be painted</source>
        <translation>das Angebot konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the chart writer cannot be loaded</source>
        <translation>das Diagrammmodul kann nicht geladen werden</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>das Diagramm konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The chart file %1 is not written: the duty reached no list.</source>
        <translation>Die Diagrammdatei %1 wird nicht geschrieben: die Anforderung hat keine Liste erreicht.</translation>
    </message>
    <message>
        <source>The chart file %1 could not be written: %2.</source>
        <translation>Die Diagrammdatei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>SelectionReport</name>
    <message>
        <source>Capacity factor: %1
Capacity window: %2 .. %3 kW
</source>
        <translation>Korrekturfaktor: %1
Leistungsfenster: %2 .. %3 kW
</translation>
    </message>
    <message>
        <source>No hand-over: the input screen stays.
</source>
        <translation>Keine Übergabe: die Eingabemaske bleibt.
</translation>
    </message>
    <message>
        <source>No model listed.
</source>
        <translation>Kein Modell gelistet.
</translation>
    </message>
    <message>
        <source>Current row %1: %2 (picture %3), capacity %4 kW
</source>
        <translation>Aktuelle Zeile %1: %2 (Bild %3), Leistung %4 kW
</translation>
    </message>
    <message>
        <source>
Data sheet:
</source>
        <translation>
Datenblatt:
</translation>
    </message>
    <message>
        <source> (%1 times)</source>
        <translation> (%1-mal)</translation>
    </message>
</context>
</TS>
