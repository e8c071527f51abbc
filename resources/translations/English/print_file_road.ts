<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FeedBack</name>
    <message>
        <source>Cannot open %1/nThis is a folder, not a file.</source>
        <translation>Cannot open %1.
This is a folder, not a file.</translation>
    </message>
</context>
</TS>
