<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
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
    <name>SongImport</name>
    <message>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
