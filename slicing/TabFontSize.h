#pragma once
// Point size of the mode tabs' font for the screen's logical DPI and the
// interface language index (0 English ... 12 Ukranian).

inline int tabFontPointSize(int logicalDpi, int language)
{
    enum { Japanese = 3, Spanish = 5, German = 6, French = 7, Russian = 10, Portuguese = 11 };
    if (logicalDpi <= 96) {
        if (language == Spanish || language == German)
            return 10;
        if (language == Russian || language == Portuguese)
            return 9;
        if (language == Japanese || language == French)
            return 11;
        return 12;
    }
    if (logicalDpi <= 132)
        return 12;
    return (language == Spanish || language == Russian) ? 8 : 9;
}
