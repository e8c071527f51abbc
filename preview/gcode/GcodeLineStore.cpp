#include "preview/gcode/GcodeLineStore.h"

#include "preview/gcode/WholeFileRead.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// Appends the Latin-1 of a UTF-8 line, as QString::toLatin1 gives it.
void appendLatin1(const char *begin, const char *end, QByteArray &out)
{
    const QString text = QString::fromUtf8(begin, int(end - begin));
    for (const QChar c : text)
        out.append(c.unicode() < 256 ? char(c.unicode()) : '?');
}

} // namespace

GcodeLineStore GcodeLineStore::fromText(QByteArray utf8, LineEnds ends)
{
    GcodeLineStore store;
    store.m_dropCr = ends == LineEnds::FileLines;
    if (ends == LineEnds::FileLines && utf8.isEmpty())
        return store;
    if (ends == LineEnds::KeepCr || !utf8.endsWith('\n'))
        utf8.append('\n');
    store.m_text = std::move(utf8);
    store.indexFrom(0);
    return store;
}

GcodeLineStore GcodeLineStore::fromLines(const QStringList &lines)
{
    GcodeLineStore store;
    for (const QString &line : lines) {
        store.m_starts.append(quint32(store.m_text.size()));
        store.m_text += line.toUtf8();
        store.m_text += '\n';
    }
    if (!lines.isEmpty())
        store.m_starts.append(quint32(store.m_text.size()));
    return store;
}

bool GcodeLineStore::readFile(const QString &path, GcodeLineStore &result)
{
    // Straight into a buffer with room for a last LF, so that neither the
    // read nor the line end makes a second copy of the text.
    QByteArray text;
    if (!voz::gcode::readWholeFile(path, text, 1))
        return false;
    result = fromText(std::move(text), LineEnds::FileLines);
    return true;
}

// Indexes the lines of m_text from offset, which starts a line.
void GcodeLineStore::indexFrom(int offset)
{
    const char *const base = m_text.constData();
    const char *const end = base + m_text.size();
    m_starts.reserve(m_starts.size() + int(std::count(base + offset, end, '\n')) + 1);
    if (!m_starts.isEmpty())
        m_starts.removeLast();
    for (const char *p = base + offset; p < end;) {
        m_starts.append(quint32(p - base));
        p = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p))) + 1;
    }
    m_starts.append(quint32(m_text.size()));
}

std::string_view GcodeLineStore::lineBytes(int i) const
{
    const quint32 begin = m_starts.at(i);
    quint32 end = m_starts.at(i + 1) - 1;
    if (m_dropCr && end > begin && m_text.at(int(end - 1)) == '\r')
        --end;
    return std::string_view(m_text.constData() + begin, end - begin);
}

QStringList GcodeLineStore::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (int i = 0; i < size(); ++i)
        lines.append(line(i));
    return lines;
}

// A FileLines store rewritten as KeepCr, so that KeepCr text can follow it.
void GcodeLineStore::keepCrOnly()
{
    if (!m_dropCr)
        return;
    const GcodeLineStore old = *this;
    clear();
    m_text.reserve(int(old.textBytes()));
    for (int i = 0; i < old.size(); ++i) {
        m_starts.append(quint32(m_text.size()));
        m_text += old.lineView(i);
        m_text += '\n';
    }
    if (!old.isEmpty())
        m_starts.append(quint32(m_text.size()));
}

void GcodeLineStore::appendText(const QByteArray &utf8)
{
    keepCrOnly();
    const int offset = m_text.size();
    m_text.reserve(offset + utf8.size() + 1);
    m_text += utf8;
    m_text += '\n';
    indexFrom(offset);
}

void GcodeLineStore::clear()
{
    m_text = QByteArray();
    m_starts = QVector<quint32>();
    m_dropCr = false;
}

bool GcodeLineStore::writeLatin1(QIODevice &device, int from) const
{
    // Millions of lines: copied into one buffer written out whenever it
    // fills; only a line with a byte beyond ASCII goes through QString.
    constexpr int chunk = 1 << 20;
    QByteArray buffer(chunk, Qt::Uninitialized);
    char *to = buffer.data();
    int used = 0;
    QByteArray converted;
    for (int i = std::max(from, 0); i < size(); ++i) {
        const std::string_view line = lineBytes(i);
        const char *p = line.data();
        int n = int(line.size());
        if (used + n + 2 > buffer.size()) {
            if (device.write(to, used) != used)
                return false;
            used = 0;
            if (n + 2 > buffer.size()) {
                buffer.resize(n + 2);
                to = buffer.data();
            }
        }
        if (std::any_of(p, p + n, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            // The Latin-1 of a UTF-8 text is never longer than it.
            converted.resize(0);
            appendLatin1(p, p + n, converted);
            p = converted.constData();
            n = converted.size();
        }
        std::memcpy(to + used, p, std::size_t(n));
        to[used + n] = '\r';
        to[used + n + 1] = '\n';
        used += n + 2;
    }
    return used == 0 || device.write(to, used) == used;
}

bool GcodeLineStore::operator==(const GcodeLineStore &other) const
{
    if (size() != other.size())
        return false;
    if (m_dropCr == other.m_dropCr)
        return m_text == other.m_text;
    for (int i = 0; i < size(); ++i)
        if (lineBytes(i) != other.lineBytes(i))
            return false;
    return true;
}
