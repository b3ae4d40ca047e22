<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
    <context>
        <name>AudioOutputs</name>
        <message>
            <source>Nessuna uscita audio: la musica e l'audio dei video non si sentono</source>
            <translation>Aucune sortie audio : la musique et le son des vidéos ne s'entendent pas</translation>
        </message>
    </context>
    <context>
        <name>AudioService</name>
        <message>
            <source>Brano non trovato: %1</source>
            <translation>Morceau introuvable : %1</translation>
        </message>
        <message>
            <source>Brano non leggibile: %1</source>
            <translation>Morceau illisible : %1</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>La playlist non c'è più: brani non aggiunti</source>
            <translation>La playlist n'existe plus : morceaux non ajoutés</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano aggiunto</source>
            <translation>Le dossier ne répond pas : aucun morceau ajouté</translation>
        </message>
        <message>
            <source>Nessun file audio (mp3, m4a, wav, aiff, flac…)</source>
            <translation>Aucun fichier audio (mp3, m4a, wav, aiff, flac…)</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n brani</source>
            <translation>
                <numerusform>%n morceau ajouté</numerusform>
                <numerusform>%n morceaux ajoutés</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i brani trovati fin lì</source>
            <translation>le dossier ne répond pas : seulement les morceaux trouvés jusque-là</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano trovato</source>
            <translation>Le dossier ne répond pas : aucun morceau trouvé</translation>
        </message>
        <message>
            <source>Nella cartella non ci sono brani audio</source>
            <translation>Le dossier ne contient aucun morceau audio</translation>
        </message>
        <message numerus="yes">
            <source>Playlist «%1»: %n brani</source>
            <translation>
                <numerusform>Playlist « %1 » : %n morceau</numerusform>
                <numerusform>Playlist « %1 » : %n morceaux</numerusform>
            </translation>
        </message>
        <message>
            <source>Formato non riconosciuto: usa .m3u, .m3u8 o la playlist XML dell'app Musica</source>
            <translation>Format non reconnu : utilisez .m3u, .m3u8 ou la playlist XML de l'app Musique</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: il disco non risponde</source>
            <translation>Impossible de lire %1 : le disque ne répond pas</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1</source>
            <translation>Impossible de lire %1</translation>
        </message>
        <message>
            <source>Nessun brano trovato sul disco (i brani in streaming non si possono importare)</source>
            <translation>Aucun morceau trouvé sur le disque (les morceaux en streaming ne peuvent pas être importés)</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n playlist, %1 brani</source>
            <translation>
                <numerusform>%n playlist importée, %1 morceaux</numerusform>
                <numerusform>%n playlists importées, %1 morceaux</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non trovati o in streaming</source>
            <translation>
                <numerusform>%n introuvable ou en streaming</numerusform>
                <numerusform>%n introuvables ou en streaming</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non controllati: il disco non risponde</source>
            <translation>
                <numerusform>%n non vérifié : le disque ne répond pas</numerusform>
                <numerusform>%n non vérifiés : le disque ne répond pas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file non audio lasciati fuori: %1</source>
            <translation>
                <numerusform>%n fichier non audio écarté : %1</numerusform>
                <numerusform>%n fichiers non audio écartés : %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: troppo grande</source>
            <translation>Impossible de lire %1 : trop volumineux</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>« %1 » n'est pas un fichier</translation>
        </message>
    </context>
    <context>
        <name>BackgroundLayer</name>
        <message>
            <source>file non riproducibile</source>
            <translation>fichier illisible</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>n’a pas démarré à temps</translation>
        </message>
    </context>
    <context>
        <name>BackgroundService</name>
        <message>
            <source>HEVC senza hardware: %1 sfondi su %2 in H.264</source>
            <translation>Sans matériel HEVC : %1 fonds sur %2 en H.264</translation>
        </message>
        <message>
            <source>HEVC con hardware: sfondi originali</source>
            <translation>Avec matériel HEVC : fonds d'origine</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrée %1</translation>
        </message>
    </context>
    <context>
        <name>BackgroundsBar</name>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Copia %1%</source>
            <translation>Copie %1%</translation>
        </message>
        <message>
            <source>Nuova categoria di sfondi</source>
            <translation>Nouvelle catégorie d’arrière-plans</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Rinomina categoria</source>
            <translation>Renommer la catégorie</translation>
        </message>
        <message>
            <source>Nuova categoria</source>
            <translation>Nouvelle catégorie</translation>
        </message>
        <message>
            <source>Rinomina sfondo</source>
            <translation>Renommer l’arrière-plan</translation>
        </message>
        <message>
            <source>Trascina per mostrare più righe di sfondi · doppio clic: tutti</source>
            <translation>Glisser pour afficher plus de rangées d’arrière-plans · double clic : toutes</translation>
        </message>
        <message>
            <source>SFONDI</source>
            <translation>ARRIÈRE-PLANS</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Tous</translation>
        </message>
        <message>
            <source>Tasto destro: rinomina o elimina</source>
            <translation>Clic droit : renommer ou supprimer</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (gli sfondi restano)</source>
            <translation>Oui, supprimer «%1» (les arrière-plans restent)</translation>
        </message>
        <message>
            <source>Video e immagini (o trascinali qui %1)</source>
            <translation>Vidéos et images (ou glissez-les ici %1)</translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono</source>
            <translation>Clic : à l’antenne · glisser pour le déplacer · clic droit : catégories et ton</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina</source>
            <translation>Clic : à l’antenne · glisser pour le déplacer · clic droit : catégories, renommer, supprimer</translation>
        </message>
        <message>
            <source>Nuova categoria…</source>
            <translation>Nouvelle catégorie…</translation>
        </message>
        <message>
            <source>Sfondo chiaro (testo scuro)</source>
            <translation>Arrière-plan clair (texte foncé)</translation>
        </message>
        <message>
            <source>Sfondo scuro (testo chiaro)</source>
            <translation>Arrière-plan foncé (texte clair)</translation>
        </message>
        <message>
            <source>Sì, togli «%1» (va nel cestino della libreria)</source>
            <translation>Oui, retirer «%1» (va dans la corbeille de la bibliothèque)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Arrière-plans à ajouter</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Vidéos et images (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>BlockMenu</name>
        <message>
            <source>Arrangiamento per questa scaletta</source>
            <translation>Arrangement pour ce conducteur</translation>
        </message>
        <message>
            <source>Sigle dei gruppi in ordine, es. S1 R S2 R B R</source>
            <translation>Sigles des groupes dans l'ordre, p. ex. S1 R S2 R B R</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renommer le bloc</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>◀ Sposta prima</source>
            <translation>◀ Déplacer avant</translation>
        </message>
        <message>
            <source>Sposta dopo ▶</source>
            <translation>Déplacer après ▶</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Arrangiamento…</source>
            <translation>Arrangement…</translation>
        </message>
        <message>
            <source>Modifica testo della canzone…</source>
            <translation>Modifier le texte du chant…</translation>
        </message>
        <message>
            <source>Copia in</source>
            <translation>Copier vers</translation>
        </message>
        <message>
            <source>Sposta in</source>
            <translation>Déplacer vers</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Retirer du conducteur</translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message>
            <source>Scaletta vuota</source>
            <translation>Déroulé vide</translation>
        </message>
        <message>
            <source>Cerca una canzone o un passo in alto, usa + nella scaletta,</source>
            <translation>Cherchez un chant ou un passage en haut, utilisez + dans le déroulé,</translation>
        </message>
        <message>
            <source>oppure trascina qui canzoni o file %1.</source>
            <translation>ou glissez ici des chants ou des fichiers %1.</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Bloc vide</translation>
        </message>
        <message>
            <source>Trascina qui %1 immagini, video, PDF o PowerPoint,</source>
            <translation>Glissez ici des images, vidéos, PDF ou PowerPoint %1,</translation>
        </message>
        <message>
            <source>oppure usa «Testo» e «File…» qui sopra.</source>
            <translation>ou utilisez «Texte» et «Fichier…» ci-dessus.</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renommer le bloc</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Blocco precedente (PgUp): %1</source>
            <translation>Bloc précédent (PgUp) : %1</translation>
        </message>
        <message>
            <source>Blocco successivo (PgDn): %1</source>
            <translation>Bloc suivant (PgDn) : %1</translation>
        </message>
        <message>
            <source>Aggiungi file al blocco</source>
            <translation>Ajouter des fichiers au bloc</translation>
        </message>
        <message>
            <source>Immagini, video e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</source>
            <translation>Images, vidéos et présentations (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Incolla in fondo</source>
            <translation>Coller à la fin</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo</source>
            <translation>Ajouter une diapositive de texte</translation>
        </message>
        <message>
            <source>Aggiungi una composizione</source>
            <translation>Ajouter une composition</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni…</source>
            <translation>Ajouter des images, vidéos ou présentations…</translation>
        </message>
        <message>
            <source>Rinomina il blocco…</source>
            <translation>Renommer le bloc…</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Modifier le modèle…</translation>
        </message>
        <message>
            <source>Manda in onda l'inizio di %1</source>
            <translation>Mettre à l'antenne le début de %1</translation>
        </message>
        <message>
            <source>Preparo le slide…</source>
            <translation>Préparation des diapositives…</translation>
        </message>
        <message numerus="yes">
            <source>%n scelte · ⌘C copia</source>
            <translation>
                <numerusform>%n choisie · ⌘C copie</numerusform>
                <numerusform>%n choisies · ⌘C copie</numerusform>
            </translation>
        </message>
        <message>
            <source> · ⌫ toglie</source>
            <translation> · ⌫ retire</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo (usa il template del blocco)</source>
            <translation>Ajouter une diapositive de texte (avec le modèle du bloc)</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composition</translation>
        </message>
        <message>
            <source>Una slide disegnata liberamente: forme, testi, immagini e livelli, come un template ma solo per lei</source>
            <translation>Une diapositive dessinée librement : formes, textes, images et calques, comme un modèle mais pour elle seule</translation>
        </message>
        <message>
            <source>Vuota</source>
            <translation>Vide</translation>
        </message>
        <message>
            <source>Con gli ingressi video</source>
            <translation>Avec les entrées vidéo</translation>
        </message>
        <message>
            <source>Un ingresso a tutto schermo</source>
            <translation>Une entrée en plein écran</translation>
        </message>
        <message>
            <source>Due affiancati</source>
            <translation>Deux côte à côte</translation>
        </message>
        <message>
            <source>Riquadro nell'angolo</source>
            <translation>Incrustation dans le coin</translation>
        </message>
        <message>
            <source>Quattro in griglia</source>
            <translation>Quatre en grille</translation>
        </message>
        <message>
            <source>Da un template</source>
            <translation>À partir d'un modèle</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Fichiers…</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video, PDF o PowerPoint (o trascinali qui %1)</source>
            <translation>Ajouter des images, vidéos, PDF ou PowerPoint (ou les glisser ici %1)</translation>
        </message>
        <message>
            <source>Dimensione delle slide (⌘+ / ⌘−)</source>
            <translation>Taille des diapositives (⌘+ / ⌘−)</translation>
        </message>
        <message>
            <source>Modifica slide…</source>
            <translation>Modifier la diapositive…</translation>
        </message>
        <message>
            <source>Taglia il video e ripetizione…</source>
            <translation>Couper la vidéo et répétition…</translation>
        </message>
        <message>
            <source>Modifica tutto il blocco…</source>
            <translation>Modifier tout le bloc…</translation>
        </message>
        <message numerus="yes">
            <source>Copia %n slide</source>
            <translation>
                <numerusform>Copier %n diapositive</numerusform>
                <numerusform>Copier %n diapositives</numerusform>
            </translation>
        </message>
        <message>
            <source>Copia</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Incolla dopo questa</source>
            <translation>Coller après celle-ci</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Revenir au modèle</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Enregistrer comme modèle…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Enregistrer la composition comme modèle</translation>
        </message>
        <message numerus="yes">
            <source>Togli %n slide</source>
            <translation>
                <numerusform>Retirer %n diapositive</numerusform>
                <numerusform>Retirer %n diapositives</numerusform>
            </translation>
        </message>
        <message>
            <source>Togli dal blocco</source>
            <translation>Retirer du bloc</translation>
        </message>
    </context>
    <context>
        <name>CanvasEditor</name>
        <message>
            <source>LIVELLI · IN ALTO = DAVANTI</source>
            <translation>CALQUES · EN HAUT = DEVANT</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>copie</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Riquadro</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>Ellisse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Banda diagonale</source>
            <translation>Bande diagonale</translation>
        </message>
        <message>
            <source>Triangolo</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrée %1</translation>
        </message>
        <message>
            <source>Immagine non copiata</source>
            <translation>Image non copiée</translation>
        </message>
        <message>
            <source>Immagine</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Immagine o SVG</source>
            <translation>Image ou SVG</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Images (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Più davanti</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>Più dietro</source>
            <translation>Reculer</translation>
        </message>
        <message>
            <source>Mostra / nascondi</source>
            <translation>Afficher / masquer</translation>
        </message>
        <message>
            <source>Raggruppa</source>
            <translation>Grouper</translation>
        </message>
        <message>
            <source>Separa il gruppo</source>
            <translation>Dissocier le groupe</translation>
        </message>
        <message>
            <source>Duplica (⌘D)</source>
            <translation>Dupliquer (⌘D)</translation>
        </message>
        <message>
            <source>Elimina (⌫)</source>
            <translation>Supprimer (⌫)</translation>
        </message>
        <message>
            <source>in gruppo · </source>
            <translation>groupé · </translation>
        </message>
        <message>
            <source>Sblocca</source>
            <translation>Déverrouiller</translation>
        </message>
        <message>
            <source>Blocca</source>
            <translation>Verrouiller</translation>
        </message>
        <message>
            <source>AGGIUNGI</source>
            <translation>AJOUTER</translation>
        </message>
        <message>
            <source>Banda</source>
            <translation>Bande</translation>
        </message>
        <message>
            <source>Ingresso</source>
            <translation>Entrée</translation>
        </message>
        <message>
            <source>⇧ clic o trascina sul vuoto per sceglierne più d'uno · lucchetto sul livello per bloccarlo · tasto destro per duplicare, raggruppare, eliminare</source>
            <translation>⇧ clic ou glisser dans le vide pour en choisir plusieurs · cadenas sur le calque pour le verrouiller · clic droit pour dupliquer, grouper, supprimer</translation>
        </message>
        <message>
            <source>Annulla (⌘Z)</source>
            <translation>Annuler (⌘Z)</translation>
        </message>
        <message>
            <source>Ripeti (⇧⌘Z)</source>
            <translation>Rétablir (⇧⌘Z)</translation>
        </message>
        <message>
            <source>Fondo dell'anteprima</source>
            <translation>Fond de l'aperçu</translation>
        </message>
        <message>
            <source>Nessuno</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Nero</source>
            <comment>colore di fondo, non il peso del font</comment>
            <translation>Noir</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Sfondo in onda</source>
            <translation>Fond à l'antenne</translation>
        </message>
        <message>
            <source>Clic sceglie · trascina sul vuoto = scelta ad area · trascina sposta (guide, ⌥ = libero) · angoli ridimensionano (⇧ = proporzioni) · maniglia tonda ruota (⇧ = 15°) · tasto destro = menu</source>
            <translation>Clic choisit · glisser dans le vide = sélection par zone · glisser déplace (repères, ⌥ = libre) · les coins redimensionnent (⇧ = proportions) · la poignée ronde fait pivoter (⇧ = 15°) · clic droit = menu</translation>
        </message>
        <message>
            <source>PARTE SCELTA</source>
            <translation>PARTIE CHOISIE</translation>
        </message>
        <message>
            <source>SELEZIONA UNA PARTE</source>
            <translation>SÉLECTIONNEZ UNE PARTIE</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Léger</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Retirer la mise en forme de la partie choisie</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Conferma il testo (anche clic fuori, Esc o ⌘Invio)</source>
            <translation>Confirmer le texte (aussi clic à l'extérieur, Échap ou ⌘Entrée)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Porta in primo piano</source>
            <translation>Mettre au premier plan</translation>
        </message>
        <message>
            <source>Porta in fondo</source>
            <translation>Mettre à l'arrière-plan</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Nascondi</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Testo della slide {testo}</source>
            <translation>Texte de la diapositive {testo}</translation>
        </message>
        <message>
            <source>Riferimento / titolo {riferimento}</source>
            <translation>Référence / titre {riferimento}</translation>
        </message>
        <message>
            <source>Titolo {titolo}</source>
            <translation>Titre {titolo}</translation>
        </message>
        <message>
            <source>Palco: slide successiva {successivo}</source>
            <translation>Scène : diapositive suivante {successivo}</translation>
        </message>
        <message>
            <source>Palco: blocco successivo {blocco}</source>
            <translation>Scène : bloc suivant {blocco}</translation>
        </message>
        <message>
            <source>Ora {ora}</source>
            <translation>Heure {ora}</translation>
        </message>
        <message>
            <source>Timer {timer}</source>
            <translation>Minuteur {timer}</translation>
        </message>
        <message>
            <source>Nome del timer {titoloTimer}</source>
            <translation>Nom du minuteur {titoloTimer}</translation>
        </message>
        <message>
            <source>Messaggio {messaggio}</source>
            <translation>Message {messaggio}</translation>
        </message>
        <message>
            <source>Palco: stato {stato}</source>
            <translation>Scène : état {stato}</translation>
        </message>
        <message>
            <source>Testo fisso…</source>
            <translation>Texte fixe…</translation>
        </message>
        <message>
            <source>Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno</source>
            <translation>Choisissez un élément sur le canevas ou dans la liste des calques, ou ajoutez-en un</translation>
        </message>
        <message numerus="yes">
            <source>%n elementi scelti</source>
            <translation>
                <numerusform>%n élément choisi</numerusform>
                <numerusform>%n éléments choisis</numerusform>
            </translation>
        </message>
        <message>
            <source>Trascina per spostarli insieme, usa gli angoli per ridimensionarli insieme.</source>
            <translation>Faites glisser pour les déplacer ensemble, utilisez les coins pour les redimensionner ensemble.</translation>
        </message>
        <message>
            <source>Livello bloccato: non si sposta né si modifica</source>
            <translation>Calque verrouillé : il ne se déplace ni ne se modifie</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Larghezza</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Altezza</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Rotazione °</source>
            <translation>Rotation °</translation>
        </message>
        <message>
            <source>Opacità %</source>
            <translation>Opacité %</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Contenuto</source>
            <translation>Contenu</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Graisse</translation>
        </message>
        <message>
            <source>Dimensione max</source>
            <translation>Taille max</translation>
        </message>
        <message>
            <source>Dimensione min</source>
            <translation>Taille min</translation>
        </message>
        <message>
            <source>Interlinea %</source>
            <translation>Interligne %</translation>
        </message>
        <message>
            <source>Spaziatura</source>
            <translation>Espacement</translation>
        </message>
        <message>
            <source>Allinea</source>
            <translation>Aligner</translation>
        </message>
        <message>
            <source>Verticale</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Majuscules</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Ombre</translation>
        </message>
        <message>
            <source>Colore su fondo chiaro</source>
            <translation>Couleur sur fond clair</translation>
        </message>
        <message>
            <source>Immagine intera</source>
            <translation>Image entière</translation>
        </message>
        <message>
            <source>Raggio angoli</source>
            <translation>Rayon des coins</translation>
        </message>
        <message>
            <source>Sfumatura verso</source>
            <translation>Dégradé vers</translation>
        </message>
        <message>
            <source>Bordo</source>
            <translation>Bordure</translation>
        </message>
        <message>
            <source>Colore bordo</source>
            <translation>Couleur de bordure</translation>
        </message>
        <message>
            <source>Sostituisci immagine…</source>
            <translation>Remplacer l'image…</translation>
        </message>
    </context>
    <context>
        <name>ColorField</name>
        <message>
            <source>dal template</source>
            <translation>du modèle</translation>
        </message>
        <message>
            <source>Altri…</source>
            <translation>Plus…</translation>
        </message>
        <message>
            <source>Tutti i colori, anche con il contagocce</source>
            <translation>Toutes les couleurs, aussi avec la pipette</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Couleur</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Chiudere Brevano?</source>
            <translation>Quitter Brevano ?</translation>
        </message>
        <message>
            <source>Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.</source>
            <translation>Toutes les sorties s’éteignent aussi : Public, Scène, Mélangeur vidéo et les sorties réseau.</translation>
        </message>
        <message>
            <source>In questo momento il pubblico vede la proiezione.</source>
            <translation>Le public voit la projection en ce moment.</translation>
        </message>
        <message>
            <source>Chiudi Brevano</source>
            <translation>Quitter Brevano</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Non riesco a salvare %1 file (il primo è «%2»: %3). Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>Je n'arrive pas à enregistrer %1 fichiers (le premier est «%2» : %3). Les modifications restent en mémoire et je réessaie toutes les 5 secondes.</translation>
        </message>
        <message>
            <source>Non riesco a salvare «%1»: %2. Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>Je n'arrive pas à enregistrer «%1» : %2. Les modifications restent en mémoire et je réessaie toutes les 5 secondes.</translation>
        </message>
        <message>
            <source>Riprova</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Mostra la cartella</source>
            <translation>Afficher le dossier</translation>
        </message>
        <message>
            <source>Telecomando: troppi PIN sbagliati, nessun telefono nuovo può entrare (quelli già entrati funzionano).</source>
            <translation>Télécommande : trop de PIN erronés, aucun nouveau téléphone ne peut entrer (ceux déjà entrés fonctionnent).</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Réactiver</translation>
        </message>
        <message>
            <source>Sfondo «%1» non riprodotto (%2): resta quello di prima.</source>
            <translation>Fond «%1» non lu (%2) : le précédent reste.</translation>
        </message>
        <message>
            <source>Video «%1» non riprodotto (%2): in sala restano sfondo e testo.</source>
            <translation>Vidéo «%1» non lue (%2) : dans la salle restent le fond et le texte.</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1 (Impostazioni)</source>
            <translation>Brevano %1 est disponible (Réglages)</translation>
        </message>
    </context>
    <context>
        <name>ConverterDialog</name>
        <message>
            <source>Questa presentazione va salvata in un altro formato</source>
            <translation>Cette présentation doit être enregistrée dans un autre format</translation>
        </message>
        <message>
            <source>«%1» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.</source>
            <translation>«%1» est un fichier Keynote ou un PowerPoint de l'ancien format (.ppt). Brevano lit tout seul les PowerPoint .pptx et les PDF : enregistrez-la en .pptx ou exportez-la en PDF et glissez-la à nouveau.</translation>
        </message>
        <message>
            <source>In Keynote: File → Esporta come → PowerPoint o PDF. In PowerPoint: File → Salva con nome → .pptx. Se su questo computer ci sono Keynote o LibreOffice, Brevano li usa da solo.</source>
            <translation>Dans Keynote : Fichier → Exporter vers → PowerPoint ou PDF. Dans PowerPoint : Fichier → Enregistrer sous → .pptx. Si Keynote ou LibreOffice est sur cet ordinateur, Brevano l'utilise tout seul.</translation>
        </message>
        <message>
            <source>Ho capito</source>
            <translation>J'ai compris</translation>
        </message>
    </context>
    <context>
        <name>ExportDialog</name>
        <message>
            <source>Esporta canzoni</source>
            <translation>Exporter les chants</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n canzoni</source>
            <translation>
                <numerusform>%1 · %n chant</numerusform>
                <numerusform>%1 · %n chants</numerusform>
            </translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>PDF da stampare</source>
            <translation>PDF à imprimer</translation>
        </message>
        <message>
            <source>Una canzone per pagina, con l'ordine delle strofe. Per musicisti e cantanti.</source>
            <translation>Un chant par page, avec l'ordre des couplets. Pour les musiciens et les chanteurs.</translation>
        </message>
        <message>
            <source>OpenLyrics (.xml)</source>
            <translation>OpenLyrics (.xml)</translation>
        </message>
        <message>
            <source>Per altri programmi (OpenLP, FreeWorship…) e altre Brevano: strofe e ordine restano.</source>
            <translation>Pour d'autres logiciels (OpenLP, FreeWorship…) et d'autres Brevano : couplets et ordre sont conservés.</translation>
        </message>
        <message>
            <source>Testo (.txt)</source>
            <translation>Texte (.txt)</translation>
        </message>
        <message>
            <source>Leggibile ovunque; Brevano lo reimporta senza perdite.</source>
            <translation>Lisible partout ; Brevano le réimporte sans pertes.</translation>
        </message>
        <message>
            <source>Salva il PDF…</source>
            <translation>Enregistrer le PDF…</translation>
        </message>
        <message>
            <source>Scegli la cartella…</source>
            <translation>Choisir le dossier…</translation>
        </message>
        <message>
            <source>Salva il PDF</source>
            <translation>Enregistrer le PDF</translation>
        </message>
        <message>
            <source>Cartella in cui esportare (un file per canzone)</source>
            <translation>Dossier où exporter (un fichier par chant)</translation>
        </message>
    </context>
    <context>
        <name>FileChooser</name>
        <message>
            <source>Cartella</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Unità</source>
            <translation>Lecteur</translation>
        </message>
    </context>
    <context>
        <name>ImportDialog</name>
        <message>
            <source>Importa</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Canzoni da file</source>
            <translation>Chants depuis des fichiers</translation>
        </message>
        <message>
            <source>ProPresenter 7 (.pro), OpenLyrics (.xml), testo (.txt). Si possono anche trascinare i file direttamente nella scaletta.</source>
            <translation>ProPresenter 7 (.pro), OpenLyrics (.xml), texte (.txt). On peut aussi glisser les fichiers directement dans le déroulé.</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Ajouter aussi au déroulé, après le bloc actif</translation>
        </message>
        <message>
            <source>Scegli file…</source>
            <translation>Choisir des fichiers…</translation>
        </message>
        <message>
            <source>Librerie di ProPresenter su questo %1</source>
            <translation>Bibliothèques ProPresenter sur ce %1</translation>
        </message>
        <message>
            <source>Nessuna libreria di ProPresenter trovata.</source>
            <translation>Aucune bibliothèque ProPresenter trouvée.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n file</source>
            <translation>
                <numerusform>%1 · %n fichier</numerusform>
                <numerusform>%1 · %n fichiers</numerusform>
            </translation>
        </message>
        <message>
            <source>Si importano solo le presentazioni con testo; quelle già importate vengono saltate.</source>
            <translation>Seules les présentations avec du texte sont importées ; celles déjà importées sont ignorées.</translation>
        </message>
        <message>
            <source>Importa le librerie scelte</source>
            <translation>Importer les bibliothèques choisies</translation>
        </message>
        <message>
            <source>Slide: presentazioni, immagini e video</source>
            <translation>Diapositives : présentations, images et vidéos</translation>
        </message>
        <message>
            <source>PowerPoint (.pptx), PDF, immagini e video diventano slide di un blocco nuovo, dopo il blocco attivo. Ogni pagina è una slide. Brevano legge i PowerPoint da solo, senza altri programmi.</source>
            <translation>PowerPoint (.pptx), PDF, images et vidéos deviennent les diapositives d'un nouveau bloc, après le bloc actif. Chaque page est une diapositive. Brevano lit les PowerPoint tout seul, sans autre programme.</translation>
        </message>
        <message>
            <source>Scegli presentazioni o media…</source>
            <translation>Choisir des présentations ou des médias…</translation>
        </message>
        <message>
            <source>Sfondi: video e immagini</source>
            <translation>Arrière-plans : vidéos et images</translation>
        </message>
        <message>
            <source>MP4, MOV, PNG, JPG, WEBP, HEIC. Vengono copiati nella cartella Sfondi della libreria; miniatura e tono si calcolano da soli. Se in basso è scelta una categoria, entrano in quella.</source>
            <translation>MP4, MOV, PNG, JPG, WEBP, HEIC. Ils sont copiés dans le dossier Arrière-plans de la bibliothèque ; la miniature et la tonalité se calculent toutes seules. Si une catégorie est choisie en bas, ils y entrent.</translation>
        </message>
        <message>
            <source>Scegli video o immagini…</source>
            <translation>Choisir des vidéos ou des images…</translation>
        </message>
        <message>
            <source>Canzoni da importare</source>
            <translation>Chants à importer</translation>
        </message>
        <message>
            <source>Canzoni (*.pro *.xml *.txt)</source>
            <translation>Chants (*.pro *.xml *.txt)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Presentazioni, immagini o video</source>
            <translation>Présentations, images ou vidéos</translation>
        </message>
        <message>
            <source>Presentazioni e media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</source>
            <translation>Présentations et médias (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Arrière-plans à ajouter</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Vidéos et images (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>InputView</name>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrée %1</translation>
        </message>
        <message>
            <source>nessun segnale</source>
            <translation>aucun signal</translation>
        </message>
    </context>
    <context>
        <name>JsonFiles</name>
        <message>
            <source>Scrittura non riuscita</source>
            <translation>Échec de l&apos;écriture</translation>
        </message>
        <message>
            <source>Copia di conflitto di «%1» non riuscita</source>
            <translation>Échec de la copie de conflit de «%1»</translation>
        </message>
    </context>
    <context>
        <name>LiveInputs</name>
        <message>
            <source>Ingresso di prova %1</source>
            <translation>Entrée de test %1</translation>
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
            <translation>ex. 5 minutes · Voiture AB 123 CD : phares allumés</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>À la scène</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>Au public</translation>
        </message>
        <message>
            <source>RECENTI</source>
            <translation>RÉCENTS</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Output</name>
        <message>
            <source>Brevano · Pubblico</source>
            <translation>Brevano · Public</translation>
        </message>
        <message>
            <source>saltati</source>
            <translation>perdues</translation>
        </message>
    </context>
    <context>
        <name>OutputBox</name>
        <message>
            <source>Spenta</source>
            <translation>Éteinte</translation>
        </message>
        <message>
            <source>Automatico (secondo schermo)</source>
            <translation>Automatique (deuxième écran)</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Fenêtre (pour essayer)</translation>
        </message>
        <message>
            <source>Schermo scelto non trovato (ora in finestra)</source>
            <translation>Écran choisi introuvable (maintenant en fenêtre)</translation>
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
            <translation>Public</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Régie vidéo</translation>
        </message>
        <message>
            <source>Uscita %1: lo schermo scelto non è stato trovato (o non è riconoscibile con certezza), ora è in una finestra. Sceglilo in Impostazioni → Uscite e schermi.</source>
            <translation>Sortie %1 : l’écran choisi est introuvable (ou n’est pas reconnaissable avec certitude), elle est maintenant dans une fenêtre. Choisis-le dans Réglages → Sorties et écrans.</translation>
        </message>
    </context>
    <context>
        <name>PanelAudio</name>
        <message>
            <source>Nessun brano</source>
            <translation>Aucun morceau</translation>
        </message>
        <message>
            <source>in dissolvenza…</source>
            <translation>fondu en cours…</translation>
        </message>
        <message>
            <source>Doppio clic su un brano per suonarlo</source>
            <translation>Double-cliquez sur un morceau pour le lire</translation>
        </message>
        <message>
            <source>Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito</source>
            <translation>Arrêt en fondu (%1 ms, comme le fondu de l'arrière-plan) · à nouveau : immédiat</translation>
        </message>
        <message>
            <source>Nessuna playlist</source>
            <translation>Aucune playlist</translation>
        </message>
        <message>
            <source>Nuova playlist</source>
            <translation>Nouvelle playlist</translation>
        </message>
        <message>
            <source>Nuova playlist…</source>
            <translation>Nouvelle playlist…</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Lettura dei brani in corso…</source>
            <translation>Lecture des morceaux…</translation>
        </message>
        <message>
            <source>Da una cartella di brani…</source>
            <translation>Depuis un dossier de morceaux…</translation>
        </message>
        <message>
            <source>Importa M3U o playlist dell'app Musica…</source>
            <translation>Importer un M3U ou une playlist de l'app Musique…</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Rinomina playlist</source>
            <translation>Renommer la playlist</translation>
        </message>
        <message>
            <source>Elimina playlist</source>
            <translation>Supprimer la playlist</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (i brani restano sul disco)</source>
            <translation>Oui, supprimer « %1 » (les morceaux restent sur le disque)</translation>
        </message>
        <message>
            <source>Una volta</source>
            <translation>Une fois</translation>
        </message>
        <message>
            <source>Ripeti playlist</source>
            <translation>Répéter la playlist</translation>
        </message>
        <message>
            <source>Ripeti brano</source>
            <translation>Répéter le morceau</translation>
        </message>
        <message>
            <source>mancante</source>
            <translation>manquant</translation>
        </message>
        <message>
            <source>Togli dalla playlist (il file resta)</source>
            <translation>Retirer de la playlist (le fichier reste)</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>Crea una playlist con +, oppure trascina qui brani o una cartella %1.</source>
            <translation>Créez une playlist avec +, ou glissez ici des morceaux ou un dossier %1.</translation>
        </message>
        <message>
            <source>Trascina qui brani o cartelle %1, oppure usa «Aggiungi brani…».</source>
            <translation>Glissez ici des morceaux ou des dossiers %1, ou utilisez « Ajouter des morceaux… ».</translation>
        </message>
        <message>
            <source>Suona</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Togli dalla playlist</source>
            <translation>Retirer de la playlist</translation>
        </message>
        <message>
            <source>Aggiungi brani…</source>
            <translation>Ajouter des morceaux…</translation>
        </message>
        <message>
            <source>I brani restano nelle loro cartelle: la playlist li collega</source>
            <translation>Les morceaux restent dans leurs dossiers : la playlist les relie</translation>
        </message>
        <message>
            <source>Spotify e Apple Music in streaming non si possono suonare da altre app: si importano le playlist dell'app Musica con i brani che hai come file.</source>
            <translation>Spotify et Apple Music en streaming ne peuvent pas être lus depuis d'autres apps : on importe les playlists de l'app Musique avec les morceaux que vous avez en fichiers.</translation>
        </message>
        <message>
            <source>Cartella di brani (anche le sottocartelle)</source>
            <translation>Dossier de morceaux (sous-dossiers compris)</translation>
        </message>
        <message>
            <source>Playlist da importare</source>
            <translation>Playlist à importer</translation>
        </message>
        <message>
            <source>Playlist (*.m3u *.m3u8 *.xml)</source>
            <translation>Playlists (*.m3u *.m3u8 *.xml)</translation>
        </message>
        <message>
            <source>Brani da aggiungere</source>
            <translation>Morceaux à ajouter</translation>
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
            <translation>Ajouté : %1</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>Le presse-papiers ne contient pas de texte</translation>
        </message>
        <message>
            <source>pubblico dominio</source>
            <translation>domaine public</translation>
        </message>
        <message>
            <source>Scrivi il passo: Gv 3,16-18 · Sal 23</source>
            <translation>Tapez le passage : Jn 3,16-18 · Ps 23</translation>
        </message>
        <message>
            <source>Incolla passo da un'altra Bibbia</source>
            <translation>Coller un passage d'une autre Bible</translation>
        </message>
        <message>
            <source>Per NR06, CEI, TILC…: copia il brano dalla tua fonte e incollalo qui (anche con ⌘V)</source>
            <translation>Pour NR06, CEI, TILC… : copiez le passage depuis votre source et collez-le ici (aussi avec ⌘V)</translation>
        </message>
        <message>
            <source>Libri</source>
            <translation>Livres</translation>
        </message>
        <message>
            <source>Antico Testamento</source>
            <translation>Ancien Testament</translation>
        </message>
        <message>
            <source>Nuovo Testamento</source>
            <translation>Nouveau Testament</translation>
        </message>
        <message>
            <source>⇧-clic su un altro versetto per scegliere fino a lì</source>
            <translation>⇧-clic sur un autre verset pour choisir jusque-là</translation>
        </message>
        <message>
            <source>Clic sul primo versetto, oppure aggiungi il capitolo intero</source>
            <translation>Cliquez sur le premier verset, ou ajoutez le chapitre entier</translation>
        </message>
        <message>
            <source>Aggiungi %1</source>
            <translation>Ajouter %1</translation>
        </message>
    </context>
    <context>
        <name>PanelEvento</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Nouvel événement</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Renommer l'événement</translation>
        </message>
        <message>
            <source>Eventi</source>
            <translation>Événements</translation>
        </message>
        <message>
            <source>Apri</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Oui, supprimer «%1» (va dans la corbeille)</translation>
        </message>
        <message>
            <source>Azioni</source>
            <translation>Actions</translation>
        </message>
        <message>
            <source>Rinomina</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Logo dell'evento…</source>
            <translation>Logo de l'événement…</translation>
        </message>
        <message>
            <source>Usa il logo di Brevano</source>
            <translation>Utiliser le logo de Brevano</translation>
        </message>
        <message>
            <source>Logo in uscita</source>
            <translation>Logo à l'antenne</translation>
        </message>
        <message>
            <source>Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.</source>
            <translation>Passe à l'antenne avec la touche Logo (F12 ou L). Cliquez sur l'image pour la changer.</translation>
        </message>
        <message>
            <source>Logo dell'evento (tasto Logo)</source>
            <translation>Logo de l'événement (touche Logo)</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Images (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PanelImpostazioni</name>
        <message>
            <source>Scuro</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Sistema</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Indirizzo copiato</source>
            <translation>Adresse copiée</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Tema della regia</source>
            <translation>Thème de la régie</translation>
        </message>
        <message>
            <source>Telecomando</source>
            <translation>Télécommande</translation>
        </message>
        <message>
            <source>Acceso</source>
            <translation>Activée</translation>
        </message>
        <message>
            <source>Spento</source>
            <translation>Désactivée</translation>
        </message>
        <message numerus="yes">
            <source>%n collegati</source>
            <translation>
                <numerusform>%n connecté</numerusform>
                <numerusform>%n connectés</numerusform>
            </translation>
        </message>
        <message>
            <source>nessun telefono collegato</source>
            <translation>aucun téléphone connecté</translation>
        </message>
        <message>
            <source>telefono o tablet nella stessa rete Wi-Fi</source>
            <translation>téléphone ou tablette sur le même réseau Wi-Fi</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Désactiver</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Activer</translation>
        </message>
        <message>
            <source>Inquadra con la fotocamera del telefono:</source>
            <translation>Scannez avec l'appareil photo du téléphone :</translation>
        </message>
        <message>
            <source>Oppure apri nel browser del telefono:</source>
            <translation>Ou ouvrez dans le navigateur du téléphone :</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Nuovo accesso</source>
            <translation>Nouvel accès</translation>
        </message>
        <message>
            <source>PIN e QR nuovi: tutti i telefoni vengono scollegati e devono rientrare</source>
            <translation>Nouveaux PIN et QR : tous les téléphones sont déconnectés et doivent se reconnecter</translation>
        </message>
        <message>
            <source>Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.</source>
            <translation>Trop de PIN erronés : aucun nouveau téléphone ne peut entrer. Ceux déjà connectés fonctionnent toujours.</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Réactiver</translation>
        </message>
        <message>
            <source>Telefoni entrati</source>
            <translation>Téléphones connectés</translation>
        </message>
        <message>
            <source>Scollega</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>Scollega tutti</source>
            <translation>Tout déconnecter</translation>
        </message>
        <message>
            <source>Lingua</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Dissolvenze</source>
            <translation>Fondus</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Fond</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Touche Logo (F12)</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo de l'événement</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Noir seul</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothèque</translation>
        </message>
        <message>
            <source>Mostra la libreria %1</source>
            <translation>Afficher la bibliothèque %1</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importer…</translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Fichiers inutilisés…</translation>
        </message>
        <message>
            <source>I file collegati non si cancellano mai: si tolgono solo dall'elenco</source>
            <translation>Les fichiers liés ne sont jamais supprimés : ils sont seulement retirés de la liste</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</source>
            <translation>
                <numerusform>Oui, retirer %n élément qu'aucun événement n'utilise (%1 Mo dans la corbeille)</numerusform>
                <numerusform>Oui, retirer %n éléments qu'aucun événement n'utilise (%1 Mo dans la corbeille)</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Aucun fichier inutilisé</translation>
        </message>
        <message>
            <source>Svuota il cestino (%1 MB)…</source>
            <translation>Vider la corbeille (%1 Mo)…</translation>
        </message>
        <message>
            <source>Sì, elimina definitivamente %1 MB</source>
            <translation>Oui, supprimer définitivement %1 Mo</translation>
        </message>
        <message>
            <source>Il cestino si svuota da solo dopo 30 giorni.</source>
            <translation>La corbeille se vide d'elle-même après 30 jours.</translation>
        </message>
        <message>
            <source>Aggiornamenti</source>
            <translation>Mises à jour</translation>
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
            <translation>Vérification…</translation>
        </message>
        <message>
            <source>è l'ultima versione</source>
            <translation>c'est la dernière version</translation>
        </message>
        <message>
            <source>nessuna risposta dal sito</source>
            <translation>aucune réponse du site</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Télécharger</translation>
        </message>
        <message>
            <source>Controlla</source>
            <translation>Vérifier</translation>
        </message>
        <message>
            <source>Per installarla chiudi Brevano e avvia il programma di installazione della nuova versione: la libreria e le impostazioni restano come sono.</source>
            <translation>Pour l'installer, fermez Brevano et lancez le programme d'installation de la nouvelle version : la bibliothèque et les réglages restent tels quels.</translation>
        </message>
        <message>
            <source>Non segnalare più questa versione</source>
            <translation>Ne plus signaler cette version</translation>
        </message>
        <message>
            <source>Controlla da solo (al massimo una volta al giorno)</source>
            <translation>Vérifier tout seul (au plus une fois par jour)</translation>
        </message>
        <message>
            <source>Tutte le impostazioni (uscite, sorgenti video…)</source>
            <translation>Tous les réglages (sorties, sources vidéo…)</translation>
        </message>
    </context>
    <context>
        <name>PanelLibreria</name>
        <message>
            <source>Aggiunta: %1</source>
            <translation>Ajouté : %1</translation>
        </message>
        <message numerus="yes">
            <source>Filtra le %n canzoni…</source>
            <translation>
                <numerusform>Filtrer le %n chant…</numerusform>
                <numerusform>Filtrer les %n chants…</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Nuova canzone (incolla o scrivi il testo)…</source>
            <translation>Nouveau chant (collez ou tapez le texte)…</translation>
        </message>
        <message>
            <source>Importa (ProPresenter, OpenLyrics, testo)…</source>
            <translation>Importer (ProPresenter, OpenLyrics, texte)…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n canzoni scelte…</source>
            <translation>
                <numerusform>Exporter le %n chant choisi…</numerusform>
                <numerusform>Exporter les %n chants choisis…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta tutte le canzoni…</source>
            <translation>Exporter tous les chants…</translation>
        </message>
        <message>
            <source>Canzoni scelte</source>
            <translation>Chants choisis</translation>
        </message>
        <message>
            <source>Tutta la libreria</source>
            <translation>Toute la bibliothèque</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Ajouter au déroulé</translation>
        </message>
        <message>
            <source>Modifica testo…</source>
            <translation>Modifier le texte…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n scelte…</source>
            <translation>
                <numerusform>Exporter le %n choisi…</numerusform>
                <numerusform>Exporter les %n choisis…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta…</source>
            <translation>Exporter…</translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Supprimer de la bibliothèque</translation>
        </message>
        <message>
            <source>Sì, elimina (toglie anche %1 blocchi dalle scalette)</source>
            <translation>Oui, supprimer (retire aussi %1 blocs des déroulés)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Oui, supprimer «%1»</translation>
        </message>
        <message>
            <source>Nessuna canzone: usa «Aggiungi»</source>
            <translation>Aucun chant : utilisez «Ajouter»</translation>
        </message>
        <message>
            <source>Trascina nella scaletta · doppio clic: modifica · ⌘-clic: scegli più canzoni · tasto destro: esporta e altro</source>
            <translation>Glisser dans le déroulé · double clic : modifier · ⌘-clic : choisir plusieurs chants · clic droit : exporter et plus</translation>
        </message>
        <message numerus="yes">
            <source>%n slide</source>
            <translation>
                <numerusform>%n diapositive</numerusform>
                <numerusform>%n diapositives</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta, dopo il blocco attivo</source>
            <translation>Ajouter au déroulé, après le bloc actif</translation>
        </message>
    </context>
    <context>
        <name>PanelMedia</name>
        <message>
            <source>Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</source>
            <translation>Médias et présentations (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni</source>
            <translation>Ajouter des images, des vidéos ou des présentations</translation>
        </message>
        <message>
            <source>Dove cercare i file mancanti (anche nelle sottocartelle)</source>
            <translation>Où chercher les fichiers manquants (sous-dossiers compris)</translation>
        </message>
        <message>
            <source>Cartella di immagini, video o presentazioni (anche le sottocartelle)</source>
            <translation>Dossier d'images, de vidéos ou de présentations (sous-dossiers compris)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Oui, supprimer « %1 » (il va à la corbeille)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, elimina (è in %n slide: resteranno vuote)</source>
            <translation>
                <numerusform>Oui, supprimer (il est dans %n diapositive : elle restera vide)</numerusform>
                <numerusform>Oui, supprimer (il est dans %n diapositives : elles resteront vides)</numerusform>
            </translation>
        </message>
        <message>
            <source>Sì, togli «%1» (il file resta dov'è)</source>
            <translation>Oui, retirer « %1 » (le fichier reste où il est)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli (il file resta dov'è; è in %n slide)</source>
            <translation>
                <numerusform>Oui, retirer (le fichier reste où il est ; il est dans %n diapositive)</numerusform>
                <numerusform>Oui, retirer (le fichier reste où il est ; il est dans %n diapositives)</numerusform>
            </translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Supprimer de la bibliothèque</translation>
        </message>
        <message>
            <source>Togli dalla libreria</source>
            <translation>Retirer de la bibliothèque</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Afficher %1</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Ajouter au déroulé</translation>
        </message>
        <message>
            <source>Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.</source>
            <translation>Aucun fichier. Utilisez « Ajouter des fichiers… » ou faites glisser les fichiers dans le déroulé.</translation>
        </message>
        <message>
            <source>oppure trascina nel blocco o nella scaletta</source>
            <translation>ou faites glisser dans le bloc ou le déroulé</translation>
        </message>
        <message>
            <source>Clic: aggiungi in un blocco nuovo, dopo quello attivo</source>
            <translation>Clic : ajouter dans un nouveau bloc, après celui en cours</translation>
        </message>
        <message>
            <source>Clic: aggiungi al blocco «%1»</source>
            <translation>Clic : ajouter au bloc « %1 »</translation>
        </message>
        <message>
            <source>Trova…</source>
            <translation>Trouver…</translation>
        </message>
        <message numerus="yes">
            <source>%n file mancanti in questo evento</source>
            <translation>
                <numerusform>%n fichier manquant dans cet événement</numerusform>
                <numerusform>%n fichiers manquants dans cet événement</numerusform>
            </translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Fichiers inutilisés…</translation>
        </message>
        <message numerus="yes">
            <source>Raccogli i file dell'evento (%n collegati)</source>
            <translation>
                <numerusform>Rassembler les fichiers de l'événement (%n lié)</numerusform>
                <numerusform>Rassembler les fichiers de l'événement (%n liés)</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccolta dei file in corso…</source>
            <translation>Rassemblement des fichiers…</translation>
        </message>
        <message>
            <source>Trova i file mancanti…</source>
            <translation>Trouver les fichiers manquants…</translation>
        </message>
        <message>
            <source>Trova i file mancanti (%1)…</source>
            <translation>Trouver les fichiers manquants (%1)…</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti in corso…</source>
            <translation>Recherche des fichiers manquants…</translation>
        </message>
        <message>
            <source>Aggiungi una cartella…</source>
            <translation>Ajouter un dossier…</translation>
        </message>
        <message>
            <source>Lettura della cartella in corso…</source>
            <translation>Lecture du dossier…</translation>
        </message>
        <message>
            <source>Uno o più file (⌘-clic per sceglierne tanti); per una cartella intera: ··· → Aggiungi una cartella. I file restano dove sono: Brevano li collega</source>
            <translation>Un ou plusieurs fichiers (⌘-clic pour en choisir plusieurs) ; pour un dossier entier : ··· → Ajouter un dossier. Les fichiers restent où ils sont : Brevano les lie</translation>
        </message>
        <message>
            <source>Aggiungi file…</source>
            <translation>Ajouter des fichiers…</translation>
        </message>
        <message>
            <source>Presentazioni</source>
            <translation>Présentations</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéos</translation>
        </message>
        <message>
            <source>Immagini</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Tous</translation>
        </message>
    </context>
    <context>
        <name>PanelPalco</name>
        <message>
            <source>Nuovo template del Palco</source>
            <translation>Nouveau modèle de scène</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Nuovo template del Palco (copia di questo)</source>
            <translation>Nouveau modèle de scène (copie de celui-ci)</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Minuteur</translation>
        </message>
        <message>
            <source>Un minuto in meno</source>
            <translation>Une minute de moins</translation>
        </message>
        <message>
            <source>Un minuto in più</source>
            <translation>Une minute de plus</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Avvia</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Torna all'orario salvato</source>
            <translation>Revenir à l'heure enregistrée</translation>
        </message>
        <message>
            <source>Da capo</source>
            <translation>Depuis le début</translation>
        </message>
        <message>
            <source>Gestisci…</source>
            <translation>Gérer…</translation>
        </message>
        <message>
            <source>Messaggio</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Public</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>ex. 5 minutes · Voiture AB 123 CD : phares allumés</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>À la scène</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>Au public</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Recenti</source>
            <translation>Récents</translation>
        </message>
        <message>
            <source>Togli dai recenti</source>
            <translation>Retirer des récents</translation>
        </message>
        <message>
            <source>Aspetto del messaggio al pubblico…</source>
            <translation>Apparence du message au public…</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Mostra il timer anche sullo schermo del pubblico</source>
            <translation>Afficher aussi le minuteur sur l’écran du public</translation>
        </message>
        <message>
            <source>Togli il timer dallo schermo del pubblico</source>
            <translation>Retirer le minuteur de l’écran du public</translation>
        </message>
    </context>
    <context>
        <name>PanelPubblico</name>
        <message>
            <source>spento</source>
            <translation>éteint</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>En direct</translation>
        </message>
        <message>
            <source>Diretta spenta: il pubblico vede nero</source>
            <translation>Direct éteint : le public voit du noir</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Éteindre</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Allumer</translation>
        </message>
        <message>
            <source>⌘D · il Palco resta sempre attivo</source>
            <translation>⌘D · la scène reste toujours active</translation>
        </message>
        <message>
            <source>Livelli in onda</source>
            <translation>Calques à l'antenne</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>in onda (F12 o L)</source>
            <translation>à l'antenne (F12 ou L)</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Messaggio al pubblico</source>
            <translation>Message au public</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Écran</translation>
        </message>
    </context>
    <context>
        <name>PanelRegia</name>
        <message>
            <source>in arrivo</source>
            <translation>bientôt</translation>
        </message>
        <message>
            <source>Come il Pubblico</source>
            <translation>Comme le public</translation>
        </message>
        <message>
            <source>non disponibile: %1</source>
            <translation>indisponible : %1</translation>
        </message>
        <message>
            <source>non disponibile</source>
            <translation>indisponible</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>erreur : %1</translation>
        </message>
        <message>
            <source>spento</source>
            <translation>éteint</translation>
        </message>
        <message numerus="yes">
            <source>in onda · %n ricevitori</source>
            <translation>
                <numerusform>à l'antenne · %n récepteur</numerusform>
                <numerusform>à l'antenne · %n récepteurs</numerusform>
            </translation>
        </message>
        <message>
            <source>acceso · nessun ricevitore</source>
            <translation>allumé · aucun récepteur</translation>
        </message>
        <message>
            <source>Testo su nero: sul mixer usa il luma key (o il modo additivo).</source>
            <translation>Texte sur noir : sur le mélangeur, utilisez le luma key (ou le mode additif).</translation>
        </message>
        <message>
            <source>Testo su verde: sul mixer usa il chroma key.</source>
            <translation>Texte sur vert : sur le mélangeur, utilisez le chroma key.</translation>
        </message>
        <message>
            <source>Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».</source>
            <translation>Masque : le texte en blanc sur noir. C'est le signal « key » à utiliser avec une sortie « fill ».</translation>
        </message>
        <message>
            <source>Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta.</source>
            <translation>Programme : comme le public, avec l'arrière-plan (sans les entrées vidéo). Reste actif même quand le direct est éteint.</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Testo su nero</source>
            <translation>Texte sur noir</translation>
        </message>
        <message>
            <source>Testo su verde</source>
            <translation>Texte sur vert</translation>
        </message>
        <message>
            <source>Maschera (key)</source>
            <translation>Masque (key)</translation>
        </message>
        <message>
            <source>Programma</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>Template del testo</source>
            <translation>Modèle du texte</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Per OBS, vMix, Varnok</source>
            <translation>Pour OBS, vMix, Varnok</translation>
        </message>
        <message>
            <source>Testo con trasparenza</source>
            <translation>Texte avec transparence</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>OMT · in rete</source>
            <translation>OMT · en réseau</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Éteindre</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Allumer</translation>
        </message>
        <message>
            <source>Syphon · su questo Mac</source>
            <translation>Syphon · sur ce Mac</translation>
        </message>
        <message>
            <source>in onda · ricevuto</source>
            <translation>à l'antenne · reçu</translation>
        </message>
        <message>
            <source>acceso · nessuna app collegata</source>
            <translation>allumé · aucune app connectée</translation>
        </message>
        <message>
            <source>OMT si vede come: %1</source>
            <translation>OMT est visible comme : %1</translation>
        </message>
        <message>
            <source>OMT: in OBS installa il plugin OMT gratuito (https://openmediatransport.org) e aggiungi la sorgente OMT; in vMix 29 c'è l'ingresso OMT. Syphon: in OBS aggiungi la sorgente «Cattura Syphon» con la trasparenza; in Varnok scegli Brevano tra le sorgenti.</source>
            <translation>OMT : dans OBS installez le plugin OMT gratuit (https://openmediatransport.org) et ajoutez la source OMT ; vMix 29 a l'entrée OMT. Syphon : dans OBS ajoutez la source « Syphon Client » avec la transparence ; dans Varnok choisissez Brevano parmi les sources.</translation>
        </message>
        <message>
            <source>Altre uscite (in arrivo)</source>
            <translation>Autres sorties (bientôt)</translation>
        </message>
        <message>
            <source>come Syphon, su Windows (con la versione per Windows)</source>
            <translation>comme Syphon, sous Windows (avec la version Windows)</translation>
        </message>
        <message>
            <source>fill + key su schede Blackmagic (serve il kit)</source>
            <translation>fill + key sur cartes Blackmagic (kit requis)</translation>
        </message>
        <message>
            <source>serve il kit NDI (licenza propria)</source>
            <translation>nécessite le kit NDI (licence propre)</translation>
        </message>
        <message>
            <source>in onda · 1 ricevitore</source>
            <translation>à l'antenne · 1 récepteur</translation>
        </message>
    </context>
    <context>
        <name>PanelScaletta</name>
        <message>
            <source>Scalette di «%1»</source>
            <translation>Déroulés de «%1»</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi</source>
            <translation>
                <numerusform>%n bloc</numerusform>
                <numerusform>%n blocs</numerusform>
            </translation>
        </message>
        <message>
            <source>Rinomina o cambia giorno…</source>
            <translation>Renommer ou changer de jour…</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Supprimer le déroulé</translation>
        </message>
        <message>
            <source>Aggiungi scaletta</source>
            <translation>Ajouter un déroulé</translation>
        </message>
        <message>
            <source>Blocchi</source>
            <translation>Blocs</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, testi)</source>
            <translation>Bloc vide (images, vidéos, textes)</translation>
        </message>
        <message>
            <source>Esporta le canzoni della scaletta…</source>
            <translation>Exporter les chants du déroulé…</translation>
        </message>
        <message>
            <source>Scaletta %1</source>
            <translation>Déroulé %1</translation>
        </message>
    </context>
    <context>
        <name>PanelScorciatoie</name>
        <message>
            <source>Diretta</source>
            <translation>Direct</translation>
        </message>
        <message>
            <source>Slide successiva</source>
            <translation>Diapositive suivante</translation>
        </message>
        <message>
            <source>Slide precedente</source>
            <translation>Diapositive précédente</translation>
        </message>
        <message>
            <source>Blocco successivo</source>
            <translation>Bloc suivant</translation>
        </message>
        <message>
            <source>Blocco precedente</source>
            <translation>Bloc précédent</translation>
        </message>
        <message>
            <source>Spegne il testo</source>
            <translation>Éteint le texte</translation>
        </message>
        <message>
            <source>Spegne lo sfondo</source>
            <translation>Éteint le fond</translation>
        </message>
        <message>
            <source>Logo (spegne tutto e sfuma la musica; di nuovo per tornare)</source>
            <translation>Logo (éteint tout et fond la musique ; à nouveau pour revenir)</translation>
        </message>
        <message>
            <source>Diretta accesa o spenta (il Palco resta attivo)</source>
            <translation>Direct activé ou désactivé (la Scène reste active)</translation>
        </message>
        <message>
            <source>Preparazione</source>
            <translation>Préparation</translation>
        </message>
        <message>
            <source>Cerca canzone o passo</source>
            <translation>Chercher un chant ou un passage</translation>
        </message>
        <message>
            <source>Annulla e ripeti</source>
            <translation>Annuler et rétablir</translation>
        </message>
        <message>
            <source>Copia e incolla le slide (⌘V con altro testo: Incolla passo)</source>
            <translation>Copier et coller les diapositives (⌘V avec un autre texte : Coller le passage)</translation>
        </message>
        <message>
            <source>Slide più grandi o più piccole</source>
            <translation>Diapositives plus grandes ou plus petites</translation>
        </message>
        <message>
            <source>+ clic: sceglie più slide nel blocco</source>
            <translation>+ clic : choisit plusieurs diapositives du bloc</translation>
        </message>
        <message>
            <source>I tasti a lettera singola tacciono mentre scrivi in un campo: un clic fuori dal campo li riattiva.</source>
            <translation>Les touches d’une seule lettre se taisent pendant que vous écrivez dans un champ : un clic hors du champ les réactive.</translation>
        </message>
    </context>
    <context>
        <name>PanelTemplate</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copie)</translation>
        </message>
        <message>
            <source>Blocco attivo: «%1»</source>
            <translation>Bloc actif : «%1»</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Dupliquer le modèle</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Dupliquer…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Nessun blocco scelto</source>
            <translation>Aucun bloc choisi</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Nouveau modèle</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Référence</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Oui, supprimer «%1» (va dans la corbeille)</translation>
        </message>
        <message>
            <source>Testo di esempio</source>
            <translation>Texte d’exemple</translation>
        </message>
        <message>
            <source>Usa per il blocco</source>
            <translation>Utiliser pour le bloc</translation>
        </message>
        <message>
            <source>Usa per il blocco attivo</source>
            <translation>Utiliser pour le bloc actif</translation>
        </message>
        <message>
            <source>usato dal blocco attivo</source>
            <translation>utilisé par le bloc actif</translation>
        </message>
    </context>
    <context>
        <name>PastePassage</name>
        <message>
            <source>Passo incollato</source>
            <translation>Passage collé</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>Le presse-papiers ne contient pas de texte</translation>
        </message>
        <message>
            <source>Non trovo versetti nel testo incollato</source>
            <translation>Aucun verset trouvé dans le texte collé</translation>
        </message>
    </context>
    <context>
        <name>Presentations</name>
        <message>
            <source>conversione in PDF non riuscita con %1</source>
            <translation>la conversion en PDF avec %1 n’a pas réussi</translation>
        </message>
        <message>
            <source>per i PowerPoint serve Keynote o LibreOffice: in alternativa esporta il PDF dal programma e importa il PDF</source>
            <translation>les PowerPoint demandent Keynote ou LibreOffice : sinon exportez le PDF depuis le programme et importez le PDF</translation>
        </message>
        <message>
            <source>PDF non leggibile</source>
            <translation>PDF non lisible</translation>
        </message>
        <message>
            <source>nessuna pagina disegnata</source>
            <translation>aucune page dessinée</translation>
        </message>
    </context>
    <context>
        <name>PublicMonitor</name>
        <message>
            <source>DIRETTA SPENTA</source>
            <translation>SORTIE COUPÉE</translation>
        </message>
    </context>
    <context>
        <name>Rail</name>
        <message>
            <source>uscita accesa</source>
            <translation>sortie active</translation>
        </message>
        <message>
            <source>uscita spenta</source>
            <translation>sortie coupée</translation>
        </message>
        <message>
            <source>messaggio attivo</source>
            <translation>message affiché</translation>
        </message>
        <message>
            <source>timer %1</source>
            <translation>minuteur %1</translation>
        </message>
        <message>
            <source>uscita su schermo</source>
            <translation>sortie sur écran</translation>
        </message>
        <message>
            <source>OMT in rete (%1)</source>
            <translation>OMT sur le réseau (%1)</translation>
        </message>
        <message>
            <source>Syphon</source>
            <translation>Syphon</translation>
        </message>
        <message>
            <source>uscite spente</source>
            <translation>sorties coupées</translation>
        </message>
        <message>
            <source>Evento</source>
            <translation>Événement</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Déroulé</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothèque</translation>
        </message>
        <message>
            <source>canzoni</source>
            <translation>chants</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèles</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Médias</translation>
        </message>
        <message>
            <source>immagini, video, presentazioni</source>
            <translation>images, vidéos, présentations</translation>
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
            <translation>playlists et mini-lecteur</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Public</translation>
        </message>
        <message>
            <source>in diretta</source>
            <translation>à l'antenne</translation>
        </message>
        <message>
            <source>diretta spenta</source>
            <translation>sortie coupée</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Régie vidéo</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Réglages</translation>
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
            <translation>Brevano · Régie vidéo</translation>
        </message>
    </context>
    <context>
        <name>RemoteServer</name>
        <message>
            <source>Telefono</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>[composizione]</source>
            <translation>[composition]</translation>
        </message>
        <message>
            <source>[video]</source>
            <translation>[vidéo]</translation>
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
            <translation>Déroulé</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Nouveau déroulé</translation>
        </message>
        <message>
            <source>Giorno (es. Sab 23 ottobre); se non c'è viene creato</source>
            <translation>Jour (ex. Sam 23 octobre) ; s'il n'existe pas, il est créé</translation>
        </message>
        <message>
            <source>Nome della scaletta (es. Mattina, Serata, Culto)</source>
            <translation>Nom du déroulé (ex. Matin, Soirée, Culte)</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Crea</source>
            <translation>Créer</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>ScalettaStrip</name>
        <message>
            <source>Scalette dell'evento: scegli, aggiungi, rinomina</source>
            <translation>Conducteurs de l'événement : choisir, ajouter, renommer</translation>
        </message>
        <message>
            <source>Trascina per spostare · tasto destro per le opzioni</source>
            <translation>Glisser pour déplacer · clic droit pour les options</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Ajouter au conducteur</translation>
        </message>
        <message>
            <source>Dalla libreria…</source>
            <translation>Depuis la bibliothèque…</translation>
        </message>
        <message>
            <source>Nuovo testo da scrivere</source>
            <translation>Nouveau texte à écrire</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, presentazioni)</source>
            <translation>Bloc vide (images, vidéos, présentations)</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importer…</translation>
        </message>
    </context>
    <context>
        <name>SettingsDialog</name>
        <message>
            <source>Uscite e schermi</source>
            <translation>Sorties et écrans</translation>
        </message>
        <message>
            <source>Sorgenti video</source>
            <translation>Sources vidéo</translation>
        </message>
        <message>
            <source>Diretta</source>
            <translation>Direct</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothèque</translation>
        </message>
        <message>
            <source>Interfaccia</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Informazioni</source>
            <translation>Informations</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Fenêtre (pour essayer)</translation>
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
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Collega il proiettore o il LED: Brevano rileva da solo risoluzione e frequenza. Le uscite si spostano da sole se colleghi o scolleghi uno schermo.</source>
            <translation>Branchez le projecteur ou l'écran LED : Brevano détecte seul la résolution et la fréquence. Les sorties se déplacent seules si vous branchez ou débranchez un écran.</translation>
        </message>
        <message>
            <source>SCHERMI COLLEGATI</source>
            <translation>ÉCRANS CONNECTÉS</translation>
        </message>
        <message>
            <source>non 16:9: i template avranno bande ai lati o sopra</source>
            <translation>pas en 16:9 : les modèles auront des bandes sur les côtés ou en haut</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Public</translation>
        </message>
        <message>
            <source>Automatico: secondo schermo se c'è, altrimenti finestra</source>
            <translation>Automatique : second écran s'il existe, sinon fenêtre</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Spenta</source>
            <translation>Éteinte</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Régie vidéo</translation>
        </message>
        <message>
            <source>Template del Palco</source>
            <translation>Modèle de la scène</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Il Palco si disegna con un template come le slide: ora, timer, testo in onda, testo successivo e messaggio al palco sono segnaposto che si spostano e si colorano nell'editor.</source>
            <translation>La scène se dessine avec un modèle comme les diapositives : heure, minuteur, texte à l'antenne, texte suivant et message à la scène sont des emplacements qui se déplacent et se colorent dans l'éditeur.</translation>
        </message>
        <message>
            <source>Telecamere e schede di acquisizione viste dal sistema (le Blackmagic DeckLink e UltraStudio compaiono qui con il driver Desktop Video). Quelle scelte diventano Ingresso 1, 2, 3 e 4, nell'ordine in cui le scegli: vanno in onda dalla fascia Sfondi o in una composizione (Composizione → Con gli ingressi video). Arrivano solo al Pubblico, non al Palco né alla Regia.</source>
            <translation>Caméras et cartes d'acquisition vues par le système (les Blackmagic DeckLink et UltraStudio apparaissent ici avec le pilote Desktop Video). Celles choisies deviennent Entrée 1, 2, 3 et 4, dans l'ordre où vous les choisissez : elles passent à l'antenne depuis la barre Fonds ou dans une composition (Composition → Avec les entrées vidéo). Elles n'arrivent qu'au Public, ni à la Scène ni à la Régie.</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Con un Mac Apple Silicon 4 ingressi Full HD vanno bene, con un Mac Intel meglio 1 o 2. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>4 entrées au maximum ; chacune reste allumée tant qu'elle est choisie, ainsi elle est prête au clic. Avec un Mac Apple Silicon 4 entrées Full HD passent bien, avec un Mac Intel mieux vaut 1 ou 2. Plusieurs caméras USB sur le même port se partagent la bande passante : utilisez des ports différents ou des cartes d'acquisition.</translation>
        </message>
        <message>
            <source>Il sistema non permette a Brevano di usare le telecamere.</source>
            <translation>Le système n'autorise pas Brevano à utiliser les caméras.</translation>
        </message>
        <message>
            <source>Nessuna sorgente video trovata.</source>
            <translation>Aucune source vidéo trouvée.</translation>
        </message>
        <message>
            <source>predefinita</source>
            <translation>par défaut</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrée %1</translation>
        </message>
        <message>
            <source>si accende…</source>
            <translation>démarrage…</translation>
        </message>
        <message>
            <source>manca il permesso</source>
            <translation>autorisation manquante</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>erreur : %1</translation>
        </message>
        <message>
            <source>Ingresso %1: telecamera non collegata</source>
            <translation>Entrée %1 : caméra non connectée</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Dissolvenza del testo</source>
            <translation>Fondu du texte</translation>
        </message>
        <message>
            <source>Dissolvenza dello sfondo</source>
            <translation>Fondu de l'arrière-plan</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Touche Logo (F12)</translation>
        </message>
        <message>
            <source>Mostra il logo dell'evento</source>
            <translation>Afficher le logo de l'événement</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Noir seulement</translation>
        </message>
        <message>
            <source>Il logo dell'evento si sceglie dal menu dell'evento, in alto a sinistra.</source>
            <translation>Le logo de l'événement se choisit dans le menu de l'événement, en haut à gauche.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o sincronizzare con iCloud o Drive.</source>
            <translation>Chants, modèles, événements et fonds sont des fichiers de ce dossier : on peut les copier, les sauvegarder ou les synchroniser avec iCloud ou Drive.</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Afficher %1</translation>
        </message>
        <message>
            <source>Aggiungi sfondi…</source>
            <translation>Ajouter des fonds…</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>Scuro</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Come il sistema</source>
            <translation>Comme le système</translation>
        </message>
        <message>
            <source>Vale per la regia. Le uscite (Pubblico e Palco) restano sempre su nero.</source>
            <translation>S'applique à la fenêtre de régie. Les sorties (Public et Scène) restent toujours sur noir.</translation>
        </message>
        <message>
            <source>Lingua dell'interfaccia</source>
            <translation>Langue de l'interface</translation>
        </message>
        <message>
            <source>La lingua cambia subito. Canzoni, Bibbie e nomi scritti da te restano come sono.</source>
            <translation>La langue change tout de suite. Les chants, les Bibles et les noms que vous avez écrits restent tels quels.</translation>
        </message>
        <message>
            <source>Versione %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Vérification…</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1.</source>
            <translation>Brevano %1 est disponible.</translation>
        </message>
        <message>
            <source>È l'ultima versione.</source>
            <translation>C'est la dernière version.</translation>
        </message>
        <message>
            <source>Nessuna risposta dal sito.</source>
            <translation>Aucune réponse du site.</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Télécharger</translation>
        </message>
        <message>
            <source>Controlla aggiornamenti</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Controlla gli aggiornamenti da solo (al massimo una volta al giorno)</source>
            <translation>Rechercher les mises à jour automatiquement (au plus une fois par jour)</translation>
        </message>
        <message>
            <source>Bibbia inclusa: %1 (pubblico dominio)</source>
            <translation>Bible incluse : %1 (domaine public)</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>4 entrées au maximum ; chacune reste allumée tant qu'elle est choisie, ainsi elle est prête au clic. Plusieurs caméras USB sur le même port se partagent la bande passante : utilisez des ports différents ou des cartes d'acquisition.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o tenere in una cartella sincronizzata.</source>
            <translation>Chants, modèles, événements et fonds sont des fichiers de ce dossier : on peut les copier, les sauvegarder ou les garder dans un dossier synchronisé.</translation>
        </message>
    </context>
    <context>
        <name>ShowController</name>
        <message>
            <source>Sfondi in copia: %1</source>
            <translation>Arrière-plans en cours de copie : %1</translation>
        </message>
        <message>
            <source>Canzoni in lettura: %1</source>
            <translation>Chants en cours de lecture : %1</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi non aggiunti: l'evento «%1» non è più aperto</source>
            <translation>
                <numerusform>%n bloc non ajouté : l'événement «%1» n'est plus ouvert</numerusform>
                <numerusform>%n blocs non ajoutés : l'événement «%1» n'est plus ouvert</numerusform>
            </translation>
        </message>
        <message>
            <source>non aggiunte: l'evento «%1» non è più aperto</source>
            <translation>non ajoutées : l'événement «%1» n'est plus ouvert</translation>
        </message>
        <message>
            <source>copia annullata</source>
            <translation>copie annulée</translation>
        </message>
        <message>
            <source>copia non riuscita</source>
            <translation>échec de la copie</translation>
        </message>
        <message numerus="yes">
            <source>eventi non ancora salvati: %n</source>
            <translation>
                <numerusform>événement pas encore enregistré : %n</numerusform>
                <numerusform>événements pas encore enregistrés : %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)</source>
            <translation>Aucun fichier adapté (images, vidéos, PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun file trovato</source>
            <translation>Le dossier ne répond pas : aucun fichier trouvé</translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i file trovati fin lì</source>
            <translation>le dossier ne répond pas : seuls les fichiers trouvés jusque-là</translation>
        </message>
        <message numerus="yes">
            <source>%n file collegati (restano dove sono)</source>
            <translation>
                <numerusform>%n fichier lié (il reste où il est)</numerusform>
                <numerusform>%n fichiers liés (ils restent où ils sont)</numerusform>
            </translation>
        </message>
        <message>
            <source>Presentazioni in preparazione: %1</source>
            <translation>Présentations en préparation : %1</translation>
        </message>
        <message>
            <source>font non installati, sostituiti: %1</source>
            <translation>polices non installées, remplacées : %1</translation>
        </message>
        <message>
            <source>%1 tabelle, grafici o SmartArt non disegnati</source>
            <translation>%1 tableaux, graphiques ou SmartArt non dessinés</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n slide pronte</source>
            <translation>
                <numerusform>%1 : %n diapositive prête</numerusform>
                <numerusform>%1 : %n diapositives prêtes</numerusform>
            </translation>
        </message>
        <message>
            <source>Non salvato: «%1» è stato scritto da una versione più nuova di Brevano. Aggiorna Brevano per modificarlo.</source>
            <translation>Non enregistré : «%1» a été écrit par une version plus récente de Brevano. Mettez Brevano à jour pour le modifier.</translation>
        </message>
        <message>
            <source>Nuovo evento</source>
            <translation>Nouvel événement</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n versetti</source>
            <translation>
                <numerusform>%1 · %n verset</numerusform>
                <numerusform>%1 · %n versets</numerusform>
            </translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrée %1</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Référence</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Passo incollato: %1</source>
            <translation>Passage collé : %1</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Bloc vide</translation>
        </message>
        <message>
            <source>Nuovo blocco</source>
            <translation>Nouveau bloc</translation>
        </message>
        <message>
            <source>scritto in Brevano</source>
            <translation>écrit dans Brevano</translation>
        </message>
        <message>
            <source>Scrivi qui il testo</source>
            <translation>Écrivez le texte ici</translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Bloc</translation>
        </message>
        <message>
            <source>Nella canzone non c'è il gruppo %1</source>
            <translation>Le chant n'a pas de groupe %1</translation>
        </message>
        <message>
            <source>In una canzone si incollano solo slide di testo: per immagini e video usa un blocco vuoto</source>
            <translation>Dans un chant, on ne colle que des diapositives de texte : pour les images et les vidéos, utilisez un bloc vide</translation>
        </message>
        <message>
            <source>Nei passi biblici non si incolla: usa un blocco vuoto</source>
            <translation>Impossible de coller dans les passages bibliques : utilisez un bloc vide</translation>
        </message>
        <message>
            <source>Stile a tutta la canzone</source>
            <translation>Style pour tout le chant</translation>
        </message>
        <message>
            <source>Stile al gruppo</source>
            <translation>Style pour le groupe</translation>
        </message>
        <message numerus="yes">
            <source>Copiate %n slide</source>
            <translation>
                <numerusform>%n diapositive copiée</numerusform>
                <numerusform>%n diapositives copiées</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide</source>
            <translation>
                <numerusform>%n diapositive collée</numerusform>
                <numerusform>%n diapositives collées</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide nella canzone</source>
            <translation>
                <numerusform>%n diapositive collée dans le chant</numerusform>
                <numerusform>%n diapositives collées dans le chant</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> (%n immagini o video saltati)</source>
            <translation>
                <numerusform> (%n image ou vidéo ignorée)</numerusform>
                <numerusform> (%n images ou vidéos ignorées)</numerusform>
            </translation>
        </message>
        <message>
            <source>Un evento ha sempre almeno una scaletta</source>
            <translation>Un événement a toujours au moins un déroulé</translation>
        </message>
        <message>
            <source>Logo dell'evento impostato: si vede con il tasto Logo (F12)</source>
            <translation>Logo de l'événement défini : il s'affiche avec la touche Logo (F12)</translation>
        </message>
        <message>
            <source>Logo non copiato</source>
            <translation>Logo non copié</translation>
        </message>
        <message>
            <source>La canzone non ha testo</source>
            <translation>Le chant n'a pas de paroles</translation>
        </message>
        <message>
            <source>testo incollato</source>
            <translation>texte collé</translation>
        </message>
        <message>
            <source>«%1» spostata nel cestino della libreria (⌘Z per riaverla)</source>
            <translation>«%1» déplacé dans la corbeille de la bibliothèque (⌘Z pour le récupérer)</translation>
        </message>
        <message>
            <source>Spostamento di «%1» nel cestino non riuscito: la canzone resta nella libreria</source>
            <translation>Impossible de déplacer «%1» dans la corbeille : le chant reste dans la bibliothèque</translation>
        </message>
        <message>
            <source>Sfondo spostato nel cestino della libreria</source>
            <translation>Arrière-plan déplacé dans la corbeille de la bibliothèque</translation>
        </message>
        <message>
            <source>Nome non valido o già usato</source>
            <translation>Nom non valide ou déjà utilisé</translation>
        </message>
        <message>
            <source>Annullato: %1</source>
            <translation>Annulé : %1</translation>
        </message>
        <message>
            <source>Ripetuto: %1</source>
            <translation>Rétabli : %1</translation>
        </message>
        <message>
            <source>Template non salvato</source>
            <translation>Modèle non enregistré</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copie)</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Nouveau modèle</translation>
        </message>
        <message>
            <source>Template spostato nel cestino della libreria</source>
            <translation>Modèle déplacé dans la corbeille de la bibliothèque</translation>
        </message>
        <message>
            <source>Il template non si può eliminare (ne resta sempre almeno uno)</source>
            <translation>Le modèle ne peut pas être supprimé (il en reste toujours au moins un)</translation>
        </message>
        <message>
            <source>Template non trovato</source>
            <translation>Modèle introuvable</translation>
        </message>
        <message>
            <source>Spostamento del template nel cestino non riuscito</source>
            <translation>Impossible de déplacer le modèle dans la corbeille</translation>
        </message>
        <message>
            <source>Nessuna canzone da esportare</source>
            <translation>Aucun chant à exporter</translation>
        </message>
        <message numerus="yes">
            <source>PDF pronto: %1 (%n canzoni)</source>
            <translation>
                <numerusform>PDF prêt : %1 (%n chant)</numerusform>
                <numerusform>PDF prêt : %1 (%n chants)</numerusform>
            </translation>
        </message>
        <message>
            <source>PDF non creato: %1</source>
            <translation>PDF non créé : %1</translation>
        </message>
        <message numerus="yes">
            <source>Esportate %n canzoni in %1</source>
            <translation>
                <numerusform>%n chant exporté en %1</numerusform>
                <numerusform>%n chants exportés en %1</numerusform>
            </translation>
        </message>
        <message>
            <source>testo</source>
            <translation>texte</translation>
        </message>
        <message>
            <source>Spostato in «%1»</source>
            <translation>Déplacé dans « %1 »</translation>
        </message>
        <message>
            <source>Copiato in «%1»</source>
            <translation>Copié dans « %1 »</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Médias</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide al blocco «%1»</source>
            <translation>
                <numerusform>%n diapositive ajoutée au bloc « %1 »</numerusform>
                <numerusform>%n diapositives ajoutées au bloc « %1 »</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nuovo blocco «%1»: %n slide</source>
            <translation>
                <numerusform>Nouveau bloc « %1 » : %n diapositive</numerusform>
                <numerusform>Nouveau bloc « %1 » : %n diapositives</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiunto 1 sfondo</source>
            <translation>1 arrière-plan ajouté</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n sfondi</source>
            <translation>
                <numerusform>%n arrière-plan ajouté</numerusform>
                <numerusform>%n arrière-plans ajoutés</numerusform>
            </translation>
        </message>
        <message>
            <source> · non aggiunti: %1</source>
            <translation> · non ajoutés : %1</translation>
        </message>
        <message>
            <source>non leggibile</source>
            <translation>illisible</translation>
        </message>
        <message>
            <source>formato non riconosciuto</source>
            <translation>format non reconnu</translation>
        </message>
        <message>
            <source>senza testo</source>
            <translation>sans texte</translation>
        </message>
        <message>
            <source>non è un file di testo</source>
            <translation>pas un fichier texte</translation>
        </message>
        <message>
            <source>già in libreria</source>
            <translation>déjà dans la bibliothèque</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte alla scaletta %n canzoni</source>
            <translation>
                <numerusform>%n chant ajouté au conducteur</numerusform>
                <numerusform>%n chants ajoutés au conducteur</numerusform>
            </translation>
        </message>
        <message>
            <source> · non importate: %1</source>
            <translation> · non importés : %1</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide</source>
            <translation>
                <numerusform>%n diapositive ajoutée</numerusform>
                <numerusform>%n diapositives ajoutées</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessuna presentazione (PDF, PowerPoint, Keynote)</source>
            <translation>Aucune présentation (PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>Canzone non trovata: il testo non è stato salvato</source>
            <translation>Chant introuvable : le texte n’a pas été enregistré</translation>
        </message>
        <message>
            <source>«%1» tolto dalla libreria (il file resta dov'è)</source>
            <translation>«%1» retiré de la bibliothèque (le fichier reste où il est)</translation>
        </message>
        <message>
            <source>Non riesco a eliminare «%1»</source>
            <translation>Je n'arrive pas à supprimer «%1»</translation>
        </message>
        <message>
            <source>«%1» nel cestino della libreria</source>
            <translation>«%1» dans la corbeille de la bibliothèque</translation>
        </message>
        <message>
            <source>Non si può eliminare l'unico evento</source>
            <translation>Impossible de supprimer le seul événement</translation>
        </message>
        <message>
            <source>Non riesco a eliminare l'evento «%1»</source>
            <translation>Je n'arrive pas à supprimer l'événement «%1»</translation>
        </message>
        <message>
            <source>Evento «%1» nel cestino della libreria</source>
            <translation>Événement «%1» dans la corbeille de la bibliothèque</translation>
        </message>
        <message numerus="yes">
            <source>Nel cestino %n file (%1 MB)</source>
            <translation>
                <numerusform>%n fichier dans la corbeille (%1 Mo)</numerusform>
                <numerusform>%n fichiers dans la corbeille (%1 Mo)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n collegamenti tolti dall'elenco</source>
            <translation>
                <numerusform>%n lien retiré de la liste</numerusform>
                <numerusform>%n liens retirés de la liste</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Aucun fichier inutilisé</translation>
        </message>
        <message numerus="yes">
            <source>Cestino svuotato: %n elementi, %1 MB liberati</source>
            <translation>
                <numerusform>Corbeille vidée : %n élément, %1 Mo libérés</numerusform>
                <numerusform>Corbeille vidée : %n éléments, %1 Mo libérés</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 file non trovati</source>
            <translation>%1 : %2 fichiers introuvables</translation>
        </message>
        <message>
            <source>immagini e video non trovati sul disco (%1)</source>
            <translation>images et vidéos introuvables sur le disque (%1)</translation>
        </message>
        <message>
            <source>nessuna slide con testo o media</source>
            <translation>aucune diapositive avec texte ou média</translation>
        </message>
        <message>
            <source>già in scaletta</source>
            <translation>déjà dans le conducteur</translation>
        </message>
        <message>
            <source>nessuna scaletta</source>
            <translation>aucun conducteur</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n canzoni</source>
            <translation>
                <numerusform>%n chant importé</numerusform>
                <numerusform>%n chants importés</numerusform>
            </translation>
        </message>
        <message>
            <source>1 presentazione con immagini aggiunta come blocco</source>
            <translation>1 présentation avec images ajoutée comme bloc</translation>
        </message>
        <message numerus="yes">
            <source>%n presentazioni con immagini aggiunte come blocchi</source>
            <translation>
                <numerusform>%n présentation avec images ajoutée comme bloc</numerusform>
                <numerusform>%n présentations avec images ajoutées comme blocs</numerusform>
            </translation>
        </message>
        <message>
            <source> · %1 immagini o video ritrovati in un'altra cartella</source>
            <translation> · %1 images ou vidéos retrouvées dans un autre dossier</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti già in corso</source>
            <translation>Une recherche des fichiers manquants est déjà en cours</translation>
        </message>
        <message>
            <source>Nessun file mancante</source>
            <translation>Aucun fichier manquant</translation>
        </message>
        <message numerus="yes">
            <source>Ricerca di %n file mancanti in corso…</source>
            <translation>
                <numerusform>Recherche de %n fichier manquant en cours…</numerusform>
                <numerusform>Recherche de %n fichiers manquants en cours…</numerusform>
            </translation>
        </message>
        <message>
            <source>Ritrova i file mancanti</source>
            <translation>Retrouver les fichiers manquants</translation>
        </message>
        <message>
            <source>Ritrovati %1 file su %2 (%3 ancora mancanti)</source>
            <translation>%1 fichiers sur %2 retrouvés (%3 encore manquants)</translation>
        </message>
        <message numerus="yes">
            <source>Ritrovati tutti i %n file mancanti</source>
            <translation>
                <numerusform>%n fichier manquant retrouvé</numerusform>
                <numerusform>Les %n fichiers manquants retrouvés</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: ricerca interrotta</source>
            <translation>le dossier ne répond pas : recherche interrompue</translation>
        </message>
        <message>
            <source>Raccolta dei file già in corso</source>
            <translation>La collecte des fichiers est déjà en cours</translation>
        </message>
        <message>
            <source>Tutti i file dell'evento sono già nella libreria</source>
            <translation>Tous les fichiers de l'événement sont déjà dans la bibliothèque</translation>
        </message>
        <message numerus="yes">
            <source>Raccolta di %n file in corso…</source>
            <translation>
                <numerusform>Collecte de %n fichier en cours…</numerusform>
                <numerusform>Collecte de %n fichiers en cours…</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccogli i file dell'evento</source>
            <translation>Collecter les fichiers de l'événement</translation>
        </message>
        <message>
            <source>Nessun file raccolto</source>
            <translation>Aucun fichier collecté</translation>
        </message>
        <message numerus="yes">
            <source>Raccolti %n file nella libreria (%1 MB)</source>
            <translation>
                <numerusform>%n fichier collecté dans la bibliothèque (%1 Mo)</numerusform>
                <numerusform>%n fichiers collectés dans la bibliothèque (%1 Mo)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n già presenti, riusati</source>
            <translation>
                <numerusform>%n déjà présent, réutilisé</numerusform>
                <numerusform>%n déjà présents, réutilisés</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non raccolti: il disco non risponde</source>
            <translation>
                <numerusform>%n non collecté : le disque ne répond pas</numerusform>
                <numerusform>%n non collectés : le disque ne répond pas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non leggibili</source>
            <translation>
                <numerusform>%n illisible</numerusform>
                <numerusform>%n illisibles</numerusform>
            </translation>
        </message>
        <message>
            <source> · nuova scaletta «%1»</source>
            <translation> · nouveau déroulé «%1»</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>« %1 » n'est pas un fichier</translation>
        </message>
        <message>
            <source>non è un file</source>
            <translation>pas un fichier</translation>
        </message>
        <message>
            <source>troppo grande</source>
            <translation>trop volumineux</translation>
        </message>
        <message>
            <source>il disco non risponde</source>
            <translation>le disque ne répond pas</translation>
        </message>
        <message>
            <source>non importati: %1</source>
            <translation>non importés : %1</translation>
        </message>
        <message>
            <source>slide %1 troppo grande: non importata</source>
            <translation>diapositive %1 trop volumineuse : non importée</translation>
        </message>
        <message>
            <source>slide %1 non leggibile: saltata</source>
            <translation>diapositive %1 illisible : ignorée</translation>
        </message>
        <message>
            <source>slide %1 vuota: elementi non riconosciuti</source>
            <translation>diapositive %1 vide : éléments non reconnus</translation>
        </message>
        <message>
            <source>slide %1 testo troppo lungo: tagliato</source>
            <translation>diapositive %1 texte trop long : coupé</translation>
        </message>
    </context>
    <context>
        <name>ShowDocument</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Nouvel événement</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Renommer l'événement</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo de l'événement</translation>
        </message>
        <message>
            <source>Giorno 1</source>
            <translation>Jour 1</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Déroulé</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Nouveau déroulé</translation>
        </message>
        <message>
            <source>Rinomina scaletta</source>
            <translation>Renommer le déroulé</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Supprimer le déroulé</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copie)</translation>
        </message>
        <message>
            <source>Duplica scaletta</source>
            <translation>Dupliquer le déroulé</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Ajouter au déroulé</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Retirer du déroulé</translation>
        </message>
        <message>
            <source>Sposta nella scaletta</source>
            <translation>Déplacer dans le déroulé</translation>
        </message>
        <message>
            <source>Sposta in un'altra scaletta</source>
            <translation>Déplacer vers un autre déroulé</translation>
        </message>
        <message>
            <source>Copia in un'altra scaletta</source>
            <translation>Copier vers un autre déroulé</translation>
        </message>
        <message>
            <source>Cambia template</source>
            <translation>Changer de modèle</translation>
        </message>
        <message>
            <source>Cambia arrangiamento</source>
            <translation>Changer l'arrangement</translation>
        </message>
        <message>
            <source>Stile della slide</source>
            <translation>Style de la diapositive</translation>
        </message>
        <message>
            <source>Aggiungi slide</source>
            <translation>Ajouter une diapositive</translation>
        </message>
        <message>
            <source>Sposta slide</source>
            <translation>Déplacer la diapositive</translation>
        </message>
        <message>
            <source>Togli slide</source>
            <translation>Retirer la diapositive</translation>
        </message>
        <message>
            <source>Modifica slide</source>
            <translation>Modifier la diapositive</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renommer le bloc</translation>
        </message>
        <message>
            <source>Nuova canzone</source>
            <translation>Nouveau chant</translation>
        </message>
        <message>
            <source>Elimina canzone</source>
            <translation>Supprimer le chant</translation>
        </message>
        <message>
            <source>Incolla slide</source>
            <translation>Coller les diapositives</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Modifier le chant</translation>
        </message>
        <message>
            <source>Elimina «%1»</source>
            <translation>Supprimer «%1»</translation>
        </message>
        <message>
            <source>Importa file</source>
            <translation>Importer des fichiers</translation>
        </message>
    </context>
    <context>
        <name>SidePanel</name>
        <message>
            <source>Evento</source>
            <translation>Événement</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Déroulé</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Bibliothèque</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modèles</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Médias</translation>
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
            <translation>Public</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Régie vidéo</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori</source>
            <translation>Détacher : le panneau revient au-dessus de la régie et se ferme d’un clic à l’extérieur</translation>
        </message>
        <message>
            <source>Fissa accanto alla regia: il blocco si stringe e resta tutto visibile</source>
            <translation>Épingler à côté de la régie : la zone se rétrécit et tout reste visible</translation>
        </message>
        <message>
            <source>Chiudi (Esc)</source>
            <translation>Fermer (Échap)</translation>
        </message>
    </context>
    <context>
        <name>SlideBuilder</name>
        <message>
            <source>Canzone mancante</source>
            <translation>Chant introuvable</translation>
        </message>
        <message>
            <source>la canzone "%1" non è più in libreria</source>
            <translation>le chant "%1" n'est plus dans la bibliothèque</translation>
        </message>
        <message>
            <source>l'arrangiamento cita %1, che non esiste</source>
            <translation>l'arrangement cite %1, qui n'existe pas</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n slide</source>
            <translation>
                <numerusform>%1 · %n diapositive</numerusform>
                <numerusform>%1 · %n diapositives</numerusform>
            </translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Bloc</translation>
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
                <numerusform>%n vidéo</numerusform>
                <numerusform>%n vidéos</numerusform>
            </translation>
        </message>
        <message>
            <source>1 testo</source>
            <translation>1 texte</translation>
        </message>
        <message numerus="yes">
            <source>%n testi</source>
            <translation>
                <numerusform>%n texte</numerusform>
                <numerusform>%n textes</numerusform>
            </translation>
        </message>
        <message>
            <source>vuoto</source>
            <translation>vide</translation>
        </message>
        <message>
            <source>tipo di elemento sconosciuto: %1</source>
            <translation>type de bloc inconnu : %1</translation>
        </message>
    </context>
    <context>
        <name>SlideEditor</name>
        <message>
            <source>Aggiungi testi, forme e immagini dalla colonna a sinistra: si scelgono, si spostano, si ridimensionano e si mettono a livelli come in un template.</source>
            <translation>Ajoutez des textes, des formes et des images depuis la colonne de gauche : on les choisit, les déplace, les redimensionne et les range en calques comme dans un modèle.</translation>
        </message>
        <message>
            <source>Allineamento</source>
            <translation>Alignement</translation>
        </message>
        <message>
            <source>Applica a</source>
            <translation>Appliquer à</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · IN ALTO = DAVANTI</source>
            <translation>COMPOSITION · EN HAUT = DEVANT</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · tela propria, come un template ma solo per questa slide</source>
            <translation>COMPOSITION · toile propre, comme un modèle mais pour cette diapositive seulement</translation>
        </message>
        <message>
            <source>COMPOSIZIONE</source>
            <translation>COMPOSITION</translation>
        </message>
        <message>
            <source>Colore del testo</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composition</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Italique</translation>
        </message>
        <message>
            <source>DISEGNATI SU QUESTA SLIDE</source>
            <translation>DESSINÉS SUR CETTE DIAPOSITIVE</translation>
        </message>
        <message>
            <source>Dimensione</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Extra grassetto</source>
            <translation>Extra gras</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Le correzioni valgono solo per questa slide: la Bibbia della fonte non cambia. «Torna al template» riporta il testo originale.</source>
            <translation>Les corrections ne valent que pour cette diapositive : la Bible source ne change pas. « Revenir au modèle » rétablit le texte original.</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Léger</translation>
        </message>
        <message>
            <source>Lo sfondo in onda resta sotto: per coprirlo aggiungi un riquadro grande quanto la slide.</source>
            <translation>L'arrière-plan à l'antenne reste dessous : pour le couvrir, ajoutez un cadre aussi grand que la diapositive.</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Majuscules</translation>
        </message>
        <message>
            <source>Medio</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Modifier le modèle…</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Ombre</translation>
        </message>
        <message>
            <source>PARTE SCELTA: «%1»</source>
            <translation>PARTIE CHOISIE : « %1 »</translation>
        </message>
        <message>
            <source>Per disegnare su questa slide usa AGGIUNGI a sinistra: forme, testi fissi, immagini.</source>
            <translation>Pour dessiner sur cette diapositive, utilisez AJOUTER à gauche : formes, textes fixes, images.</translation>
        </message>
        <message>
            <source>Per riusarla in altre slide: «Salva come template…».</source>
            <translation>Pour la réutiliser sur d'autres diapositives : « Enregistrer comme modèle… ».</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Graisse</translation>
        </message>
        <message>
            <source>Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.</source>
            <translation>Cette diapositive se répète dans l'arrangement : la modification vaut pour toutes les répétitions.</translation>
        </message>
        <message>
            <source>Questa slide</source>
            <translation>Cette diapositive</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Enregistrer comme modèle…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Enregistrer la composition comme modèle</translation>
        </message>
        <message>
            <source>Seleziona una parte del testo per cambiarne font, peso, corsivo o colore</source>
            <translation>Sélectionnez une partie du texte pour en changer la police, la graisse, l'italique ou la couleur</translation>
        </message>
        <message>
            <source>Semi grassetto</source>
            <translation>Demi-gras</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>TESTO DELLA SLIDE</source>
            <translation>TEXTE DE LA DIAPOSITIVE</translation>
        </message>
        <message>
            <source>TUTTO IL TESTO</source>
            <translation>TOUT LE TEXTE</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Retirer la mise en forme de la partie choisie</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Revenir au modèle</translation>
        </message>
        <message>
            <source>Tutte le slide del blocco · clic per passare all'altra</source>
            <translation>Toutes les diapositives du bloc · cliquez pour passer à une autre</translation>
        </message>
        <message>
            <source>Tutto il blocco</source>
            <translation>Tout le bloc</translation>
        </message>
        <message>
            <source>Tutto il gruppo</source>
            <translation>Tout le groupe</translation>
        </message>
        <message>
            <source>dal template</source>
            <translation>du modèle</translation>
        </message>
        <message>
            <source>font del testo</source>
            <translation>police du texte</translation>
        </message>
        <message>
            <source>peso del testo</source>
            <translation>graisse du texte</translation>
        </message>
        <message>
            <source>slide %1 di %2</source>
            <translation>diapositive %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>SlideView</name>
        <message>
            <source>Media mancante</source>
            <translation>Média manquant</translation>
        </message>
        <message>
            <source>fine</source>
            <translation>fin</translation>
        </message>
        <message>
            <source>file non riproducibile</source>
            <translation>fichier illisible</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>n’a pas démarré à temps</translation>
        </message>
    </context>
    <context>
        <name>SongDialog</name>
        <message>
            <source>Nuova canzone</source>
            <translation>Nouveau chant</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Modifier le chant</translation>
        </message>
        <message>
            <source>Canzone creata</source>
            <translation>Chant créé</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>Una riga vuota separa le slide. Le etichette si riconoscono da sole: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un ritornello riscritto uguale diventa una ripetizione. In testa si possono mettere Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</source>
            <translation>Une ligne vide sépare les diapositives. Les étiquettes sont reconnues toutes seules : [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un refrain réécrit à l'identique devient une répétition. En tête on peut mettre Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</translation>
        </message>
        <message>
            <source>Prima riga</source>
            <translation>Première ligne</translation>
        </message>
        <message>
            <source>seconda riga</source>
            <translation>deuxième ligne</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Refrain</translation>
        </message>
        <message>
            <source>Crea canzone</source>
            <translation>Créer le chant</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Ajouter aussi au déroulé, après le bloc actif</translation>
        </message>
    </context>
    <context>
        <name>SongImport</name>
        <message>
            <source>Testo</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Strofa</source>
            <translation>Couplet</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Refrain</translation>
        </message>
        <message>
            <source>Bridge</source>
            <translation>Pont</translation>
        </message>
        <message>
            <source>Pre-ritornello</source>
            <translation>Pré-refrain</translation>
        </message>
        <message>
            <source>Finale</source>
            <translation>Fin</translation>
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
            <translation>Brevano · Scène</translation>
        </message>
    </context>
    <context>
        <name>StageView</name>
        <message>
            <source>PUBBLICO SPENTO</source>
            <translation>PUBLIC COUPÉ</translation>
        </message>
        <message>
            <source>LOGO</source>
            <translation>LOGO</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>À L’ANTENNE</translation>
        </message>
        <message>
            <source>TESTO SPENTO</source>
            <translation>TEXTE COUPÉ</translation>
        </message>
    </context>
    <context>
        <name>TemplateContent</name>
        <message>
            <source>DOPO</source>
            <translation>ENSUITE</translation>
        </message>
    </context>
    <context>
        <name>TemplateEditor</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (copie)</translation>
        </message>
        <message>
            <source>Auto AB 123 CD: luci accese nel parcheggio</source>
            <translation>Voiture AB 123 CD : phares allumés sur le parking</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Chiudi senza salvare</source>
            <translation>Fermer sans enregistrer</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Dupliquer le modèle</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Dupliquer…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Giovanni 3:16 · Riveduta</source>
            <translation>Jean 3:16 · Riveduta</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>À L’ANTENNE</translation>
        </message>
        <message>
            <source>Luce che sorge,
sei tu la mia canzone</source>
            <translation>Lumière qui se lève,
tu es mon chant</translation>
        </message>
        <message>
            <source>MESSAGGIO AL PUBBLICO</source>
            <translation>MESSAGE AU PUBLIC</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Nome del nuovo template</source>
            <translation>Nom du nouveau modèle</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Nouveau modèle</translation>
        </message>
        <message>
            <source>Nuovo template…</source>
            <translation>Nouveau modèle…</translation>
        </message>
        <message>
            <source>Nuovo, duplica, rinomina, elimina</source>
            <translation>Nouveau, dupliquer, renommer, supprimer</translation>
        </message>
        <message>
            <source>Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna.</source>
            <translation>Car Dieu a tant aimé le monde qu’il a donné son Fils unique, afin que quiconque croit en lui ne périsse point, mais qu’il ait la vie éternelle.</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Prédication</translation>
        </message>
        <message>
            <source>Rinomina template</source>
            <translation>Renommer le modèle</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Salva o chiudi prima di cambiare template</source>
            <translation>Enregistrez ou fermez avant de changer de modèle</translation>
        </message>
        <message>
            <source>Sei qui con noi</source>
            <translation>Tu es ici avec nous</translation>
        </message>
        <message>
            <source>Sei qui con noi,
presenza che non passa</source>
            <translation>Tu es ici avec nous,
présence qui ne passe pas</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Oui, supprimer «%1»</translation>
        </message>
        <message>
            <source>TEMPLATE</source>
            <translation>MODÈLE</translation>
        </message>
        <message>
            <source>TEMPLATE DEL PALCO</source>
            <translation>MODÈLE DE LA SCÈNE</translation>
        </message>
        <message>
            <source>TIMER SUL PUBBLICO</source>
            <translation>MINUTEUR POUR LE PUBLIC</translation>
        </message>
        <message>
            <source>Template salvato</source>
            <translation>Modèle enregistré</translation>
        </message>
        <message>
            <source>Testo lungo di prova</source>
            <translation>Texte long d’essai</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>modifiche da salvare</source>
            <translation>modifications à enregistrer</translation>
        </message>
        <message>
            <source>«%1» spostato nel cestino della libreria</source>
            <translation>«%1» déplacé dans la corbeille de la bibliothèque</translation>
        </message>
    </context>
    <context>
        <name>TimerDialog</name>
        <message>
            <source>Timer</source>
            <translation>Minuteur</translation>
        </message>
        <message>
            <source>Il timer scelto (●) compare sul Palco e, col pulsante «Pubblico», anche sullo schermo del pubblico. Il suo aspetto si cambia nei template «Palco» e «Timer sul pubblico».</source>
            <translation>Le minuteur choisi (●) apparaît sur la Scène et, avec le bouton «Public», aussi sur l'écran du public. Son aspect se change dans les modèles «Scène» et «Minuteur pour le public».</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Durata</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Fino alle ore</source>
            <translation>Jusqu'à l'heure</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Chronomètre</translation>
        </message>
        <message>
            <source>Orario (ore:minuti)</source>
            <translation>Heure (heures:minutes)</translation>
        </message>
        <message>
            <source>Durata (minuti:secondi)</source>
            <translation>Durée (minutes:secondes)</translation>
        </message>
        <message>
            <source>Inizio</source>
            <translation>Début</translation>
        </message>
    </context>
    <context>
        <name>TimerService</name>
        <message>
            <source>Inizio</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Prédication</translation>
        </message>
        <message>
            <source>Cronometro</source>
            <translation>Chronomètre</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Minuteur</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Aggiunto: %1</source>
            <translation>Ajouté : %1</translation>
        </message>
        <message>
            <source>Cerca canzone o passo biblico — es. Gv 3,16-18 · Sal 23 · luce che sorge</source>
            <translation>Chercher un chant ou un passage biblique — ex. Jn 3,16-18 · Ps 23 · lumière qui se lève</translation>
        </message>
        <message>
            <source>aggiungi ↵</source>
            <translation>ajouter ↵</translation>
        </message>
        <message>
            <source>Annulla: %1</source>
            <translation>Annuler : %1</translation>
        </message>
        <message>
            <source>Ripeti: %1</source>
            <translation>Rétablir : %1</translation>
        </message>
        <message>
            <source>Spegni: il pubblico vede nero, il Palco resta attivo (⌘D)</source>
            <translation>Couper : le public voit du noir, la Scène reste active (⌘D)</translation>
        </message>
        <message>
            <source>Accendi: il pubblico vede ciò che è in onda (⌘D)</source>
            <translation>Activer : le public voit ce qui est à l'antenne (⌘D)</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>À l'antenne</translation>
        </message>
        <message>
            <source>Diretta spenta</source>
            <translation>Sortie coupée</translation>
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
            <translation>depuis le Finder</translation>
        </message>
        <message>
            <source>da Esplora file</source>
            <translation>depuis l’Explorateur de fichiers</translation>
        </message>
        <message>
            <source>nel Finder</source>
            <translation>dans le Finder</translation>
        </message>
        <message>
            <source>in Esplora file</source>
            <translation>dans l’Explorateur de fichiers</translation>
        </message>
        <message>
            <source>Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».</source>
            <translation>Dans le Finder : clic droit sur le dossier de la bibliothèque → « Conserver le téléchargement ».</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer (OneDrive: «Mantieni sempre su questo dispositivo»).</source>
            <translation>Rendez le dossier de la bibliothèque toujours disponible sur cet ordinateur (OneDrive : « Toujours conserver sur cet appareil »).</translation>
        </message>
        <message>
            <source>La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer per fare spazio, un video può mancare durante il servizio.</source>
            <translation>La bibliothèque se trouve dans un dossier synchronisé (%1) : si des fichiers sont retirés de l’ordinateur pour libérer de l’espace, une vidéo peut manquer pendant le service.</translation>
        </message>
        <message>
            <source>Non riesco a creare il template «%1»</source>
            <translation>Impossible de créer le modèle « %1 »</translation>
        </message>
        <message>
            <source>Non riesco a salvare il template «%1»</source>
            <translation>Impossible d’enregistrer le modèle « %1 »</translation>
        </message>
        <message>
            <source>Template «%1» creato dalla composizione</source>
            <translation>Modèle « %1 » créé à partir de la composition</translation>
        </message>
        <message>
            <source>Canc</source>
            <translation>Suppr</translation>
        </message>
        <message>
            <source>Meno</source>
            <translation>Moins</translation>
        </message>
        <message>
            <source>Più</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer.</source>
            <translation>Rendez le dossier de la bibliothèque toujours disponible sur cet ordinateur.</translation>
        </message>
        <message>
            <source>dal gestore dei file</source>
            <translation>depuis le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>nel gestore dei file</source>
            <translation>dans le gestionnaire de fichiers</translation>
        </message>
    </context>
    <context>
        <name>VideoEditor</name>
        <message>
            <source>Video della slide</source>
            <translation>Vidéo de la diapositive</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Fine qui</source>
            <translation>Fin ici</translation>
        </message>
        <message>
            <source>Inizio qui</source>
            <translation>Début ici</translation>
        </message>
        <message>
            <source>Parte scelta: %1 → %2 (%3)</source>
            <translation>Partie choisie : %1 → %2 (%3)</translation>
        </message>
        <message>
            <source>Ripeti in loop la parte scelta</source>
            <translation>Répéter en boucle la partie choisie</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Tutto il video</source>
            <translation>Toute la vidéo</translation>
        </message>
        <message>
            <source>Prova</source>
            <translation>Essayer</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pause</translation>
        </message>
    </context>
</TS>
