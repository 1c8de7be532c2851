<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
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
        <translation>Dias:</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Estação:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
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
        <translation>&amp;Ativado</translation>
    </message>
    <message>
        <source>The alarm sounds only while Wavelark runs. To keep it across restarts, check the start-up box in the Options.</source>
        <translation>O alarme só toca enquanto o Wavelark está aberto. Para que ele continue valendo depois de reiniciar, marque nas Opções a caixa para iniciar o Wavelark com o sistema.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível salvar os dados de “%1”</translation>
    </message>
</context>
<context>
    <name>DownloadFile</name>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find Stations</source>
        <translation>Procurar estações</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Country code (DE, FR…)</source>
        <translation>Código do país (BR, PT…)</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Genre (jazz, news…)</source>
        <translation>Gênero (jazz, notícias…)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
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
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>&amp;Next 100</source>
        <translation>Pró&amp;ximas 100</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Words of a title or a station</source>
        <translation>Palavras de um título ou de uma estação</translation>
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
        <translation>Estação</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Limpar…</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproduzir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Stations</source>
        <translation>Importar estações</translation>
    </message>
    <message>
        <source>replaces the file there</source>
        <translation>substitui o arquivo existente</translation>
    </message>
    <message>
        <source>exists: skipped</source>
        <translation>já existe: ignorada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>PlaylistImport</name>
    <message>
        <source>%1 is larger than %2 MB: too large to import</source>
        <translation>%1 tem mais de %2 MB: grande demais para importar</translation>
    </message>
    <message>
        <source>1 entry left out, not a stream address or a file</source>
        <translation>1 item ignorado: não é endereço de transmissão nem arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n entries left out, not stream addresses or files</source>
        <translation>
            <numerusform>%n item ignorado: não é endereço de transmissão nem arquivo</numerusform>
            <numerusform>%n itens ignorados: não são endereços de transmissão nem arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 is not a playlist</source>
        <translation>%1 não é uma lista de reprodução</translation>
    </message>
    <message>
        <source>%1 holds more than %2 entries: too many to import</source>
        <translation>%1 contém mais de %2 itens: itens demais para importar</translation>
    </message>
    <message>
        <source>%1 holds no station: %2</source>
        <translation>%1 não contém nenhuma estação: %2</translation>
    </message>
    <message>
        <source>%1 holds no station</source>
        <translation>%1 não contém nenhuma estação</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para “%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível salvar os dados de “%1”</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>Sleep in %n min</source>
        <translation>
            <numerusform>Desliga em %n min</numerusform>
            <numerusform>Desliga em %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SleepTimerDialog</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Stop the radio in</source>
        <translation>Desligar o rádio em</translation>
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
        <translation>&amp;Timer de desligamento</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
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
        <translation>O texto é longo demais para um endereço de transmissão</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters are no part of an address</source>
        <translation>Quebras de linha, tabulações e outros caracteres de controle não fazem parte de um endereço</translation>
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
        <translation>Carregando buffer %1%</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <translation>Reproduzindo: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Reconnecting in %1 s…</source>
        <translation>Reconectando em %1 s…</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Não é possível reproduzir: %1</translation>
    </message>
</context>
<context>
    <name>StreamFailure</name>
    <message>
        <source>no address</source>
        <translation>sem endereço</translation>
    </message>
    <message>
        <source>unsupported address</source>
        <translation>endereço não suportado</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>servidor inacessível</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host não encontrado</translation>
    </message>
    <message>
        <source>no answer from server</source>
        <translation>o servidor não responde</translation>
    </message>
    <message>
        <source>certificate not trusted</source>
        <translation>certificado não confiável</translation>
    </message>
    <message>
        <source>HTTP error %1</source>
        <translation>erro HTTP %1</translation>
    </message>
    <message>
        <source>%1 not found</source>
        <translation>%1 não encontrado</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>%1 is not a sound file</source>
        <translation>%1 não é um arquivo de áudio</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>unsupported format</source>
        <translation>formato não suportado</translation>
    </message>
    <message>
        <source>empty playlist</source>
        <translation>lista de reprodução vazia</translation>
    </message>
    <message>
        <source>no audio output</source>
        <translation>sem saída de áudio</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Wavelark is free to use and to pass on.</source>
        <translation>Wavelark é livre para usar e compartilhar.</translation>
    </message>
    <message>
        <source>Dedicated to everyone who keeps a radio on while they work.

Quillmoor - questions and ideas are welcome through the Quillmoor web site.</source>
        <translation>Dedicado a todos que trabalham com o rádio ligado.

Quillmoor – perguntas e ideias são bem-vindas pelo site da Quillmoor.</translation>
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
        <translation>Gerenciador de estações</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Find Stations</source>
        <translation>Procurar estações</translation>
    </message>
    <message>
        <source>Double click at a radiostation to enter the station</source>
        <translation>Clique duas vezes em uma estação para ouvi-la</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 estação</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n estação</numerusform>
            <numerusform>%n estações</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>TNewEdit</name>
    <message>
        <source>Channel Manager</source>
        <translation>Gerenciador de estações</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Estação:</translation>
    </message>
    <message>
        <source>High Quality Address:</source>
        <translation>Endereço de alta qualidade:</translation>
    </message>
    <message>
        <source>Low Quality Address:</source>
        <translation>Endereço de baixa qualidade:</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Adds the stations of a playlist file (.pls, .m3u, .xspf, .asx)</source>
        <translation>Adiciona as estações de um arquivo de lista de reprodução (.pls, .m3u, .xspf, .asx)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Clique aqui!</translation>
    </message>
    <message>
        <source>Playlists (%1);;All files (*)</source>
        <translation>Listas de reprodução (%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Icon address:</source>
        <translation>Endereço do ícone:</translation>
    </message>
    <message>
        <source>The address of the station&apos;s picture; leave it empty for none</source>
        <translation>O endereço da imagem da estação; deixe vazio se não houver</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>  General Preferences  </source>
        <translation>  Preferências gerais  </translation>
    </message>
    <message>
        <source>I want this language for Wavelark:</source>
        <translation>Idioma do Wavelark:</translation>
    </message>
    <message>
        <source>  Startup Preferences  </source>
        <translation>  Inicialização  </translation>
    </message>
    <message>
        <source>Click this option to start Wavelark with Windows (Require restart of Windows). </source>
        <translation>Iniciar o Wavelark com o Windows (requer reiniciar o Windows). </translation>
    </message>
    <message>
        <source>I want this channel to play on startup:</source>
        <translation>Estação ao iniciar:</translation>
    </message>
    <message>
        <source>Start Wavelark minmized (Require restart of Wavelark).</source>
        <translation>Iniciar o Wavelark minimizado (requer reiniciar o Wavelark).</translation>
    </message>
    <message>
        <source>  Play Settings  </source>
        <translation>  Reprodução  </translation>
    </message>
    <message>
        <source>Choose stream quality (Default is high):</source>
        <translation>Qualidade da transmissão (padrão: alta):</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Click this option to start setting MSN Song information on play. </source>
        <translation>Mostrar no MSN a música que está tocando. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Atualização</translation>
    </message>
    <message>
        <source>A new update has been released.</source>
        <translation>Uma nova versão foi lançada.</translation>
    </message>
    <message>
        <source>Your version:</source>
        <translation>Sua versão:</translation>
    </message>
    <message>
        <source>Last version:</source>
        <translation>Versão mais recente:</translation>
    </message>
    <message>
        <source>Click at Download to download the last version of Wavelark.

Click Cancel to close this message.</source>
        <translation>Clique em Baixar para baixar a versão mais recente do Wavelark.

Clique em Cancelar para fechar esta mensagem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmClock</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>wavelark::AlarmDialog</name>
    <message>
        <source>Mon</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex</translation>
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
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>The station directory cannot be reached</source>
        <translation>O diretório de estações está inacessível</translation>
    </message>
    <message>
        <source>No stations found</source>
        <translation>Nenhuma estação encontrada</translation>
    </message>
    <message>
        <source>No more stations found</source>
        <translation>Nenhuma outra estação encontrada</translation>
    </message>
    <message>
        <source>1 station, the most popular first</source>
        <translation>1 estação, as mais populares primeiro</translation>
    </message>
    <message numerus="yes">
        <source>%n stations, the most popular first</source>
        <translation>
            <numerusform>%n estação, as mais populares primeiro</numerusform>
            <numerusform>%n estações, as mais populares primeiro</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kb/s</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>The station file &quot;%1&quot; exists already. Replace it?</source>
        <translation>O arquivo da estação “%1” já existe. Substituir?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now in the station list</source>
        <translation>“%1” agora está na lista de estações</translation>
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
        <translation>Mostrando os %1 títulos encontrados mais recentes</translation>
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
        <translation>Não há arquivo de estação chamado “%1”</translation>
    </message>
    <message>
        <source>Clear the whole history of titles? This cannot be undone.</source>
        <translation>Limpar todo o histórico de títulos? Esta ação não pode ser desfeita.</translation>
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
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Writing the stations to the program folder:</source>
        <translation>Gravando as estações na pasta do programa:</translation>
    </message>
    <message>
        <source>These stations will be written to the program folder:</source>
        <translation>Estas estações serão gravadas na pasta do programa:</translation>
    </message>
    <message>
        <source>Replace the stations whose files exist already (%1)</source>
        <translation>Substituir as estações cujos arquivos já existem (%1)</translation>
    </message>
</context>
<context>
    <name>wavelark::StationRecording</name>
    <message>
        <source>The recording has stopped: &quot;%1&quot; could not be written (%2). The files recorded before it are kept.</source>
        <translation>A gravação parou: não foi possível gravar “%1” (%2). Os arquivos gravados antes dele são mantidos.</translation>
    </message>
</context>
<context>
    <name>wavelark::TAbout</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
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
        <translation>Gravando %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TNewEdit</name>
    <message>
        <source>Import Stations</source>
        <translation>Importar estações</translation>
    </message>
    <message>
        <source>A station&apos;s name cannot hold a slash or a backslash: %1</source>
        <translation>O nome de uma estação não pode conter barra nem barra invertida: %1</translation>
    </message>
    <message>
        <source>A station named %1 exists already</source>
        <translation>Já existe uma estação chamada %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TOptions</name>
    <message>
        <source>Unable to store the settings in %1</source>
        <translation>Não é possível salvar as configurações em %1</translation>
    </message>
</context>
<context>
    <name>wavelark::TUpdateForm</name>
    <message>
        <source>Error in update check! Connect to the internet and try again!</source>
        <translation>Erro ao verificar atualizações! Conecte-se à internet e tente novamente!</translation>
    </message>
    <message>
        <source>Your have the last version of Wavelark!</source>
        <translation>Você já tem a versão mais recente do Wavelark!</translation>
    </message>
</context>
<context>
    <name>wavelark::TitleHistory</name>
    <message>
        <source>The title history is paused: %1 cannot be written (%2). The radio plays on, and titles are kept again once it can be written.</source>
        <translation>O histórico de títulos está pausado: não é possível gravar em %1 (%2). O rádio continua tocando, e os títulos voltarão a ser registrados assim que for possível gravar.</translation>
    </message>
    <message>
        <source>The title history was damaged. It has been moved aside as %1, and a new one has begun.</source>
        <translation>O histórico de títulos estava danificado. Ele foi guardado à parte como %1, e um novo foi iniciado.</translation>
    </message>
</context>
<context>
    <name>wavelark::TrayPresence</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Abrir janela</translation>
    </message>
    <message>
        <source>&amp;Start Radio</source>
        <translation>&amp;Ligar rádio</translation>
    </message>
    <message>
        <source>&amp;Stop Radio</source>
        <translation>&amp;Desligar rádio</translation>
    </message>
    <message>
        <source>&amp;Find Stations</source>
        <translation>&amp;Procurar estações</translation>
    </message>
    <message>
        <source>&amp;Notify on New Titles</source>
        <translation>&amp;Notificar novos títulos</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Alarm…</source>
        <translation>Ala&amp;rme…</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme: %1</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
</context>
</TS>
