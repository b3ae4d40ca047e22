<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
    <context>
        <name>AudioOutputs</name>
        <message>
            <source>Nessuna uscita audio: la musica e l'audio dei video non si sentono</source>
            <translation>Ninguna salida de audio: la música y el audio de los vídeos no se oyen</translation>
        </message>
    </context>
    <context>
        <name>AudioService</name>
        <message>
            <source>Brano non trovato: %1</source>
            <translation>Pista no encontrada: %1</translation>
        </message>
        <message>
            <source>Brano non leggibile: %1</source>
            <translation>No se puede leer la pista: %1</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>La playlist non c'è più: brani non aggiunti</source>
            <translation>La lista ya no existe: pistas no añadidas</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano aggiunto</source>
            <translation>La carpeta no responde: no se añadió ninguna pista</translation>
        </message>
        <message>
            <source>Nessun file audio (mp3, m4a, wav, aiff, flac…)</source>
            <translation>Ningún archivo de audio (mp3, m4a, wav, aiff, flac…)</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n brani</source>
            <translation>
                <numerusform>Añadida %n pista</numerusform>
                <numerusform>Añadidas %n pistas</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i brani trovati fin lì</source>
            <translation>la carpeta no responde: solo las pistas encontradas hasta entonces</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano trovato</source>
            <translation>La carpeta no responde: no se encontró ninguna pista</translation>
        </message>
        <message>
            <source>Nella cartella non ci sono brani audio</source>
            <translation>La carpeta no contiene pistas de audio</translation>
        </message>
        <message numerus="yes">
            <source>Playlist «%1»: %n brani</source>
            <translation>
                <numerusform>Lista «%1»: %n pista</numerusform>
                <numerusform>Lista «%1»: %n pistas</numerusform>
            </translation>
        </message>
        <message>
            <source>Formato non riconosciuto: usa .m3u, .m3u8 o la playlist XML dell'app Musica</source>
            <translation>Formato no reconocido: usa .m3u, .m3u8 o la lista XML de la app Música</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: il disco non risponde</source>
            <translation>No se puede leer %1: el disco no responde</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1</source>
            <translation>No se puede leer %1</translation>
        </message>
        <message>
            <source>Nessun brano trovato sul disco (i brani in streaming non si possono importare)</source>
            <translation>No se encontró ninguna pista en el disco (las pistas en streaming no se pueden importar)</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n playlist, %1 brani</source>
            <translation>
                <numerusform>Importada %n lista, %1 pistas</numerusform>
                <numerusform>Importadas %n listas, %1 pistas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non trovati o in streaming</source>
            <translation>
                <numerusform>%n no encontrada o en streaming</numerusform>
                <numerusform>%n no encontradas o en streaming</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non controllati: il disco non risponde</source>
            <translation>
                <numerusform>%n sin comprobar: el disco no responde</numerusform>
                <numerusform>%n sin comprobar: el disco no responde</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file non audio lasciati fuori: %1</source>
            <translation>
                <numerusform>%n archivo que no es audio omitido: %1</numerusform>
                <numerusform>%n archivos que no son audio omitidos: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: troppo grande</source>
            <translation>No se puede leer %1: demasiado grande</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>«%1» no es un archivo</translation>
        </message>
    </context>
    <context>
        <name>BackgroundLayer</name>
        <message>
            <source>file non riproducibile</source>
            <translation>archivo no reproducible</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>no empezó a tiempo</translation>
        </message>
    </context>
    <context>
        <name>BackgroundService</name>
        <message>
            <source>HEVC senza hardware: %1 sfondi su %2 in H.264</source>
            <translation>Sin hardware HEVC: %1 de %2 fondos en H.264</translation>
        </message>
        <message>
            <source>HEVC con hardware: sfondi originali</source>
            <translation>Con hardware HEVC: fondos originales</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
    </context>
    <context>
        <name>BackgroundsBar</name>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Copia %1%</source>
            <translation>Copia %1%</translation>
        </message>
        <message>
            <source>Nuova categoria di sfondi</source>
            <translation>Nueva categoría de fondos</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Rinomina categoria</source>
            <translation>Renombrar categoría</translation>
        </message>
        <message>
            <source>Nuova categoria</source>
            <translation>Nueva categoría</translation>
        </message>
        <message>
            <source>Rinomina sfondo</source>
            <translation>Renombrar fondo</translation>
        </message>
        <message>
            <source>Trascina per mostrare più righe di sfondi · doppio clic: tutti</source>
            <translation>Arrastra para mostrar más filas de fondos · doble clic: todas</translation>
        </message>
        <message>
            <source>SFONDI</source>
            <translation>FONDOS</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Tasto destro: rinomina o elimina</source>
            <translation>Clic derecho: renombrar o eliminar</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renombrar…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (gli sfondi restano)</source>
            <translation>Sí, eliminar «%1» (los fondos se quedan)</translation>
        </message>
        <message>
            <source>Video e immagini (o trascinali qui %1)</source>
            <translation>Vídeos e imágenes (o arrástralos aquí %1)</translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono</source>
            <translation>Clic: al aire · arrastra para moverlo · clic derecho: categorías y tono</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina</source>
            <translation>Clic: al aire · arrastra para moverlo · clic derecho: categorías, renombrar, eliminar</translation>
        </message>
        <message>
            <source>Nuova categoria…</source>
            <translation>Nueva categoría…</translation>
        </message>
        <message>
            <source>Sfondo chiaro (testo scuro)</source>
            <translation>Fondo claro (texto oscuro)</translation>
        </message>
        <message>
            <source>Sfondo scuro (testo chiaro)</source>
            <translation>Fondo oscuro (texto claro)</translation>
        </message>
        <message>
            <source>Sì, togli «%1» (va nel cestino della libreria)</source>
            <translation>Sí, quitar «%1» (va a la papelera de la biblioteca)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Fondos para añadir</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Vídeos e imágenes (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>BlockMenu</name>
        <message>
            <source>Arrangiamento per questa scaletta</source>
            <translation>Arreglo para este orden del servicio</translation>
        </message>
        <message>
            <source>Sigle dei gruppi in ordine, es. S1 R S2 R B R</source>
            <translation>Siglas de los grupos en orden, p. ej. S1 R S2 R B R</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renombrar bloque</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>◀ Sposta prima</source>
            <translation>◀ Mover antes</translation>
        </message>
        <message>
            <source>Sposta dopo ▶</source>
            <translation>Mover después ▶</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantilla</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renombrar…</translation>
        </message>
        <message>
            <source>Arrangiamento…</source>
            <translation>Arreglo…</translation>
        </message>
        <message>
            <source>Modifica testo della canzone…</source>
            <translation>Editar letra de la canción…</translation>
        </message>
        <message>
            <source>Copia in</source>
            <translation>Copiar a</translation>
        </message>
        <message>
            <source>Sposta in</source>
            <translation>Mover a</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Quitar del orden del servicio</translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message>
            <source>Scaletta vuota</source>
            <translation>Escaleta vacía</translation>
        </message>
        <message>
            <source>Cerca una canzone o un passo in alto, usa + nella scaletta,</source>
            <translation>Busca una canción o un pasaje arriba, usa + en la escaleta,</translation>
        </message>
        <message>
            <source>oppure trascina qui canzoni o file %1.</source>
            <translation>o arrastra aquí canciones o archivos %1.</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Bloque vacío</translation>
        </message>
        <message>
            <source>Trascina qui %1 immagini, video, PDF o PowerPoint,</source>
            <translation>Arrastra aquí imágenes, vídeos, PDF o PowerPoint %1,</translation>
        </message>
        <message>
            <source>oppure usa «Testo» e «File…» qui sopra.</source>
            <translation>o usa «Texto» y «Archivo…» aquí arriba.</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renombrar bloque</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Blocco precedente (PgUp): %1</source>
            <translation>Bloque anterior (RePág): %1</translation>
        </message>
        <message>
            <source>Blocco successivo (PgDn): %1</source>
            <translation>Bloque siguiente (AvPág): %1</translation>
        </message>
        <message>
            <source>Aggiungi file al blocco</source>
            <translation>Añadir archivos al bloque</translation>
        </message>
        <message>
            <source>Immagini, video e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</source>
            <translation>Imágenes, vídeos y presentaciones (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Incolla in fondo</source>
            <translation>Pegar al final</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo</source>
            <translation>Añadir una diapositiva de texto</translation>
        </message>
        <message>
            <source>Aggiungi una composizione</source>
            <translation>Añadir una composición</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni…</source>
            <translation>Añadir imágenes, vídeos o presentaciones…</translation>
        </message>
        <message>
            <source>Rinomina il blocco…</source>
            <translation>Renombrar el bloque…</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Editar la plantilla…</translation>
        </message>
        <message>
            <source>Manda in onda l'inizio di %1</source>
            <translation>Poner al aire el inicio de %1</translation>
        </message>
        <message>
            <source>Preparo le slide…</source>
            <translation>Preparando las diapositivas…</translation>
        </message>
        <message numerus="yes">
            <source>%n scelte · ⌘C copia</source>
            <translation>
                <numerusform>%n elegida · ⌘C copia</numerusform>
                <numerusform>%n elegidas · ⌘C copia</numerusform>
            </translation>
        </message>
        <message>
            <source> · ⌫ toglie</source>
            <translation> · ⌫ quita</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo (usa il template del blocco)</source>
            <translation>Añadir una diapositiva de texto (usa la plantilla del bloque)</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composición</translation>
        </message>
        <message>
            <source>Una slide disegnata liberamente: forme, testi, immagini e livelli, come un template ma solo per lei</source>
            <translation>Una diapositiva dibujada libremente: formas, textos, imágenes y capas, como una plantilla pero solo para ella</translation>
        </message>
        <message>
            <source>Vuota</source>
            <translation>Vacía</translation>
        </message>
        <message>
            <source>Con gli ingressi video</source>
            <translation>Con las entradas de vídeo</translation>
        </message>
        <message>
            <source>Un ingresso a tutto schermo</source>
            <translation>Una entrada a pantalla completa</translation>
        </message>
        <message>
            <source>Due affiancati</source>
            <translation>Dos lado a lado</translation>
        </message>
        <message>
            <source>Riquadro nell'angolo</source>
            <translation>Recuadro en la esquina</translation>
        </message>
        <message>
            <source>Quattro in griglia</source>
            <translation>Cuatro en cuadrícula</translation>
        </message>
        <message>
            <source>Da un template</source>
            <translation>Desde una plantilla</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Archivos…</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video, PDF o PowerPoint (o trascinali qui %1)</source>
            <translation>Añadir imágenes, vídeos, PDF o PowerPoint (o arrástralos aquí %1)</translation>
        </message>
        <message>
            <source>Dimensione delle slide (⌘+ / ⌘−)</source>
            <translation>Tamaño de las diapositivas (⌘+ / ⌘−)</translation>
        </message>
        <message>
            <source>Modifica slide…</source>
            <translation>Editar diapositiva…</translation>
        </message>
        <message>
            <source>Taglia il video e ripetizione…</source>
            <translation>Recortar el vídeo y repetición…</translation>
        </message>
        <message>
            <source>Modifica tutto il blocco…</source>
            <translation>Editar todo el bloque…</translation>
        </message>
        <message numerus="yes">
            <source>Copia %n slide</source>
            <translation>
                <numerusform>Copiar %n diapositiva</numerusform>
                <numerusform>Copiar %n diapositivas</numerusform>
            </translation>
        </message>
        <message>
            <source>Copia</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Incolla dopo questa</source>
            <translation>Pegar después de esta</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Volver a la plantilla</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Guardar como plantilla…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Guardar la composición como plantilla</translation>
        </message>
        <message numerus="yes">
            <source>Togli %n slide</source>
            <translation>
                <numerusform>Quitar %n diapositiva</numerusform>
                <numerusform>Quitar %n diapositivas</numerusform>
            </translation>
        </message>
        <message>
            <source>Togli dal blocco</source>
            <translation>Quitar del bloque</translation>
        </message>
    </context>
    <context>
        <name>CanvasEditor</name>
        <message>
            <source>LIVELLI · IN ALTO = DAVANTI</source>
            <translation>CAPAS · ARRIBA = DELANTE</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>copia</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Riquadro</source>
            <translation>Recuadro</translation>
        </message>
        <message>
            <source>Ellisse</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>Banda diagonale</source>
            <translation>Banda diagonal</translation>
        </message>
        <message>
            <source>Triangolo</source>
            <translation>Triángulo</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
        <message>
            <source>Immagine non copiata</source>
            <translation>Imagen no copiada</translation>
        </message>
        <message>
            <source>Immagine</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Immagine o SVG</source>
            <translation>Imagen o SVG</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Imágenes (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Più davanti</source>
            <translation>Traer adelante</translation>
        </message>
        <message>
            <source>Più dietro</source>
            <translation>Enviar atrás</translation>
        </message>
        <message>
            <source>Mostra / nascondi</source>
            <translation>Mostrar / ocultar</translation>
        </message>
        <message>
            <source>Raggruppa</source>
            <translation>Agrupar</translation>
        </message>
        <message>
            <source>Separa il gruppo</source>
            <translation>Desagrupar</translation>
        </message>
        <message>
            <source>Duplica (⌘D)</source>
            <translation>Duplicar (⌘D)</translation>
        </message>
        <message>
            <source>Elimina (⌫)</source>
            <translation>Eliminar (⌫)</translation>
        </message>
        <message>
            <source>in gruppo · </source>
            <translation>en grupo · </translation>
        </message>
        <message>
            <source>Sblocca</source>
            <translation>Desbloquear</translation>
        </message>
        <message>
            <source>Blocca</source>
            <translation>Bloquear</translation>
        </message>
        <message>
            <source>AGGIUNGI</source>
            <translation>AÑADIR</translation>
        </message>
        <message>
            <source>Banda</source>
            <translation>Banda</translation>
        </message>
        <message>
            <source>Ingresso</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>⇧ clic o trascina sul vuoto per sceglierne più d'uno · lucchetto sul livello per bloccarlo · tasto destro per duplicare, raggruppare, eliminare</source>
            <translation>⇧ clic o arrastrar en el vacío para elegir varios · candado en la capa para bloquearla · botón derecho para duplicar, agrupar, eliminar</translation>
        </message>
        <message>
            <source>Annulla (⌘Z)</source>
            <translation>Deshacer (⌘Z)</translation>
        </message>
        <message>
            <source>Ripeti (⇧⌘Z)</source>
            <translation>Rehacer (⇧⌘Z)</translation>
        </message>
        <message>
            <source>Fondo dell'anteprima</source>
            <translation>Fondo de la vista previa</translation>
        </message>
        <message>
            <source>Nessuno</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Nero</source>
            <comment>colore di fondo, non il peso del font</comment>
            <translation>Negro</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Sfondo in onda</source>
            <translation>Fondo en el aire</translation>
        </message>
        <message>
            <source>Clic sceglie · trascina sul vuoto = scelta ad area · trascina sposta (guide, ⌥ = libero) · angoli ridimensionano (⇧ = proporzioni) · maniglia tonda ruota (⇧ = 15°) · tasto destro = menu</source>
            <translation>Clic elige · arrastrar en el vacío = selección por área · arrastrar mueve (guías, ⌥ = libre) · las esquinas redimensionan (⇧ = proporciones) · el tirador redondo gira (⇧ = 15°) · botón derecho = menú</translation>
        </message>
        <message>
            <source>PARTE SCELTA</source>
            <translation>PARTE ELEGIDA</translation>
        </message>
        <message>
            <source>SELEZIONA UNA PARTE</source>
            <translation>SELECCIONA UNA PARTE</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Ligera</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Cursiva</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Quitar el formato de la parte elegida</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Hecho</translation>
        </message>
        <message>
            <source>Conferma il testo (anche clic fuori, Esc o ⌘Invio)</source>
            <translation>Confirmar el texto (también clic fuera, Esc o ⌘Intro)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Porta in primo piano</source>
            <translation>Traer al frente</translation>
        </message>
        <message>
            <source>Porta in fondo</source>
            <translation>Enviar al fondo</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Nascondi</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Testo della slide {testo}</source>
            <translation>Texto de la diapositiva {testo}</translation>
        </message>
        <message>
            <source>Riferimento / titolo {riferimento}</source>
            <translation>Referencia / título {riferimento}</translation>
        </message>
        <message>
            <source>Titolo {titolo}</source>
            <translation>Título {titolo}</translation>
        </message>
        <message>
            <source>Palco: slide successiva {successivo}</source>
            <translation>Escenario: diapositiva siguiente {successivo}</translation>
        </message>
        <message>
            <source>Palco: blocco successivo {blocco}</source>
            <translation>Escenario: bloque siguiente {blocco}</translation>
        </message>
        <message>
            <source>Ora {ora}</source>
            <translation>Hora {ora}</translation>
        </message>
        <message>
            <source>Timer {timer}</source>
            <translation>Temporizador {timer}</translation>
        </message>
        <message>
            <source>Nome del timer {titoloTimer}</source>
            <translation>Nombre del temporizador {titoloTimer}</translation>
        </message>
        <message>
            <source>Messaggio {messaggio}</source>
            <translation>Mensaje {messaggio}</translation>
        </message>
        <message>
            <source>Palco: stato {stato}</source>
            <translation>Escenario: estado {stato}</translation>
        </message>
        <message>
            <source>Testo fisso…</source>
            <translation>Texto fijo…</translation>
        </message>
        <message>
            <source>Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno</source>
            <translation>Elige un elemento en el lienzo o en la lista de capas, o añade uno</translation>
        </message>
        <message numerus="yes">
            <source>%n elementi scelti</source>
            <translation>
                <numerusform>%n elemento elegido</numerusform>
                <numerusform>%n elementos elegidos</numerusform>
            </translation>
        </message>
        <message>
            <source>Trascina per spostarli insieme, usa gli angoli per ridimensionarli insieme.</source>
            <translation>Arrastra para moverlos juntos, usa las esquinas para redimensionarlos juntos.</translation>
        </message>
        <message>
            <source>Livello bloccato: non si sposta né si modifica</source>
            <translation>Capa bloqueada: no se mueve ni se modifica</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Larghezza</source>
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Altezza</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Rotazione °</source>
            <translation>Rotación °</translation>
        </message>
        <message>
            <source>Opacità %</source>
            <translation>Opacidad %</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Contenuto</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>Dimensione max</source>
            <translation>Tamaño máx.</translation>
        </message>
        <message>
            <source>Dimensione min</source>
            <translation>Tamaño mín.</translation>
        </message>
        <message>
            <source>Interlinea %</source>
            <translation>Interlineado %</translation>
        </message>
        <message>
            <source>Spaziatura</source>
            <translation>Espaciado</translation>
        </message>
        <message>
            <source>Allinea</source>
            <translation>Alinear</translation>
        </message>
        <message>
            <source>Verticale</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Mayúsculas</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>Colore su fondo chiaro</source>
            <translation>Color sobre fondo claro</translation>
        </message>
        <message>
            <source>Immagine intera</source>
            <translation>Imagen entera</translation>
        </message>
        <message>
            <source>Raggio angoli</source>
            <translation>Radio de esquinas</translation>
        </message>
        <message>
            <source>Sfumatura verso</source>
            <translation>Degradado hacia</translation>
        </message>
        <message>
            <source>Bordo</source>
            <translation>Borde</translation>
        </message>
        <message>
            <source>Colore bordo</source>
            <translation>Color del borde</translation>
        </message>
        <message>
            <source>Sostituisci immagine…</source>
            <translation>Reemplazar imagen…</translation>
        </message>
    </context>
    <context>
        <name>ColorField</name>
        <message>
            <source>dal template</source>
            <translation>de la plantilla</translation>
        </message>
        <message>
            <source>Altri…</source>
            <translation>Más…</translation>
        </message>
        <message>
            <source>Tutti i colori, anche con il contagocce</source>
            <translation>Todos los colores, también con el cuentagotas</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Color</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Chiudere Brevano?</source>
            <translation>¿Cerrar Brevano?</translation>
        </message>
        <message>
            <source>Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.</source>
            <translation>También se apagan todas las salidas: Público, Escenario, Mezclador de vídeo y las salidas en red.</translation>
        </message>
        <message>
            <source>In questo momento il pubblico vede la proiezione.</source>
            <translation>En este momento el público está viendo la proyección.</translation>
        </message>
        <message>
            <source>Chiudi Brevano</source>
            <translation>Cerrar Brevano</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Non riesco a salvare %1 file (il primo è «%2»: %3). Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>No consigo guardar %1 archivos (el primero es «%2»: %3). Los cambios quedan en memoria y reintento cada 5 segundos.</translation>
        </message>
        <message>
            <source>Non riesco a salvare «%1»: %2. Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>No consigo guardar «%1»: %2. Los cambios quedan en memoria y reintento cada 5 segundos.</translation>
        </message>
        <message>
            <source>Riprova</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Mostra la cartella</source>
            <translation>Mostrar la carpeta</translation>
        </message>
        <message>
            <source>Telecomando: troppi PIN sbagliati, nessun telefono nuovo può entrare (quelli già entrati funzionano).</source>
            <translation>Mando a distancia: demasiados PIN erróneos, ningún teléfono nuevo puede entrar (los que ya entraron funcionan).</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Reactivar</translation>
        </message>
        <message>
            <source>Sfondo «%1» non riprodotto (%2): resta quello di prima.</source>
            <translation>Fondo «%1» no reproducido (%2): se queda el anterior.</translation>
        </message>
        <message>
            <source>Video «%1» non riprodotto (%2): in sala restano sfondo e testo.</source>
            <translation>Vídeo «%1» no reproducido (%2): en la sala quedan fondo y texto.</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1 (Impostazioni)</source>
            <translation>Está disponible Brevano %1 (Ajustes)</translation>
        </message>
    </context>
    <context>
        <name>ConverterDialog</name>
        <message>
            <source>Questa presentazione va salvata in un altro formato</source>
            <translation>Esta presentación debe guardarse en otro formato</translation>
        </message>
        <message>
            <source>«%1» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.</source>
            <translation>«%1» es un archivo Keynote o un PowerPoint del formato antiguo (.ppt). Brevano lee por sí solo los PowerPoint .pptx y los PDF: guárdala como .pptx o expórtala a PDF y arrástrala de nuevo.</translation>
        </message>
        <message>
            <source>In Keynote: File → Esporta come → PowerPoint o PDF. In PowerPoint: File → Salva con nome → .pptx. Se su questo computer ci sono Keynote o LibreOffice, Brevano li usa da solo.</source>
            <translation>En Keynote: Archivo → Exportar a → PowerPoint o PDF. En PowerPoint: Archivo → Guardar como → .pptx. Si en este ordenador hay Keynote o LibreOffice, Brevano los usa por sí solo.</translation>
        </message>
        <message>
            <source>Ho capito</source>
            <translation>Entendido</translation>
        </message>
    </context>
    <context>
        <name>ExportDialog</name>
        <message>
            <source>Esporta canzoni</source>
            <translation>Exportar canciones</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n canzoni</source>
            <translation>
                <numerusform>%1 · %n canción</numerusform>
                <numerusform>%1 · %n canciones</numerusform>
            </translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>PDF da stampare</source>
            <translation>PDF para imprimir</translation>
        </message>
        <message>
            <source>Una canzone per pagina, con l'ordine delle strofe. Per musicisti e cantanti.</source>
            <translation>Una canción por página, con el orden de las estrofas. Para músicos y cantantes.</translation>
        </message>
        <message>
            <source>OpenLyrics (.xml)</source>
            <translation>OpenLyrics (.xml)</translation>
        </message>
        <message>
            <source>Per altri programmi (OpenLP, FreeWorship…) e altre Brevano: strofe e ordine restano.</source>
            <translation>Para otros programas (OpenLP, FreeWorship…) y otros Brevano: estrofas y orden se conservan.</translation>
        </message>
        <message>
            <source>Testo (.txt)</source>
            <translation>Texto (.txt)</translation>
        </message>
        <message>
            <source>Leggibile ovunque; Brevano lo reimporta senza perdite.</source>
            <translation>Legible en cualquier sitio; Brevano lo vuelve a importar sin pérdidas.</translation>
        </message>
        <message>
            <source>Salva il PDF…</source>
            <translation>Guardar el PDF…</translation>
        </message>
        <message>
            <source>Scegli la cartella…</source>
            <translation>Elegir la carpeta…</translation>
        </message>
        <message>
            <source>Salva il PDF</source>
            <translation>Guardar el PDF</translation>
        </message>
        <message>
            <source>Cartella in cui esportare (un file per canzone)</source>
            <translation>Carpeta donde exportar (un archivo por canción)</translation>
        </message>
    </context>
    <context>
        <name>FileChooser</name>
        <message>
            <source>Cartella</source>
            <translation>Carpeta</translation>
        </message>
        <message>
            <source>Unità</source>
            <translation>Unidad</translation>
        </message>
    </context>
    <context>
        <name>ImportDialog</name>
        <message>
            <source>Importa</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Canzoni da file</source>
            <translation>Canciones desde archivos</translation>
        </message>
        <message>
            <source>ProPresenter 7 (.pro), OpenLyrics (.xml), testo (.txt). Si possono anche trascinare i file direttamente nella scaletta.</source>
            <translation>ProPresenter 7 (.pro), OpenLyrics (.xml), texto (.txt). También se pueden arrastrar los archivos directamente al orden del servicio.</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Añadir también al orden del servicio, tras el bloque activo</translation>
        </message>
        <message>
            <source>Scegli file…</source>
            <translation>Elegir archivos…</translation>
        </message>
        <message>
            <source>Librerie di ProPresenter su questo %1</source>
            <translation>Bibliotecas de ProPresenter en este %1</translation>
        </message>
        <message>
            <source>Nessuna libreria di ProPresenter trovata.</source>
            <translation>No se encontró ninguna biblioteca de ProPresenter.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n file</source>
            <translation>
                <numerusform>%1 · %n archivo</numerusform>
                <numerusform>%1 · %n archivos</numerusform>
            </translation>
        </message>
        <message>
            <source>Si importano solo le presentazioni con testo; quelle già importate vengono saltate.</source>
            <translation>Solo se importan las presentaciones con texto; las ya importadas se omiten.</translation>
        </message>
        <message>
            <source>Importa le librerie scelte</source>
            <translation>Importar las bibliotecas elegidas</translation>
        </message>
        <message>
            <source>Slide: presentazioni, immagini e video</source>
            <translation>Diapositivas: presentaciones, imágenes y vídeos</translation>
        </message>
        <message>
            <source>PowerPoint (.pptx), PDF, immagini e video diventano slide di un blocco nuovo, dopo il blocco attivo. Ogni pagina è una slide. Brevano legge i PowerPoint da solo, senza altri programmi.</source>
            <translation>PowerPoint (.pptx), PDF, imágenes y vídeos se convierten en diapositivas de un bloque nuevo, tras el bloque activo. Cada página es una diapositiva. Brevano lee los PowerPoint por sí solo, sin otros programas.</translation>
        </message>
        <message>
            <source>Scegli presentazioni o media…</source>
            <translation>Elegir presentaciones o medios…</translation>
        </message>
        <message>
            <source>Sfondi: video e immagini</source>
            <translation>Fondos: vídeos e imágenes</translation>
        </message>
        <message>
            <source>MP4, MOV, PNG, JPG, WEBP, HEIC. Vengono copiati nella cartella Sfondi della libreria; miniatura e tono si calcolano da soli. Se in basso è scelta una categoria, entrano in quella.</source>
            <translation>MP4, MOV, PNG, JPG, WEBP, HEIC. Se copian en la carpeta Fondos de la biblioteca; la miniatura y el tono se calculan solos. Si abajo hay una categoría elegida, entran en ella.</translation>
        </message>
        <message>
            <source>Scegli video o immagini…</source>
            <translation>Elegir vídeos o imágenes…</translation>
        </message>
        <message>
            <source>Canzoni da importare</source>
            <translation>Canciones para importar</translation>
        </message>
        <message>
            <source>Canzoni (*.pro *.xml *.txt)</source>
            <translation>Canciones (*.pro *.xml *.txt)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Presentazioni, immagini o video</source>
            <translation>Presentaciones, imágenes o vídeos</translation>
        </message>
        <message>
            <source>Presentazioni e media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</source>
            <translation>Presentaciones y medios (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Fondos para añadir</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Vídeos e imágenes (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>InputDialog</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>InputView</name>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
        <message>
            <source>nessun segnale</source>
            <translation>sin señal</translation>
        </message>
    </context>
    <context>
        <name>JsonFiles</name>
        <message>
            <source>Scrittura non riuscita</source>
            <translation>Escritura fallida</translation>
        </message>
        <message>
            <source>Copia di conflitto di «%1» non riuscita</source>
            <translation>No se pudo crear la copia de conflicto de «%1»</translation>
        </message>
    </context>
    <context>
        <name>LiveInputs</name>
        <message>
            <source>Ingresso di prova %1</source>
            <translation>Entrada de prueba %1</translation>
        </message>
    </context>
    <context>
        <name>MessageDialog</name>
        <message>
            <source>Messaggio</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>p. ej. 5 minutos · Coche AB 123 CD: luces encendidas</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>Al escenario</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>Al público</translation>
        </message>
        <message>
            <source>RECENTI</source>
            <translation>RECIENTES</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>Brevano · Pubblico</source>
            <translation>Brevano · Público</translation>
        </message>
        <message>
            <source>saltati</source>
            <translation>perdidos</translation>
        </message>
    </context>
    <context>
        <name>OutputBox</name>
        <message>
            <source>Spenta</source>
            <translation>Apagada</translation>
        </message>
        <message>
            <source>Automatico (secondo schermo)</source>
            <translation>Automático (segunda pantalla)</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Ventana (para probar)</translation>
        </message>
        <message>
            <source>Schermo scelto non trovato (ora in finestra)</source>
            <translation>Pantalla elegida no encontrada (ahora en ventana)</translation>
        </message>
        <message>
            <source>principale</source>
            <translation>principal</translation>
        </message>
    </context>
    <context>
        <name>OutputManager</name>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mezclador de vídeo</translation>
        </message>
        <message>
            <source>Uscita %1: lo schermo scelto non è stato trovato (o non è riconoscibile con certezza), ora è in una finestra. Sceglilo in Impostazioni → Uscite e schermi.</source>
            <translation>Salida %1: no se encontró la pantalla elegida (o no se puede reconocer con certeza), ahora está en una ventana. Elígela en Ajustes → Salidas y pantallas.</translation>
        </message>
    </context>
    <context>
        <name>PanelAudio</name>
        <message>
            <source>Nessun brano</source>
            <translation>Ninguna pista</translation>
        </message>
        <message>
            <source>in dissolvenza…</source>
            <translation>desvaneciendo…</translation>
        </message>
        <message>
            <source>Doppio clic su un brano per suonarlo</source>
            <translation>Doble clic en una pista para reproducirla</translation>
        </message>
        <message>
            <source>Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito</source>
            <translation>Parada con fundido (%1 ms, como el fundido del fondo) · otra vez: al instante</translation>
        </message>
        <message>
            <source>Nessuna playlist</source>
            <translation>Ninguna lista</translation>
        </message>
        <message>
            <source>Nuova playlist</source>
            <translation>Nueva lista</translation>
        </message>
        <message>
            <source>Nuova playlist…</source>
            <translation>Nueva lista…</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Lettura dei brani in corso…</source>
            <translation>Leyendo las pistas…</translation>
        </message>
        <message>
            <source>Da una cartella di brani…</source>
            <translation>Desde una carpeta de pistas…</translation>
        </message>
        <message>
            <source>Importa M3U o playlist dell'app Musica…</source>
            <translation>Importar M3U o lista de la app Música…</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renombrar…</translation>
        </message>
        <message>
            <source>Rinomina playlist</source>
            <translation>Renombrar lista</translation>
        </message>
        <message>
            <source>Elimina playlist</source>
            <translation>Eliminar lista</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (i brani restano sul disco)</source>
            <translation>Sí, eliminar «%1» (las pistas quedan en el disco)</translation>
        </message>
        <message>
            <source>Una volta</source>
            <translation>Una vez</translation>
        </message>
        <message>
            <source>Ripeti playlist</source>
            <translation>Repetir lista</translation>
        </message>
        <message>
            <source>Ripeti brano</source>
            <translation>Repetir pista</translation>
        </message>
        <message>
            <source>mancante</source>
            <translation>falta</translation>
        </message>
        <message>
            <source>Togli dalla playlist (il file resta)</source>
            <translation>Quitar de la lista (el archivo se queda)</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>Crea una playlist con +, oppure trascina qui brani o una cartella %1.</source>
            <translation>Crea una lista con +, o arrastra aquí pistas o una carpeta %1.</translation>
        </message>
        <message>
            <source>Trascina qui brani o cartelle %1, oppure usa «Aggiungi brani…».</source>
            <translation>Arrastra aquí pistas o carpetas %1, o usa «Añadir pistas…».</translation>
        </message>
        <message>
            <source>Suona</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Togli dalla playlist</source>
            <translation>Quitar de la lista</translation>
        </message>
        <message>
            <source>Aggiungi brani…</source>
            <translation>Añadir pistas…</translation>
        </message>
        <message>
            <source>I brani restano nelle loro cartelle: la playlist li collega</source>
            <translation>Las pistas quedan en sus carpetas: la lista las enlaza</translation>
        </message>
        <message>
            <source>Spotify e Apple Music in streaming non si possono suonare da altre app: si importano le playlist dell'app Musica con i brani che hai come file.</source>
            <translation>Spotify y Apple Music en streaming no se pueden reproducir desde otras apps: se importan las listas de la app Música con las pistas que tienes como archivos.</translation>
        </message>
        <message>
            <source>Cartella di brani (anche le sottocartelle)</source>
            <translation>Carpeta de pistas (también las subcarpetas)</translation>
        </message>
        <message>
            <source>Playlist da importare</source>
            <translation>Lista para importar</translation>
        </message>
        <message>
            <source>Playlist (*.m3u *.m3u8 *.xml)</source>
            <translation>Listas (*.m3u *.m3u8 *.xml)</translation>
        </message>
        <message>
            <source>Brani da aggiungere</source>
            <translation>Pistas para añadir</translation>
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
            <translation>Añadido: %1</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>No hay texto en el portapapeles</translation>
        </message>
        <message>
            <source>pubblico dominio</source>
            <translation>dominio público</translation>
        </message>
        <message>
            <source>Scrivi il passo: Gv 3,16-18 · Sal 23</source>
            <translation>Escribe el pasaje: Jn 3,16-18 · Sal 23</translation>
        </message>
        <message>
            <source>Incolla passo da un'altra Bibbia</source>
            <translation>Pegar un pasaje de otra Biblia</translation>
        </message>
        <message>
            <source>Per NR06, CEI, TILC…: copia il brano dalla tua fonte e incollalo qui (anche con ⌘V)</source>
            <translation>Para NR06, CEI, TILC…: copia el pasaje de tu fuente y pégalo aquí (también con ⌘V)</translation>
        </message>
        <message>
            <source>Libri</source>
            <translation>Libros</translation>
        </message>
        <message>
            <source>Antico Testamento</source>
            <translation>Antiguo Testamento</translation>
        </message>
        <message>
            <source>Nuovo Testamento</source>
            <translation>Nuevo Testamento</translation>
        </message>
        <message>
            <source>⇧-clic su un altro versetto per scegliere fino a lì</source>
            <translation>⇧-clic en otro versículo para elegir hasta allí</translation>
        </message>
        <message>
            <source>Clic sul primo versetto, oppure aggiungi il capitolo intero</source>
            <translation>Clic en el primer versículo, o añade el capítulo entero</translation>
        </message>
        <message>
            <source>Aggiungi %1</source>
            <translation>Añadir %1</translation>
        </message>
    </context>
    <context>
        <name>PanelEvento</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Nuevo evento</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Cambiar nombre del evento</translation>
        </message>
        <message>
            <source>Eventi</source>
            <translation>Eventos</translation>
        </message>
        <message>
            <source>Apri</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Cambiar nombre…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Sí, eliminar «%1» (va a la papelera)</translation>
        </message>
        <message>
            <source>Azioni</source>
            <translation>Acciones</translation>
        </message>
        <message>
            <source>Rinomina</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Logo dell'evento…</source>
            <translation>Logo del evento…</translation>
        </message>
        <message>
            <source>Usa il logo di Brevano</source>
            <translation>Usar el logo de Brevano</translation>
        </message>
        <message>
            <source>Logo in uscita</source>
            <translation>Logo en salida</translation>
        </message>
        <message>
            <source>Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.</source>
            <translation>Sale al aire con la tecla Logo (F12 o L). Haz clic en la imagen para cambiarla.</translation>
        </message>
        <message>
            <source>Logo dell'evento (tasto Logo)</source>
            <translation>Logo del evento (tecla Logo)</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Imágenes (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PanelImpostazioni</name>
        <message>
            <source>Scuro</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Sistema</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Indirizzo copiato</source>
            <translation>Dirección copiada</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Tema della regia</source>
            <translation>Tema de la ventana de dirección</translation>
        </message>
        <message>
            <source>Telecomando</source>
            <translation>Control remoto</translation>
        </message>
        <message>
            <source>Acceso</source>
            <translation>Encendido</translation>
        </message>
        <message>
            <source>Spento</source>
            <translation>Apagado</translation>
        </message>
        <message numerus="yes">
            <source>%n collegati</source>
            <translation>
                <numerusform>%n conectado</numerusform>
                <numerusform>%n conectados</numerusform>
            </translation>
        </message>
        <message>
            <source>nessun telefono collegato</source>
            <translation>ningún teléfono conectado</translation>
        </message>
        <message>
            <source>telefono o tablet nella stessa rete Wi-Fi</source>
            <translation>teléfono o tableta en la misma red Wi-Fi</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Encender</translation>
        </message>
        <message>
            <source>Inquadra con la fotocamera del telefono:</source>
            <translation>Escanea con la cámara del teléfono:</translation>
        </message>
        <message>
            <source>Oppure apri nel browser del telefono:</source>
            <translation>O abre en el navegador del teléfono:</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Nuovo accesso</source>
            <translation>Nuevo acceso</translation>
        </message>
        <message>
            <source>PIN e QR nuovi: tutti i telefoni vengono scollegati e devono rientrare</source>
            <translation>PIN y QR nuevos: todos los teléfonos se desconectan y deben volver a entrar</translation>
        </message>
        <message>
            <source>Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.</source>
            <translation>Demasiados PIN incorrectos: ningún teléfono nuevo puede entrar. Los que ya entraron siguen funcionando.</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Reactivar</translation>
        </message>
        <message>
            <source>Telefoni entrati</source>
            <translation>Teléfonos que han entrado</translation>
        </message>
        <message>
            <source>Scollega</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Scollega tutti</source>
            <translation>Desconectar todos</translation>
        </message>
        <message>
            <source>Lingua</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Dissolvenze</source>
            <translation>Fundidos</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Tecla Logo (F12)</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo del evento</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Solo negro</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Mostra la libreria %1</source>
            <translation>Mostrar la biblioteca %1</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importar…</translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Archivos sin usar…</translation>
        </message>
        <message>
            <source>I file collegati non si cancellano mai: si tolgono solo dall'elenco</source>
            <translation>Los archivos vinculados nunca se borran: solo se quitan de la lista</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</source>
            <translation>
                <numerusform>Sí, quitar %n elemento que ningún evento usa (%1 MB a la papelera)</numerusform>
                <numerusform>Sí, quitar %n elementos que ningún evento usa (%1 MB a la papelera)</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Ningún archivo sin usar</translation>
        </message>
        <message>
            <source>Svuota il cestino (%1 MB)…</source>
            <translation>Vaciar la papelera (%1 MB)…</translation>
        </message>
        <message>
            <source>Sì, elimina definitivamente %1 MB</source>
            <translation>Sí, eliminar definitivamente %1 MB</translation>
        </message>
        <message>
            <source>Il cestino si svuota da solo dopo 30 giorni.</source>
            <translation>La papelera se vacía sola después de 30 días.</translation>
        </message>
        <message>
            <source>Aggiornamenti</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 disponible</translation>
        </message>
        <message>
            <source>Brevano %1</source>
            <translation>Brevano %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Comprobando…</translation>
        </message>
        <message>
            <source>è l'ultima versione</source>
            <translation>es la última versión</translation>
        </message>
        <message>
            <source>nessuna risposta dal sito</source>
            <translation>el sitio no responde</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>Controlla</source>
            <translation>Comprobar</translation>
        </message>
        <message>
            <source>Per installarla chiudi Brevano e avvia il programma di installazione della nuova versione: la libreria e le impostazioni restano come sono.</source>
            <translation>Para instalarla, cierra Brevano e inicia el instalador de la nueva versión: la biblioteca y los ajustes quedan como están.</translation>
        </message>
        <message>
            <source>Non segnalare più questa versione</source>
            <translation>No avisar más de esta versión</translation>
        </message>
        <message>
            <source>Controlla da solo (al massimo una volta al giorno)</source>
            <translation>Comprobar solo (como máximo una vez al día)</translation>
        </message>
        <message>
            <source>Tutte le impostazioni (uscite, sorgenti video…)</source>
            <translation>Todos los ajustes (salidas, fuentes de vídeo…)</translation>
        </message>
    </context>
    <context>
        <name>PanelLibreria</name>
        <message>
            <source>Aggiunta: %1</source>
            <translation>Añadida: %1</translation>
        </message>
        <message numerus="yes">
            <source>Filtra le %n canzoni…</source>
            <translation>
                <numerusform>Filtrar la %n canción…</numerusform>
                <numerusform>Filtrar las %n canciones…</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Nuova canzone (incolla o scrivi il testo)…</source>
            <translation>Nueva canción (pega o escribe la letra)…</translation>
        </message>
        <message>
            <source>Importa (ProPresenter, OpenLyrics, testo)…</source>
            <translation>Importar (ProPresenter, OpenLyrics, texto)…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n canzoni scelte…</source>
            <translation>
                <numerusform>Exportar la %n canción elegida…</numerusform>
                <numerusform>Exportar las %n canciones elegidas…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta tutte le canzoni…</source>
            <translation>Exportar todas las canciones…</translation>
        </message>
        <message>
            <source>Canzoni scelte</source>
            <translation>Canciones elegidas</translation>
        </message>
        <message>
            <source>Tutta la libreria</source>
            <translation>Toda la biblioteca</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Añadir al orden del servicio</translation>
        </message>
        <message>
            <source>Modifica testo…</source>
            <translation>Editar letra…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n scelte…</source>
            <translation>
                <numerusform>Exportar la %n elegida…</numerusform>
                <numerusform>Exportar las %n elegidas…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta…</source>
            <translation>Exportar…</translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Eliminar de la biblioteca</translation>
        </message>
        <message>
            <source>Sì, elimina (toglie anche %1 blocchi dalle scalette)</source>
            <translation>Sí, eliminar (quita también %1 bloques de los órdenes)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Sí, eliminar «%1»</translation>
        </message>
        <message>
            <source>Nessuna canzone: usa «Aggiungi»</source>
            <translation>Ninguna canción: usa «Añadir»</translation>
        </message>
        <message>
            <source>Trascina nella scaletta · doppio clic: modifica · ⌘-clic: scegli più canzoni · tasto destro: esporta e altro</source>
            <translation>Arrastra al orden del servicio · doble clic: editar · ⌘-clic: elegir varias canciones · clic derecho: exportar y más</translation>
        </message>
        <message numerus="yes">
            <source>%n slide</source>
            <translation>
                <numerusform>%n diapositiva</numerusform>
                <numerusform>%n diapositivas</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta, dopo il blocco attivo</source>
            <translation>Añadir al orden del servicio, tras el bloque activo</translation>
        </message>
    </context>
    <context>
        <name>PanelMedia</name>
        <message>
            <source>Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</source>
            <translation>Medios y presentaciones (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni</source>
            <translation>Añadir imágenes, vídeos o presentaciones</translation>
        </message>
        <message>
            <source>Dove cercare i file mancanti (anche nelle sottocartelle)</source>
            <translation>Dónde buscar los archivos que faltan (también en las subcarpetas)</translation>
        </message>
        <message>
            <source>Cartella di immagini, video o presentazioni (anche le sottocartelle)</source>
            <translation>Carpeta de imágenes, vídeos o presentaciones (también las subcarpetas)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Sí, eliminar «%1» (va a la papelera)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, elimina (è in %n slide: resteranno vuote)</source>
            <translation>
                <numerusform>Sí, eliminar (está en %n diapositiva: quedará vacía)</numerusform>
                <numerusform>Sí, eliminar (está en %n diapositivas: quedarán vacías)</numerusform>
            </translation>
        </message>
        <message>
            <source>Sì, togli «%1» (il file resta dov'è)</source>
            <translation>Sí, quitar «%1» (el archivo se queda donde está)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli (il file resta dov'è; è in %n slide)</source>
            <translation>
                <numerusform>Sí, quitar (el archivo se queda donde está; está en %n diapositiva)</numerusform>
                <numerusform>Sí, quitar (el archivo se queda donde está; está en %n diapositivas)</numerusform>
            </translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Eliminar de la biblioteca</translation>
        </message>
        <message>
            <source>Togli dalla libreria</source>
            <translation>Quitar de la biblioteca</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Mostrar %1</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Añadir a la escaleta</translation>
        </message>
        <message>
            <source>Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.</source>
            <translation>Ningún archivo. Usa «Añadir archivos…» o arrastra los archivos a la escaleta.</translation>
        </message>
        <message>
            <source>oppure trascina nel blocco o nella scaletta</source>
            <translation>o arrastra al bloque o a la escaleta</translation>
        </message>
        <message>
            <source>Clic: aggiungi in un blocco nuovo, dopo quello attivo</source>
            <translation>Clic: añadir en un bloque nuevo, tras el activo</translation>
        </message>
        <message>
            <source>Clic: aggiungi al blocco «%1»</source>
            <translation>Clic: añadir al bloque «%1»</translation>
        </message>
        <message>
            <source>Trova…</source>
            <translation>Buscar…</translation>
        </message>
        <message numerus="yes">
            <source>%n file mancanti in questo evento</source>
            <translation>
                <numerusform>Falta %n archivo en este evento</numerusform>
                <numerusform>Faltan %n archivos en este evento</numerusform>
            </translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Archivos sin usar…</translation>
        </message>
        <message numerus="yes">
            <source>Raccogli i file dell'evento (%n collegati)</source>
            <translation>
                <numerusform>Recopilar los archivos del evento (%n vinculado)</numerusform>
                <numerusform>Recopilar los archivos del evento (%n vinculados)</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccolta dei file in corso…</source>
            <translation>Recopilando archivos…</translation>
        </message>
        <message>
            <source>Trova i file mancanti…</source>
            <translation>Buscar archivos que faltan…</translation>
        </message>
        <message>
            <source>Trova i file mancanti (%1)…</source>
            <translation>Buscar archivos que faltan (%1)…</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti in corso…</source>
            <translation>Buscando los archivos que faltan…</translation>
        </message>
        <message>
            <source>Aggiungi una cartella…</source>
            <translation>Añadir una carpeta…</translation>
        </message>
        <message>
            <source>Lettura della cartella in corso…</source>
            <translation>Leyendo la carpeta…</translation>
        </message>
        <message>
            <source>Uno o più file (⌘-clic per sceglierne tanti); per una cartella intera: ··· → Aggiungi una cartella. I file restano dove sono: Brevano li collega</source>
            <translation>Uno o más archivos (⌘-clic para elegir varios); para una carpeta entera: ··· → Añadir una carpeta. Los archivos se quedan donde están: Brevano los vincula</translation>
        </message>
        <message>
            <source>Aggiungi file…</source>
            <translation>Añadir archivos…</translation>
        </message>
        <message>
            <source>Presentazioni</source>
            <translation>Presentaciones</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeos</translation>
        </message>
        <message>
            <source>Immagini</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Todos</translation>
        </message>
    </context>
    <context>
        <name>PanelPalco</name>
        <message>
            <source>Nuovo template del Palco</source>
            <translation>Nueva plantilla del escenario</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Nuovo template del Palco (copia di questo)</source>
            <translation>Nueva plantilla del escenario (copia de esta)</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
        <message>
            <source>Un minuto in meno</source>
            <translation>Un minuto menos</translation>
        </message>
        <message>
            <source>Un minuto in più</source>
            <translation>Un minuto más</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Avvia</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Torna all'orario salvato</source>
            <translation>Volver a la hora guardada</translation>
        </message>
        <message>
            <source>Da capo</source>
            <translation>Desde el principio</translation>
        </message>
        <message>
            <source>Gestisci…</source>
            <translation>Gestionar…</translation>
        </message>
        <message>
            <source>Messaggio</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>p. ej. 5 minutos · Coche AB 123 CD: luces encendidas</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>Al escenario</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>Al público</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Recenti</source>
            <translation>Recientes</translation>
        </message>
        <message>
            <source>Togli dai recenti</source>
            <translation>Quitar de recientes</translation>
        </message>
        <message>
            <source>Aspetto del messaggio al pubblico…</source>
            <translation>Aspecto del mensaje al público…</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Mostra il timer anche sullo schermo del pubblico</source>
            <translation>Mostrar el temporizador también en la pantalla del público</translation>
        </message>
        <message>
            <source>Togli il timer dallo schermo del pubblico</source>
            <translation>Quitar el temporizador de la pantalla del público</translation>
        </message>
    </context>
    <context>
        <name>PanelPubblico</name>
        <message>
            <source>spento</source>
            <translation>apagado</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>En directo</translation>
        </message>
        <message>
            <source>Diretta spenta: il pubblico vede nero</source>
            <translation>Directo apagado: el público ve negro</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Encender</translation>
        </message>
        <message>
            <source>⌘D · il Palco resta sempre attivo</source>
            <translation>⌘D · el escenario sigue siempre activo</translation>
        </message>
        <message>
            <source>Livelli in onda</source>
            <translation>Capas en el aire</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>in onda (F12 o L)</source>
            <translation>en el aire (F12 o L)</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Messaggio al pubblico</source>
            <translation>Mensaje al público</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Pantalla</translation>
        </message>
    </context>
    <context>
        <name>PanelRegia</name>
        <message>
            <source>in arrivo</source>
            <translation>próximamente</translation>
        </message>
        <message>
            <source>Come il Pubblico</source>
            <translation>Como el público</translation>
        </message>
        <message>
            <source>non disponibile: %1</source>
            <translation>no disponible: %1</translation>
        </message>
        <message>
            <source>non disponibile</source>
            <translation>no disponible</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>error: %1</translation>
        </message>
        <message>
            <source>spento</source>
            <translation>apagado</translation>
        </message>
        <message numerus="yes">
            <source>in onda · %n ricevitori</source>
            <translation>
                <numerusform>en el aire · %n receptor</numerusform>
                <numerusform>en el aire · %n receptores</numerusform>
            </translation>
        </message>
        <message>
            <source>acceso · nessun ricevitore</source>
            <translation>encendido · ningún receptor</translation>
        </message>
        <message>
            <source>Testo su nero: sul mixer usa il luma key (o il modo additivo).</source>
            <translation>Texto sobre negro: en el mezclador usa el luma key (o el modo aditivo).</translation>
        </message>
        <message>
            <source>Testo su verde: sul mixer usa il chroma key.</source>
            <translation>Texto sobre verde: en el mezclador usa el chroma key.</translation>
        </message>
        <message>
            <source>Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».</source>
            <translation>Máscara: el texto en blanco sobre negro. Es la señal «key» que se usa con una salida «fill».</translation>
        </message>
        <message>
            <source>Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta.</source>
            <translation>Programa: como el público, con el fondo (sin las entradas de vídeo). Sigue activo aunque el directo esté apagado.</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Testo su nero</source>
            <translation>Texto sobre negro</translation>
        </message>
        <message>
            <source>Testo su verde</source>
            <translation>Texto sobre verde</translation>
        </message>
        <message>
            <source>Maschera (key)</source>
            <translation>Máscara (key)</translation>
        </message>
        <message>
            <source>Programma</source>
            <translation>Programa</translation>
        </message>
        <message>
            <source>Template del testo</source>
            <translation>Plantilla del texto</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Per OBS, vMix, Varnok</source>
            <translation>Para OBS, vMix, Varnok</translation>
        </message>
        <message>
            <source>Testo con trasparenza</source>
            <translation>Texto con transparencia</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>OMT · in rete</source>
            <translation>OMT · en red</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Encender</translation>
        </message>
        <message>
            <source>Syphon · su questo Mac</source>
            <translation>Syphon · en este Mac</translation>
        </message>
        <message>
            <source>in onda · ricevuto</source>
            <translation>en el aire · recibido</translation>
        </message>
        <message>
            <source>acceso · nessuna app collegata</source>
            <translation>encendido · ninguna app conectada</translation>
        </message>
        <message>
            <source>OMT si vede come: %1</source>
            <translation>OMT se ve como: %1</translation>
        </message>
        <message>
            <source>OMT: in OBS installa il plugin OMT gratuito (https://openmediatransport.org) e aggiungi la sorgente OMT; in vMix 29 c'è l'ingresso OMT. Syphon: in OBS aggiungi la sorgente «Cattura Syphon» con la trasparenza; in Varnok scegli Brevano tra le sorgenti.</source>
            <translation>OMT: en OBS instala el plugin OMT gratuito (https://openmediatransport.org) y añade la fuente OMT; vMix 29 tiene la entrada OMT. Syphon: en OBS añade la fuente «Syphon Client» con transparencia; en Varnok elige Brevano entre las fuentes.</translation>
        </message>
        <message>
            <source>Altre uscite (in arrivo)</source>
            <translation>Otras salidas (próximamente)</translation>
        </message>
        <message>
            <source>come Syphon, su Windows (con la versione per Windows)</source>
            <translation>como Syphon, en Windows (con la versión para Windows)</translation>
        </message>
        <message>
            <source>fill + key su schede Blackmagic (serve il kit)</source>
            <translation>fill + key en tarjetas Blackmagic (requiere el kit)</translation>
        </message>
        <message>
            <source>serve il kit NDI (licenza propria)</source>
            <translation>requiere el kit NDI (licencia propia)</translation>
        </message>
        <message>
            <source>in onda · 1 ricevitore</source>
            <translation>en el aire · 1 receptor</translation>
        </message>
    </context>
    <context>
        <name>PanelScaletta</name>
        <message>
            <source>Scalette di «%1»</source>
            <translation>Órdenes de «%1»</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi</source>
            <translation>
                <numerusform>%n bloque</numerusform>
                <numerusform>%n bloques</numerusform>
            </translation>
        </message>
        <message>
            <source>Rinomina o cambia giorno…</source>
            <translation>Renombrar o cambiar de día…</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Eliminar orden</translation>
        </message>
        <message>
            <source>Aggiungi scaletta</source>
            <translation>Añadir orden</translation>
        </message>
        <message>
            <source>Blocchi</source>
            <translation>Bloques</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, testi)</source>
            <translation>Bloque vacío (imágenes, vídeos, textos)</translation>
        </message>
        <message>
            <source>Esporta le canzoni della scaletta…</source>
            <translation>Exportar las canciones del orden…</translation>
        </message>
        <message>
            <source>Scaletta %1</source>
            <translation>Orden %1</translation>
        </message>
    </context>
    <context>
        <name>PanelScorciatoie</name>
        <message>
            <source>Diretta</source>
            <translation>Directo</translation>
        </message>
        <message>
            <source>Slide successiva</source>
            <translation>Diapositiva siguiente</translation>
        </message>
        <message>
            <source>Slide precedente</source>
            <translation>Diapositiva anterior</translation>
        </message>
        <message>
            <source>Blocco successivo</source>
            <translation>Bloque siguiente</translation>
        </message>
        <message>
            <source>Blocco precedente</source>
            <translation>Bloque anterior</translation>
        </message>
        <message>
            <source>Spegne il testo</source>
            <translation>Apaga el texto</translation>
        </message>
        <message>
            <source>Spegne lo sfondo</source>
            <translation>Apaga el fondo</translation>
        </message>
        <message>
            <source>Logo (spegne tutto e sfuma la musica; di nuovo per tornare)</source>
            <translation>Logo (apaga todo y desvanece la música; otra vez para volver)</translation>
        </message>
        <message>
            <source>Diretta accesa o spenta (il Palco resta attivo)</source>
            <translation>Directo encendido o apagado (el Escenario sigue activo)</translation>
        </message>
        <message>
            <source>Preparazione</source>
            <translation>Preparación</translation>
        </message>
        <message>
            <source>Cerca canzone o passo</source>
            <translation>Buscar canción o pasaje</translation>
        </message>
        <message>
            <source>Annulla e ripeti</source>
            <translation>Deshacer y rehacer</translation>
        </message>
        <message>
            <source>Copia e incolla le slide (⌘V con altro testo: Incolla passo)</source>
            <translation>Copiar y pegar diapositivas (⌘V con otro texto: Pegar pasaje)</translation>
        </message>
        <message>
            <source>Slide più grandi o più piccole</source>
            <translation>Diapositivas más grandes o más pequeñas</translation>
        </message>
        <message>
            <source>+ clic: sceglie più slide nel blocco</source>
            <translation>+ clic: elige varias diapositivas del bloque</translation>
        </message>
        <message>
            <source>I tasti a lettera singola tacciono mentre scrivi in un campo: un clic fuori dal campo li riattiva.</source>
            <translation>Las teclas de una sola letra no actúan mientras escribes en un campo: un clic fuera del campo las reactiva.</translation>
        </message>
    </context>
    <context>
        <name>PanelTemplate</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copia)</translation>
        </message>
        <message>
            <source>Blocco attivo: «%1»</source>
            <translation>Bloque activo: «%1»</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Duplicar plantilla</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplicar…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Nessun blocco scelto</source>
            <translation>Ningún bloque elegido</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Nueva plantilla</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Sí, eliminar «%1» (va a la papelera)</translation>
        </message>
        <message>
            <source>Testo di esempio</source>
            <translation>Texto de ejemplo</translation>
        </message>
        <message>
            <source>Usa per il blocco</source>
            <translation>Usar para el bloque</translation>
        </message>
        <message>
            <source>Usa per il blocco attivo</source>
            <translation>Usar para el bloque activo</translation>
        </message>
        <message>
            <source>usato dal blocco attivo</source>
            <translation>usada por el bloque activo</translation>
        </message>
    </context>
    <context>
        <name>PastePassage</name>
        <message>
            <source>Passo incollato</source>
            <translation>Pasaje pegado</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>No hay texto en el portapapeles</translation>
        </message>
        <message>
            <source>Non trovo versetti nel testo incollato</source>
            <translation>No encuentro versículos en el texto pegado</translation>
        </message>
    </context>
    <context>
        <name>Presentations</name>
        <message>
            <source>conversione in PDF non riuscita con %1</source>
            <translation>la conversión a PDF con %1 no se ha realizado</translation>
        </message>
        <message>
            <source>per i PowerPoint serve Keynote o LibreOffice: in alternativa esporta il PDF dal programma e importa il PDF</source>
            <translation>para los PowerPoint hace falta Keynote o LibreOffice: si no, exporta el PDF desde el programa e importa el PDF</translation>
        </message>
        <message>
            <source>PDF non leggibile</source>
            <translation>PDF no legible</translation>
        </message>
        <message>
            <source>nessuna pagina disegnata</source>
            <translation>ninguna página dibujada</translation>
        </message>
    </context>
    <context>
        <name>PublicMonitor</name>
        <message>
            <source>DIRETTA SPENTA</source>
            <translation>SALIDA APAGADA</translation>
        </message>
    </context>
    <context>
        <name>Rail</name>
        <message>
            <source>uscita accesa</source>
            <translation>salida encendida</translation>
        </message>
        <message>
            <source>uscita spenta</source>
            <translation>salida apagada</translation>
        </message>
        <message>
            <source>messaggio attivo</source>
            <translation>mensaje activo</translation>
        </message>
        <message>
            <source>timer %1</source>
            <translation>temporizador %1</translation>
        </message>
        <message>
            <source>uscita su schermo</source>
            <translation>salida en pantalla</translation>
        </message>
        <message>
            <source>OMT in rete (%1)</source>
            <translation>OMT en red (%1)</translation>
        </message>
        <message>
            <source>Syphon</source>
            <translation>Syphon</translation>
        </message>
        <message>
            <source>uscite spente</source>
            <translation>salidas apagadas</translation>
        </message>
        <message>
            <source>Evento</source>
            <translation>Evento</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Escaleta</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>canzoni</source>
            <translation>canciones</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantillas</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medios</translation>
        </message>
        <message>
            <source>immagini, video, presentazioni</source>
            <translation>imágenes, vídeos, presentaciones</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Biblia</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>playlist e mini player</source>
            <translation>listas y minirreproductor</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>in diretta</source>
            <translation>en directo</translation>
        </message>
        <message>
            <source>diretta spenta</source>
            <translation>salida apagada</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mezclador de vídeo</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 disponible</translation>
        </message>
    </context>
    <context>
        <name>Regia</name>
        <message>
            <source>Brevano · Regia</source>
            <translation>Brevano · Mezclador de vídeo</translation>
        </message>
    </context>
    <context>
        <name>RemoteServer</name>
        <message>
            <source>Telefono</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <source>[composizione]</source>
            <translation>[composición]</translation>
        </message>
        <message>
            <source>[video]</source>
            <translation>[vídeo]</translation>
        </message>
        <message>
            <source>[immagine]</source>
            <translation>[imagen]</translation>
        </message>
    </context>
    <context>
        <name>ScalettaDialog</name>
        <message>
            <source>Scaletta</source>
            <translation>Escaleta</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Nueva escaleta</translation>
        </message>
        <message>
            <source>Giorno (es. Sab 23 ottobre); se non c'è viene creato</source>
            <translation>Día (p. ej. Sáb 23 de octubre); si no existe, se crea</translation>
        </message>
        <message>
            <source>Nome della scaletta (es. Mattina, Serata, Culto)</source>
            <translation>Nombre del orden (p. ej. Mañana, Noche, Culto)</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Crea</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ScalettaStrip</name>
        <message>
            <source>Scalette dell'evento: scegli, aggiungi, rinomina</source>
            <translation>Órdenes del servicio del evento: elegir, añadir, renombrar</translation>
        </message>
        <message>
            <source>Trascina per spostare · tasto destro per le opzioni</source>
            <translation>Arrastra para mover · botón derecho para las opciones</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Añadir al orden del servicio</translation>
        </message>
        <message>
            <source>Dalla libreria…</source>
            <translation>Desde la biblioteca…</translation>
        </message>
        <message>
            <source>Nuovo testo da scrivere</source>
            <translation>Nuevo texto por escribir</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, presentazioni)</source>
            <translation>Bloque vacío (imágenes, vídeos, presentaciones)</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importar…</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Uscite e schermi</source>
            <translation>Salidas y pantallas</translation>
        </message>
        <message>
            <source>Sorgenti video</source>
            <translation>Fuentes de vídeo</translation>
        </message>
        <message>
            <source>Diretta</source>
            <translation>Directo</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Interfaccia</source>
            <translation>Interfaz</translation>
        </message>
        <message>
            <source>Informazioni</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Ventana (para probar)</translation>
        </message>
        <message>
            <source>principale</source>
            <translation>principal</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Collega il proiettore o il LED: Brevano rileva da solo risoluzione e frequenza. Le uscite si spostano da sole se colleghi o scolleghi uno schermo.</source>
            <translation>Conecta el proyector o la pantalla LED: Brevano detecta por sí solo la resolución y la frecuencia. Las salidas se mueven solas si conectas o desconectas una pantalla.</translation>
        </message>
        <message>
            <source>SCHERMI COLLEGATI</source>
            <translation>PANTALLAS CONECTADAS</translation>
        </message>
        <message>
            <source>non 16:9: i template avranno bande ai lati o sopra</source>
            <translation>no es 16:9: las plantillas tendrán bandas a los lados o arriba</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Automatico: secondo schermo se c'è, altrimenti finestra</source>
            <translation>Automático: segunda pantalla si la hay, si no ventana</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Spenta</source>
            <translation>Apagada</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mezclador de vídeo</translation>
        </message>
        <message>
            <source>Template del Palco</source>
            <translation>Plantilla del escenario</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Il Palco si disegna con un template come le slide: ora, timer, testo in onda, testo successivo e messaggio al palco sono segnaposto che si spostano e si colorano nell'editor.</source>
            <translation>El escenario se dibuja con una plantilla como las diapositivas: hora, temporizador, texto en el aire, texto siguiente y mensaje al escenario son marcadores que se mueven y se colorean en el editor.</translation>
        </message>
        <message>
            <source>Telecamere e schede di acquisizione viste dal sistema (le Blackmagic DeckLink e UltraStudio compaiono qui con il driver Desktop Video). Quelle scelte diventano Ingresso 1, 2, 3 e 4, nell'ordine in cui le scegli: vanno in onda dalla fascia Sfondi o in una composizione (Composizione → Con gli ingressi video). Arrivano solo al Pubblico, non al Palco né alla Regia.</source>
            <translation>Cámaras y capturadoras que ve el sistema (las Blackmagic DeckLink y UltraStudio aparecen aquí con el controlador Desktop Video). Las elegidas se convierten en Entrada 1, 2, 3 y 4, en el orden en que las eliges: salen al aire desde la barra Fondos o en una composición (Composición → Con las entradas de vídeo). Llegan solo al Público, no al Escenario ni a Realización.</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Con un Mac Apple Silicon 4 ingressi Full HD vanno bene, con un Mac Intel meglio 1 o 2. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>Como máximo 4 entradas; cada una sigue encendida mientras está elegida, así al hacer clic ya está lista. Con un Mac Apple Silicon 4 entradas Full HD van bien, con un Mac Intel mejor 1 o 2. Varias cámaras USB en el mismo puerto se reparten el ancho de banda: usa puertos distintos o capturadoras.</translation>
        </message>
        <message>
            <source>Il sistema non permette a Brevano di usare le telecamere.</source>
            <translation>El sistema no permite a Brevano usar las cámaras.</translation>
        </message>
        <message>
            <source>Nessuna sorgente video trovata.</source>
            <translation>No se ha encontrado ninguna fuente de vídeo.</translation>
        </message>
        <message>
            <source>predefinita</source>
            <translation>predeterminada</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
        <message>
            <source>si accende…</source>
            <translation>encendiendo…</translation>
        </message>
        <message>
            <source>manca il permesso</source>
            <translation>falta el permiso</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>error: %1</translation>
        </message>
        <message>
            <source>Ingresso %1: telecamera non collegata</source>
            <translation>Entrada %1: cámara no conectada</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Dissolvenza del testo</source>
            <translation>Fundido del texto</translation>
        </message>
        <message>
            <source>Dissolvenza dello sfondo</source>
            <translation>Fundido del fondo</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Tecla Logo (F12)</translation>
        </message>
        <message>
            <source>Mostra il logo dell'evento</source>
            <translation>Mostrar el logo del evento</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Solo negro</translation>
        </message>
        <message>
            <source>Il logo dell'evento si sceglie dal menu dell'evento, in alto a sinistra.</source>
            <translation>El logo del evento se elige en el menú del evento, arriba a la izquierda.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o sincronizzare con iCloud o Drive.</source>
            <translation>Canciones, plantillas, eventos y fondos son archivos de esta carpeta: se pueden copiar, guardar o sincronizar con iCloud o Drive.</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Mostrar %1</translation>
        </message>
        <message>
            <source>Aggiungi sfondi…</source>
            <translation>Añadir fondos…</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Scuro</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Come il sistema</source>
            <translation>Como el sistema</translation>
        </message>
        <message>
            <source>Vale per la regia. Le uscite (Pubblico e Palco) restano sempre su nero.</source>
            <translation>Vale para la ventana de control. Las salidas (Público y Escenario) siempre quedan en negro.</translation>
        </message>
        <message>
            <source>Lingua dell'interfaccia</source>
            <translation>Idioma de la interfaz</translation>
        </message>
        <message>
            <source>La lingua cambia subito. Canzoni, Bibbie e nomi scritti da te restano come sono.</source>
            <translation>El idioma cambia enseguida. Canciones, Biblias y nombres escritos por ti quedan como están.</translation>
        </message>
        <message>
            <source>Versione %1</source>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Comprobando…</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1.</source>
            <translation>Brevano %1 está disponible.</translation>
        </message>
        <message>
            <source>È l'ultima versione.</source>
            <translation>Es la última versión.</translation>
        </message>
        <message>
            <source>Nessuna risposta dal sito.</source>
            <translation>Sin respuesta del sitio.</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Descargar</translation>
        </message>
        <message>
            <source>Controlla aggiornamenti</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Controlla gli aggiornamenti da solo (al massimo una volta al giorno)</source>
            <translation>Buscar actualizaciones automáticamente (como máximo una vez al día)</translation>
        </message>
        <message>
            <source>Bibbia inclusa: %1 (pubblico dominio)</source>
            <translation>Biblia incluida: %1 (dominio público)</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>Como máximo 4 entradas; cada una sigue encendida mientras está elegida, así al hacer clic ya está lista. Varias cámaras USB en el mismo puerto se reparten el ancho de banda: usa puertos distintos o capturadoras.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o tenere in una cartella sincronizzata.</source>
            <translation>Canciones, plantillas, eventos y fondos son archivos de esta carpeta: se pueden copiar, guardar o tener en una carpeta sincronizada.</translation>
        </message>
    </context>
    <context>
        <name>ShowController</name>
        <message>
            <source>Sfondi in copia: %1</source>
            <translation>Fondos copiándose: %1</translation>
        </message>
        <message>
            <source>Canzoni in lettura: %1</source>
            <translation>Canciones en lectura: %1</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi non aggiunti: l'evento «%1» non è più aperto</source>
            <translation>
                <numerusform>%n bloque no añadido: el evento «%1» ya no está abierto</numerusform>
                <numerusform>%n bloques no añadidos: el evento «%1» ya no está abierto</numerusform>
            </translation>
        </message>
        <message>
            <source>non aggiunte: l'evento «%1» non è più aperto</source>
            <translation>no añadidas: el evento «%1» ya no está abierto</translation>
        </message>
        <message>
            <source>copia annullata</source>
            <translation>copia cancelada</translation>
        </message>
        <message>
            <source>copia non riuscita</source>
            <translation>copia fallida</translation>
        </message>
        <message numerus="yes">
            <source>eventi non ancora salvati: %n</source>
            <translation>
                <numerusform>evento aún no guardado: %n</numerusform>
                <numerusform>eventos aún no guardados: %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)</source>
            <translation>Ningún archivo adecuado (imágenes, vídeos, PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun file trovato</source>
            <translation>La carpeta no responde: no se encontró ningún archivo</translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i file trovati fin lì</source>
            <translation>la carpeta no responde: solo los archivos encontrados hasta ahora</translation>
        </message>
        <message numerus="yes">
            <source>%n file collegati (restano dove sono)</source>
            <translation>
                <numerusform>%n archivo vinculado (se queda donde está)</numerusform>
                <numerusform>%n archivos vinculados (se quedan donde están)</numerusform>
            </translation>
        </message>
        <message>
            <source>Presentazioni in preparazione: %1</source>
            <translation>Presentaciones en preparación: %1</translation>
        </message>
        <message>
            <source>font non installati, sostituiti: %1</source>
            <translation>fuentes no instaladas, sustituidas: %1</translation>
        </message>
        <message>
            <source>%1 tabelle, grafici o SmartArt non disegnati</source>
            <translation>%1 tablas, gráficos o SmartArt no dibujados</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n slide pronte</source>
            <translation>
                <numerusform>%1: %n diapositiva lista</numerusform>
                <numerusform>%1: %n diapositivas listas</numerusform>
            </translation>
        </message>
        <message>
            <source>Non salvato: «%1» è stato scritto da una versione più nuova di Brevano. Aggiorna Brevano per modificarlo.</source>
            <translation>No guardado: «%1» se escribió con una versión más reciente de Brevano. Actualiza Brevano para modificarlo.</translation>
        </message>
        <message>
            <source>Nuovo evento</source>
            <translation>Nuevo evento</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n versetti</source>
            <translation>
                <numerusform>%1 · %n versículo</numerusform>
                <numerusform>%1 · %n versículos</numerusform>
            </translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Referencia</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Passo incollato: %1</source>
            <translation>Pasaje pegado: %1</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Bloque vacío</translation>
        </message>
        <message>
            <source>Nuovo blocco</source>
            <translation>Nuevo bloque</translation>
        </message>
        <message>
            <source>scritto in Brevano</source>
            <translation>escrito en Brevano</translation>
        </message>
        <message>
            <source>Scrivi qui il testo</source>
            <translation>Escribe aquí el texto</translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Bloque</translation>
        </message>
        <message>
            <source>Nella canzone non c'è il gruppo %1</source>
            <translation>La canción no tiene el grupo %1</translation>
        </message>
        <message>
            <source>In una canzone si incollano solo slide di testo: per immagini e video usa un blocco vuoto</source>
            <translation>En una canción solo se pegan diapositivas de texto: para imágenes y vídeos usa un bloque vacío</translation>
        </message>
        <message>
            <source>Nei passi biblici non si incolla: usa un blocco vuoto</source>
            <translation>En los pasajes bíblicos no se pega: usa un bloque vacío</translation>
        </message>
        <message>
            <source>Stile a tutta la canzone</source>
            <translation>Estilo para toda la canción</translation>
        </message>
        <message>
            <source>Stile al gruppo</source>
            <translation>Estilo para el grupo</translation>
        </message>
        <message numerus="yes">
            <source>Copiate %n slide</source>
            <translation>
                <numerusform>%n diapositiva copiada</numerusform>
                <numerusform>%n diapositivas copiadas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide</source>
            <translation>
                <numerusform>%n diapositiva pegada</numerusform>
                <numerusform>%n diapositivas pegadas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide nella canzone</source>
            <translation>
                <numerusform>%n diapositiva pegada en la canción</numerusform>
                <numerusform>%n diapositivas pegadas en la canción</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> (%n immagini o video saltati)</source>
            <translation>
                <numerusform> (%n imagen o vídeo omitido)</numerusform>
                <numerusform> (%n imágenes o vídeos omitidos)</numerusform>
            </translation>
        </message>
        <message>
            <source>Un evento ha sempre almeno una scaletta</source>
            <translation>Un evento siempre tiene al menos una escaleta</translation>
        </message>
        <message>
            <source>Logo dell'evento impostato: si vede con il tasto Logo (F12)</source>
            <translation>Logo del evento configurado: se ve con la tecla Logo (F12)</translation>
        </message>
        <message>
            <source>Logo non copiato</source>
            <translation>Logo no copiado</translation>
        </message>
        <message>
            <source>La canzone non ha testo</source>
            <translation>La canción no tiene letra</translation>
        </message>
        <message>
            <source>testo incollato</source>
            <translation>texto pegado</translation>
        </message>
        <message>
            <source>«%1» spostata nel cestino della libreria (⌘Z per riaverla)</source>
            <translation>«%1» movida a la papelera de la biblioteca (⌘Z para recuperarla)</translation>
        </message>
        <message>
            <source>Spostamento di «%1» nel cestino non riuscito: la canzone resta nella libreria</source>
            <translation>No se pudo mover «%1» a la papelera: la canción sigue en la biblioteca</translation>
        </message>
        <message>
            <source>Sfondo spostato nel cestino della libreria</source>
            <translation>Fondo movido a la papelera de la biblioteca</translation>
        </message>
        <message>
            <source>Nome non valido o già usato</source>
            <translation>Nombre no válido o ya en uso</translation>
        </message>
        <message>
            <source>Annullato: %1</source>
            <translation>Deshecho: %1</translation>
        </message>
        <message>
            <source>Ripetuto: %1</source>
            <translation>Rehecho: %1</translation>
        </message>
        <message>
            <source>Template non salvato</source>
            <translation>Plantilla no guardada</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copia)</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Nueva plantilla</translation>
        </message>
        <message>
            <source>Template spostato nel cestino della libreria</source>
            <translation>Plantilla movida a la papelera de la biblioteca</translation>
        </message>
        <message>
            <source>Il template non si può eliminare (ne resta sempre almeno uno)</source>
            <translation>La plantilla no se puede eliminar (siempre queda al menos una)</translation>
        </message>
        <message>
            <source>Template non trovato</source>
            <translation>Plantilla no encontrada</translation>
        </message>
        <message>
            <source>Spostamento del template nel cestino non riuscito</source>
            <translation>No se pudo mover la plantilla a la papelera</translation>
        </message>
        <message>
            <source>Nessuna canzone da esportare</source>
            <translation>No hay canciones para exportar</translation>
        </message>
        <message numerus="yes">
            <source>PDF pronto: %1 (%n canzoni)</source>
            <translation>
                <numerusform>PDF listo: %1 (%n canción)</numerusform>
                <numerusform>PDF listo: %1 (%n canciones)</numerusform>
            </translation>
        </message>
        <message>
            <source>PDF non creato: %1</source>
            <translation>PDF no creado: %1</translation>
        </message>
        <message numerus="yes">
            <source>Esportate %n canzoni in %1</source>
            <translation>
                <numerusform>Exportada %n canción en %1</numerusform>
                <numerusform>Exportadas %n canciones en %1</numerusform>
            </translation>
        </message>
        <message>
            <source>testo</source>
            <translation>texto</translation>
        </message>
        <message>
            <source>Spostato in «%1»</source>
            <translation>Movido a «%1»</translation>
        </message>
        <message>
            <source>Copiato in «%1»</source>
            <translation>Copiado en «%1»</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Multimedia</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide al blocco «%1»</source>
            <translation>
                <numerusform>Añadida %n diapositiva al bloque «%1»</numerusform>
                <numerusform>Añadidas %n diapositivas al bloque «%1»</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nuovo blocco «%1»: %n slide</source>
            <translation>
                <numerusform>Nuevo bloque «%1»: %n diapositiva</numerusform>
                <numerusform>Nuevo bloque «%1»: %n diapositivas</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiunto 1 sfondo</source>
            <translation>Añadido 1 fondo</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n sfondi</source>
            <translation>
                <numerusform>Añadido %n fondo</numerusform>
                <numerusform>Añadidos %n fondos</numerusform>
            </translation>
        </message>
        <message>
            <source> · non aggiunti: %1</source>
            <translation> · no añadidos: %1</translation>
        </message>
        <message>
            <source>non leggibile</source>
            <translation>no legible</translation>
        </message>
        <message>
            <source>formato non riconosciuto</source>
            <translation>formato no reconocido</translation>
        </message>
        <message>
            <source>senza testo</source>
            <translation>sin texto</translation>
        </message>
        <message>
            <source>non è un file di testo</source>
            <translation>no es un archivo de texto</translation>
        </message>
        <message>
            <source>già in libreria</source>
            <translation>ya en la biblioteca</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte alla scaletta %n canzoni</source>
            <translation>
                <numerusform>Añadida %n canción al orden del servicio</numerusform>
                <numerusform>Añadidas %n canciones al orden del servicio</numerusform>
            </translation>
        </message>
        <message>
            <source> · non importate: %1</source>
            <translation> · no importadas: %1</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide</source>
            <translation>
                <numerusform>%n diapositiva añadida</numerusform>
                <numerusform>%n diapositivas añadidas</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessuna presentazione (PDF, PowerPoint, Keynote)</source>
            <translation>Ninguna presentación (PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>Canzone non trovata: il testo non è stato salvato</source>
            <translation>Canción no encontrada: el texto no se ha guardado</translation>
        </message>
        <message>
            <source>«%1» tolto dalla libreria (il file resta dov'è)</source>
            <translation>«%1» quitado de la biblioteca (el archivo sigue donde está)</translation>
        </message>
        <message>
            <source>Non riesco a eliminare «%1»</source>
            <translation>No consigo eliminar «%1»</translation>
        </message>
        <message>
            <source>«%1» nel cestino della libreria</source>
            <translation>«%1» en la papelera de la biblioteca</translation>
        </message>
        <message>
            <source>Non si può eliminare l'unico evento</source>
            <translation>No se puede eliminar el único evento</translation>
        </message>
        <message>
            <source>Non riesco a eliminare l'evento «%1»</source>
            <translation>No consigo eliminar el evento «%1»</translation>
        </message>
        <message>
            <source>Evento «%1» nel cestino della libreria</source>
            <translation>Evento «%1» en la papelera de la biblioteca</translation>
        </message>
        <message numerus="yes">
            <source>Nel cestino %n file (%1 MB)</source>
            <translation>
                <numerusform>%n archivo a la papelera (%1 MB)</numerusform>
                <numerusform>%n archivos a la papelera (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n collegamenti tolti dall'elenco</source>
            <translation>
                <numerusform>%n enlace quitado de la lista</numerusform>
                <numerusform>%n enlaces quitados de la lista</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Ningún archivo sin usar</translation>
        </message>
        <message numerus="yes">
            <source>Cestino svuotato: %n elementi, %1 MB liberati</source>
            <translation>
                <numerusform>Papelera vaciada: %n elemento, %1 MB liberados</numerusform>
                <numerusform>Papelera vaciada: %n elementos, %1 MB liberados</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 file non trovati</source>
            <translation>%1: %2 archivos no encontrados</translation>
        </message>
        <message>
            <source>immagini e video non trovati sul disco (%1)</source>
            <translation>imágenes y vídeos no encontrados en el disco (%1)</translation>
        </message>
        <message>
            <source>nessuna slide con testo o media</source>
            <translation>ninguna diapositiva con texto o medios</translation>
        </message>
        <message>
            <source>già in scaletta</source>
            <translation>ya en el orden del servicio</translation>
        </message>
        <message>
            <source>nessuna scaletta</source>
            <translation>ningún orden del servicio</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n canzoni</source>
            <translation>
                <numerusform>Importada %n canción</numerusform>
                <numerusform>Importadas %n canciones</numerusform>
            </translation>
        </message>
        <message>
            <source>1 presentazione con immagini aggiunta come blocco</source>
            <translation>1 presentación con imágenes añadida como bloque</translation>
        </message>
        <message numerus="yes">
            <source>%n presentazioni con immagini aggiunte come blocchi</source>
            <translation>
                <numerusform>%n presentación con imágenes añadida como bloque</numerusform>
                <numerusform>%n presentaciones con imágenes añadidas como bloques</numerusform>
            </translation>
        </message>
        <message>
            <source> · %1 immagini o video ritrovati in un'altra cartella</source>
            <translation> · %1 imágenes o vídeos encontrados en otra carpeta</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti già in corso</source>
            <translation>Ya hay una búsqueda de archivos que faltan en curso</translation>
        </message>
        <message>
            <source>Nessun file mancante</source>
            <translation>No falta ningún archivo</translation>
        </message>
        <message numerus="yes">
            <source>Ricerca di %n file mancanti in corso…</source>
            <translation>
                <numerusform>Buscando %n archivo que falta…</numerusform>
                <numerusform>Buscando %n archivos que faltan…</numerusform>
            </translation>
        </message>
        <message>
            <source>Ritrova i file mancanti</source>
            <translation>Encontrar los archivos que faltan</translation>
        </message>
        <message>
            <source>Ritrovati %1 file su %2 (%3 ancora mancanti)</source>
            <translation>Encontrados %1 de %2 archivos (%3 aún faltan)</translation>
        </message>
        <message numerus="yes">
            <source>Ritrovati tutti i %n file mancanti</source>
            <translation>
                <numerusform>Encontrado %n archivo que faltaba</numerusform>
                <numerusform>Encontrados los %n archivos que faltaban</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: ricerca interrotta</source>
            <translation>la carpeta no responde: búsqueda interrumpida</translation>
        </message>
        <message>
            <source>Raccolta dei file già in corso</source>
            <translation>Ya se están recopilando los archivos</translation>
        </message>
        <message>
            <source>Tutti i file dell'evento sono già nella libreria</source>
            <translation>Todos los archivos del evento ya están en la biblioteca</translation>
        </message>
        <message numerus="yes">
            <source>Raccolta di %n file in corso…</source>
            <translation>
                <numerusform>Recopilando %n archivo…</numerusform>
                <numerusform>Recopilando %n archivos…</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccogli i file dell'evento</source>
            <translation>Recopilar los archivos del evento</translation>
        </message>
        <message>
            <source>Nessun file raccolto</source>
            <translation>Ningún archivo recopilado</translation>
        </message>
        <message numerus="yes">
            <source>Raccolti %n file nella libreria (%1 MB)</source>
            <translation>
                <numerusform>%n archivo recopilado en la biblioteca (%1 MB)</numerusform>
                <numerusform>%n archivos recopilados en la biblioteca (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n già presenti, riusati</source>
            <translation>
                <numerusform>%n ya presente, reutilizado</numerusform>
                <numerusform>%n ya presentes, reutilizados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non raccolti: il disco non risponde</source>
            <translation>
                <numerusform>%n no recopilado: el disco no responde</numerusform>
                <numerusform>%n no recopilados: el disco no responde</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non leggibili</source>
            <translation>
                <numerusform>%n ilegible</numerusform>
                <numerusform>%n ilegibles</numerusform>
            </translation>
        </message>
        <message>
            <source> · nuova scaletta «%1»</source>
            <translation> · nuevo orden del servicio «%1»</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>«%1» no es un archivo</translation>
        </message>
        <message>
            <source>non è un file</source>
            <translation>no es un archivo</translation>
        </message>
        <message>
            <source>troppo grande</source>
            <translation>demasiado grande</translation>
        </message>
        <message>
            <source>il disco non risponde</source>
            <translation>el disco no responde</translation>
        </message>
        <message>
            <source>non importati: %1</source>
            <translation>no importados: %1</translation>
        </message>
        <message>
            <source>slide %1 troppo grande: non importata</source>
            <translation>diapositiva %1 demasiado grande: no importada</translation>
        </message>
        <message>
            <source>slide %1 non leggibile: saltata</source>
            <translation>diapositiva %1 no legible: omitida</translation>
        </message>
        <message>
            <source>slide %1 vuota: elementi non riconosciuti</source>
            <translation>diapositiva %1 vacía: elementos no reconocidos</translation>
        </message>
        <message>
            <source>slide %1 testo troppo lungo: tagliato</source>
            <translation>diapositiva %1 texto demasiado largo: recortado</translation>
        </message>
    </context>
    <context>
        <name>ShowDocument</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Nuevo evento</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Renombrar evento</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo del evento</translation>
        </message>
        <message>
            <source>Giorno 1</source>
            <translation>Día 1</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Escaleta</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Nueva escaleta</translation>
        </message>
        <message>
            <source>Rinomina scaletta</source>
            <translation>Renombrar escaleta</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Eliminar escaleta</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copia)</translation>
        </message>
        <message>
            <source>Duplica scaletta</source>
            <translation>Duplicar escaleta</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Añadir a la escaleta</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Quitar de la escaleta</translation>
        </message>
        <message>
            <source>Sposta nella scaletta</source>
            <translation>Mover en la escaleta</translation>
        </message>
        <message>
            <source>Sposta in un'altra scaletta</source>
            <translation>Mover a otra escaleta</translation>
        </message>
        <message>
            <source>Copia in un'altra scaletta</source>
            <translation>Copiar a otra escaleta</translation>
        </message>
        <message>
            <source>Cambia template</source>
            <translation>Cambiar plantilla</translation>
        </message>
        <message>
            <source>Cambia arrangiamento</source>
            <translation>Cambiar arreglo</translation>
        </message>
        <message>
            <source>Stile della slide</source>
            <translation>Estilo de la diapositiva</translation>
        </message>
        <message>
            <source>Aggiungi slide</source>
            <translation>Añadir diapositiva</translation>
        </message>
        <message>
            <source>Sposta slide</source>
            <translation>Mover diapositiva</translation>
        </message>
        <message>
            <source>Togli slide</source>
            <translation>Quitar diapositiva</translation>
        </message>
        <message>
            <source>Modifica slide</source>
            <translation>Editar diapositiva</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renombrar bloque</translation>
        </message>
        <message>
            <source>Nuova canzone</source>
            <translation>Nueva canción</translation>
        </message>
        <message>
            <source>Elimina canzone</source>
            <translation>Eliminar canción</translation>
        </message>
        <message>
            <source>Incolla slide</source>
            <translation>Pegar diapositivas</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Editar canción</translation>
        </message>
        <message>
            <source>Elimina «%1»</source>
            <translation>Eliminar «%1»</translation>
        </message>
        <message>
            <source>Importa file</source>
            <translation>Importar archivos</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>Evento</source>
            <translation>Evento</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Escaleta</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Plantillas</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medios</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Biblia</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mezclador de vídeo</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori</source>
            <translation>Soltar: el panel vuelve sobre la dirección y se cierra con un clic fuera</translation>
        </message>
        <message>
            <source>Fissa accanto alla regia: il blocco si stringe e resta tutto visibile</source>
            <translation>Fijar junto a la dirección: el bloque se estrecha y todo queda visible</translation>
        </message>
        <message>
            <source>Chiudi (Esc)</source>
            <translation>Cerrar (Esc)</translation>
        </message>
    </context>
    <context>
        <name>SlideBuilder</name>
        <message>
            <source>Canzone mancante</source>
            <translation>Canción no encontrada</translation>
        </message>
        <message>
            <source>la canzone "%1" non è più in libreria</source>
            <translation>la canción "%1" ya no está en la biblioteca</translation>
        </message>
        <message>
            <source>l'arrangiamento cita %1, che non esiste</source>
            <translation>el arreglo cita %1, que no existe</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n slide</source>
            <translation>
                <numerusform>%1 · %n diapositiva</numerusform>
                <numerusform>%1 · %n diapositivas</numerusform>
            </translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Bloque</translation>
        </message>
        <message>
            <source>1 immagine</source>
            <translation>1 imagen</translation>
        </message>
        <message numerus="yes">
            <source>%n immagini</source>
            <translation>
                <numerusform>%n imagen</numerusform>
                <numerusform>%n imágenes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n video</source>
            <translation>
                <numerusform>%n vídeo</numerusform>
                <numerusform>%n vídeos</numerusform>
            </translation>
        </message>
        <message>
            <source>1 testo</source>
            <translation>1 texto</translation>
        </message>
        <message numerus="yes">
            <source>%n testi</source>
            <translation>
                <numerusform>%n texto</numerusform>
                <numerusform>%n textos</numerusform>
            </translation>
        </message>
        <message>
            <source>vuoto</source>
            <translation>vacío</translation>
        </message>
        <message>
            <source>tipo di elemento sconosciuto: %1</source>
            <translation>tipo de bloque desconocido: %1</translation>
        </message>
    </context>
    <context>
        <name>SlideEditor</name>
        <message>
            <source>Aggiungi testi, forme e immagini dalla colonna a sinistra: si scelgono, si spostano, si ridimensionano e si mettono a livelli come in un template.</source>
            <translation>Añade textos, formas e imágenes desde la columna de la izquierda: se eligen, se mueven, se redimensionan y se ordenan en capas como en una plantilla.</translation>
        </message>
        <message>
            <source>Allineamento</source>
            <translation>Alineación</translation>
        </message>
        <message>
            <source>Applica a</source>
            <translation>Aplicar a</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · IN ALTO = DAVANTI</source>
            <translation>COMPOSICIÓN · ARRIBA = DELANTE</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · tela propria, come un template ma solo per questa slide</source>
            <translation>COMPOSICIÓN · lienzo propio, como una plantilla pero solo para esta diapositiva</translation>
        </message>
        <message>
            <source>COMPOSIZIONE</source>
            <translation>COMPOSICIÓN</translation>
        </message>
        <message>
            <source>Colore del testo</source>
            <translation>Color del texto</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composición</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Cursiva</translation>
        </message>
        <message>
            <source>DISEGNATI SU QUESTA SLIDE</source>
            <translation>DIBUJADOS EN ESTA DIAPOSITIVA</translation>
        </message>
        <message>
            <source>Dimensione</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Extra grassetto</source>
            <translation>Extra negrita</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Hecho</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Le correzioni valgono solo per questa slide: la Bibbia della fonte non cambia. «Torna al template» riporta il testo originale.</source>
            <translation>Las correcciones valen solo para esta diapositiva: la Biblia de origen no cambia. «Volver a la plantilla» devuelve el texto original.</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Ligera</translation>
        </message>
        <message>
            <source>Lo sfondo in onda resta sotto: per coprirlo aggiungi un riquadro grande quanto la slide.</source>
            <translation>El fondo en el aire queda debajo: para cubrirlo añade un recuadro tan grande como la diapositiva.</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Mayúsculas</translation>
        </message>
        <message>
            <source>Medio</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Editar la plantilla…</translation>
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
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>PARTE SCELTA: «%1»</source>
            <translation>PARTE ELEGIDA: «%1»</translation>
        </message>
        <message>
            <source>Per disegnare su questa slide usa AGGIUNGI a sinistra: forme, testi fissi, immagini.</source>
            <translation>Para dibujar en esta diapositiva usa AÑADIR a la izquierda: formas, textos fijos, imágenes.</translation>
        </message>
        <message>
            <source>Per riusarla in altre slide: «Salva come template…».</source>
            <translation>Para reutilizarla en otras diapositivas: «Guardar como plantilla…».</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.</source>
            <translation>Esta diapositiva se repite en el arreglo: el cambio vale para todas las repeticiones.</translation>
        </message>
        <message>
            <source>Questa slide</source>
            <translation>Esta diapositiva</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Guardar como plantilla…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Guardar la composición como plantilla</translation>
        </message>
        <message>
            <source>Seleziona una parte del testo per cambiarne font, peso, corsivo o colore</source>
            <translation>Selecciona una parte del texto para cambiar su fuente, grosor, cursiva o color</translation>
        </message>
        <message>
            <source>Semi grassetto</source>
            <translation>Semi negrita</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>TESTO DELLA SLIDE</source>
            <translation>TEXTO DE LA DIAPOSITIVA</translation>
        </message>
        <message>
            <source>TUTTO IL TESTO</source>
            <translation>TODO EL TEXTO</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Quitar el formato de la parte elegida</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Volver a la plantilla</translation>
        </message>
        <message>
            <source>Tutte le slide del blocco · clic per passare all'altra</source>
            <translation>Todas las diapositivas del bloque · clic para pasar a otra</translation>
        </message>
        <message>
            <source>Tutto il blocco</source>
            <translation>Todo el bloque</translation>
        </message>
        <message>
            <source>Tutto il gruppo</source>
            <translation>Todo el grupo</translation>
        </message>
        <message>
            <source>dal template</source>
            <translation>de la plantilla</translation>
        </message>
        <message>
            <source>font del testo</source>
            <translation>fuente del texto</translation>
        </message>
        <message>
            <source>peso del testo</source>
            <translation>grosor del texto</translation>
        </message>
        <message>
            <source>slide %1 di %2</source>
            <translation>diapositiva %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>SlideView</name>
        <message>
            <source>Media mancante</source>
            <translation>Falta el medio</translation>
        </message>
        <message>
            <source>fine</source>
            <translation>fin</translation>
        </message>
        <message>
            <source>file non riproducibile</source>
            <translation>archivo no reproducible</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>no empezó a tiempo</translation>
        </message>
    </context>
    <context>
        <name>SongDialog</name>
        <message>
            <source>Nuova canzone</source>
            <translation>Nueva canción</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Editar canción</translation>
        </message>
        <message>
            <source>Canzone creata</source>
            <translation>Canción creada</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Una riga vuota separa le slide. Le etichette si riconoscono da sole: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un ritornello riscritto uguale diventa una ripetizione. In testa si possono mettere Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</source>
            <translation>Una línea vacía separa las diapositivas. Las etiquetas se reconocen solas: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un estribillo reescrito igual se vuelve una repetición. Al principio se pueden poner Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</translation>
        </message>
        <message>
            <source>Prima riga</source>
            <translation>Primera línea</translation>
        </message>
        <message>
            <source>seconda riga</source>
            <translation>segunda línea</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Coro</translation>
        </message>
        <message>
            <source>Crea canzone</source>
            <translation>Crear canción</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Añadir también a la escaleta, después del bloque activo</translation>
        </message>
    </context>
    <context>
        <name>SongImport</name>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Strofa</source>
            <translation>Estrofa</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Coro</translation>
        </message>
        <message>
            <source>Bridge</source>
            <translation>Puente</translation>
        </message>
        <message>
            <source>Pre-ritornello</source>
            <translation>Precoro</translation>
        </message>
        <message>
            <source>Finale</source>
            <translation>Final</translation>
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
            <translation>Brevano · Escenario</translation>
        </message>
    </context>
    <context>
        <name>StageView</name>
        <message>
            <source>PUBBLICO SPENTO</source>
            <translation>PÚBLICO APAGADO</translation>
        </message>
        <message>
            <source>LOGO</source>
            <translation>LOGO</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>AL AIRE</translation>
        </message>
        <message>
            <source>TESTO SPENTO</source>
            <translation>TEXTO APAGADO</translation>
        </message>
    </context>
    <context>
        <name>TemplateContent</name>
        <message>
            <source>DOPO</source>
            <translation>DESPUÉS</translation>
        </message>
    </context>
    <context>
        <name>TemplateEditor</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copia)</translation>
        </message>
        <message>
            <source>Auto AB 123 CD: luci accese nel parcheggio</source>
            <translation>Coche AB 123 CD: luces encendidas en el aparcamiento</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Chiudi senza salvare</source>
            <translation>Cerrar sin guardar</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Duplicar plantilla</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplicar…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Giovanni 3:16 · Riveduta</source>
            <translation>Juan 3:16 · Riveduta</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>AL AIRE</translation>
        </message>
        <message>
            <source>Luce che sorge,
sei tu la mia canzone</source>
            <translation>Luz que amanece,
tú eres mi canción</translation>
        </message>
        <message>
            <source>MESSAGGIO AL PUBBLICO</source>
            <translation>MENSAJE AL PÚBLICO</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Nome del nuovo template</source>
            <translation>Nombre de la nueva plantilla</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Nueva plantilla</translation>
        </message>
        <message>
            <source>Nuovo template…</source>
            <translation>Nueva plantilla…</translation>
        </message>
        <message>
            <source>Nuovo, duplica, rinomina, elimina</source>
            <translation>Nueva, duplicar, renombrar, eliminar</translation>
        </message>
        <message>
            <source>Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna.</source>
            <translation>Porque de tal manera amó Dios al mundo, que ha dado a su Hijo unigénito, para que todo aquel que en él cree, no se pierda, mas tenga vida eterna.</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Predicación</translation>
        </message>
        <message>
            <source>Rinomina template</source>
            <translation>Renombrar plantilla</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renombrar…</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Salva o chiudi prima di cambiare template</source>
            <translation>Guarda o cierra antes de cambiar de plantilla</translation>
        </message>
        <message>
            <source>Sei qui con noi</source>
            <translation>Estás aquí con nosotros</translation>
        </message>
        <message>
            <source>Sei qui con noi,
presenza che non passa</source>
            <translation>Estás aquí con nosotros,
presencia que no pasa</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Sí, eliminar «%1»</translation>
        </message>
        <message>
            <source>TEMPLATE</source>
            <translation>PLANTILLA</translation>
        </message>
        <message>
            <source>TEMPLATE DEL PALCO</source>
            <translation>PLANTILLA DEL ESCENARIO</translation>
        </message>
        <message>
            <source>TIMER SUL PUBBLICO</source>
            <translation>TEMPORIZADOR EN PANTALLA</translation>
        </message>
        <message>
            <source>Template salvato</source>
            <translation>Plantilla guardada</translation>
        </message>
        <message>
            <source>Testo lungo di prova</source>
            <translation>Texto largo de prueba</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>modifiche da salvare</source>
            <translation>cambios sin guardar</translation>
        </message>
        <message>
            <source>«%1» spostato nel cestino della libreria</source>
            <translation>«%1» movida a la papelera de la biblioteca</translation>
        </message>
    </context>
    <context>
        <name>TimerDialog</name>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
        <message>
            <source>Il timer scelto (●) compare sul Palco e, col pulsante «Pubblico», anche sullo schermo del pubblico. Il suo aspetto si cambia nei template «Palco» e «Timer sul pubblico».</source>
            <translation>El temporizador elegido (●) aparece en el Escenario y, con el botón «Público», también en la pantalla del público. Su aspecto se cambia en las plantillas «Escenario» y «Temporizador para el público».</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Hecho</translation>
        </message>
        <message>
            <source>Durata</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Fino alle ore</source>
            <translation>Hasta la hora</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Cronómetro</translation>
        </message>
        <message>
            <source>Orario (ore:minuti)</source>
            <translation>Hora (horas:minutos)</translation>
        </message>
        <message>
            <source>Durata (minuti:secondi)</source>
            <translation>Duración (minutos:segundos)</translation>
        </message>
        <message>
            <source>Inizio</source>
            <translation>Inicio</translation>
        </message>
    </context>
    <context>
        <name>TimerService</name>
        <message>
            <source>Inizio</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Predicación</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Cronómetro</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Aggiunto: %1</source>
            <translation>Añadido: %1</translation>
        </message>
        <message>
            <source>Cerca canzone o passo biblico — es. Gv 3,16-18 · Sal 23 · luce che sorge</source>
            <translation>Buscar canción o pasaje bíblico — p. ej. Jn 3,16-18 · Sal 23 · luz que nace</translation>
        </message>
        <message>
            <source>aggiungi ↵</source>
            <translation>añadir ↵</translation>
        </message>
        <message>
            <source>Annulla: %1</source>
            <translation>Deshacer: %1</translation>
        </message>
        <message>
            <source>Ripeti: %1</source>
            <translation>Rehacer: %1</translation>
        </message>
        <message>
            <source>Spegni: il pubblico vede nero, il Palco resta attivo (⌘D)</source>
            <translation>Apagar: el público ve negro, el Escenario sigue activo (⌘D)</translation>
        </message>
        <message>
            <source>Accendi: il pubblico vede ciò che è in onda (⌘D)</source>
            <translation>Encender: el público ve lo que está en el aire (⌘D)</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>En directo</translation>
        </message>
        <message>
            <source>Diretta spenta</source>
            <translation>Salida apagada</translation>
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
            <translation>desde el Finder</translation>
        </message>
        <message>
            <source>da Esplora file</source>
            <translation>desde el Explorador de archivos</translation>
        </message>
        <message>
            <source>nel Finder</source>
            <translation>en el Finder</translation>
        </message>
        <message>
            <source>in Esplora file</source>
            <translation>en el Explorador de archivos</translation>
        </message>
        <message>
            <source>Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».</source>
            <translation>En el Finder: clic derecho en la carpeta de la biblioteca → «Mantener descargado».</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer (OneDrive: «Mantieni sempre su questo dispositivo»).</source>
            <translation>Configura la carpeta de la biblioteca como siempre disponible en este equipo (OneDrive: «Mantener siempre en este dispositivo»).</translation>
        </message>
        <message>
            <source>La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer per fare spazio, un video può mancare durante il servizio.</source>
            <translation>La biblioteca está en una carpeta sincronizada (%1): si los archivos se quitan del equipo para liberar espacio, puede faltar un vídeo durante el servicio.</translation>
        </message>
        <message>
            <source>Non riesco a creare il template «%1»</source>
            <translation>No se pudo crear la plantilla «%1»</translation>
        </message>
        <message>
            <source>Non riesco a salvare il template «%1»</source>
            <translation>No se pudo guardar la plantilla «%1»</translation>
        </message>
        <message>
            <source>Template «%1» creato dalla composizione</source>
            <translation>Plantilla «%1» creada a partir de la composición</translation>
        </message>
        <message>
            <source>Canc</source>
            <translation>Supr</translation>
        </message>
        <message>
            <source>Meno</source>
            <translation>Menos</translation>
        </message>
        <message>
            <source>Più</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer.</source>
            <translation>Configura la carpeta de la biblioteca como siempre disponible en este equipo.</translation>
        </message>
        <message>
            <source>dal gestore dei file</source>
            <translation>desde el gestor de archivos</translation>
        </message>
        <message>
            <source>nel gestore dei file</source>
            <translation>en el gestor de archivos</translation>
        </message>
    </context>
    <context>
        <name>VideoEditor</name>
        <message>
            <source>Video della slide</source>
            <translation>Vídeo de la diapositiva</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Fine qui</source>
            <translation>Terminar aquí</translation>
        </message>
        <message>
            <source>Inizio qui</source>
            <translation>Empezar aquí</translation>
        </message>
        <message>
            <source>Parte scelta: %1 → %2 (%3)</source>
            <translation>Parte elegida: %1 → %2 (%3)</translation>
        </message>
        <message>
            <source>Ripeti in loop la parte scelta</source>
            <translation>Repetir en bucle la parte elegida</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Tutto il video</source>
            <translation>Todo el vídeo</translation>
        </message>
        <message>
            <source>Prova</source>
            <translation>Probar</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pausa</translation>
        </message>
    </context>
</TS>
