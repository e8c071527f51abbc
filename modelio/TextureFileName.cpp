#include "TextureFileName.h"

QString safeTextureFileName(const QString &name)
{
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    QString out;
    out.reserve(base.size());
    for (const QChar c : base) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char(':'))
            out += QLatin1Char('_');
        else
            out += c;
    }
    // A name made of dots only would name the folder itself or its parent.
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("texture");
    return out;
}
