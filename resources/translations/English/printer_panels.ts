<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RedEzuzaru</name>
    <message>
        <source>Detecting...</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High-detailed</source>
        <translation>High Detail</translation>
    </message>
    <message>
        <source>Hollow mode</source>
        <translation>Hollow</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Print Queue</translation>
    </message>
    <message>
        <source>Next in Queue</source>
        <translation>Next in Queue</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size (MB)</translation>
    </message>
    <message>
        <source>Filament usage</source>
        <translation>Filament usage</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Print Time</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>MANAGE</source>
        <translation>MANAGE</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>REFRESH</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>MB Free</source>
        <translation>MB Free</translation>
    </message>
    <message>
        <source>Image files(*.xml)</source>
        <translation>Image files(*.xml)</translation>
    </message>
</context>
<context>
    <name>PrintQueueList</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Incompatible </source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size (MB)</translation>
    </message>
    <message>
        <source>Print time</source>
        <translation>Print Time</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
</context>
<context>
    <name>VerifyDialog</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email Address</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
</context>
<context>
    <name>ExtruderClean</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>The extruder is heating now, please do not touch the extruder nozzle. </source>
        <translation>The extruder is heating now, please do not touch the extruder nozzle.</translation>
    </message>
    <message>
        <source>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening. Due to safety concern, nozzle will start cooling down after 5 minutes.</source>
        <translation>Hold the cleaning wire with the pliers, and carefully pass the wire through the nozzle opening.
Due to safety concern, nozzle will start cooling down after 5 minutes.</translation>
    </message>
    <message>
        <source>Time remaining :</source>
        <translation>Time remaining:  </translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINISH</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RETRY</translation>
    </message>
    <message>
        <source>The printer did not confirm the request. Please check the printer and try again.</source>
        <translation>The printer did not confirm the request. Please check the printer and try again.</translation>
    </message>
</context>
<context>
    <name>ExtruderInfo</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>Nozzle Diameter</translation>
    </message>
    <message>
        <source>Total Print Time</source>
        <translation>Total Print Time</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Nozzle Type</source>
        <translation>Nozzle Type</translation>
    </message>
    <message>
        <source>Laser Engraver</source>
        <translation>Laser Engraver</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Extruder1</source>
        <translation>Extruder1</translation>
    </message>
    <message>
        <source>Extruder2</source>
        <translation>Extruder2</translation>
    </message>
</context>
<context>
    <name>FilamentInfo</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printing Material</source>
        <translation>Printing Material</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Remaining Material</source>
        <translation>Remaining Material</translation>
    </message>
</context>
<context>
    <name>DashboardComplete</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Learn how to improve printing quality</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Find more 3D models online</translation>
    </message>
    <message>
        <source>ONLINE GALLERY</source>
        <translation>ONLINE GALLERY</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>PRINTING TIPS</translation>
    </message>
    <message>
        <source>What's next?</source>
        <translation>What's next?</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Remove your print, then press relate button on printer.</translation>
    </message>
    <message>
        <source>printing_tips_path</source>
        <translation>/support/en/printing-tips/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/en/</translation>
    </message>
    <message>
        <source>The support site's address is not set.</source>
        <translation>The support site's address is not set.</translation>
    </message>
    <message>
        <source>The gallery's address is not set.</source>
        <translation>The gallery's address is not set.</translation>
    </message>
</context>
</TS>
