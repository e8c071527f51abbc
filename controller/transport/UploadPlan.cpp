#include "controller/transport/UploadPlan.h"

#include <QFile>
#include <QFileInfo>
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
    const QString firstLine = QString::fromLatin1(image.left(image.indexOf('\n') < 0 ? image.size()
                                                                                   : image.indexOf('\n')))
                                  .left(16);
    const QStringList parts = firstLine.split(QLatin1Char('+'));
    return parts.size() >= 2
           && (parts.first().startsWith(QLatin1String("zu1DA3V0")) || parts.first().startsWith(QLatin1String("ts1CPSA0")));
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
    const QString size = QString::number(plan.payload.size());
    plan.announce = isEngravingName(name) ? QStringLiteral("DAZe3/upload=engraver.3w,") + size
                                          : QStringLiteral("DAZe3/upload=") + name + QLatin1Char(',') + size;
    bool large = name == QLatin1String("engravingsc.gcode");
    if (link == Link::Serial)
        large = large || info.suffix().toLower() == QLatin1String("3cp")
                || info.completeSuffix().toLower() == QLatin1String("tar.gz");
    else
        large = large || info.suffix() == QLatin1String("3cp");
    plan.blockSize = large ? kLargeBlock : kSmallBlock;
    return plan;
}

UploadPlan UploadPlan::firmware(const QString &path, Link link)
{
    UploadPlan plan;
    const QByteArray image = readWhole(path);
    bool large = path.contains(QLatin1String("256"));
    if (link == Link::Serial) {
        plan.payload = image.mid(16);
        plan.zeroChecksum = true;
        large = large || namesLargeBlockModel(image);
    } else {
        plan.payload = image.left(16).contains("ts1WB") ? image.mid(16) : image;
        plan.integerProgress = true;
    }
    plan.announce = QStringLiteral("DAZe3/firmware=temp.bin,") + QString::number(plan.payload.size());
    plan.blockSize = large ? kLargeBlock : kSmallBlock;
    return plan;
}

} // namespace reruz
