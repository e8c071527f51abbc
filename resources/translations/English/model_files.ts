<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%1 of %2 triangles, which name corners or texture points the model lacks</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>the colours of the base materials (those triangles are shown grey)</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>texture pictures (%1)</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>the objects of further model parts (%1)</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</translation>
    </message>
</context>
</TS>
