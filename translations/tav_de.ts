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
        <translation>Preis(USD)</translation>
    </message>
    <message>
        <source>Price(USD) with Heater</source>
        <translation>Preis(USD) mit Heizung</translation>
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
