<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
