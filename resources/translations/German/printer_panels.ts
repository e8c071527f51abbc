<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Detecting...</source>
        <translation>Erkennung...</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>current_language</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What's next?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printing_tips_path</source>
        <translation>/support/de/printing-tips/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/de/</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
