#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace reruz {

// One upload block on the wire: index and length (big-endian, 4 bytes
// each), the data, and the data's CRC-32 (zlib's) or four zero bytes.
class BlockFrame
{
public:
    static QByteArray build(quint32 index, const QByteArray &data, bool zeroChecksum = false);
    static quint32 crc32(const QByteArray &data);
};

} // namespace reruz
