<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dagen:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Zender:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>&amp;Ingeschakeld</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>De wekker gaat alleen af zolang Wavelark draait. Vink in de Opties het vakje aan om Wavelark automatisch te starten als u de wekker ook na een herstart wilt behouden.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan de gegevens voor ‘%1’ niet opslaan</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan bestand %1 niet aanmaken</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Zenders zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Zendernaam</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Landcode (NL, BE…)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Genre (jazz, nieuws…)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitsnelheid</translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation>&amp;Volgende 100</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Woorden uit een titel of zendernaam</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titels</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Zender</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Wissen…</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Zenders importeren</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>vervangt het bestaande bestand</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>bestaat al: overgeslagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 is groter dan %2 MB: te groot om te importeren</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>1 item weggelaten: geen streamadres of bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>%n item weggelaten: geen streamadres of bestand</numerusform>
            <numerusform>%n items weggelaten: geen streamadressen of bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 is geen afspeellijst</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 bevat meer dan %2 items: te veel om te importeren</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 bevat geen zender: %2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 bevat geen zender</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor ‘%1’</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan de gegevens voor ‘%1’ niet opslaan</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Slaaptimer: nog %n min</numerusform>
            <numerusform>Slaaptimer: nog %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Radio stoppen over</translation>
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
        <translation>S&amp;laaptimer</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minutes</source>
        <translation>
            <numerusform>&amp;%n minuut</numerusform>
            <numerusform>&amp;%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Aangepast…</translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation>De tekst is te lang voor een streamadres</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Regeleinden, tabs en andere stuurtekens horen niet in een adres</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Bufferen %1%</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Speelt af</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Speelt af: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Opnieuw verbinden over %1 s…</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Kan niet afspelen: %1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>geen adres</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>niet-ondersteund adres</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>server niet bereikbaar</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host niet gevonden</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>geen antwoord van de server</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certificaat niet vertrouwd</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>HTTP-fout %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>niet gevonden</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 is geen audiobestand</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>kan %1 niet lezen</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>niet-ondersteund formaat</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>lege afspeellijst</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>geen geluidsuitvoer</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark mag vrij worden gebruikt en doorgegeven.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Opgedragen aan iedereen die tijdens het werk de radio aan heeft.

Quillmoor – vragen en ideeën zijn welkom via de website van Quillmoor.</translation>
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
        <translation>Zenderbeheer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Zenders zoeken</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Dubbelklik op een zender om te luisteren</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 zender</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Zenderbeheer</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Zender:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Adres hoge kwaliteit:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Adres lage kwaliteit:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Voegt de zenders uit een afspeellijstbestand toe (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Klik hier!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Afspeellijsten (%1);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Adres pictogram:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>Het adres van de afbeelding van de zender; laat leeg als er geen is</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Algemeen  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Taal van Wavelark:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Opstarten  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Wavelark met Windows starten (na herstart van Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Zender bij het opstarten:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Wavelark geminimaliseerd starten (na herstart van Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Afspelen  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Streamkwaliteit (standaard hoog):</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Het spelende nummer tonen in MSN. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>Er is een nieuwe versie verschenen.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>Uw versie:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Nieuwste versie:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Klik op Downloaden om de nieuwste versie van Wavelark te downloaden.

Klik op Annuleren om dit bericht te sluiten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmDialog</name>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
</context>
<context>
    <name>wavelark::FindStationsDialog</name>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>De zendergids is niet bereikbaar</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>Geen zenders gevonden</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>Geen zenders meer gevonden</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 zender, populairste eerst</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n zender, populairste eerst</numerusform>
            <numerusform>%n zenders, populairste eerst</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Het zenderbestand ‘%1’ bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>‘%1’ staat nu in de zenderlijst</translation>
    </message>
</context>
<context>
    <name>wavelark::HistoryDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>The newest %1 titles found are shown</source>
        <translation>De nieuwste %1 gevonden titels worden getoond</translation>
    </message>
    <message>
        <source>1 title</source>
        <translation>1 titel</translation>
    </message>
    <message>
        <source>%1 titles</source>
        <translation>%1 titels</translation>
    </message>
    <message>
        <source>No station file is named &quot;%1&quot;</source>
        <translation>Er is geen zenderbestand met de naam ‘%1’</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>De hele titelgeschiedenis wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 lezen…</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>De zenders worden naar de programmamap geschreven:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Deze zenders worden naar de programmamap geschreven:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Zenders vervangen waarvan het bestand al bestaat (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>De opname is gestopt: „%1” kon niet worden geschreven (%2). De eerder opgenomen bestanden blijven bewaard.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>%1 wordt opgenomen</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Zenders importeren</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>Een zendernaam mag geen schuine streep of backslash bevatten: %1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Er bestaat al een zender met de naam %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>Kan de instellingen niet opslaan in %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>Fout bij het controleren op updates! Maak verbinding met internet en probeer het opnieuw!</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>U hebt de nieuwste versie van Wavelark!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>De titelgeschiedenis is gepauzeerd: kan niet schrijven naar %1 (%2). De radio speelt door, en titels worden weer bijgehouden zodra er weer geschreven kan worden.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>De titelgeschiedenis was beschadigd. Ze is opzijgezet als %1 en er is een nieuwe begonnen.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>Venster &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>Radio &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>Radio s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>&amp;Zenders zoeken</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>Melding bij &amp;nieuwe titels</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>&amp;Wekker…</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Wekker om %1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Bezig met opnemen</translation>
    </message>
</context>
</TS>
