#pragma once

#include <QByteArray>
#include <QString>

namespace reruz {

// What one upload sends: the announce line, the payload and how it is cut.
// Built from the file before any byte goes out.
struct UploadPlan
{
    enum class Kind { PrintFile, Firmware };
    enum class Link { Serial, Network };

    QString announce;
    // The announce as the log may show it: a print-server job's password is masked.
    QString loggedAnnounce;
    QByteArray payload;
    int blockSize = 8192;
    bool zeroChecksum = false;    // the serial firmware upload sends no checksum
    bool integerProgress = false; // the network firmware upload's arithmetic

    static constexpr int kSmallBlock = 8192;
    static constexpr int kLargeBlock = 262144;

    // What the caller adds to a print-server job's header.
    struct JobHeader
    {
        qint32 previewSize = 0;
        QString fileTime;
        QString accountId;
        QString password;
    };

    static UploadPlan printFile(const QString &path, Link link);
    static UploadPlan printServerJob(const QString &path, const JobHeader &header, Link link);
    static UploadPlan materialFile(const QString &path);
    static UploadPlan firmware(const QString &path, Link link);

    // A missing or unreadable file reads as empty.
    static QByteArray readWhole(const QString &path);
};

} // namespace reruz
