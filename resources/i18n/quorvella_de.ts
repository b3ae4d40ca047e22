<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
    <context>
        <name>AudioOutputs</name>
        <message>
            <source>Nessuna uscita audio: la musica e l'audio dei video non si sentono</source>
            <translation>Kein Audioausgang: Musik und der Ton der Videos sind nicht zu hören</translation>
        </message>
    </context>
    <context>
        <name>AudioService</name>
        <message>
            <source>Brano non trovato: %1</source>
            <translation>Titel nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Brano non leggibile: %1</source>
            <translation>Titel nicht lesbar: %1</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>La playlist non c'è più: brani non aggiunti</source>
            <translation>Die Playlist gibt es nicht mehr: Titel nicht hinzugefügt</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano aggiunto</source>
            <translation>Der Ordner antwortet nicht: keine Titel hinzugefügt</translation>
        </message>
        <message>
            <source>Nessun file audio (mp3, m4a, wav, aiff, flac…)</source>
            <translation>Keine Audiodateien (mp3, m4a, wav, aiff, flac…)</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n brani</source>
            <translation>
                <numerusform>%n Titel hinzugefügt</numerusform>
                <numerusform>%n Titel hinzugefügt</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i brani trovati fin lì</source>
            <translation>der Ordner antwortet nicht: nur die bis dahin gefundenen Titel</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano trovato</source>
            <translation>Der Ordner antwortet nicht: keine Titel gefunden</translation>
        </message>
        <message>
            <source>Nella cartella non ci sono brani audio</source>
            <translation>Der Ordner enthält keine Audiotitel</translation>
        </message>
        <message numerus="yes">
            <source>Playlist «%1»: %n brani</source>
            <translation>
                <numerusform>Playlist „%1“: %n Titel</numerusform>
                <numerusform>Playlist „%1“: %n Titel</numerusform>
            </translation>
        </message>
        <message>
            <source>Formato non riconosciuto: usa .m3u, .m3u8 o la playlist XML dell'app Musica</source>
            <translation>Format nicht erkannt: .m3u, .m3u8 oder die XML-Playlist der Musik-App verwenden</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: il disco non risponde</source>
            <translation>%1 kann nicht gelesen werden: der Datenträger antwortet nicht</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1</source>
            <translation>%1 kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>Nessun brano trovato sul disco (i brani in streaming non si possono importare)</source>
            <translation>Keine Titel auf dem Datenträger gefunden (gestreamte Titel lassen sich nicht importieren)</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n playlist, %1 brani</source>
            <translation>
                <numerusform>%n Playlist importiert, %1 Titel</numerusform>
                <numerusform>%n Playlists importiert, %1 Titel</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non trovati o in streaming</source>
            <translation>
                <numerusform>%n nicht gefunden oder gestreamt</numerusform>
                <numerusform>%n nicht gefunden oder gestreamt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non controllati: il disco non risponde</source>
            <translation>
                <numerusform>%n nicht geprüft: der Datenträger antwortet nicht</numerusform>
                <numerusform>%n nicht geprüft: der Datenträger antwortet nicht</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file non audio lasciati fuori: %1</source>
            <translation>
                <numerusform>%n Datei ohne Audio ausgelassen: %1</numerusform>
                <numerusform>%n Dateien ohne Audio ausgelassen: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: troppo grande</source>
            <translation>%1 kann nicht gelesen werden: zu groß</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>„%1“ ist keine Datei</translation>
        </message>
    </context>
    <context>
        <name>BackgroundLayer</name>
        <message>
            <source>file non riproducibile</source>
            <translation>Datei nicht abspielbar</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>nicht rechtzeitig gestartet</translation>
        </message>
    </context>
    <context>
        <name>BackgroundService</name>
        <message>
            <source>HEVC senza hardware: %1 sfondi su %2 in H.264</source>
            <translation>Ohne HEVC-Hardware: %1 von %2 Hintergründen in H.264</translation>
        </message>
        <message>
            <source>HEVC con hardware: sfondi originali</source>
            <translation>Mit HEVC-Hardware: Original-Hintergründe</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Eingang %1</translation>
        </message>
    </context>
    <context>
        <name>BackgroundsBar</name>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Copia %1%</source>
            <translation>Kopie %1%</translation>
        </message>
        <message>
            <source>Nuova categoria di sfondi</source>
            <translation>Neue Hintergrundkategorie</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Rinomina categoria</source>
            <translation>Kategorie umbenennen</translation>
        </message>
        <message>
            <source>Nuova categoria</source>
            <translation>Neue Kategorie</translation>
        </message>
        <message>
            <source>Rinomina sfondo</source>
            <translation>Hintergrund umbenennen</translation>
        </message>
        <message>
            <source>Trascina per mostrare più righe di sfondi · doppio clic: tutti</source>
            <translation>Ziehen, um mehr Reihen von Hintergründen zu zeigen · Doppelklick: alle</translation>
        </message>
        <message>
            <source>SFONDI</source>
            <translation>HINTERGRÜNDE</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Tasto destro: rinomina o elimina</source>
            <translation>Rechtsklick: umbenennen oder löschen</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (gli sfondi restano)</source>
            <translation>Ja, «%1» löschen (die Hintergründe bleiben)</translation>
        </message>
        <message>
            <source>Video e immagini (o trascinali qui %1)</source>
            <translation>Videos und Bilder (oder hierher ziehen %1)</translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono</source>
            <translation>Klick: auf Sendung · ziehen zum Verschieben · Rechtsklick: Kategorien und Ton</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina</source>
            <translation>Klick: auf Sendung · ziehen zum Verschieben · Rechtsklick: Kategorien, umbenennen, löschen</translation>
        </message>
        <message>
            <source>Nuova categoria…</source>
            <translation>Neue Kategorie…</translation>
        </message>
        <message>
            <source>Sfondo chiaro (testo scuro)</source>
            <translation>Heller Hintergrund (dunkler Text)</translation>
        </message>
        <message>
            <source>Sfondo scuro (testo chiaro)</source>
            <translation>Dunkler Hintergrund (heller Text)</translation>
        </message>
        <message>
            <source>Sì, togli «%1» (va nel cestino della libreria)</source>
            <translation>Ja, «%1» entfernen (kommt in den Papierkorb der Bibliothek)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Hinzuzufügende Hintergründe</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Videos und Bilder (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>BlockMenu</name>
        <message>
            <source>Arrangiamento per questa scaletta</source>
            <translation>Ablauf für diesen Ablaufplan</translation>
        </message>
        <message>
            <source>Sigle dei gruppi in ordine, es. S1 R S2 R B R</source>
            <translation>Gruppenkürzel der Reihe nach, z. B. S1 R S2 R B R</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Block umbenennen</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>◀ Sposta prima</source>
            <translation>◀ Nach vorne</translation>
        </message>
        <message>
            <source>Sposta dopo ▶</source>
            <translation>Nach hinten ▶</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Arrangiamento…</source>
            <translation>Ablauf…</translation>
        </message>
        <message>
            <source>Modifica testo della canzone…</source>
            <translation>Liedtext bearbeiten…</translation>
        </message>
        <message>
            <source>Copia in</source>
            <translation>Kopieren nach</translation>
        </message>
        <message>
            <source>Sposta in</source>
            <translation>Verschieben nach</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Aus dem Ablaufplan entfernen</translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message>
            <source>Scaletta vuota</source>
            <translation>Leerer Ablauf</translation>
        </message>
        <message>
            <source>Cerca una canzone o un passo in alto, usa + nella scaletta,</source>
            <translation>Suche oben nach einem Lied oder einer Bibelstelle, nutze + im Ablauf,</translation>
        </message>
        <message>
            <source>oppure trascina qui canzoni o file %1.</source>
            <translation>oder ziehe Lieder oder Dateien %1 hierher.</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Leerer Block</translation>
        </message>
        <message>
            <source>Trascina qui %1 immagini, video, PDF o PowerPoint,</source>
            <translation>Ziehe Bilder, Videos, PDF- oder PowerPoint-Dateien %1 hierher,</translation>
        </message>
        <message>
            <source>oppure usa «Testo» e «File…» qui sopra.</source>
            <translation>oder nutze oben «Text» und «Datei…».</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Block umbenennen</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Blocco precedente (PgUp): %1</source>
            <translation>Vorheriger Block (Bild↑): %1</translation>
        </message>
        <message>
            <source>Blocco successivo (PgDn): %1</source>
            <translation>Nächster Block (Bild↓): %1</translation>
        </message>
        <message>
            <source>Aggiungi file al blocco</source>
            <translation>Dateien zum Block hinzufügen</translation>
        </message>
        <message>
            <source>Immagini, video e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</source>
            <translation>Bilder, Videos und Präsentationen (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Incolla in fondo</source>
            <translation>Am Ende einfügen</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo</source>
            <translation>Textfolie hinzufügen</translation>
        </message>
        <message>
            <source>Aggiungi una composizione</source>
            <translation>Komposition hinzufügen</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni…</source>
            <translation>Bilder, Videos oder Präsentationen hinzufügen…</translation>
        </message>
        <message>
            <source>Rinomina il blocco…</source>
            <translation>Block umbenennen…</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Vorlage bearbeiten…</translation>
        </message>
        <message>
            <source>Manda in onda l'inizio di %1</source>
            <translation>Anfang von %1 auf Sendung</translation>
        </message>
        <message>
            <source>Preparo le slide…</source>
            <translation>Folien werden vorbereitet…</translation>
        </message>
        <message numerus="yes">
            <source>%n scelte · ⌘C copia</source>
            <translation>
                <numerusform>%n ausgewählt · ⌘C kopiert</numerusform>
                <numerusform>%n ausgewählt · ⌘C kopiert</numerusform>
            </translation>
        </message>
        <message>
            <source> · ⌫ toglie</source>
            <translation> · ⌫ entfernt</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo (usa il template del blocco)</source>
            <translation>Textfolie hinzufügen (mit der Vorlage des Blocks)</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Komposition</translation>
        </message>
        <message>
            <source>Una slide disegnata liberamente: forme, testi, immagini e livelli, come un template ma solo per lei</source>
            <translation>Eine frei gestaltete Folie: Formen, Texte, Bilder und Ebenen, wie eine Vorlage, aber nur für diese Folie</translation>
        </message>
        <message>
            <source>Vuota</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Con gli ingressi video</source>
            <translation>Mit den Videoeingängen</translation>
        </message>
        <message>
            <source>Un ingresso a tutto schermo</source>
            <translation>Ein Eingang im Vollbild</translation>
        </message>
        <message>
            <source>Due affiancati</source>
            <translation>Zwei nebeneinander</translation>
        </message>
        <message>
            <source>Riquadro nell'angolo</source>
            <translation>Bild im Bild in der Ecke</translation>
        </message>
        <message>
            <source>Quattro in griglia</source>
            <translation>Vier im Raster</translation>
        </message>
        <message>
            <source>Da un template</source>
            <translation>Aus einer Vorlage</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Dateien…</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video, PDF o PowerPoint (o trascinali qui %1)</source>
            <translation>Bilder, Videos, PDF oder PowerPoint hinzufügen (oder hierher ziehen %1)</translation>
        </message>
        <message>
            <source>Dimensione delle slide (⌘+ / ⌘−)</source>
            <translation>Foliengröße (⌘+ / ⌘−)</translation>
        </message>
        <message>
            <source>Modifica slide…</source>
            <translation>Folie bearbeiten…</translation>
        </message>
        <message>
            <source>Taglia il video e ripetizione…</source>
            <translation>Video schneiden und wiederholen…</translation>
        </message>
        <message>
            <source>Modifica tutto il blocco…</source>
            <translation>Ganzen Block bearbeiten…</translation>
        </message>
        <message numerus="yes">
            <source>Copia %n slide</source>
            <translation>
                <numerusform>%n Folie kopieren</numerusform>
                <numerusform>%n Folien kopieren</numerusform>
            </translation>
        </message>
        <message>
            <source>Copia</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Incolla dopo questa</source>
            <translation>Danach einfügen</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Zurück zur Vorlage</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Als Vorlage speichern…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Komposition als Vorlage speichern</translation>
        </message>
        <message numerus="yes">
            <source>Togli %n slide</source>
            <translation>
                <numerusform>%n Folie entfernen</numerusform>
                <numerusform>%n Folien entfernen</numerusform>
            </translation>
        </message>
        <message>
            <source>Togli dal blocco</source>
            <translation>Aus dem Block entfernen</translation>
        </message>
    </context>
    <context>
        <name>CanvasEditor</name>
        <message>
            <source>LIVELLI · IN ALTO = DAVANTI</source>
            <translation>EBENEN · OBEN = VORNE</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>Kopie</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Riquadro</source>
            <translation>Kasten</translation>
        </message>
        <message>
            <source>Ellisse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Banda diagonale</source>
            <translation>Diagonales Band</translation>
        </message>
        <message>
            <source>Triangolo</source>
            <translation>Dreieck</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Eingang %1</translation>
        </message>
        <message>
            <source>Immagine non copiata</source>
            <translation>Bild nicht kopiert</translation>
        </message>
        <message>
            <source>Immagine</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Immagine o SVG</source>
            <translation>Bild oder SVG</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Bilder (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Più davanti</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>Più dietro</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>Mostra / nascondi</source>
            <translation>Einblenden / ausblenden</translation>
        </message>
        <message>
            <source>Raggruppa</source>
            <translation>Gruppieren</translation>
        </message>
        <message>
            <source>Separa il gruppo</source>
            <translation>Gruppierung aufheben</translation>
        </message>
        <message>
            <source>Duplica (⌘D)</source>
            <translation>Duplizieren (⌘D)</translation>
        </message>
        <message>
            <source>Elimina (⌫)</source>
            <translation>Löschen (⌫)</translation>
        </message>
        <message>
            <source>in gruppo · </source>
            <translation>gruppiert · </translation>
        </message>
        <message>
            <source>Sblocca</source>
            <translation>Entsperren</translation>
        </message>
        <message>
            <source>Blocca</source>
            <translation>Sperren</translation>
        </message>
        <message>
            <source>AGGIUNGI</source>
            <translation>HINZUFÜGEN</translation>
        </message>
        <message>
            <source>Banda</source>
            <translation>Band</translation>
        </message>
        <message>
            <source>Ingresso</source>
            <translation>Eingang</translation>
        </message>
        <message>
            <source>⇧ clic o trascina sul vuoto per sceglierne più d'uno · lucchetto sul livello per bloccarlo · tasto destro per duplicare, raggruppare, eliminare</source>
            <translation>⇧ Klick oder Ziehen ins Leere wählt mehrere · Schloss an der Ebene sperrt sie · Rechtsklick zum Duplizieren, Gruppieren, Löschen</translation>
        </message>
        <message>
            <source>Annulla (⌘Z)</source>
            <translation>Rückgängig (⌘Z)</translation>
        </message>
        <message>
            <source>Ripeti (⇧⌘Z)</source>
            <translation>Wiederholen (⇧⌘Z)</translation>
        </message>
        <message>
            <source>Fondo dell'anteprima</source>
            <translation>Vorschau-Hintergrund</translation>
        </message>
        <message>
            <source>Nessuno</source>
            <translation>Keiner</translation>
        </message>
        <message>
            <source>Nero</source>
            <comment>colore di fondo, non il peso del font</comment>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Sfondo in onda</source>
            <translation>Hintergrund auf Sendung</translation>
        </message>
        <message>
            <source>Clic sceglie · trascina sul vuoto = scelta ad area · trascina sposta (guide, ⌥ = libero) · angoli ridimensionano (⇧ = proporzioni) · maniglia tonda ruota (⇧ = 15°) · tasto destro = menu</source>
            <translation>Klick wählt · Ziehen ins Leere = Bereichsauswahl · Ziehen verschiebt (Hilfslinien, ⌥ = frei) · Ecken ändern die Größe (⇧ = Proportionen) · runder Griff dreht (⇧ = 15°) · Rechtsklick = Menü</translation>
        </message>
        <message>
            <source>PARTE SCELTA</source>
            <translation>GEWÄHLTER TEIL</translation>
        </message>
        <message>
            <source>SELEZIONA UNA PARTE</source>
            <translation>TEIL AUSWÄHLEN</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Formatierung des gewählten Teils entfernen</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Conferma il testo (anche clic fuori, Esc o ⌘Invio)</source>
            <translation>Text bestätigen (auch Klick daneben, Esc oder ⌘Eingabe)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Porta in primo piano</source>
            <translation>In den Vordergrund</translation>
        </message>
        <message>
            <source>Porta in fondo</source>
            <translation>In den Hintergrund</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Einblenden</translation>
        </message>
        <message>
            <source>Nascondi</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Testo della slide {testo}</source>
            <translation>Folientext {testo}</translation>
        </message>
        <message>
            <source>Riferimento / titolo {riferimento}</source>
            <translation>Stelle / Titel {riferimento}</translation>
        </message>
        <message>
            <source>Titolo {titolo}</source>
            <translation>Titel {titolo}</translation>
        </message>
        <message>
            <source>Palco: slide successiva {successivo}</source>
            <translation>Bühne: nächste Folie {successivo}</translation>
        </message>
        <message>
            <source>Palco: blocco successivo {blocco}</source>
            <translation>Bühne: nächster Block {blocco}</translation>
        </message>
        <message>
            <source>Ora {ora}</source>
            <translation>Uhrzeit {ora}</translation>
        </message>
        <message>
            <source>Timer {timer}</source>
            <translation>Timer {timer}</translation>
        </message>
        <message>
            <source>Nome del timer {titoloTimer}</source>
            <translation>Name des Timers {titoloTimer}</translation>
        </message>
        <message>
            <source>Messaggio {messaggio}</source>
            <translation>Nachricht {messaggio}</translation>
        </message>
        <message>
            <source>Palco: stato {stato}</source>
            <translation>Bühne: Status {stato}</translation>
        </message>
        <message>
            <source>Testo fisso…</source>
            <translation>Fester Text…</translation>
        </message>
        <message>
            <source>Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno</source>
            <translation>Wähle ein Element auf der Leinwand oder in der Ebenenliste, oder füge eines hinzu</translation>
        </message>
        <message numerus="yes">
            <source>%n elementi scelti</source>
            <translation>
                <numerusform>%n Element gewählt</numerusform>
                <numerusform>%n Elemente gewählt</numerusform>
            </translation>
        </message>
        <message>
            <source>Trascina per spostarli insieme, usa gli angoli per ridimensionarli insieme.</source>
            <translation>Ziehen, um sie gemeinsam zu verschieben; die Ecken ändern ihre Größe gemeinsam.</translation>
        </message>
        <message>
            <source>Livello bloccato: non si sposta né si modifica</source>
            <translation>Ebene gesperrt: sie lässt sich weder verschieben noch ändern</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Larghezza</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Altezza</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Rotazione °</source>
            <translation>Drehung °</translation>
        </message>
        <message>
            <source>Opacità %</source>
            <translation>Deckkraft %</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Contenuto</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Stärke</translation>
        </message>
        <message>
            <source>Dimensione max</source>
            <translation>Max. Größe</translation>
        </message>
        <message>
            <source>Dimensione min</source>
            <translation>Min. Größe</translation>
        </message>
        <message>
            <source>Interlinea %</source>
            <translation>Zeilenabstand %</translation>
        </message>
        <message>
            <source>Spaziatura</source>
            <translation>Laufweite</translation>
        </message>
        <message>
            <source>Allinea</source>
            <translation>Ausrichten</translation>
        </message>
        <message>
            <source>Verticale</source>
            <translation>Vertikal</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Schatten</translation>
        </message>
        <message>
            <source>Colore su fondo chiaro</source>
            <translation>Farbe auf hellem Hintergrund</translation>
        </message>
        <message>
            <source>Immagine intera</source>
            <translation>Ganzes Bild</translation>
        </message>
        <message>
            <source>Raggio angoli</source>
            <translation>Eckenradius</translation>
        </message>
        <message>
            <source>Sfumatura verso</source>
            <translation>Verlauf nach</translation>
        </message>
        <message>
            <source>Bordo</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Colore bordo</source>
            <translation>Rahmenfarbe</translation>
        </message>
        <message>
            <source>Sostituisci immagine…</source>
            <translation>Bild ersetzen…</translation>
        </message>
    </context>
    <context>
        <name>ColorField</name>
        <message>
            <source>dal template</source>
            <translation>aus der Vorlage</translation>
        </message>
        <message>
            <source>Altri…</source>
            <translation>Weitere…</translation>
        </message>
        <message>
            <source>Tutti i colori, anche con il contagocce</source>
            <translation>Alle Farben, auch mit der Pipette</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Farbe</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Chiudere Brevano?</source>
            <translation>Brevano beenden?</translation>
        </message>
        <message>
            <source>Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.</source>
            <translation>Alle Ausgänge werden ebenfalls ausgeschaltet: Publikum, Bühne, Bildmischer und die Netzwerkausgänge.</translation>
        </message>
        <message>
            <source>In questo momento il pubblico vede la proiezione.</source>
            <translation>Das Publikum sieht die Projektion gerade jetzt.</translation>
        </message>
        <message>
            <source>Chiudi Brevano</source>
            <translation>Brevano beenden</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Non riesco a salvare %1 file (il primo è «%2»: %3). Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>Ich kann %1 Dateien nicht speichern (die erste ist «%2»: %3). Die Änderungen bleiben im Speicher, ich versuche es alle 5 Sekunden erneut.</translation>
        </message>
        <message>
            <source>Non riesco a salvare «%1»: %2. Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>Ich kann «%1» nicht speichern: %2. Die Änderungen bleiben im Speicher, ich versuche es alle 5 Sekunden erneut.</translation>
        </message>
        <message>
            <source>Riprova</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Mostra la cartella</source>
            <translation>Ordner zeigen</translation>
        </message>
        <message>
            <source>Telecomando: troppi PIN sbagliati, nessun telefono nuovo può entrare (quelli già entrati funzionano).</source>
            <translation>Fernbedienung: zu viele falsche PINs, kein neues Telefon kann sich anmelden (bereits angemeldete funktionieren).</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Wieder freigeben</translation>
        </message>
        <message>
            <source>Sfondo «%1» non riprodotto (%2): resta quello di prima.</source>
            <translation>Hintergrund «%1» nicht abgespielt (%2): der vorige bleibt.</translation>
        </message>
        <message>
            <source>Video «%1» non riprodotto (%2): in sala restano sfondo e testo.</source>
            <translation>Video «%1» nicht abgespielt (%2): im Saal bleiben Hintergrund und Text.</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1 (Impostazioni)</source>
            <translation>Brevano %1 ist verfügbar (Einstellungen)</translation>
        </message>
    </context>
    <context>
        <name>ConverterDialog</name>
        <message>
            <source>Questa presentazione va salvata in un altro formato</source>
            <translation>Diese Präsentation muss in einem anderen Format gespeichert werden</translation>
        </message>
        <message>
            <source>«%1» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.</source>
            <translation>«%1» ist eine Keynote-Datei oder eine PowerPoint im alten Format (.ppt). Brevano liest PowerPoint-.pptx und PDF selbst: als .pptx speichern oder als PDF exportieren und erneut hineinziehen.</translation>
        </message>
        <message>
            <source>In Keynote: File → Esporta come → PowerPoint o PDF. In PowerPoint: File → Salva con nome → .pptx. Se su questo computer ci sono Keynote o LibreOffice, Brevano li usa da solo.</source>
            <translation>In Keynote: Ablage → Exportieren → PowerPoint oder PDF. In PowerPoint: Datei → Speichern unter → .pptx. Sind Keynote oder LibreOffice auf diesem Computer, nutzt Brevano sie selbst.</translation>
        </message>
        <message>
            <source>Ho capito</source>
            <translation>Verstanden</translation>
        </message>
    </context>
    <context>
        <name>ExportDialog</name>
        <message>
            <source>Esporta canzoni</source>
            <translation>Lieder exportieren</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n canzoni</source>
            <translation>
                <numerusform>%1 · %n Lied</numerusform>
                <numerusform>%1 · %n Lieder</numerusform>
            </translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>PDF da stampare</source>
            <translation>PDF zum Drucken</translation>
        </message>
        <message>
            <source>Una canzone per pagina, con l'ordine delle strofe. Per musicisti e cantanti.</source>
            <translation>Ein Lied pro Seite, mit der Reihenfolge der Strophen. Für Musiker und Sänger.</translation>
        </message>
        <message>
            <source>OpenLyrics (.xml)</source>
            <translation>OpenLyrics (.xml)</translation>
        </message>
        <message>
            <source>Per altri programmi (OpenLP, FreeWorship…) e altre Brevano: strofe e ordine restano.</source>
            <translation>Für andere Programme (OpenLP, FreeWorship…) und andere Brevano: Strophen und Reihenfolge bleiben.</translation>
        </message>
        <message>
            <source>Testo (.txt)</source>
            <translation>Text (.txt)</translation>
        </message>
        <message>
            <source>Leggibile ovunque; Brevano lo reimporta senza perdite.</source>
            <translation>Überall lesbar; Brevano importiert es verlustfrei wieder.</translation>
        </message>
        <message>
            <source>Salva il PDF…</source>
            <translation>PDF speichern…</translation>
        </message>
        <message>
            <source>Scegli la cartella…</source>
            <translation>Ordner wählen…</translation>
        </message>
        <message>
            <source>Salva il PDF</source>
            <translation>PDF speichern</translation>
        </message>
        <message>
            <source>Cartella in cui esportare (un file per canzone)</source>
            <translation>Ordner für den Export (eine Datei pro Lied)</translation>
        </message>
    </context>
    <context>
        <name>FileChooser</name>
        <message>
            <source>Cartella</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Unità</source>
            <translation>Laufwerk</translation>
        </message>
    </context>
    <context>
        <name>ImportDialog</name>
        <message>
            <source>Importa</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Canzoni da file</source>
            <translation>Lieder aus Dateien</translation>
        </message>
        <message>
            <source>ProPresenter 7 (.pro), OpenLyrics (.xml), testo (.txt). Si possono anche trascinare i file direttamente nella scaletta.</source>
            <translation>ProPresenter 7 (.pro), OpenLyrics (.xml), Text (.txt). Die Dateien lassen sich auch direkt in den Ablauf ziehen.</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Auch in den Ablauf einfügen, nach dem aktiven Block</translation>
        </message>
        <message>
            <source>Scegli file…</source>
            <translation>Dateien wählen…</translation>
        </message>
        <message>
            <source>Librerie di ProPresenter su questo %1</source>
            <translation>ProPresenter-Bibliotheken auf diesem %1</translation>
        </message>
        <message>
            <source>Nessuna libreria di ProPresenter trovata.</source>
            <translation>Keine ProPresenter-Bibliothek gefunden.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n file</source>
            <translation>
                <numerusform>%1 · %n Datei</numerusform>
                <numerusform>%1 · %n Dateien</numerusform>
            </translation>
        </message>
        <message>
            <source>Si importano solo le presentazioni con testo; quelle già importate vengono saltate.</source>
            <translation>Nur Präsentationen mit Text werden importiert; bereits importierte werden übersprungen.</translation>
        </message>
        <message>
            <source>Importa le librerie scelte</source>
            <translation>Gewählte Bibliotheken importieren</translation>
        </message>
        <message>
            <source>Slide: presentazioni, immagini e video</source>
            <translation>Folien: Präsentationen, Bilder und Videos</translation>
        </message>
        <message>
            <source>PowerPoint (.pptx), PDF, immagini e video diventano slide di un blocco nuovo, dopo il blocco attivo. Ogni pagina è una slide. Brevano legge i PowerPoint da solo, senza altri programmi.</source>
            <translation>PowerPoint (.pptx), PDF, Bilder und Videos werden zu Folien eines neuen Blocks nach dem aktiven Block. Jede Seite ist eine Folie. Brevano liest PowerPoint-Dateien selbst, ohne andere Programme.</translation>
        </message>
        <message>
            <source>Scegli presentazioni o media…</source>
            <translation>Präsentationen oder Medien wählen…</translation>
        </message>
        <message>
            <source>Sfondi: video e immagini</source>
            <translation>Hintergründe: Videos und Bilder</translation>
        </message>
        <message>
            <source>MP4, MOV, PNG, JPG, WEBP, HEIC. Vengono copiati nella cartella Sfondi della libreria; miniatura e tono si calcolano da soli. Se in basso è scelta una categoria, entrano in quella.</source>
            <translation>MP4, MOV, PNG, JPG, WEBP, HEIC. Sie werden in den Ordner Hintergründe der Bibliothek kopiert; Vorschaubild und Helligkeit werden selbst berechnet. Ist unten eine Kategorie gewählt, kommen sie in diese.</translation>
        </message>
        <message>
            <source>Scegli video o immagini…</source>
            <translation>Videos oder Bilder wählen…</translation>
        </message>
        <message>
            <source>Canzoni da importare</source>
            <translation>Zu importierende Lieder</translation>
        </message>
        <message>
            <source>Canzoni (*.pro *.xml *.txt)</source>
            <translation>Lieder (*.pro *.xml *.txt)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Presentazioni, immagini o video</source>
            <translation>Präsentationen, Bilder oder Videos</translation>
        </message>
        <message>
            <source>Presentazioni e media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</source>
            <translation>Präsentationen und Medien (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Hinzuzufügende Hintergründe</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Videos und Bilder (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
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
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>InputView</name>
        <message>
            <source>Ingresso %1</source>
            <translation>Eingang %1</translation>
        </message>
        <message>
            <source>nessun segnale</source>
            <translation>kein Signal</translation>
        </message>
    </context>
    <context>
        <name>JsonFiles</name>
        <message>
            <source>Scrittura non riuscita</source>
            <translation>Schreiben fehlgeschlagen</translation>
        </message>
        <message>
            <source>Copia di conflitto di «%1» non riuscita</source>
            <translation>Konfliktkopie von «%1» fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>LiveInputs</name>
        <message>
            <source>Ingresso di prova %1</source>
            <translation>Testeingang %1</translation>
        </message>
    </context>
    <context>
        <name>MessageDialog</name>
        <message>
            <source>Messaggio</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>z. B. 5 Minuten · Auto AB 123 CD: Licht an</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>An die Bühne</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>An das Publikum</translation>
        </message>
        <message>
            <source>RECENTI</source>
            <translation>ZULETZT</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>Brevano · Pubblico</source>
            <translation>Brevano · Publikum</translation>
        </message>
        <message>
            <source>saltati</source>
            <translation>ausgelassen</translation>
        </message>
    </context>
    <context>
        <name>OutputBox</name>
        <message>
            <source>Spenta</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Automatico (secondo schermo)</source>
            <translation>Automatisch (zweiter Bildschirm)</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Fenster (zum Ausprobieren)</translation>
        </message>
        <message>
            <source>Schermo scelto non trovato (ora in finestra)</source>
            <translation>Gewählter Bildschirm nicht gefunden (jetzt im Fenster)</translation>
        </message>
        <message>
            <source>principale</source>
            <translation>Hauptbildschirm</translation>
        </message>
    </context>
    <context>
        <name>OutputManager</name>
        <message>
            <source>Pubblico</source>
            <translation>Publikum</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Bildmischer</translation>
        </message>
        <message>
            <source>Uscita %1: lo schermo scelto non è stato trovato (o non è riconoscibile con certezza), ora è in una finestra. Sceglilo in Impostazioni → Uscite e schermi.</source>
            <translation>Ausgang %1: Der gewählte Bildschirm wurde nicht gefunden (oder ist nicht sicher erkennbar), er ist jetzt in einem Fenster. Wähle ihn unter Einstellungen → Ausgänge und Bildschirme.</translation>
        </message>
    </context>
    <context>
        <name>PanelAudio</name>
        <message>
            <source>Nessun brano</source>
            <translation>Kein Titel</translation>
        </message>
        <message>
            <source>in dissolvenza…</source>
            <translation>wird ausgeblendet…</translation>
        </message>
        <message>
            <source>Doppio clic su un brano per suonarlo</source>
            <translation>Doppelklick auf einen Titel spielt ihn ab</translation>
        </message>
        <message>
            <source>Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito</source>
            <translation>Sanfter Stopp (%1 ms, wie die Hintergrundblende) · erneut: sofort</translation>
        </message>
        <message>
            <source>Nessuna playlist</source>
            <translation>Keine Playlist</translation>
        </message>
        <message>
            <source>Nuova playlist</source>
            <translation>Neue Playlist</translation>
        </message>
        <message>
            <source>Nuova playlist…</source>
            <translation>Neue Playlist…</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Lettura dei brani in corso…</source>
            <translation>Titel werden gelesen…</translation>
        </message>
        <message>
            <source>Da una cartella di brani…</source>
            <translation>Aus einem Ordner mit Titeln…</translation>
        </message>
        <message>
            <source>Importa M3U o playlist dell'app Musica…</source>
            <translation>M3U oder Playlist der Musik-App importieren…</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Rinomina playlist</source>
            <translation>Playlist umbenennen</translation>
        </message>
        <message>
            <source>Elimina playlist</source>
            <translation>Playlist löschen</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (i brani restano sul disco)</source>
            <translation>Ja, „%1“ löschen (die Titel bleiben auf der Festplatte)</translation>
        </message>
        <message>
            <source>Una volta</source>
            <translation>Einmal</translation>
        </message>
        <message>
            <source>Ripeti playlist</source>
            <translation>Playlist wiederholen</translation>
        </message>
        <message>
            <source>Ripeti brano</source>
            <translation>Titel wiederholen</translation>
        </message>
        <message>
            <source>mancante</source>
            <translation>fehlt</translation>
        </message>
        <message>
            <source>Togli dalla playlist (il file resta)</source>
            <translation>Aus der Playlist nehmen (die Datei bleibt)</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>Crea una playlist con +, oppure trascina qui brani o una cartella %1.</source>
            <translation>Erstelle eine Playlist mit + oder ziehe Titel oder einen Ordner %1 hierher.</translation>
        </message>
        <message>
            <source>Trascina qui brani o cartelle %1, oppure usa «Aggiungi brani…».</source>
            <translation>Ziehe Titel oder Ordner %1 hierher oder nutze „Titel hinzufügen…“.</translation>
        </message>
        <message>
            <source>Suona</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Togli dalla playlist</source>
            <translation>Aus der Playlist nehmen</translation>
        </message>
        <message>
            <source>Aggiungi brani…</source>
            <translation>Titel hinzufügen…</translation>
        </message>
        <message>
            <source>I brani restano nelle loro cartelle: la playlist li collega</source>
            <translation>Die Titel bleiben in ihren Ordnern: die Playlist verknüpft sie</translation>
        </message>
        <message>
            <source>Spotify e Apple Music in streaming non si possono suonare da altre app: si importano le playlist dell'app Musica con i brani che hai come file.</source>
            <translation>Spotify und Apple Music im Streaming lassen sich nicht aus anderen Apps abspielen: importiert werden die Playlists der Musik-App mit den Titeln, die du als Dateien hast.</translation>
        </message>
        <message>
            <source>Cartella di brani (anche le sottocartelle)</source>
            <translation>Ordner mit Titeln (auch Unterordner)</translation>
        </message>
        <message>
            <source>Playlist da importare</source>
            <translation>Zu importierende Playlist</translation>
        </message>
        <message>
            <source>Playlist (*.m3u *.m3u8 *.xml)</source>
            <translation>Playlists (*.m3u *.m3u8 *.xml)</translation>
        </message>
        <message>
            <source>Brani da aggiungere</source>
            <translation>Hinzuzufügende Titel</translation>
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
            <translation>Hinzugefügt: %1</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>In der Zwischenablage ist kein Text</translation>
        </message>
        <message>
            <source>pubblico dominio</source>
            <translation>gemeinfrei</translation>
        </message>
        <message>
            <source>Scrivi il passo: Gv 3,16-18 · Sal 23</source>
            <translation>Stelle eingeben: Joh 3,16-18 · Ps 23</translation>
        </message>
        <message>
            <source>Incolla passo da un'altra Bibbia</source>
            <translation>Stelle aus einer anderen Bibel einfügen</translation>
        </message>
        <message>
            <source>Per NR06, CEI, TILC…: copia il brano dalla tua fonte e incollalo qui (anche con ⌘V)</source>
            <translation>Für NR06, CEI, TILC…: Stelle aus deiner Quelle kopieren und hier einfügen (auch mit ⌘V)</translation>
        </message>
        <message>
            <source>Libri</source>
            <translation>Bücher</translation>
        </message>
        <message>
            <source>Antico Testamento</source>
            <translation>Altes Testament</translation>
        </message>
        <message>
            <source>Nuovo Testamento</source>
            <translation>Neues Testament</translation>
        </message>
        <message>
            <source>⇧-clic su un altro versetto per scegliere fino a lì</source>
            <translation>⇧-Klick auf einen anderen Vers wählt bis dorthin</translation>
        </message>
        <message>
            <source>Clic sul primo versetto, oppure aggiungi il capitolo intero</source>
            <translation>Klick auf den ersten Vers, oder das ganze Kapitel hinzufügen</translation>
        </message>
        <message>
            <source>Aggiungi %1</source>
            <translation>%1 hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>PanelEvento</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Neue Veranstaltung</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Veranstaltung umbenennen</translation>
        </message>
        <message>
            <source>Eventi</source>
            <translation>Veranstaltungen</translation>
        </message>
        <message>
            <source>Apri</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Ja, «%1» löschen (kommt in den Papierkorb)</translation>
        </message>
        <message>
            <source>Azioni</source>
            <translation>Aktionen</translation>
        </message>
        <message>
            <source>Rinomina</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Logo dell'evento…</source>
            <translation>Veranstaltungslogo…</translation>
        </message>
        <message>
            <source>Usa il logo di Brevano</source>
            <translation>Brevano-Logo verwenden</translation>
        </message>
        <message>
            <source>Logo in uscita</source>
            <translation>Logo auf Sendung</translation>
        </message>
        <message>
            <source>Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.</source>
            <translation>Geht mit der Logo-Taste (F12 oder L) auf Sendung. Zum Ändern auf das Bild klicken.</translation>
        </message>
        <message>
            <source>Logo dell'evento (tasto Logo)</source>
            <translation>Veranstaltungslogo (Logo-Taste)</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Bilder (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PanelImpostazioni</name>
        <message>
            <source>Scuro</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Sistema</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Indirizzo copiato</source>
            <translation>Adresse kopiert</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Tema della regia</source>
            <translation>Design des Regiefensters</translation>
        </message>
        <message>
            <source>Telecomando</source>
            <translation>Fernbedienung</translation>
        </message>
        <message>
            <source>Acceso</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Spento</source>
            <translation>Aus</translation>
        </message>
        <message numerus="yes">
            <source>%n collegati</source>
            <translation>
                <numerusform>%n verbunden</numerusform>
                <numerusform>%n verbunden</numerusform>
            </translation>
        </message>
        <message>
            <source>nessun telefono collegato</source>
            <translation>kein Telefon verbunden</translation>
        </message>
        <message>
            <source>telefono o tablet nella stessa rete Wi-Fi</source>
            <translation>Telefon oder Tablet im selben WLAN</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Einschalten</translation>
        </message>
        <message>
            <source>Inquadra con la fotocamera del telefono:</source>
            <translation>Mit der Kamera des Telefons scannen:</translation>
        </message>
        <message>
            <source>Oppure apri nel browser del telefono:</source>
            <translation>Oder im Browser des Telefons öffnen:</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Nuovo accesso</source>
            <translation>Neuer Zugang</translation>
        </message>
        <message>
            <source>PIN e QR nuovi: tutti i telefoni vengono scollegati e devono rientrare</source>
            <translation>Neue PIN und neuer QR-Code: Alle Telefone werden getrennt und müssen sich neu anmelden</translation>
        </message>
        <message>
            <source>Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.</source>
            <translation>Zu viele falsche PINs: Kein neues Telefon kann sich anmelden. Bereits angemeldete funktionieren weiter.</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Reaktivieren</translation>
        </message>
        <message>
            <source>Telefoni entrati</source>
            <translation>Angemeldete Telefone</translation>
        </message>
        <message>
            <source>Scollega</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>Scollega tutti</source>
            <translation>Alle trennen</translation>
        </message>
        <message>
            <source>Lingua</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Dissolvenze</source>
            <translation>Überblendungen</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Logo-Taste (F12)</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo der Veranstaltung</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Nur Schwarz</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>Mostra la libreria %1</source>
            <translation>Bibliothek %1 zeigen</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importieren…</translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Unbenutzte Dateien…</translation>
        </message>
        <message>
            <source>I file collegati non si cancellano mai: si tolgono solo dall'elenco</source>
            <translation>Verknüpfte Dateien werden nie gelöscht, nur aus der Liste entfernt</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</source>
            <translation>
                <numerusform>Ja, %n Element entfernen, das keine Veranstaltung nutzt (%1 MB in den Papierkorb)</numerusform>
                <numerusform>Ja, %n Elemente entfernen, die keine Veranstaltung nutzt (%1 MB in den Papierkorb)</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Keine unbenutzten Dateien</translation>
        </message>
        <message>
            <source>Svuota il cestino (%1 MB)…</source>
            <translation>Papierkorb leeren (%1 MB)…</translation>
        </message>
        <message>
            <source>Sì, elimina definitivamente %1 MB</source>
            <translation>Ja, %1 MB endgültig löschen</translation>
        </message>
        <message>
            <source>Il cestino si svuota da solo dopo 30 giorni.</source>
            <translation>Der Papierkorb leert sich nach 30 Tagen von selbst.</translation>
        </message>
        <message>
            <source>Aggiornamenti</source>
            <translation>Aktualisierungen</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 verfügbar</translation>
        </message>
        <message>
            <source>Brevano %1</source>
            <translation>Brevano %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Wird geprüft…</translation>
        </message>
        <message>
            <source>è l'ultima versione</source>
            <translation>ist die neueste Version</translation>
        </message>
        <message>
            <source>nessuna risposta dal sito</source>
            <translation>keine Antwort von der Website</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Herunterladen</translation>
        </message>
        <message>
            <source>Controlla</source>
            <translation>Prüfen</translation>
        </message>
        <message>
            <source>Per installarla chiudi Brevano e avvia il programma di installazione della nuova versione: la libreria e le impostazioni restano come sono.</source>
            <translation>Zum Installieren Brevano schließen und das Installationsprogramm der neuen Version starten: Bibliothek und Einstellungen bleiben erhalten.</translation>
        </message>
        <message>
            <source>Non segnalare più questa versione</source>
            <translation>Diese Version nicht mehr melden</translation>
        </message>
        <message>
            <source>Controlla da solo (al massimo una volta al giorno)</source>
            <translation>Selbst prüfen (höchstens einmal am Tag)</translation>
        </message>
        <message>
            <source>Tutte le impostazioni (uscite, sorgenti video…)</source>
            <translation>Alle Einstellungen (Ausgänge, Videoquellen…)</translation>
        </message>
    </context>
    <context>
        <name>PanelLibreria</name>
        <message>
            <source>Aggiunta: %1</source>
            <translation>Hinzugefügt: %1</translation>
        </message>
        <message numerus="yes">
            <source>Filtra le %n canzoni…</source>
            <translation>
                <numerusform>Das %n Lied filtern…</numerusform>
                <numerusform>Die %n Lieder filtern…</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Nuova canzone (incolla o scrivi il testo)…</source>
            <translation>Neues Lied (Text einfügen oder schreiben)…</translation>
        </message>
        <message>
            <source>Importa (ProPresenter, OpenLyrics, testo)…</source>
            <translation>Importieren (ProPresenter, OpenLyrics, Text)…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n canzoni scelte…</source>
            <translation>
                <numerusform>Das %n gewählte Lied exportieren…</numerusform>
                <numerusform>Die %n gewählten Lieder exportieren…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta tutte le canzoni…</source>
            <translation>Alle Lieder exportieren…</translation>
        </message>
        <message>
            <source>Canzoni scelte</source>
            <translation>Gewählte Lieder</translation>
        </message>
        <message>
            <source>Tutta la libreria</source>
            <translation>Die ganze Bibliothek</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Zum Ablauf hinzufügen</translation>
        </message>
        <message>
            <source>Modifica testo…</source>
            <translation>Text bearbeiten…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n scelte…</source>
            <translation>
                <numerusform>Die %n gewählte exportieren…</numerusform>
                <numerusform>Die %n gewählten exportieren…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta…</source>
            <translation>Exportieren…</translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Aus der Bibliothek löschen</translation>
        </message>
        <message>
            <source>Sì, elimina (toglie anche %1 blocchi dalle scalette)</source>
            <translation>Ja, löschen (entfernt auch %1 Blöcke aus den Abläufen)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Ja, «%1» löschen</translation>
        </message>
        <message>
            <source>Nessuna canzone: usa «Aggiungi»</source>
            <translation>Keine Lieder: «Hinzufügen» verwenden</translation>
        </message>
        <message>
            <source>Trascina nella scaletta · doppio clic: modifica · ⌘-clic: scegli più canzoni · tasto destro: esporta e altro</source>
            <translation>In den Ablauf ziehen · Doppelklick: bearbeiten · ⌘-Klick: mehrere Lieder wählen · Rechtsklick: exportieren und mehr</translation>
        </message>
        <message numerus="yes">
            <source>%n slide</source>
            <translation>
                <numerusform>%n Folie</numerusform>
                <numerusform>%n Folien</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta, dopo il blocco attivo</source>
            <translation>Zum Ablauf hinzufügen, nach dem aktiven Block</translation>
        </message>
    </context>
    <context>
        <name>PanelMedia</name>
        <message>
            <source>Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</source>
            <translation>Medien und Präsentationen (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni</source>
            <translation>Bilder, Videos oder Präsentationen hinzufügen</translation>
        </message>
        <message>
            <source>Dove cercare i file mancanti (anche nelle sottocartelle)</source>
            <translation>Wo die fehlenden Dateien gesucht werden (auch in Unterordnern)</translation>
        </message>
        <message>
            <source>Cartella di immagini, video o presentazioni (anche le sottocartelle)</source>
            <translation>Ordner mit Bildern, Videos oder Präsentationen (auch Unterordner)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Ja, „%1“ löschen (kommt in den Papierkorb)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, elimina (è in %n slide: resteranno vuote)</source>
            <translation>
                <numerusform>Ja, löschen (in %n Folie: sie bleibt leer)</numerusform>
                <numerusform>Ja, löschen (in %n Folien: sie bleiben leer)</numerusform>
            </translation>
        </message>
        <message>
            <source>Sì, togli «%1» (il file resta dov'è)</source>
            <translation>Ja, „%1“ herausnehmen (die Datei bleibt, wo sie ist)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli (il file resta dov'è; è in %n slide)</source>
            <translation>
                <numerusform>Ja, herausnehmen (die Datei bleibt, wo sie ist; sie ist in %n Folie)</numerusform>
                <numerusform>Ja, herausnehmen (die Datei bleibt, wo sie ist; sie ist in %n Folien)</numerusform>
            </translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Aus der Bibliothek löschen</translation>
        </message>
        <message>
            <source>Togli dalla libreria</source>
            <translation>Aus der Bibliothek nehmen</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>%1 zeigen</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Zum Ablauf hinzufügen</translation>
        </message>
        <message>
            <source>Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.</source>
            <translation>Keine Dateien. Nutze „Dateien hinzufügen…“ oder ziehe Dateien in den Ablauf.</translation>
        </message>
        <message>
            <source>oppure trascina nel blocco o nella scaletta</source>
            <translation>oder in den Block oder den Ablauf ziehen</translation>
        </message>
        <message>
            <source>Clic: aggiungi in un blocco nuovo, dopo quello attivo</source>
            <translation>Klick: in einem neuen Block nach dem aktiven hinzufügen</translation>
        </message>
        <message>
            <source>Clic: aggiungi al blocco «%1»</source>
            <translation>Klick: zum Block „%1“ hinzufügen</translation>
        </message>
        <message>
            <source>Trova…</source>
            <translation>Suchen…</translation>
        </message>
        <message numerus="yes">
            <source>%n file mancanti in questo evento</source>
            <translation>
                <numerusform>%n Datei fehlt in diesem Ereignis</numerusform>
                <numerusform>%n Dateien fehlen in diesem Ereignis</numerusform>
            </translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Ungenutzte Dateien…</translation>
        </message>
        <message numerus="yes">
            <source>Raccogli i file dell'evento (%n collegati)</source>
            <translation>
                <numerusform>Dateien des Ereignisses sammeln (%n verknüpft)</numerusform>
                <numerusform>Dateien des Ereignisses sammeln (%n verknüpft)</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccolta dei file in corso…</source>
            <translation>Dateien werden gesammelt…</translation>
        </message>
        <message>
            <source>Trova i file mancanti…</source>
            <translation>Fehlende Dateien suchen…</translation>
        </message>
        <message>
            <source>Trova i file mancanti (%1)…</source>
            <translation>Fehlende Dateien suchen (%1)…</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti in corso…</source>
            <translation>Fehlende Dateien werden gesucht…</translation>
        </message>
        <message>
            <source>Aggiungi una cartella…</source>
            <translation>Ordner hinzufügen…</translation>
        </message>
        <message>
            <source>Lettura della cartella in corso…</source>
            <translation>Ordner wird gelesen…</translation>
        </message>
        <message>
            <source>Uno o più file (⌘-clic per sceglierne tanti); per una cartella intera: ··· → Aggiungi una cartella. I file restano dove sono: Brevano li collega</source>
            <translation>Eine oder mehrere Dateien (⌘-Klick für mehrere); für einen ganzen Ordner: ··· → Ordner hinzufügen. Die Dateien bleiben, wo sie sind: Brevano verknüpft sie</translation>
        </message>
        <message>
            <source>Aggiungi file…</source>
            <translation>Dateien hinzufügen…</translation>
        </message>
        <message>
            <source>Presentazioni</source>
            <translation>Präsentationen</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Videos</translation>
        </message>
        <message>
            <source>Immagini</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Alle</translation>
        </message>
    </context>
    <context>
        <name>PanelPalco</name>
        <message>
            <source>Nuovo template del Palco</source>
            <translation>Neue Bühnenvorlage</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Nuovo template del Palco (copia di questo)</source>
            <translation>Neue Bühnenvorlage (Kopie dieser)</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Un minuto in meno</source>
            <translation>Eine Minute weniger</translation>
        </message>
        <message>
            <source>Un minuto in più</source>
            <translation>Eine Minute mehr</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Avvia</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Torna all'orario salvato</source>
            <translation>Zurück zur gespeicherten Uhrzeit</translation>
        </message>
        <message>
            <source>Da capo</source>
            <translation>Von vorn</translation>
        </message>
        <message>
            <source>Gestisci…</source>
            <translation>Verwalten…</translation>
        </message>
        <message>
            <source>Messaggio</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Publikum</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>z. B. 5 Minuten · Auto AB 123 CD: Licht an</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>An die Bühne</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>An das Publikum</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Recenti</source>
            <translation>Zuletzt</translation>
        </message>
        <message>
            <source>Togli dai recenti</source>
            <translation>Aus der Liste entfernen</translation>
        </message>
        <message>
            <source>Aspetto del messaggio al pubblico…</source>
            <translation>Aussehen der Nachricht ans Publikum…</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Mostra il timer anche sullo schermo del pubblico</source>
            <translation>Den Timer auch auf dem Bildschirm des Publikums zeigen</translation>
        </message>
        <message>
            <source>Togli il timer dallo schermo del pubblico</source>
            <translation>Den Timer vom Bildschirm des Publikums nehmen</translation>
        </message>
    </context>
    <context>
        <name>PanelPubblico</name>
        <message>
            <source>spento</source>
            <translation>aus</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Diretta spenta: il pubblico vede nero</source>
            <translation>Live-Ausgabe aus: das Publikum sieht Schwarz</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Einschalten</translation>
        </message>
        <message>
            <source>⌘D · il Palco resta sempre attivo</source>
            <translation>⌘D · die Bühne bleibt immer aktiv</translation>
        </message>
        <message>
            <source>Livelli in onda</source>
            <translation>Ebenen auf Sendung</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Hintergrund</translation>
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
            <translation>auf Sendung (F12 oder L)</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Messaggio al pubblico</source>
            <translation>Nachricht ans Publikum</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Bildschirm</translation>
        </message>
    </context>
    <context>
        <name>PanelRegia</name>
        <message>
            <source>in arrivo</source>
            <translation>demnächst</translation>
        </message>
        <message>
            <source>Come il Pubblico</source>
            <translation>Wie das Publikum</translation>
        </message>
        <message>
            <source>non disponibile: %1</source>
            <translation>nicht verfügbar: %1</translation>
        </message>
        <message>
            <source>non disponibile</source>
            <translation>nicht verfügbar</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>Fehler: %1</translation>
        </message>
        <message>
            <source>spento</source>
            <translation>aus</translation>
        </message>
        <message numerus="yes">
            <source>in onda · %n ricevitori</source>
            <translation>
                <numerusform>auf Sendung · %n Empfänger</numerusform>
                <numerusform>auf Sendung · %n Empfänger</numerusform>
            </translation>
        </message>
        <message>
            <source>acceso · nessun ricevitore</source>
            <translation>an · kein Empfänger</translation>
        </message>
        <message>
            <source>Testo su nero: sul mixer usa il luma key (o il modo additivo).</source>
            <translation>Text auf Schwarz: am Mischer den Luma-Key (oder den additiven Modus) verwenden.</translation>
        </message>
        <message>
            <source>Testo su verde: sul mixer usa il chroma key.</source>
            <translation>Text auf Grün: am Mischer den Chroma-Key verwenden.</translation>
        </message>
        <message>
            <source>Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».</source>
            <translation>Maske: der Text weiß auf Schwarz. Das ist das „Key“-Signal für einen „Fill“-Ausgang.</translation>
        </message>
        <message>
            <source>Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta.</source>
            <translation>Programm: wie das Publikum, mit Hintergrund (ohne Videoeingänge). Bleibt auch bei ausgeschalteter Live-Ausgabe aktiv.</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Testo su nero</source>
            <translation>Text auf Schwarz</translation>
        </message>
        <message>
            <source>Testo su verde</source>
            <translation>Text auf Grün</translation>
        </message>
        <message>
            <source>Maschera (key)</source>
            <translation>Maske (Key)</translation>
        </message>
        <message>
            <source>Programma</source>
            <translation>Programm</translation>
        </message>
        <message>
            <source>Template del testo</source>
            <translation>Textvorlage</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Per OBS, vMix, Varnok</source>
            <translation>Für OBS, vMix, Varnok</translation>
        </message>
        <message>
            <source>Testo con trasparenza</source>
            <translation>Text mit Transparenz</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>OMT · in rete</source>
            <translation>OMT · im Netzwerk</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Ausschalten</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Einschalten</translation>
        </message>
        <message>
            <source>Syphon · su questo Mac</source>
            <translation>Syphon · auf diesem Mac</translation>
        </message>
        <message>
            <source>in onda · ricevuto</source>
            <translation>auf Sendung · empfangen</translation>
        </message>
        <message>
            <source>acceso · nessuna app collegata</source>
            <translation>an · keine App verbunden</translation>
        </message>
        <message>
            <source>OMT si vede come: %1</source>
            <translation>OMT ist sichtbar als: %1</translation>
        </message>
        <message>
            <source>OMT: in OBS installa il plugin OMT gratuito (https://openmediatransport.org) e aggiungi la sorgente OMT; in vMix 29 c'è l'ingresso OMT. Syphon: in OBS aggiungi la sorgente «Cattura Syphon» con la trasparenza; in Varnok scegli Brevano tra le sorgenti.</source>
            <translation>OMT: in OBS das kostenlose OMT-Plugin installieren (https://openmediatransport.org) und die OMT-Quelle hinzufügen; vMix 29 hat den OMT-Eingang. Syphon: in OBS die Quelle „Syphon Client“ mit Transparenz hinzufügen; in Varnok Brevano unter den Quellen wählen.</translation>
        </message>
        <message>
            <source>Altre uscite (in arrivo)</source>
            <translation>Weitere Ausgänge (demnächst)</translation>
        </message>
        <message>
            <source>come Syphon, su Windows (con la versione per Windows)</source>
            <translation>wie Syphon, unter Windows (mit der Windows-Version)</translation>
        </message>
        <message>
            <source>fill + key su schede Blackmagic (serve il kit)</source>
            <translation>Fill + Key auf Blackmagic-Karten (benötigt das Kit)</translation>
        </message>
        <message>
            <source>serve il kit NDI (licenza propria)</source>
            <translation>benötigt das NDI-Kit (eigene Lizenz)</translation>
        </message>
        <message>
            <source>in onda · 1 ricevitore</source>
            <translation>auf Sendung · 1 Empfänger</translation>
        </message>
    </context>
    <context>
        <name>PanelScaletta</name>
        <message>
            <source>Scalette di «%1»</source>
            <translation>Abläufe von «%1»</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi</source>
            <translation>
                <numerusform>%n Block</numerusform>
                <numerusform>%n Blöcke</numerusform>
            </translation>
        </message>
        <message>
            <source>Rinomina o cambia giorno…</source>
            <translation>Umbenennen oder Tag ändern…</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Ablauf löschen</translation>
        </message>
        <message>
            <source>Aggiungi scaletta</source>
            <translation>Ablauf hinzufügen</translation>
        </message>
        <message>
            <source>Blocchi</source>
            <translation>Blöcke</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, testi)</source>
            <translation>Leerer Block (Bilder, Videos, Texte)</translation>
        </message>
        <message>
            <source>Esporta le canzoni della scaletta…</source>
            <translation>Lieder des Ablaufs exportieren…</translation>
        </message>
        <message>
            <source>Scaletta %1</source>
            <translation>Ablauf %1</translation>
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
            <translation>Nächste Folie</translation>
        </message>
        <message>
            <source>Slide precedente</source>
            <translation>Vorherige Folie</translation>
        </message>
        <message>
            <source>Blocco successivo</source>
            <translation>Nächster Block</translation>
        </message>
        <message>
            <source>Blocco precedente</source>
            <translation>Vorheriger Block</translation>
        </message>
        <message>
            <source>Spegne il testo</source>
            <translation>Schaltet den Text aus</translation>
        </message>
        <message>
            <source>Spegne lo sfondo</source>
            <translation>Schaltet den Hintergrund aus</translation>
        </message>
        <message>
            <source>Logo (spegne tutto e sfuma la musica; di nuovo per tornare)</source>
            <translation>Logo (schaltet alles aus und blendet die Musik aus; erneut zum Zurückkehren)</translation>
        </message>
        <message>
            <source>Diretta accesa o spenta (il Palco resta attivo)</source>
            <translation>Live ein oder aus (die Bühne bleibt aktiv)</translation>
        </message>
        <message>
            <source>Preparazione</source>
            <translation>Vorbereitung</translation>
        </message>
        <message>
            <source>Cerca canzone o passo</source>
            <translation>Lied oder Bibelstelle suchen</translation>
        </message>
        <message>
            <source>Annulla e ripeti</source>
            <translation>Rückgängig und wiederholen</translation>
        </message>
        <message>
            <source>Copia e incolla le slide (⌘V con altro testo: Incolla passo)</source>
            <translation>Folien kopieren und einfügen (⌘V mit anderem Text: Bibelstelle einfügen)</translation>
        </message>
        <message>
            <source>Slide più grandi o più piccole</source>
            <translation>Größere oder kleinere Folien</translation>
        </message>
        <message>
            <source>+ clic: sceglie più slide nel blocco</source>
            <translation>+ Klick: wählt mehrere Folien im Block</translation>
        </message>
        <message>
            <source>I tasti a lettera singola tacciono mentre scrivi in un campo: un clic fuori dal campo li riattiva.</source>
            <translation>Tasten mit einem einzelnen Buchstaben schweigen, während Sie in ein Feld schreiben: ein Klick außerhalb des Feldes aktiviert sie wieder.</translation>
        </message>
    </context>
    <context>
        <name>PanelTemplate</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (Kopie)</translation>
        </message>
        <message>
            <source>Blocco attivo: «%1»</source>
            <translation>Aktiver Block: «%1»</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Vorlage duplizieren</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplizieren…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Bearbeiten…</translation>
        </message>
        <message>
            <source>Nessun blocco scelto</source>
            <translation>Kein Block gewählt</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Neue Vorlage</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Stelle</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Ja, «%1» löschen (kommt in den Papierkorb)</translation>
        </message>
        <message>
            <source>Testo di esempio</source>
            <translation>Beispieltext</translation>
        </message>
        <message>
            <source>Usa per il blocco</source>
            <translation>Für den Block verwenden</translation>
        </message>
        <message>
            <source>Usa per il blocco attivo</source>
            <translation>Für den aktiven Block verwenden</translation>
        </message>
        <message>
            <source>usato dal blocco attivo</source>
            <translation>vom aktiven Block verwendet</translation>
        </message>
    </context>
    <context>
        <name>PastePassage</name>
        <message>
            <source>Passo incollato</source>
            <translation>Eingefügte Bibelstelle</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>In der Zwischenablage ist kein Text</translation>
        </message>
        <message>
            <source>Non trovo versetti nel testo incollato</source>
            <translation>Im eingefügten Text sind keine Verse zu finden</translation>
        </message>
    </context>
    <context>
        <name>Presentations</name>
        <message>
            <source>conversione in PDF non riuscita con %1</source>
            <translation>Umwandlung in PDF mit %1 nicht gelungen</translation>
        </message>
        <message>
            <source>per i PowerPoint serve Keynote o LibreOffice: in alternativa esporta il PDF dal programma e importa il PDF</source>
            <translation>für PowerPoint-Dateien wird Keynote oder LibreOffice benötigt: alternativ das PDF aus dem Programm exportieren und das PDF importieren</translation>
        </message>
        <message>
            <source>PDF non leggibile</source>
            <translation>PDF nicht lesbar</translation>
        </message>
        <message>
            <source>nessuna pagina disegnata</source>
            <translation>keine Seite gezeichnet</translation>
        </message>
    </context>
    <context>
        <name>PublicMonitor</name>
        <message>
            <source>DIRETTA SPENTA</source>
            <translation>AUSGABE AUS</translation>
        </message>
    </context>
    <context>
        <name>Rail</name>
        <message>
            <source>uscita accesa</source>
            <translation>Ausgabe an</translation>
        </message>
        <message>
            <source>uscita spenta</source>
            <translation>Ausgabe aus</translation>
        </message>
        <message>
            <source>messaggio attivo</source>
            <translation>Nachricht aktiv</translation>
        </message>
        <message>
            <source>timer %1</source>
            <translation>Timer %1</translation>
        </message>
        <message>
            <source>uscita su schermo</source>
            <translation>Ausgabe auf Bildschirm</translation>
        </message>
        <message>
            <source>OMT in rete (%1)</source>
            <translation>OMT im Netzwerk (%1)</translation>
        </message>
        <message>
            <source>Syphon</source>
            <translation>Syphon</translation>
        </message>
        <message>
            <source>uscite spente</source>
            <translation>Ausgaben aus</translation>
        </message>
        <message>
            <source>Evento</source>
            <translation>Veranstaltung</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Ablauf</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>canzoni</source>
            <translation>Lieder</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlagen</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medien</translation>
        </message>
        <message>
            <source>immagini, video, presentazioni</source>
            <translation>Bilder, Videos, Präsentationen</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Bibel</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>playlist e mini player</source>
            <translation>Playlists und Mini-Player</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Publikum</translation>
        </message>
        <message>
            <source>in diretta</source>
            <translation>auf Sendung</translation>
        </message>
        <message>
            <source>diretta spenta</source>
            <translation>Ausgabe aus</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Bildmischer</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 verfügbar</translation>
        </message>
    </context>
    <context>
        <name>Regia</name>
        <message>
            <source>Brevano · Regia</source>
            <translation>Brevano · Bildmischer</translation>
        </message>
    </context>
    <context>
        <name>RemoteServer</name>
        <message>
            <source>Telefono</source>
            <translation>Telefon</translation>
        </message>
        <message>
            <source>[composizione]</source>
            <translation>[Komposition]</translation>
        </message>
        <message>
            <source>[video]</source>
            <translation>[Video]</translation>
        </message>
        <message>
            <source>[immagine]</source>
            <translation>[Bild]</translation>
        </message>
    </context>
    <context>
        <name>ScalettaDialog</name>
        <message>
            <source>Scaletta</source>
            <translation>Ablauf</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Neuer Ablauf</translation>
        </message>
        <message>
            <source>Giorno (es. Sab 23 ottobre); se non c'è viene creato</source>
            <translation>Tag (z. B. Sa 23. Oktober); fehlt er, wird er angelegt</translation>
        </message>
        <message>
            <source>Nome della scaletta (es. Mattina, Serata, Culto)</source>
            <translation>Name des Ablaufs (z. B. Morgen, Abend, Gottesdienst)</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Crea</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ScalettaStrip</name>
        <message>
            <source>Scalette dell'evento: scegli, aggiungi, rinomina</source>
            <translation>Ablaufpläne der Veranstaltung: wählen, hinzufügen, umbenennen</translation>
        </message>
        <message>
            <source>Trascina per spostare · tasto destro per le opzioni</source>
            <translation>Ziehen zum Verschieben · Rechtsklick für Optionen</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Zum Ablaufplan hinzufügen</translation>
        </message>
        <message>
            <source>Dalla libreria…</source>
            <translation>Aus der Bibliothek…</translation>
        </message>
        <message>
            <source>Nuovo testo da scrivere</source>
            <translation>Neuer Text zum Schreiben</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, presentazioni)</source>
            <translation>Leerer Block (Bilder, Videos, Präsentationen)</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importieren…</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Uscite e schermi</source>
            <translation>Ausgaben und Bildschirme</translation>
        </message>
        <message>
            <source>Sorgenti video</source>
            <translation>Videoquellen</translation>
        </message>
        <message>
            <source>Diretta</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>Interfaccia</source>
            <translation>Oberfläche</translation>
        </message>
        <message>
            <source>Informazioni</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Fenster (zum Ausprobieren)</translation>
        </message>
        <message>
            <source>principale</source>
            <translation>Hauptbildschirm</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Collega il proiettore o il LED: Brevano rileva da solo risoluzione e frequenza. Le uscite si spostano da sole se colleghi o scolleghi uno schermo.</source>
            <translation>Schließe den Projektor oder die LED-Wand an: Brevano erkennt Auflösung und Bildfrequenz selbst. Die Ausgaben wandern von selbst, wenn du einen Bildschirm anschließt oder trennst.</translation>
        </message>
        <message>
            <source>SCHERMI COLLEGATI</source>
            <translation>ANGESCHLOSSENE BILDSCHIRME</translation>
        </message>
        <message>
            <source>non 16:9: i template avranno bande ai lati o sopra</source>
            <translation>nicht 16:9: Vorlagen bekommen Balken an den Seiten oder oben</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Publikum</translation>
        </message>
        <message>
            <source>Automatico: secondo schermo se c'è, altrimenti finestra</source>
            <translation>Automatisch: zweiter Bildschirm, falls vorhanden, sonst Fenster</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Spenta</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Bildmischer</translation>
        </message>
        <message>
            <source>Template del Palco</source>
            <translation>Bühnenvorlage</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Bearbeiten…</translation>
        </message>
        <message>
            <source>Il Palco si disegna con un template come le slide: ora, timer, testo in onda, testo successivo e messaggio al palco sono segnaposto che si spostano e si colorano nell'editor.</source>
            <translation>Die Bühne wird wie die Folien mit einer Vorlage gezeichnet: Uhrzeit, Timer, Text auf Sendung, nächster Text und Bühnennachricht sind Platzhalter, die du im Editor verschiebst und einfärbst.</translation>
        </message>
        <message>
            <source>Telecamere e schede di acquisizione viste dal sistema (le Blackmagic DeckLink e UltraStudio compaiono qui con il driver Desktop Video). Quelle scelte diventano Ingresso 1, 2, 3 e 4, nell'ordine in cui le scegli: vanno in onda dalla fascia Sfondi o in una composizione (Composizione → Con gli ingressi video). Arrivano solo al Pubblico, non al Palco né alla Regia.</source>
            <translation>Kameras und Capture-Karten, die das System sieht (Blackmagic DeckLink und UltraStudio erscheinen hier mit dem Treiber Desktop Video). Die gewählten werden Eingang 1, 2, 3 und 4, in der Reihenfolge, in der du sie wählst: Sie gehen über die Hintergrundleiste oder in einer Komposition auf Sendung (Komposition → Mit den Videoeingängen). Sie erreichen nur das Publikum, nicht die Bühne oder die Regie.</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Con un Mac Apple Silicon 4 ingressi Full HD vanno bene, con un Mac Intel meglio 1 o 2. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>Höchstens 4 Eingänge; jeder bleibt an, solange er gewählt ist, damit er beim Klick schon bereit ist. Mit einem Mac mit Apple Silicon gehen 4 Full-HD-Eingänge gut, mit einem Intel-Mac besser 1 oder 2. Mehrere USB-Kameras am selben Anschluss teilen sich die Bandbreite: nutze verschiedene Anschlüsse oder Capture-Karten.</translation>
        </message>
        <message>
            <source>Il sistema non permette a Brevano di usare le telecamere.</source>
            <translation>Das System erlaubt Brevano nicht, die Kameras zu verwenden.</translation>
        </message>
        <message>
            <source>Nessuna sorgente video trovata.</source>
            <translation>Keine Videoquelle gefunden.</translation>
        </message>
        <message>
            <source>predefinita</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Eingang %1</translation>
        </message>
        <message>
            <source>si accende…</source>
            <translation>startet…</translation>
        </message>
        <message>
            <source>manca il permesso</source>
            <translation>Berechtigung fehlt</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>Fehler: %1</translation>
        </message>
        <message>
            <source>Ingresso %1: telecamera non collegata</source>
            <translation>Eingang %1: Kamera nicht angeschlossen</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Dissolvenza del testo</source>
            <translation>Textüberblendung</translation>
        </message>
        <message>
            <source>Dissolvenza dello sfondo</source>
            <translation>Hintergrundüberblendung</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Logo-Taste (F12)</translation>
        </message>
        <message>
            <source>Mostra il logo dell'evento</source>
            <translation>Logo der Veranstaltung zeigen</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Nur Schwarz</translation>
        </message>
        <message>
            <source>Il logo dell'evento si sceglie dal menu dell'evento, in alto a sinistra.</source>
            <translation>Das Logo der Veranstaltung wählst du im Veranstaltungsmenü oben links.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o sincronizzare con iCloud o Drive.</source>
            <translation>Lieder, Vorlagen, Veranstaltungen und Hintergründe sind Dateien in diesem Ordner: Du kannst sie kopieren, sichern oder mit iCloud oder Drive synchronisieren.</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>%1 zeigen</translation>
        </message>
        <message>
            <source>Aggiungi sfondi…</source>
            <translation>Hintergründe hinzufügen…</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>Scuro</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Come il sistema</source>
            <translation>Wie das System</translation>
        </message>
        <message>
            <source>Vale per la regia. Le uscite (Pubblico e Palco) restano sempre su nero.</source>
            <translation>Gilt für das Regiefenster. Die Ausgaben (Publikum und Bühne) bleiben immer schwarz.</translation>
        </message>
        <message>
            <source>Lingua dell'interfaccia</source>
            <translation>Sprache der Oberfläche</translation>
        </message>
        <message>
            <source>La lingua cambia subito. Canzoni, Bibbie e nomi scritti da te restano come sono.</source>
            <translation>Die Sprache wechselt sofort. Lieder, Bibeln und von dir geschriebene Namen bleiben, wie sie sind.</translation>
        </message>
        <message>
            <source>Versione %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Wird geprüft…</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1.</source>
            <translation>Brevano %1 ist verfügbar.</translation>
        </message>
        <message>
            <source>È l'ultima versione.</source>
            <translation>Das ist die neueste Version.</translation>
        </message>
        <message>
            <source>Nessuna risposta dal sito.</source>
            <translation>Keine Antwort von der Website.</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Herunterladen</translation>
        </message>
        <message>
            <source>Controlla aggiornamenti</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Controlla gli aggiornamenti da solo (al massimo una volta al giorno)</source>
            <translation>Automatisch nach Updates suchen (höchstens einmal am Tag)</translation>
        </message>
        <message>
            <source>Bibbia inclusa: %1 (pubblico dominio)</source>
            <translation>Enthaltene Bibel: %1 (gemeinfrei)</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>Höchstens 4 Eingänge; jeder bleibt an, solange er gewählt ist, damit er beim Klick schon bereit ist. Mehrere USB-Kameras am selben Anschluss teilen sich die Bandbreite: nutze verschiedene Anschlüsse oder Capture-Karten.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o tenere in una cartella sincronizzata.</source>
            <translation>Lieder, Vorlagen, Veranstaltungen und Hintergründe sind Dateien in diesem Ordner: Du kannst sie kopieren, sichern oder in einem synchronisierten Ordner halten.</translation>
        </message>
    </context>
    <context>
        <name>ShowController</name>
        <message>
            <source>Sfondi in copia: %1</source>
            <translation>Hintergründe werden kopiert: %1</translation>
        </message>
        <message>
            <source>Canzoni in lettura: %1</source>
            <translation>Lieder werden gelesen: %1</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi non aggiunti: l'evento «%1» non è più aperto</source>
            <translation>
                <numerusform>%n Block nicht hinzugefügt: die Veranstaltung «%1» ist nicht mehr geöffnet</numerusform>
                <numerusform>%n Blöcke nicht hinzugefügt: die Veranstaltung «%1» ist nicht mehr geöffnet</numerusform>
            </translation>
        </message>
        <message>
            <source>non aggiunte: l'evento «%1» non è più aperto</source>
            <translation>nicht hinzugefügt: die Veranstaltung «%1» ist nicht mehr geöffnet</translation>
        </message>
        <message>
            <source>copia annullata</source>
            <translation>Kopieren abgebrochen</translation>
        </message>
        <message>
            <source>copia non riuscita</source>
            <translation>Kopieren fehlgeschlagen</translation>
        </message>
        <message numerus="yes">
            <source>eventi non ancora salvati: %n</source>
            <translation>
                <numerusform>Veranstaltung noch nicht gespeichert: %n</numerusform>
                <numerusform>Veranstaltungen noch nicht gespeichert: %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)</source>
            <translation>Keine passenden Dateien (Bilder, Videos, PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun file trovato</source>
            <translation>Der Ordner antwortet nicht: keine Dateien gefunden</translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i file trovati fin lì</source>
            <translation>der Ordner antwortet nicht: nur die bis dahin gefundenen Dateien</translation>
        </message>
        <message numerus="yes">
            <source>%n file collegati (restano dove sono)</source>
            <translation>
                <numerusform>%n Datei verknüpft (bleibt, wo sie ist)</numerusform>
                <numerusform>%n Dateien verknüpft (bleiben, wo sie sind)</numerusform>
            </translation>
        </message>
        <message>
            <source>Presentazioni in preparazione: %1</source>
            <translation>Präsentationen in Vorbereitung: %1</translation>
        </message>
        <message>
            <source>font non installati, sostituiti: %1</source>
            <translation>Schriften nicht installiert, ersetzt: %1</translation>
        </message>
        <message>
            <source>%1 tabelle, grafici o SmartArt non disegnati</source>
            <translation>%1 Tabellen, Diagramme oder SmartArt nicht gezeichnet</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n slide pronte</source>
            <translation>
                <numerusform>%1: %n Folie bereit</numerusform>
                <numerusform>%1: %n Folien bereit</numerusform>
            </translation>
        </message>
        <message>
            <source>Non salvato: «%1» è stato scritto da una versione più nuova di Brevano. Aggiorna Brevano per modificarlo.</source>
            <translation>Nicht gespeichert: «%1» wurde von einer neueren Version von Brevano geschrieben. Zum Bearbeiten Brevano aktualisieren.</translation>
        </message>
        <message>
            <source>Nuovo evento</source>
            <translation>Neue Veranstaltung</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n versetti</source>
            <translation>
                <numerusform>%1 · %n Vers</numerusform>
                <numerusform>%1 · %n Verse</numerusform>
            </translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Eingang %1</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Bibelstelle</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Passo incollato: %1</source>
            <translation>Bibelstelle eingefügt: %1</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Leerer Block</translation>
        </message>
        <message>
            <source>Nuovo blocco</source>
            <translation>Neuer Block</translation>
        </message>
        <message>
            <source>scritto in Brevano</source>
            <translation>in Brevano geschrieben</translation>
        </message>
        <message>
            <source>Scrivi qui il testo</source>
            <translation>Text hier schreiben</translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>Nella canzone non c'è il gruppo %1</source>
            <translation>Das Lied hat keine Gruppe %1</translation>
        </message>
        <message>
            <source>In una canzone si incollano solo slide di testo: per immagini e video usa un blocco vuoto</source>
            <translation>In ein Lied lassen sich nur Textfolien einfügen: für Bilder und Videos einen leeren Block verwenden</translation>
        </message>
        <message>
            <source>Nei passi biblici non si incolla: usa un blocco vuoto</source>
            <translation>In Bibelstellen lässt sich nichts einfügen: einen leeren Block verwenden</translation>
        </message>
        <message>
            <source>Stile a tutta la canzone</source>
            <translation>Stil für das ganze Lied</translation>
        </message>
        <message>
            <source>Stile al gruppo</source>
            <translation>Stil für die Gruppe</translation>
        </message>
        <message numerus="yes">
            <source>Copiate %n slide</source>
            <translation>
                <numerusform>%n Folie kopiert</numerusform>
                <numerusform>%n Folien kopiert</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide</source>
            <translation>
                <numerusform>%n Folie eingefügt</numerusform>
                <numerusform>%n Folien eingefügt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide nella canzone</source>
            <translation>
                <numerusform>%n Folie in das Lied eingefügt</numerusform>
                <numerusform>%n Folien in das Lied eingefügt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> (%n immagini o video saltati)</source>
            <translation>
                <numerusform> (%n Bild oder Video übersprungen)</numerusform>
                <numerusform> (%n Bilder oder Videos übersprungen)</numerusform>
            </translation>
        </message>
        <message>
            <source>Un evento ha sempre almeno una scaletta</source>
            <translation>Eine Veranstaltung hat immer mindestens einen Ablauf</translation>
        </message>
        <message>
            <source>Logo dell'evento impostato: si vede con il tasto Logo (F12)</source>
            <translation>Veranstaltungslogo festgelegt: mit der Logo-Taste (F12) anzeigen</translation>
        </message>
        <message>
            <source>Logo non copiato</source>
            <translation>Logo nicht kopiert</translation>
        </message>
        <message>
            <source>La canzone non ha testo</source>
            <translation>Das Lied hat keinen Text</translation>
        </message>
        <message>
            <source>testo incollato</source>
            <translation>eingefügter Text</translation>
        </message>
        <message>
            <source>«%1» spostata nel cestino della libreria (⌘Z per riaverla)</source>
            <translation>«%1» in den Papierkorb der Bibliothek verschoben (⌘Z holt es zurück)</translation>
        </message>
        <message>
            <source>Spostamento di «%1» nel cestino non riuscito: la canzone resta nella libreria</source>
            <translation>«%1» konnte nicht in den Papierkorb verschoben werden: das Lied bleibt in der Bibliothek</translation>
        </message>
        <message>
            <source>Sfondo spostato nel cestino della libreria</source>
            <translation>Hintergrund in den Papierkorb der Bibliothek verschoben</translation>
        </message>
        <message>
            <source>Nome non valido o già usato</source>
            <translation>Name ungültig oder schon vergeben</translation>
        </message>
        <message>
            <source>Annullato: %1</source>
            <translation>Rückgängig: %1</translation>
        </message>
        <message>
            <source>Ripetuto: %1</source>
            <translation>Wiederholt: %1</translation>
        </message>
        <message>
            <source>Template non salvato</source>
            <translation>Vorlage nicht gespeichert</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (Kopie)</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Neue Vorlage</translation>
        </message>
        <message>
            <source>Template spostato nel cestino della libreria</source>
            <translation>Vorlage in den Papierkorb der Bibliothek verschoben</translation>
        </message>
        <message>
            <source>Il template non si può eliminare (ne resta sempre almeno uno)</source>
            <translation>Die Vorlage kann nicht gelöscht werden (mindestens eine bleibt immer)</translation>
        </message>
        <message>
            <source>Template non trovato</source>
            <translation>Vorlage nicht gefunden</translation>
        </message>
        <message>
            <source>Spostamento del template nel cestino non riuscito</source>
            <translation>Die Vorlage konnte nicht in den Papierkorb verschoben werden</translation>
        </message>
        <message>
            <source>Nessuna canzone da esportare</source>
            <translation>Keine Lieder zum Exportieren</translation>
        </message>
        <message numerus="yes">
            <source>PDF pronto: %1 (%n canzoni)</source>
            <translation>
                <numerusform>PDF fertig: %1 (%n Lied)</numerusform>
                <numerusform>PDF fertig: %1 (%n Lieder)</numerusform>
            </translation>
        </message>
        <message>
            <source>PDF non creato: %1</source>
            <translation>PDF nicht erstellt: %1</translation>
        </message>
        <message numerus="yes">
            <source>Esportate %n canzoni in %1</source>
            <translation>
                <numerusform>%n Lied als %1 exportiert</numerusform>
                <numerusform>%n Lieder als %1 exportiert</numerusform>
            </translation>
        </message>
        <message>
            <source>testo</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Spostato in «%1»</source>
            <translation>Nach „%1“ verschoben</translation>
        </message>
        <message>
            <source>Copiato in «%1»</source>
            <translation>Nach „%1“ kopiert</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medien</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide al blocco «%1»</source>
            <translation>
                <numerusform>%n Folie zum Block „%1“ hinzugefügt</numerusform>
                <numerusform>%n Folien zum Block „%1“ hinzugefügt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nuovo blocco «%1»: %n slide</source>
            <translation>
                <numerusform>Neuer Block „%1“: %n Folie</numerusform>
                <numerusform>Neuer Block „%1“: %n Folien</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiunto 1 sfondo</source>
            <translation>1 Hintergrund hinzugefügt</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n sfondi</source>
            <translation>
                <numerusform>%n Hintergrund hinzugefügt</numerusform>
                <numerusform>%n Hintergründe hinzugefügt</numerusform>
            </translation>
        </message>
        <message>
            <source> · non aggiunti: %1</source>
            <translation> · nicht hinzugefügt: %1</translation>
        </message>
        <message>
            <source>non leggibile</source>
            <translation>nicht lesbar</translation>
        </message>
        <message>
            <source>formato non riconosciuto</source>
            <translation>unbekanntes Format</translation>
        </message>
        <message>
            <source>senza testo</source>
            <translation>ohne Text</translation>
        </message>
        <message>
            <source>non è un file di testo</source>
            <translation>keine Textdatei</translation>
        </message>
        <message>
            <source>già in libreria</source>
            <translation>bereits in der Bibliothek</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte alla scaletta %n canzoni</source>
            <translation>
                <numerusform>%n Lied zum Ablaufplan hinzugefügt</numerusform>
                <numerusform>%n Lieder zum Ablaufplan hinzugefügt</numerusform>
            </translation>
        </message>
        <message>
            <source> · non importate: %1</source>
            <translation> · nicht importiert: %1</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide</source>
            <translation>
                <numerusform>%n Folie hinzugefügt</numerusform>
                <numerusform>%n Folien hinzugefügt</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessuna presentazione (PDF, PowerPoint, Keynote)</source>
            <translation>Keine Präsentation (PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>Canzone non trovata: il testo non è stato salvato</source>
            <translation>Lied nicht gefunden: der Text wurde nicht gespeichert</translation>
        </message>
        <message>
            <source>«%1» tolto dalla libreria (il file resta dov'è)</source>
            <translation>«%1» aus der Bibliothek entfernt (die Datei bleibt, wo sie ist)</translation>
        </message>
        <message>
            <source>Non riesco a eliminare «%1»</source>
            <translation>Ich kann «%1» nicht löschen</translation>
        </message>
        <message>
            <source>«%1» nel cestino della libreria</source>
            <translation>«%1» im Papierkorb der Bibliothek</translation>
        </message>
        <message>
            <source>Non si può eliminare l'unico evento</source>
            <translation>Die einzige Veranstaltung kann nicht gelöscht werden</translation>
        </message>
        <message>
            <source>Non riesco a eliminare l'evento «%1»</source>
            <translation>Ich kann die Veranstaltung «%1» nicht löschen</translation>
        </message>
        <message>
            <source>Evento «%1» nel cestino della libreria</source>
            <translation>Veranstaltung «%1» im Papierkorb der Bibliothek</translation>
        </message>
        <message numerus="yes">
            <source>Nel cestino %n file (%1 MB)</source>
            <translation>
                <numerusform>%n Datei im Papierkorb (%1 MB)</numerusform>
                <numerusform>%n Dateien im Papierkorb (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n collegamenti tolti dall'elenco</source>
            <translation>
                <numerusform>%n Verknüpfung aus der Liste entfernt</numerusform>
                <numerusform>%n Verknüpfungen aus der Liste entfernt</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Keine unbenutzten Dateien</translation>
        </message>
        <message numerus="yes">
            <source>Cestino svuotato: %n elementi, %1 MB liberati</source>
            <translation>
                <numerusform>Papierkorb geleert: %n Eintrag, %1 MB frei</numerusform>
                <numerusform>Papierkorb geleert: %n Einträge, %1 MB frei</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 file non trovati</source>
            <translation>%1: %2 Dateien nicht gefunden</translation>
        </message>
        <message>
            <source>immagini e video non trovati sul disco (%1)</source>
            <translation>Bilder und Videos nicht auf dem Datenträger gefunden (%1)</translation>
        </message>
        <message>
            <source>nessuna slide con testo o media</source>
            <translation>keine Folie mit Text oder Medien</translation>
        </message>
        <message>
            <source>già in scaletta</source>
            <translation>bereits im Ablaufplan</translation>
        </message>
        <message>
            <source>nessuna scaletta</source>
            <translation>kein Ablaufplan</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n canzoni</source>
            <translation>
                <numerusform>%n Lied importiert</numerusform>
                <numerusform>%n Lieder importiert</numerusform>
            </translation>
        </message>
        <message>
            <source>1 presentazione con immagini aggiunta come blocco</source>
            <translation>1 Präsentation mit Bildern als Block hinzugefügt</translation>
        </message>
        <message numerus="yes">
            <source>%n presentazioni con immagini aggiunte come blocchi</source>
            <translation>
                <numerusform>%n Präsentation mit Bildern als Block hinzugefügt</numerusform>
                <numerusform>%n Präsentationen mit Bildern als Blöcke hinzugefügt</numerusform>
            </translation>
        </message>
        <message>
            <source> · %1 immagini o video ritrovati in un'altra cartella</source>
            <translation> · %1 Bilder oder Videos in einem anderen Ordner gefunden</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti già in corso</source>
            <translation>Die Suche nach fehlenden Dateien läuft bereits</translation>
        </message>
        <message>
            <source>Nessun file mancante</source>
            <translation>Keine fehlenden Dateien</translation>
        </message>
        <message numerus="yes">
            <source>Ricerca di %n file mancanti in corso…</source>
            <translation>
                <numerusform>Suche nach %n fehlenden Datei läuft…</numerusform>
                <numerusform>Suche nach %n fehlenden Dateien läuft…</numerusform>
            </translation>
        </message>
        <message>
            <source>Ritrova i file mancanti</source>
            <translation>Fehlende Dateien wiederfinden</translation>
        </message>
        <message>
            <source>Ritrovati %1 file su %2 (%3 ancora mancanti)</source>
            <translation>%1 von %2 Dateien gefunden (%3 fehlen noch)</translation>
        </message>
        <message numerus="yes">
            <source>Ritrovati tutti i %n file mancanti</source>
            <translation>
                <numerusform>%n fehlende Datei gefunden</numerusform>
                <numerusform>Alle %n fehlenden Dateien gefunden</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: ricerca interrotta</source>
            <translation>der Ordner antwortet nicht: Suche abgebrochen</translation>
        </message>
        <message>
            <source>Raccolta dei file già in corso</source>
            <translation>Die Dateien werden bereits gesammelt</translation>
        </message>
        <message>
            <source>Tutti i file dell'evento sono già nella libreria</source>
            <translation>Alle Dateien der Veranstaltung sind bereits in der Bibliothek</translation>
        </message>
        <message numerus="yes">
            <source>Raccolta di %n file in corso…</source>
            <translation>
                <numerusform>%n Datei wird gesammelt…</numerusform>
                <numerusform>%n Dateien werden gesammelt…</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccogli i file dell'evento</source>
            <translation>Dateien der Veranstaltung sammeln</translation>
        </message>
        <message>
            <source>Nessun file raccolto</source>
            <translation>Keine Dateien gesammelt</translation>
        </message>
        <message numerus="yes">
            <source>Raccolti %n file nella libreria (%1 MB)</source>
            <translation>
                <numerusform>%n Datei in die Bibliothek gesammelt (%1 MB)</numerusform>
                <numerusform>%n Dateien in die Bibliothek gesammelt (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n già presenti, riusati</source>
            <translation>
                <numerusform>%n bereits vorhanden, wiederverwendet</numerusform>
                <numerusform>%n bereits vorhanden, wiederverwendet</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non raccolti: il disco non risponde</source>
            <translation>
                <numerusform>%n nicht gesammelt: der Datenträger antwortet nicht</numerusform>
                <numerusform>%n nicht gesammelt: der Datenträger antwortet nicht</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non leggibili</source>
            <translation>
                <numerusform>%n nicht lesbar</numerusform>
                <numerusform>%n nicht lesbar</numerusform>
            </translation>
        </message>
        <message>
            <source> · nuova scaletta «%1»</source>
            <translation> · neuer Ablauf «%1»</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>„%1“ ist keine Datei</translation>
        </message>
        <message>
            <source>non è un file</source>
            <translation>keine Datei</translation>
        </message>
        <message>
            <source>troppo grande</source>
            <translation>zu groß</translation>
        </message>
        <message>
            <source>il disco non risponde</source>
            <translation>das Laufwerk antwortet nicht</translation>
        </message>
        <message>
            <source>non importati: %1</source>
            <translation>nicht importiert: %1</translation>
        </message>
        <message>
            <source>slide %1 troppo grande: non importata</source>
            <translation>Folie %1 zu groß: nicht importiert</translation>
        </message>
        <message>
            <source>slide %1 non leggibile: saltata</source>
            <translation>Folie %1 nicht lesbar: übersprungen</translation>
        </message>
        <message>
            <source>slide %1 vuota: elementi non riconosciuti</source>
            <translation>Folie %1 leer: Elemente nicht erkannt</translation>
        </message>
        <message>
            <source>slide %1 testo troppo lungo: tagliato</source>
            <translation>Folie %1 Text zu lang: gekürzt</translation>
        </message>
    </context>
    <context>
        <name>ShowDocument</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Neue Veranstaltung</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Veranstaltung umbenennen</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Veranstaltungslogo</translation>
        </message>
        <message>
            <source>Giorno 1</source>
            <translation>Tag 1</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Ablauf</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Neuer Ablauf</translation>
        </message>
        <message>
            <source>Rinomina scaletta</source>
            <translation>Ablauf umbenennen</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Ablauf löschen</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (Kopie)</translation>
        </message>
        <message>
            <source>Duplica scaletta</source>
            <translation>Ablauf duplizieren</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Zum Ablauf hinzufügen</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Aus dem Ablauf entfernen</translation>
        </message>
        <message>
            <source>Sposta nella scaletta</source>
            <translation>Im Ablauf verschieben</translation>
        </message>
        <message>
            <source>Sposta in un'altra scaletta</source>
            <translation>In einen anderen Ablauf verschieben</translation>
        </message>
        <message>
            <source>Copia in un'altra scaletta</source>
            <translation>In einen anderen Ablauf kopieren</translation>
        </message>
        <message>
            <source>Cambia template</source>
            <translation>Vorlage ändern</translation>
        </message>
        <message>
            <source>Cambia arrangiamento</source>
            <translation>Arrangement ändern</translation>
        </message>
        <message>
            <source>Stile della slide</source>
            <translation>Folienstil</translation>
        </message>
        <message>
            <source>Aggiungi slide</source>
            <translation>Folie hinzufügen</translation>
        </message>
        <message>
            <source>Sposta slide</source>
            <translation>Folie verschieben</translation>
        </message>
        <message>
            <source>Togli slide</source>
            <translation>Folie entfernen</translation>
        </message>
        <message>
            <source>Modifica slide</source>
            <translation>Folie bearbeiten</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Block umbenennen</translation>
        </message>
        <message>
            <source>Nuova canzone</source>
            <translation>Neues Lied</translation>
        </message>
        <message>
            <source>Elimina canzone</source>
            <translation>Lied löschen</translation>
        </message>
        <message>
            <source>Incolla slide</source>
            <translation>Folien einfügen</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Lied bearbeiten</translation>
        </message>
        <message>
            <source>Elimina «%1»</source>
            <translation>«%1» löschen</translation>
        </message>
        <message>
            <source>Importa file</source>
            <translation>Dateien importieren</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>Evento</source>
            <translation>Veranstaltung</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Ablauf</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Vorlagen</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Medien</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Bibel</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Publikum</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Bildmischer</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori</source>
            <translation>Lösen: das Panel liegt wieder über der Regie und schließt sich mit einem Klick daneben</translation>
        </message>
        <message>
            <source>Fissa accanto alla regia: il blocco si stringe e resta tutto visibile</source>
            <translation>Neben der Regie anheften: der Bereich wird schmaler und alles bleibt sichtbar</translation>
        </message>
        <message>
            <source>Chiudi (Esc)</source>
            <translation>Schließen (Esc)</translation>
        </message>
    </context>
    <context>
        <name>SlideBuilder</name>
        <message>
            <source>Canzone mancante</source>
            <translation>Lied fehlt</translation>
        </message>
        <message>
            <source>la canzone "%1" non è più in libreria</source>
            <translation>das Lied "%1" ist nicht mehr in der Bibliothek</translation>
        </message>
        <message>
            <source>l'arrangiamento cita %1, che non esiste</source>
            <translation>das Arrangement nennt %1, das es nicht gibt</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n slide</source>
            <translation>
                <numerusform>%1 · %n Folie</numerusform>
                <numerusform>%1 · %n Folien</numerusform>
            </translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>1 immagine</source>
            <translation>1 Bild</translation>
        </message>
        <message numerus="yes">
            <source>%n immagini</source>
            <translation>
                <numerusform>%n Bild</numerusform>
                <numerusform>%n Bilder</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n video</source>
            <translation>
                <numerusform>%n Video</numerusform>
                <numerusform>%n Videos</numerusform>
            </translation>
        </message>
        <message>
            <source>1 testo</source>
            <translation>1 Text</translation>
        </message>
        <message numerus="yes">
            <source>%n testi</source>
            <translation>
                <numerusform>%n Text</numerusform>
                <numerusform>%n Texte</numerusform>
            </translation>
        </message>
        <message>
            <source>vuoto</source>
            <translation>leer</translation>
        </message>
        <message>
            <source>tipo di elemento sconosciuto: %1</source>
            <translation>unbekannter Blocktyp: %1</translation>
        </message>
    </context>
    <context>
        <name>SlideEditor</name>
        <message>
            <source>Aggiungi testi, forme e immagini dalla colonna a sinistra: si scelgono, si spostano, si ridimensionano e si mettono a livelli come in un template.</source>
            <translation>Füge Texte, Formen und Bilder aus der linken Spalte hinzu: Sie werden gewählt, verschoben, in der Größe geändert und in Ebenen geordnet wie in einer Vorlage.</translation>
        </message>
        <message>
            <source>Allineamento</source>
            <translation>Ausrichtung</translation>
        </message>
        <message>
            <source>Applica a</source>
            <translation>Anwenden auf</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · IN ALTO = DAVANTI</source>
            <translation>KOMPOSITION · OBEN = VORNE</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · tela propria, come un template ma solo per questa slide</source>
            <translation>KOMPOSITION · eigene Fläche, wie eine Vorlage, aber nur für diese Folie</translation>
        </message>
        <message>
            <source>COMPOSIZIONE</source>
            <translation>KOMPOSITION</translation>
        </message>
        <message>
            <source>Colore del testo</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Komposition</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>DISEGNATI SU QUESTA SLIDE</source>
            <translation>AUF DIESER FOLIE GEZEICHNET</translation>
        </message>
        <message>
            <source>Dimensione</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Extra grassetto</source>
            <translation>Extrafett</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Le correzioni valgono solo per questa slide: la Bibbia della fonte non cambia. «Torna al template» riporta il testo originale.</source>
            <translation>Korrekturen gelten nur für diese Folie: Die Bibel der Quelle ändert sich nicht. „Zurück zur Vorlage“ bringt den ursprünglichen Text zurück.</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Lo sfondo in onda resta sotto: per coprirlo aggiungi un riquadro grande quanto la slide.</source>
            <translation>Der Hintergrund auf Sendung bleibt darunter: Um ihn zu verdecken, füge einen Kasten so groß wie die Folie hinzu.</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message>
            <source>Medio</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Vorlage bearbeiten…</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Schatten</translation>
        </message>
        <message>
            <source>PARTE SCELTA: «%1»</source>
            <translation>GEWÄHLTER TEIL: „%1“</translation>
        </message>
        <message>
            <source>Per disegnare su questa slide usa AGGIUNGI a sinistra: forme, testi fissi, immagini.</source>
            <translation>Um auf dieser Folie zu zeichnen, nutze HINZUFÜGEN links: Formen, feste Texte, Bilder.</translation>
        </message>
        <message>
            <source>Per riusarla in altre slide: «Salva come template…».</source>
            <translation>Um sie auf anderen Folien zu verwenden: „Als Vorlage speichern…“.</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Stärke</translation>
        </message>
        <message>
            <source>Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.</source>
            <translation>Diese Folie wiederholt sich im Arrangement: Die Änderung gilt für alle Wiederholungen.</translation>
        </message>
        <message>
            <source>Questa slide</source>
            <translation>Diese Folie</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Als Vorlage speichern…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Komposition als Vorlage speichern</translation>
        </message>
        <message>
            <source>Seleziona una parte del testo per cambiarne font, peso, corsivo o colore</source>
            <translation>Wähle einen Teil des Textes, um Schrift, Stärke, Kursiv oder Farbe zu ändern</translation>
        </message>
        <message>
            <source>Semi grassetto</source>
            <translation>Halbfett</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>TESTO DELLA SLIDE</source>
            <translation>TEXT DER FOLIE</translation>
        </message>
        <message>
            <source>TUTTO IL TESTO</source>
            <translation>GANZER TEXT</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Formatierung vom gewählten Teil entfernen</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Zurück zur Vorlage</translation>
        </message>
        <message>
            <source>Tutte le slide del blocco · clic per passare all'altra</source>
            <translation>Alle Folien des Blocks · klicken, um zu wechseln</translation>
        </message>
        <message>
            <source>Tutto il blocco</source>
            <translation>Ganzer Block</translation>
        </message>
        <message>
            <source>Tutto il gruppo</source>
            <translation>Ganze Gruppe</translation>
        </message>
        <message>
            <source>dal template</source>
            <translation>aus der Vorlage</translation>
        </message>
        <message>
            <source>font del testo</source>
            <translation>Schrift des Textes</translation>
        </message>
        <message>
            <source>peso del testo</source>
            <translation>Stärke des Textes</translation>
        </message>
        <message>
            <source>slide %1 di %2</source>
            <translation>Folie %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>SlideView</name>
        <message>
            <source>Media mancante</source>
            <translation>Medium fehlt</translation>
        </message>
        <message>
            <source>fine</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>file non riproducibile</source>
            <translation>Datei nicht abspielbar</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>nicht rechtzeitig gestartet</translation>
        </message>
    </context>
    <context>
        <name>SongDialog</name>
        <message>
            <source>Nuova canzone</source>
            <translation>Neues Lied</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Lied bearbeiten</translation>
        </message>
        <message>
            <source>Canzone creata</source>
            <translation>Lied erstellt</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Una riga vuota separa le slide. Le etichette si riconoscono da sole: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un ritornello riscritto uguale diventa una ripetizione. In testa si possono mettere Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</source>
            <translation>Eine Leerzeile trennt die Folien. Bezeichnungen werden von selbst erkannt: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Ein gleich wiederholter Refrain wird zur Wiederholung. Oben kann man Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI: angeben.</translation>
        </message>
        <message>
            <source>Prima riga</source>
            <translation>Erste Zeile</translation>
        </message>
        <message>
            <source>seconda riga</source>
            <translation>zweite Zeile</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Refrain</translation>
        </message>
        <message>
            <source>Crea canzone</source>
            <translation>Lied erstellen</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Auch zum Ablauf hinzufügen, nach dem aktiven Block</translation>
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
            <translation>Strophe</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Refrain</translation>
        </message>
        <message>
            <source>Bridge</source>
            <translation>Bridge</translation>
        </message>
        <message>
            <source>Pre-ritornello</source>
            <translation>Vorrefrain</translation>
        </message>
        <message>
            <source>Finale</source>
            <translation>Schluss</translation>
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
            <translation>Brevano · Bühne</translation>
        </message>
    </context>
    <context>
        <name>StageView</name>
        <message>
            <source>PUBBLICO SPENTO</source>
            <translation>PUBLIKUM AUS</translation>
        </message>
        <message>
            <source>LOGO</source>
            <translation>LOGO</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>AUF SENDUNG</translation>
        </message>
        <message>
            <source>TESTO SPENTO</source>
            <translation>TEXT AUS</translation>
        </message>
    </context>
    <context>
        <name>TemplateContent</name>
        <message>
            <source>DOPO</source>
            <translation>DANACH</translation>
        </message>
    </context>
    <context>
        <name>TemplateEditor</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (Kopie)</translation>
        </message>
        <message>
            <source>Auto AB 123 CD: luci accese nel parcheggio</source>
            <translation>Auto AB 123 CD: Licht brennt auf dem Parkplatz</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Chiudi senza salvare</source>
            <translation>Schließen ohne Speichern</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Vorlage duplizieren</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplizieren…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Giovanni 3:16 · Riveduta</source>
            <translation>Johannes 3:16 · Riveduta</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>AUF SENDUNG</translation>
        </message>
        <message>
            <source>Luce che sorge,
sei tu la mia canzone</source>
            <translation>Licht, das aufgeht,
du bist mein Lied</translation>
        </message>
        <message>
            <source>MESSAGGIO AL PUBBLICO</source>
            <translation>NACHRICHT ANS PUBLIKUM</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nome del nuovo template</source>
            <translation>Name der neuen Vorlage</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Neue Vorlage</translation>
        </message>
        <message>
            <source>Nuovo template…</source>
            <translation>Neue Vorlage…</translation>
        </message>
        <message>
            <source>Nuovo, duplica, rinomina, elimina</source>
            <translation>Neu, duplizieren, umbenennen, löschen</translation>
        </message>
        <message>
            <source>Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna.</source>
            <translation>Denn also hat Gott die Welt geliebt, dass er seinen eingeborenen Sohn gab, damit alle, die an ihn glauben, nicht verloren werden, sondern das ewige Leben haben.</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Predigt</translation>
        </message>
        <message>
            <source>Rinomina template</source>
            <translation>Vorlage umbenennen</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Salva o chiudi prima di cambiare template</source>
            <translation>Speichern oder schließen, bevor du die Vorlage wechselst</translation>
        </message>
        <message>
            <source>Sei qui con noi</source>
            <translation>Du bist hier bei uns</translation>
        </message>
        <message>
            <source>Sei qui con noi,
presenza che non passa</source>
            <translation>Du bist hier bei uns,
Gegenwart, die nicht vergeht</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Ja, «%1» löschen</translation>
        </message>
        <message>
            <source>TEMPLATE</source>
            <translation>VORLAGE</translation>
        </message>
        <message>
            <source>TEMPLATE DEL PALCO</source>
            <translation>BÜHNENVORLAGE</translation>
        </message>
        <message>
            <source>TIMER SUL PUBBLICO</source>
            <translation>TIMER FÜRS PUBLIKUM</translation>
        </message>
        <message>
            <source>Template salvato</source>
            <translation>Vorlage gespeichert</translation>
        </message>
        <message>
            <source>Testo lungo di prova</source>
            <translation>Langer Beispieltext</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>modifiche da salvare</source>
            <translation>ungespeicherte Änderungen</translation>
        </message>
        <message>
            <source>«%1» spostato nel cestino della libreria</source>
            <translation>«%1» in den Papierkorb der Bibliothek verschoben</translation>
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
            <translation>Der gewählte Timer (●) erscheint auf der Bühne und mit der Taste «Publikum» auch auf dem Publikumsbildschirm. Sein Aussehen ändert man in den Vorlagen «Bühne» und «Timer für das Publikum».</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Durata</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Fino alle ore</source>
            <translation>Bis Uhrzeit</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Stoppuhr</translation>
        </message>
        <message>
            <source>Orario (ore:minuti)</source>
            <translation>Uhrzeit (Stunden:Minuten)</translation>
        </message>
        <message>
            <source>Durata (minuti:secondi)</source>
            <translation>Dauer (Minuten:Sekunden)</translation>
        </message>
        <message>
            <source>Inizio</source>
            <translation>Beginn</translation>
        </message>
    </context>
    <context>
        <name>TimerService</name>
        <message>
            <source>Inizio</source>
            <translation>Beginn</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Predigt</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Stoppuhr</translation>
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
            <translation>Hinzugefügt: %1</translation>
        </message>
        <message>
            <source>Cerca canzone o passo biblico — es. Gv 3,16-18 · Sal 23 · luce che sorge</source>
            <translation>Lied oder Bibelstelle suchen — z. B. Joh 3,16-18 · Ps 23 · Licht, das aufgeht</translation>
        </message>
        <message>
            <source>aggiungi ↵</source>
            <translation>hinzufügen ↵</translation>
        </message>
        <message>
            <source>Annulla: %1</source>
            <translation>Rückgängig: %1</translation>
        </message>
        <message>
            <source>Ripeti: %1</source>
            <translation>Wiederholen: %1</translation>
        </message>
        <message>
            <source>Spegni: il pubblico vede nero, il Palco resta attivo (⌘D)</source>
            <translation>Ausschalten: das Publikum sieht Schwarz, die Bühne bleibt aktiv (⌘D)</translation>
        </message>
        <message>
            <source>Accendi: il pubblico vede ciò che è in onda (⌘D)</source>
            <translation>Einschalten: das Publikum sieht, was auf Sendung ist (⌘D)</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>Auf Sendung</translation>
        </message>
        <message>
            <source>Diretta spenta</source>
            <translation>Ausgabe aus</translation>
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
            <translation>aus dem Finder</translation>
        </message>
        <message>
            <source>da Esplora file</source>
            <translation>aus dem Datei-Explorer</translation>
        </message>
        <message>
            <source>nel Finder</source>
            <translation>im Finder</translation>
        </message>
        <message>
            <source>in Esplora file</source>
            <translation>im Datei-Explorer</translation>
        </message>
        <message>
            <source>Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».</source>
            <translation>Im Finder: Rechtsklick auf den Bibliotheksordner → „Geladen lassen“.</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer (OneDrive: «Mantieni sempre su questo dispositivo»).</source>
            <translation>Stelle den Bibliotheksordner so ein, dass er auf diesem Computer immer verfügbar ist (OneDrive: „Immer auf diesem Gerät beibehalten“).</translation>
        </message>
        <message>
            <source>La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer per fare spazio, un video può mancare durante il servizio.</source>
            <translation>Die Bibliothek liegt in einem synchronisierten Ordner (%1): Werden Dateien vom Computer entfernt, um Platz zu schaffen, kann während des Gottesdienstes ein Video fehlen.</translation>
        </message>
        <message>
            <source>Non riesco a creare il template «%1»</source>
            <translation>Die Vorlage „%1“ konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Non riesco a salvare il template «%1»</source>
            <translation>Die Vorlage „%1“ konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Template «%1» creato dalla composizione</source>
            <translation>Vorlage „%1“ aus der Komposition erstellt</translation>
        </message>
        <message>
            <source>Canc</source>
            <translation>Entf</translation>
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
            <translation>Stelle den Bibliotheksordner so ein, dass er auf diesem Computer immer verfügbar ist.</translation>
        </message>
        <message>
            <source>dal gestore dei file</source>
            <translation>aus dem Dateimanager</translation>
        </message>
        <message>
            <source>nel gestore dei file</source>
            <translation>im Dateimanager</translation>
        </message>
    </context>
    <context>
        <name>VideoEditor</name>
        <message>
            <source>Video della slide</source>
            <translation>Video der Folie</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Fine qui</source>
            <translation>Ende hier</translation>
        </message>
        <message>
            <source>Inizio qui</source>
            <translation>Anfang hier</translation>
        </message>
        <message>
            <source>Parte scelta: %1 → %2 (%3)</source>
            <translation>Gewählter Teil: %1 → %2 (%3)</translation>
        </message>
        <message>
            <source>Ripeti in loop la parte scelta</source>
            <translation>Gewählten Teil in Schleife wiederholen</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Tutto il video</source>
            <translation>Ganzes Video</translation>
        </message>
        <message>
            <source>Prova</source>
            <translation>Probe</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pause</translation>
        </message>
    </context>
</TS>
