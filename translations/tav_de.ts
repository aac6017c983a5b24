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
    <name>CapacityChart</name>
    <message>
        <source>Required %1</source>
        <translation>Gefordert %1</translation>
    </message>
    <message>
        <source>Required duty</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Corrected capacity (kW)</source>
        <translation>Korrigierte Leistung (kW)</translation>
    </message>
    <message>
        <source>Capacity reserve against the required duty (%)</source>
        <translation>Leistungsreserve gegenüber der geforderten Leistung (%)</translation>
    </message>
    <message>
        <source>Shaded: the window of the list, %1 to %2</source>
        <translation>Schattiert: der Bereich der Liste, %1 bis %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Capacity chart</source>
        <translation>Leistungsdiagramm</translation>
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
    <name>CatalogueDiff</name>
    <message>
        <source>%1 has no table %2</source>
        <translation>%1 hat keine Tabelle %2</translation>
    </message>
    <message>
        <source>the table %1 of %2 has no column %3</source>
        <translation>die Tabelle %1 von %2 hat keine Spalte %3</translation>
    </message>
    <message>
        <source>%1: the column %2 is only in %3</source>
        <translation>%1: die Spalte %2 gibt es nur in %3</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>added</source>
        <comment>a row</comment>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>a row</comment>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a row</comment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>a temporary file could not be written: %1</source>
        <translation>eine temporäre Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 changed, %4 prices changed</source>
        <translation>%1 hinzugefügt, %2 entfernt, %3 geändert, %4 Preise geändert</translation>
    </message>
    <message>
        <source>, median %1</source>
        <translation>, Median %1</translation>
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
        <source>The language of the reports and messages: %1. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English for JSON output.</source>
        <translation>Die Sprache der Berichte und Meldungen: %1. Vorgabe: die der Umgebung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Englisch bei JSON-Ausgabe.</translation>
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
      --language CODE   The language of the reports and messages: %1.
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
      --language CODE   Die Sprache der Berichte und Meldungen: %1.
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
      --language CODE   The language of the texts: %1. Default: the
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
      --language CODE   Die Sprache der Texte: %1. Vorgabe: die der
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
    <name>CondenserCalculation</name>
    <message>
        <source>Please enter the condenser capacity as a number.</source>
        <translation>Bitte geben Sie die Verflüssigerleistung als Zahl ein.</translation>
    </message>
    <message>
        <source>condensing temperature</source>
        <translation>Verflüssigungstemperatur</translation>
    </message>
</context>
<context>
    <name>CondenserFactors</name>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>TD must be between 6 - 16</source>
        <translation>TD muss zwischen 6 - 16 liegen</translation>
    </message>
    <message>
        <source>Error: Please Select FinType</source>
        <translation>Fehler: Bitte wählen Sie den Lamellenwerkstoff</translation>
    </message>
</context>
<context>
    <name>CondenserTerms</name>
    <message>
        <source>Aluminum Fin</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Blue Coated Fin</source>
        <translation>Blau beschichtet</translation>
    </message>
    <message>
        <source>Copper Fin</source>
        <translation>Kupfer</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>cell %1 holds a NUL character</source>
        <translation>Zelle %1 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>cell %1 is not valid UTF-8 text</source>
        <translation>Zelle %1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>the file cannot be read further: %1</source>
        <translation>die Datei kann nicht weiter gelesen werden: %1</translation>
    </message>
    <message>
        <source>a quoted cell is not closed before the end of the file</source>
        <translation>eine Zelle in Anführungszeichen ist vor dem Ende der Datei nicht geschlossen</translation>
    </message>
    <message>
        <source>the row is longer than 1 MiB and does not end within 16 MiB; the rest of the file is not read</source>
        <translation>die Zeile ist länger als 1 MiB und endet nicht innerhalb von 16 MiB; der Rest der Datei wird nicht gelesen</translation>
    </message>
    <message>
        <source>the row is longer than 1 MiB</source>
        <translation>die Zeile ist länger als 1 MiB</translation>
    </message>
</context>
<context>
    <name>DataReport1</name>
    <message>
        <source>it is %1, which is never overwritten</source>
        <translation>die Datei ist %1 und wird nie überschrieben</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Evaporator</source>
        <translation>Verdampfer</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Evaporator Temp</source>
        <translation>Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Kältemittel</translation>
    </message>
    <message>
        <source>Air Inlet</source>
        <translation>Lufteintrittstemperatur</translation>
    </message>
    <message>
        <source>Fin Material</source>
        <translation>Lamellenwerkstoff</translation>
    </message>
    <message>
        <source>Air Out Temp</source>
        <translation>Luftaustrittstemperatur</translation>
    </message>
    <message>
        <source>Fin Spacing</source>
        <translation>Lamellenabstand</translation>
    </message>
    <message>
        <source>Casing Material</source>
        <translation>Gehäusewerkstoff</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Technische Daten</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>AirFlow</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <source>Tube Volume</source>
        <translation>Rohrinhalt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>Eintritt</translation>
    </message>
    <message>
        <source>Outlet</source>
        <translation>Austritt</translation>
    </message>
    <message>
        <source>Drain fitting</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILATOR</translation>
    </message>
    <message>
        <source>No of Fan</source>
        <translation>Anzahl Ventilatoren</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>Fan Blade Diameter</source>
        <translation>Vent.-Durchm.</translation>
    </message>
    <message>
        <source>Power Consumption</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>(Per Fan)</source>
        <translation>(je Ventilator)</translation>
    </message>
    <message>
        <source>Motor Current</source>
        <translation>Motorstrom</translation>
    </message>
    <message>
        <source>Sound Pressure Level 3M</source>
        <translation>Schalldruckpegel 3 m</translation>
    </message>
    <message>
        <source>Air Throw</source>
        <translation>Wurfweite</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Defrost Heater</source>
        <translation>Abtauheizung</translation>
    </message>
    <message>
        <source>Heater Safety Klixon Fitted
Defrost Heater</source>
        <translation>Sicherheits-Klixon an der Heizung
Abtauheizung</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Double Insulated Drain Tray</source>
        <translation>Doppelt isolierte Tropfschale</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Length (L)</source>
        <translation>Länge (L)</translation>
    </message>
    <message>
        <source>Width   (W)</source>
        <translation>Breite (W)</translation>
    </message>
    <message>
        <source>Height (H)</source>
        <translation>Höhe (H)</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>TAV PRINT PREVIEW</source>
        <translation>TAV DRUCKVORSCHAU</translation>
    </message>
    <message>
        <source>Hot Gas Defrost</source>
        <translation>Heißgasabtauung</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Sound Presure Level 10M</source>
        <translation>Schalldruckpegel 10 m</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Verflüssiger</translation>
    </message>
    <message>
        <source>Condensing Temp</source>
        <translation>Verflüssigungstemperatur</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Zinc Steel Powder Coated</source>
        <translation>Zinkstahl, pulverbeschichtet</translation>
    </message>
    <message>
        <source>Galv Steel Powder Coated</source>
        <translation>Stahl verzinkt, pulverbeschichtet</translation>
    </message>
    <message>
        <source>Aluminum powder coated both sides</source>
        <translation>Aluminium, beidseitig pulverbeschichtet</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
</context>
<context>
    <name>DataSheet</name>
    <message>
        <source>No data for model %1 at this duty.</source>
        <translation>Keine Daten für das Modell %1 bei dieser geforderten Leistung.</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Coil selection for unit coolers and air-cooled condensers.</source>
        <translation>Geräteauswahl für Luftkühler und luftgekühlte Verflüssiger.</translation>
    </message>
    <message>
        <source>Read the product database FILE in place of TAV1.db in the program folder.</source>
        <translation>Liest die Produktdatenbank DATEI anstelle von TAV1.db im Programmordner.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; --help lists the options</source>
        <translation>unerwartetes Argument &quot;%1&quot;; --help listet die Optionen auf</translation>
    </message>
</context>
<context>
    <name>DiscountError</name>
    <message>
        <source>Please enter a discount between 0 and 100 %.</source>
        <translation>Bitte geben Sie einen Rabatt zwischen 0 und 100 % ein.</translation>
    </message>
    <message>
        <source>Please enter the discount as a number.</source>
        <translation>Bitte geben Sie den Rabatt als Zahl ein.</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document %1.pdf is not installed.</source>
        <translation>Das Dokument %1.pdf ist nicht installiert.</translation>
    </message>
    <message>
        <source>The document %1.pdf could not be opened: no program is set up to open PDF files.</source>
        <translation>Das Dokument %1.pdf konnte nicht geöffnet werden: Es ist kein Programm zum Öffnen von PDF-Dateien eingerichtet.</translation>
    </message>
</context>
<context>
    <name>EvaporatorCalculation</name>
    <message>
        <source>evaporating temperature</source>
        <translation>Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>air-inlet temperature</source>
        <translation>Lufteintrittstemperatur</translation>
    </message>
</context>
<context>
    <name>EvaporatorMessages</name>
    <message>
        <source>Double Insulated Drain Tray is recommended</source>
        <translation>Eine doppelt isolierte Tropfschale wird empfohlen</translation>
    </message>
    <message>
        <source>Risk of frosting! Defrost Recommended!</source>
        <translation>Vereisungsgefahr! Abtauung empfohlen!</translation>
    </message>
    <message>
        <source>Warning!!! TD for R134a should not be lower than 7TD</source>
        <translation>Warnung!!! Die TD für R134a sollte nicht unter 7TD liegen</translation>
    </message>
    <message>
        <source>Error: Please Select FinType</source>
        <translation>Fehler: Bitte wählen Sie den Lamellenwerkstoff</translation>
    </message>
    <message>
        <source>Condenser Tempeture limit 30 to 55</source>
        <translation>Grenzen der Verflüssigungstemperatur: 30 bis 55</translation>
    </message>
    <message>
        <source>Evaporating Temperature Limit +11 to -40.C</source>
        <translation>Grenzen der Verdampfungstemperatur: +11 bis -40 °C</translation>
    </message>
    <message>
        <source>TD limit  4 to 10 and Evap and Air Inlet Tempeture must have only 1 dicimal</source>
        <translation>TD-Grenzen 4 bis 10; Verdampfungs- und Lufteintrittstemperatur dürfen nur 1 Nachkommastelle haben</translation>
    </message>
    <message>
        <source>TD should be between 4.5 - 12.0</source>
        <translation>TD sollte zwischen 4.5 - 12.0 liegen</translation>
    </message>
    <message>
        <source>TD should be between 9 - 20</source>
        <translation>TD sollte zwischen 9 - 20 liegen</translation>
    </message>
</context>
<context>
    <name>EvaporatorTerms</name>
    <message>
        <source>Aluminium Fin</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Blue Coated Fin</source>
        <translation>Blau beschichtet</translation>
    </message>
    <message>
        <source>Copper Fin</source>
        <translation>Kupfer</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Welcome to TAV</source>
        <translation>Willkommen bei TAV</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Coils</source>
        <translation>&amp;Geräte</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Evaporator</source>
        <translation>&amp;Verdampfer</translation>
    </message>
    <message>
        <source>C&amp;ondenser</source>
        <translation>Ver&amp;flüssiger</translation>
    </message>
    <message>
        <source>Ca&amp;talogue</source>
        <translation>&amp;Katalog</translation>
    </message>
    <message>
        <source>E&amp;XIT</source>
        <translation>&amp;ENDE</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Condenser</source>
        <translation>Ver&amp;flüssiger</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Haftungsausschluss</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>TAV - Evaporator</source>
        <translation>TAV - Verdampfer</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Kältemittel</translation>
    </message>
    <message>
        <source>Fin Material</source>
        <translation>Lamellenwerkstoff</translation>
    </message>
    <message>
        <source>Evaporating Temperature</source>
        <translation>Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>Air-Inlet Temperature</source>
        <translation>Lufteintrittstemperatur</translation>
    </message>
    <message>
        <source>Condensing Temperature</source>
        <translation>Verflüssigungstemperatur</translation>
    </message>
    <message>
        <source>Defrosting</source>
        <translation>Abtauung</translation>
    </message>
    <message>
        <source>AIR DEFROST</source>
        <translation>LUFTABTAUUNG</translation>
    </message>
    <message>
        <source>ELECTRIC DEFROST</source>
        <translation>ELEKTRISCHE ABTAUUNG</translation>
    </message>
    <message>
        <source>HOT GAS DEFROST</source>
        <translation>HEISSGASABTAUUNG</translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Double Insulated Drain Tray</source>
        <translation>Doppelt isolierte Tropfschale</translation>
    </message>
    <message>
        <source>Heater Klixon</source>
        <translation>Heizungs-Klixon</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Single Unit Calc</source>
        <translation>Einzelgerät</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source> TAVCondenser</source>
        <translation> TAV - Verflüssiger</translation>
    </message>
    <message>
        <source>CONDENSER CAPACITY</source>
        <translation>VERFLÜSSIGERLEISTUNG</translation>
    </message>
    <message>
        <source>CONDENSING TEMPERATURE</source>
        <translation>VERFL.-TEMP.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>FIN MATERIAL</source>
        <translation>LAMELLEN</translation>
    </message>
    <message>
        <source>REFRIGERANT</source>
        <translation>KÄLTEMITTEL</translation>
    </message>
    <message>
        <source>AMBIENT TEMPERATURE</source>
        <translation>UMGEBUNGSTEMPERATUR</translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>Single Unit Calc</source>
        <translation>Einzelgerät</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>&amp;CALCULATE</source>
        <translation>&amp;BERECHNEN</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>TAV CATALOGUE</source>
        <translation>TAV-KATALOG</translation>
    </message>
    <message>
        <source>TAV BRIS CATALOGUE</source>
        <translation>TAV BRIS KATALOG</translation>
    </message>
    <message>
        <source>&amp;OVERVIEW</source>
        <translation>&amp;ÜBERSICHT</translation>
    </message>
    <message>
        <source>&amp;DISCLAIMER</source>
        <translation>HAFTUNGSAUS&amp;SCHLUSS</translation>
    </message>
    <message>
        <source>T&amp;AV1 60 Hz version</source>
        <translation>T&amp;AV1 60-Hz-Ausführung</translation>
    </message>
    <message>
        <source>TRO 60&amp;Hz version</source>
        <translation>TRO 60-&amp;Hz-Ausführung</translation>
    </message>
    <message>
        <source>TOB1 60 Hz &amp;version</source>
        <translation>TOB1 60-Hz-Aus&amp;führung</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>TAV Selection Data</source>
        <translation>TAV Auswahldaten</translation>
    </message>
    <message>
        <source>Add to Project</source>
        <translation>Ins Projekt</translation>
    </message>
    <message>
        <source>Discount in percent</source>
        <translation>Rabatt in Prozent</translation>
    </message>
    <message>
        <source>Your own price</source>
        <translation>Ihr eigener Preis</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Input Data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Kältemittel</translation>
    </message>
    <message>
        <source>Fin Material</source>
        <translation>Lamellenwerkstoff</translation>
    </message>
    <message>
        <source>Evaporating</source>
        <translation>Verdampfung</translation>
    </message>
    <message>
        <source>Air Inlet Temperature</source>
        <translation>Luftein.-Temp.</translation>
    </message>
    <message>
        <source>Condensing Temp</source>
        <translation>Verfl.-Temp.</translation>
    </message>
    <message>
        <source>Picture Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Coil Spec</source>
        <translation>Technische Daten</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Capacity Reserve</source>
        <translation>Leistungsreserve</translation>
    </message>
    <message>
        <source>Air Flow</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Tube Volume</source>
        <translation>Rohrinhalt</translation>
    </message>
    <message>
        <source>Fin Pitch</source>
        <translation>Lamellenabstand</translation>
    </message>
    <message>
        <source>Air Outlet Temperature</source>
        <translation>Luftaus.-Temp.</translation>
    </message>
    <message>
        <source>Air Throw</source>
        <translation>Wurfweite</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Suction Connection</source>
        <translation>Sauganschluss</translation>
    </message>
    <message>
        <source>Liquid Connection</source>
        <translation>Flüssigkeitsanschl.</translation>
    </message>
    <message>
        <source>Defrost Heaters</source>
        <translation>Abtauheizung</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILATOR</translation>
    </message>
    <message>
        <source>No of Fan</source>
        <translation>Anz. Vent.</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Fan Diameter</source>
        <translation>Vent.-Durchm.</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>Motor Current</source>
        <translation>Motorstrom</translation>
    </message>
    <message>
        <source>Sound@3M</source>
        <translation>Schalldr.@3M</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistungsaufn.</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Print Details</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Add to Project</source>
        <translation>Ins &amp;Projekt</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Extra Text</source>
        <translation>Zusatztext</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Key in Your Own Price</source>
        <translation>Eigenen Preis eingeben</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Discharge Inlet</source>
        <translation>Heißgaseintritt</translation>
    </message>
    <message>
        <source>Liquid Outlet</source>
        <translation>Flüssigkeitsaustritt</translation>
    </message>
    <message>
        <source>Sound@10M</source>
        <translation>Schalldr.@10M</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>TAV Unit Selection</source>
        <translation>TAV Geräteauswahl</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>EINGABE</translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation>Kältemittel</translation>
    </message>
    <message>
        <source>Amblient</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Fin Material</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Evaporating Temperature</source>
        <translation>Verdampfungstemp.</translation>
    </message>
    <message>
        <source>Condenser Temperature</source>
        <translation>Verflüssigungstemp.</translation>
    </message>
    <message>
        <source>Air Inlet</source>
        <translation>Luftein.</translation>
    </message>
    <message>
        <source>Picture Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>&amp;SELECT</source>
        <translation>&amp;AUSWÄHLEN</translation>
    </message>
    <message>
        <source>&amp;BACK</source>
        <translation>&amp;ZURÜCK</translation>
    </message>
    <message>
        <source>The capacities of the listed models against the required capacity</source>
        <translation>Die Leistungen der aufgeführten Modelle im Vergleich zur geforderten Leistung</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Unit list</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Altitute</source>
        <translation>Aufstellhöhe</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>About TAV </source>
        <translation>Über TAV</translation>
    </message>
    <message>
        <source>TAV COIL SELECTION PROGRAM</source>
        <translation>TAV-PROGRAMM ZUR GERÄTEAUSWAHL</translation>
    </message>
    <message>
        <source>Version 2.1.5</source>
        <translation>Version 2.1.5</translation>
    </message>
    <message>
        <source>This program is for selection Unit cooler and Condenser. </source>
        <translation>Dieses Programm dient der Auswahl von Luftkühlern und Verflüssigern.</translation>
    </message>
    <message>
        <source>Updated: 15 Dec 2016</source>
        <translation>Aktualisiert: 15. Dez. 2016</translation>
    </message>
    <message>
        <source>This program and its tables are protected by copyright. Copying or passing on the program, or any part of it, needs the written consent of its owner.</source>
        <translation>Dieses Programm und seine Tabellen sind urheberrechtlich geschützt. Das Kopieren oder Weitergeben des Programms oder eines Teils davon bedarf der schriftlichen Zustimmung seines Eigentümers.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>FrmProject</name>
    <message>
        <source>Untitled - TAV Project</source>
        <translation>Unbenannt - TAV-Projekt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Document &amp;Language</source>
        <translation>Dokument&amp;sprache</translation>
    </message>
    <message>
        <source>Project details</source>
        <translation>Projektdetails</translation>
    </message>
    <message>
        <source>Pro&amp;ject</source>
        <translation>Pro&amp;jekt</translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation>&amp;Kunde</translation>
    </message>
    <message>
        <source>E&amp;xtra Text</source>
        <translation>&amp;Zusatztext</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>&amp;Open Data Sheet</source>
        <translation>Da&amp;tenblatt</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Dup&amp;licate</source>
        <translation>Dup&amp;lizieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Upda&amp;te Item</source>
        <translation>Aktualisie&amp;ren</translation>
    </message>
    <message>
        <source>Take the current catalogue&apos;s figures for the marked item</source>
        <translation>Die Werte des aktuellen Katalogs für die markierte Position übernehmen</translation>
    </message>
    <message>
        <source>Update &amp;All Marked</source>
        <translation>&amp;Alle aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Print Quotation...</source>
        <translation>An&amp;gebot drucken...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;PDF-Export...</translation>
    </message>
    <message>
        <source>Changes on the current product database</source>
        <translation>Änderungen in der aktuellen Produktdatenbank</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Was</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Main Menu</source>
        <translation>&amp;Hauptmenü</translation>
    </message>
    <message>
        <source>Add &amp;Evaporator...</source>
        <translation>&amp;Verdampfer hinzufügen...</translation>
    </message>
    <message>
        <source>Add C&amp;ondenser...</source>
        <translation>Ver&amp;flüssiger hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Export Items...</source>
        <translation>Positionen e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>ItemsExport</name>
    <message>
        <source>Condenser</source>
        <translation>Verflüssiger</translation>
    </message>
    <message>
        <source>Evaporator</source>
        <translation>Verdampfer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Geräteart</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Capacity (kW)</source>
        <translation>Leistung (kW)</translation>
    </message>
    <message>
        <source>Reserve (%)</source>
        <translation>Reserve (%)</translation>
    </message>
    <message>
        <source>Unit Price (USD)</source>
        <translation>Stückpreis (USD)</translation>
    </message>
    <message>
        <source>Price (USD)</source>
        <translation>Preis (USD)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>die Tabelle konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>ListChoice</name>
    <message>
        <source>the %1 &quot;%2&quot; is not offered on the input screen</source>
        <translation>%1 &quot;%2&quot; wird in der Eingabemaske nicht angeboten</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;%1...&quot; (%2 characters)</source>
        <translation>&quot;%1...&quot; (%2 Zeichen)</translation>
    </message>
    <message>
        <source>The %1 %2 is not a number.</source>
        <translation>%1: %2 ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
</context>
<context>
    <name>ProductDatabase</name>
    <message>
        <source>A query on the product database %1 was refused: the product database is only read.</source>
        <translation>Eine Abfrage der Produktdatenbank %1 wurde abgewiesen: Die Produktdatenbank wird nur gelesen.</translation>
    </message>
    <message>
        <source>No product database was named.</source>
        <translation>Es wurde keine Produktdatenbank angegeben.</translation>
    </message>
    <message>
        <source>The product database %1 was not found.</source>
        <translation>Die Produktdatenbank %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The product database %1 is a folder, not a database file.</source>
        <translation>Die Produktdatenbank %1 ist ein Ordner, keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>The product database %1 is not a regular file.</source>
        <translation>Die Produktdatenbank %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The product database %1 cannot be read: another program is writing it.</source>
        <translation>Die Produktdatenbank %1 kann nicht gelesen werden: Ein anderes Programm schreibt gerade in sie.</translation>
    </message>
    <message>
        <source>The product database %1 cannot be opened: %2</source>
        <translation>Die Produktdatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The product database %1 cannot be read: it is damaged or not a product database.</source>
        <translation>Die Produktdatenbank %1 kann nicht gelesen werden: Sie ist beschädigt oder keine Produktdatenbank.</translation>
    </message>
    <message>
        <source>A query on the product database %1 failed: %2</source>
        <translation>Eine Abfrage der Produktdatenbank %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Unable to execute multiple statements at a time</source>
        <translation>Mehrere Anweisungen können nicht auf einmal ausgeführt werden</translation>
    </message>
    <message>
        <source>Parameter count mismatch</source>
        <translation>Die Anzahl der Parameter stimmt nicht</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>the window system &quot;%1&quot; is not available (installed: %2)</source>
        <translation>das Fenstersystem &quot;%1&quot; ist nicht verfügbar (installiert: %2)</translation>
    </message>
</context>
<context>
    <name>ProjectCommand</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2 x %3 (%4), not recomputed: %5</source>
        <translation>%1: %2 x %3 (%4), nicht neu berechnet: %5</translation>
    </message>
    <message>
        <source>%1: %2 x %3 (%4), unchanged</source>
        <translation>%1: %2 x %3 (%4), unverändert</translation>
    </message>
    <message>
        <source>%1 was %2, now %3</source>
        <translation>%1 war %2, jetzt %3</translation>
    </message>
    <message>
        <source>%1: %2 x %3 (%4), changed: %5</source>
        <translation>%1: %2 x %3 (%4), geändert: %5</translation>
    </message>
    <message>
        <source>tav-cli: the quotation %1 leaves out %2 item(s) that could not be recomputed
</source>
        <translation>tav-cli: das Angebot %1 lässt %2 Position(en) aus, die nicht neu berechnet werden konnten
</translation>
    </message>
    <message>
        <source>tav-cli: the item list %1 could not be written: %2
</source>
        <translation>tav-cli: die Positionsliste %1 konnte nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>Total: %1
</source>
        <translation>Summe: %1
</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>no row of the batch printed a data sheet: the project file %1 is left as it was</source>
        <translation>keine Zeile des Batches hat ein Datenblatt gedruckt: die Projektdatei %1 bleibt, wie sie war</translation>
    </message>
    <message>
        <source>no row of the batch printed a data sheet: the project file %1 is not written</source>
        <translation>keine Zeile des Batches hat ein Datenblatt gedruckt: die Projektdatei %1 wird nicht geschrieben</translation>
    </message>
    <message>
        <source>the project file being read</source>
        <translation>die gelesene Projektdatei</translation>
    </message>
</context>
<context>
    <name>ProjectDialogs</name>
    <message>
        <source>TAV projects (*.tavproj)</source>
        <translation>TAV-Projekte (*.tavproj)</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Export Items</source>
        <translation>Positionen exportieren</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx);;CSV files (*.csv)</source>
        <translation>Tabellen (*.xlsx);;CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>TAV Project</source>
        <translation>TAV-Projekt</translation>
    </message>
    <message>
        <source>Put the items in the order of &quot;%1&quot;?</source>
        <translation>Die Positionen nach „%1“ ordnen?</translation>
    </message>
    <message>
        <source>Take the current catalogue&apos;s figures?</source>
        <translation>Die Werte des aktuellen Katalogs übernehmen?</translation>
    </message>
    <message>
        <source>The data sheet of &quot;%1&quot; has changed.</source>
        <translation>Das Datenblatt von „%1“ wurde geändert.</translation>
    </message>
    <message>
        <source>Update the item</source>
        <translation>Position aktualisieren</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; has unsaved changes.</source>
        <translation>Das Projekt „%1“ hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before it is closed?</source>
        <translation>Sollen sie vor dem Schließen gespeichert werden?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The project file %1 cannot be opened: %2.</source>
        <translation>Die Projektdatei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2</source>
        <translation>&quot;%1&quot; von %2</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 muss %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>a text or null</source>
        <translation>ein Text oder null</translation>
    </message>
    <message>
        <source>%1 must name a regional format such as &quot;en_US&quot; or &quot;de_DE&quot;, not %2</source>
        <translation>%1 muss ein Regionalformat wie &quot;en_US&quot; oder &quot;de_DE&quot; nennen, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be a number in the &quot;.&quot; form such as &quot;12.5&quot;, not %2</source>
        <translation>%1 muss eine Zahl mit &quot;.&quot; als Dezimalzeichen wie &quot;12.5&quot; sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0, not %2</source>
        <translation>%1 muss eine ganze Zahl ab 0 sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be one of %2, not %3</source>
        <translation>%1 muss einer der Werte %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>it is no project file (it has no &quot;format&quot;)</source>
        <translation>sie ist keine Projektdatei (sie hat kein &quot;format&quot;)</translation>
    </message>
    <message>
        <source>it is no project file (&quot;format&quot; is %1, not &quot;%2&quot;)</source>
        <translation>sie ist keine Projektdatei (&quot;format&quot; ist %1, nicht &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (project file version %1; this version reads version %2)</source>
        <translation>sie wurde von einer neueren Version des Programms geschrieben (Projektdatei-Version %1; diese Version liest Version %2)</translation>
    </message>
    <message>
        <source>%1 is a switch: it must be &quot;1&quot; or &quot;0&quot;, not %2</source>
        <translation>%1 ist ein Schalter: er muss &quot;1&quot; oder &quot;0&quot; sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 is no input of the %2 path (the inputs are %3)</source>
        <translation>%1 ist keine Eingabe des Pfads %2 (die Eingaben sind %3)</translation>
    </message>
    <message>
        <source>%1 must be an object, not %2</source>
        <translation>%1 muss ein Objekt sein, nicht %2</translation>
    </message>
    <message>
        <source>%1 must be &quot;evaporator&quot; or &quot;condenser&quot;, not %2</source>
        <translation>%1 muss &quot;evaporator&quot; oder &quot;condenser&quot; sein, nicht %2</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>%1 holds a NUL character</source>
        <translation>%1 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1 holds an unpaired surrogate (\u%2)</source>
        <translation>%1 enthält ein Surrogat ohne Gegenstück (\u%2)</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is no JSON (%1 at %2)</source>
        <translation>sie ist kein JSON (%1 bei %2)</translation>
    </message>
    <message>
        <source>it is no project file (the JSON is no object)</source>
        <translation>sie ist keine Projektdatei (das JSON ist kein Objekt)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a project file</source>
        <translation>sie ist ein Ordner, keine Projektdatei</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it holds %1 bytes; a project file holds at most %2 bytes (%3 MiB)</source>
        <translation>sie enthält %1 Bytes; eine Projektdatei enthält höchstens %2 Bytes (%3 MiB)</translation>
    </message>
    <message>
        <source>it holds more than %1 MB</source>
        <translation>sie enthält mehr als %1 MB</translation>
    </message>
    <message>
        <source>The project file %1 could not be saved: %2.</source>
        <translation>Die Projektdatei %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>ProtectedFiles</name>
    <message>
        <source>the product database in use</source>
        <translation>die verwendete Produktdatenbank</translation>
    </message>
    <message>
        <source>a file the database engine keeps beside the product database in use</source>
        <translation>eine Datei, die die Datenbank-Engine neben der verwendeten Produktdatenbank führt</translation>
    </message>
    <message>
        <source>a file of the program folder</source>
        <translation>eine Datei des Programmordners</translation>
    </message>
    <message>
        <source>a new name in the program folder</source>
        <translation>ein neuer Name im Programmordner</translation>
    </message>
    <message>
        <source>%1: %2 is %3; it is never written</source>
        <translation>%1: %2 wird nie geschrieben (%3)</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>Quotation</name>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Capacity
kW</source>
        <translation>Leistung
kW</translation>
    </message>
    <message>
        <source>Reserve
%</source>
        <translation>Reserve
%</translation>
    </message>
    <message>
        <source>Unit Price
USD</source>
        <translation>Stückpreis
USD</translation>
    </message>
    <message>
        <source>Price
USD</source>
        <translation>Preis
USD</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Capacity against the required duty</source>
        <translation>Leistung gegenüber der geforderten Leistung</translation>
    </message>
    <message>
        <source>Total of 1 priced item</source>
        <translation>Summe von 1 Position mit Preis</translation>
    </message>
    <message>
        <source>Total of %1 priced items</source>
        <translation>Summe von %1 Positionen mit Preis</translation>
    </message>
    <message>
        <source>1 item carries its own price text instead; it is not in the total.</source>
        <translation>1 Position trägt stattdessen einen eigenen Preistext; sie ist nicht in der Summe enthalten.</translation>
    </message>
    <message>
        <source>%1 items carry their own price text instead; they are not in the total.</source>
        <translation>%1 Positionen tragen stattdessen einen eigenen Preistext; sie sind nicht in der Summe enthalten.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>QuotationReport</name>
    <message>
        <source>Print Quotation</source>
        <translation>Angebot drucken</translation>
    </message>
    <message>
        <source>The quotation could not be printed.</source>
        <translation>Das Angebot konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>it is %1, which is never overwritten</source>
        <translation>die Datei ist %1 und wird nie überschrieben</translation>
    </message>
    <message>
        <source>the quotation could not be painted</source>
        <translation>das Angebot konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Quotation</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Quotation: %1</source>
        <translation>Angebot: %1</translation>
    </message>
</context>
<context>
    <name>Recompute</name>
    <message>
        <source>The data sheet of %1 no longer opens.</source>
        <translation>Das Datenblatt von %1 lässt sich nicht mehr öffnen.</translation>
    </message>
    <message>
        <source>The data sheet of %1 no longer opens: %2</source>
        <translation>Das Datenblatt von %1 lässt sich nicht mehr öffnen: %2</translation>
    </message>
    <message>
        <source>The duty no longer reaches a selection list.</source>
        <translation>Die geforderte Leistung führt zu keiner Auswahlliste mehr.</translation>
    </message>
    <message>
        <source>The duty no longer reaches a selection list: %1</source>
        <translation>Die geforderte Leistung führt zu keiner Auswahlliste mehr: %1</translation>
    </message>
    <message>
        <source>The duty no longer lists %1 with the supply %2.</source>
        <translation>Für die geforderte Leistung steht %1 mit der Stromversorgung %2 nicht mehr in der Liste.</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>the page could not be painted</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>the file was not opened for writing</source>
        <translation>die Datei wurde nicht zum Schreiben geöffnet</translation>
    </message>
</context>
<context>
    <name>SelectionList</name>
    <message>
        <source>MODEL</source>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Fan Qty</source>
        <translation>Anz. Vent.</translation>
    </message>
    <message>
        <source>Fan Size</source>
        <translation>Vent.-Durchm.</translation>
    </message>
    <message>
        <source>AIR FLOW</source>
        <translation>LUFT-MENGE</translation>
    </message>
    <message>
        <source>Airflow</source>
        <translation>Luft-menge</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Motor speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>FanCurrent</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Fin Pitch</source>
        <translation>Lam.-Abst.</translation>
    </message>
    <message>
        <source>Finpit</source>
        <translation>Lam.-Abst.</translation>
    </message>
    <message>
        <source>AirThrow</source>
        <translation>Wurf-weite</translation>
    </message>
    <message>
        <source>Price(USD)</source>
        <translation>Preis (USD)</translation>
    </message>
    <message>
        <source>Price(USD) with Heater</source>
        <translation>Preis (USD) mit Heizung</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PREIS</translation>
    </message>
    <message>
        <source>PRICEBF</source>
        <translation>PREIS</translation>
    </message>
    <message>
        <source>No unit in the range.</source>
        <translation>Kein Gerät im Bereich.</translation>
    </message>
    <message>
        <source>Sorry! No Double Insulated Drain Tray for %1 series</source>
        <translation>Leider gibt es für die Baureihe %1 keine doppelt isolierte Tropfschale</translation>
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
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>tav::CapacityChartView</name>
    <message>
        <source>TAV Capacity Chart</source>
        <translation>TAV Leistungsdiagramm</translation>
    </message>
    <message>
        <source>Capacity chart</source>
        <translation>Leistungsdiagramm</translation>
    </message>
</context>
<context>
    <name>tav::Form1</name>
    <message>
        <source>The project file &quot;%1&quot; is no longer there; it has been taken off the recent files.</source>
        <translation>Die Projektdatei &quot;%1&quot; ist nicht mehr vorhanden; sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>The language changes to %1 the next time the program starts.</source>
        <translation>Die Sprache wechselt beim nächsten Programmstart zu %1.</translation>
    </message>
</context>
<context>
    <name>tav::Form2</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>tav::Form3</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>tav::FrmProject</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1%2 - TAV Project</source>
        <translation>%1%2 - TAV-Projekt</translation>
    </message>
    <message>
        <source>project</source>
        <comment>the file name of a new project</comment>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>The project cannot be saved as &quot;%1&quot;: it is %2, which is never overwritten.</source>
        <translation>Das Projekt kann nicht als „%1“ gespeichert werden: Dies ist %2, und diese Datei wird nie überschrieben.</translation>
    </message>
    <message>
        <source>items</source>
        <comment>the file name of an item list</comment>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>the project file itself</source>
        <translation>die Projektdatei selbst</translation>
    </message>
    <message>
        <source>The items cannot be exported to &quot;%1&quot;: it is %2, which is never overwritten.</source>
        <translation>Die Positionen können nicht nach „%1“ exportiert werden: Dies ist %2, und diese Datei wird nie überschrieben.</translation>
    </message>
    <message>
        <source>The items could not be exported to &quot;%1&quot;: %2.</source>
        <translation>Die Positionen konnten nicht nach „%1“ exportiert werden: %2.</translation>
    </message>
    <message>
        <source>(not recomputed)</source>
        <translation>(nicht neu berechnet)</translation>
    </message>
    <message>
        <source>%1 of the %2 items of &quot;%3&quot; could not be recomputed on the current product database or print otherwise than when they were stored. They are marked; the list of changes shows each difference.</source>
        <translation>%1 der %2 Positionen von „%3“ konnten auf der aktuellen Produktdatenbank nicht neu berechnet werden oder drucken anders als beim Speichern. Sie sind markiert; die Liste der Änderungen zeigt jeden Unterschied.</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>%1: %2 was %3, now %4</source>
        <translation>%1: %2 war %3, jetzt %4</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>Total of %1 priced item: %2</source>
        <translation>Summe (%1 Position mit Preis): %2</translation>
    </message>
    <message>
        <source>Total of %1 priced items: %2</source>
        <translation>Summe (%1 Positionen mit Preis): %2</translation>
    </message>
    <message>
        <source>The data sheet of &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Das Datenblatt von „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>the list no longer shows the model %1 with the power supply %2</source>
        <translation>die Liste zeigt das Modell %1 mit der Stromversorgung %2 nicht mehr</translation>
    </message>
    <message>
        <source>The quotation cannot be made: %1 could not be recomputed on the current product database; the list of changes says why.</source>
        <translation>Das Angebot kann nicht erstellt werden: %1 ließ sich auf der aktuellen Produktdatenbank nicht neu berechnen; die Liste der Änderungen nennt den Grund.</translation>
    </message>
</context>
<context>
    <name>tav::project::ProjectItemsModel</name>
    <message>
        <source>Evaporator</source>
        <translation>Verdampfer</translation>
    </message>
    <message>
        <source>Condenser</source>
        <translation>Verflüssiger</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>The quantity must be %1; &quot;%2&quot; is not.</source>
        <translation>Die Menge muss %1 sein; „%2“ ist es nicht.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Geräteart</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Geforderte Leistung</translation>
    </message>
    <message>
        <source>Capacity (kW)</source>
        <translation>Leistung (kW)</translation>
    </message>
    <message>
        <source>Reserve (%)</source>
        <translation>Reserve (%)</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Line Price</source>
        <translation>Positionspreis</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>An item needs a name.</source>
        <translation>Eine Position braucht einen Namen.</translation>
    </message>
    <message>
        <source>Not recomputed on the current product database: %1</source>
        <translation>Auf der aktuellen Produktdatenbank nicht neu berechnet: %1</translation>
    </message>
    <message>
        <source>Prints otherwise on the current product database:</source>
        <translation>Druckt auf der aktuellen Produktdatenbank anders:</translation>
    </message>
    <message>
        <source>%1: was %2, now %3</source>
        <translation>%1: war %2, jetzt %3</translation>
    </message>
</context>
</TS>
