#include "slicing/run/PrintFileWriter.h"

#include "platform/FileCopy.h"

#include <QDir>
#include <QFile>

namespace {

// The value of a "; total_filament = 12.34" line: the text two characters
// after the first "=", without carriage returns.
QString totalFilamentValue(const QString &line)
{
    const int at = line.indexOf(QLatin1Char('='));
    QString value = at < 0 ? QString() : line.mid(at + 2);
    value.remove(QLatin1Char('\r'));
    return value;
}

QByteArray withLineEnd(const QString &line)
{
    return line.toLatin1() + "\r\n";
}

} // namespace

bool PrintFileWriter::secondWriterHasHeader(const QString &modelCode)
{
    for (const char *code : {"ts1CP0A0", "ts1SW0A0", "VozovezA10", "VorevozF20", "VorevozF11", "ts1CPSA0", "zu1DA3V0",
                             "ts1MWCA0", "ts1JC0A0", "vo1VE7D0", "ts1JCXA0", "de1ZE1Z0", "ts1FPEA0"})
        if (modelCode.contains(QLatin1String(code)))
            return true;
    return false;
}

QString PrintFileWriter::writePlainText(const QStringList &lines) const
{
    QString total;
    QFile file(path(QStringLiteral("1.3w")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return total;
    int i = 0;
    while (i < lines.size() && !lines.at(i).contains(QLatin1Char(';')))
        ++i;
    // G-code runs to millions of lines: one pass, through a buffer that is
    // written out whenever it fills.
    constexpr qsizetype chunk = 1 << 20;
    QByteArray buffer(chunk, Qt::Uninitialized);
    qsizetype used = 0;
    for (; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const qsizetype n = line.size();
        if (used + n + 2 > buffer.size()) {
            file.write(buffer.constData(), used);
            used = 0;
            if (n + 2 > buffer.size())
                buffer.resize(n + 2);
        }
        const char16_t *from = reinterpret_cast<const char16_t *>(line.utf16());
        char *to = buffer.data() + used;
        bool comment = false;
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t c = from[k];
            comment |= c == u';';
            to[k] = c < 256 ? char(c) : '?';
        }
        to[n] = '\r';
        to[n + 1] = '\n';
        used += n + 2;
        if (comment && line.contains(QLatin1String("; total_filament")))
            total = totalFilamentValue(line);
    }
    file.write(buffer.constData(), used);
    return total;
}

void PrintFileWriter::copyIfPossible(const QString &from, const QString &to) const
{
    voz::platform::copyFileNoReplace(path(from), path(to));
}

int PrintFileWriter::writeFirst(const QStringList &lines, const QStringList &secondLines)
{
    const QString firstTotal = writePlainText(lines);

    int result = -1;
    unsigned mode = PlainMode;
    if (slicingOutput == QLatin1String(".3cp")) {
        mode = HeaderMode;
        const QString header = path(QStringLiteral("header.3w"));
        QFile file(header);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QByteArray text;
            for (const QString &line : lines) {
                text += withLineEnd(line);
                if (line.contains(QLatin1String("G21 ; set units to millimeters")))
                    break;
            }
            file.write(text);
            file.close();
        }
        result = QFile::exists(header) ? encrypt(header, header, HeaderMode) : -1;
        if (result == 0) {
            if (!syncPrinting)
                copyIfPossible(QStringLiteral("header.3w"), multiPartPackage ? QStringLiteral("ColorTempK/header.3w")
                                                                            : QStringLiteral("ColorTemp/header.3w"));
        } else {
            report(4, result);
        }
    }

    // Without its plain text there is no print file, whatever the header did.
    const QString plain = path(QStringLiteral("1.3w"));
    result = -1;
    if (QFile::exists(plain)) {
        for (int call = 0; call < 3; ++call) {
            result = encrypt(plain, path(QStringLiteral("0.3w")), mode);
            if (result == 0)
                break;
        }
        if (result == 0) {
            if (syncPrinting) {
                QDir().mkpath(path(QStringLiteral("SyncTemp")));
                copyIfPossible(QStringLiteral("0.3w"), QStringLiteral("SyncTemp/print.3w"));
            } else {
                QDir().mkpath(path(QStringLiteral("ColorTemp")));
                copyIfPossible(QStringLiteral("0.3w"), multiPartPackage ? QStringLiteral("ColorTempK/print.3w")
                                                                        : QStringLiteral("ColorTemp/print.3w"));
            }
        }
    }
    if (result != 0) {
        report(5, result);
        return result;
    }
    QFile::remove(plain);
    if ((multiPartPackage || syncPrinting) && writeSecond(secondLines, firstTotal) != 0)
        return -1;
    return 0;
}

int PrintFileWriter::writeSecond(const QStringList &lines, const QString &firstTotalFilament)
{
    writePlainText(lines);

    int result = -1;
    unsigned mode = PlainMode;
    if (secondWriterHasHeader(modelCode)) {
        mode = HeaderMode;
        const QString header = path(QStringLiteral("header.3w"));
        QFile file(header);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QByteArray text;
            QString secondTotal;
            for (QString line : lines) {
                if (line.contains(QLatin1String("; total_filament"))) {
                    secondTotal = totalFilamentValue(line);
                    const double sum = firstTotalFilament.toDouble() + secondTotal.toDouble();
                    line.replace(QStringLiteral("total_filament = ") + secondTotal,
                                 QStringLiteral("total_filament = ") + QString::number(sum, 'f', 2));
                } else if (line.contains(QLatin1String("; extruder_filament"))) {
                    line.replace(QStringLiteral("extruder_filament = ") + secondTotal + QStringLiteral(":0.00"),
                                 QStringLiteral("extruder_filament = ") + firstTotalFilament + QLatin1Char(':')
                                     + secondTotal);
                }
                text += withLineEnd(line);
                if (line.contains(QLatin1String("G21 ; set units to millimeters")))
                    break;
            }
            file.write(text);
            file.close();
        }
        result = QFile::exists(header) ? encrypt(header, header, HeaderMode) : -1;
        if (result == 0)
            copyIfPossible(QStringLiteral("header.3w"),
                           syncPrinting ? QStringLiteral("SyncTemp/header.3w") : QStringLiteral("ColorTemp/header.3w"));
        else
            report(2, result);
    }

    const QString plain = path(QStringLiteral("1.3w"));
    result = -1;
    if (QFile::exists(plain)) {
        // The second file replaces the first one's "0.3w".
        QFile::remove(path(QStringLiteral("0.3w")));
        result = encrypt(plain, path(QStringLiteral("0.3w")), mode);
        if (result == 0) {
            copyIfPossible(QStringLiteral("0.3w"),
                           syncPrinting ? QStringLiteral("SyncTemp/print2.3w") : QStringLiteral("ColorTemp/print.3w"));
            return 0;
        }
    }
    report(3, result);
    return result;
}

int PrintFileWriter::writePlainGcode(const QStringList &lines) const
{
    QFile file(path(QStringLiteral("0.gcode")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    static const char *const headerKeys[] = {"; filename", "; machine", "; total_layers", "; total_filament",
                                             "; extruder_filament", "; dimension", "; extruder", "; Call_From_APP",
                                             "G21"};
    bool body = false;
    QByteArray text;
    for (const QString &line : lines) {
        bool keep = body;
        for (const char *key : headerKeys)
            keep = keep || line.contains(QLatin1String(key));
        if (!keep)
            continue;
        text += withLineEnd(line);
        if (line.contains(QLatin1String("G21")))
            body = true;
    }
    return file.write(text) == text.size() ? 0 : -1;
}
