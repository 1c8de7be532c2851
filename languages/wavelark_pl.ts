<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>Go&amp;dzina:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Stacja:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Głośność:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>&amp;Włączony</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>Budzik dzwoni tylko wtedy, gdy Wavelark jest uruchomiony. Aby działał także po ponownym uruchomieniu komputera, zaznacz w Opcjach pole uruchamiania Wavelark razem z systemem.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych „%1”</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Znajdź stacje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nazwa stacji</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Kod kraju (PL, DE…)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Gatunek (jazz, wiadomości…)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation>&amp;Następne 100</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Słowa z tytułu lub nazwy stacji</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Utwory</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Utwór</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Wyczyść…</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Importuj stacje</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>zastąpi istniejący plik</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>istnieje: pominięta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 ma ponad %2 MB: za duży do zaimportowania</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>Pominięto 1 pozycję: to nie adres strumienia ani plik</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>Pominięto %n pozycję: to nie adres strumienia ani plik</numerusform>
            <numerusform>Pominięto %n pozycje: to nie adresy strumieni ani pliki</numerusform>
            <numerusform>Pominięto %n pozycji: to nie adresy strumieni ani pliki</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 nie jest listą odtwarzania</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 zawiera ponad %2 pozycji: za dużo do zaimportowania</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 nie zawiera żadnej stacji: %2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 nie zawiera żadnej stacji</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych „%1”</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Wyłączenie za %n min</numerusform>
            <numerusform>Wyłączenie za %n min</numerusform>
            <numerusform>Wyłączenie za %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Wyłącz radio za</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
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
        <translation>Wyłącznik &amp;czasowy</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączony</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minutes</source>
        <translation>
            <numerusform>&amp;%n minuta</numerusform>
            <numerusform>&amp;%n minuty</numerusform>
            <numerusform>&amp;%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Inny czas…</translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation>Tekst jest za długi jak na adres strumienia</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Znaki nowego wiersza, tabulatory i inne znaki sterujące nie mogą być częścią adresu</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Buforowanie %1%</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Odtwarzanie: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Ponowne łączenie za %1 s…</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Nie można odtworzyć: %1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>brak adresu</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>nieobsługiwany adres</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>serwer jest nieosiągalny</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>nie znaleziono hosta</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>brak odpowiedzi serwera</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>niezaufany certyfikat</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>błąd HTTP %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>nie znaleziono %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 nie jest plikiem dźwiękowym</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>nieobsługiwany format</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>pusta lista odtwarzania</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>brak wyjścia dźwięku</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark można swobodnie używać i rozpowszechniać.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Dla wszystkich, którzy pracują przy włączonym radiu.

Quillmoor – pytania i pomysły mile widziane na stronie internetowej Quillmoor.</translation>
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
        <translation>Menedżer stacji</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Znajdź stacje</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Kliknij dwukrotnie stację, aby jej słuchać</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Stacje</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 stacja</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n stacja</numerusform>
            <numerusform>%n stacje</numerusform>
            <numerusform>%n stacji</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Menedżer stacji</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Stacja:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Adres wysokiej jakości:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Adres niskiej jakości:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Dodaje stacje z pliku listy odtwarzania (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Kliknij tutaj!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Listy odtwarzania (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Adres ikony:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>Adres obrazu stacji; pozostaw puste, jeśli stacja nie ma obrazu</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Ogólne  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Język programu Wavelark:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Uruchamianie  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Uruchamiaj Wavelark razem z Windows (wymaga ponownego uruchomienia Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Stacja odtwarzana po uruchomieniu:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Uruchamiaj Wavelark zminimalizowany (wymaga ponownego uruchomienia Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Odtwarzanie  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Jakość strumienia (domyślnie wysoka):</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Pokazuj w MSN odtwarzany utwór. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>Dostępna jest nowa wersja.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>Twoja wersja:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Najnowsza wersja:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Kliknij Pobierz, aby pobrać najnowszą wersję Wavelark.

Kliknij Anuluj, aby zamknąć ten komunikat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmDialog</name>
    <message>
        <source>Mon</source>
        <translation>pon.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>wt.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>śr.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>czw.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pt.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sob.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>niedz.</translation>
    </message>
</context>
<context>
    <name>wavelark::FindStationsDialog</name>
    <message>
        <source>Searching…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>Katalog stacji jest nieosiągalny</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>Nie znaleziono stacji</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>Nie znaleziono więcej stacji</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 stacja, najpopularniejsze najpierw</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n stacja, najpopularniejsze najpierw</numerusform>
            <numerusform>%n stacje, najpopularniejsze najpierw</numerusform>
            <numerusform>%n stacji, najpopularniejsze najpierw</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Plik stacji „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>„%1” jest teraz na liście stacji</translation>
    </message>
</context>
<context>
    <name>wavelark::HistoryDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>The newest %1 titles found are shown</source>
        <translation>Wyświetlono %1 najnowszych znalezionych utworów</translation>
    </message>
    <message>
        <source>1 title</source>
        <translation>1 utwór</translation>
    </message>
    <message>
        <source>%1 titles</source>
        <translation>Utwory: %1</translation>
    </message>
    <message>
        <source>No station file is named &quot;%1&quot;</source>
        <translation>Nie ma pliku stacji o nazwie „%1”</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>Wyczyścić całą historię utworów? Tej operacji nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Odczytywanie %1…</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>Zapisywanie stacji w folderze programu:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Te stacje zostaną zapisane w folderze programu:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Zastąp stacje, których pliki już istnieją (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>Nagrywanie zostało zatrzymane: nie można zapisać „%1” (%2). Pliki nagrane wcześniej zostają zachowane.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Nagrywanie: %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Importuj stacje</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>Nazwa stacji nie może zawierać ukośnika ani ukośnika odwrotnego: %1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Stacja o nazwie %1 już istnieje</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>Nie można zapisać ustawień w %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>Błąd sprawdzania aktualizacji! Połącz się z internetem i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>Masz najnowszą wersję Wavelark!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>Historia utworów jest wstrzymana: nie można zapisać %1 (%2). Radio gra dalej, a utwory będą znów zapisywane, gdy tylko zapis stanie się możliwy.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>Historia utworów była uszkodzona. Odłożono ją jako %1 i rozpoczęto nową.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Otwórz okno</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>&amp;Włącz radio</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>Wy&amp;łącz radio</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>&amp;Znajdź stacje</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>&amp;Powiadamiaj o nowych utworach</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>&amp;Budzik…</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Budzik: %1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nagrywaj</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Trwa nagrywanie</translation>
    </message>
</context>
</TS>
