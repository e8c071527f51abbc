<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Copyright (C) DEZadiderar. All rights reserved.</source>
        <translation>Copyright © DEZadiderar. All rights reserved.</translation>
    </message>
    <message>
        <source>Tell me more about VOZuveza</source>
        <translation>Tell me more about VOZazaro</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
