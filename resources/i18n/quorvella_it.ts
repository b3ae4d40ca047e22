<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
    <context>
        <name>AudioService</name>
        <message numerus="yes">
            <source>Aggiunti %n brani</source>
            <translation>
                <numerusform>Aggiunto %n brano</numerusform>
                <numerusform>Aggiunti %n brani</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Playlist «%1»: %n brani</source>
            <translation>
                <numerusform>Playlist «%1»: %n brano</numerusform>
                <numerusform>Playlist «%1»: %n brani</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Importate %n playlist, %1 brani</source>
            <translation>
                <numerusform>Importate %n playlist, %1 brani</numerusform>
                <numerusform>Importate %n playlist, %1 brani</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non trovati o in streaming</source>
            <translation>
                <numerusform>%n non trovati o in streaming</numerusform>
                <numerusform>%n non trovati o in streaming</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non controllati: il disco non risponde</source>
            <translation>
                <numerusform>%n non controllati: il disco non risponde</numerusform>
                <numerusform>%n non controllati: il disco non risponde</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file non audio lasciati fuori: %1</source>
            <translation>
                <numerusform>%n file non audio lasciato fuori: %1</numerusform>
                <numerusform>%n file non audio lasciati fuori: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message numerus="yes">
            <source>%n scelte · ⌘C copia</source>
            <translation>
                <numerusform>%n scelta · ⌘C copia</numerusform>
                <numerusform>%n scelte · ⌘C copia</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copia %n slide</source>
            <translation>
                <numerusform>Copia %n slide</numerusform>
                <numerusform>Copia %n slide</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Togli %n slide</source>
            <translation>
                <numerusform>Togli %n slide</numerusform>
                <numerusform>Togli %n slide</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CanvasEditor</name>
        <message numerus="yes">
            <source>%n elementi scelti</source>
            <translation>
                <numerusform>%n elemento scelto</numerusform>
                <numerusform>%n elementi scelti</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ExportDialog</name>
        <message numerus="yes">
            <source>%1 · %n canzoni</source>
            <translation>
                <numerusform>%1 · %n canzone</numerusform>
                <numerusform>%1 · %n canzoni</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ImportDialog</name>
        <message numerus="yes">
            <source>%1 · %n file</source>
            <translation>
                <numerusform>%1 · %n file</numerusform>
                <numerusform>%1 · %n file</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PanelImpostazioni</name>
        <message numerus="yes">
            <source>%n collegati</source>
            <translation>
                <numerusform>%n collegato</numerusform>
                <numerusform>%n collegati</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</source>
            <translation>
                <numerusform>Sì, togli %n elemento che nessun evento usa (%1 MB nel cestino)</numerusform>
                <numerusform>Sì, togli %n elementi che nessun evento usa (%1 MB nel cestino)</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PanelLibreria</name>
        <message numerus="yes">
            <source>Filtra le %n canzoni…</source>
            <translation>
                <numerusform>Filtra %n canzone…</numerusform>
                <numerusform>Filtra le %n canzoni…</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n canzoni scelte…</source>
            <translation>
                <numerusform>Esporta %n canzone scelta…</numerusform>
                <numerusform>Esporta le %n canzoni scelte…</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Esporta le %n scelte…</source>
            <translation>
                <numerusform>Esporta %n scelta…</numerusform>
                <numerusform>Esporta le %n scelte…</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n slide</source>
            <translation>
                <numerusform>%n slide</numerusform>
                <numerusform>%n slide</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PanelRegia</name>
        <message numerus="yes">
            <source>in onda · %n ricevitori</source>
            <translation>
                <numerusform>in onda · %n ricevitore</numerusform>
                <numerusform>in onda · %n ricevitori</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PanelScaletta</name>
        <message numerus="yes">
            <source>%n blocchi</source>
            <translation>
                <numerusform>%n blocco</numerusform>
                <numerusform>%n blocchi</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ShowController</name>
        <message numerus="yes">
            <source>eventi non ancora salvati: %n</source>
            <translation>
                <numerusform>evento non ancora salvato: %n</numerusform>
                <numerusform>eventi non ancora salvati: %n</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file collegati (restano dove sono)</source>
            <translation>
                <numerusform>%n file collegato (resta dov'è)</numerusform>
                <numerusform>%n file collegati (restano dove sono)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1: %n slide pronte</source>
            <translation>
                <numerusform>%1: %n slide pronta</numerusform>
                <numerusform>%1: %n slide pronte</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n collegamenti tolti dall'elenco</source>
            <translation>
                <numerusform>%n collegamento tolto dall'elenco</numerusform>
                <numerusform>%n collegamenti tolti dall'elenco</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Cestino svuotato: %n elementi, %1 MB liberati</source>
            <translation>
                <numerusform>Cestino svuotato: %n elemento, %1 MB liberati</numerusform>
                <numerusform>Cestino svuotato: %n elementi, %1 MB liberati</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nel cestino %n file (%1 MB)</source>
            <translation>
                <numerusform>Nel cestino %n file (%1 MB)</numerusform>
                <numerusform>Nel cestino %n file (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide al blocco «%1»</source>
            <translation>
                <numerusform>Aggiunta %n slide al blocco «%1»</numerusform>
                <numerusform>Aggiunte %n slide al blocco «%1»</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Nuovo blocco «%1»: %n slide</source>
            <translation>
                <numerusform>Nuovo blocco «%1»: %n slide</numerusform>
                <numerusform>Nuovo blocco «%1»: %n slide</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Aggiunti %n sfondi</source>
            <translation>
                <numerusform>Aggiunto %n sfondo</numerusform>
                <numerusform>Aggiunti %n sfondi</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte %n slide</source>
            <translation>
                <numerusform>Aggiunta %n slide</numerusform>
                <numerusform>Aggiunte %n slide</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Aggiunte alla scaletta %n canzoni</source>
            <translation>
                <numerusform>Aggiunta alla scaletta %n canzone</numerusform>
                <numerusform>Aggiunte alla scaletta %n canzoni</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n blocchi non aggiunti: l'evento «%1» non è più aperto</source>
            <translation>
                <numerusform>%n blocco non aggiunto: l'evento «%1» non è più aperto</numerusform>
                <numerusform>%n blocchi non aggiunti: l'evento «%1» non è più aperto</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n versetti</source>
            <translation>
                <numerusform>%1 · %n versetto</numerusform>
                <numerusform>%1 · %n versetti</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copiate %n slide</source>
            <translation>
                <numerusform>Copiata %n slide</numerusform>
                <numerusform>Copiate %n slide</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide</source>
            <translation>
                <numerusform>Incollata %n slide</numerusform>
                <numerusform>Incollate %n slide</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Incollate %n slide nella canzone</source>
            <translation>
                <numerusform>Incollata %n slide nella canzone</numerusform>
                <numerusform>Incollate %n slide nella canzone</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source> (%n immagini o video saltati)</source>
            <translation>
                <numerusform> (%n immagine o video saltato)</numerusform>
                <numerusform> (%n immagini o video saltati)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>PDF pronto: %1 (%n canzoni)</source>
            <translation>
                <numerusform>PDF pronto: %1 (%n canzone)</numerusform>
                <numerusform>PDF pronto: %1 (%n canzoni)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Esportate %n canzoni in %1</source>
            <translation>
                <numerusform>Esportata %n canzone in %1</numerusform>
                <numerusform>Esportate %n canzoni in %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Importate %n canzoni</source>
            <translation>
                <numerusform>Importata %n canzone</numerusform>
                <numerusform>Importate %n canzoni</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n presentazioni con immagini aggiunte come blocchi</source>
            <translation>
                <numerusform>%n presentazione con immagini aggiunta come blocco</numerusform>
                <numerusform>%n presentazioni con immagini aggiunte come blocchi</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Ricerca di %n file mancanti in corso…</source>
            <translation>
                <numerusform>Ricerca di %n file mancante in corso…</numerusform>
                <numerusform>Ricerca di %n file mancanti in corso…</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Ritrovati tutti i %n file mancanti</source>
            <translation>
                <numerusform>Ritrovato %n file mancante</numerusform>
                <numerusform>Ritrovati tutti i %n file mancanti</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Raccolta di %n file in corso…</source>
            <translation>
                <numerusform>Raccolta di %n file in corso…</numerusform>
                <numerusform>Raccolta di %n file in corso…</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Raccolti %n file nella libreria (%1 MB)</source>
            <translation>
                <numerusform>Raccolto %n file nella libreria (%1 MB)</numerusform>
                <numerusform>Raccolti %n file nella libreria (%1 MB)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n già presenti, riusati</source>
            <translation>
                <numerusform>%n già presente, riusato</numerusform>
                <numerusform>%n già presenti, riusati</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non raccolti: il disco non risponde</source>
            <translation>
                <numerusform>%n non raccolto: il disco non risponde</numerusform>
                <numerusform>%n non raccolti: il disco non risponde</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n non leggibili</source>
            <translation>
                <numerusform>%n non leggibile</numerusform>
                <numerusform>%n non leggibili</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SlideBuilder</name>
        <message numerus="yes">
            <source>%1 · %n slide</source>
            <translation>
                <numerusform>%1 · %n slide</numerusform>
                <numerusform>%1 · %n slide</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n immagini</source>
            <translation>
                <numerusform>%n immagine</numerusform>
                <numerusform>%n immagini</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n video</source>
            <translation>
                <numerusform>%n video</numerusform>
                <numerusform>%n video</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n testi</source>
            <translation>
                <numerusform>%n testo</numerusform>
                <numerusform>%n testi</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>PanelMedia</name>
        <message numerus="yes">
            <source>Sì, elimina (è in %n slide: resteranno vuote)</source>
            <translation>
                <numerusform>Sì, elimina (è in %n slide: resterà vuota)</numerusform>
                <numerusform>Sì, elimina (è in %n slide: resteranno vuote)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Sì, togli (il file resta dov'è; è in %n slide)</source>
            <translation>
                <numerusform>Sì, togli (il file resta dov'è; è in %n slide)</numerusform>
                <numerusform>Sì, togli (il file resta dov'è; è in %n slide)</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file mancanti in questo evento</source>
            <translation>
                <numerusform>%n file mancante in questo evento</numerusform>
                <numerusform>%n file mancanti in questo evento</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Raccogli i file dell'evento (%n collegati)</source>
            <translation>
                <numerusform>Raccogli i file dell'evento (%n collegato)</numerusform>
                <numerusform>Raccogli i file dell'evento (%n collegati)</numerusform>
            </translation>
        </message>
    </context>
</TS>
