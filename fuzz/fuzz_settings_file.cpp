// Fuzz target for the start-up check of the settings stores
// (voz::settingsFileIsDamaged). A file it calls damaged is set aside and the
// user told so, so both ways of being wrong matter. The first byte picks the
// road:
//   even: the rest is a settings file as found on disk. The check must not
//         crash; a file it calls sound must be one the settings store reads,
//         and the store's own rewrite of it must be called sound too.
//   odd:  the rest, cut at NUL bytes, is keys and values of the kinds the
//         program stores (texts, byte arrays such as the window geometry,
//         numbers, lists such as the recent files). A file the settings store
//         writes must never be called damaged: every start would set the
//         user's settings aside.
#include "ScratchPath.h"
#include "app/core/DamagedFiles.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <cstdint>
#include <cstdio>

namespace {

// The settings store keeps the files it has read and rereads one only when
// its size or modification time changed. Each file here gets a time of its
// own after every write, so every input is read afresh; a new name for each
// input would grow that cache instead, and the leak check would then run
// after every input.
void stampFresh(const QString &path)
{
    static qint64 seconds = 1000000000;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++seconds), QFileDevice::FileModificationTime);
}

void expectSound(const QString &path, const char *what)
{
    if (!voz::settingsFileIsDamaged(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "%s is called damaged:\n%s\n", what, file.readAll().toHex().constData());
    __builtin_trap();
}

QVariant valueOf(const QByteArray &piece)
{
    const QByteArray rest = piece.mid(1);
    switch (piece.isEmpty() ? 0 : quint8(piece.at(0)) % 5) {
    case 1:
        return rest;   // window geometry and state are stored as bytes
    case 2:
        return rest.toInt() + rest.size();
    case 3:
        return QString::fromUtf8(rest).split(QLatin1Char(','));
    case 4:
        return rest.size() % 2 == 0;
    default:
        return QString::fromUtf8(rest);
    }
}

void checkFoundFile(const QByteArray &bytes)
{
    static const QString found = fuzzScratchPath(QStringLiteral("found.conf"));
    static const QString rewritten = fuzzScratchPath(QStringLiteral("rewritten.conf"));
    {
        QFile file(found);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
    }
    stampFresh(found);
    if (!voz::settingsFileIsDamaged(found)) {
        QFile::remove(rewritten);
        {
            QSettings in(found, QSettings::IniFormat);
            if (in.status() != QSettings::NoError) {
                std::fprintf(stderr, "a file called sound does not read as settings\n");
                __builtin_trap();
            }
            QSettings out(rewritten, QSettings::IniFormat);
            for (const QString &key : in.allKeys())
                out.setValue(key, in.value(key));
        }
        stampFresh(rewritten);
        expectSound(rewritten, "the settings store's rewrite of a sound file");
    }
}

void checkWrittenFile(const QByteArray &bytes)
{
    static const QString written = fuzzScratchPath(QStringLiteral("written.conf"));
    QFile::remove(written);
    {
        QSettings out(written, QSettings::IniFormat);
        const QList<QByteArray> pieces = bytes.split('\0');
        for (int i = 0; i + 1 < pieces.size(); i += 2)
            out.setValue(QString::fromUtf8(pieces.at(i)), valueOf(pieces.at(i + 1)));
    }
    stampFresh(written);
    expectSound(written, "a file the settings store wrote");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    if (data[0] % 2 == 0)
        checkFoundFile(rest);
    else
        checkWrittenFile(rest);
    return 0;
}
