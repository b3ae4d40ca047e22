<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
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
    <name>SongImport</name>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
