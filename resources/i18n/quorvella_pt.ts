<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="it">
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
    <name>SongImport</name>
    <message>
        <source>Testo</source>
        <translation>Texto</translation>
    </message>
</context>
</TS>
