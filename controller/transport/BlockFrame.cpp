#include "controller/transport/BlockFrame.h"

#include <QtEndian>
#include <zlib.h>

namespace reruz {

quint32 BlockFrame::crc32(const QByteArray &data)
{
    return quint32(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.constData()),
                           uInt(data.size())));
}

QByteArray BlockFrame::build(quint32 index, const QByteArray &data, bool zeroChecksum)
{
    QByteArray frame(8 + data.size() + 4, '\0');
    char *out = frame.data();
    qToBigEndian<quint32>(index, out);
    qToBigEndian<quint32>(quint32(data.size()), out + 4);
    memcpy(out + 8, data.constData(), size_t(data.size()));
    qToBigEndian<quint32>(zeroChecksum ? 0u : crc32(data), out + 8 + data.size());
    return frame;
}

} // namespace reruz
