// Fuzz target: the print file's settings header reader on arbitrary lines.
#include "preview/gcode/GcodeHeaderReader.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QStringList lines = text.split(QLatin1Char('\n'));
    GcodeHeaderReader reader;
    reader.dualNozzleMode = (data[0] & 1) != 0;
    reader.setLines(lines);
    reader.readGcodeHeader();
    if (reader.activeNozzle != 1 && reader.activeNozzle != 2)
        std::abort();
    if (reader.remainingLines().size() > lines.size())
        std::abort();
    return 0;
}
