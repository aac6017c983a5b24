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
        <source>20.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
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
        <source>-5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air-Inlet Temperature</source>
        <translation>Lufteintrittstemperatur</translation>
    </message>
    <message>
        <source>3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condensing Temperature</source>
        <translation>Verflüssigungstemperatur</translation>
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
        <source>70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONDENSING TEMPERATURE</source>
        <translation>VERFL.-TEMP.</translation>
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
        <translation>Meter</translation>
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
</TS>
