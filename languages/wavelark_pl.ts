<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Channel Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::FindStationsDialog</name>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
