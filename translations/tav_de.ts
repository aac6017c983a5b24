<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>TAV Unit Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation type="unfinished">Geforderte Leistung</translation>
    </message>
    <message>
        <source>lblcap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation type="unfinished">Kältemittel</translation>
    </message>
    <message>
        <source>lblnamya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amblient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin Material</source>
        <translation type="unfinished">Lamellenwerkstoff</translation>
    </message>
    <message>
        <source>Label21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaporating Temperature</source>
        <translation type="unfinished">Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>Label5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condenser Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Inlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SELECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacities of the listed models against the required capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit list</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished">&amp;Datei</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro&amp;ject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtra Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Data Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dup&amp;licate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upda&amp;te Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the current catalogue&apos;s figures for the marked item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update &amp;All Marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Quotation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes on the current product database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished">&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation type="unfinished">Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Evaporator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add C&amp;ondenser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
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
    <name>SafeFileWriter</name>
    <message>
        <source>the file was not opened for writing</source>
        <translation>die Datei wurde nicht zum Schreiben geöffnet</translation>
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
</TS>
