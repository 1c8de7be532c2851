<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Emisora:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Emisora</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;Enabled</source>
        <translation>&amp;Activada</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>La alarma solo suena mientras Wavelark está abierto. Para que siga funcionando tras reiniciar, marque en Opciones la casilla para iniciar Wavelark con el sistema.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Buscar emisoras</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nombre de la emisora</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Código de país (ES, MX…)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Género (jazz, noticias…)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation>&amp;Siguientes 100</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Palabras de un título o de una emisora</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Emisora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Vaciar…</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Importar emisoras</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>sustituye al archivo existente</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>ya existe: omitida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 ocupa más de %2 MB: demasiado grande para importarlo</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>1 entrada omitida: no es una dirección de flujo ni un archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>%n entrada omitida: no es una dirección de flujo ni un archivo</numerusform>
            <numerusform>%n entradas omitidas: no son direcciones de flujo ni archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 no es una lista de reproducción</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 contiene más de %2 entradas: demasiadas para importarlas</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 no contiene ninguna emisora: %2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 no contiene ninguna emisora</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Apagado en %n min</numerusform>
            <numerusform>Apagado en %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Detener la radio dentro de</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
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
        <translation>&amp;Temporizador de apagado</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n minutes</source>
        <translation>
            <numerusform>&amp;%n minuto</numerusform>
            <numerusform>&amp;%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Custom…</source>
        <translation>&amp;Personalizado…</translation>
    </message>
</context>
<context>
    <name>StationDrop</name>
    <message>
        <source>The text is too long for a stream address</source>
        <translation>El texto es demasiado largo para una dirección de flujo</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Los saltos de línea, tabulaciones y demás caracteres de control no pueden formar parte de una dirección</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>Almacenando en búfer %1 %</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Reproduciendo: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Reconectando en %1 s…</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>No se puede reproducir: %1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>sin dirección</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>dirección no admitida</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>servidor inaccesible</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>servidor no encontrado</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>el servidor no responde</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certificado no fiable</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>error HTTP %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>no se encontró %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 no es un archivo de audio</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>formato no admitido</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>lista de reproducción vacía</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>sin salida de audio</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark es de uso y distribución libres.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Dedicado a todos los que trabajan con la radio encendida.

Quillmoor: sus preguntas e ideas son bienvenidas en el sitio web de Quillmoor.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Channel Manager</source>
        <translation>Gestor de emisoras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Buscar emisoras</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Haga doble clic en una emisora para escucharla</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Emisoras</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 emisora</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n emisora</numerusform>
            <numerusform>%n emisoras</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Gestor de emisoras</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Emisora:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Dirección de alta calidad:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Dirección de baja calidad:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Añade las emisoras de un archivo de lista de reproducción (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>¡Haga clic aquí!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Listas de reproducción (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Dirección del icono:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>La dirección de la imagen de la emisora; déjela vacía si no tiene</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Preferencias generales  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Idioma de Wavelark:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Inicio  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Iniciar Wavelark con Windows (requiere reiniciar Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Emisora al iniciar:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Iniciar Wavelark minimizado (requiere reiniciar Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Reproducción  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Calidad del flujo (alta por omisión):</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Mostrar en MSN la canción que se está reproduciendo. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>Hay una nueva versión disponible.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>Su versión:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Última versión:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Pulse Descargar para descargar la última versión de Wavelark.

Pulse Cancelar para cerrar este mensaje.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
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
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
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
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>No se puede acceder al directorio de emisoras</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>No se encontraron emisoras</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>No se encontraron más emisoras</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 emisora, las más populares primero</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n emisora, las más populares primero</numerusform>
            <numerusform>%n emisoras, las más populares primero</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>El archivo de emisora «%1» ya existe. ¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>«%1» está ahora en la lista de emisoras</translation>
    </message>
</context>
<context>
    <name>wavelark::HistoryDialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>The newest %1 titles found are shown</source>
        <translation>Se muestran los %1 títulos encontrados más recientes</translation>
    </message>
    <message>
        <source>1 title</source>
        <translation>1 título</translation>
    </message>
    <message>
        <source>%1 titles</source>
        <translation>%1 títulos</translation>
    </message>
    <message>
        <source>No station file is named &quot;%1&quot;</source>
        <translation>No hay ningún archivo de emisora llamado «%1»</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>¿Vaciar todo el historial de títulos? Esta acción no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>wavelark::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>Escribiendo las emisoras en la carpeta del programa:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Estas emisoras se escribirán en la carpeta del programa:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Sustituir las emisoras cuyos archivos ya existen (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>La grabación se ha detenido: no se pudo escribir «%1» (%2). Los archivos grabados antes se conservan.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TForm1</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Grabando %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Importar emisoras</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>El nombre de una emisora no puede contener barras ni barras invertidas: %1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Ya existe una emisora llamada %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>No se pueden guardar los ajustes en %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>¡Error al buscar actualizaciones! Conéctese a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>¡Ya tiene la última versión de Wavelark!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>El historial de títulos está en pausa: no se puede escribir en %1 (%2). La radio sigue sonando y los títulos se volverán a guardar en cuanto se pueda escribir.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>El historial de títulos estaba dañado. Se ha apartado como %1 y se ha empezado uno nuevo.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Abrir ventana</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>&amp;Iniciar radio</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>&amp;Detener radio</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>&amp;Buscar emisoras</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>&amp;Notificar títulos nuevos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>A&amp;larma…</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarma: %1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
</context>
</TS>
