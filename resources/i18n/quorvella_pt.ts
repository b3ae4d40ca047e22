<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="it">
    <context>
        <name>AudioOutputs</name>
        <message>
            <source>Nessuna uscita audio: la musica e l'audio dei video non si sentono</source>
            <translation>Nenhuma saída de áudio: a música e o áudio dos vídeos não se ouvem</translation>
        </message>
    </context>
    <context>
        <name>AudioService</name>
        <message>
            <source>Brano non trovato: %1</source>
            <translation>Faixa não encontrada: %1</translation>
        </message>
        <message>
            <source>Brano non leggibile: %1</source>
            <translation>Não é possível ler a faixa: %1</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>La playlist non c'è più: brani non aggiunti</source>
            <translation>A playlist não existe mais: faixas não adicionadas</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano aggiunto</source>
            <translation>A pasta não responde: nenhuma faixa adicionada</translation>
        </message>
        <message>
            <source>Nessun file audio (mp3, m4a, wav, aiff, flac…)</source>
            <translation>Nenhum arquivo de áudio (mp3, m4a, wav, aiff, flac…)</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n brani</source>
            <translation>
                <numerusform>Adicionada %n faixa</numerusform>
                <numerusform>Adicionadas %n faixas</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i brani trovati fin lì</source>
            <translation>a pasta não responde: só as faixas encontradas até então</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun brano trovato</source>
            <translation>A pasta não responde: nenhuma faixa encontrada</translation>
        </message>
        <message>
            <source>Nella cartella non ci sono brani audio</source>
            <translation>A pasta não contém faixas de áudio</translation>
        </message>
        <message numerus="yes">
            <source>Playlist «%1»: %n brani</source>
            <translation>
                <numerusform>Playlist “%1”: %n faixa</numerusform>
                <numerusform>Playlist “%1”: %n faixas</numerusform>
            </translation>
        </message>
        <message>
            <source>Formato non riconosciuto: usa .m3u, .m3u8 o la playlist XML dell'app Musica</source>
            <translation>Formato não reconhecido: use .m3u, .m3u8 ou a playlist XML do app Música</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: il disco non risponde</source>
            <translation>Não é possível ler %1: o disco não responde</translation>
        </message>
        <message>
            <source>Non riesco a leggere %1</source>
            <translation>Não é possível ler %1</translation>
        </message>
        <message>
            <source>Nessun brano trovato sul disco (i brani in streaming non si possono importare)</source>
            <translation>Nenhuma faixa encontrada no disco (faixas em streaming não podem ser importadas)</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n playlist, %1 brani</source>
            <translation>
                <numerusform>Importada %n playlist, %1 faixas</numerusform>
                <numerusform>Importadas %n playlists, %1 faixas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non trovati o in streaming</source>
            <translation>
                <numerusform>%n não encontrada ou em streaming</numerusform>
                <numerusform>%n não encontradas ou em streaming</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non controllati: il disco non risponde</source>
            <translation>
                <numerusform>%n não verificada: o disco não responde</numerusform>
                <numerusform>%n não verificadas: o disco não responde</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file non audio lasciati fuori: %1</source>
            <translation>
                <numerusform>%n arquivo que não é áudio deixado de fora: %1</numerusform>
                <numerusform>%n arquivos que não são áudio deixados de fora: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Non riesco a leggere %1: troppo grande</source>
            <translation>Não é possível ler %1: grande demais</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>«%1» não é um arquivo</translation>
        </message>
    </context>
    <context>
        <name>BackgroundLayer</name>
        <message>
            <source>file non riproducibile</source>
            <translation>arquivo não reproduzível</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>não começou a tempo</translation>
        </message>
    </context>
    <context>
        <name>BackgroundService</name>
        <message>
            <source>HEVC senza hardware: %1 sfondi su %2 in H.264</source>
            <translation>Sem hardware HEVC: %1 de %2 fundos em H.264</translation>
        </message>
        <message>
            <source>HEVC con hardware: sfondi originali</source>
            <translation>Com hardware HEVC: fundos originais</translation>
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
            <translation>Cópia %1%</translation>
        </message>
        <message>
            <source>Nuova categoria di sfondi</source>
            <translation>Nova categoria de fundos</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Rinomina categoria</source>
            <translation>Renomear categoria</translation>
        </message>
        <message>
            <source>Nuova categoria</source>
            <translation>Nova categoria</translation>
        </message>
        <message>
            <source>Rinomina sfondo</source>
            <translation>Renomear fundo</translation>
        </message>
        <message>
            <source>Trascina per mostrare più righe di sfondi · doppio clic: tutti</source>
            <translation>Arraste para mostrar mais linhas de fundos · clique duplo: todas</translation>
        </message>
        <message>
            <source>SFONDI</source>
            <translation>FUNDOS</translation>
        </message>
        <message>
            <source>Tutti</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Tasto destro: rinomina o elimina</source>
            <translation>Botão direito: renomear ou excluir</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (gli sfondi restano)</source>
            <translation>Sim, excluir «%1» (os fundos permanecem)</translation>
        </message>
        <message>
            <source>Video e immagini (o trascinali qui %1)</source>
            <translation>Vídeos e imagens (ou arraste-os para cá %1)</translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie e tono</source>
            <translation>Clique: no ar · arraste para movê-lo · botão direito: categorias e tom</translation>
        </message>
        <message>
            <source>Clic: in onda · trascina per spostarlo · tasto destro: categorie, rinomina, elimina</source>
            <translation>Clique: no ar · arraste para movê-lo · botão direito: categorias, renomear, excluir</translation>
        </message>
        <message>
            <source>Nuova categoria…</source>
            <translation>Nova categoria…</translation>
        </message>
        <message>
            <source>Sfondo chiaro (testo scuro)</source>
            <translation>Fundo claro (texto escuro)</translation>
        </message>
        <message>
            <source>Sfondo scuro (testo chiaro)</source>
            <translation>Fundo escuro (texto claro)</translation>
        </message>
        <message>
            <source>Sì, togli «%1» (va nel cestino della libreria)</source>
            <translation>Sim, remover «%1» (vai para a lixeira da biblioteca)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Fundos a adicionar</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Vídeos e imagens (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
        </message>
    </context>
    <context>
        <name>BlockMenu</name>
        <message>
            <source>Arrangiamento per questa scaletta</source>
            <translation>Arranjo para este roteiro</translation>
        </message>
        <message>
            <source>Sigle dei gruppi in ordine, es. S1 R S2 R B R</source>
            <translation>Siglas dos grupos em ordem, p. ex. S1 R S2 R B R</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renomear bloco</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>◀ Sposta prima</source>
            <translation>◀ Mover para antes</translation>
        </message>
        <message>
            <source>Sposta dopo ▶</source>
            <translation>Mover para depois ▶</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Arrangiamento…</source>
            <translation>Arranjo…</translation>
        </message>
        <message>
            <source>Modifica testo della canzone…</source>
            <translation>Editar letra da música…</translation>
        </message>
        <message>
            <source>Copia in</source>
            <translation>Copiar para</translation>
        </message>
        <message>
            <source>Sposta in</source>
            <translation>Mover para</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Remover do roteiro</translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message>
            <source>Scaletta vuota</source>
            <translation>Roteiro vazio</translation>
        </message>
        <message>
            <source>Cerca una canzone o un passo in alto, usa + nella scaletta,</source>
            <translation>Pesquise uma música ou uma passagem no alto, use + no roteiro,</translation>
        </message>
        <message>
            <source>oppure trascina qui canzoni o file %1.</source>
            <translation>ou arraste para cá músicas ou arquivos %1.</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Bloco vazio</translation>
        </message>
        <message>
            <source>Trascina qui %1 immagini, video, PDF o PowerPoint,</source>
            <translation>Arraste para cá imagens, vídeos, PDF ou PowerPoint %1,</translation>
        </message>
        <message>
            <source>oppure usa «Testo» e «File…» qui sopra.</source>
            <translation>ou use «Texto» e «Arquivo…» aqui em cima.</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renomear bloco</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Blocco precedente (PgUp): %1</source>
            <translation>Bloco anterior (PgUp): %1</translation>
        </message>
        <message>
            <source>Blocco successivo (PgDn): %1</source>
            <translation>Próximo bloco (PgDn): %1</translation>
        </message>
        <message>
            <source>Aggiungi file al blocco</source>
            <translation>Adicionar arquivos ao bloco</translation>
        </message>
        <message>
            <source>Immagini, video e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</source>
            <translation>Imagens, vídeos e apresentações (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.pps *.ppsx *.key *.odp)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Incolla in fondo</source>
            <translation>Colar no final</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo</source>
            <translation>Adicionar um slide de texto</translation>
        </message>
        <message>
            <source>Aggiungi una composizione</source>
            <translation>Adicionar uma composição</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni…</source>
            <translation>Adicionar imagens, vídeos ou apresentações…</translation>
        </message>
        <message>
            <source>Rinomina il blocco…</source>
            <translation>Renomear o bloco…</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Editar o modelo…</translation>
        </message>
        <message>
            <source>Manda in onda l'inizio di %1</source>
            <translation>Pôr no ar o início de %1</translation>
        </message>
        <message>
            <source>Preparo le slide…</source>
            <translation>Preparando os slides…</translation>
        </message>
        <message numerus="yes">
            <source>%n scelte · ⌘C copia</source>
            <translation>
                <numerusform>%n escolhida · ⌘C copia</numerusform>
                <numerusform>%n escolhidas · ⌘C copia</numerusform>
            </translation>
        </message>
        <message>
            <source> · ⌫ toglie</source>
            <translation> · ⌫ remove</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Aggiungi una slide di testo (usa il template del blocco)</source>
            <translation>Adicionar um slide de texto (usa o modelo do bloco)</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composição</translation>
        </message>
        <message>
            <source>Una slide disegnata liberamente: forme, testi, immagini e livelli, come un template ma solo per lei</source>
            <translation>Um slide desenhado livremente: formas, textos, imagens e camadas, como um modelo mas só para ele</translation>
        </message>
        <message>
            <source>Vuota</source>
            <translation>Vazia</translation>
        </message>
        <message>
            <source>Con gli ingressi video</source>
            <translation>Com as entradas de vídeo</translation>
        </message>
        <message>
            <source>Un ingresso a tutto schermo</source>
            <translation>Uma entrada em tela cheia</translation>
        </message>
        <message>
            <source>Due affiancati</source>
            <translation>Dois lado a lado</translation>
        </message>
        <message>
            <source>Riquadro nell'angolo</source>
            <translation>Quadro no canto</translation>
        </message>
        <message>
            <source>Quattro in griglia</source>
            <translation>Quatro em grade</translation>
        </message>
        <message>
            <source>Da un template</source>
            <translation>De um modelo</translation>
        </message>
        <message>
            <source>File…</source>
            <translation>Arquivos…</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video, PDF o PowerPoint (o trascinali qui %1)</source>
            <translation>Adicionar imagens, vídeos, PDF ou PowerPoint (ou arraste-os para cá %1)</translation>
        </message>
        <message>
            <source>Dimensione delle slide (⌘+ / ⌘−)</source>
            <translation>Tamanho dos slides (⌘+ / ⌘−)</translation>
        </message>
        <message>
            <source>Modifica slide…</source>
            <translation>Editar slide…</translation>
        </message>
        <message>
            <source>Taglia il video e ripetizione…</source>
            <translation>Cortar o vídeo e repetição…</translation>
        </message>
        <message>
            <source>Modifica tutto il blocco…</source>
            <translation>Editar o bloco inteiro…</translation>
        </message>
        <message numerus="yes">
            <source>Copia %n slide</source>
            <translation>
                <numerusform>Copiar %n slide</numerusform>
                <numerusform>Copiar %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Copia</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Incolla dopo questa</source>
            <translation>Colar depois deste</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Voltar ao modelo</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Salvar como modelo…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Salvar a composição como modelo</translation>
        </message>
        <message numerus="yes">
            <source>Togli %n slide</source>
            <translation>
                <numerusform>Remover %n slide</numerusform>
                <numerusform>Remover %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Togli dal blocco</source>
            <translation>Remover do bloco</translation>
        </message>
    </context>
    <context>
        <name>CanvasEditor</name>
        <message>
            <source>LIVELLI · IN ALTO = DAVANTI</source>
            <translation>CAMADAS · EM CIMA = À FRENTE</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>cópia</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Riquadro</source>
            <translation>Caixa</translation>
        </message>
        <message>
            <source>Ellisse</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>Banda diagonale</source>
            <translation>Faixa diagonal</translation>
        </message>
        <message>
            <source>Triangolo</source>
            <translation>Triângulo</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
        <message>
            <source>Immagine non copiata</source>
            <translation>Imagem não copiada</translation>
        </message>
        <message>
            <source>Immagine</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Immagine o SVG</source>
            <translation>Imagem ou SVG</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Imagens (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>Più davanti</source>
            <translation>Trazer para a frente</translation>
        </message>
        <message>
            <source>Più dietro</source>
            <translation>Enviar para trás</translation>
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
            <translation>Excluir (⌫)</translation>
        </message>
        <message>
            <source>in gruppo · </source>
            <translation>em grupo · </translation>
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
            <translation>ADICIONAR</translation>
        </message>
        <message>
            <source>Banda</source>
            <translation>Faixa</translation>
        </message>
        <message>
            <source>Ingresso</source>
            <translation>Entrada</translation>
        </message>
        <message>
            <source>⇧ clic o trascina sul vuoto per sceglierne più d'uno · lucchetto sul livello per bloccarlo · tasto destro per duplicare, raggruppare, eliminare</source>
            <translation>⇧ clique ou arraste no vazio para escolher vários · cadeado na camada para bloqueá-la · botão direito para duplicar, agrupar, excluir</translation>
        </message>
        <message>
            <source>Annulla (⌘Z)</source>
            <translation>Desfazer (⌘Z)</translation>
        </message>
        <message>
            <source>Ripeti (⇧⌘Z)</source>
            <translation>Refazer (⇧⌘Z)</translation>
        </message>
        <message>
            <source>Fondo dell'anteprima</source>
            <translation>Fundo da pré-visualização</translation>
        </message>
        <message>
            <source>Nessuno</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Nero</source>
            <comment>colore di fondo, non il peso del font</comment>
            <translation>Preto</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Sfondo in onda</source>
            <translation>Fundo no ar</translation>
        </message>
        <message>
            <source>Clic sceglie · trascina sul vuoto = scelta ad area · trascina sposta (guide, ⌥ = libero) · angoli ridimensionano (⇧ = proporzioni) · maniglia tonda ruota (⇧ = 15°) · tasto destro = menu</source>
            <translation>Clique escolhe · arrastar no vazio = seleção por área · arrastar move (guias, ⌥ = livre) · os cantos redimensionam (⇧ = proporções) · a alça redonda gira (⇧ = 15°) · botão direito = menu</translation>
        </message>
        <message>
            <source>PARTE SCELTA</source>
            <translation>PARTE ESCOLHIDA</translation>
        </message>
        <message>
            <source>SELEZIONA UNA PARTE</source>
            <translation>SELECIONE UMA PARTE</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Leve</translation>
        </message>
        <message>
            <source>Normale</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Itálico</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Remover a formatação da parte escolhida</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Conferma il testo (anche clic fuori, Esc o ⌘Invio)</source>
            <translation>Confirmar o texto (também clique fora, Esc ou ⌘Enter)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Porta in primo piano</source>
            <translation>Trazer para a frente</translation>
        </message>
        <message>
            <source>Porta in fondo</source>
            <translation>Enviar para trás</translation>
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
            <translation>Texto do slide {testo}</translation>
        </message>
        <message>
            <source>Riferimento / titolo {riferimento}</source>
            <translation>Referência / título {riferimento}</translation>
        </message>
        <message>
            <source>Titolo {titolo}</source>
            <translation>Título {titolo}</translation>
        </message>
        <message>
            <source>Palco: slide successiva {successivo}</source>
            <translation>Palco: slide seguinte {successivo}</translation>
        </message>
        <message>
            <source>Palco: blocco successivo {blocco}</source>
            <translation>Palco: bloco seguinte {blocco}</translation>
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
            <translation>Nome do temporizador {titoloTimer}</translation>
        </message>
        <message>
            <source>Messaggio {messaggio}</source>
            <translation>Mensagem {messaggio}</translation>
        </message>
        <message>
            <source>Palco: stato {stato}</source>
            <translation>Palco: estado {stato}</translation>
        </message>
        <message>
            <source>Testo fisso…</source>
            <translation>Texto fixo…</translation>
        </message>
        <message>
            <source>Scegli un elemento sulla tela o nella lista dei livelli, oppure aggiungine uno</source>
            <translation>Escolha um elemento na tela ou na lista de camadas, ou adicione um</translation>
        </message>
        <message numerus="yes">
            <source>%n elementi scelti</source>
            <translation>
                <numerusform>%n elemento escolhido</numerusform>
                <numerusform>%n elementos escolhidos</numerusform>
            </translation>
        </message>
        <message>
            <source>Trascina per spostarli insieme, usa gli angoli per ridimensionarli insieme.</source>
            <translation>Arraste para movê-los juntos, use os cantos para redimensioná-los juntos.</translation>
        </message>
        <message>
            <source>Livello bloccato: non si sposta né si modifica</source>
            <translation>Camada bloqueada: não se move nem se altera</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Larghezza</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Altezza</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Rotazione °</source>
            <translation>Rotação °</translation>
        </message>
        <message>
            <source>Opacità %</source>
            <translation>Opacidade %</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Contenuto</source>
            <translation>Conteúdo</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Dimensione max</source>
            <translation>Tamanho máx.</translation>
        </message>
        <message>
            <source>Dimensione min</source>
            <translation>Tamanho mín.</translation>
        </message>
        <message>
            <source>Interlinea %</source>
            <translation>Entrelinha %</translation>
        </message>
        <message>
            <source>Spaziatura</source>
            <translation>Espaçamento</translation>
        </message>
        <message>
            <source>Allinea</source>
            <translation>Alinhar</translation>
        </message>
        <message>
            <source>Verticale</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Maiúsculas</translation>
        </message>
        <message>
            <source>Ombra</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>Colore su fondo chiaro</source>
            <translation>Cor sobre fundo claro</translation>
        </message>
        <message>
            <source>Immagine intera</source>
            <translation>Imagem inteira</translation>
        </message>
        <message>
            <source>Raggio angoli</source>
            <translation>Raio dos cantos</translation>
        </message>
        <message>
            <source>Sfumatura verso</source>
            <translation>Degradê para</translation>
        </message>
        <message>
            <source>Bordo</source>
            <translation>Borda</translation>
        </message>
        <message>
            <source>Colore bordo</source>
            <translation>Cor da borda</translation>
        </message>
        <message>
            <source>Sostituisci immagine…</source>
            <translation>Substituir imagem…</translation>
        </message>
    </context>
    <context>
        <name>ColorField</name>
        <message>
            <source>dal template</source>
            <translation>do modelo</translation>
        </message>
        <message>
            <source>Altri…</source>
            <translation>Mais…</translation>
        </message>
        <message>
            <source>Tutti i colori, anche con il contagocce</source>
            <translation>Todas as cores, também com o conta-gotas</translation>
        </message>
        <message>
            <source>Colore</source>
            <translation>Cor</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Chiudere Brevano?</source>
            <translation>Fechar o Brevano?</translation>
        </message>
        <message>
            <source>Si spengono anche tutte le uscite: Pubblico, Palco, Regia e le uscite in rete.</source>
            <translation>Todas as saídas também se desligam: Público, Palco, Mixer de vídeo e as saídas em rede.</translation>
        </message>
        <message>
            <source>In questo momento il pubblico vede la proiezione.</source>
            <translation>Neste momento o público está vendo a projeção.</translation>
        </message>
        <message>
            <source>Chiudi Brevano</source>
            <translation>Fechar o Brevano</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Non riesco a salvare %1 file (il primo è «%2»: %3). Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>Não consigo salvar %1 arquivos (o primeiro é «%2»: %3). As alterações ficam na memória e tento de novo a cada 5 segundos.</translation>
        </message>
        <message>
            <source>Non riesco a salvare «%1»: %2. Le modifiche restano in memoria e riprovo ogni 5 secondi.</source>
            <translation>Não consigo salvar «%1»: %2. As alterações ficam na memória e tento de novo a cada 5 segundos.</translation>
        </message>
        <message>
            <source>Riprova</source>
            <translation>Tentar de novo</translation>
        </message>
        <message>
            <source>Mostra la cartella</source>
            <translation>Mostrar a pasta</translation>
        </message>
        <message>
            <source>Telecomando: troppi PIN sbagliati, nessun telefono nuovo può entrare (quelli già entrati funzionano).</source>
            <translation>Controle remoto: PINs errados demais, nenhum telefone novo pode entrar (os que já entraram funcionam).</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Reativar</translation>
        </message>
        <message>
            <source>Sfondo «%1» non riprodotto (%2): resta quello di prima.</source>
            <translation>Fundo «%1» não reproduzido (%2): fica o anterior.</translation>
        </message>
        <message>
            <source>Video «%1» non riprodotto (%2): in sala restano sfondo e testo.</source>
            <translation>Vídeo «%1» não reproduzido (%2): na sala ficam fundo e texto.</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1 (Impostazioni)</source>
            <translation>Está disponível o Brevano %1 (Configurações)</translation>
        </message>
    </context>
    <context>
        <name>ConverterDialog</name>
        <message>
            <source>Questa presentazione va salvata in un altro formato</source>
            <translation>Esta apresentação deve ser salva em outro formato</translation>
        </message>
        <message>
            <source>«%1» è un file Keynote o un PowerPoint del vecchio formato (.ppt). Brevano legge da solo i PowerPoint .pptx e i PDF: salvala come .pptx o esportala in PDF e trascinala di nuovo.</source>
            <translation>«%1» é um arquivo Keynote ou um PowerPoint do formato antigo (.ppt). O Brevano lê sozinho os PowerPoint .pptx e os PDF: salve-a como .pptx ou exporte-a em PDF e arraste-a de novo.</translation>
        </message>
        <message>
            <source>In Keynote: File → Esporta come → PowerPoint o PDF. In PowerPoint: File → Salva con nome → .pptx. Se su questo computer ci sono Keynote o LibreOffice, Brevano li usa da solo.</source>
            <translation>No Keynote: Arquivo → Exportar para → PowerPoint ou PDF. No PowerPoint: Arquivo → Salvar como → .pptx. Se neste computador houver Keynote ou LibreOffice, o Brevano usa-os sozinho.</translation>
        </message>
        <message>
            <source>Ho capito</source>
            <translation>Entendi</translation>
        </message>
    </context>
    <context>
        <name>ExportDialog</name>
        <message>
            <source>Esporta canzoni</source>
            <translation>Exportar músicas</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n canzoni</source>
            <translation>
                <numerusform>%1 · %n música</numerusform>
                <numerusform>%1 · %n músicas</numerusform>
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
            <translation>Uma canção por página, com a ordem das estrofes. Para músicos e cantores.</translation>
        </message>
        <message>
            <source>OpenLyrics (.xml)</source>
            <translation>OpenLyrics (.xml)</translation>
        </message>
        <message>
            <source>Per altri programmi (OpenLP, FreeWorship…) e altre Brevano: strofe e ordine restano.</source>
            <translation>Para outros programas (OpenLP, FreeWorship…) e outros Brevano: estrofes e ordem mantêm-se.</translation>
        </message>
        <message>
            <source>Testo (.txt)</source>
            <translation>Texto (.txt)</translation>
        </message>
        <message>
            <source>Leggibile ovunque; Brevano lo reimporta senza perdite.</source>
            <translation>Legível em qualquer lado; o Brevano volta a importá-lo sem perdas.</translation>
        </message>
        <message>
            <source>Salva il PDF…</source>
            <translation>Guardar o PDF…</translation>
        </message>
        <message>
            <source>Scegli la cartella…</source>
            <translation>Escolher a pasta…</translation>
        </message>
        <message>
            <source>Salva il PDF</source>
            <translation>Guardar o PDF</translation>
        </message>
        <message>
            <source>Cartella in cui esportare (un file per canzone)</source>
            <translation>Pasta para onde exportar (um ficheiro por canção)</translation>
        </message>
    </context>
    <context>
        <name>FileChooser</name>
        <message>
            <source>Cartella</source>
            <translation>Pasta</translation>
        </message>
        <message>
            <source>Unità</source>
            <translation>Unidade</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Canzoni da file</source>
            <translation>Músicas de arquivos</translation>
        </message>
        <message>
            <source>ProPresenter 7 (.pro), OpenLyrics (.xml), testo (.txt). Si possono anche trascinare i file direttamente nella scaletta.</source>
            <translation>ProPresenter 7 (.pro), OpenLyrics (.xml), texto (.txt). Também é possível arrastar os arquivos diretamente para a programação.</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Adicionar também à programação, depois do bloco ativo</translation>
        </message>
        <message>
            <source>Scegli file…</source>
            <translation>Escolher arquivos…</translation>
        </message>
        <message>
            <source>Librerie di ProPresenter su questo %1</source>
            <translation>Bibliotecas do ProPresenter neste %1</translation>
        </message>
        <message>
            <source>Nessuna libreria di ProPresenter trovata.</source>
            <translation>Nenhuma biblioteca do ProPresenter encontrada.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n file</source>
            <translation>
                <numerusform>%1 · %n arquivo</numerusform>
                <numerusform>%1 · %n arquivos</numerusform>
            </translation>
        </message>
        <message>
            <source>Si importano solo le presentazioni con testo; quelle già importate vengono saltate.</source>
            <translation>Só as apresentações com texto são importadas; as já importadas são ignoradas.</translation>
        </message>
        <message>
            <source>Importa le librerie scelte</source>
            <translation>Importar as bibliotecas escolhidas</translation>
        </message>
        <message>
            <source>Slide: presentazioni, immagini e video</source>
            <translation>Slides: apresentações, imagens e vídeos</translation>
        </message>
        <message>
            <source>PowerPoint (.pptx), PDF, immagini e video diventano slide di un blocco nuovo, dopo il blocco attivo. Ogni pagina è una slide. Brevano legge i PowerPoint da solo, senza altri programmi.</source>
            <translation>PowerPoint (.pptx), PDF, imagens e vídeos tornam-se slides de um bloco novo, depois do bloco ativo. Cada página é um slide. O Brevano lê os PowerPoint sozinho, sem outros programas.</translation>
        </message>
        <message>
            <source>Scegli presentazioni o media…</source>
            <translation>Escolher apresentações ou mídia…</translation>
        </message>
        <message>
            <source>Sfondi: video e immagini</source>
            <translation>Fundos: vídeos e imagens</translation>
        </message>
        <message>
            <source>MP4, MOV, PNG, JPG, WEBP, HEIC. Vengono copiati nella cartella Sfondi della libreria; miniatura e tono si calcolano da soli. Se in basso è scelta una categoria, entrano in quella.</source>
            <translation>MP4, MOV, PNG, JPG, WEBP, HEIC. São copiados para a pasta Fundos da biblioteca; miniatura e tom são calculados sozinhos. Se embaixo estiver escolhida uma categoria, entram nela.</translation>
        </message>
        <message>
            <source>Scegli video o immagini…</source>
            <translation>Escolher vídeos ou imagens…</translation>
        </message>
        <message>
            <source>Canzoni da importare</source>
            <translation>Músicas para importar</translation>
        </message>
        <message>
            <source>Canzoni (*.pro *.xml *.txt)</source>
            <translation>Músicas (*.pro *.xml *.txt)</translation>
        </message>
        <message>
            <source>Tutti i file (*)</source>
            <translation>Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Presentazioni, immagini o video</source>
            <translation>Apresentações, imagens ou vídeos</translation>
        </message>
        <message>
            <source>Presentazioni e media (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</source>
            <translation>Apresentações e mídia (*.pptx *.ppt *.pps *.ppsx *.key *.odp *.pdf *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v)</translation>
        </message>
        <message>
            <source>Sfondi da aggiungere</source>
            <translation>Fundos para adicionar</translation>
        </message>
        <message>
            <source>Video e immagini (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</source>
            <translation>Vídeos e imagens (*.mp4 *.mov *.m4v *.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff)</translation>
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
            <translation>sem sinal</translation>
        </message>
    </context>
    <context>
        <name>JsonFiles</name>
        <message>
            <source>Scrittura non riuscita</source>
            <translation>Falha na gravação</translation>
        </message>
        <message>
            <source>Copia di conflitto di «%1» non riuscita</source>
            <translation>Não foi possível criar a cópia de conflito de «%1»</translation>
        </message>
    </context>
    <context>
        <name>LiveInputs</name>
        <message>
            <source>Ingresso di prova %1</source>
            <translation>Entrada de teste %1</translation>
        </message>
    </context>
    <context>
        <name>MessageDialog</name>
        <message>
            <source>Messaggio</source>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>ex. 5 minutos · Carro AB 123 CD: faróis acesos</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>Para o palco</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>Para o público</translation>
        </message>
        <message>
            <source>RECENTI</source>
            <translation>RECENTES</translation>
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
            <translation>Desligada</translation>
        </message>
        <message>
            <source>Automatico (secondo schermo)</source>
            <translation>Automático (segunda tela)</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Janela (para testar)</translation>
        </message>
        <message>
            <source>Schermo scelto non trovato (ora in finestra)</source>
            <translation>Tela escolhida não encontrada (agora em janela)</translation>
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
            <translation>Palco</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mesa de vídeo</translation>
        </message>
        <message>
            <source>Uscita %1: lo schermo scelto non è stato trovato (o non è riconoscibile con certezza), ora è in una finestra. Sceglilo in Impostazioni → Uscite e schermi.</source>
            <translation>Saída %1: o ecrã escolhido não foi encontrado (ou não é reconhecível com certeza), agora está numa janela. Escolhe-o em Definições → Saídas e ecrãs.</translation>
        </message>
    </context>
    <context>
        <name>PanelAudio</name>
        <message>
            <source>Nessun brano</source>
            <translation>Nenhuma faixa</translation>
        </message>
        <message>
            <source>in dissolvenza…</source>
            <translation>a desvanecer…</translation>
        </message>
        <message>
            <source>Doppio clic su un brano per suonarlo</source>
            <translation>Clique duas vezes numa faixa para a tocar</translation>
        </message>
        <message>
            <source>Stop sfumato (%1 ms, come la dissolvenza dello sfondo) · di nuovo: subito</source>
            <translation>Paragem suave (%1 ms, como a transição do fundo) · de novo: de imediato</translation>
        </message>
        <message>
            <source>Nessuna playlist</source>
            <translation>Nenhuma playlist</translation>
        </message>
        <message>
            <source>Nuova playlist</source>
            <translation>Nova playlist</translation>
        </message>
        <message>
            <source>Nuova playlist…</source>
            <translation>Nova playlist…</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Lettura dei brani in corso…</source>
            <translation>A ler as faixas…</translation>
        </message>
        <message>
            <source>Da una cartella di brani…</source>
            <translation>De uma pasta de faixas…</translation>
        </message>
        <message>
            <source>Importa M3U o playlist dell'app Musica…</source>
            <translation>Importar M3U ou playlist da app Música…</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Mudar o nome…</translation>
        </message>
        <message>
            <source>Rinomina playlist</source>
            <translation>Mudar o nome da playlist</translation>
        </message>
        <message>
            <source>Elimina playlist</source>
            <translation>Eliminar playlist</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (i brani restano sul disco)</source>
            <translation>Sim, eliminar «%1» (as faixas ficam no disco)</translation>
        </message>
        <message>
            <source>Una volta</source>
            <translation>Uma vez</translation>
        </message>
        <message>
            <source>Ripeti playlist</source>
            <translation>Repetir playlist</translation>
        </message>
        <message>
            <source>Ripeti brano</source>
            <translation>Repetir faixa</translation>
        </message>
        <message>
            <source>mancante</source>
            <translation>em falta</translation>
        </message>
        <message>
            <source>Togli dalla playlist (il file resta)</source>
            <translation>Tirar da playlist (o ficheiro fica)</translation>
        </message>
        <message>
            <source>Playlist</source>
            <translation>Playlist</translation>
        </message>
        <message>
            <source>Crea una playlist con +, oppure trascina qui brani o una cartella %1.</source>
            <translation>Crie uma playlist com +, ou arraste para aqui faixas ou uma pasta %1.</translation>
        </message>
        <message>
            <source>Trascina qui brani o cartelle %1, oppure usa «Aggiungi brani…».</source>
            <translation>Arraste para aqui faixas ou pastas %1, ou use «Adicionar faixas…».</translation>
        </message>
        <message>
            <source>Suona</source>
            <translation>Tocar</translation>
        </message>
        <message>
            <source>Togli dalla playlist</source>
            <translation>Tirar da playlist</translation>
        </message>
        <message>
            <source>Aggiungi brani…</source>
            <translation>Adicionar faixas…</translation>
        </message>
        <message>
            <source>I brani restano nelle loro cartelle: la playlist li collega</source>
            <translation>As faixas ficam nas suas pastas: a playlist liga-as</translation>
        </message>
        <message>
            <source>Spotify e Apple Music in streaming non si possono suonare da altre app: si importano le playlist dell'app Musica con i brani che hai come file.</source>
            <translation>Spotify e Apple Music em streaming não se podem tocar noutras apps: importam-se as playlists da app Música com as faixas que tem como ficheiros.</translation>
        </message>
        <message>
            <source>Cartella di brani (anche le sottocartelle)</source>
            <translation>Pasta de faixas (também as subpastas)</translation>
        </message>
        <message>
            <source>Playlist da importare</source>
            <translation>Playlist a importar</translation>
        </message>
        <message>
            <source>Playlist (*.m3u *.m3u8 *.xml)</source>
            <translation>Playlists (*.m3u *.m3u8 *.xml)</translation>
        </message>
        <message>
            <source>Brani da aggiungere</source>
            <translation>Faixas a adicionar</translation>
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
            <translation>Adicionado: %1</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>Não há texto na área de transferência</translation>
        </message>
        <message>
            <source>pubblico dominio</source>
            <translation>domínio público</translation>
        </message>
        <message>
            <source>Scrivi il passo: Gv 3,16-18 · Sal 23</source>
            <translation>Escreva a passagem: Jo 3,16-18 · Sl 23</translation>
        </message>
        <message>
            <source>Incolla passo da un'altra Bibbia</source>
            <translation>Colar uma passagem de outra Bíblia</translation>
        </message>
        <message>
            <source>Per NR06, CEI, TILC…: copia il brano dalla tua fonte e incollalo qui (anche con ⌘V)</source>
            <translation>Para NR06, CEI, TILC…: copie a passagem da sua fonte e cole-a aqui (também com ⌘V)</translation>
        </message>
        <message>
            <source>Libri</source>
            <translation>Livros</translation>
        </message>
        <message>
            <source>Antico Testamento</source>
            <translation>Antigo Testamento</translation>
        </message>
        <message>
            <source>Nuovo Testamento</source>
            <translation>Novo Testamento</translation>
        </message>
        <message>
            <source>⇧-clic su un altro versetto per scegliere fino a lì</source>
            <translation>⇧-clique noutro versículo para escolher até lá</translation>
        </message>
        <message>
            <source>Clic sul primo versetto, oppure aggiungi il capitolo intero</source>
            <translation>Clique no primeiro versículo, ou adicione o capítulo inteiro</translation>
        </message>
        <message>
            <source>Aggiungi %1</source>
            <translation>Adicionar %1</translation>
        </message>
    </context>
    <context>
        <name>PanelEvento</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Novo evento</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Renomear evento</translation>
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
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Sim, excluir «%1» (vai para a lixeira)</translation>
        </message>
        <message>
            <source>Azioni</source>
            <translation>Ações</translation>
        </message>
        <message>
            <source>Rinomina</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Logo dell'evento…</source>
            <translation>Logo do evento…</translation>
        </message>
        <message>
            <source>Usa il logo di Brevano</source>
            <translation>Usar o logo do Brevano</translation>
        </message>
        <message>
            <source>Logo in uscita</source>
            <translation>Logo na saída</translation>
        </message>
        <message>
            <source>Va in onda con il tasto Logo (F12 o L). Clic sull'immagine per cambiarla.</source>
            <translation>Vai ao ar com a tecla Logo (F12 ou L). Clique na imagem para trocá-la.</translation>
        </message>
        <message>
            <source>Logo dell'evento (tasto Logo)</source>
            <translation>Logo do evento (tecla Logo)</translation>
        </message>
        <message>
            <source>Immagini (*.svg *.png *.jpg *.jpeg)</source>
            <translation>Imagens (*.svg *.png *.jpg *.jpeg)</translation>
        </message>
    </context>
    <context>
        <name>PanelImpostazioni</name>
        <message>
            <source>Scuro</source>
            <translation>Escuro</translation>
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
            <translation>Endereço copiado</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>Tema della regia</source>
            <translation>Tema da janela de direção</translation>
        </message>
        <message>
            <source>Telecomando</source>
            <translation>Controle remoto</translation>
        </message>
        <message>
            <source>Acceso</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Spento</source>
            <translation>Desligado</translation>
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
            <translation>nenhum telefone conectado</translation>
        </message>
        <message>
            <source>telefono o tablet nella stessa rete Wi-Fi</source>
            <translation>telefone ou tablet na mesma rede Wi-Fi</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Desligar</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Ligar</translation>
        </message>
        <message>
            <source>Inquadra con la fotocamera del telefono:</source>
            <translation>Aponte a câmera do telefone:</translation>
        </message>
        <message>
            <source>Oppure apri nel browser del telefono:</source>
            <translation>Ou abra no navegador do telefone:</translation>
        </message>
        <message>
            <source>PIN</source>
            <translation>PIN</translation>
        </message>
        <message>
            <source>Nuovo accesso</source>
            <translation>Novo acesso</translation>
        </message>
        <message>
            <source>PIN e QR nuovi: tutti i telefoni vengono scollegati e devono rientrare</source>
            <translation>PIN e QR novos: todos os telefones são desconectados e precisam entrar de novo</translation>
        </message>
        <message>
            <source>Troppi PIN sbagliati: nessun telefono nuovo può entrare. Quelli già entrati funzionano.</source>
            <translation>PINs errados demais: nenhum telefone novo pode entrar. Os que já entraram continuam funcionando.</translation>
        </message>
        <message>
            <source>Riattiva</source>
            <translation>Reativar</translation>
        </message>
        <message>
            <source>Telefoni entrati</source>
            <translation>Telefones conectados</translation>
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
            <translation>Transições</translation>
        </message>
        <message>
            <source>Testo</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Fundo</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Tecla Logo (F12)</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo do evento</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Só preto</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Mostra la libreria %1</source>
            <translation>Mostrar a biblioteca %1</translation>
        </message>
        <message>
            <source>Importa…</source>
            <translation>Importar…</translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Arquivos não usados…</translation>
        </message>
        <message>
            <source>I file collegati non si cancellano mai: si tolgono solo dall'elenco</source>
            <translation>Os arquivos vinculados nunca são apagados: só saem da lista</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</source>
            <translation>
                <numerusform>Sim, remover %n item que nenhum evento usa (%1 MB para a lixeira)</numerusform>
                <numerusform>Sim, remover %n itens que nenhum evento usa (%1 MB para a lixeira)</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Nenhum arquivo não usado</translation>
        </message>
        <message>
            <source>Svuota il cestino (%1 MB)…</source>
            <translation>Esvaziar a lixeira (%1 MB)…</translation>
        </message>
        <message>
            <source>Sì, elimina definitivamente %1 MB</source>
            <translation>Sim, apagar definitivamente %1 MB</translation>
        </message>
        <message>
            <source>Il cestino si svuota da solo dopo 30 giorni.</source>
            <translation>A lixeira se esvazia sozinha depois de 30 dias.</translation>
        </message>
        <message>
            <source>Aggiornamenti</source>
            <translation>Atualizações</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 disponível</translation>
        </message>
        <message>
            <source>Brevano %1</source>
            <translation>Brevano %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Verificando…</translation>
        </message>
        <message>
            <source>è l'ultima versione</source>
            <translation>é a versão mais recente</translation>
        </message>
        <message>
            <source>nessuna risposta dal sito</source>
            <translation>o site não respondeu</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Baixar</translation>
        </message>
        <message>
            <source>Controlla</source>
            <translation>Verificar</translation>
        </message>
        <message>
            <source>Per installarla chiudi Brevano e avvia il programma di installazione della nuova versione: la libreria e le impostazioni restano come sono.</source>
            <translation>Para instalá-la, feche o Brevano e inicie o instalador da nova versão: a biblioteca e as configurações ficam como estão.</translation>
        </message>
        <message>
            <source>Non segnalare più questa versione</source>
            <translation>Não avisar mais sobre esta versão</translation>
        </message>
        <message>
            <source>Controlla da solo (al massimo una volta al giorno)</source>
            <translation>Verificar sozinho (no máximo uma vez por dia)</translation>
        </message>
        <message>
            <source>Tutte le impostazioni (uscite, sorgenti video…)</source>
            <translation>Todas as configurações (saídas, fontes de vídeo…)</translation>
        </message>
    </context>
    <context>
        <name>PanelLibreria</name>
        <message>
            <source>Aggiunta: %1</source>
            <translation>Adicionada: %1</translation>
        </message>
        <message numerus="yes">
            <source>Filtra le %n canzoni…</source>
            <translation>
                <numerusform>Filtrar a %n canção…</numerusform>
                <numerusform>Filtrar as %n canções…</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Nuova canzone (incolla o scrivi il testo)…</source>
            <translation>Nova canção (cole ou escreva a letra)…</translation>
        </message>
        <message>
            <source>Importa (ProPresenter, OpenLyrics, testo)…</source>
            <translation>Importar (ProPresenter, OpenLyrics, texto)…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n canzoni scelte…</source>
            <translation>
                <numerusform>Exportar a %n canção escolhida…</numerusform>
                <numerusform>Exportar as %n canções escolhidas…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta tutte le canzoni…</source>
            <translation>Exportar todas as canções…</translation>
        </message>
        <message>
            <source>Canzoni scelte</source>
            <translation>Canções escolhidas</translation>
        </message>
        <message>
            <source>Tutta la libreria</source>
            <translation>Toda a biblioteca</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Adicionar ao alinhamento</translation>
        </message>
        <message>
            <source>Modifica testo…</source>
            <translation>Editar letra…</translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n scelte…</source>
            <translation>
                <numerusform>Exportar a %n escolhida…</numerusform>
                <numerusform>Exportar as %n escolhidas…</numerusform>
            </translation>
        </message>
        <message>
            <source>Esporta…</source>
            <translation>Exportar…</translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Eliminar da biblioteca</translation>
        </message>
        <message>
            <source>Sì, elimina (toglie anche %1 blocchi dalle scalette)</source>
            <translation>Sim, eliminar (tira também %1 blocos dos alinhamentos)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Sim, eliminar «%1»</translation>
        </message>
        <message>
            <source>Nessuna canzone: usa «Aggiungi»</source>
            <translation>Nenhuma canção: use «Adicionar»</translation>
        </message>
        <message>
            <source>Trascina nella scaletta · doppio clic: modifica · ⌘-clic: scegli più canzoni · tasto destro: esporta e altro</source>
            <translation>Arraste para o alinhamento · duplo clique: editar · ⌘-clique: escolher várias canções · botão direito: exportar e mais</translation>
        </message>
        <message numerus="yes">
            <source>%n slide</source>
            <translation>
                <numerusform>%n diapositivo</numerusform>
                <numerusform>%n diapositivos</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta, dopo il blocco attivo</source>
            <translation>Adicionar ao alinhamento, depois do bloco ativo</translation>
        </message>
    </context>
    <context>
        <name>PanelMedia</name>
        <message>
            <source>Media e presentazioni (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</source>
            <translation>Mídia e apresentações (*.png *.jpg *.jpeg *.webp *.heic *.tif *.tiff *.mp4 *.mov *.m4v *.pdf *.pptx *.ppt *.key)</translation>
        </message>
        <message>
            <source>Aggiungi immagini, video o presentazioni</source>
            <translation>Adicionar imagens, vídeos ou apresentações</translation>
        </message>
        <message>
            <source>Dove cercare i file mancanti (anche nelle sottocartelle)</source>
            <translation>Onde procurar os arquivos ausentes (também nas subpastas)</translation>
        </message>
        <message>
            <source>Cartella di immagini, video o presentazioni (anche le sottocartelle)</source>
            <translation>Pasta de imagens, vídeos ou apresentações (também as subpastas)</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Sim, excluir “%1” (vai para a lixeira)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, elimina (è in %n slide: resteranno vuote)</source>
            <translation>
                <numerusform>Sim, excluir (está em %n slide: ficará vazio)</numerusform>
                <numerusform>Sim, excluir (está em %n slides: ficarão vazios)</numerusform>
            </translation>
        </message>
        <message>
            <source>Sì, togli «%1» (il file resta dov'è)</source>
            <translation>Sim, tirar “%1” (o arquivo fica onde está)</translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli (il file resta dov'è; è in %n slide)</source>
            <translation>
                <numerusform>Sim, tirar (o arquivo fica onde está; está em %n slide)</numerusform>
                <numerusform>Sim, tirar (o arquivo fica onde está; está em %n slides)</numerusform>
            </translation>
        </message>
        <message>
            <source>Elimina dalla libreria</source>
            <translation>Excluir da biblioteca</translation>
        </message>
        <message>
            <source>Togli dalla libreria</source>
            <translation>Tirar da biblioteca</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Mostrar %1</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Adicionar ao roteiro</translation>
        </message>
        <message>
            <source>Nessun file. Usa «Aggiungi file…» o trascina i file nella scaletta.</source>
            <translation>Nenhum arquivo. Use “Adicionar arquivos…” ou arraste os arquivos para o roteiro.</translation>
        </message>
        <message>
            <source>oppure trascina nel blocco o nella scaletta</source>
            <translation>ou arraste para o bloco ou o roteiro</translation>
        </message>
        <message>
            <source>Clic: aggiungi in un blocco nuovo, dopo quello attivo</source>
            <translation>Clique: adicionar em um bloco novo, depois do ativo</translation>
        </message>
        <message>
            <source>Clic: aggiungi al blocco «%1»</source>
            <translation>Clique: adicionar ao bloco “%1”</translation>
        </message>
        <message>
            <source>Trova…</source>
            <translation>Encontrar…</translation>
        </message>
        <message numerus="yes">
            <source>%n file mancanti in questo evento</source>
            <translation>
                <numerusform>%n arquivo ausente neste evento</numerusform>
                <numerusform>%n arquivos ausentes neste evento</numerusform>
            </translation>
        </message>
        <message>
            <source>File non usati…</source>
            <translation>Arquivos não usados…</translation>
        </message>
        <message numerus="yes">
            <source>Raccogli i file dell'evento (%n collegati)</source>
            <translation>
                <numerusform>Reunir os arquivos do evento (%n vinculado)</numerusform>
                <numerusform>Reunir os arquivos do evento (%n vinculados)</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccolta dei file in corso…</source>
            <translation>Reunindo arquivos…</translation>
        </message>
        <message>
            <source>Trova i file mancanti…</source>
            <translation>Encontrar arquivos ausentes…</translation>
        </message>
        <message>
            <source>Trova i file mancanti (%1)…</source>
            <translation>Encontrar arquivos ausentes (%1)…</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti in corso…</source>
            <translation>Procurando os arquivos ausentes…</translation>
        </message>
        <message>
            <source>Aggiungi una cartella…</source>
            <translation>Adicionar uma pasta…</translation>
        </message>
        <message>
            <source>Lettura della cartella in corso…</source>
            <translation>Lendo a pasta…</translation>
        </message>
        <message>
            <source>Uno o più file (⌘-clic per sceglierne tanti); per una cartella intera: ··· → Aggiungi una cartella. I file restano dove sono: Brevano li collega</source>
            <translation>Um ou mais arquivos (⌘-clique para escolher vários); para uma pasta inteira: ··· → Adicionar uma pasta. Os arquivos ficam onde estão: o Brevano os vincula</translation>
        </message>
        <message>
            <source>Aggiungi file…</source>
            <translation>Adicionar arquivos…</translation>
        </message>
        <message>
            <source>Presentazioni</source>
            <translation>Apresentações</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeos</translation>
        </message>
        <message>
            <source>Immagini</source>
            <translation>Imagens</translation>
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
            <translation>Novo modelo do palco</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Nuovo template del Palco (copia di questo)</source>
            <translation>Novo modelo do palco (cópia deste)</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
        <message>
            <source>Un minuto in meno</source>
            <translation>Um minuto a menos</translation>
        </message>
        <message>
            <source>Un minuto in più</source>
            <translation>Um minuto a mais</translation>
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
            <translation>Voltar à hora guardada</translation>
        </message>
        <message>
            <source>Da capo</source>
            <translation>Do início</translation>
        </message>
        <message>
            <source>Gestisci…</source>
            <translation>Gerir…</translation>
        </message>
        <message>
            <source>Messaggio</source>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>es. 5 minuti · Auto AB 123 CD: luci accese</source>
            <translation>ex. 5 minutos · Carro AB 123 CD: luzes acesas</translation>
        </message>
        <message>
            <source>Al palco</source>
            <translation>Para o palco</translation>
        </message>
        <message>
            <source>Al pubblico</source>
            <translation>Para o público</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Recenti</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Togli dai recenti</source>
            <translation>Remover dos recentes</translation>
        </message>
        <message>
            <source>Aspetto del messaggio al pubblico…</source>
            <translation>Aparência da mensagem ao público…</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Mostra il timer anche sullo schermo del pubblico</source>
            <translation>Mostrar o timer também na tela do público</translation>
        </message>
        <message>
            <source>Togli il timer dallo schermo del pubblico</source>
            <translation>Tirar o timer da tela do público</translation>
        </message>
    </context>
    <context>
        <name>PanelPubblico</name>
        <message>
            <source>spento</source>
            <translation>desligado</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>Em direto</translation>
        </message>
        <message>
            <source>Diretta spenta: il pubblico vede nero</source>
            <translation>Direto desligado: o público vê preto</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Desligar</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Ligar</translation>
        </message>
        <message>
            <source>⌘D · il Palco resta sempre attivo</source>
            <translation>⌘D · o palco fica sempre ativo</translation>
        </message>
        <message>
            <source>Livelli in onda</source>
            <translation>Camadas no ar</translation>
        </message>
        <message>
            <source>Sfondo</source>
            <translation>Fundo</translation>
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
            <translation>no ar (F12 ou L)</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Mostra</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Messaggio al pubblico</source>
            <translation>Mensagem ao público</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Tela</translation>
        </message>
    </context>
    <context>
        <name>PanelRegia</name>
        <message>
            <source>in arrivo</source>
            <translation>em breve</translation>
        </message>
        <message>
            <source>Come il Pubblico</source>
            <translation>Como o público</translation>
        </message>
        <message>
            <source>non disponibile: %1</source>
            <translation>indisponível: %1</translation>
        </message>
        <message>
            <source>non disponibile</source>
            <translation>indisponível</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>erro: %1</translation>
        </message>
        <message>
            <source>spento</source>
            <translation>desligado</translation>
        </message>
        <message numerus="yes">
            <source>in onda · %n ricevitori</source>
            <translation>
                <numerusform>no ar · %n recetor</numerusform>
                <numerusform>no ar · %n recetores</numerusform>
            </translation>
        </message>
        <message>
            <source>acceso · nessun ricevitore</source>
            <translation>ligado · nenhum recetor</translation>
        </message>
        <message>
            <source>Testo su nero: sul mixer usa il luma key (o il modo additivo).</source>
            <translation>Texto sobre preto: no misturador usa o luma key (ou o modo aditivo).</translation>
        </message>
        <message>
            <source>Testo su verde: sul mixer usa il chroma key.</source>
            <translation>Texto sobre verde: no misturador usa o chroma key.</translation>
        </message>
        <message>
            <source>Maschera: il testo in bianco su nero. È il segnale «key» da usare con un'uscita «fill».</source>
            <translation>Máscara: o texto em branco sobre preto. É o sinal «key» a usar com uma saída «fill».</translation>
        </message>
        <message>
            <source>Programma: come il Pubblico, con lo sfondo (senza gli ingressi video). Resta attivo anche a Diretta spenta.</source>
            <translation>Programa: como o público, com o fundo (sem as entradas de vídeo). Fica ativo mesmo com o direto desligado.</translation>
        </message>
        <message>
            <source>Modo</source>
            <translation>Modo</translation>
        </message>
        <message>
            <source>Testo su nero</source>
            <translation>Texto sobre preto</translation>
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
            <translation>Modelo do texto</translation>
        </message>
        <message>
            <source>Modifica</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Schermo</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Per OBS, vMix, Varnok</source>
            <translation>Para OBS, vMix, Varnok</translation>
        </message>
        <message>
            <source>Testo con trasparenza</source>
            <translation>Texto com transparência</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>OMT · in rete</source>
            <translation>OMT · em rede</translation>
        </message>
        <message>
            <source>Spegni</source>
            <translation>Desligar</translation>
        </message>
        <message>
            <source>Accendi</source>
            <translation>Ligar</translation>
        </message>
        <message>
            <source>Syphon · su questo Mac</source>
            <translation>Syphon · neste Mac</translation>
        </message>
        <message>
            <source>in onda · ricevuto</source>
            <translation>no ar · recebido</translation>
        </message>
        <message>
            <source>acceso · nessuna app collegata</source>
            <translation>ligado · nenhuma app ligada</translation>
        </message>
        <message>
            <source>OMT si vede come: %1</source>
            <translation>OMT aparece como: %1</translation>
        </message>
        <message>
            <source>OMT: in OBS installa il plugin OMT gratuito (https://openmediatransport.org) e aggiungi la sorgente OMT; in vMix 29 c'è l'ingresso OMT. Syphon: in OBS aggiungi la sorgente «Cattura Syphon» con la trasparenza; in Varnok scegli Brevano tra le sorgenti.</source>
            <translation>OMT: no OBS instala o plugin OMT gratuito (https://openmediatransport.org) e adiciona a fonte OMT; o vMix 29 tem a entrada OMT. Syphon: no OBS adiciona a fonte «Syphon Client» com transparência; no Varnok escolhe Brevano entre as fontes.</translation>
        </message>
        <message>
            <source>Altre uscite (in arrivo)</source>
            <translation>Outras saídas (em breve)</translation>
        </message>
        <message>
            <source>come Syphon, su Windows (con la versione per Windows)</source>
            <translation>como Syphon, no Windows (com a versão para Windows)</translation>
        </message>
        <message>
            <source>fill + key su schede Blackmagic (serve il kit)</source>
            <translation>fill + key em placas Blackmagic (requer o kit)</translation>
        </message>
        <message>
            <source>serve il kit NDI (licenza propria)</source>
            <translation>requer o kit NDI (licença própria)</translation>
        </message>
        <message>
            <source>in onda · 1 ricevitore</source>
            <translation>no ar · 1 recetor</translation>
        </message>
    </context>
    <context>
        <name>PanelScaletta</name>
        <message>
            <source>Scalette di «%1»</source>
            <translation>Alinhamentos de «%1»</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi</source>
            <translation>
                <numerusform>%n bloco</numerusform>
                <numerusform>%n blocos</numerusform>
            </translation>
        </message>
        <message>
            <source>Rinomina o cambia giorno…</source>
            <translation>Mudar o nome ou o dia…</translation>
        </message>
        <message>
            <source>Duplica</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Eliminar alinhamento</translation>
        </message>
        <message>
            <source>Aggiungi scaletta</source>
            <translation>Adicionar alinhamento</translation>
        </message>
        <message>
            <source>Blocchi</source>
            <translation>Blocos</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, testi)</source>
            <translation>Bloco vazio (imagens, vídeos, textos)</translation>
        </message>
        <message>
            <source>Esporta le canzoni della scaletta…</source>
            <translation>Exportar as canções do alinhamento…</translation>
        </message>
        <message>
            <source>Scaletta %1</source>
            <translation>Alinhamento %1</translation>
        </message>
    </context>
    <context>
        <name>PanelScorciatoie</name>
        <message>
            <source>Diretta</source>
            <translation>Ao vivo</translation>
        </message>
        <message>
            <source>Slide successiva</source>
            <translation>Slide seguinte</translation>
        </message>
        <message>
            <source>Slide precedente</source>
            <translation>Slide anterior</translation>
        </message>
        <message>
            <source>Blocco successivo</source>
            <translation>Bloco seguinte</translation>
        </message>
        <message>
            <source>Blocco precedente</source>
            <translation>Bloco anterior</translation>
        </message>
        <message>
            <source>Spegne il testo</source>
            <translation>Desliga o texto</translation>
        </message>
        <message>
            <source>Spegne lo sfondo</source>
            <translation>Desliga o fundo</translation>
        </message>
        <message>
            <source>Logo (spegne tutto e sfuma la musica; di nuovo per tornare)</source>
            <translation>Logótipo (desliga tudo e esbate a música; de novo para voltar)</translation>
        </message>
        <message>
            <source>Diretta accesa o spenta (il Palco resta attivo)</source>
            <translation>Ao vivo ligado ou desligado (o Palco continua ativo)</translation>
        </message>
        <message>
            <source>Preparazione</source>
            <translation>Preparação</translation>
        </message>
        <message>
            <source>Cerca canzone o passo</source>
            <translation>Procurar música ou passagem</translation>
        </message>
        <message>
            <source>Annulla e ripeti</source>
            <translation>Anular e refazer</translation>
        </message>
        <message>
            <source>Copia e incolla le slide (⌘V con altro testo: Incolla passo)</source>
            <translation>Copiar e colar slides (⌘V com outro texto: Colar passagem)</translation>
        </message>
        <message>
            <source>Slide più grandi o più piccole</source>
            <translation>Slides maiores ou menores</translation>
        </message>
        <message>
            <source>+ clic: sceglie più slide nel blocco</source>
            <translation>+ clique: escolhe vários slides no bloco</translation>
        </message>
        <message>
            <source>I tasti a lettera singola tacciono mentre scrivi in un campo: un clic fuori dal campo li riattiva.</source>
            <translation>As teclas de uma só letra ficam inativas enquanto escreve num campo: um clique fora do campo reativa-as.</translation>
        </message>
    </context>
    <context>
        <name>PanelTemplate</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (cópia)</translation>
        </message>
        <message>
            <source>Blocco attivo: «%1»</source>
            <translation>Bloco ativo: «%1»</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Duplicar modelo</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplicar…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Nessun blocco scelto</source>
            <translation>Nenhum bloco escolhido</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Novo modelo</translation>
        </message>
        <message>
            <source>Riferimento</source>
            <translation>Referência</translation>
        </message>
        <message>
            <source>Sì, elimina «%1» (va nel cestino)</source>
            <translation>Sim, excluir «%1» (vai para a lixeira)</translation>
        </message>
        <message>
            <source>Testo di esempio</source>
            <translation>Texto de exemplo</translation>
        </message>
        <message>
            <source>Usa per il blocco</source>
            <translation>Usar para o bloco</translation>
        </message>
        <message>
            <source>Usa per il blocco attivo</source>
            <translation>Usar para o bloco ativo</translation>
        </message>
        <message>
            <source>usato dal blocco attivo</source>
            <translation>usado pelo bloco ativo</translation>
        </message>
    </context>
    <context>
        <name>PastePassage</name>
        <message>
            <source>Passo incollato</source>
            <translation>Passagem colada</translation>
        </message>
        <message>
            <source>Negli appunti non c'è testo</source>
            <translation>Não há texto na área de transferência</translation>
        </message>
        <message>
            <source>Non trovo versetti nel testo incollato</source>
            <translation>Não encontro versículos no texto colado</translation>
        </message>
    </context>
    <context>
        <name>Presentations</name>
        <message>
            <source>conversione in PDF non riuscita con %1</source>
            <translation>a conversão para PDF com %1 não foi concluída</translation>
        </message>
        <message>
            <source>per i PowerPoint serve Keynote o LibreOffice: in alternativa esporta il PDF dal programma e importa il PDF</source>
            <translation>para os PowerPoint é preciso o Keynote ou o LibreOffice: em alternativa exporta o PDF a partir do programa e importa o PDF</translation>
        </message>
        <message>
            <source>PDF non leggibile</source>
            <translation>PDF não legível</translation>
        </message>
        <message>
            <source>nessuna pagina disegnata</source>
            <translation>nenhuma página desenhada</translation>
        </message>
    </context>
    <context>
        <name>PublicMonitor</name>
        <message>
            <source>DIRETTA SPENTA</source>
            <translation>SAÍDA DESLIGADA</translation>
        </message>
    </context>
    <context>
        <name>Rail</name>
        <message>
            <source>uscita accesa</source>
            <translation>saída ligada</translation>
        </message>
        <message>
            <source>uscita spenta</source>
            <translation>saída desligada</translation>
        </message>
        <message>
            <source>messaggio attivo</source>
            <translation>mensagem ativa</translation>
        </message>
        <message>
            <source>timer %1</source>
            <translation>temporizador %1</translation>
        </message>
        <message>
            <source>uscita su schermo</source>
            <translation>saída na tela</translation>
        </message>
        <message>
            <source>OMT in rete (%1)</source>
            <translation>OMT na rede (%1)</translation>
        </message>
        <message>
            <source>Syphon</source>
            <translation>Syphon</translation>
        </message>
        <message>
            <source>uscite spente</source>
            <translation>saídas desligadas</translation>
        </message>
        <message>
            <source>Evento</source>
            <translation>Evento</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Roteiro</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>canzoni</source>
            <translation>canções</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modelos</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Mídia</translation>
        </message>
        <message>
            <source>immagini, video, presentazioni</source>
            <translation>imagens, vídeos, apresentações</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Bíblia</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <source>playlist e mini player</source>
            <translation>playlists e miniplayer</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>in diretta</source>
            <translation>ao vivo</translation>
        </message>
        <message>
            <source>diretta spenta</source>
            <translation>saída desligada</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mesa de vídeo</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Brevano %1 disponibile</source>
            <translation>Brevano %1 disponível</translation>
        </message>
    </context>
    <context>
        <name>Regia</name>
        <message>
            <source>Brevano · Regia</source>
            <translation>Brevano · Mesa de vídeo</translation>
        </message>
    </context>
    <context>
        <name>RemoteServer</name>
        <message>
            <source>Telefono</source>
            <translation>Telefone</translation>
        </message>
        <message>
            <source>[composizione]</source>
            <translation>[composição]</translation>
        </message>
        <message>
            <source>[video]</source>
            <translation>[vídeo]</translation>
        </message>
        <message>
            <source>[immagine]</source>
            <translation>[imagem]</translation>
        </message>
    </context>
    <context>
        <name>ScalettaDialog</name>
        <message>
            <source>Scaletta</source>
            <translation>Roteiro</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Novo roteiro</translation>
        </message>
        <message>
            <source>Giorno (es. Sab 23 ottobre); se non c'è viene creato</source>
            <translation>Dia (ex. Sáb 23 de outubro); se não existir, é criado</translation>
        </message>
        <message>
            <source>Nome della scaletta (es. Mattina, Serata, Culto)</source>
            <translation>Nome do roteiro (ex. Manhã, Noite, Culto)</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Crea</source>
            <translation>Criar</translation>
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
            <translation>Roteiros do evento: escolher, adicionar, renomear</translation>
        </message>
        <message>
            <source>Trascina per spostare · tasto destro per le opzioni</source>
            <translation>Arraste para mover · botão direito para as opções</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Adicionar ao roteiro</translation>
        </message>
        <message>
            <source>Dalla libreria…</source>
            <translation>Da biblioteca…</translation>
        </message>
        <message>
            <source>Nuovo testo da scrivere</source>
            <translation>Novo texto para escrever</translation>
        </message>
        <message>
            <source>Blocco vuoto (immagini, video, presentazioni)</source>
            <translation>Bloco vazio (imagens, vídeos, apresentações)</translation>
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
            <translation>Saídas e telas</translation>
        </message>
        <message>
            <source>Sorgenti video</source>
            <translation>Fontes de vídeo</translation>
        </message>
        <message>
            <source>Diretta</source>
            <translation>Ao vivo</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Interfaccia</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Informazioni</source>
            <translation>Informações</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Finestra (per provare)</source>
            <translation>Janela (para testar)</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Collega il proiettore o il LED: Brevano rileva da solo risoluzione e frequenza. Le uscite si spostano da sole se colleghi o scolleghi uno schermo.</source>
            <translation>Conecte o projetor ou o painel de LED: o Brevano detecta sozinho a resolução e a frequência. As saídas mudam sozinhas se você conectar ou desconectar uma tela.</translation>
        </message>
        <message>
            <source>SCHERMI COLLEGATI</source>
            <translation>TELAS CONECTADAS</translation>
        </message>
        <message>
            <source>non 16:9: i template avranno bande ai lati o sopra</source>
            <translation>não é 16:9: os modelos terão barras nas laterais ou em cima</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Automatico: secondo schermo se c'è, altrimenti finestra</source>
            <translation>Automático: segunda tela, se houver, senão janela</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Spenta</source>
            <translation>Desligada</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mesa de vídeo</translation>
        </message>
        <message>
            <source>Template del Palco</source>
            <translation>Modelo do palco</translation>
        </message>
        <message>
            <source>Modifica…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Il Palco si disegna con un template come le slide: ora, timer, testo in onda, testo successivo e messaggio al palco sono segnaposto che si spostano e si colorano nell'editor.</source>
            <translation>O palco é desenhado com um modelo como os slides: hora, timer, texto no ar, próximo texto e mensagem ao palco são marcadores que você move e colore no editor.</translation>
        </message>
        <message>
            <source>Telecamere e schede di acquisizione viste dal sistema (le Blackmagic DeckLink e UltraStudio compaiono qui con il driver Desktop Video). Quelle scelte diventano Ingresso 1, 2, 3 e 4, nell'ordine in cui le scegli: vanno in onda dalla fascia Sfondi o in una composizione (Composizione → Con gli ingressi video). Arrivano solo al Pubblico, non al Palco né alla Regia.</source>
            <translation>Câmeras e placas de captura vistas pelo sistema (as Blackmagic DeckLink e UltraStudio aparecem aqui com o controlador Desktop Video). As escolhidas tornam-se Entrada 1, 2, 3 e 4, na ordem em que você as escolhe: vão para o ar a partir da faixa Fundos ou numa composição (Composição → Com as entradas de vídeo). Chegam só ao Público, não ao Palco nem à Realização.</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Con un Mac Apple Silicon 4 ingressi Full HD vanno bene, con un Mac Intel meglio 1 o 2. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>No máximo 4 entradas; cada uma fica ligada enquanto estiver escolhida, assim no clique já está pronta. Com um Mac Apple Silicon 4 entradas Full HD funcionam bem, com um Mac Intel é melhor 1 ou 2. Várias câmeras USB na mesma porta dividem a banda: use portas diferentes ou placas de captura.</translation>
        </message>
        <message>
            <source>Il sistema non permette a Brevano di usare le telecamere.</source>
            <translation>O sistema não permite que o Brevano use as câmeras.</translation>
        </message>
        <message>
            <source>Nessuna sorgente video trovata.</source>
            <translation>Nenhuma fonte de vídeo encontrada.</translation>
        </message>
        <message>
            <source>predefinita</source>
            <translation>predefinida</translation>
        </message>
        <message>
            <source>Ingresso %1</source>
            <translation>Entrada %1</translation>
        </message>
        <message>
            <source>si accende…</source>
            <translation>ligando…</translation>
        </message>
        <message>
            <source>manca il permesso</source>
            <translation>falta a permissão</translation>
        </message>
        <message>
            <source>errore: %1</source>
            <translation>erro: %1</translation>
        </message>
        <message>
            <source>Ingresso %1: telecamera non collegata</source>
            <translation>Entrada %1: câmera não conectada</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Dissolvenza del testo</source>
            <translation>Transição do texto</translation>
        </message>
        <message>
            <source>Dissolvenza dello sfondo</source>
            <translation>Transição do fundo</translation>
        </message>
        <message>
            <source>Tasto Logo (F12)</source>
            <translation>Tecla Logo (F12)</translation>
        </message>
        <message>
            <source>Mostra il logo dell'evento</source>
            <translation>Mostrar o logotipo do evento</translation>
        </message>
        <message>
            <source>Solo nero</source>
            <translation>Só preto</translation>
        </message>
        <message>
            <source>Il logo dell'evento si sceglie dal menu dell'evento, in alto a sinistra.</source>
            <translation>O logotipo do evento é escolhido no menu do evento, no canto superior esquerdo.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o sincronizzare con iCloud o Drive.</source>
            <translation>Músicas, modelos, eventos e fundos são arquivos nesta pasta: podem ser copiados, salvos ou sincronizados com o iCloud ou o Drive.</translation>
        </message>
        <message>
            <source>Mostra %1</source>
            <translation>Mostrar %1</translation>
        </message>
        <message>
            <source>Aggiungi sfondi…</source>
            <translation>Adicionar fundos…</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Scuro</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>Chiaro</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Come il sistema</source>
            <translation>Como o sistema</translation>
        </message>
        <message>
            <source>Vale per la regia. Le uscite (Pubblico e Palco) restano sempre su nero.</source>
            <translation>Vale para a janela de controle. As saídas (Público e Palco) ficam sempre em preto.</translation>
        </message>
        <message>
            <source>Lingua dell'interfaccia</source>
            <translation>Idioma da interface</translation>
        </message>
        <message>
            <source>La lingua cambia subito. Canzoni, Bibbie e nomi scritti da te restano come sono.</source>
            <translation>O idioma muda na hora. Músicas, Bíblias e nomes escritos por você ficam como estão.</translation>
        </message>
        <message>
            <source>Versione %1</source>
            <translation>Versão %1</translation>
        </message>
        <message>
            <source>Controllo…</source>
            <translation>Verificando…</translation>
        </message>
        <message>
            <source>È disponibile Brevano %1.</source>
            <translation>O Brevano %1 está disponível.</translation>
        </message>
        <message>
            <source>È l'ultima versione.</source>
            <translation>É a versão mais recente.</translation>
        </message>
        <message>
            <source>Nessuna risposta dal sito.</source>
            <translation>Sem resposta do site.</translation>
        </message>
        <message>
            <source>Scarica</source>
            <translation>Baixar</translation>
        </message>
        <message>
            <source>Controlla aggiornamenti</source>
            <translation>Verificar atualizações</translation>
        </message>
        <message>
            <source>Controlla gli aggiornamenti da solo (al massimo una volta al giorno)</source>
            <translation>Verificar atualizações automaticamente (no máximo uma vez por dia)</translation>
        </message>
        <message>
            <source>Bibbia inclusa: %1 (pubblico dominio)</source>
            <translation>Bíblia incluída: %1 (domínio público)</translation>
        </message>
        <message>
            <source>Al massimo 4 ingressi; ognuno resta acceso finché è scelto, così al clic è già pronto. Più telecamere USB sulla stessa porta si dividono la banda: usa porte diverse o schede di acquisizione.</source>
            <translation>No máximo 4 entradas; cada uma fica ligada enquanto estiver escolhida, assim no clique já está pronta. Várias câmeras USB na mesma porta dividem a banda: use portas diferentes ou placas de captura.</translation>
        </message>
        <message>
            <source>Canzoni, template, eventi e sfondi sono file in questa cartella: si possono copiare, salvare o tenere in una cartella sincronizzata.</source>
            <translation>Músicas, modelos, eventos e fundos são arquivos nesta pasta: podem ser copiados, salvos ou mantidos numa pasta sincronizada.</translation>
        </message>
    </context>
    <context>
        <name>ShowController</name>
        <message>
            <source>Sfondi in copia: %1</source>
            <translation>Fundos a copiar: %1</translation>
        </message>
        <message>
            <source>Canzoni in lettura: %1</source>
            <translation>Canções a ler: %1</translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi non aggiunti: l'evento «%1» non è più aperto</source>
            <translation>
                <numerusform>%n bloco não adicionado: o evento «%1» não está mais aberto</numerusform>
                <numerusform>%n blocos não adicionados: o evento «%1» não está mais aberto</numerusform>
            </translation>
        </message>
        <message>
            <source>non aggiunte: l'evento «%1» non è più aperto</source>
            <translation>não adicionadas: o evento «%1» não está mais aberto</translation>
        </message>
        <message>
            <source>copia annullata</source>
            <translation>cópia cancelada</translation>
        </message>
        <message>
            <source>copia non riuscita</source>
            <translation>falha na cópia</translation>
        </message>
        <message numerus="yes">
            <source>eventi non ancora salvati: %n</source>
            <translation>
                <numerusform>evento ainda não salvo: %n</numerusform>
                <numerusform>eventos ainda não salvos: %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file adatto (immagini, video, PDF, PowerPoint, Keynote)</source>
            <translation>Nenhum arquivo adequado (imagens, vídeos, PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>La cartella non risponde: nessun file trovato</source>
            <translation>A pasta não responde: nenhum arquivo encontrado</translation>
        </message>
        <message>
            <source>la cartella non risponde: solo i file trovati fin lì</source>
            <translation>a pasta não responde: só os arquivos encontrados até agora</translation>
        </message>
        <message numerus="yes">
            <source>%n file collegati (restano dove sono)</source>
            <translation>
                <numerusform>%n arquivo vinculado (fica onde está)</numerusform>
                <numerusform>%n arquivos vinculados (ficam onde estão)</numerusform>
            </translation>
        </message>
        <message>
            <source>Presentazioni in preparazione: %1</source>
            <translation>Apresentações em preparação: %1</translation>
        </message>
        <message>
            <source>font non installati, sostituiti: %1</source>
            <translation>fontes não instaladas, substituídas: %1</translation>
        </message>
        <message>
            <source>%1 tabelle, grafici o SmartArt non disegnati</source>
            <translation>%1 tabelas, gráficos ou SmartArt não desenhados</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>%1: %n slide pronte</source>
            <translation>
                <numerusform>%1: %n diapositivo pronto</numerusform>
                <numerusform>%1: %n diapositivos prontos</numerusform>
            </translation>
        </message>
        <message>
            <source>Non salvato: «%1» è stato scritto da una versione più nuova di Brevano. Aggiorna Brevano per modificarlo.</source>
            <translation>Não salvo: «%1» foi gravado por uma versão mais recente do Brevano. Atualize o Brevano para modificá-lo.</translation>
        </message>
        <message>
            <source>Nuovo evento</source>
            <translation>Novo evento</translation>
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
            <translation>Referência</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Passo incollato: %1</source>
            <translation>Passagem colada: %1</translation>
        </message>
        <message>
            <source>Blocco vuoto</source>
            <translation>Bloco vazio</translation>
        </message>
        <message>
            <source>Nuovo blocco</source>
            <translation>Novo bloco</translation>
        </message>
        <message>
            <source>scritto in Brevano</source>
            <translation>escrito no Brevano</translation>
        </message>
        <message>
            <source>Scrivi qui il testo</source>
            <translation>Escreva o texto aqui</translation>
        </message>
        <message>
            <source>Blocco</source>
            <translation>Bloco</translation>
        </message>
        <message>
            <source>Nella canzone non c'è il gruppo %1</source>
            <translation>A canção não tem o grupo %1</translation>
        </message>
        <message>
            <source>In una canzone si incollano solo slide di testo: per immagini e video usa un blocco vuoto</source>
            <translation>Em uma canção só se colam slides de texto: para imagens e vídeos use um bloco vazio</translation>
        </message>
        <message>
            <source>Nei passi biblici non si incolla: usa un blocco vuoto</source>
            <translation>Não é possível colar em passagens bíblicas: use um bloco vazio</translation>
        </message>
        <message>
            <source>Stile a tutta la canzone</source>
            <translation>Estilo para toda a canção</translation>
        </message>
        <message>
            <source>Stile al gruppo</source>
            <translation>Estilo para o grupo</translation>
        </message>
        <message numerus="yes">
            <source>Copiate %n slide</source>
            <translation>
                <numerusform>%n slide copiado</numerusform>
                <numerusform>%n slides copiados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide</source>
            <translation>
                <numerusform>%n slide colado</numerusform>
                <numerusform>%n slides colados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide nella canzone</source>
            <translation>
                <numerusform>%n slide colado na canção</numerusform>
                <numerusform>%n slides colados na canção</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> (%n immagini o video saltati)</source>
            <translation>
                <numerusform> (%n imagem ou vídeo ignorado)</numerusform>
                <numerusform> (%n imagens ou vídeos ignorados)</numerusform>
            </translation>
        </message>
        <message>
            <source>Un evento ha sempre almeno una scaletta</source>
            <translation>Um evento sempre tem pelo menos um roteiro</translation>
        </message>
        <message>
            <source>Logo dell'evento impostato: si vede con il tasto Logo (F12)</source>
            <translation>Logo do evento definido: aparece com a tecla Logo (F12)</translation>
        </message>
        <message>
            <source>Logo non copiato</source>
            <translation>Logo não copiado</translation>
        </message>
        <message>
            <source>La canzone non ha testo</source>
            <translation>A canção não tem letra</translation>
        </message>
        <message>
            <source>testo incollato</source>
            <translation>texto colado</translation>
        </message>
        <message>
            <source>«%1» spostata nel cestino della libreria (⌘Z per riaverla)</source>
            <translation>«%1» movida para a lixeira da biblioteca (⌘Z para recuperá-la)</translation>
        </message>
        <message>
            <source>Spostamento di «%1» nel cestino non riuscito: la canzone resta nella libreria</source>
            <translation>Não foi possível mover «%1» para a lixeira: a canção continua na biblioteca</translation>
        </message>
        <message>
            <source>Sfondo spostato nel cestino della libreria</source>
            <translation>Fundo movido para a lixeira da biblioteca</translation>
        </message>
        <message>
            <source>Nome non valido o già usato</source>
            <translation>Nome inválido ou já usado</translation>
        </message>
        <message>
            <source>Annullato: %1</source>
            <translation>Desfeito: %1</translation>
        </message>
        <message>
            <source>Ripetuto: %1</source>
            <translation>Refeito: %1</translation>
        </message>
        <message>
            <source>Template non salvato</source>
            <translation>Modelo não salvo</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (cópia)</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Novo modelo</translation>
        </message>
        <message>
            <source>Template spostato nel cestino della libreria</source>
            <translation>Modelo movido para a lixeira da biblioteca</translation>
        </message>
        <message>
            <source>Il template non si può eliminare (ne resta sempre almeno uno)</source>
            <translation>O modelo não pode ser excluído (sempre resta pelo menos um)</translation>
        </message>
        <message>
            <source>Template non trovato</source>
            <translation>Modelo não encontrado</translation>
        </message>
        <message>
            <source>Spostamento del template nel cestino non riuscito</source>
            <translation>Não foi possível mover o modelo para a lixeira</translation>
        </message>
        <message>
            <source>Nessuna canzone da esportare</source>
            <translation>Não há músicas para exportar</translation>
        </message>
        <message numerus="yes">
            <source>PDF pronto: %1 (%n canzoni)</source>
            <translation>
                <numerusform>PDF pronto: %1 (%n música)</numerusform>
                <numerusform>PDF pronto: %1 (%n músicas)</numerusform>
            </translation>
        </message>
        <message>
            <source>PDF non creato: %1</source>
            <translation>PDF não criado: %1</translation>
        </message>
        <message numerus="yes">
            <source>Esportate %n canzoni in %1</source>
            <translation>
                <numerusform>Exportada %n música em %1</numerusform>
                <numerusform>Exportadas %n músicas em %1</numerusform>
            </translation>
        </message>
        <message>
            <source>testo</source>
            <translation>texto</translation>
        </message>
        <message>
            <source>Spostato in «%1»</source>
            <translation>Movido para «%1»</translation>
        </message>
        <message>
            <source>Copiato in «%1»</source>
            <translation>Copiado para «%1»</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Mídia</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide al blocco «%1»</source>
            <translation>
                <numerusform>Adicionado %n slide ao bloco «%1»</numerusform>
                <numerusform>Adicionados %n slides ao bloco «%1»</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nuovo blocco «%1»: %n slide</source>
            <translation>
                <numerusform>Novo bloco «%1»: %n slide</numerusform>
                <numerusform>Novo bloco «%1»: %n slides</numerusform>
            </translation>
        </message>
        <message>
            <source>Aggiunto 1 sfondo</source>
            <translation>Adicionado 1 fundo</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n sfondi</source>
            <translation>
                <numerusform>Adicionado %n fundo</numerusform>
                <numerusform>Adicionados %n fundos</numerusform>
            </translation>
        </message>
        <message>
            <source> · non aggiunti: %1</source>
            <translation> · não adicionados: %1</translation>
        </message>
        <message>
            <source>non leggibile</source>
            <translation>ilegível</translation>
        </message>
        <message>
            <source>formato non riconosciuto</source>
            <translation>formato não reconhecido</translation>
        </message>
        <message>
            <source>senza testo</source>
            <translation>sem texto</translation>
        </message>
        <message>
            <source>non è un file di testo</source>
            <translation>não é um arquivo de texto</translation>
        </message>
        <message>
            <source>già in libreria</source>
            <translation>já na biblioteca</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte alla scaletta %n canzoni</source>
            <translation>
                <numerusform>Adicionada %n música ao roteiro</numerusform>
                <numerusform>Adicionadas %n músicas ao roteiro</numerusform>
            </translation>
        </message>
        <message>
            <source> · non importate: %1</source>
            <translation> · não importadas: %1</translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide</source>
            <translation>
                <numerusform>%n slide adicionado</numerusform>
                <numerusform>%n slides adicionados</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessuna presentazione (PDF, PowerPoint, Keynote)</source>
            <translation>Nenhuma apresentação (PDF, PowerPoint, Keynote)</translation>
        </message>
        <message>
            <source>Canzone non trovata: il testo non è stato salvato</source>
            <translation>Música não encontrada: o texto não foi guardado</translation>
        </message>
        <message>
            <source>«%1» tolto dalla libreria (il file resta dov'è)</source>
            <translation>«%1» retirado da biblioteca (o arquivo continua onde está)</translation>
        </message>
        <message>
            <source>Non riesco a eliminare «%1»</source>
            <translation>Não consigo excluir «%1»</translation>
        </message>
        <message>
            <source>«%1» nel cestino della libreria</source>
            <translation>«%1» na lixeira da biblioteca</translation>
        </message>
        <message>
            <source>Non si può eliminare l'unico evento</source>
            <translation>Não é possível excluir o único evento</translation>
        </message>
        <message>
            <source>Non riesco a eliminare l'evento «%1»</source>
            <translation>Não consigo excluir o evento «%1»</translation>
        </message>
        <message>
            <source>Evento «%1» nel cestino della libreria</source>
            <translation>Evento «%1» na lixeira da biblioteca</translation>
        </message>
        <message numerus="yes">
            <source>Nel cestino %n file (%1 MB)</source>
            <translation>
                <numerusform>%n arquivo na lixeira (%1 MB)</numerusform>
                <numerusform>%n arquivos na lixeira (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n collegamenti tolti dall'elenco</source>
            <translation>
                <numerusform>%n vínculo retirado da lista</numerusform>
                <numerusform>%n vínculos retirados da lista</numerusform>
            </translation>
        </message>
        <message>
            <source>Nessun file inutilizzato</source>
            <translation>Nenhum arquivo sem uso</translation>
        </message>
        <message numerus="yes">
            <source>Cestino svuotato: %n elementi, %1 MB liberati</source>
            <translation>
                <numerusform>Lixeira esvaziada: %n item, %1 MB liberados</numerusform>
                <numerusform>Lixeira esvaziada: %n itens, %1 MB liberados</numerusform>
            </translation>
        </message>
        <message>
            <source>%1: %2 file non trovati</source>
            <translation>%1: %2 arquivos não encontrados</translation>
        </message>
        <message>
            <source>immagini e video non trovati sul disco (%1)</source>
            <translation>imagens e vídeos não encontrados no disco (%1)</translation>
        </message>
        <message>
            <source>nessuna slide con testo o media</source>
            <translation>nenhum slide com texto ou mídia</translation>
        </message>
        <message>
            <source>già in scaletta</source>
            <translation>já no roteiro</translation>
        </message>
        <message>
            <source>nessuna scaletta</source>
            <translation>nenhum roteiro</translation>
        </message>
        <message numerus="yes">
            <source>Importate %n canzoni</source>
            <translation>
                <numerusform>Importada %n música</numerusform>
                <numerusform>Importadas %n músicas</numerusform>
            </translation>
        </message>
        <message>
            <source>1 presentazione con immagini aggiunta come blocco</source>
            <translation>1 apresentação com imagens adicionada como bloco</translation>
        </message>
        <message numerus="yes">
            <source>%n presentazioni con immagini aggiunte come blocchi</source>
            <translation>
                <numerusform>%n apresentação com imagens adicionada como bloco</numerusform>
                <numerusform>%n apresentações com imagens adicionadas como blocos</numerusform>
            </translation>
        </message>
        <message>
            <source> · %1 immagini o video ritrovati in un'altra cartella</source>
            <translation> · %1 imagens ou vídeos encontrados em outra pasta</translation>
        </message>
        <message>
            <source>Ricerca dei file mancanti già in corso</source>
            <translation>Já há uma procura de ficheiros em falta em curso</translation>
        </message>
        <message>
            <source>Nessun file mancante</source>
            <translation>Nenhum ficheiro em falta</translation>
        </message>
        <message numerus="yes">
            <source>Ricerca di %n file mancanti in corso…</source>
            <translation>
                <numerusform>A procurar %n ficheiro em falta…</numerusform>
                <numerusform>A procurar %n ficheiros em falta…</numerusform>
            </translation>
        </message>
        <message>
            <source>Ritrova i file mancanti</source>
            <translation>Encontrar os ficheiros em falta</translation>
        </message>
        <message>
            <source>Ritrovati %1 file su %2 (%3 ancora mancanti)</source>
            <translation>Encontrados %1 de %2 ficheiros (%3 ainda em falta)</translation>
        </message>
        <message numerus="yes">
            <source>Ritrovati tutti i %n file mancanti</source>
            <translation>
                <numerusform>Encontrado %n ficheiro em falta</numerusform>
                <numerusform>Encontrados todos os %n ficheiros em falta</numerusform>
            </translation>
        </message>
        <message>
            <source>la cartella non risponde: ricerca interrotta</source>
            <translation>a pasta não responde: procura interrompida</translation>
        </message>
        <message>
            <source>Raccolta dei file già in corso</source>
            <translation>Os ficheiros já estão a ser recolhidos</translation>
        </message>
        <message>
            <source>Tutti i file dell'evento sono già nella libreria</source>
            <translation>Todos os ficheiros do evento já estão na biblioteca</translation>
        </message>
        <message numerus="yes">
            <source>Raccolta di %n file in corso…</source>
            <translation>
                <numerusform>A recolher %n ficheiro…</numerusform>
                <numerusform>A recolher %n ficheiros…</numerusform>
            </translation>
        </message>
        <message>
            <source>Raccogli i file dell'evento</source>
            <translation>Recolher os ficheiros do evento</translation>
        </message>
        <message>
            <source>Nessun file raccolto</source>
            <translation>Nenhum ficheiro recolhido</translation>
        </message>
        <message numerus="yes">
            <source>Raccolti %n file nella libreria (%1 MB)</source>
            <translation>
                <numerusform>%n ficheiro recolhido na biblioteca (%1 MB)</numerusform>
                <numerusform>%n ficheiros recolhidos na biblioteca (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n già presenti, riusati</source>
            <translation>
                <numerusform>%n já presente, reutilizado</numerusform>
                <numerusform>%n já presentes, reutilizados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non raccolti: il disco non risponde</source>
            <translation>
                <numerusform>%n não recolhido: o disco não responde</numerusform>
                <numerusform>%n não recolhidos: o disco não responde</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non leggibili</source>
            <translation>
                <numerusform>%n ilegível</numerusform>
                <numerusform>%n ilegíveis</numerusform>
            </translation>
        </message>
        <message>
            <source> · nuova scaletta «%1»</source>
            <translation> · nova programação «%1»</translation>
        </message>
        <message>
            <source>«%1» non è un file</source>
            <translation>«%1» não é um arquivo</translation>
        </message>
        <message>
            <source>non è un file</source>
            <translation>não é um arquivo</translation>
        </message>
        <message>
            <source>troppo grande</source>
            <translation>grande demais</translation>
        </message>
        <message>
            <source>il disco non risponde</source>
            <translation>o disco não responde</translation>
        </message>
        <message>
            <source>non importati: %1</source>
            <translation>não importados: %1</translation>
        </message>
        <message>
            <source>slide %1 troppo grande: non importata</source>
            <translation>slide %1 grande demais: não importado</translation>
        </message>
        <message>
            <source>slide %1 non leggibile: saltata</source>
            <translation>slide %1 ilegível: ignorado</translation>
        </message>
        <message>
            <source>slide %1 vuota: elementi non riconosciuti</source>
            <translation>slide %1 vazio: elementos não reconhecidos</translation>
        </message>
        <message>
            <source>slide %1 testo troppo lungo: tagliato</source>
            <translation>slide %1 texto longo demais: cortado</translation>
        </message>
    </context>
    <context>
        <name>ShowDocument</name>
        <message>
            <source>Nuovo evento</source>
            <translation>Novo evento</translation>
        </message>
        <message>
            <source>Rinomina evento</source>
            <translation>Renomear evento</translation>
        </message>
        <message>
            <source>Logo dell'evento</source>
            <translation>Logo do evento</translation>
        </message>
        <message>
            <source>Giorno 1</source>
            <translation>Dia 1</translation>
        </message>
        <message>
            <source>Scaletta</source>
            <translation>Roteiro</translation>
        </message>
        <message>
            <source>Nuova scaletta</source>
            <translation>Novo roteiro</translation>
        </message>
        <message>
            <source>Rinomina scaletta</source>
            <translation>Renomear roteiro</translation>
        </message>
        <message>
            <source>Elimina scaletta</source>
            <translation>Excluir roteiro</translation>
        </message>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (cópia)</translation>
        </message>
        <message>
            <source>Duplica scaletta</source>
            <translation>Duplicar roteiro</translation>
        </message>
        <message>
            <source>Aggiungi alla scaletta</source>
            <translation>Adicionar ao roteiro</translation>
        </message>
        <message>
            <source>Togli dalla scaletta</source>
            <translation>Remover do roteiro</translation>
        </message>
        <message>
            <source>Sposta nella scaletta</source>
            <translation>Mover no roteiro</translation>
        </message>
        <message>
            <source>Sposta in un'altra scaletta</source>
            <translation>Mover para outro roteiro</translation>
        </message>
        <message>
            <source>Copia in un'altra scaletta</source>
            <translation>Copiar para outro roteiro</translation>
        </message>
        <message>
            <source>Cambia template</source>
            <translation>Alterar modelo</translation>
        </message>
        <message>
            <source>Cambia arrangiamento</source>
            <translation>Alterar arranjo</translation>
        </message>
        <message>
            <source>Stile della slide</source>
            <translation>Estilo do slide</translation>
        </message>
        <message>
            <source>Aggiungi slide</source>
            <translation>Adicionar slide</translation>
        </message>
        <message>
            <source>Sposta slide</source>
            <translation>Mover slide</translation>
        </message>
        <message>
            <source>Togli slide</source>
            <translation>Remover slide</translation>
        </message>
        <message>
            <source>Modifica slide</source>
            <translation>Editar slide</translation>
        </message>
        <message>
            <source>Rinomina blocco</source>
            <translation>Renomear bloco</translation>
        </message>
        <message>
            <source>Nuova canzone</source>
            <translation>Nova canção</translation>
        </message>
        <message>
            <source>Elimina canzone</source>
            <translation>Excluir canção</translation>
        </message>
        <message>
            <source>Incolla slide</source>
            <translation>Colar slides</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Editar canção</translation>
        </message>
        <message>
            <source>Elimina «%1»</source>
            <translation>Excluir «%1»</translation>
        </message>
        <message>
            <source>Importa file</source>
            <translation>Importar arquivos</translation>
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
            <translation>Roteiro</translation>
        </message>
        <message>
            <source>Libreria</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Modelos</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Mídia</translation>
        </message>
        <message>
            <source>Bibbia</source>
            <translation>Bíblia</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <source>Pubblico</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Palco</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Regia</source>
            <translation>Mesa de vídeo</translation>
        </message>
        <message>
            <source>Scorciatoie</source>
            <translation>Atalhos</translation>
        </message>
        <message>
            <source>Impostazioni</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Sgancia: il pannello torna sopra la regia e si chiude con un clic fuori</source>
            <translation>Soltar: o painel volta para cima da régie e fecha-se com um clique fora</translation>
        </message>
        <message>
            <source>Fissa accanto alla regia: il blocco si stringe e resta tutto visibile</source>
            <translation>Fixar ao lado da régie: o bloco estreita e tudo fica visível</translation>
        </message>
        <message>
            <source>Chiudi (Esc)</source>
            <translation>Fechar (Esc)</translation>
        </message>
    </context>
    <context>
        <name>SlideBuilder</name>
        <message>
            <source>Canzone mancante</source>
            <translation>Canção não encontrada</translation>
        </message>
        <message>
            <source>la canzone "%1" non è più in libreria</source>
            <translation>a canção "%1" não está mais na biblioteca</translation>
        </message>
        <message>
            <source>l'arrangiamento cita %1, che non esiste</source>
            <translation>o arranjo cita %1, que não existe</translation>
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
            <translation>Bloco</translation>
        </message>
        <message>
            <source>1 immagine</source>
            <translation>1 imagem</translation>
        </message>
        <message numerus="yes">
            <source>%n immagini</source>
            <translation>
                <numerusform>%n imagem</numerusform>
                <numerusform>%n imagens</numerusform>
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
            <translation>vazio</translation>
        </message>
        <message>
            <source>tipo di elemento sconosciuto: %1</source>
            <translation>tipo de bloco desconhecido: %1</translation>
        </message>
    </context>
    <context>
        <name>SlideEditor</name>
        <message>
            <source>Aggiungi testi, forme e immagini dalla colonna a sinistra: si scelgono, si spostano, si ridimensionano e si mettono a livelli come in un template.</source>
            <translation>Adicione textos, formas e imagens a partir da coluna à esquerda: escolhem-se, movem-se, redimensionam-se e organizam-se em camadas como num modelo.</translation>
        </message>
        <message>
            <source>Allineamento</source>
            <translation>Alinhamento</translation>
        </message>
        <message>
            <source>Applica a</source>
            <translation>Aplicar a</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · IN ALTO = DAVANTI</source>
            <translation>COMPOSIÇÃO · EM CIMA = À FRENTE</translation>
        </message>
        <message>
            <source>COMPOSIZIONE · tela propria, come un template ma solo per questa slide</source>
            <translation>COMPOSIÇÃO · tela própria, como um modelo mas só para este slide</translation>
        </message>
        <message>
            <source>COMPOSIZIONE</source>
            <translation>COMPOSIÇÃO</translation>
        </message>
        <message>
            <source>Colore del testo</source>
            <translation>Cor do texto</translation>
        </message>
        <message>
            <source>Composizione</source>
            <translation>Composição</translation>
        </message>
        <message>
            <source>Corsivo</source>
            <translation>Itálico</translation>
        </message>
        <message>
            <source>DISEGNATI SU QUESTA SLIDE</source>
            <translation>DESENHADOS NESTE SLIDE</translation>
        </message>
        <message>
            <source>Dimensione</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Extra grassetto</source>
            <translation>Extra negrito</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Grassetto</source>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>Le correzioni valgono solo per questa slide: la Bibbia della fonte non cambia. «Torna al template» riporta il testo originale.</source>
            <translation>As correções valem só para este slide: a Bíblia de origem não muda. «Voltar ao modelo» repõe o texto original.</translation>
        </message>
        <message>
            <source>Leggero</source>
            <translation>Leve</translation>
        </message>
        <message>
            <source>Lo sfondo in onda resta sotto: per coprirlo aggiungi un riquadro grande quanto la slide.</source>
            <translation>O fundo no ar fica por baixo: para o cobrir adicione uma caixa do tamanho do slide.</translation>
        </message>
        <message>
            <source>Maiuscolo</source>
            <translation>Maiúsculas</translation>
        </message>
        <message>
            <source>Medio</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Modifica il template…</source>
            <translation>Editar o modelo…</translation>
        </message>
        <message>
            <source>Nero</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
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
            <translation>PARTE ESCOLHIDA: «%1»</translation>
        </message>
        <message>
            <source>Per disegnare su questa slide usa AGGIUNGI a sinistra: forme, testi fissi, immagini.</source>
            <translation>Para desenhar neste slide use ADICIONAR à esquerda: formas, textos fixos, imagens.</translation>
        </message>
        <message>
            <source>Per riusarla in altre slide: «Salva come template…».</source>
            <translation>Para a reutilizar noutros slides: «Guardar como modelo…».</translation>
        </message>
        <message>
            <source>Peso</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>Questa slide si ripete nell'arrangiamento: la modifica vale per tutte le ripetizioni.</source>
            <translation>Este slide repete-se no arranjo: a alteração vale para todas as repetições.</translation>
        </message>
        <message>
            <source>Questa slide</source>
            <translation>Este slide</translation>
        </message>
        <message>
            <source>Salva come template…</source>
            <translation>Guardar como modelo…</translation>
        </message>
        <message>
            <source>Salva la composizione come template</source>
            <translation>Guardar a composição como modelo</translation>
        </message>
        <message>
            <source>Seleziona una parte del testo per cambiarne font, peso, corsivo o colore</source>
            <translation>Selecione uma parte do texto para mudar a fonte, o peso, o itálico ou a cor</translation>
        </message>
        <message>
            <source>Semi grassetto</source>
            <translation>Semi negrito</translation>
        </message>
        <message>
            <source>Sì</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>TESTO DELLA SLIDE</source>
            <translation>TEXTO DO SLIDE</translation>
        </message>
        <message>
            <source>TUTTO IL TESTO</source>
            <translation>TODO O TEXTO</translation>
        </message>
        <message>
            <source>Togli la formattazione dalla parte scelta</source>
            <translation>Remover a formatação da parte escolhida</translation>
        </message>
        <message>
            <source>Togli</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Torna al template</source>
            <translation>Voltar ao modelo</translation>
        </message>
        <message>
            <source>Tutte le slide del blocco · clic per passare all'altra</source>
            <translation>Todos os slides do bloco · clique para passar a outro</translation>
        </message>
        <message>
            <source>Tutto il blocco</source>
            <translation>Todo o bloco</translation>
        </message>
        <message>
            <source>Tutto il gruppo</source>
            <translation>Todo o grupo</translation>
        </message>
        <message>
            <source>dal template</source>
            <translation>do modelo</translation>
        </message>
        <message>
            <source>font del testo</source>
            <translation>fonte do texto</translation>
        </message>
        <message>
            <source>peso del testo</source>
            <translation>peso do texto</translation>
        </message>
        <message>
            <source>slide %1 di %2</source>
            <translation>slide %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>SlideView</name>
        <message>
            <source>Media mancante</source>
            <translation>Mídia ausente</translation>
        </message>
        <message>
            <source>fine</source>
            <translation>fim</translation>
        </message>
        <message>
            <source>file non riproducibile</source>
            <translation>arquivo não reproduzível</translation>
        </message>
        <message>
            <source>non è partito in tempo</source>
            <translation>não começou a tempo</translation>
        </message>
    </context>
    <context>
        <name>SongDialog</name>
        <message>
            <source>Nuova canzone</source>
            <translation>Nova canção</translation>
        </message>
        <message>
            <source>Modifica canzone</source>
            <translation>Editar canção</translation>
        </message>
        <message>
            <source>Canzone creata</source>
            <translation>Música criada</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>Una riga vuota separa le slide. Le etichette si riconoscono da sole: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Un ritornello riscritto uguale diventa una ripetizione. In testa si possono mettere Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</source>
            <translation>Uma linha vazia separa os slides. Os rótulos são reconhecidos sozinhos: [Strofa 1], Strofa 2, Rit., Coro, Bridge. Um refrão reescrito igual vira uma repetição. No início pode-se pôr Titolo:, Arrangiamento: S1 R S2 R, Autori:, Copyright:, CCLI:.</translation>
        </message>
        <message>
            <source>Prima riga</source>
            <translation>Primeira linha</translation>
        </message>
        <message>
            <source>seconda riga</source>
            <translation>segunda linha</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Refrão</translation>
        </message>
        <message>
            <source>Crea canzone</source>
            <translation>Criar música</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Aggiungi anche alla scaletta, dopo il blocco attivo</source>
            <translation>Adicionar também ao roteiro, depois do bloco ativo</translation>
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
            <translation>Estrofe</translation>
        </message>
        <message>
            <source>Ritornello</source>
            <translation>Refrão</translation>
        </message>
        <message>
            <source>Bridge</source>
            <translation>Ponte</translation>
        </message>
        <message>
            <source>Pre-ritornello</source>
            <translation>Pré-refrão</translation>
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
            <translation>Brevano · Palco</translation>
        </message>
    </context>
    <context>
        <name>StageView</name>
        <message>
            <source>PUBBLICO SPENTO</source>
            <translation>PÚBLICO DESLIGADO</translation>
        </message>
        <message>
            <source>LOGO</source>
            <translation>LOGO</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>NO AR</translation>
        </message>
        <message>
            <source>TESTO SPENTO</source>
            <translation>TEXTO DESLIGADO</translation>
        </message>
    </context>
    <context>
        <name>TemplateContent</name>
        <message>
            <source>DOPO</source>
            <translation>DEPOIS</translation>
        </message>
    </context>
    <context>
        <name>TemplateEditor</name>
        <message>
            <source>%1 (copia)</source>
            <translation>%1 (cópia)</translation>
        </message>
        <message>
            <source>Auto AB 123 CD: luci accese nel parcheggio</source>
            <translation>Carro AB 123 CD: luzes acesas no estacionamento</translation>
        </message>
        <message>
            <source>Chiudi</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Chiudi senza salvare</source>
            <translation>Fechar sem salvar</translation>
        </message>
        <message>
            <source>Duplica template</source>
            <translation>Duplicar modelo</translation>
        </message>
        <message>
            <source>Duplica…</source>
            <translation>Duplicar…</translation>
        </message>
        <message>
            <source>Elimina</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Giovanni 3:16 · Riveduta</source>
            <translation>João 3:16 · Riveduta</translation>
        </message>
        <message>
            <source>IN ONDA</source>
            <translation>NO AR</translation>
        </message>
        <message>
            <source>Luce che sorge,
sei tu la mia canzone</source>
            <translation>Luz que nasce,
tu és minha canção</translation>
        </message>
        <message>
            <source>MESSAGGIO AL PUBBLICO</source>
            <translation>MENSAGEM AO PÚBLICO</translation>
        </message>
        <message>
            <source>Nome</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Nome del nuovo template</source>
            <translation>Nome do novo modelo</translation>
        </message>
        <message>
            <source>Nuovo template</source>
            <translation>Novo modelo</translation>
        </message>
        <message>
            <source>Nuovo template…</source>
            <translation>Novo modelo…</translation>
        </message>
        <message>
            <source>Nuovo, duplica, rinomina, elimina</source>
            <translation>Novo, duplicar, renomear, excluir</translation>
        </message>
        <message>
            <source>Poiché Iddio ha tanto amato il mondo, che ha dato il suo unigenito Figliuolo, affinché chiunque crede in lui non perisca, ma abbia vita eterna.</source>
            <translation>Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito, para que todo aquele que nele crê não pereça, mas tenha a vida eterna.</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Pregação</translation>
        </message>
        <message>
            <source>Rinomina template</source>
            <translation>Renomear modelo</translation>
        </message>
        <message>
            <source>Rinomina…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Salva o chiudi prima di cambiare template</source>
            <translation>Salve ou feche antes de trocar de modelo</translation>
        </message>
        <message>
            <source>Sei qui con noi</source>
            <translation>Estás aqui conosco</translation>
        </message>
        <message>
            <source>Sei qui con noi,
presenza che non passa</source>
            <translation>Estás aqui conosco,
presença que não passa</translation>
        </message>
        <message>
            <source>Sì, elimina «%1»</source>
            <translation>Sim, excluir «%1»</translation>
        </message>
        <message>
            <source>TEMPLATE</source>
            <translation>MODELO</translation>
        </message>
        <message>
            <source>TEMPLATE DEL PALCO</source>
            <translation>MODELO DO PALCO</translation>
        </message>
        <message>
            <source>TIMER SUL PUBBLICO</source>
            <translation>TIMER NA TELA DO PÚBLICO</translation>
        </message>
        <message>
            <source>Template salvato</source>
            <translation>Modelo salvo</translation>
        </message>
        <message>
            <source>Testo lungo di prova</source>
            <translation>Texto longo de teste</translation>
        </message>
        <message>
            <source>Titolo</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>modifiche da salvare</source>
            <translation>alterações não salvas</translation>
        </message>
        <message>
            <source>«%1» spostato nel cestino della libreria</source>
            <translation>«%1» movido para a lixeira da biblioteca</translation>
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
            <translation>O temporizador escolhido (●) aparece no Palco e, com o botão «Público», também na tela do público. A aparência muda-se nos templates «Palco» e «Temporizador para o público».</translation>
        </message>
        <message>
            <source>Fatto</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Durata</source>
            <translation>Duração</translation>
        </message>
        <message>
            <source>Fino alle ore</source>
            <translation>Até à hora</translation>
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
            <translation>Duração (minutos:segundos)</translation>
        </message>
        <message>
            <source>Inizio</source>
            <translation>Início</translation>
        </message>
    </context>
    <context>
        <name>TimerService</name>
        <message>
            <source>Inizio</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Predicazione</source>
            <translation>Pregação</translation>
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
            <translation>Adicionado: %1</translation>
        </message>
        <message>
            <source>Cerca canzone o passo biblico — es. Gv 3,16-18 · Sal 23 · luce che sorge</source>
            <translation>Procurar canção ou passagem bíblica — ex. Jo 3,16-18 · Sl 23 · luz que nasce</translation>
        </message>
        <message>
            <source>aggiungi ↵</source>
            <translation>adicionar ↵</translation>
        </message>
        <message>
            <source>Annulla: %1</source>
            <translation>Desfazer: %1</translation>
        </message>
        <message>
            <source>Ripeti: %1</source>
            <translation>Refazer: %1</translation>
        </message>
        <message>
            <source>Spegni: il pubblico vede nero, il Palco resta attivo (⌘D)</source>
            <translation>Desligar: o público vê preto, o Palco continua ativo (⌘D)</translation>
        </message>
        <message>
            <source>Accendi: il pubblico vede ciò che è in onda (⌘D)</source>
            <translation>Ligar: o público vê o que está no ar (⌘D)</translation>
        </message>
        <message>
            <source>In diretta</source>
            <translation>Ao vivo</translation>
        </message>
        <message>
            <source>Diretta spenta</source>
            <translation>Saída desligada</translation>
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
            <translation>do Finder</translation>
        </message>
        <message>
            <source>da Esplora file</source>
            <translation>do Explorador de Arquivos</translation>
        </message>
        <message>
            <source>nel Finder</source>
            <translation>no Finder</translation>
        </message>
        <message>
            <source>in Esplora file</source>
            <translation>no Explorador de Arquivos</translation>
        </message>
        <message>
            <source>Nel Finder: tasto destro sulla cartella della libreria → «Mantieni scaricato».</source>
            <translation>No Finder: clique com o botão direito na pasta da biblioteca → «Manter Baixado».</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer (OneDrive: «Mantieni sempre su questo dispositivo»).</source>
            <translation>Defina a pasta da biblioteca como sempre disponível neste computador (OneDrive: «Manter sempre neste dispositivo»).</translation>
        </message>
        <message>
            <source>La libreria è in una cartella sincronizzata (%1): se i file vengono tolti dal computer per fare spazio, un video può mancare durante il servizio.</source>
            <translation>A biblioteca está numa pasta sincronizada (%1): se os arquivos forem removidos do computador para liberar espaço, um vídeo pode faltar durante o culto.</translation>
        </message>
        <message>
            <source>Non riesco a creare il template «%1»</source>
            <translation>Não foi possível criar o modelo «%1»</translation>
        </message>
        <message>
            <source>Non riesco a salvare il template «%1»</source>
            <translation>Não foi possível salvar o modelo «%1»</translation>
        </message>
        <message>
            <source>Template «%1» creato dalla composizione</source>
            <translation>Modelo «%1» criado a partir da composição</translation>
        </message>
        <message>
            <source>Canc</source>
            <translation>Del</translation>
        </message>
        <message>
            <source>Meno</source>
            <translation>Menos</translation>
        </message>
        <message>
            <source>Più</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>Imposta la cartella della libreria come sempre disponibile su questo computer.</source>
            <translation>Defina a pasta da biblioteca como sempre disponível neste computador.</translation>
        </message>
        <message>
            <source>dal gestore dei file</source>
            <translation>do gerenciador de arquivos</translation>
        </message>
        <message>
            <source>nel gestore dei file</source>
            <translation>no gerenciador de arquivos</translation>
        </message>
    </context>
    <context>
        <name>VideoEditor</name>
        <message>
            <source>Video della slide</source>
            <translation>Vídeo do slide</translation>
        </message>
        <message>
            <source>Annulla</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Fine qui</source>
            <translation>Terminar aqui</translation>
        </message>
        <message>
            <source>Inizio qui</source>
            <translation>Começar aqui</translation>
        </message>
        <message>
            <source>Parte scelta: %1 → %2 (%3)</source>
            <translation>Parte escolhida: %1 → %2 (%3)</translation>
        </message>
        <message>
            <source>Ripeti in loop la parte scelta</source>
            <translation>Repetir em ciclo a parte escolhida</translation>
        </message>
        <message>
            <source>Salva</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Tutto il video</source>
            <translation>Vídeo inteiro</translation>
        </message>
        <message>
            <source>Prova</source>
            <translation>Testar</translation>
        </message>
        <message>
            <source>Pausa</source>
            <translation>Pausa</translation>
        </message>
    </context>
</TS>
