<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Ora:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Stazione:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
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
        <translation>&amp;Attiva</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>La sveglia suona solo mentre Wavelark è in esecuzione. Perché funzioni anche dopo un riavvio, seleziona nelle Opzioni la casella per l’avvio automatico di Wavelark.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Cerca stazioni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nome della stazione</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Codice del paese (IT, CH…)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Genere (jazz, notizie…)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>&amp;Successive 100</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Parole di un titolo o di una stazione</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titoli</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Svuota…</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Importa stazioni</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>sostituisce il file esistente</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>esiste già: saltata</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 supera i %2 MB: troppo grande per essere importato</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>1 voce esclusa: non è un indirizzo di flusso né un file</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>%n voce esclusa: non è un indirizzo di flusso né un file</numerusform>
            <numerusform>%n voci escluse: non sono indirizzi di flusso né file</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 non è una playlist</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 contiene più di %2 voci: troppe per essere importate</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 non contiene alcuna stazione: %2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 non contiene alcuna stazione</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Spegnimento tra %n min</numerusform>
            <numerusform>Spegnimento tra %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Ferma la radio tra</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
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
        <translation>&amp;Timer di spegnimento</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minutes</source>
        <translation>
            <numerusform>&amp;%n minuto</numerusform>
            <numerusform>&amp;%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Personalizzato…</translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation>Il testo è troppo lungo per un indirizzo di flusso</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Interruzioni di riga, tabulazioni e altri caratteri di controllo non possono far parte di un indirizzo</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Buffering %1%</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>In riproduzione: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Nuova connessione tra %1 s…</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Impossibile riprodurre: %1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>nessun indirizzo</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>indirizzo non supportato</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>server non raggiungibile</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host non trovato</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>nessuna risposta dal server</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certificato non attendibile</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>errore HTTP %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 non trovato</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 non è un file audio</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>formato non supportato</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>playlist vuota</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>nessuna uscita audio</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark si può usare e distribuire liberamente.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Dedicato a chi lavora con la radio accesa.

Quillmoor – domande e idee sono benvenute sul sito web di Quillmoor.</translation>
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
        <translation>Gestione stazioni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Cerca stazioni</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Fai doppio clic su una stazione per ascoltarla</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 stazione</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n stazione</numerusform>
            <numerusform>%n stazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Gestione stazioni</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Stazione:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Indirizzo alta qualità:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Indirizzo bassa qualità:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Aggiunge le stazioni di un file playlist (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Fai clic qui!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Playlist (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Indirizzo icona:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>L’indirizzo dell’immagine della stazione; lascialo vuoto se non ce n’è una</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Preferenze generali  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Lingua di Wavelark:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Avvio  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Avvia Wavelark con Windows (richiede il riavvio di Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Stazione da ascoltare all’avvio:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Avvia Wavelark ridotto a icona (richiede il riavvio di Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Riproduzione  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Qualità del flusso (predefinita: alta):</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Mostra su MSN il brano in riproduzione. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>È disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>La tua versione:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Ultima versione:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Fai clic su Scarica per scaricare l’ultima versione di Wavelark.

Fai clic su Annulla per chiudere questo messaggio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmDialog</name>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
</context>
<context>
    <name>wavelark::FindStationsDialog</name>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>Impossibile raggiungere l’elenco delle stazioni</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>Nessuna stazione trovata</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>Nessun’altra stazione trovata</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 stazione, prima le più popolari</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n stazione, prima le più popolari</numerusform>
            <numerusform>%n stazioni, prima le più popolari</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Il file della stazione «%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>«%1» è ora nell’elenco delle stazioni</translation>
    </message>
</context>
<context>
    <name>wavelark::HistoryDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>The newest %1 titles found are shown</source>
        <translation>Sono mostrati i %1 titoli trovati più recenti</translation>
    </message>
    <message>
        <source>1 title</source>
        <translation>1 titolo</translation>
    </message>
    <message>
        <source>%1 titles</source>
        <translation>%1 titoli</translation>
    </message>
    <message>
        <source>No station file is named &quot;%1&quot;</source>
        <translation>Non esiste un file di stazione chiamato «%1»</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>Svuotare l’intera cronologia dei titoli? L’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>Scrittura delle stazioni nella cartella del programma:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Queste stazioni saranno scritte nella cartella del programma:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Sostituisci le stazioni i cui file esistono già (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>La registrazione si è interrotta: impossibile scrivere «%1» (%2). I file registrati prima vengono conservati.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Registrazione di %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Importa stazioni</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>Il nome di una stazione non può contenere barre né barre rovesciate: %1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Esiste già una stazione chiamata %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>Impossibile salvare le impostazioni in %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>Errore durante il controllo degli aggiornamenti! Connettiti a Internet e riprova!</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>Hai già l’ultima versione di Wavelark!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>La cronologia dei titoli è in pausa: impossibile scrivere in %1 (%2). La radio continua a suonare e i titoli verranno di nuovo registrati appena sarà possibile scrivere.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>La cronologia dei titoli era danneggiata. È stata messa da parte come %1 e ne è stata iniziata una nuova.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Apri finestra</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>Avvia &amp;radio</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>&amp;Ferma radio</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>&amp;Cerca stazioni</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>&amp;Notifica nuovi titoli</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Cr&amp;onologia</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>&amp;Sveglia…</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Sveglia: %1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
</context>
</TS>
