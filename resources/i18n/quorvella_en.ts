<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
    <context>
        <name>AudioOutputs</name>
        <message>
            <source>Nessuna uscita audio: la musica e l'audio dei video non si sentono</source>
            <translation>No audio output: music and the sound of videos cannot be heard</translation>
        </message>
    </context>
    <context>
        <name>AudioService</name>
        <message>
            <source>Brano non trovato: %1</source>
            <translation>Track not found: %1</translation>
        </message>
        <message>
            <source>Brano non leggibile: %1</source>
            <translation>Track can't be read: %1</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>La playlist non c'è più: brani non aggiunti</source>
            <translation>The playlist is gone: tracks not added</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano aggiunto</source>
            <translation>The folder isn't responding: no tracks added</translation>
        </message>
        <message>
            <source>Nessun file audio (mp3, m4a, wav, aiff, flac…)</source>
            <translation>No audio files (mp3, m4a, wav, aiff, flac…)</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n brani</source>
            <translation>
                <numerusform>Added %n track</numerusform>
                <numerusform>Added %n tracks</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i brani trovati fin lì</source>
            <translation>the folder isn't responding: only the tracks found until then</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano trovato</source>
            <translation>The folder isn't responding: no tracks found</translation>
        </message>
        <message>
            <source>Nella cartella non ci sono brani audio</source>
            <translation>The folder holds no audio tracks</translation>
        </message>
        <message numerus="yes">
            <source>Playlist «%1»: %n brani</source>
            <translation>
                <numerusform>Playlist “%1”: %n track</numerusform>
                <numerusform>Playlist “%1”: %n tracks</numerusform>
            </translation>
        </message>
        <message>
            <source>Formato non riconosciuto: usa .m3u, .m3u8 o la playlist XML dell'app Musica</source>
            <translation>Format not recognised: use .m3u, .m3u8 or the Music app's XML playlist</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: il disco non risponde</source>
            <translation>Can't read %1: the disk isn't responding</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1</source>
            <translation>Can't read %1</translation>
        </message>
        <message>
            <source>Nessun brano trovato sul disco (i brani in streaming non si possono importare)</source>
            <translation>No tracks found on disk (streamed tracks can't be imported)</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n playlist, %1 brani</source>
            <translation>
                <numerusform>Imported %n playlist, %1 tracks</numerusform>
                <numerusform>Imported %n playlists, %1 tracks</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non trovati o in streaming</source>
            <translation>
                <numerusform>%n not found or streamed</numerusform>
                <numerusform>%n not found or streamed</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non controllati: il disco non risponde</source>
            <translation>
                <numerusform>%n not checked: the disk isn't responding</numerusform>
                <numerusform>%n not checked: the disk isn't responding</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file non audio lasciati fuori: %1</source>
            <translation>
                <numerusform>%n non-audio file left out: %1</numerusform>
                <numerusform>%n non-audio files left out: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: troppo grande</source>
            <translation>Can't read %1: too large</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>“%1” is not a file</translation>
        </message>
    </context>
    <context>
        <name>BackgroundLayer</name>
        <message>
            <source>file non riproducibile</source>
            <translation>file cannot be played</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>did not start in time</translation>
        </message>
    </context>
    <context>
        <name>BackgroundService</name>
        <message>
            <source>HEVC senza hardware: %1 sfondi su %2 in H.264</source>
            <translation>Without HEVC hardware: %1 of %2 backgrounds in H.264</translation>
        </message>
        <message>
            <source>HEVC con hardware: sfondi originali</source>
            <translation>With HEVC hardware: original backgrounds</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Input %1</translation>
        </message>
    </context>
    <context>
        <name>BackgroundsBar</name>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Copia %1%</source>
            <translation>Copying %1%</translation>
        </message>
        <message>
            <source>Nuova categoria di sfondi</source>
            <translation>New background category</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Rinomina categoria</source>
            <translation>Rename category</translation>
        </message>
        <message>
            <source>Nuova categoria</source>
            <translation>New category</translation>
        </message>
        <message>
            <source>Rinomina sfondo</source>
            <translation>Rename background</translation>
        </message>
        <message>
            <source>Trascina per mostrare più righe di sfondi · doppio clic: tutti</source>
            <translation>Drag to show more rows of backgrounds · double click: all</translation>
        </message>
        <message>
            <source>SFONDI</source>
            <translation>BACKGROUNDS</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Tasto destro: rinomina o elimina</source>
            <translation>Right click: rename or delete</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (gli sfondi restano)</source>
            <translation>Yes, delete «%1» (the backgrounds stay)</translation>
        </message>
        <message>
            <source>Video e immagini (o trascinali qui %1)</source>
            <translation>Videos and pictures (or drag them here %1)</translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono</source>
            <translation>Click: on air · drag to move it · right click: categories and tone</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina</source>
            <translation>Click: on air · drag to move it · right click: categories, rename, delete</translation>
        </message>
        <message>
            <source>Nuova categoria…</source>
            <translation>New category…</translation>
        </message>
        <message>
            <source>Sfondo chiaro (testo scuro)</source>
            <translation>Light background (dark text)</translation>
        </message>
        <message>
            <source>Sfondo scuro (testo chiaro)</source>
            <translation>Dark background (light text)</translation>
        </message>
        <message>
            <source>Sì, togli «%1» (va nel cestino della libreria)</source>
            <translation>Yes, remove «%1» (it goes to the library’s trash)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Backgrounds to add</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Videos and pictures (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>BlockMenu</name>
        <message>
            <source>Arrangiamento per questa scaletta</source>
            <translation>Arrangement for this rundown</translation>
        </message>
        <message>
            <source>Sigle dei gruppi in ordine, es. S1 R S2 R B R</source>
            <translation>Group codes in order, e.g. S1 R S2 R B R</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Rename block</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>◀ Sposta prima</source>
            <translation>◀ Move earlier</translation>
        </message>
        <message>
            <source>Sposta dopo ▶</source>
            <translation>Move later ▶</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Template</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Arrangiamento…</source>
            <translation>Arrangement…</translation>
        </message>
        <message>
            <source>Modifica testo della canzone…</source>
            <translation>Edit song text…</translation>
        </message>
        <message>
            <source>Copia in</source>
            <translation>Copy to</translation>
        </message>
        <message>
            <source>Sposta in</source>
            <translation>Move to</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Remove from rundown</translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message>
            <source>Scaletta vuota</source>
            <translation>Empty rundown</translation>
        </message>
        <message>
            <source>Cerca una canzone o un passo in alto, usa + nella scaletta,</source>
            <translation>Search for a song or a passage at the top, use + in the rundown,</translation>
        </message>
        <message>
            <source>oppure trascina qui canzoni o file %1.</source>
            <translation>or drag songs or files here %1.</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Empty block</translation>
        </message>
        <message>
            <source>Trascina qui %1 immagini, video, PDF o PowerPoint,</source>
            <translation>Drag pictures, videos, PDF or PowerPoint files here %1,</translation>
        </message>
        <message>
            <source>oppure usa «Testo» e «File…» qui sopra.</source>
            <translation>or use «Text» and «File…» above.</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Rename block</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Blocco precedente (PgUp): %1</source>
            <translation>Previous block (PgUp): %1</translation>
        </message>
        <message>
            <source>Blocco successivo (PgDn): %1</source>
            <translation>Next block (PgDn): %1</translation>
        </message>
        <message>
            <source>Aggiungi file al blocco</source>
            <translation>Add files to the block</translation>
        </message>
        <message>
            <source>Immagini, video e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</source>
            <translation>Pictures, videos and presentations (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <source>Incolla in fondo</source>
            <translation>Paste at the end</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo</source>
            <translation>Add a text slide</translation>
        </message>
        <message>
            <source>Aggiungi una composizione</source>
            <translation>Add a composition</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni…</source>
            <translation>Add pictures, videos or presentations…</translation>
        </message>
        <message>
            <source>Rinomina il blocco…</source>
            <translation>Rename the block…</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Edit the template…</translation>
        </message>
        <message>
            <source>Manda in onda l'inizio di %1</source>
            <translation>Put the start of %1 on air</translation>
        </message>
        <message>
            <source>Preparo le slide…</source>
            <translation>Preparing the slides…</translation>
        </message>
        <message numerus="yes">
            <source>%n scelte · ⌘C copia</source>
            <translation>
                <numerusform>%n chosen · ⌘C copies</numerusform>
                <numerusform>%n chosen · ⌘C copies</numerusform>
            </translation>
        </message>
        <message>
            <source> · ⌫ toglie</source>
            <translation> · ⌫ removes</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo (usa il template del blocco)</source>
            <translation>Add a text slide (uses the block's template)</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composition</translation>
        </message>
        <message>
            <source>Una slide disegnata liberamente: forme, testi, immagini e livelli, come un template ma solo per lei</source>
            <translation>A freely drawn slide: shapes, texts, pictures and layers, like a template but for this slide only</translation>
        </message>
        <message>
            <source>Vuota</source>
            <translation>Empty</translation>
        </message>
        <message>
            <source>Con gli ingressi video</source>
            <translation>With the video inputs</translation>
        </message>
        <message>
            <source>Un ingresso a tutto schermo</source>
            <translation>One input full screen</translation>
        </message>
        <message>
            <source>Due affiancati</source>
            <translation>Two side by side</translation>
        </message>
        <message>
            <source>Riquadro nell'angolo</source>
            <translation>Inset in the corner</translation>
        </message>
        <message>
            <source>Quattro in griglia</source>
            <translation>Four in a grid</translation>
        </message>
        <message>
            <source>Da un template</source>
            <translation>From a template</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Files…</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video, PDF o PowerPoint (o trascinali qui %1)</source>
            <translation>Add pictures, videos, PDF or PowerPoint (or drag them here %1)</translation>
        </message>
        <message>
            <source>Dimensione delle slide (⌘+ / ⌘−)</source>
            <translation>Slide size (⌘+ / ⌘−)</translation>
        </message>
        <message>
            <source>Modifica slide…</source>
            <translation>Edit slide…</translation>
        </message>
        <message>
            <source>Taglia il video e ripetizione…</source>
            <translation>Trim the video and repeat…</translation>
        </message>
        <message>
            <source>Modifica tutto il blocco…</source>
            <translation>Edit the whole block…</translation>
        </message>
        <message numerus="yes">
            <source>Copia %n slide</source>
            <translation>
                <numerusform>Copy %n slide</numerusform>
                <numerusform>Copy %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Copia</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Incolla dopo questa</source>
            <translation>Paste after this one</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Back to the template</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Save as template…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Save the composition as a template</translation>
        </message>
        <message numerus="yes">
            <source>Togli %n slide</source>
            <translation>
                <numerusform>Remove %n slide</numerusform>
                <numerusform>Remove %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Togli dal blocco</source>
            <translation>Remove from the block</translation>
        </message>
    </context>
    <context>
        <name>CanvasEditor</name>
        <message>
            <source>LIVELLI · IN ALTO = DAVANTI</source>
            <translation>LAYERS · TOP = FRONT</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>copy</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Riquadro</source>
            <translation>Box</translation>
        </message>
        <message>
            <source>Ellisse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Banda diagonale</source>
            <translation>Diagonal band</translation>
        </message>
        <message>
            <source>Triangolo</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Input %1</translation>
        </message>
        <message>
            <source>Immagine non copiata</source>
            <translation>Picture not copied</translation>
        </message>
        <message>
            <source>Immagine</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>Immagine o SVG</source>
            <translation>Picture or SVG</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Pictures (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Più davanti</source>
            <translation>Bring forward</translation>
        </message>
        <message>
            <source>Più dietro</source>
            <translation>Send backward</translation>
        </message>
        <message>
            <source>Mostra / nascondi</source>
            <translation>Show / hide</translation>
        </message>
        <message>
            <source>Raggruppa</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Separa il gruppo</source>
            <translation>Ungroup</translation>
        </message>
        <message>
            <source>Duplica (⌘D)</source>
            <translation>Duplicate (⌘D)</translation>
        </message>
        <message>
            <source>Elimina (⌫)</source>
            <translation>Delete (⌫)</translation>
        </message>
        <message>
            <source>in gruppo · </source>
            <translation>grouped · </translation>
        </message>
        <message>
            <source>Sblocca</source>
            <translation>Unlock</translation>
        </message>
        <message>
            <source>Blocca</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>AGGIUNGI</source>
            <translation>ADD</translation>
        </message>
        <message>
            <source>Banda</source>
            <translation>Band</translation>
        </message>
        <message>
            <source>Ingresso</source>
            <translation>Input</translation>
        </message>
        <message>
            <source>⇧ clic o trascina sul vuoto per sceglierne più d'uno · lucchetto sul livello per bloccarlo · tasto destro per duplicare, raggruppare, eliminare</source>
            <translation>⇧ click or drag on empty space to choose several · padlock on the layer to lock it · right click to duplicate, group, delete</translation>
        </message>
        <message>
            <source>Annulla (⌘Z)</source>
            <translation>Undo (⌘Z)</translation>
        </message>
        <message>
            <source>Ripeti (⇧⌘Z)</source>
            <translation>Redo (⇧⌘Z)</translation>
        </message>
        <message>
            <source>Fondo dell'anteprima</source>
            <translation>Preview background</translation>
        </message>
        <message>
            <source>Nessuno</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Nero</source>
            <comment>colore di fondo, non il peso del font</comment>
            <translation>Black</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Sfondo in onda</source>
            <translation>Background on air</translation>
        </message>
        <message>
            <source>Clic sceglie · trascina sul vuoto = scelta ad area · trascina sposta (guide, ⌥ = libero) · angoli ridimensionano (⇧ = proporzioni) · maniglia tonda ruota (⇧ = 15°) · tasto destro = menu</source>
            <translation>Click chooses · drag on empty space = area choice · drag moves (guides, ⌥ = free) · corners resize (⇧ = proportions) · round handle rotates (⇧ = 15°) · right click = menu</translation>
        </message>
        <message>
            <source>PARTE SCELTA</source>
            <translation>CHOSEN PART</translation>
        </message>
        <message>
            <source>SELEZIONA UNA PARTE</source>
            <translation>SELECT A PART</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Regular</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Bold</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Italic</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Clear the formatting of the chosen part</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Conferma il testo (anche clic fuori, Esc o ⌘Invio)</source>
            <translation>Confirm the text (also click outside, Esc or ⌘Enter)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Porta in primo piano</source>
            <translation>Bring to front</translation>
        </message>
        <message>
            <source>Porta in fondo</source>
            <translation>Send to back</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Nascondi</source>
            <translation>Hide</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Testo della slide {testo}</source>
            <translation>Slide text {testo}</translation>
        </message>
        <message>
            <source>Riferimento / titolo {riferimento}</source>
            <translation>Reference / title {riferimento}</translation>
        </message>
        <message>
            <source>Titolo {titolo}</source>
            <translation>Title {titolo}</translation>
        </message>
        <message>
            <source>Palco: slide successiva {successivo}</source>
            <translation>Stage: next slide {successivo}</translation>
        </message>
        <message>
            <source>Palco: blocco successivo {blocco}</source>
            <translation>Stage: next block {blocco}</translation>
        </message>
        <message>
            <source>Ora {ora}</source>
            <translation>Time {ora}</translation>
        </message>
        <message>
            <source>Timer {timer}</source>
            <translation>Timer {timer}</translation>
        </message>
        <message>
            <source>Nome del timer {titoloTimer}</source>
            <translation>Timer name {titoloTimer}</translation>
        </message>
        <message>
            <source>Messaggio {messaggio}</source>
            <translation>Message {messaggio}</translation>
        </message>
        <message>
            <source>Palco: stato {stato}</source>
            <translation>Stage: status {stato}</translation>
        </message>
        <message>
            <source>Testo fisso…</source>
            <translation>Fixed text…</translation>
        </message>
        <message>
            <source>Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno</source>
            <translation>Choose an element on the canvas or in the layers list, or add one</translation>
        </message>
        <message numerus="yes">
            <source>%n elementi scelti</source>
            <translation>
                <numerusform>%n element chosen</numerusform>
                <numerusform>%n elements chosen</numerusform>
            </translation>
        </message>
        <message>
            <source>Trascina per spostarli insieme, usa gli angoli per ridimensionarli insieme.</source>
            <translation>Drag to move them together, use the corners to resize them together.</translation>
        </message>
        <message>
            <source>Livello bloccato: non si sposta né si modifica</source>
            <translation>Layer locked: it can't be moved or changed</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Larghezza</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Altezza</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Rotazione °</source>
            <translation>Rotation °</translation>
        </message>
        <message>
            <source>Opacità %</source>
            <translation>Opacity %</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>Contenuto</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Dimensione max</source>
            <translation>Max size</translation>
        </message>
        <message>
            <source>Dimensione min</source>
            <translation>Min size</translation>
        </message>
        <message>
            <source>Interlinea %</source>
            <translation>Line height %</translation>
        </message>
        <message>
            <source>Spaziatura</source>
            <translation>Spacing</translation>
        </message>
        <message>
            <source>Allinea</source>
            <translation>Align</translation>
        </message>
        <message>
            <source>Verticale</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Upper case</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Shadow</translation>
        </message>
        <message>
            <source>Colore su fondo chiaro</source>
            <translation>Colour on a light background</translation>
        </message>
        <message>
            <source>Immagine intera</source>
            <translation>Whole picture</translation>
        </message>
        <message>
            <source>Raggio angoli</source>
            <translation>Corner radius</translation>
        </message>
        <message>
            <source>Sfumatura verso</source>
            <translation>Gradient to</translation>
        </message>
        <message>
            <source>Bordo</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Colore bordo</source>
            <translation>Border colour</translation>
        </message>
        <message>
            <source>Sostituisci immagine…</source>
            <translation>Replace picture…</translation>
        </message>
    </context>
    <context>
        <name>ColorField</name>
        <message>
            <source>dal template</source>
            <translation>from the template</translation>
        </message>
        <message>
            <source>Altri…</source>
            <translation>More…</translation>
        </message>
        <message>
            <source>Tutti i colori, anche con il contagocce</source>
            <translation>All colours, also with the eyedropper</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Colour</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Chiudere Brevano?</source>
            <translation>Quit Brevano?</translation>
        </message>
        <message>
            <source>Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.</source>
            <translation>All outputs are switched off too: Audience, Stage, Video mixer and the network outputs.</translation>
        </message>
        <message>
            <source>In questo momento il pubblico vede la proiezione.</source>
            <translation>The audience is watching the projection right now.</translation>
        </message>
        <message>
            <source>Chiudi Brevano</source>
            <translation>Close Brevano</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Non riesco a salvare %1 file (il primo è «%2»: %3). Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>I can't save %1 files (the first is «%2»: %3). The changes stay in memory and I retry every 5 seconds.</translation>
        </message>
        <message>
            <source>Non riesco a salvare «%1»: %2. Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>I can't save «%1»: %2. The changes stay in memory and I retry every 5 seconds.</translation>
        </message>
        <message>
            <source>Riprova</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>Mostra la cartella</source>
            <translation>Show the folder</translation>
        </message>
        <message>
            <source>Telecomando: troppi PIN sbagliati, nessun telefono nuovo può entrare (quelli già entrati funzionano).</source>
            <translation>Remote control: too many wrong PINs, no new phone can sign in (those already in keep working).</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Re-enable</translation>
        </message>
        <message>
            <source>Sfondo «%1» non riprodotto (%2): resta quello di prima.</source>
            <translation>Background «%1» not played (%2): the previous one stays.</translation>
        </message>
        <message>
            <source>Video «%1» non riprodotto (%2): in sala restano sfondo e testo.</source>
            <translation>Video «%1» not played (%2): the room keeps background and text.</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1 (Impostazioni)</source>
            <translation>Brevano %1 is available (Settings)</translation>
        </message>
    </context>
    <context>
        <name>ConverterDialog</name>
        <message>
            <source>Questa presentazione va salvata in un altro formato</source>
            <translation>This presentation must be saved in another format</translation>
        </message>
        <message>
            <source>«%1» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.</source>
            <translation>«%1» is a Keynote file or an old-format PowerPoint (.ppt). Brevano reads .pptx PowerPoints and PDFs by itself: save it as .pptx or export it to PDF and drag it in again.</translation>
        </message>
        <message>
            <source>In Keynote: File → Esporta come → PowerPoint o PDF. In PowerPoint: File → Salva con nome → .pptx. Se su questo computer ci sono Keynote o LibreOffice, Brevano li usa da solo.</source>
            <translation>In Keynote: File → Export To → PowerPoint or PDF. In PowerPoint: File → Save As → .pptx. If Keynote or LibreOffice is on this computer, Brevano uses it by itself.</translation>
        </message>
        <message>
            <source>Ho capito</source>
            <translation>Got it</translation>
        </message>
    </context>
    <context>
        <name>ExportDialog</name>
        <message>
            <source>Esporta canzoni</source>
            <translation>Export songs</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n canzoni</source>
            <translation>
                <numerusform>%1 · %n song</numerusform>
                <numerusform>%1 · %n songs</numerusform>
            </translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>PDF da stampare</source>
            <translation>PDF to print</translation>
        </message>
        <message>
            <source>Una canzone per pagina, con l'ordine delle strofe. Per musicisti e cantanti.</source>
            <translation>One song per page, with the order of the verses. For musicians and singers.</translation>
        </message>
        <message>
            <source>OpenLyrics (.xml)</source>
            <translation>OpenLyrics (.xml)</translation>
        </message>
        <message>
            <source>Per altri programmi (OpenLP, FreeWorship…) e altre Brevano: strofe e ordine restano.</source>
            <translation>For other programs (OpenLP, FreeWorship…) and other Brevano copies: verses and order are kept.</translation>
        </message>
        <message>
            <source>Testo (.txt)</source>
            <translation>Text (.txt)</translation>
        </message>
        <message>
            <source>Leggibile ovunque; Brevano lo reimporta senza perdite.</source>
            <translation>Readable anywhere; Brevano imports it again without losses.</translation>
        </message>
        <message>
            <source>Salva il PDF…</source>
            <translation>Save the PDF…</translation>
        </message>
        <message>
            <source>Scegli la cartella…</source>
            <translation>Choose the folder…</translation>
        </message>
        <message>
            <source>Salva il PDF</source>
            <translation>Save the PDF</translation>
        </message>
        <message>
            <source>Cartella in cui esportare (un file per canzone)</source>
            <translation>Folder to export into (one file per song)</translation>
        </message>
    </context>
    <context>
        <name>FileChooser</name>
        <message>
            <source>Cartella</source>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Unità</source>
            <translation>Drive</translation>
        </message>
    </context>
    <context>
        <name>ImportDialog</name>
        <message>
            <source>Importa</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Canzoni da file</source>
            <translation>Songs from files</translation>
        </message>
        <message>
            <source>ProPresenter 7 (.pro), OpenLyrics (.xml), testo (.txt). Si possono anche trascinare i file direttamente nella scaletta.</source>
            <translation>ProPresenter 7 (.pro), OpenLyrics (.xml), text (.txt). The files can also be dragged straight into the rundown.</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Also add to the rundown, after the active block</translation>
        </message>
        <message>
            <source>Scegli file…</source>
            <translation>Choose files…</translation>
        </message>
        <message>
            <source>Librerie di ProPresenter su questo %1</source>
            <translation>ProPresenter libraries on this %1</translation>
        </message>
        <message>
            <source>Nessuna libreria di ProPresenter trovata.</source>
            <translation>No ProPresenter library found.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n file</source>
            <translation>
                <numerusform>%1 · %n file</numerusform>
                <numerusform>%1 · %n files</numerusform>
            </translation>
        </message>
        <message>
            <source>Si importano solo le presentazioni con testo; quelle già importate vengono saltate.</source>
            <translation>Only presentations with text are imported; those already imported are skipped.</translation>
        </message>
        <message>
            <source>Importa le librerie scelte</source>
            <translation>Import the chosen libraries</translation>
        </message>
        <message>
            <source>Slide: presentazioni, immagini e video</source>
            <translation>Slides: presentations, pictures and videos</translation>
        </message>
        <message>
            <source>PowerPoint (.pptx), PDF, immagini e video diventano slide di un blocco nuovo, dopo il blocco attivo. Ogni pagina è una slide. Brevano legge i PowerPoint da solo, senza altri programmi.</source>
            <translation>PowerPoint (.pptx), PDF, pictures and videos become slides of a new block, after the active block. Every page is a slide. Brevano reads PowerPoint files by itself, without other programs.</translation>
        </message>
        <message>
            <source>Scegli presentazioni o media…</source>
            <translation>Choose presentations or media…</translation>
        </message>
        <message>
            <source>Sfondi: video e immagini</source>
            <translation>Backgrounds: videos and pictures</translation>
        </message>
        <message>
            <source>MP4, MOV, PNG, JPG, WEBP, HEIC. Vengono copiati nella cartella Sfondi della libreria; miniatura e tono si calcolano da soli. Se in basso è scelta una categoria, entrano in quella.</source>
            <translation>MP4, MOV, PNG, JPG, WEBP, HEIC. They are copied into the library's Backgrounds folder; thumbnail and tone are worked out by themselves. If a category is chosen below, they go into it.</translation>
        </message>
        <message>
            <source>Scegli video o immagini…</source>
            <translation>Choose videos or pictures…</translation>
        </message>
        <message>
            <source>Canzoni da importare</source>
            <translation>Songs to import</translation>
        </message>
        <message>
            <source>Canzoni (*.pro *.xml *.txt)</source>
            <translation>Songs (*.pro *.xml *.txt)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>All files (*)</translation>
        </message>
        <message>
            <source>Presentazioni, immagini o video</source>
            <translation>Presentations, pictures or videos</translation>
        </message>
        <message>
            <source>Presentazioni e media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</source>
            <translation>Presentations and media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Backgrounds to add</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Videos and pictures (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>InputDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>InputView</name>
        <message>
            <source>Ingresso %1</source>
            <translation>Input %1</translation>
        </message>
        <message>
            <source>nessun segnale</source>
            <translation>no signal</translation>
        </message>
    </context>
    <context>
        <name>JsonFiles</name>
        <message>
            <source>Scrittura non riuscita</source>
            <translation>Write failed</translation>
        </message>
        <message>
            <source>Copia di conflitto di «%1» non riuscita</source>
            <translation>Conflict copy of «%1» failed</translation>
        </message>
    </context>
    <context>
        <name>LiveInputs</name>
        <message>
            <source>Ingresso di prova %1</source>
            <translation>Test input %1</translation>
        </message>
    </context>
    <context>
        <name>MessageDialog</name>
        <message>
            <source>Messaggio</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>e.g. 5 minutes · Car AB 123 CD: lights on</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>To the stage</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>To the audience</translation>
        </message>
        <message>
            <source>RECENTI</source>
            <translation>RECENT</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>Brevano · Pubblico</source>
            <translation>Brevano · Audience</translation>
        </message>
        <message>
            <source>saltati</source>
            <translation>dropped</translation>
        </message>
    </context>
    <context>
        <name>OutputBox</name>
        <message>
            <source>Spenta</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>Automatico (secondo schermo)</source>
            <translation>Automatic (second screen)</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Window (for testing)</translation>
        </message>
        <message>
            <source>Schermo scelto non trovato (ora in finestra)</source>
            <translation>Chosen screen not found (now in a window)</translation>
        </message>
        <message>
            <source>principale</source>
            <translation>main</translation>
        </message>
    </context>
    <context>
        <name>OutputManager</name>
        <message>
            <source>Pubblico</source>
            <translation>Audience</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Stage</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Video mixer</translation>
        </message>
        <message>
            <source>Uscita %1: lo schermo scelto non è stato trovato (o non è riconoscibile con certezza), ora è in una finestra. Sceglilo in Impostazioni → Uscite e schermi.</source>
            <translation>%1 output: the chosen screen was not found (or can't be recognised for sure), it is now in a window. Choose it in Settings → Outputs and screens.</translation>
        </message>
    </context>
    <context>
        <name>PanelAudio</name>
        <message>
            <source>Nessun brano</source>
            <translation>No track</translation>
        </message>
        <message>
            <source>in dissolvenza…</source>
            <translation>fading out…</translation>
        </message>
        <message>
            <source>Doppio clic su un brano per suonarlo</source>
            <translation>Double-click a track to play it</translation>
        </message>
        <message>
            <source>Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito</source>
            <translation>Fading stop (%1 ms, like the background fade) · again: at once</translation>
        </message>
        <message>
            <source>Nessuna playlist</source>
            <translation>No playlist</translation>
        </message>
        <message>
            <source>Nuova playlist</source>
            <translation>New playlist</translation>
        </message>
        <message>
            <source>Nuova playlist…</source>
            <translation>New playlist…</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Lettura dei brani in corso…</source>
            <translation>Reading the tracks…</translation>
        </message>
        <message>
            <source>Da una cartella di brani…</source>
            <translation>From a folder of tracks…</translation>
        </message>
        <message>
            <source>Importa M3U o playlist dell'app Musica…</source>
            <translation>Import M3U or a Music app playlist…</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Rinomina playlist</source>
            <translation>Rename playlist</translation>
        </message>
        <message>
            <source>Elimina playlist</source>
            <translation>Delete playlist</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (i brani restano sul disco)</source>
            <translation>Yes, delete “%1” (the tracks stay on disk)</translation>
        </message>
        <message>
            <source>Una volta</source>
            <translation>Once</translation>
        </message>
        <message>
            <source>Ripeti playlist</source>
            <translation>Repeat playlist</translation>
        </message>
        <message>
            <source>Ripeti brano</source>
            <translation>Repeat track</translation>
        </message>
        <message>
            <source>mancante</source>
            <translation>missing</translation>
        </message>
        <message>
            <source>Togli dalla playlist (il file resta)</source>
            <translation>Remove from the playlist (the file stays)</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>Crea una playlist con +, oppure trascina qui brani o una cartella %1.</source>
            <translation>Create a playlist with +, or drag tracks or a folder here %1.</translation>
        </message>
        <message>
            <source>Trascina qui brani o cartelle %1, oppure usa «Aggiungi brani…».</source>
            <translation>Drag tracks or folders here %1, or use “Add tracks…”.</translation>
        </message>
        <message>
            <source>Suona</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Togli dalla playlist</source>
            <translation>Remove from the playlist</translation>
        </message>
        <message>
            <source>Aggiungi brani…</source>
            <translation>Add tracks…</translation>
        </message>
        <message>
            <source>I brani restano nelle loro cartelle: la playlist li collega</source>
            <translation>Tracks stay in their folders: the playlist links them</translation>
        </message>
        <message>
            <source>Spotify e Apple Music in streaming non si possono suonare da altre app: si importano le playlist dell'app Musica con i brani che hai come file.</source>
            <translation>Streaming from Spotify and Apple Music cannot be played from other apps: import the Music app's playlists with the tracks you have as files.</translation>
        </message>
        <message>
            <source>Cartella di brani (anche le sottocartelle)</source>
            <translation>Folder of tracks (sub-folders too)</translation>
        </message>
        <message>
            <source>Playlist da importare</source>
            <translation>Playlist to import</translation>
        </message>
        <message>
            <source>Playlist (*.m3u *.m3u8 *.xml)</source>
            <translation>Playlists (*.m3u *.m3u8 *.xml)</translation>
        </message>
        <message>
            <source>Brani da aggiungere</source>
            <translation>Tracks to add</translation>
        </message>
        <message>
            <source>Audio (*.mp3 *.m4a *.aac *.wav *.aif *.aiff *.flac *.ogg *.opus *.caf)</source>
            <translation>Audio (*.mp3 *.m4a *.aac *.wav *.aif *.aiff *.flac *.ogg *.opus *.caf)</translation>
        </message>
    </context>
    <context>
        <name>PanelBibbia</name>
        <message>
            <source>Aggiunto: %1</source>
            <translation>Added: %1</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>There's no text on the clipboard</translation>
        </message>
        <message>
            <source>pubblico dominio</source>
            <translation>public domain</translation>
        </message>
        <message>
            <source>Scrivi il passo: Gv 3,16-18 · Sal 23</source>
            <translation>Type the passage: Jn 3,16-18 · Ps 23</translation>
        </message>
        <message>
            <source>Incolla passo da un'altra Bibbia</source>
            <translation>Paste a passage from another Bible</translation>
        </message>
        <message>
            <source>Per NR06, CEI, TILC…: copia il brano dalla tua fonte e incollalo qui (anche con ⌘V)</source>
            <translation>For NR06, CEI, TILC…: copy the passage from your source and paste it here (also with ⌘V)</translation>
        </message>
        <message>
            <source>Libri</source>
            <translation>Books</translation>
        </message>
        <message>
            <source>Antico Testamento</source>
            <translation>Old Testament</translation>
        </message>
        <message>
            <source>Nuovo Testamento</source>
            <translation>New Testament</translation>
        </message>
        <message>
            <source>⇧-clic su un altro versetto per scegliere fino a lì</source>
            <translation>⇧-click another verse to choose up to there</translation>
        </message>
        <message>
            <source>Clic sul primo versetto, oppure aggiungi il capitolo intero</source>
            <translation>Click the first verse, or add the whole chapter</translation>
        </message>
        <message>
            <source>Aggiungi %1</source>
            <translation>Add %1</translation>
        </message>
    </context>
    <context>
        <name>PanelEvento</name>
        <message>
            <source>Nuovo evento</source>
            <translation>New event</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Rename event</translation>
        </message>
        <message>
            <source>Eventi</source>
            <translation>Events</translation>
        </message>
        <message>
            <source>Apri</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Yes, delete «%1» (it goes to the trash)</translation>
        </message>
        <message>
            <source>Azioni</source>
            <translation>Actions</translation>
        </message>
        <message>
            <source>Rinomina</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>Logo dell'evento…</source>
            <translation>Event logo…</translation>
        </message>
        <message>
            <source>Usa il logo di Brevano</source>
            <translation>Use the Brevano logo</translation>
        </message>
        <message>
            <source>Logo in uscita</source>
            <translation>Logo on air</translation>
        </message>
        <message>
            <source>Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.</source>
            <translation>Goes on air with the Logo key (F12 or L). Click the picture to change it.</translation>
        </message>
        <message>
            <source>Logo dell'evento (tasto Logo)</source>
            <translation>Event logo (Logo key)</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Pictures (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PanelImpostazioni</name>
        <message>
            <source>Scuro</source>
            <translation>Dark</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Sistema</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Indirizzo copiato</source>
            <translation>Address copied</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Tema della regia</source>
            <translation>Director window theme</translation>
        </message>
        <message>
            <source>Telecomando</source>
            <translation>Remote control</translation>
        </message>
        <message>
            <source>Acceso</source>
            <translation>On</translation>
        </message>
        <message>
            <source>Spento</source>
            <translation>Off</translation>
        </message>
        <message numerus="yes">
            <source>%n collegati</source>
            <translation>
                <numerusform>%n connected</numerusform>
                <numerusform>%n connected</numerusform>
            </translation>
        </message>
        <message>
            <source>nessun telefono collegato</source>
            <translation>no phone connected</translation>
        </message>
        <message>
            <source>telefono o tablet nella stessa rete Wi-Fi</source>
            <translation>phone or tablet on the same Wi-Fi network</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Turn off</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Turn on</translation>
        </message>
        <message>
            <source>Inquadra con la fotocamera del telefono:</source>
            <translation>Scan with the phone's camera:</translation>
        </message>
        <message>
            <source>Oppure apri nel browser del telefono:</source>
            <translation>Or open in the phone's browser:</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Nuovo accesso</source>
            <translation>New access</translation>
        </message>
        <message>
            <source>PIN e QR nuovi: tutti i telefoni vengono scollegati e devono rientrare</source>
            <translation>New PIN and QR code: every phone is disconnected and must sign in again</translation>
        </message>
        <message>
            <source>Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.</source>
            <translation>Too many wrong PINs: no new phone can sign in. Phones already signed in keep working.</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Reactivate</translation>
        </message>
        <message>
            <source>Telefoni entrati</source>
            <translation>Signed-in phones</translation>
        </message>
        <message>
            <source>Scollega</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>Scollega tutti</source>
            <translation>Disconnect all</translation>
        </message>
        <message>
            <source>Lingua</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Dissolvenze</source>
            <translation>Cross-fades</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Logo key (F12)</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Event logo</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Black only</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Library</translation>
        </message>
        <message>
            <source>Mostra la libreria %1</source>
            <translation>Show the library %1</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Import…</translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Unused files…</translation>
        </message>
        <message>
            <source>I file collegati non si cancellano mai: si tolgono solo dall'elenco</source>
            <translation>Linked files are never deleted: they are only taken off the list</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</source>
            <translation>
                <numerusform>Yes, remove %n item no event uses (%1 MB to the trash)</numerusform>
                <numerusform>Yes, remove %n items no event uses (%1 MB to the trash)</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>No unused files</translation>
        </message>
        <message>
            <source>Svuota il cestino (%1 MB)…</source>
            <translation>Empty the trash (%1 MB)…</translation>
        </message>
        <message>
            <source>Sì, elimina definitivamente %1 MB</source>
            <translation>Yes, delete %1 MB for good</translation>
        </message>
        <message>
            <source>Il cestino si svuota da solo dopo 30 giorni.</source>
            <translation>The trash empties itself after 30 days.</translation>
        </message>
        <message>
            <source>Aggiornamenti</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 available</translation>
        </message>
        <message>
            <source>Brevano %1</source>
            <translation>Brevano %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Checking…</translation>
        </message>
        <message>
            <source>è l'ultima versione</source>
            <translation>this is the latest version</translation>
        </message>
        <message>
            <source>nessuna risposta dal sito</source>
            <translation>no answer from the website</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Controlla</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>Per installarla chiudi Brevano e avvia il programma di installazione della nuova versione: la libreria e le impostazioni restano come sono.</source>
            <translation>To install it, close Brevano and start the installer of the new version: the library and the settings stay as they are.</translation>
        </message>
        <message>
            <source>Non segnalare più questa versione</source>
            <translation>Don't announce this version again</translation>
        </message>
        <message>
            <source>Controlla da solo (al massimo una volta al giorno)</source>
            <translation>Check by itself (at most once a day)</translation>
        </message>
        <message>
            <source>Tutte le impostazioni (uscite, sorgenti video…)</source>
            <translation>All settings (outputs, video sources…)</translation>
        </message>
    </context>
    <context>
        <name>PanelLibreria</name>
        <message>
            <source>Aggiunta: %1</source>
            <translation>Added: %1</translation>
        </message>
        <message numerus="yes">
            <source>Filtra le %n canzoni…</source>
            <translation>
                <numerusform>Filter the %n song…</numerusform>
                <numerusform>Filter the %n songs…</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Nuova canzone (incolla o scrivi il testo)…</source>
            <translation>New song (paste or type the text)…</translation>
        </message>
        <message>
            <source>Importa (ProPresenter, OpenLyrics, testo)…</source>
            <translation>Import (ProPresenter, OpenLyrics, text)…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n canzoni scelte…</source>
            <translation>
                <numerusform>Export the %n chosen song…</numerusform>
                <numerusform>Export the %n chosen songs…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta tutte le canzoni…</source>
            <translation>Export all songs…</translation>
        </message>
        <message>
            <source>Canzoni scelte</source>
            <translation>Chosen songs</translation>
        </message>
        <message>
            <source>Tutta la libreria</source>
            <translation>The whole library</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Add to the rundown</translation>
        </message>
        <message>
            <source>Modifica testo…</source>
            <translation>Edit text…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n scelte…</source>
            <translation>
                <numerusform>Export the %n chosen…</numerusform>
                <numerusform>Export the %n chosen…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta…</source>
            <translation>Export…</translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Delete from the library</translation>
        </message>
        <message>
            <source>Sì, elimina (toglie anche %1 blocchi dalle scalette)</source>
            <translation>Yes, delete (also removes %1 blocks from the rundowns)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Yes, delete «%1»</translation>
        </message>
        <message>
            <source>Nessuna canzone: usa «Aggiungi»</source>
            <translation>No songs: use «Add»</translation>
        </message>
        <message>
            <source>Trascina nella scaletta · doppio clic: modifica · ⌘-clic: scegli più canzoni · tasto destro: esporta e altro</source>
            <translation>Drag into the rundown · double click: edit · ⌘-click: choose several songs · right click: export and more</translation>
        </message>
        <message numerus="yes">
            <source>%n slide</source>
            <translation>
                <numerusform>%n slide</numerusform>
                <numerusform>%n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta, dopo il blocco attivo</source>
            <translation>Add to the rundown, after the active block</translation>
        </message>
    </context>
    <context>
        <name>PanelMedia</name>
        <message>
            <source>Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</source>
            <translation>Media and presentations (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni</source>
            <translation>Add pictures, videos or presentations</translation>
        </message>
        <message>
            <source>Dove cercare i file mancanti (anche nelle sottocartelle)</source>
            <translation>Where to look for the missing files (sub-folders too)</translation>
        </message>
        <message>
            <source>Cartella di immagini, video o presentazioni (anche le sottocartelle)</source>
            <translation>Folder of pictures, videos or presentations (sub-folders too)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Yes, delete “%1” (it goes to the trash)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, elimina (è in %n slide: resteranno vuote)</source>
            <translation>
                <numerusform>Yes, delete (it is in %n slide: it will be left empty)</numerusform>
                <numerusform>Yes, delete (it is in %n slides: they will be left empty)</numerusform>
            </translation>
        </message>
        <message>
            <source>Sì, togli «%1» (il file resta dov'è)</source>
            <translation>Yes, remove “%1” (the file stays where it is)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli (il file resta dov'è; è in %n slide)</source>
            <translation>
                <numerusform>Yes, remove (the file stays where it is; it is in %n slide)</numerusform>
                <numerusform>Yes, remove (the file stays where it is; it is in %n slides)</numerusform>
            </translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Delete from the library</translation>
        </message>
        <message>
            <source>Togli dalla libreria</source>
            <translation>Remove from the library</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Show %1</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Add to the rundown</translation>
        </message>
        <message>
            <source>Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.</source>
            <translation>No files. Use “Add files…” or drag files into the rundown.</translation>
        </message>
        <message>
            <source>oppure trascina nel blocco o nella scaletta</source>
            <translation>or drag into the block or the rundown</translation>
        </message>
        <message>
            <source>Clic: aggiungi in un blocco nuovo, dopo quello attivo</source>
            <translation>Click: add in a new block, after the active one</translation>
        </message>
        <message>
            <source>Clic: aggiungi al blocco «%1»</source>
            <translation>Click: add to the block “%1”</translation>
        </message>
        <message>
            <source>Trova…</source>
            <translation>Find…</translation>
        </message>
        <message numerus="yes">
            <source>%n file mancanti in questo evento</source>
            <translation>
                <numerusform>%n file missing in this event</numerusform>
                <numerusform>%n files missing in this event</numerusform>
            </translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Unused files…</translation>
        </message>
        <message numerus="yes">
            <source>Raccogli i file dell'evento (%n collegati)</source>
            <translation>
                <numerusform>Collect the event's files (%n linked)</numerusform>
                <numerusform>Collect the event's files (%n linked)</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccolta dei file in corso…</source>
            <translation>Collecting files…</translation>
        </message>
        <message>
            <source>Trova i file mancanti…</source>
            <translation>Find missing files…</translation>
        </message>
        <message>
            <source>Trova i file mancanti (%1)…</source>
            <translation>Find missing files (%1)…</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti in corso…</source>
            <translation>Searching for missing files…</translation>
        </message>
        <message>
            <source>Aggiungi una cartella…</source>
            <translation>Add a folder…</translation>
        </message>
        <message>
            <source>Lettura della cartella in corso…</source>
            <translation>Reading the folder…</translation>
        </message>
        <message>
            <source>Uno o più file (⌘-clic per sceglierne tanti); per una cartella intera: ··· → Aggiungi una cartella. I file restano dove sono: Brevano li collega</source>
            <translation>One or more files (⌘-click to choose several); for a whole folder: ··· → Add a folder. The files stay where they are: Brevano links them</translation>
        </message>
        <message>
            <source>Aggiungi file…</source>
            <translation>Add files…</translation>
        </message>
        <message>
            <source>Presentazioni</source>
            <translation>Presentations</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Videos</translation>
        </message>
        <message>
            <source>Immagini</source>
            <translation>Pictures</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>All</translation>
        </message>
    </context>
    <context>
        <name>PanelPalco</name>
        <message>
            <source>Nuovo template del Palco</source>
            <translation>New stage template</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Stage</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Nuovo template del Palco (copia di questo)</source>
            <translation>New stage template (copy of this one)</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Un minuto in meno</source>
            <translation>One minute less</translation>
        </message>
        <message>
            <source>Un minuto in più</source>
            <translation>One minute more</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Avvia</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Torna all'orario salvato</source>
            <translation>Back to the saved time</translation>
        </message>
        <message>
            <source>Da capo</source>
            <translation>From the start</translation>
        </message>
        <message>
            <source>Gestisci…</source>
            <translation>Manage…</translation>
        </message>
        <message>
            <source>Messaggio</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Audience</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>e.g. 5 minutes · Car AB 123 CD: lights on</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>To the stage</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>To the audience</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Recenti</source>
            <translation>Recent</translation>
        </message>
        <message>
            <source>Togli dai recenti</source>
            <translation>Remove from recent</translation>
        </message>
        <message>
            <source>Aspetto del messaggio al pubblico…</source>
            <translation>Look of the audience message…</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Screen</translation>
        </message>
        <message>
            <source>Mostra il timer anche sullo schermo del pubblico</source>
            <translation>Also show the timer on the audience screen</translation>
        </message>
        <message>
            <source>Togli il timer dallo schermo del pubblico</source>
            <translation>Take the timer off the audience screen</translation>
        </message>
    </context>
    <context>
        <name>PanelPubblico</name>
        <message>
            <source>spento</source>
            <translation>off</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Diretta spenta: il pubblico vede nero</source>
            <translation>Live output off: the audience sees black</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Turn off</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Turn on</translation>
        </message>
        <message>
            <source>⌘D · il Palco resta sempre attivo</source>
            <translation>⌘D · the stage always stays on</translation>
        </message>
        <message>
            <source>Livelli in onda</source>
            <translation>Layers on air</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>in onda (F12 o L)</source>
            <translation>on air (F12 or L)</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Messaggio al pubblico</source>
            <translation>Audience message</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Screen</translation>
        </message>
    </context>
    <context>
        <name>PanelRegia</name>
        <message>
            <source>in arrivo</source>
            <translation>coming soon</translation>
        </message>
        <message>
            <source>Come il Pubblico</source>
            <translation>Same as the audience</translation>
        </message>
        <message>
            <source>non disponibile: %1</source>
            <translation>not available: %1</translation>
        </message>
        <message>
            <source>non disponibile</source>
            <translation>not available</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>error: %1</translation>
        </message>
        <message>
            <source>spento</source>
            <translation>off</translation>
        </message>
        <message numerus="yes">
            <source>in onda · %n ricevitori</source>
            <translation>
                <numerusform>on air · %n receiver</numerusform>
                <numerusform>on air · %n receivers</numerusform>
            </translation>
        </message>
        <message>
            <source>acceso · nessun ricevitore</source>
            <translation>on · no receivers</translation>
        </message>
        <message>
            <source>Testo su nero: sul mixer usa il luma key (o il modo additivo).</source>
            <translation>Text on black: on the mixer use the luma key (or additive mode).</translation>
        </message>
        <message>
            <source>Testo su verde: sul mixer usa il chroma key.</source>
            <translation>Text on green: on the mixer use the chroma key.</translation>
        </message>
        <message>
            <source>Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».</source>
            <translation>Mask: the text in white on black. It is the “key” signal to use with a “fill” output.</translation>
        </message>
        <message>
            <source>Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta.</source>
            <translation>Program: like the audience, with the background (without the video inputs). It stays on even when the live output is off.</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Testo su nero</source>
            <translation>Text on black</translation>
        </message>
        <message>
            <source>Testo su verde</source>
            <translation>Text on green</translation>
        </message>
        <message>
            <source>Maschera (key)</source>
            <translation>Mask (key)</translation>
        </message>
        <message>
            <source>Programma</source>
            <translation>Program</translation>
        </message>
        <message>
            <source>Template del testo</source>
            <translation>Text template</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Screen</translation>
        </message>
        <message>
            <source>Per OBS, vMix, Varnok</source>
            <translation>For OBS, vMix, Varnok</translation>
        </message>
        <message>
            <source>Testo con trasparenza</source>
            <translation>Text with transparency</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>OMT · in rete</source>
            <translation>OMT · on the network</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Turn off</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Turn on</translation>
        </message>
        <message>
            <source>Syphon · su questo Mac</source>
            <translation>Syphon · on this Mac</translation>
        </message>
        <message>
            <source>in onda · ricevuto</source>
            <translation>on air · received</translation>
        </message>
        <message>
            <source>acceso · nessuna app collegata</source>
            <translation>on · no app connected</translation>
        </message>
        <message>
            <source>OMT si vede come: %1</source>
            <translation>OMT is seen as: %1</translation>
        </message>
        <message>
            <source>OMT: in OBS installa il plugin OMT gratuito (https://openmediatransport.org) e aggiungi la sorgente OMT; in vMix 29 c'è l'ingresso OMT. Syphon: in OBS aggiungi la sorgente «Cattura Syphon» con la trasparenza; in Varnok scegli Brevano tra le sorgenti.</source>
            <translation>OMT: in OBS install the free OMT plugin (https://openmediatransport.org) and add the OMT source; vMix 29 has the OMT input. Syphon: in OBS add the “Syphon Client” source with transparency; in Varnok choose Brevano among the sources.</translation>
        </message>
        <message>
            <source>Altre uscite (in arrivo)</source>
            <translation>Other outputs (coming soon)</translation>
        </message>
        <message>
            <source>come Syphon, su Windows (con la versione per Windows)</source>
            <translation>like Syphon, on Windows (with the Windows version)</translation>
        </message>
        <message>
            <source>fill + key su schede Blackmagic (serve il kit)</source>
            <translation>fill + key on Blackmagic cards (needs the kit)</translation>
        </message>
        <message>
            <source>serve il kit NDI (licenza propria)</source>
            <translation>needs the NDI kit (its own licence)</translation>
        </message>
        <message>
            <source>in onda · 1 ricevitore</source>
            <translation>on air · 1 receiver</translation>
        </message>
    </context>
    <context>
        <name>PanelScaletta</name>
        <message>
            <source>Scalette di «%1»</source>
            <translation>Rundowns of «%1»</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi</source>
            <translation>
                <numerusform>%n block</numerusform>
                <numerusform>%n blocks</numerusform>
            </translation>
        </message>
        <message>
            <source>Rinomina o cambia giorno…</source>
            <translation>Rename or change day…</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Delete rundown</translation>
        </message>
        <message>
            <source>Aggiungi scaletta</source>
            <translation>Add rundown</translation>
        </message>
        <message>
            <source>Blocchi</source>
            <translation>Blocks</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, testi)</source>
            <translation>Empty block (pictures, videos, texts)</translation>
        </message>
        <message>
            <source>Esporta le canzoni della scaletta…</source>
            <translation>Export the rundown's songs…</translation>
        </message>
        <message>
            <source>Scaletta %1</source>
            <translation>Rundown %1</translation>
        </message>
    </context>
    <context>
        <name>PanelScorciatoie</name>
        <message>
            <source>Diretta</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Slide successiva</source>
            <translation>Next slide</translation>
        </message>
        <message>
            <source>Slide precedente</source>
            <translation>Previous slide</translation>
        </message>
        <message>
            <source>Blocco successivo</source>
            <translation>Next block</translation>
        </message>
        <message>
            <source>Blocco precedente</source>
            <translation>Previous block</translation>
        </message>
        <message>
            <source>Spegne il testo</source>
            <translation>Turns the text off</translation>
        </message>
        <message>
            <source>Spegne lo sfondo</source>
            <translation>Turns the background off</translation>
        </message>
        <message>
            <source>Logo (spegne tutto e sfuma la musica; di nuovo per tornare)</source>
            <translation>Logo (turns everything off and fades out the music; again to come back)</translation>
        </message>
        <message>
            <source>Diretta accesa o spenta (il Palco resta attivo)</source>
            <translation>Live on or off (the Stage stays active)</translation>
        </message>
        <message>
            <source>Preparazione</source>
            <translation>Preparation</translation>
        </message>
        <message>
            <source>Cerca canzone o passo</source>
            <translation>Search for a song or passage</translation>
        </message>
        <message>
            <source>Annulla e ripeti</source>
            <translation>Undo and redo</translation>
        </message>
        <message>
            <source>Copia e incolla le slide (⌘V con altro testo: Incolla passo)</source>
            <translation>Copy and paste slides (⌘V with other text: Paste passage)</translation>
        </message>
        <message>
            <source>Slide più grandi o più piccole</source>
            <translation>Larger or smaller slides</translation>
        </message>
        <message>
            <source>+ clic: sceglie più slide nel blocco</source>
            <translation>+ click: chooses several slides in the block</translation>
        </message>
        <message>
            <source>I tasti a lettera singola tacciono mentre scrivi in un campo: un clic fuori dal campo li riattiva.</source>
            <translation>Single-letter keys are silent while you type in a field: a click outside the field brings them back.</translation>
        </message>
    </context>
    <context>
        <name>PanelTemplate</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copy)</translation>
        </message>
        <message>
            <source>Blocco attivo: «%1»</source>
            <translation>Active block: «%1»</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Duplicate template</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplicate…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Edit…</translation>
        </message>
        <message>
            <source>Nessun blocco scelto</source>
            <translation>No block chosen</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>New template</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Yes, delete «%1» (it goes to the trash)</translation>
        </message>
        <message>
            <source>Testo di esempio</source>
            <translation>Sample text</translation>
        </message>
        <message>
            <source>Usa per il blocco</source>
            <translation>Use for the block</translation>
        </message>
        <message>
            <source>Usa per il blocco attivo</source>
            <translation>Use for the active block</translation>
        </message>
        <message>
            <source>usato dal blocco attivo</source>
            <translation>used by the active block</translation>
        </message>
    </context>
    <context>
        <name>PastePassage</name>
        <message>
            <source>Passo incollato</source>
            <translation>Pasted passage</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>There's no text on the clipboard</translation>
        </message>
        <message>
            <source>Non trovo versetti nel testo incollato</source>
            <translation>I can't find verses in the pasted text</translation>
        </message>
    </context>
    <context>
        <name>Presentations</name>
        <message>
            <source>conversione in PDF non riuscita con %1</source>
            <translation>conversion to PDF with %1 did not succeed</translation>
        </message>
        <message>
            <source>per i PowerPoint serve Keynote o LibreOffice: in alternativa esporta il PDF dal programma e importa il PDF</source>
            <translation>PowerPoint files need Keynote or LibreOffice: otherwise export a PDF from the program and import the PDF</translation>
        </message>
        <message>
            <source>PDF non leggibile</source>
            <translation>PDF not readable</translation>
        </message>
        <message>
            <source>nessuna pagina disegnata</source>
            <translation>no page drawn</translation>
        </message>
    </context>
    <context>
        <name>PublicMonitor</name>
        <message>
            <source>DIRETTA SPENTA</source>
            <translation>OUTPUT OFF</translation>
        </message>
    </context>
    <context>
        <name>Rail</name>
        <message>
            <source>uscita accesa</source>
            <translation>output on</translation>
        </message>
        <message>
            <source>uscita spenta</source>
            <translation>output off</translation>
        </message>
        <message>
            <source>messaggio attivo</source>
            <translation>message showing</translation>
        </message>
        <message>
            <source>timer %1</source>
            <translation>timer %1</translation>
        </message>
        <message>
            <source>uscita su schermo</source>
            <translation>output on screen</translation>
        </message>
        <message>
            <source>OMT in rete (%1)</source>
            <translation>OMT on the network (%1)</translation>
        </message>
        <message>
            <source>Syphon</source>
            <translation>Syphon</translation>
        </message>
        <message>
            <source>uscite spente</source>
            <translation>outputs off</translation>
        </message>
        <message>
            <source>Evento</source>
            <translation>Event</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Rundown</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Library</translation>
        </message>
        <message>
            <source>canzoni</source>
            <translation>songs</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Templates</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>immagini, video, presentazioni</source>
            <translation>pictures, videos, presentations</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Bible</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>playlist e mini player</source>
            <translation>playlists and mini player</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Audience</translation>
        </message>
        <message>
            <source>in diretta</source>
            <translation>on air</translation>
        </message>
        <message>
            <source>diretta spenta</source>
            <translation>output off</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Stage</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Video mixer</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Shortcuts</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 available</translation>
        </message>
    </context>
    <context>
        <name>Regia</name>
        <message>
            <source>Brevano · Regia</source>
            <translation>Brevano · Video mixer</translation>
        </message>
    </context>
    <context>
        <name>RemoteServer</name>
        <message>
            <source>Telefono</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>[composizione]</source>
            <translation>[composition]</translation>
        </message>
        <message>
            <source>[video]</source>
            <translation>[video]</translation>
        </message>
        <message>
            <source>[immagine]</source>
            <translation>[image]</translation>
        </message>
    </context>
    <context>
        <name>ScalettaDialog</name>
        <message>
            <source>Scaletta</source>
            <translation>Rundown</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>New rundown</translation>
        </message>
        <message>
            <source>Giorno (es. Sab 23 ottobre); se non c'è viene creato</source>
            <translation>Day (e.g. Sat 23 October); created if it doesn't exist</translation>
        </message>
        <message>
            <source>Nome della scaletta (es. Mattina, Serata, Culto)</source>
            <translation>Rundown name (e.g. Morning, Evening, Service)</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Crea</source>
            <translation>Create</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>ScalettaStrip</name>
        <message>
            <source>Scalette dell'evento: scegli, aggiungi, rinomina</source>
            <translation>Rundowns of the event: choose, add, rename</translation>
        </message>
        <message>
            <source>Trascina per spostare · tasto destro per le opzioni</source>
            <translation>Drag to move · right-click for options</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Add to the rundown</translation>
        </message>
        <message>
            <source>Dalla libreria…</source>
            <translation>From the library…</translation>
        </message>
        <message>
            <source>Nuovo testo da scrivere</source>
            <translation>New text to write</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, presentazioni)</source>
            <translation>Empty block (pictures, videos, presentations)</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Import…</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Uscite e schermi</source>
            <translation>Outputs and screens</translation>
        </message>
        <message>
            <source>Sorgenti video</source>
            <translation>Video sources</translation>
        </message>
        <message>
            <source>Diretta</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Library</translation>
        </message>
        <message>
            <source>Interfaccia</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Informazioni</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Window (for testing)</translation>
        </message>
        <message>
            <source>principale</source>
            <translation>primary</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Collega il proiettore o il LED: Brevano rileva da solo risoluzione e frequenza. Le uscite si spostano da sole se colleghi o scolleghi uno schermo.</source>
            <translation>Connect the projector or the LED wall: Brevano detects resolution and refresh rate by itself. The outputs move by themselves when you connect or disconnect a screen.</translation>
        </message>
        <message>
            <source>SCHERMI COLLEGATI</source>
            <translation>CONNECTED SCREENS</translation>
        </message>
        <message>
            <source>non 16:9: i template avranno bande ai lati o sopra</source>
            <translation>not 16:9: templates will have bars at the sides or above</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Audience</translation>
        </message>
        <message>
            <source>Automatico: secondo schermo se c'è, altrimenti finestra</source>
            <translation>Automatic: second screen if there is one, otherwise a window</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Stage</translation>
        </message>
        <message>
            <source>Spenta</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Video mixer</translation>
        </message>
        <message>
            <source>Template del Palco</source>
            <translation>Stage template</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Edit…</translation>
        </message>
        <message>
            <source>Il Palco si disegna con un template come le slide: ora, timer, testo in onda, testo successivo e messaggio al palco sono segnaposto che si spostano e si colorano nell'editor.</source>
            <translation>The stage display is drawn with a template like the slides: time, timer, on-air text, next text and stage message are placeholders you move and colour in the editor.</translation>
        </message>
        <message>
            <source>Telecamere e schede di acquisizione viste dal sistema (le Blackmagic DeckLink e UltraStudio compaiono qui con il driver Desktop Video). Quelle scelte diventano Ingresso 1, 2, 3 e 4, nell'ordine in cui le scegli: vanno in onda dalla fascia Sfondi o in una composizione (Composizione → Con gli ingressi video). Arrivano solo al Pubblico, non al Palco né alla Regia.</source>
            <translation>Cameras and capture cards the system sees (Blackmagic DeckLink and UltraStudio appear here with the Desktop Video driver). The ones you choose become Input 1, 2, 3 and 4, in the order you choose them: they go on air from the Backgrounds bar or in a composition (Composition → With the video inputs). They reach only the Audience, not the Stage or the Video mixer.</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Con un Mac Apple Silicon 4 ingressi Full HD vanno bene, con un Mac Intel meglio 1 o 2. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>At most 4 inputs; each stays on while it is chosen, so it is ready when clicked. With an Apple Silicon Mac 4 Full HD inputs are fine, with an Intel Mac 1 or 2 are better. Several USB cameras on the same port share its bandwidth: use different ports or capture cards.</translation>
        </message>
        <message>
            <source>Il sistema non permette a Brevano di usare le telecamere.</source>
            <translation>The system does not allow Brevano to use the cameras.</translation>
        </message>
        <message>
            <source>Nessuna sorgente video trovata.</source>
            <translation>No video source found.</translation>
        </message>
        <message>
            <source>predefinita</source>
            <translation>default</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Input %1</translation>
        </message>
        <message>
            <source>si accende…</source>
            <translation>starting…</translation>
        </message>
        <message>
            <source>manca il permesso</source>
            <translation>permission missing</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>error: %1</translation>
        </message>
        <message>
            <source>Ingresso %1: telecamera non collegata</source>
            <translation>Input %1: camera not connected</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Dissolvenza del testo</source>
            <translation>Text fade</translation>
        </message>
        <message>
            <source>Dissolvenza dello sfondo</source>
            <translation>Background fade</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Logo key (F12)</translation>
        </message>
        <message>
            <source>Mostra il logo dell'evento</source>
            <translation>Show the event logo</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Black only</translation>
        </message>
        <message>
            <source>Il logo dell'evento si sceglie dal menu dell'evento, in alto a sinistra.</source>
            <translation>The event logo is chosen from the event menu, at the top left.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o sincronizzare con iCloud o Drive.</source>
            <translation>Songs, templates, events and backgrounds are files in this folder: they can be copied, backed up or synced with iCloud or Drive.</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Show %1</translation>
        </message>
        <message>
            <source>Aggiungi sfondi…</source>
            <translation>Add backgrounds…</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>Scuro</source>
            <translation>Dark</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Come il sistema</source>
            <translation>Like the system</translation>
        </message>
        <message>
            <source>Vale per la regia. Le uscite (Pubblico e Palco) restano sempre su nero.</source>
            <translation>Applies to the operator window. The outputs (Audience and Stage) always stay on black.</translation>
        </message>
        <message>
            <source>Lingua dell'interfaccia</source>
            <translation>Interface language</translation>
        </message>
        <message>
            <source>La lingua cambia subito. Canzoni, Bibbie e nomi scritti da te restano come sono.</source>
            <translation>The language changes at once. Songs, Bibles and names you wrote stay as they are.</translation>
        </message>
        <message>
            <source>Versione %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Checking…</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1.</source>
            <translation>Brevano %1 is available.</translation>
        </message>
        <message>
            <source>È l'ultima versione.</source>
            <translation>This is the latest version.</translation>
        </message>
        <message>
            <source>Nessuna risposta dal sito.</source>
            <translation>No answer from the website.</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Controlla aggiornamenti</source>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Controlla gli aggiornamenti da solo (al massimo una volta al giorno)</source>
            <translation>Check for updates automatically (at most once a day)</translation>
        </message>
        <message>
            <source>Bibbia inclusa: %1 (pubblico dominio)</source>
            <translation>Included Bible: %1 (public domain)</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>At most 4 inputs; each stays on while it is chosen, so it is ready when clicked. Several USB cameras on the same port share its bandwidth: use different ports or capture cards.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o tenere in una cartella sincronizzata.</source>
            <translation>Songs, templates, events and backgrounds are files in this folder: they can be copied, backed up or kept in a synced folder.</translation>
        </message>
    </context>
    <context>
        <name>ShowController</name>
        <message>
            <source>Sfondi in copia: %1</source>
            <translation>Backgrounds being copied: %1</translation>
        </message>
        <message>
            <source>Canzoni in lettura: %1</source>
            <translation>Song files being read: %1</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi non aggiunti: l'evento «%1» non è più aperto</source>
            <translation>
                <numerusform>%n block not added: the event «%1» is no longer open</numerusform>
                <numerusform>%n blocks not added: the event «%1» is no longer open</numerusform>
            </translation>
        </message>
        <message>
            <source>non aggiunte: l'evento «%1» non è più aperto</source>
            <translation>not added: the event «%1» is no longer open</translation>
        </message>
        <message>
            <source>copia annullata</source>
            <translation>copy cancelled</translation>
        </message>
        <message>
            <source>copia non riuscita</source>
            <translation>copy failed</translation>
        </message>
        <message numerus="yes">
            <source>eventi non ancora salvati: %n</source>
            <translation>
                <numerusform>event not saved yet: %n</numerusform>
                <numerusform>events not saved yet: %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)</source>
            <translation>No suitable files (pictures, videos, PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun file trovato</source>
            <translation>The folder is not responding: no files found</translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i file trovati fin lì</source>
            <translation>the folder is not responding: only the files found so far</translation>
        </message>
        <message numerus="yes">
            <source>%n file collegati (restano dove sono)</source>
            <translation>
                <numerusform>%n file linked (it stays where it is)</numerusform>
                <numerusform>%n files linked (they stay where they are)</numerusform>
            </translation>
        </message>
        <message>
            <source>Presentazioni in preparazione: %1</source>
            <translation>Presentations being prepared: %1</translation>
        </message>
        <message>
            <source>font non installati, sostituiti: %1</source>
            <translation>fonts not installed, substituted: %1</translation>
        </message>
        <message>
            <source>%1 tabelle, grafici o SmartArt non disegnati</source>
            <translation>%1 tables, charts or SmartArt not drawn</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n slide pronte</source>
            <translation>
                <numerusform>%1: %n slide ready</numerusform>
                <numerusform>%1: %n slides ready</numerusform>
            </translation>
        </message>
        <message>
            <source>Non salvato: «%1» è stato scritto da una versione più nuova di Brevano. Aggiorna Brevano per modificarlo.</source>
            <translation>Not saved: «%1» was written by a newer version of Brevano. Update Brevano to edit it.</translation>
        </message>
        <message>
            <source>Nuovo evento</source>
            <translation>New event</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n versetti</source>
            <translation>
                <numerusform>%1 · %n verse</numerusform>
                <numerusform>%1 · %n verses</numerusform>
            </translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Input %1</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Reference</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Passo incollato: %1</source>
            <translation>Pasted passage: %1</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Empty block</translation>
        </message>
        <message>
            <source>Nuovo blocco</source>
            <translation>New block</translation>
        </message>
        <message>
            <source>scritto in Brevano</source>
            <translation>written in Brevano</translation>
        </message>
        <message>
            <source>Scrivi qui il testo</source>
            <translation>Write the text here</translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>Nella canzone non c'è il gruppo %1</source>
            <translation>The song has no group %1</translation>
        </message>
        <message>
            <source>In una canzone si incollano solo slide di testo: per immagini e video usa un blocco vuoto</source>
            <translation>Only text slides can be pasted into a song: use an empty block for images and videos</translation>
        </message>
        <message>
            <source>Nei passi biblici non si incolla: usa un blocco vuoto</source>
            <translation>Nothing can be pasted into Bible passages: use an empty block</translation>
        </message>
        <message>
            <source>Stile a tutta la canzone</source>
            <translation>Style for the whole song</translation>
        </message>
        <message>
            <source>Stile al gruppo</source>
            <translation>Style for the group</translation>
        </message>
        <message numerus="yes">
            <source>Copiate %n slide</source>
            <translation>
                <numerusform>%n slide copied</numerusform>
                <numerusform>%n slides copied</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide</source>
            <translation>
                <numerusform>%n slide pasted</numerusform>
                <numerusform>%n slides pasted</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide nella canzone</source>
            <translation>
                <numerusform>%n slide pasted into the song</numerusform>
                <numerusform>%n slides pasted into the song</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> (%n immagini o video saltati)</source>
            <translation>
                <numerusform> (%n image or video skipped)</numerusform>
                <numerusform> (%n images or videos skipped)</numerusform>
            </translation>
        </message>
        <message>
            <source>Un evento ha sempre almeno una scaletta</source>
            <translation>An event always has at least one rundown</translation>
        </message>
        <message>
            <source>Logo dell'evento impostato: si vede con il tasto Logo (F12)</source>
            <translation>Event logo set: show it with the Logo key (F12)</translation>
        </message>
        <message>
            <source>Logo non copiato</source>
            <translation>Logo not copied</translation>
        </message>
        <message>
            <source>La canzone non ha testo</source>
            <translation>The song has no lyrics</translation>
        </message>
        <message>
            <source>testo incollato</source>
            <translation>pasted text</translation>
        </message>
        <message>
            <source>«%1» spostata nel cestino della libreria (⌘Z per riaverla)</source>
            <translation>«%1» moved to the library trash (⌘Z to get it back)</translation>
        </message>
        <message>
            <source>Spostamento di «%1» nel cestino non riuscito: la canzone resta nella libreria</source>
            <translation>Could not move «%1» to the trash: the song stays in the library</translation>
        </message>
        <message>
            <source>Sfondo spostato nel cestino della libreria</source>
            <translation>Background moved to the library trash</translation>
        </message>
        <message>
            <source>Nome non valido o già usato</source>
            <translation>Name not valid or already used</translation>
        </message>
        <message>
            <source>Annullato: %1</source>
            <translation>Undone: %1</translation>
        </message>
        <message>
            <source>Ripetuto: %1</source>
            <translation>Redone: %1</translation>
        </message>
        <message>
            <source>Template non salvato</source>
            <translation>Template not saved</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copy)</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>New template</translation>
        </message>
        <message>
            <source>Template spostato nel cestino della libreria</source>
            <translation>Template moved to the library trash</translation>
        </message>
        <message>
            <source>Il template non si può eliminare (ne resta sempre almeno uno)</source>
            <translation>The template cannot be deleted (at least one always remains)</translation>
        </message>
        <message>
            <source>Template non trovato</source>
            <translation>Template not found</translation>
        </message>
        <message>
            <source>Spostamento del template nel cestino non riuscito</source>
            <translation>Could not move the template to the trash</translation>
        </message>
        <message>
            <source>Nessuna canzone da esportare</source>
            <translation>No songs to export</translation>
        </message>
        <message numerus="yes">
            <source>PDF pronto: %1 (%n canzoni)</source>
            <translation>
                <numerusform>PDF ready: %1 (%n song)</numerusform>
                <numerusform>PDF ready: %1 (%n songs)</numerusform>
            </translation>
        </message>
        <message>
            <source>PDF non creato: %1</source>
            <translation>PDF not created: %1</translation>
        </message>
        <message numerus="yes">
            <source>Esportate %n canzoni in %1</source>
            <translation>
                <numerusform>Exported %n song to %1</numerusform>
                <numerusform>Exported %n songs to %1</numerusform>
            </translation>
        </message>
        <message>
            <source>testo</source>
            <translation>text</translation>
        </message>
        <message>
            <source>Spostato in «%1»</source>
            <translation>Moved to “%1”</translation>
        </message>
        <message>
            <source>Copiato in «%1»</source>
            <translation>Copied to “%1”</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Media</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide al blocco «%1»</source>
            <translation>
                <numerusform>Added %n slide to block “%1”</numerusform>
                <numerusform>Added %n slides to block “%1”</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nuovo blocco «%1»: %n slide</source>
            <translation>
                <numerusform>New block “%1”: %n slide</numerusform>
                <numerusform>New block “%1”: %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiunto 1 sfondo</source>
            <translation>Added 1 background</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n sfondi</source>
            <translation>
                <numerusform>Added %n background</numerusform>
                <numerusform>Added %n backgrounds</numerusform>
            </translation>
        </message>
        <message>
            <source> · non aggiunti: %1</source>
            <translation> · not added: %1</translation>
        </message>
        <message>
            <source>non leggibile</source>
            <translation>unreadable</translation>
        </message>
        <message>
            <source>formato non riconosciuto</source>
            <translation>unrecognised format</translation>
        </message>
        <message>
            <source>senza testo</source>
            <translation>no text</translation>
        </message>
        <message>
            <source>non è un file di testo</source>
            <translation>not a text file</translation>
        </message>
        <message>
            <source>già in libreria</source>
            <translation>already in the library</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte alla scaletta %n canzoni</source>
            <translation>
                <numerusform>Added %n song to the rundown</numerusform>
                <numerusform>Added %n songs to the rundown</numerusform>
            </translation>
        </message>
        <message>
            <source> · non importate: %1</source>
            <translation> · not imported: %1</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide</source>
            <translation>
                <numerusform>Added %n slide</numerusform>
                <numerusform>Added %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessuna presentazione (PDF, PowerPoint, Keynote)</source>
            <translation>No presentation (PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>Canzone non trovata: il testo non è stato salvato</source>
            <translation>Song not found: the text was not saved</translation>
        </message>
        <message>
            <source>«%1» tolto dalla libreria (il file resta dov'è)</source>
            <translation>«%1» removed from the library (the file stays where it is)</translation>
        </message>
        <message>
            <source>Non riesco a eliminare «%1»</source>
            <translation>I can't delete «%1»</translation>
        </message>
        <message>
            <source>«%1» nel cestino della libreria</source>
            <translation>«%1» moved to the library trash</translation>
        </message>
        <message>
            <source>Non si può eliminare l'unico evento</source>
            <translation>The only event can't be deleted</translation>
        </message>
        <message>
            <source>Non riesco a eliminare l'evento «%1»</source>
            <translation>I can't delete the event «%1»</translation>
        </message>
        <message>
            <source>Evento «%1» nel cestino della libreria</source>
            <translation>Event «%1» moved to the library trash</translation>
        </message>
        <message numerus="yes">
            <source>Nel cestino %n file (%1 MB)</source>
            <translation>
                <numerusform>%n file to the trash (%1 MB)</numerusform>
                <numerusform>%n files to the trash (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n collegamenti tolti dall'elenco</source>
            <translation>
                <numerusform>%n link removed from the list</numerusform>
                <numerusform>%n links removed from the list</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>No unused files</translation>
        </message>
        <message numerus="yes">
            <source>Cestino svuotato: %n elementi, %1 MB liberati</source>
            <translation>
                <numerusform>Trash emptied: %n item, %1 MB freed</numerusform>
                <numerusform>Trash emptied: %n items, %1 MB freed</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 file non trovati</source>
            <translation>%1: %2 files not found</translation>
        </message>
        <message>
            <source>immagini e video non trovati sul disco (%1)</source>
            <translation>pictures and videos not found on disk (%1)</translation>
        </message>
        <message>
            <source>nessuna slide con testo o media</source>
            <translation>no slide with text or media</translation>
        </message>
        <message>
            <source>già in scaletta</source>
            <translation>already in the rundown</translation>
        </message>
        <message>
            <source>nessuna scaletta</source>
            <translation>no rundown</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n canzoni</source>
            <translation>
                <numerusform>Imported %n song</numerusform>
                <numerusform>Imported %n songs</numerusform>
            </translation>
        </message>
        <message>
            <source>1 presentazione con immagini aggiunta come blocco</source>
            <translation>1 presentation with pictures added as a block</translation>
        </message>
        <message numerus="yes">
            <source>%n presentazioni con immagini aggiunte come blocchi</source>
            <translation>
                <numerusform>%n presentation with pictures added as a block</numerusform>
                <numerusform>%n presentations with pictures added as blocks</numerusform>
            </translation>
        </message>
        <message>
            <source> · %1 immagini o video ritrovati in un'altra cartella</source>
            <translation> · %1 pictures or videos found in another folder</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti già in corso</source>
            <translation>A search for missing files is already running</translation>
        </message>
        <message>
            <source>Nessun file mancante</source>
            <translation>No missing files</translation>
        </message>
        <message numerus="yes">
            <source>Ricerca di %n file mancanti in corso…</source>
            <translation>
                <numerusform>Searching for %n missing file…</numerusform>
                <numerusform>Searching for %n missing files…</numerusform>
            </translation>
        </message>
        <message>
            <source>Ritrova i file mancanti</source>
            <translation>Find missing files</translation>
        </message>
        <message>
            <source>Ritrovati %1 file su %2 (%3 ancora mancanti)</source>
            <translation>Found %1 of %2 files (%3 still missing)</translation>
        </message>
        <message numerus="yes">
            <source>Ritrovati tutti i %n file mancanti</source>
            <translation>
                <numerusform>Found %n missing file</numerusform>
                <numerusform>Found all %n missing files</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: ricerca interrotta</source>
            <translation>the folder does not respond: search stopped</translation>
        </message>
        <message>
            <source>Raccolta dei file già in corso</source>
            <translation>Files are already being collected</translation>
        </message>
        <message>
            <source>Tutti i file dell'evento sono già nella libreria</source>
            <translation>All the event's files are already in the library</translation>
        </message>
        <message numerus="yes">
            <source>Raccolta di %n file in corso…</source>
            <translation>
                <numerusform>Collecting %n file…</numerusform>
                <numerusform>Collecting %n files…</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccogli i file dell'evento</source>
            <translation>Collect the event's files</translation>
        </message>
        <message>
            <source>Nessun file raccolto</source>
            <translation>No files collected</translation>
        </message>
        <message numerus="yes">
            <source>Raccolti %n file nella libreria (%1 MB)</source>
            <translation>
                <numerusform>Collected %n file into the library (%1 MB)</numerusform>
                <numerusform>Collected %n files into the library (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n già presenti, riusati</source>
            <translation>
                <numerusform>%n already there, reused</numerusform>
                <numerusform>%n already there, reused</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non raccolti: il disco non risponde</source>
            <translation>
                <numerusform>%n not collected: the disk does not respond</numerusform>
                <numerusform>%n not collected: the disk does not respond</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non leggibili</source>
            <translation>
                <numerusform>%n unreadable</numerusform>
                <numerusform>%n unreadable</numerusform>
            </translation>
        </message>
        <message>
            <source> · nuova scaletta «%1»</source>
            <translation> · new rundown «%1»</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>“%1” is not a file</translation>
        </message>
        <message>
            <source>non è un file</source>
            <translation>not a file</translation>
        </message>
        <message>
            <source>troppo grande</source>
            <translation>too large</translation>
        </message>
        <message>
            <source>il disco non risponde</source>
            <translation>the disk isn't responding</translation>
        </message>
        <message>
            <source>non importati: %1</source>
            <translation>not imported: %1</translation>
        </message>
        <message>
            <source>slide %1 troppo grande: non importata</source>
            <translation>slide %1 too large: not imported</translation>
        </message>
        <message>
            <source>slide %1 non leggibile: saltata</source>
            <translation>slide %1 not readable: skipped</translation>
        </message>
        <message>
            <source>slide %1 vuota: elementi non riconosciuti</source>
            <translation>slide %1 empty: elements not recognised</translation>
        </message>
        <message>
            <source>slide %1 testo troppo lungo: tagliato</source>
            <translation>slide %1 text too long: cut</translation>
        </message>
    </context>
    <context>
        <name>ShowDocument</name>
        <message>
            <source>Nuovo evento</source>
            <translation>New event</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Rename event</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Event logo</translation>
        </message>
        <message>
            <source>Giorno 1</source>
            <translation>Day 1</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Rundown</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>New rundown</translation>
        </message>
        <message>
            <source>Rinomina scaletta</source>
            <translation>Rename rundown</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Delete rundown</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copy)</translation>
        </message>
        <message>
            <source>Duplica scaletta</source>
            <translation>Duplicate rundown</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Add to rundown</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Remove from rundown</translation>
        </message>
        <message>
            <source>Sposta nella scaletta</source>
            <translation>Move within rundown</translation>
        </message>
        <message>
            <source>Sposta in un'altra scaletta</source>
            <translation>Move to another rundown</translation>
        </message>
        <message>
            <source>Copia in un'altra scaletta</source>
            <translation>Copy to another rundown</translation>
        </message>
        <message>
            <source>Cambia template</source>
            <translation>Change template</translation>
        </message>
        <message>
            <source>Cambia arrangiamento</source>
            <translation>Change arrangement</translation>
        </message>
        <message>
            <source>Stile della slide</source>
            <translation>Slide style</translation>
        </message>
        <message>
            <source>Aggiungi slide</source>
            <translation>Add slide</translation>
        </message>
        <message>
            <source>Sposta slide</source>
            <translation>Move slide</translation>
        </message>
        <message>
            <source>Togli slide</source>
            <translation>Remove slide</translation>
        </message>
        <message>
            <source>Modifica slide</source>
            <translation>Edit slide</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Rename block</translation>
        </message>
        <message>
            <source>Nuova canzone</source>
            <translation>New song</translation>
        </message>
        <message>
            <source>Elimina canzone</source>
            <translation>Delete song</translation>
        </message>
        <message>
            <source>Incolla slide</source>
            <translation>Paste slides</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Edit song</translation>
        </message>
        <message>
            <source>Elimina «%1»</source>
            <translation>Delete «%1»</translation>
        </message>
        <message>
            <source>Importa file</source>
            <translation>Import files</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>Evento</source>
            <translation>Event</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Rundown</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Library</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Templates</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Bible</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Audience</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Stage</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Video mixer</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Shortcuts</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori</source>
            <translation>Unpin: the panel goes back over the director area and closes with a click outside</translation>
        </message>
        <message>
            <source>Fissa accanto alla regia: il blocco si stringe e resta tutto visibile</source>
            <translation>Pin beside the director area: the block narrows and everything stays visible</translation>
        </message>
        <message>
            <source>Chiudi (Esc)</source>
            <translation>Close (Esc)</translation>
        </message>
    </context>
    <context>
        <name>SlideBuilder</name>
        <message>
            <source>Canzone mancante</source>
            <translation>Missing song</translation>
        </message>
        <message>
            <source>la canzone "%1" non è più in libreria</source>
            <translation>the song "%1" is no longer in the library</translation>
        </message>
        <message>
            <source>l'arrangiamento cita %1, che non esiste</source>
            <translation>the arrangement names %1, which doesn't exist</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n slide</source>
            <translation>
                <numerusform>%1 · %n slide</numerusform>
                <numerusform>%1 · %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>1 immagine</source>
            <translation>1 image</translation>
        </message>
        <message numerus="yes">
            <source>%n immagini</source>
            <translation>
                <numerusform>%n image</numerusform>
                <numerusform>%n images</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n video</source>
            <translation>
                <numerusform>%n video</numerusform>
                <numerusform>%n videos</numerusform>
            </translation>
        </message>
        <message>
            <source>1 testo</source>
            <translation>1 text</translation>
        </message>
        <message numerus="yes">
            <source>%n testi</source>
            <translation>
                <numerusform>%n text</numerusform>
                <numerusform>%n texts</numerusform>
            </translation>
        </message>
        <message>
            <source>vuoto</source>
            <translation>empty</translation>
        </message>
        <message>
            <source>tipo di elemento sconosciuto: %1</source>
            <translation>unknown block type: %1</translation>
        </message>
    </context>
    <context>
        <name>SlideEditor</name>
        <message>
            <source>Aggiungi testi, forme e immagini dalla colonna a sinistra: si scelgono, si spostano, si ridimensionano e si mettono a livelli come in un template.</source>
            <translation>Add texts, shapes and pictures from the column on the left: they are chosen, moved, resized and layered as in a template.</translation>
        </message>
        <message>
            <source>Allineamento</source>
            <translation>Alignment</translation>
        </message>
        <message>
            <source>Applica a</source>
            <translation>Apply to</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · IN ALTO = DAVANTI</source>
            <translation>COMPOSITION · TOP = FRONT</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · tela propria, come un template ma solo per questa slide</source>
            <translation>COMPOSITION · its own canvas, like a template but for this slide only</translation>
        </message>
        <message>
            <source>COMPOSIZIONE</source>
            <translation>COMPOSITION</translation>
        </message>
        <message>
            <source>Colore del testo</source>
            <translation>Text colour</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composition</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Italic</translation>
        </message>
        <message>
            <source>DISEGNATI SU QUESTA SLIDE</source>
            <translation>DRAWN ON THIS SLIDE</translation>
        </message>
        <message>
            <source>Dimensione</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Extra grassetto</source>
            <translation>Extra bold</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Bold</translation>
        </message>
        <message>
            <source>Le correzioni valgono solo per questa slide: la Bibbia della fonte non cambia. «Torna al template» riporta il testo originale.</source>
            <translation>Corrections apply to this slide only: the source Bible does not change. «Back to the template» brings back the original text.</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Lo sfondo in onda resta sotto: per coprirlo aggiungi un riquadro grande quanto la slide.</source>
            <translation>The background on air stays beneath: to cover it, add a box as large as the slide.</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Upper case</translation>
        </message>
        <message>
            <source>Medio</source>
            <translation>Medium</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Edit the template…</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Regular</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Shadow</translation>
        </message>
        <message>
            <source>PARTE SCELTA: «%1»</source>
            <translation>CHOSEN PART: «%1»</translation>
        </message>
        <message>
            <source>Per disegnare su questa slide usa AGGIUNGI a sinistra: forme, testi fissi, immagini.</source>
            <translation>To draw on this slide use ADD on the left: shapes, fixed texts, pictures.</translation>
        </message>
        <message>
            <source>Per riusarla in altre slide: «Salva come template…».</source>
            <translation>To reuse it on other slides: «Save as template…».</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.</source>
            <translation>This slide repeats in the arrangement: the change applies to every repetition.</translation>
        </message>
        <message>
            <source>Questa slide</source>
            <translation>This slide</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Save as template…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Save the composition as a template</translation>
        </message>
        <message>
            <source>Seleziona una parte del testo per cambiarne font, peso, corsivo o colore</source>
            <translation>Select a part of the text to change its font, weight, italic or colour</translation>
        </message>
        <message>
            <source>Semi grassetto</source>
            <translation>Semi bold</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>TESTO DELLA SLIDE</source>
            <translation>SLIDE TEXT</translation>
        </message>
        <message>
            <source>TUTTO IL TESTO</source>
            <translation>WHOLE TEXT</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Remove the formatting from the chosen part</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Back to the template</translation>
        </message>
        <message>
            <source>Tutte le slide del blocco · clic per passare all'altra</source>
            <translation>Every slide of the block · click to switch to another</translation>
        </message>
        <message>
            <source>Tutto il blocco</source>
            <translation>Whole block</translation>
        </message>
        <message>
            <source>Tutto il gruppo</source>
            <translation>Whole group</translation>
        </message>
        <message>
            <source>dal template</source>
            <translation>from the template</translation>
        </message>
        <message>
            <source>font del testo</source>
            <translation>text font</translation>
        </message>
        <message>
            <source>peso del testo</source>
            <translation>text weight</translation>
        </message>
        <message>
            <source>slide %1 di %2</source>
            <translation>slide %1 of %2</translation>
        </message>
    </context>
    <context>
        <name>SlideView</name>
        <message>
            <source>Media mancante</source>
            <translation>Missing media</translation>
        </message>
        <message>
            <source>fine</source>
            <translation>end</translation>
        </message>
        <message>
            <source>file non riproducibile</source>
            <translation>file cannot be played</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>did not start in time</translation>
        </message>
    </context>
    <context>
        <name>SongDialog</name>
        <message>
            <source>Nuova canzone</source>
            <translation>New song</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Edit song</translation>
        </message>
        <message>
            <source>Canzone creata</source>
            <translation>Song created</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Una riga vuota separa le slide. Le etichette si riconoscono da sole: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un ritornello riscritto uguale diventa una ripetizione. In testa si possono mettere Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</source>
            <translation>An empty line separates the slides. Labels are recognised by themselves: [Strofa 1], Strofa 2, Rit., Coro, Bridge. A chorus written again unchanged becomes a repeat. At the top you can put Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</translation>
        </message>
        <message>
            <source>Prima riga</source>
            <translation>First line</translation>
        </message>
        <message>
            <source>seconda riga</source>
            <translation>second line</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Chorus</translation>
        </message>
        <message>
            <source>Crea canzone</source>
            <translation>Create song</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Also add to the rundown, after the active block</translation>
        </message>
    </context>
    <context>
        <name>SongImport</name>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Strofa</source>
            <translation>Verse</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Chorus</translation>
        </message>
        <message>
            <source>Bridge</source>
            <translation>Bridge</translation>
        </message>
        <message>
            <source>Pre-ritornello</source>
            <translation>Pre-chorus</translation>
        </message>
        <message>
            <source>Finale</source>
            <translation>Ending</translation>
        </message>
        <message>
            <source>Intro</source>
            <translation>Intro</translation>
        </message>
    </context>
    <context>
        <name>Stage</name>
        <message>
            <source>Brevano · Palco</source>
            <translation>Brevano · Stage</translation>
        </message>
    </context>
    <context>
        <name>StageView</name>
        <message>
            <source>PUBBLICO SPENTO</source>
            <translation>AUDIENCE OFF</translation>
        </message>
        <message>
            <source>LOGO</source>
            <translation>LOGO</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>ON AIR</translation>
        </message>
        <message>
            <source>TESTO SPENTO</source>
            <translation>TEXT OFF</translation>
        </message>
    </context>
    <context>
        <name>TemplateContent</name>
        <message>
            <source>DOPO</source>
            <translation>NEXT</translation>
        </message>
    </context>
    <context>
        <name>TemplateEditor</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copy)</translation>
        </message>
        <message>
            <source>Auto AB 123 CD: luci accese nel parcheggio</source>
            <translation>Car AB 123 CD: lights left on in the car park</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Chiudi senza salvare</source>
            <translation>Close without saving</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Duplicate template</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplicate…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Giovanni 3:16 · Riveduta</source>
            <translation>John 3:16 · Riveduta</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>ON AIR</translation>
        </message>
        <message>
            <source>Luce che sorge,
sei tu la mia canzone</source>
            <translation>Rising light,
you are my song</translation>
        </message>
        <message>
            <source>MESSAGGIO AL PUBBLICO</source>
            <translation>MESSAGE TO THE AUDIENCE</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nome del nuovo template</source>
            <translation>Name of the new template</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>New template</translation>
        </message>
        <message>
            <source>Nuovo template…</source>
            <translation>New template…</translation>
        </message>
        <message>
            <source>Nuovo, duplica, rinomina, elimina</source>
            <translation>New, duplicate, rename, delete</translation>
        </message>
        <message>
            <source>Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna.</source>
            <translation>For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should not perish, but have everlasting life.</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Sermon</translation>
        </message>
        <message>
            <source>Rinomina template</source>
            <translation>Rename template</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Salva o chiudi prima di cambiare template</source>
            <translation>Save or close before switching templates</translation>
        </message>
        <message>
            <source>Sei qui con noi</source>
            <translation>You are here with us</translation>
        </message>
        <message>
            <source>Sei qui con noi,
presenza che non passa</source>
            <translation>You are here with us,
a presence that never fades</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Yes, delete «%1»</translation>
        </message>
        <message>
            <source>TEMPLATE</source>
            <translation>TEMPLATE</translation>
        </message>
        <message>
            <source>TEMPLATE DEL PALCO</source>
            <translation>STAGE TEMPLATE</translation>
        </message>
        <message>
            <source>TIMER SUL PUBBLICO</source>
            <translation>TIMER ON THE AUDIENCE SCREEN</translation>
        </message>
        <message>
            <source>Template salvato</source>
            <translation>Template saved</translation>
        </message>
        <message>
            <source>Testo lungo di prova</source>
            <translation>Long sample text</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>modifiche da salvare</source>
            <translation>unsaved changes</translation>
        </message>
        <message>
            <source>«%1» spostato nel cestino della libreria</source>
            <translation>«%1» moved to the library's trash</translation>
        </message>
    </context>
    <context>
        <name>TimerDialog</name>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Il timer scelto (●) compare sul Palco e, col pulsante «Pubblico», anche sullo schermo del pubblico. Il suo aspetto si cambia nei template «Palco» e «Timer sul pubblico».</source>
            <translation>The chosen timer (●) appears on the Stage and, with the «Audience» button, on the audience screen too. Its look is changed in the «Stage» and «Audience timer» templates.</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Durata</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>Fino alle ore</source>
            <translation>Until</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Stopwatch</translation>
        </message>
        <message>
            <source>Orario (ore:minuti)</source>
            <translation>Time (hours:minutes)</translation>
        </message>
        <message>
            <source>Durata (minuti:secondi)</source>
            <translation>Duration (minutes:seconds)</translation>
        </message>
        <message>
            <source>Inizio</source>
            <translation>Start</translation>
        </message>
    </context>
    <context>
        <name>TimerService</name>
        <message>
            <source>Inizio</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Sermon</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Stopwatch</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Aggiunto: %1</source>
            <translation>Added: %1</translation>
        </message>
        <message>
            <source>Cerca canzone o passo biblico — es. Gv 3,16-18 · Sal 23 · luce che sorge</source>
            <translation>Search song or Bible passage — e.g. John 3:16-18 · Ps 23 · light that rises</translation>
        </message>
        <message>
            <source>aggiungi ↵</source>
            <translation>add ↵</translation>
        </message>
        <message>
            <source>Annulla: %1</source>
            <translation>Undo: %1</translation>
        </message>
        <message>
            <source>Ripeti: %1</source>
            <translation>Redo: %1</translation>
        </message>
        <message>
            <source>Spegni: il pubblico vede nero, il Palco resta attivo (⌘D)</source>
            <translation>Turn off: the audience sees black, the Stage stays on (⌘D)</translation>
        </message>
        <message>
            <source>Accendi: il pubblico vede ciò che è in onda (⌘D)</source>
            <translation>Turn on: the audience sees what is on air (⌘D)</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>On air</translation>
        </message>
        <message>
            <source>Diretta spenta</source>
            <translation>Output off</translation>
        </message>
        <message>
            <source>Logo  F12</source>
            <translation>Logo  F12</translation>
        </message>
    </context>
    <context>
        <name>UiState</name>
        <message>
            <source>dal Finder</source>
            <translation>from Finder</translation>
        </message>
        <message>
            <source>da Esplora file</source>
            <translation>from File Explorer</translation>
        </message>
        <message>
            <source>nel Finder</source>
            <translation>in Finder</translation>
        </message>
        <message>
            <source>in Esplora file</source>
            <translation>in File Explorer</translation>
        </message>
        <message>
            <source>Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».</source>
            <translation>In Finder: right-click the library folder → “Keep Downloaded”.</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer (OneDrive: «Mantieni sempre su questo dispositivo»).</source>
            <translation>Set the library folder to be always available on this computer (OneDrive: “Always keep on this device”).</translation>
        </message>
        <message>
            <source>La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer per fare spazio, un video può mancare durante il servizio.</source>
            <translation>The library is in a synced folder (%1): if files are removed from the computer to free up space, a video may be missing during the service.</translation>
        </message>
        <message>
            <source>Non riesco a creare il template «%1»</source>
            <translation>Could not create the template “%1”</translation>
        </message>
        <message>
            <source>Non riesco a salvare il template «%1»</source>
            <translation>Could not save the template “%1”</translation>
        </message>
        <message>
            <source>Template «%1» creato dalla composizione</source>
            <translation>Template “%1” created from the composition</translation>
        </message>
        <message>
            <source>Canc</source>
            <translation>Del</translation>
        </message>
        <message>
            <source>Meno</source>
            <translation>Minus</translation>
        </message>
        <message>
            <source>Più</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer.</source>
            <translation>Set the library folder to be always available on this computer.</translation>
        </message>
        <message>
            <source>dal gestore dei file</source>
            <translation>from the file manager</translation>
        </message>
        <message>
            <source>nel gestore dei file</source>
            <translation>in the file manager</translation>
        </message>
    </context>
    <context>
        <name>VideoEditor</name>
        <message>
            <source>Video della slide</source>
            <translation>Slide video</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Fine qui</source>
            <translation>End here</translation>
        </message>
        <message>
            <source>Inizio qui</source>
            <translation>Start here</translation>
        </message>
        <message>
            <source>Parte scelta: %1 → %2 (%3)</source>
            <translation>Chosen part: %1 → %2 (%3)</translation>
        </message>
        <message>
            <source>Ripeti in loop la parte scelta</source>
            <translation>Loop the chosen part</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Tutto il video</source>
            <translation>Whole video</translation>
        </message>
        <message>
            <source>Prova</source>
            <translation>Try</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pause</translation>
        </message>
    </context>
</TS>
