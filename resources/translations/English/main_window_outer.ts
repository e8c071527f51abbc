<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Delete</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Select a face to land the ground plane.</source>
        <translation>Please select a face to stick to the printbed</translation>
    </message>
    <message>
        <source>OPTIMIZE</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>upgroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Stronger</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weaker</translation>
    </message>
    <message>
        <source>X - Axis</source>
        <translation>X-Axis</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>SNAP LANDING</source>
        <translation>Snap Landing</translation>
    </message>
    <message>
        <source>Decomposition</source>
        <translation>Décomposition</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Reay to slicing</source>
        <translation>Ready to slice</translation>
    </message>
    <message>
        <source>Nozzle Setting</source>
        <translation>Nozzle Settings</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Profile2</source>
        <translation>Profiles2</translation>
    </message>
    <message>
        <source>Color Inkjet</source>
        <translation>Color inkjet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You need a different nozzle (%1 mm diameter) to print this file.&lt;/p&gt;&lt;p&gt;Please swap your nozzle and calibrate your printer before printing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Customer Service Hotline:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Customer Service Website:</translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Estimated Cost</translation>
    </message>
</context>
</TS>
