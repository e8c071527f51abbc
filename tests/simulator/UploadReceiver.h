#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The printer's side of a block upload: after an announce line ("upload=",
// "firmware=", "printserverupload=", "materialupload=") the file arrives in
// frames of index (4 bytes), length n (4), n data bytes and their CRC-32 (4),
// big-endian. Each good frame is answered "ok"; a frame whose checksum or
// index is wrong is answered "E35" so the sender resends it.
class UploadReceiver
{
public:
    struct File
    {
        QString kind;   // "upload", "firmware", "printserverupload", "materialupload"
        QString name;
        QByteArray data;
        QList<int> blockSizes;   // data bytes of each accepted frame
    };

    static bool isAnnounce(const QByteArray &command);
    // "materialupload=" with a bare name: a question for material data.
    static bool isMaterialQuery(const QByteArray &command);

    // Begins a transfer; false when the announce carries no usable size.
    bool start(const QByteArray &announce);
    bool isReceiving() const { return m_receiving; }
    // Takes frame bytes as they arrive and returns the replies for the
    // frames completed by them. With a refusal, every frame is answered
    // with it and its data is not kept.
    QByteArray feed(const QByteArray &bytes, const QByteArray &refusal = QByteArray());
    // No frame begun: what arrives now starts a frame or a command line.
    bool atFrameBoundary() const { return m_frame.isEmpty(); }
    // The sender gave the transfer up; what it kept so far is dropped.
    void abandon();
    // True once after a transfer completed; the file is then in `finished()`.
    bool takeFinished(File *file);

    static quint32 crc32(const QByteArray &data);

private:
    static constexpr quint32 kLargestBlock = 262144;

    bool m_receiving = false;
    bool m_done = false;
    File m_file;
    qint64 m_expectedSize = 0;
    quint32 m_nextIndex = 0;
    QByteArray m_frame;
};
