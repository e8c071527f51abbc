<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DetectSWNewVersion</name>
    <message>
        <source>current_language</source>
        <translation>Spanish</translation>
    </message>
</context>
<context>
    <name>CenterDialog</name>
    <message>
        <source>Downloading update file…</source>
        <translation>Descargando el archivo de actualización…</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>New version is available. Update now?</source>
        <translation>Hay una nueva versión disponible. ¿Actualizar ahora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Release Note</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Software Download Fail...</source>
        <translation>Error al actualizar el software...</translation>
    </message>
    <message>
        <source>Software New version found</source>
        <translation>Se encontró una nueva versión del software</translation>
    </message>
    <message>
        <source>Software update will automatically restart VOZuveza, model will be permanetly lost, please check if you already save the file before installation. </source>
        <translation>Tras la instalación, la actualización reiniciará VOZazaro automáticamente y los modelos no guardados se perderán para siempre. Guarde sus archivos antes de la instalación. </translation>
    </message>
    <message>
        <source>VOZazaro</source>
        <translation>VOZazaro</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>LogIn</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Capslock is on</source>
        <translation>Bloq Mayús activado</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Forgot password? Multiple logins failed.</source>
        <translation>¿Olvidó su contraseña? Varios intentos de inicio de sesión fallaron.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Incorrect e-mail address</source>
        <translation>Correo electrónico incorrecto</translation>
    </message>
    <message>
        <source>Input your email/password</source>
        <translation>Introduzca su correo/contraseña</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Sin conexión a Internet.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Please input your email</source>
        <translation>Introduzca su correo electrónico</translation>
    </message>
    <message>
        <source>Please input your password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>Please login with DEZadiderar account</source>
        <translation>Cuenta DEZAdiderar</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>The account service is not configured.</source>
        <translation>El servicio de cuentas no está configurado.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>loginprofile</name>
    <message>
        <source>LOGIN</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
</TS>
