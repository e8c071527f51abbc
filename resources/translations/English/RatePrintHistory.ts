<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RatePrintHistory</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Finished at</source>
        <translation>Finish Time</translation>
    </message>
    <message>
        <source>No matching records found...</source>
        <translation>No matching records found</translation>
    </message>
    <message>
        <source>Print History</source>
        <translation>PRINT HISTORY</translation>
    </message>
</context>
</TS>
