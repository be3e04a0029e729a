<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MultiLang</name>
    <message>
        <source>545</source>
        <translation>Erklärung der Zahlen</translation>
    </message>
    <message>
        <source>546</source>
        <translation>Schließen und zurück</translation>
    </message>
</context>
</TS>
