<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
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
    <name>SongImport</name>
    <message>
        <source>Testo</source>
        <translation>Texte</translation>
    </message>
</context>
</TS>
