<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VidIdodUzeziR</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Job Completed</source>
        <translation>Job completed</translation>
    </message>
    <message>
        <source>(Estimated)Time Left:</source>
        <translation>(Estimated) Time Left:</translation>
    </message>
    <message>
        <source>Remove object and press button on printer now.</source>
        <translation>Remove your print then press the LED button on printer.</translation>
    </message>
    <message>
        <source>Learn how to improve printing quality.</source>
        <translation>Learn how to improve printing quality</translation>
    </message>
    <message>
        <source>FIND MORE TIPS</source>
        <translation>PRINTING TIPS</translation>
    </message>
    <message>
        <source>Find more 3D model online.</source>
        <translation>Find more 3D models online</translation>
    </message>
    <message>
        <source>We have detected an error with the printer. Please restart VOZuveza and the printer before proceeding.</source>
        <translation>We have detected an error with the printer. Please restart both VOZazaro and the printer before proceeding.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>ERROR CODE:</translation>
    </message>
    <message>
        <source>ADD WiFi Box (AP MODE)</source>
        <translation>Add WiFi Box (AP mode)</translation>
    </message>
    <message>
        <source>No Printer Connected</source>
        <translation>No printer connected</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>M_MACHINE_BUSY</source>
        <translation>Printer is busy. Please try again later.</translation>
    </message>
    <message>
        <source>customer_service_telephone</source>
        <translation>+1-555-0100</translation>
    </message>
    <message>
        <source>support_page_path</source>
        <translation>/support/en/</translation>
    </message>
    <message>
        <source>gallery_page_path</source>
        <translation>/gallery/en/</translation>
    </message>
</context>
</TS>
