<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
