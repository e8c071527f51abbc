/*
 * Builds print file texts from stored G-code lines, writes them to work files in the data folder
 * and hands those to the encrypt callback. writeFirst makes the header where the output needs one,
 * then the print file, and goes on to writeSecond for a two-part package or synchronous printing,
 * passing on the first filament total. Both use the same work names "1.3w", "header.3w" and
 * "0.3w", so the first file's copies have to be made before the second starts. folder, encrypt and
 * report must be set before either is called.
 */
#include "slicing/run/PrintFileWriter.h"

#include "platform/FileCopy.h"
#include "platform/WholeFileWrite.h"

#include <QDir>
#include <QFile>

namespace {

// The value of a "; total_filament = 12.34" line: the text two characters
// after the first "=", without carriage returns.
QString totalFilamentValue(const QString &line)
{
    // In "; total_filament = 12.34" the "=" is at index 17, so the value is taken from index 19. A
    // line without "=" gives an empty string.
    const int at = line.indexOf(QLatin1Char('='));
    QString value = at < 0 ? QString() : line.mid(at + 2);
    value.remove(QLatin1Char('\r'));
    return value;
}

QByteArray withLineEnd(const QString &line)
{
    return line.toLatin1() + "\r\n";
}

std::function<bool(QIODevice &)> wholeText(const QByteArray &text)
{
    // The lambda holds its own copy of the byte array, so it does not depend on the caller's
    // variable. A short write counts as a failure.
    return [text](QIODevice &file) { return file.write(text) == text.size(); };
}

} // namespace

// Matches by substring, so a longer code that contains one of these names counts too.
bool PrintFileWriter::secondWriterHasHeader(const QString &modelCode)
{
    for (const char *code : {"ts1CP0A0", "ts1SW0A0", "VozovezA10", "VorevozF20", "VorevozF11", "ts1CPSA0", "zu1DA3V0",
                             "ts1MWCA0", "ts1JC0A0", "vo1VE7D0", "ts1JCXA0", "de1ZE1Z0", "ts1FPEA0"})
        if (modelCode.contains(QLatin1String(code)))
            return true;
    return false;
}

bool PrintFileWriter::writePlainText(const GcodeLineStore &lines, QString &totalFilament) const
{
    // Lines ahead of the first ";" are left out of the plain text. If no line has one, first ends
    // at lines.size().
    int first = 0;
    while (first < lines.size() && lines.lineBytes(first).find(';') == std::string_view::npos)
        ++first;
    // The last matching line wins; without a match totalFilament keeps what the caller put in.
    for (int i = first; i < lines.size(); ++i)
        if (lines.lineBytes(i).find("; total_filament") != std::string_view::npos)
            totalFilament = totalFilamentValue(lines.line(i));
    return writeWorkFile(QStringLiteral("1.3w"), [&](QIODevice &file) { return lines.writeLatin1(file, first); });
}

bool PrintFileWriter::writeWorkFile(const QString &name, const std::function<bool(QIODevice &)> &write) const
{
    // A file of an earlier print never stands in for one that failed.
    const QString target = path(name);
    if (voz::platform::writeWholeFile(target, write))
        return true;
    QFile::remove(target);
    return false;
}

void PrintFileWriter::copyIfPossible(const QString &from, const QString &to) const
{
    voz::platform::copyFileNoReplace(path(from), path(to));
}

int PrintFileWriter::writeFirst(const GcodeLineStore &lines, const GcodeLineStore &secondLines)
{
    QString firstTotal;
    const bool plainWritten = writePlainText(lines, firstTotal);

    int result = -1;
    // The mode chosen here also applies to the print file below: a ".3cp" output has both header
    // and body encrypted in HeaderMode.
    unsigned mode = PlainMode;
    if (slicingOutput == QLatin1String(".3cp")) {
        mode = HeaderMode;
        const QString header = path(QStringLiteral("header.3w"));
        QByteArray text;
        // The header runs up to and including the G21 line; without such a line it takes the whole
        // text.
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines.line(i);
            text += withLineEnd(line);
            if (line.contains(QLatin1String("G21 ; set units to millimeters")))
                break;
        }
        // Source and target are the same path, so the encrypted header replaces its plain text.
        result = writeWorkFile(QStringLiteral("header.3w"), wholeText(text)) ? encrypt(header, header, HeaderMode) : -1;
        if (result == 0) {
            if (!syncPrinting)
                copyIfPossible(QStringLiteral("header.3w"), multiPartPackage ? QStringLiteral("ColorTempK/header.3w")
                                                                            : QStringLiteral("ColorTemp/header.3w"));
        } else {
            // A failed header is only reported: result is set anew below, and the print file is
            // still attempted.
            report(4, result);
        }
    }

    // Without its plain text there is no print file, whatever the header did.
    const QString plain = path(QStringLiteral("1.3w"));
    result = -1;
    if (plainWritten) {
        // Encryption gets up to three attempts. The first 0 ends the loop, otherwise the code of
        // the third attempt is the one reported and returned.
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
    // A failure here also keeps the second file from being started. The code is -1 when the plain
    // text could not be written, as encrypt was then not called.
    if (result != 0) {
        report(5, result);
        return result;
    }
    // The plain text has served its purpose once encrypted; writeSecond writes its own under the
    // same name.
    QFile::remove(plain);
    // The second file's own code is not passed on: whatever it was, the caller gets -1.
    if ((multiPartPackage || syncPrinting) && writeSecond(secondLines, firstTotal) != 0)
        return -1;
    return 0;
}

// Works like writeFirst with a header that covers both parts, one encryption attempt instead of
// three, and message numbers 2 and 3. A failed header is reported but does not change the returned
// code.
int PrintFileWriter::writeSecond(const GcodeLineStore &lines, const QString &firstTotalFilament)
{
    QString totalOfItsOwn;  // the header below sums the two
    const bool plainWritten = writePlainText(lines, totalOfItsOwn);

    int result = -1;
    unsigned mode = PlainMode;
    if (secondWriterHasHeader(modelCode)) {
        mode = HeaderMode;
        const QString header = path(QStringLiteral("header.3w"));
        QByteArray text;
        QString secondTotal;
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines.line(i);
            if (line.contains(QLatin1String("; total_filament"))) {
                // Taken before the line is changed, and needed again for the extruder line, so the
                // total line has to come first in the text. With totals 10.50 and 3.25 the total
                // becomes 13.75, and "extruder_filament = 3.25:0.00" becomes "extruder_filament =
                // 10.50:3.25".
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
        result = writeWorkFile(QStringLiteral("header.3w"), wholeText(text)) ? encrypt(header, header, HeaderMode) : -1;
        if (result == 0)
            copyIfPossible(QStringLiteral("header.3w"),
                           syncPrinting ? QStringLiteral("SyncTemp/header.3w") : QStringLiteral("ColorTemp/header.3w"));
        else
            report(2, result);
    }

    const QString plain = path(QStringLiteral("1.3w"));
    result = -1;
    if (plainWritten) {
        // The second file replaces the first one's "0.3w".
        QFile::remove(path(QStringLiteral("0.3w")));
        result = encrypt(plain, path(QStringLiteral("0.3w")), mode);
        if (result == 0) {
            // In SyncTemp the two files lie side by side as "print.3w" and "print2.3w". A two-part
            // package keeps its first file in ColorTempK and its second in ColorTemp, so both can
            // be called "print.3w".
            copyIfPossible(QStringLiteral("0.3w"),
                           syncPrinting ? QStringLiteral("SyncTemp/print2.3w") : QStringLiteral("ColorTemp/print.3w"));
            return 0;
        }
    }
    report(3, result);
    return result;
}

int PrintFileWriter::writePlainGcode(const GcodeLineStore &lines) const
{
    static const char *const headerKeys[] = {"; filename", "; machine", "; total_layers", "; total_filament",
                                             "; extruder_filament", "; dimension", "; extruder", "; Call_From_APP",
                                             "G21"};
    // The recognised header lines up to the first "G21" line, then the body
    // straight from the store.
    QByteArray header;
    int i = 0;
    bool body = false;
    for (; i < lines.size() && !body; ++i) {
        const QString line = lines.line(i);
        bool keep = false;
        for (const char *key : headerKeys)
            keep = keep || line.contains(QLatin1String(key));
        if (!keep)
            continue;
        header += withLineEnd(line);
        body = line.contains(QLatin1String("G21"));
    }
    const bool written = writeWorkFile(QStringLiteral("0.gcode"), [&](QIODevice &file) {
        // Without a G21 line body stays false, and the file consists of the recognised lines
        // alone.
        return file.write(header) == header.size() && (!body || lines.writeLatin1(file, i));
    });
    return written ? 0 : -1;
}
