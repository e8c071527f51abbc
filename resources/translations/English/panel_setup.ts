<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>SPEED_NORMAL</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>SPEED1_LOW</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>SPEED1_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>SPEED1_HIGH</source>
        <translation>High</translation>
    </message>
    <message>
        <source>SPEED1_FAST</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4</source>
        <translation>Firmware Version &gt; 2.3.4</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.4 -10~10 ±°C</source>
        <translation>Firmware Version &gt; 2.3.4
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6</source>
        <translation>Firmware Version &gt; 1.0.6</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.6 -10~10 ±°C</source>
        <translation>Firmware Version &gt; 1.0.6
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3</source>
        <translation>Firmware Version &gt; 2.3.3</translation>
    </message>
    <message>
        <source>Firmware version &gt; 2.3.3 -10~10 ±°C</source>
        <translation>Firmware Version &gt; 2.3.3
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1</source>
        <translation>Firmware Version &gt; 1.2.1</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.2.1 -10~10 ±°C</source>
        <translation>Firmware Version &gt; 1.2.1
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0</source>
        <translation>Firmware Version &gt; 1.1.0</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.1.0 -10~10 ±°C</source>
        <translation>Firmware Version &gt; 1.1.0
-10~10 ±°C</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8</source>
        <translation>Firmware Version &gt; 1.0.8</translation>
    </message>
    <message>
        <source>Firmware version &gt; 1.0.8 -10~10 ±°C</source>
        <translation>Firmware Version &gt; 1.0.8
-10~10 ±°C</translation>
    </message>
</context>
</TS>
