<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station&#xa0;:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>Le réveil ne sonne que lorsque Wavelark est ouvert. Pour qu’il fonctionne aussi après un redémarrage, cochez dans les Options la case qui lance Wavelark au démarrage.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Rechercher des stations</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Code pays (DE, FR…)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Genre (jazz, info…)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation>100 &amp;suivantes</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Mots d’un titre ou d’une station</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Vider…</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>remplace le fichier existant</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>existe déjà&#xa0;: ignorée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Impossible d’écrire dans&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 dépasse&#xa0;%2 Mo&#xa0;: trop volumineux pour être importé</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>1 entrée ignorée&#xa0;: ni adresse de flux ni fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>%n entrée ignorée&#xa0;: ni adresse de flux ni fichier</numerusform>
            <numerusform>%n entrées ignorées&#xa0;: ni adresses de flux ni fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 n’est pas une liste de lecture</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 contient plus de&#xa0;%2 entrées&#xa0;: trop pour être importées</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 ne contient aucune station&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 ne contient aucune station</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Arrêt dans&#xa0;%n min</numerusform>
            <numerusform>Arrêt dans&#xa0;%n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Arrêter la radio dans</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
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
        <translation>Arrêt &amp;programmé</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minutes</source>
        <translation>
            <numerusform>&amp;%n minute</numerusform>
            <numerusform>&amp;%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Personnalisé…</translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation>Le texte est trop long pour une adresse de flux</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Les sauts de ligne, tabulations et autres caractères de contrôle n’ont pas leur place dans une adresse</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Mise en mémoire tampon&#xa0;%1&#xa0;%</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Lecture&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Reconnexion dans&#xa0;%1 s…</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Lecture impossible&#xa0;:&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>adresse non prise en charge</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>serveur injoignable</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>pas de réponse du serveur</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certificat non approuvé</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>erreur HTTP&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 n’est pas un fichier audio</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire&#xa0;%1</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>format non pris en charge</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>liste de lecture vide</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>aucune sortie audio</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark est libre d’utilisation et de diffusion.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Dédié à tous ceux qui laissent la radio allumée en travaillant.

Quillmoor – vos questions et idées sont les bienvenues sur le site web de Quillmoor.</translation>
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
        <translation>Gestionnaire de stations</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Rechercher des stations</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Double-cliquez sur une station pour l’écouter</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 station</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n station</numerusform>
            <numerusform>%n stations</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Gestionnaire de stations</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Station&#xa0;:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Adresse haute qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Adresse basse qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Ajoute les stations d’un fichier de liste de lecture (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Cliquez ici&#xa0;!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Listes de lecture (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Adresse de l’icône&#xa0;:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>L’adresse de l’image de la station (laisser vide s’il n’y en a pas)</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Préférences générales  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Langue de Wavelark&#xa0;:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Démarrage  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Lancer Wavelark au démarrage de Windows (prend effet au redémarrage de Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Station à écouter au démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Démarrer Wavelark réduit (prend effet au redémarrage de Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Lecture  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Qualité du flux (haute par défaut)&#xa0;:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Publier le titre en cours dans MSN pendant la lecture. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>Votre version&#xa0;:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Dernière version&#xa0;:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Cliquez sur Télécharger pour obtenir la dernière version de Wavelark.

Cliquez sur Annuler pour fermer ce message.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmDialog</name>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
</context>
<context>
    <name>wavelark::FindStationsDialog</name>
    <message>
        <source>Searching…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>L’annuaire des stations est injoignable</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>Aucune station trouvée</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>Aucune autre station trouvée</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 station, les plus populaires en premier</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n station, les plus populaires en premier</numerusform>
            <numerusform>%n stations, les plus populaires en premier</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>Le fichier de station «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>«&#xa0;%1&#xa0;» figure maintenant dans la liste des stations</translation>
    </message>
</context>
<context>
    <name>wavelark::HistoryDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>The newest %1 titles found are shown</source>
        <translation>Les&#xa0;%1 titres trouvés les plus récents sont affichés</translation>
    </message>
    <message>
        <source>1 title</source>
        <translation>1 titre</translation>
    </message>
    <message>
        <source>%1 titles</source>
        <translation>%1 titres</translation>
    </message>
    <message>
        <source>No station file is named &quot;%1&quot;</source>
        <translation>Aucun fichier de station ne s’appelle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>Vider tout l’historique des titres&#xa0;? Cette opération est irréversible.</translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de&#xa0;%1…</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>Écriture des stations dans le dossier du programme&#xa0;:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Ces stations seront écrites dans le dossier du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Remplacer les stations dont le fichier existe déjà (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>L’enregistrement s’est arrêté : « %1 » n’a pas pu être écrit (%2). Les fichiers enregistrés auparavant sont conservés.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>Le nom d’une station ne peut contenir ni barre oblique ni barre oblique inverse&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Une station nommée&#xa0;%1 existe déjà</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>Impossible d’enregistrer les paramètres dans&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>Erreur lors de la recherche de mises à jour&#xa0;! Connectez-vous à Internet et réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>Vous avez la dernière version de Wavelark&#xa0;!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>L’historique des titres est suspendu&#xa0;: impossible d’écrire dans&#xa0;%1 (%2). La radio continue de jouer, et les titres seront de nouveau conservés dès que l’écriture sera possible.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>L’historique des titres était endommagé. Il a été mis de côté sous le nom&#xa0;%1, et un nouvel historique a été commencé.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>&amp;Démarrer la radio</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>&amp;Arrêter la radio</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>&amp;Rechercher des stations</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>&amp;Notifier les nouveaux titres</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>Réve&amp;il…</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Réveil à&#xa0;%1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement en cours</translation>
    </message>
</context>
</TS>
