<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LogIn</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>/us_en/#signup</source>
        <translation>/us_en/#signup</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>DEZAdiderar Account</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email address</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>current_language</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Software update failed...</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>This software update will automatically restart VOZazaro after installation, any unsaved models will be permanently lost. Please save any files before installation. </translation>
    </message>
</context>
</TS>
