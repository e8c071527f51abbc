#pragma once

#include "PrinterIdentity.h"
#include "PrinterSnapshot.h"
#include "UploadReceiver.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// What the printer's set-up pages talk to: bed calibration steps and knob
// values, the Z offset, the buzzer and auto-level switches, the camera and
// the restart after a firmware upload. Off until a test configures it; then
// it also ends a jog after one status query, as a printer ends its move.
class SetupFeatures
{
public:
    bool isActive() const { return m_active; }
    void activate() { m_active = true; }

    // Identity the status replies report instead of the printer's own.
    void setModelCode(const QString &code);
    void setSerialNumber(const QString &serial);
    void setFirmwareVersion(const QString &version);
    void setCustomerName(const QString &name);
    // The Wi-Fi signal value the network line reports.
    void setRssi(const QString &rssi);
    // The version a firmware upload installs; reported after the restart.
    void setFirmwareAfterUpgrade(const QString &version);

    // Sub-statuses a calibration command ("calibratejr:new", ...) makes the
    // printer report, one per status query, the last one repeated.
    void setCalibrationSteps(const QByteArray &verb, const QStringList &subStatuses);
    // The calibration values reported as "KVlue" (comma-separated), none when null.
    void setKValues(const QString &text);

    // The Z offset in hundredths of a millimetre and the size of one step.
    void setZOffset(int hundredths, int step = 5);
    int zOffset() const { return m_zOffset; }

    void setSwitches(bool autoLevel, bool buzzer);
    bool autoLevel() const { return m_autoLevel; }
    bool buzzer() const { return m_buzzer; }

    // Each camera fetch answers a new JPEG frame; without a camera the printer says so.
    void setCameraFitted(bool fitted);
    int framesServed() const { return m_frames; }

    // Takes one command line before the printer answers it; returns the
    // answer when the feature gives it itself.
    std::optional<QByteArray> observe(const QByteArray &command);
    // The identity and the state one status query reports; advance counts the query.
    PrinterIdentity identity(const PrinterIdentity &base) const;
    PrinterSnapshot shape(PrinterSnapshot s, bool advance);
    // Lines a status reply carries besides the printer's own.
    QByteArray decorate(const QByteArray &reply) const;
    void uploaded(const UploadReceiver::File &file);

private:
    QByteArray cameraFrame();

    bool m_active = false;
    QString m_modelCode, m_serial, m_firmware, m_firmwareAfter, m_customerName, m_rssi;
    QHash<QByteArray, QStringList> m_calibrationPlans;
    QStringList m_calibrationNow;
    int m_calibrationQuery = 0;
    bool m_calibrating = false;
    std::optional<QString> m_kValues;
    std::optional<int> m_zOffsetReported;
    int m_zOffset = 0;
    int m_zStep = 5;
    bool m_autoLevel = true;
    bool m_buzzer = true;
    bool m_switchesSet = false;
    bool m_camera = false;
    int m_frames = 0;
    int m_jogQueriesLeft = -1;
};
