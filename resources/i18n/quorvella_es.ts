<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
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
    <name>SongImport</name>
    <message>
        <source>Testo</source>
        <translation>Texto</translation>
    </message>
</context>
</TS>
