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
    <message>
        <source>Rectilinear (Faster print time but low structural strength)</source>
        <translation>Rectilinear (Faster print time but low structural strength)
Honey Comb (Medium structural strength)
Gyroid (High structural strength)
Cellular (High structural strength)
Concentric (Suitable for flexible filament)</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>layers</translation>
    </message>
    <message>
        <source>The speed for the filament to be primed when retracting.</source>
        <translation>The speed for the filament to be primed when retracting</translation>
    </message>
    <message>
        <source>-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.
-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.</source>
        <translation>&lt;p&gt;-Shells before infills:For more accurate outer edges of the shell, print the shell first before printing the infills.&lt;/p&gt;&lt;p&gt;-Infills before shells:For more robust adherence between shells and infills, print the infills first before printing the shells. Yet, when printing objects with a small number of shells, the infill pattern might appear more transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.
-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.</source>
        <translation>&lt;p&gt;-Rectangle:Use the rectangular area generated according to the shape of the first object layer as the raft.&lt;/p&gt;&lt;p&gt;-Convex polygon:Use the convex polygon area generated according to the shape of the first object layer as the raft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The inset distance of color inkjet to the object surface. Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </source>
        <translation>The inset distance of color inkjet to the object surface.
Shortening the distance between the inkjet dot and the object contour increases color saturation. A proper inset distance also reduces surface color contamination and color fading. </translation>
    </message>
</context>
</TS>
