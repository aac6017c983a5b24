<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DataSheet</name>
    <message>
        <source>No data for model %1 at this duty.</source>
        <translation>Keine Daten für das Modell %1 bei dieser geforderten Leistung.</translation>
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
</TS>
