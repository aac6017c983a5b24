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
</TS>
