<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Form1</name>
    <message>
        <source>Welcome to TAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Evaporator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ondenser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;talogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;XIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Condenser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>TAV - Evaporator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refrigerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaporating Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air-Inlet Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensing Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defrosting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIR DEFROST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELECTRIC DEFROST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOT GAS DEFROST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Insulated Drain Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater Klixon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Unit Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source> TAVCondenser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONDENSER CAPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONDENSING TEMPERATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIN MATERIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRIGERANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMBIENT TEMPERATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Unit Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CALCULATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>TAV CATALOGUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAV BRIS CATALOGUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OVERVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DISCLAIMER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TAV1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;RO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO&amp;B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;AV1 60 Hz version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRO 60&amp;Hz version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOB1 60 Hz &amp;version</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAV COIL SELECTION PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 2.1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is for selection Unit cooler and Condenser. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated: 15 Dec 2016</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program and its tables are protected by copyright. Copying or passing on the program, or any part of it, needs the written consent of its owner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project...</source>
        <translation type="unfinished"></translation>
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
</TS>
