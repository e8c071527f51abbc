// Getting the G-code of the last run out of the engine: as text for the
// host, or as an encrypted print file in the working folder.

#include "controller/core/EngineLibrary.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/log/LibraryLog.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"
#include "engines/VURSliC/VURSliC.h"
#include "platform/WholeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <vector>

namespace reruz {

namespace {

// Differs from the -1 of a failed export, so a caller can tell the two apart.
constexpr int kNotSupported = -129;
constexpr quint32 kPlainPrintFile = 1179284048;    // 0x464A7250
constexpr quint32 kColourHeaderFile = 1177628720;  // 0x46313030

const char kHeaderNote[] = "; G21 ; Note: for Vorevoz Color extra header information";

// Decides whether the export writes a separate header file and which mode the print file is
// encrypted with. A colour model takes the header whatever the printer or build.
bool takesColourHeader(const SliceInput &in, SliceBridge::Build build)
{
    if (in.colourModel)
        return true;
    static const char *const prefixes[] = {"ts1CP0A0", "ts1SW0A0", "ts1CPSA0", "zu1DA3V0", "ts1MWCA0", "ts1JC0A0",
                                           "vo1VE7D0", "ts1JCXA0", "de1ZE1Z0", "ts1FPEA0", "ts1SW0B0"};
    for (const char *prefix : prefixes) {
        // The colour build does not add the header for these two on its own.
        const bool colourOnly = qstrcmp(prefix, "zu1DA3V0") == 0 || qstrcmp(prefix, "ts1FPEA0") == 0;
        // A "zu1DA3V0" printer therefore takes the header in the normal build, but in the colour
        // build only when colourModel is set.
        if (build == SliceBridge::Build::Colour && colourOnly)
            continue;
        if (in.printerModel.startsWith(QLatin1String(prefix)))
            return true;
    }
    // These names must match in full, unlike the prefixes above: "VozovezA10" takes the header,
    // "VozovezA10a" does not.
    for (const char *model : {"VozovezA10", "VorevozF20", "VorevozF11"})
        if (in.printerModel == QLatin1String(model))
            return true;
    return false;
}

// True means only that the engine's write function was found and called. Whether there is any
// G-code must be checked on the text or the file afterwards.
bool writeGcode(EngineLibrary &engine, int *progress)
{
    const auto write = reinterpret_cast<VURSliCWriteGcode>(engine.resolve("QWwrite_gcode"));
    if (!write) {
        LibraryLog::writeLog(QStringLiteral("QWwrite_gcode not found!"));
        return false;
    }
    LibraryLog::writeLog(QStringLiteral("QWwrite_gcode begin..."));
    write(progress);
    LibraryLog::writeLog(QStringLiteral("Write GCode finished."));
    return true;
}

// The settings header of the G-code (everything before its first "G21"),
// encrypted on its own as header.3w.
bool writeHeaderFile(QFile &gcode, const QString &headerPath)
{
    // The file must already be open and at its start. It is closed here once read, because only
    // the text is needed from now on.
    QString header = QString::fromUtf8(gcode.readAll());
    gcode.close();
    const int end = header.indexOf(QLatin1String("G21"));
    // Without a "G21" the whole G-code stays in the header. Otherwise "; a", a line break and "G21
    // ..." keep only "; a" and the line break, and the note is added after them.
    if (end >= 0)
        header.truncate(end);
    header += QLatin1String(kHeaderNote);
    // Encrypted and packed as whole: written whole or not at all.
    if (!voz::platform::writeWholeFile(headerPath, header.toLatin1())) {
        QFile::remove(headerPath);
        return false;
    }
    // Input and output are the same path, so the plain header is replaced by its encrypted form.
    return VEKcrypt::encryptWithFile(headerPath, headerPath, kColourHeaderFile) == 0;
}

} // namespace

int SliceBridge::sliceExportMemory(int *progress, QString &out, int kind)
{
    out.clear();
    LibraryLog::writeLog(QStringLiteral("sliceExport2Memory begin..."));
    // Only the low byte of kind counts: 1 selects the normal build, while 0 and also 256 select
    // the colour build.
    const Build build = (kind & 0xff) ? Build::Normal : Build::Colour;
    const auto engine = loadEngine(build);
    if (!engine) {
        LibraryLog::writeLog(QStringLiteral("sliceExport(Load slice dll fail.)"));
        return -1;
    }
    // When the write function is missing, out stays empty and the call fails below. The getters
    // load the engine again by themselves, which works because a build stays loaded and keeps its
    // last G-code.
    if (writeGcode(*engine, progress))
        out = build == Build::Normal ? sliceGetGcode() : sliceGetGcodeColor();
    // No G-code is no success, whatever the engine said before.
    return out.isEmpty() ? -1 : 0;
}

// Asks the engine for the size, provides a buffer of that size and lets the engine fill it. Null
// text stands for a missing engine, a missing function or a size of zero.
QString SliceBridge::getGcode(Build build)
{
    const bool colour = build == Build::Colour;
    LibraryLog::writeLog(colour ? QStringLiteral("sliceGetGcodeColor begin...") : QStringLiteral("sliceGetGcode begin..."));
    const auto engine = loadEngine(build);
    if (!engine) {
        LibraryLog::writeLog(QStringLiteral("sliceGetGcode(Load slice dll/dylib fail.)"));
        return QString();
    }
    // Both functions are looked up before either is called, so a half-matching engine is never
    // asked for anything.
    const auto size = reinterpret_cast<VURSliCGcodeSize>(engine->resolve("QWGcode_size"));
    const auto get = reinterpret_cast<VURSliCGetGcode>(engine->resolve("QWGet_gcode"));
    if (!size || !get) {
        LibraryLog::writeLog(QStringLiteral("QWGet_gcode not found!"));
        return QString();
    }
    LibraryLog::writeLog(colour ? QStringLiteral("QWGcode_size begin...") : QStringLiteral("QWGcode_size\fnGcode_siz begin..."));
    const quint32 bytes = size();
    LibraryLog::writeLog(colour ? QStringLiteral("QWGcode_size finished.") : QStringLiteral("QWGcode_size\fnGcode_size finished."));
    if (bytes == 0)
        return QString();
    // The extra zero byte keeps the text terminated even when the engine fills all the bytes it
    // announced.
    std::vector<char> buffer(size_t(bytes) + 1, 0);
    // The engine takes the address of a pointer, so it gets this copy; the result is read from the
    // buffer itself.
    char *data = buffer.data();
    LibraryLog::writeLog(colour ? QStringLiteral("QWGet_gcode begin...") : QStringLiteral("QWGet_gcode\fnGcode_size begin..."));
    get(&data);
    LibraryLog::writeLog(colour ? QStringLiteral("QWGet_gcode finished.") : QStringLiteral("QWGet_gcode\fnGcode_size finished."));
    // The text ends at the first zero byte or at the announced size, whichever comes first: 10
    // bytes with a zero at index 7 give 7 characters. Latin-1 turns each byte into one character,
    // so the lengths agree.
    const QString text = QString::fromLatin1(buffer.data(), int(qstrnlen(buffer.data(), bytes)));
    if (colour)
        LibraryLog::writeLog(text);
    return text;
}

QString SliceBridge::sliceGetGcode()
{
    return getGcode(Build::Normal);
}

QString SliceBridge::sliceGetGcodeColor()
{
    return getGcode(Build::Colour);
}

// Asks the normal build only. A result of 0 can mean no engine, no size function or no G-code; the
// log tells the first two apart.
quint32 SliceBridge::sliceGetGcodeSize()
{
    LibraryLog::writeLog(QStringLiteral("sliceGetGcodeSize begin..."));
    const auto engine = loadEngine(Build::Normal);
    if (!engine) {
        LibraryLog::writeLog(QStringLiteral("sliceGetGcodeSize(Load slice dll fail.)"));
        return 0;
    }
    const auto size = reinterpret_cast<VURSliCGcodeSize>(engine->resolve("QWGcode_size"));
    if (!size) {
        LibraryLog::writeLog(QStringLiteral("QWGcode_size not found!"));
        return 0;
    }
    LibraryLog::writeLog(QStringLiteral("QWGcode_size begin..."));
    const quint32 bytes = size();
    LibraryLog::writeLog(QStringLiteral("QWGcode_size finished."));
    return bytes;
}

// Has the engine write its G-code to saveTo, writes the separate header where the printer needs
// one, then encrypts the G-code into engineOutputPath. Each failing step ends the export with -1,
// and the log lines are mostly kept for the normal build.
int SliceBridge::exportPrintFile(Build build, int *progress)
{
    const bool normal = build == Build::Normal;
    if (normal)
        LibraryLog::writeLog(QStringLiteral("sliceExport begin..."));
    const auto engine = loadEngine(build);
    if (!engine) {
        LibraryLog::writeLog(QStringLiteral("sliceExport(Load slice dll fail.)"));
        return -1;
    }
    writeGcode(*engine, progress);
    const SliceInput &in = g_sliceInput;
    // Opening for reading and writing creates a missing file, so it is the size test, not the
    // open, that detects G-code that was never written.
    QFile gcode(in.saveTo);
    // An empty or missing G-code file is no print file, whatever the engine said.
    if (in.saveTo.isEmpty() || !gcode.open(QIODevice::ReadWrite) || gcode.size() == 0) {
        if (normal)
            LibraryLog::writeLog(QStringLiteral(" no G-code written"));
        return -1;
    }
    quint32 mode = kPlainPrintFile;
    if (takesColourHeader(in, build)) {
        // The two builds keep header.3w in different places: the normal one in the working folder,
        // the colour one in the platform's application data folder.
        const QString headerFolder = normal ? WorkingFolder::path()
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!writeHeaderFile(gcode, headerFolder + QStringLiteral("/header.3w"))) {
            if (normal)
                LibraryLog::writeLog(QStringLiteral(" Encrypt failed"));
            return -1;
        }
        if (normal)
            LibraryLog::writeLog(QStringLiteral(" Encrypt header OK"));
        // Set only after the header file has been written and encrypted, so the print file's mode
        // always agrees with an existing header.
        mode = kColourHeaderFile;
    }
    // Releases the file before it is encrypted by path. After the header step it is already closed
    // and this does nothing.
    gcode.close();
    // engineOutputPath is filled in while the argument line is built, so an export relies on that
    // having happened first.
    if (VEKcrypt::encryptWithFile(in.saveTo, in.engineOutputPath, mode) != 0) {
        if (normal)
            LibraryLog::writeLog(QStringLiteral(" Encrypt failed"));
        return -1;
    }
    // A zero result is not enough: the print file must also be there before success is reported.
    if (!QFileInfo::exists(in.engineOutputPath)) {
        if (normal)
            LibraryLog::writeLog(in.engineOutputPath + QStringLiteral(" _tempFile FAILED"));
        return -1;
    }
    if (normal)
    {
        LibraryLog::writeLog(QStringLiteral(" Encrypt OK"));
        LibraryLog::writeLog(QStringLiteral(" _tempFile OK"));
    }
    return 0;
}

int SliceBridge::sliceExport(int *progress)
{
    return exportPrintFile(Build::Normal, progress);
}

int SliceBridge::sliceExport_color(int *progress)
{
    return exportPrintFile(Build::Colour, progress);
}

// Calls neither the engine nor the callback; the caller just gets the code.
int SliceBridge::sliceExportWithCallback(ProgressCallback)
{
    return kNotSupported;
}

int SliceBridge::sliceExportMemoryWithCallback(ProgressCallback, qint64)
{
    return kNotSupported;
}

} // namespace reruz
