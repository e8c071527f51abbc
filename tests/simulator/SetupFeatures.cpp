/*
 * Keeps the values a test sets for the set-up pages and lays them over what the printer would
 * report anyway. The setters store a value and switch the feature on; observe() changes the same
 * state from incoming commands. For a status reply, identity() and shape() alter the input, and
 * decorate() then edits the finished text. Calibration and jogs move on by status queries, counted
 * in shape().
 */
#include "SetupFeatures.h"

#include "ControlCommand.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRegularExpression>

namespace {

const QByteArray kAck = "ok\nstat\n";

} // namespace

void SetupFeatures::setModelCode(const QString &code)
{
    m_active = true;
    m_modelCode = code;
}

void SetupFeatures::setSerialNumber(const QString &serial)
{
    m_active = true;
    m_serial = serial;
}

void SetupFeatures::setFirmwareVersion(const QString &version)
{
    m_active = true;
    m_firmware = version;
}

void SetupFeatures::setCustomerName(const QString &name)
{
    m_active = true;
    m_customerName = name;
}

void SetupFeatures::setRssi(const QString &rssi)
{
    m_active = true;
    m_rssi = rssi;
}

void SetupFeatures::setFirmwareAfterUpgrade(const QString &version)
{
    m_active = true;
    m_firmwareAfter = version;
}

void SetupFeatures::setCalibrationSteps(const QByteArray &verb, const QStringList &subStatuses)
{
    m_active = true;
    m_calibrationPlans.insert(verb, subStatuses);
}

void SetupFeatures::setKValues(const QString &text)
{
    m_active = true;
    // Null removes the values, while an empty but non-null text still reports an empty list.
    if (text.isNull())
        m_kValues.reset();
    else
        m_kValues = text;
}

void SetupFeatures::setZOffset(int hundredths, int step)
{
    m_active = true;
    m_zOffset = hundredths;
    m_zStep = step;
    // Has no value until an offset is set by a test or a command; until then shape() keeps the
    // snapshot's own offset.
    m_zOffsetReported = hundredths;
}

void SetupFeatures::setSwitches(bool autoLevel, bool buzzer)
{
    m_active = true;
    m_switchesSet = true;
    m_autoLevel = autoLevel;
    m_buzzer = buzzer;
}

void SetupFeatures::setCameraFitted(bool fitted)
{
    m_active = true;
    m_camera = fitted;
}

std::optional<QByteArray> SetupFeatures::observe(const QByteArray &command)
{
    if (command.startsWith("DAZe3/fetch=[filename:capture.jpg]"))
        return m_camera ? cameraFrame() : QByteArray("vekok");
    const QByteArray verb = ControlCommand::verbOf(command);
    if (verb.isEmpty())
        return std::nullopt;
    // Calibration commands only change the state here; the empty result leaves the answer to the
    // caller. A verb with no planned steps ends a running calibration, and a planned one starts
    // again from its first step.
    if (verb.startsWith("calibratejr:")) {
        if (verb == "calibratejr:release") {
            m_calibrating = false;
        } else if (m_calibrationPlans.contains(verb)) {
            m_calibrationNow = m_calibrationPlans.value(verb);
            m_calibrationQuery = 0;
            m_calibrating = true;
        } else {
            m_calibrating = false;
        }
        return std::nullopt;
    }
    if (verb.startsWith("jog:")) {
        m_jogQueriesLeft = 1;
        return std::nullopt;
    }
    // Takes a whole number, sign included: "zoffset:set:[-15]" stores -15, and one "up" with the
    // default step of 5 then makes it -10.
    static const QRegularExpression setOffset(QStringLiteral("^zoffset:set:\\[(-?\\d+)\\]$"));
    const QRegularExpressionMatch set = setOffset.match(QString::fromLatin1(verb));
    if (set.hasMatch()) {
        m_zOffset = set.captured(1).toInt();
        m_zOffsetReported = m_zOffset;
        return kAck;
    }
    if (verb == "zoffset:up" || verb == "zoffset:down") {
        m_zOffset += verb == "zoffset:up" ? m_zStep : -m_zStep;
        m_zOffsetReported = m_zOffset;
        return kAck;
    }
    if (verb == "autolevel:on" || verb == "autolevel:off") {
        m_switchesSet = true;
        m_autoLevel = verb == "autolevel:on";
        return kAck;
    }
    if (verb == "buzzer:on" || verb == "buzzer:off") {
        m_switchesSet = true;
        m_buzzer = verb == "buzzer:on";
        return kAck;
    }
    // Resets only the switches and the offset; calibration steps, K values and identity stay as
    // configured.
    if (verb == "restoredefault:on") {
        m_switchesSet = true;
        m_autoLevel = true;
        m_buzzer = true;
        m_zOffset = 0;
        m_zOffsetReported = 0;
        return kAck;
    }
    return std::nullopt;
}

PrinterIdentity SetupFeatures::identity(const PrinterIdentity &base) const
{
    PrinterIdentity id = base;
    // The model code and firmware are replaced only by non-empty text. The serial number and
    // customer name are tested for null, so a test can make the printer report them as empty.
    if (!m_modelCode.isEmpty())
        id.modelCode = m_modelCode;
    if (!m_serial.isNull())
        id.serialNumber = m_serial;
    if (!m_firmware.isEmpty())
        id.firmwareEngine = m_firmware;
    if (!m_customerName.isNull())
        id.customerName = m_customerName;
    return id;
}

PrinterSnapshot SetupFeatures::shape(PrinterSnapshot s, bool advance)
{
    if (m_calibrating && !m_calibrationNow.isEmpty()) {
        s.status = QStringLiteral("9535");
        // The index stops at the last step: steps "1" and "2" are reported as "1", "2", "2" and so
        // on until a release. The check for an empty list above keeps the index from becoming -1.
        s.subStatus = m_calibrationNow.at(qMin(m_calibrationQuery, m_calibrationNow.size() - 1));
        if (advance)
            ++m_calibrationQuery;
    }
    // The counter is -1 until the first jog, which sets it to 1. The next query still reports 9532
    // and takes it to 0; from then on 9532 is shown as 9511 until another jog.
    if (s.status == QLatin1String("9532") && m_jogQueriesLeft >= 0) {
        if (m_jogQueriesLeft == 0)
            s.status = QStringLiteral("9511");
        else if (advance)
            --m_jogQueriesLeft;
    }
    if (m_zOffsetReported)
        s.zOffset = QString::number(*m_zOffsetReported);
    if (m_switchesSet)
        s.buzzer = m_buzzer;
    return s;
}

QByteArray SetupFeatures::decorate(const QByteArray &reply) const
{
    QByteArray out = reply;
    // Works by exact match, so a reply without this very text passes unchanged.
    if (!m_rssi.isNull())
        out.replace("\"rssiValue\":\"-40\"", "\"rssiValue\":\"" + m_rssi.toLatin1() + "\"");
    if (m_switchesSet && !m_autoLevel)
        out.replace("o:p8,1,1,a+", "o:p8,1,1,a-");
    if (m_kValues) {
        // The extra line must come before the closing "$", and only replies that begin with the
        // "j:" line get it.
        const int end = out.lastIndexOf("$\n");
        if (end >= 0 && out.startsWith("j:"))
            out.insert(end, "c:[" + m_kValues->toLatin1() + "]\n");
    }
    return out;
}

void SetupFeatures::uploaded(const UploadReceiver::File &file)
{
    // From here on identity() reports the new version; without a configured one the upload changes
    // nothing.
    if (file.kind == QLatin1String("firmware") && !m_firmwareAfter.isEmpty())
        m_firmware = m_firmwareAfter;
}

// A picture that differs from frame to frame: a bar moves along a gradient.
QByteArray SetupFeatures::cameraFrame()
{
    ++m_frames;
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x / 2, 90 + y, 140));
    // The bar moves 23 pixels a frame and wraps at the width of 160: frame 1 starts at 23, frame 6
    // at 138, frame 7 at 1. The loop below cuts it off at the right edge.
    const int bar = (m_frames * 23) % image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = bar; x < qMin(bar + 12, image.width()); ++x)
            image.setPixel(x, y, qRgb(250, 210, 40));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}
