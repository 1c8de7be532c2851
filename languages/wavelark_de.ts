<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Wochentage:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Sender:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>Der Wecker klingelt nur, solange Wavelark läuft. Damit er auch nach einem Neustart klingelt, kreuzen Sie in den Einstellungen das Kästchen für den Programmstart an.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Sendername</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Ländercode (DE, FR …)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Genre (Jazz, Nachrichten …)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation>&amp;Nächste 100</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Wörter aus Titel oder Sendername</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Leeren …</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Sender importieren</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>ersetzt die vorhandene Datei</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>vorhanden: übersprungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 ist größer als %2 MB und zu groß zum Importieren</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>1 Eintrag ausgelassen, da weder Stream-Adresse noch Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>%n Eintrag ausgelassen, da weder Stream-Adresse noch Datei</numerusform>
            <numerusform>%n Einträge ausgelassen, da weder Stream-Adressen noch Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 ist keine Wiedergabeliste</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 enthält mehr als %2 Einträge, zu viele zum Importieren</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 enthält keinen Sender: %2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 enthält keinen Sender</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Sleep-Timer: noch %n min</numerusform>
            <numerusform>Sleep-Timer: noch %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Sleep-Timer</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Radio anhalten in</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>SleepTimerMenu</name>
    <message>
        <source>Sleep &amp;Timer</source>
        <translation>Sleep-&amp;Timer</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minutes</source>
        <translation>
            <numerusform>&amp;%n Minute</numerusform>
            <numerusform>&amp;%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Benutzerdefiniert …</translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation>Der Text ist zu lang für eine Stream-Adresse</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Zeilenumbrüche, Tabulatoren und andere Steuerzeichen gehören nicht in eine Adresse</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Puffern %1 %</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Wiedergabe: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Neue Verbindung in %1 s …</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Wiedergabe nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>nicht unterstützte Adresse</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>keine Antwort vom Server</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>Zertifikat nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>HTTP-Fehler %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 ist keine Audiodatei</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>nicht unterstütztes Format</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>leere Wiedergabeliste</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>keine Audioausgabe</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark darf frei genutzt und weitergegeben werden.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Allen gewidmet, die bei der Arbeit das Radio laufen lassen.

Quillmoor – Fragen und Ideen sind über die Quillmoor-Website willkommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Channel Manager</source>
        <translation>Senderverwaltung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Doppelklicken Sie auf einen Sender, um ihn zu hören</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Sender</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Sender</numerusform>
            <numerusform>%n Sender</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Senderverwaltung</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Sender:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Adresse hohe Qualität:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Adresse niedrige Qualität:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Fügt die Sender einer Wiedergabelisten-Datei hinzu (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Hier klicken!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Wiedergabelisten (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Adresse des Symbols:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>Die Adresse des Senderbildes; leer lassen, wenn der Sender keines hat</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Allgemein  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Sprache von Wavelark:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Programmstart  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Wavelark mit Windows starten (wirkt nach einem Neustart von Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Sender beim Programmstart:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Wavelark minimiert starten (wirkt nach einem Neustart von Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Wiedergabe  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Stream-Qualität (Standard ist hoch):</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Beim Abspielen den aktuellen Titel an MSN melden. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>Eine neue Version ist erschienen.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Klicken Sie auf „Herunterladen“, um die neueste Version von Wavelark herunterzuladen.

Klicken Sie auf „Abbrechen“, um diese Meldung zu schließen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmDialog</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>wavelark::FindStationsDialog</name>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>Das Senderverzeichnis ist nicht erreichbar</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>Keine Sender gefunden</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>Keine weiteren Sender gefunden</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 Sender, die beliebtesten zuerst</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n Sender, die beliebtesten zuerst</numerusform>
            <numerusform>%n Sender, die beliebtesten zuerst</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Die Senderdatei „%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>„%1“ ist jetzt in der Senderliste</translation>
    </message>
</context>
<context>
    <name>wavelark::HistoryDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>The newest %1 titles found are shown</source>
        <translation>Die neuesten %1 gefundenen Titel werden angezeigt</translation>
    </message>
    <message>
        <source>1 title</source>
        <translation>1 Titel</translation>
    </message>
    <message>
        <source>%1 titles</source>
        <translation>%1 Titel</translation>
    </message>
    <message>
        <source>No station file is named &quot;%1&quot;</source>
        <translation>Es gibt keine Senderdatei namens „%1“</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>Den gesamten Titelverlauf leeren? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>Die Sender werden in den Programmordner geschrieben:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Diese Sender werden in den Programmordner geschrieben:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Sender ersetzen, deren Dateien bereits vorhanden sind (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>Die Aufnahme wurde beendet: „%1“ konnte nicht geschrieben werden (%2). Die zuvor aufgenommenen Dateien bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Aufnahme von %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Sender importieren</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>Ein Sendername darf keinen Schrägstrich oder umgekehrten Schrägstrich enthalten: %1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Ein Sender namens %1 ist bereits vorhanden</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>Fehler bei der Suche nach Aktualisierungen! Stellen Sie eine Internetverbindung her und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>Sie haben die neueste Version von Wavelark!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>Der Titelverlauf ist angehalten: %1 kann nicht geschrieben werden (%2). Das Radio spielt weiter, und Titel werden wieder aufgezeichnet, sobald die Datei beschrieben werden kann.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>Der Titelverlauf war beschädigt. Er wurde unter dem Namen %1 beiseitegelegt, und ein neuer wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>Fenster ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>Radio &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>Radio &amp;anhalten</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>Sender s&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>Bei neuen Titeln be&amp;nachrichtigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>&amp;Wecker …</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Wecker um %1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
</context>
</TS>
