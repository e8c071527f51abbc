#include "preview/gcode/WholeFileRead.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace voz::gcode {

namespace {
// Each piece a few milliseconds of copying on a busy core.
constexpr qint64 kPieceBytes = qint64(4) << 20;
} // namespace

bool readWholeFile(const QString &path, QByteArray &bytes, int spare)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    if (size <= 0 || file.isSequential()) {
        bytes = file.readAll();
        return true;
    }
    if (size > qint64(std::numeric_limits<int>::max()) - spare)
        return false;
    // Straight into a buffer of the file's size: no second copy.
    bytes.clear();
    bytes.reserve(int(size) + spare);
    bytes.resize(int(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 read = file.read(bytes.data() + done, std::min(kPieceBytes, size - done));
        if (read <= 0)
            return false;
        done += read;
    }
    return true;
}

} // namespace voz::gcode
