/*
 * Turns the byte stream of one upload into a finished file and the replies its sender waits for.
 * An announce line goes to start(), arriving bytes go to feed() while isReceiving() holds, and
 * takeFinished() hands the result over once. Bytes of an incomplete frame wait in m_frame between
 * calls, so a frame may be cut anywhere on its way in. Accepted frames alone extend m_file.data,
 * and its size measured against m_expectedSize decides when the transfer is over.
 */
#include "UploadReceiver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <zlib.h>

namespace {

const char *const kAnnounceKinds[] = {"upload", "firmware", "printserverupload", "materialupload"};

quint32 bigEndianAt(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + offset));
}

} // namespace

bool UploadReceiver::isAnnounce(const QByteArray &command)
{
    if (isMaterialQuery(command))
        return false;
    for (const char *kind : kAnnounceKinds)
        if (command.startsWith(QByteArray("DAZe3/") + kind + '='))
            return true;
    return false;
}

bool UploadReceiver::isMaterialQuery(const QByteArray &command)
{
    return command.startsWith("DAZe3/materialupload=") && !command.contains(',');
}

bool UploadReceiver::start(const QByteArray &announce)
{
    // Expects a line that isAnnounce() accepts, as the prefix is skipped unchecked: in
    // "DAZe3/upload=a,10" equals is 12, kind "upload" and value "a,10".
    const int equals = announce.indexOf('=');
    const QString kind = QString::fromLatin1(announce.mid(6, equals - 6));
    const QByteArray value = announce.mid(equals + 1);
    bool ok = false;
    qint64 size = 0;
    QString name;
    if (kind == QLatin1String("printserverupload")) {
        const QJsonObject header = QJsonDocument::fromJson(value).object();
        name = header.value(QLatin1String("filename")).toString();
        // A missing or non-numeric size becomes -1 and is refused below, while 0 stays a valid
        // size.
        size = qint64(header.value(QLatin1String("filesize")).toDouble(-1));
        ok = size >= 0;
    } else {
        // The last comma counts because names may hold commas: "cube,1.3w,10000" splits into
        // "cube,1.3w" and 10000.
        const int comma = value.lastIndexOf(',');
        name = QString::fromLatin1(value.left(comma));
        size = value.mid(comma + 1).toLongLong(&ok);
        ok = ok && comma > 0 && size >= 0;
    }
    if (!ok)
        return false;
    m_file = File {kind, name, QByteArray(), {}};
    m_expectedSize = size;
    m_nextIndex = 0;
    m_frame.clear();
    // An empty file has no frames to wait for, so it is done at once.
    m_receiving = size > 0;
    m_done = size == 0;
    return true;
}

void UploadReceiver::abandon()
{
    m_receiving = false;
    m_frame.clear();
}

QByteArray UploadReceiver::feed(const QByteArray &bytes, const QByteArray &refusal)
{
    QByteArray replies;
    m_frame += bytes;
    while (m_receiving && m_frame.size() >= 8) {
        const quint32 index = bigEndianAt(m_frame, 0);
        const quint32 length = bigEndianAt(m_frame, 4);
        const qint64 remaining = m_expectedSize - m_file.data.size();
        // Judged from the header alone, before the body is awaited, so a bad length never makes
        // the receiver wait for bytes that will not come.
        if (length == 0 || length > kLargestBlock || length > remaining) {
            // Framing lost: the transfer cannot go on.
            m_receiving = false;
            m_frame.clear();
            return replies + "E0\n";
        }
        if (m_frame.size() < int(length) + 12)
            break;
        const QByteArray data = m_frame.mid(8, int(length));
        const quint32 checksum = bigEndianAt(m_frame, 8 + int(length));
        // The frame leaves the buffer before the verdict, so after a refusal or "E35" the next
        // header again sits at offset 0.
        m_frame.remove(0, int(length) + 12);
        if (!refusal.isEmpty()) {
            replies += refusal;
            continue;
        }
        // The serial firmware upload sends no checksum (four zero bytes).
        const bool checksumOk = checksum == crc32(data) || (checksum == 0 && m_file.kind == QLatin1String("firmware"));
        // m_nextIndex stays put here, so the resent frame must carry the same index.
        if (index != m_nextIndex || !checksumOk) {
            replies += "E35\n";
            continue;
        }
        m_file.data += data;
        m_file.blockSizes.append(data.size());
        ++m_nextIndex;
        replies += "ok\n";
        if (m_file.data.size() == m_expectedSize) {
            m_receiving = false;
            m_done = true;
        }
    }
    return replies;
}

bool UploadReceiver::takeFinished(File *file)
{
    if (!m_done)
        return false;
    m_done = false;
    *file = m_file;
    return true;
}

quint32 UploadReceiver::crc32(const QByteArray &data)
{
    return quint32(::crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}
