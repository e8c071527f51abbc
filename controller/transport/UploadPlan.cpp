/*
 * Prepares uploads: each builder reads the whole file into memory, settles the payload, and writes
 * an announce line that carries the payload's size. The block size follows from the file's name
 * or, for firmware, also from the first line of the image. A second copy of the announce is made
 * for the log, differing only where a password has to be hidden. The builders share no state, and
 * an unreadable file yields a plan with an empty payload and size 0, not an error.
 */
#include "controller/transport/UploadPlan.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace reruz {

namespace {

bool isEngravingName(const QString &name)
{
    return name == QLatin1String("engraving.gcode") || name == QLatin1String("engravingsc.gcode");
}

// Firmware for these models is cut in large blocks over serial; the image's
// first line names the model before a "+".
bool namesLargeBlockModel(const QByteArray &image)
{
    // Only the first 16 characters count, so the "+" must fall within them. "zu1DA3V0+x" splits
    // into two parts and matches; without the "+" there is one part and the answer is false.
    const QString firstLine = QString::fromLatin1(image.left(image.indexOf('\n') < 0 ? image.size()
                                                                                   : image.indexOf('\n')))
                                  .left(16);
    const QStringList parts = firstLine.split(QLatin1Char('+'));
    return parts.size() >= 2
           && (parts.first().startsWith(QLatin1String("zu1DA3V0")) || parts.first().startsWith(QLatin1String("ts1CPSA0")));
}

// Colour packages (and, over serial, archives and the colour engraving
// file) go in large blocks.
bool takesLargeBlocks(const QFileInfo &info, UploadPlan::Link link, bool engravingCounts)
{
    if (engravingCounts && info.fileName() == QLatin1String("engravingsc.gcode"))
        return true;
    // completeSuffix() is needed for "tar.gz", since suffix() would return just "gz". Over serial
    // the case of the suffix does not matter; the network test below wants "3cp" exactly.
    if (link == UploadPlan::Link::Serial)
        return info.suffix().toLower() == QLatin1String("3cp")
               || info.completeSuffix().toLower() == QLatin1String("tar.gz");
    return info.suffix() == QLatin1String("3cp");
}

QString engravingAnnounce(qint64 size)
{
    return QStringLiteral("DAZe3/upload=engraver.3w,") + QString::number(size);
}

// The header goes through the JSON writer so that quotes, backslashes and
// control characters in the caller's texts stay inside their values.
QString jobHeaderJson(const QString &name, qint64 size, const UploadPlan::JobHeader &header, const QString &password)
{
    QJsonObject object;
    object.insert(QStringLiteral("filename"), name);
    // JSON numbers are doubles, which hold whole sizes exactly up to 2^53.
    object.insert(QStringLiteral("filesize"), double(size));
    object.insert(QStringLiteral("jpgsize"), header.previewSize);
    object.insert(QStringLiteral("filetime"), header.fileTime);
    object.insert(QStringLiteral("ID"), header.accountId);
    object.insert(QStringLiteral("PW"), password);
    // The compact form has no line breaks, so the header stays on the single announce line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QByteArray UploadPlan::readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

UploadPlan UploadPlan::printFile(const QString &path, Link link)
{
    UploadPlan plan;
    const QFileInfo info(path);
    const QString name = info.fileName();
    plan.payload = readWhole(path);
    // Taken from the bytes read, not from the file system, so the announced size matches the
    // payload even if the file changes afterwards.
    const QString size = QString::number(plan.payload.size());
    plan.announce = isEngravingName(name) ? engravingAnnounce(plan.payload.size())
                                          : QStringLiteral("DAZe3/upload=") + name + QLatin1Char(',') + size;
    plan.loggedAnnounce = plan.announce;
    plan.blockSize = takesLargeBlocks(info, link, true) ? kLargeBlock : kSmallBlock;
    return plan;
}

UploadPlan UploadPlan::printServerJob(const QString &path, const JobHeader &header, Link link)
{
    UploadPlan plan;
    const QFileInfo info(path);
    const QString name = info.fileName();
    plan.payload = readWhole(path);
    const qint64 size = plan.payload.size();
    // Only the network link gives engraving files their own announce; over serial they get the
    // JSON header like other jobs, and their name does not select large blocks either.
    if (link == Link::Network && isEngravingName(name)) {
        plan.announce = engravingAnnounce(size);
        plan.loggedAnnounce = plan.announce;
    } else {
        const QString prefix = QStringLiteral("DAZe3/printserverupload=");
        plan.announce = prefix + jobHeaderJson(name, size, header, header.password);
        // An empty password stays empty, so the log still shows whether one was given.
        const QString masked = header.password.isEmpty() ? QString() : QStringLiteral("***");
        plan.loggedAnnounce = prefix + jobHeaderJson(name, size, header, masked);
    }
    plan.blockSize = takesLargeBlocks(info, link, link == Link::Network) ? kLargeBlock : kSmallBlock;
    return plan;
}

// Leaves blockSize at its default of 8192, whatever the file's suffix.
UploadPlan UploadPlan::materialFile(const QString &path)
{
    UploadPlan plan;
    plan.payload = readWhole(path);
    plan.announce = QStringLiteral("DAZe3/materialupload=") + QFileInfo(path).fileName() + QLatin1Char(',')
                    + QString::number(plan.payload.size());
    plan.loggedAnnounce = plan.announce;
    return plan;
}

UploadPlan UploadPlan::firmware(const QString &path, Link link)
{
    UploadPlan plan;
    const QByteArray image = readWhole(path);
    bool large = path.contains(QLatin1String("256"));
    if (link == Link::Serial) {
        // The first 16 bytes are always cut here and are not counted in the announce: an image of
        // 100016 bytes is announced as 100000. An image of 16 bytes or fewer leaves an empty
        // payload.
        plan.payload = image.mid(16);
        plan.zeroChecksum = true;
        // Must look at the image, because the payload has already lost the header that names the
        // model.
        large = large || namesLargeBlockModel(image);
    } else {
        // Over the network the 16 bytes go only when they contain "ts1WB"; other images are sent
        // whole.
        plan.payload = image.left(16).contains("ts1WB") ? image.mid(16) : image;
        plan.integerProgress = true;
    }
    plan.announce = QStringLiteral("DAZe3/firmware=temp.bin,") + QString::number(plan.payload.size());
    plan.loggedAnnounce = plan.announce;
    plan.blockSize = large ? kLargeBlock : kSmallBlock;
    return plan;
}

} // namespace reruz
