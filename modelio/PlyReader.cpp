/*
 * Holds the file as one run of bytes, parses the text header into elements and properties, then
 * walks the data value by value. The calls go open(), readHeader(), setReadCallback(), read():
 * readHeader() empties the callback table and sizes it to the elements, so callbacks can be
 * registered only after it. read() takes the elements in header order, readElement() their
 * instances and properties, and nextValue() decodes one number and moves the shared cursor on.
 * Failures in opening, parsing and reading end in fail(), which keeps the text for error() and
 * returns false up the chain.
 */
#include "PlyReader.h"

#include <QtEndian>
#include <charconv>
#include <cstring>

// Byte offset into m_data, passed by reference so that each decoded value sets the start of the
// next.
struct PlyReader::Cursor
{
    qint64 pos = 0;
};

PlyReader::PlyReader() = default;

PlyReader::~PlyReader()
{
    close();
}

// Only a mapped pointer may go to unmap(), hence the comparison with the buffer. The parsed
// elements, the callbacks and the error text stay as they are.
void PlyReader::close()
{
    if (m_file.isOpen()) {
        if (m_data && m_data != reinterpret_cast<const uchar *>(m_buffer.constData()))
            m_file.unmap(const_cast<uchar *>(m_data));
        m_file.close();
    }
    m_data = nullptr;
    m_size = 0;
    m_buffer.clear();
}

bool PlyReader::fail(const QString &text)
{
    m_error = text;
    return false;
}

bool PlyReader::open(const QString &path)
{
    // Releasing the earlier file first leaves m_data null if the open fails, and readHeader() then
    // refuses to run.
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Unable to open file"));
    m_size = m_file.size();
    // An empty file is not mapped, and map() can fail on others; both cases fall back to m_buffer.
    // The parsing code then needs only m_data and m_size, whichever source is behind them.
    m_data = m_size > 0 ? m_file.map(0, m_size) : nullptr;
    if (!m_data) {
        m_buffer = m_file.readAll();
        m_size = m_buffer.size();
        m_data = reinterpret_cast<const uchar *>(m_buffer.constData());
    }
    return true;
}

bool PlyReader::readHeader()
{
    m_elements.clear();
    m_callbacks.clear();
    m_comments.clear();
    m_objInfos.clear();
    if (!m_data)
        return fail(QStringLiteral("No file open"));
    qint64 pos = 0;
    bool first = true;
    bool formatSeen = false;
    while (pos < m_size) {
        // Lines are cut at line feeds and lose a trailing carriage return below, so both line
        // endings work. A last line without a line feed fails, even if it reads end_header.
        const uchar *nl = static_cast<const uchar *>(std::memchr(m_data + pos, '\n', std::size_t(m_size - pos)));
        if (!nl)
            return fail(QStringLiteral("Header ends before end_header"));
        QByteArray line(reinterpret_cast<const char *>(m_data + pos), int(nl - (m_data + pos)));
        pos = nl - m_data + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            if (line != "ply")
                return fail(QStringLiteral("Bad magic number. Expected 'ply'"));
            first = false;
            continue;
        }
        // simplified() folds runs of blanks, so the word counts below also hold for padded lines.
        // A blank line gives one empty word, which keeps first() valid, and is ignored by the last
        // branch.
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray &key = words.first();
        if (key == "format") {
            if (words.size() < 3 || words.at(2) != "1.0")
                return fail(QStringLiteral("Unsupported format line"));
            if (words.at(1) == "ascii")
                m_storage = PlyStorage::Ascii;
            else if (words.at(1) == "binary_big_endian")
                m_storage = PlyStorage::BinaryBigEndian;
            else if (words.at(1) == "binary_little_endian")
                m_storage = PlyStorage::BinaryLittleEndian;
            else
                return fail(QStringLiteral("Unknown storage format"));
            formatSeen = true;
        } else if (key == "comment" || key == "obj_info") {
            // Drops the keyword and one separator but keeps the spacing inside the text: for
            // "comment a  b" skip is 8 and "a  b" remains.
            const int skip = key.size() + 1;
            const QByteArray text = line.trimmed().mid(skip);
            (key == "comment" ? m_comments : m_objInfos).append(text);
        } else if (key == "element") {
            bool ok = false;
            PlyElement e;
            if (words.size() != 3)
                return fail(QStringLiteral("Bad element line"));
            e.name = words.at(1);
            e.count = words.at(2).toLongLong(&ok);
            if (!ok || e.count < 0)
                return fail(QStringLiteral("Bad element count"));
            m_elements.push_back(e);
        } else if (key == "property") {
            if (m_elements.empty())
                return fail(QStringLiteral("Property before any element"));
            PlyProperty p;
            // Three words are a scalar, as in "property float x". Five are a list, as in "property
            // list uchar int vertex_indices", where uchar types the length and int the values.
            if (words.size() == 3) {
                p.type = plyTypeFromWord(words.at(1));
                p.name = words.at(2);
            } else if (words.size() == 5 && words.at(1) == "list") {
                p.isList = true;
                p.lengthType = plyTypeFromWord(words.at(2));
                p.type = plyTypeFromWord(words.at(3));
                p.name = words.at(4);
                if (!plyTypeIsInteger(p.lengthType))
                    return fail(QStringLiteral("List length must be an integer type"));
            } else {
                return fail(QStringLiteral("Bad property line"));
            }
            if (p.type == PlyType::Invalid)
                return fail(QStringLiteral("Unknown property type"));
            m_elements.back().properties.push_back(p);
        } else if (key == "end_header") {
            if (!formatSeen)
                return fail(QStringLiteral("Missing format line"));
            // pos already stands behind the line feed of end_header, on the first data byte. Each
            // property gets an empty callback slot, so m_callbacks[e][p] belongs to
            // m_elements[e].properties[p].
            m_dataStart = pos;
            m_callbacks.resize(m_elements.size());
            for (std::size_t i = 0; i < m_elements.size(); ++i)
                m_callbacks[i].resize(m_elements[i].properties.size());
            return true;
        } else if (!line.trimmed().isEmpty()) {
            return fail(QStringLiteral("Unknown header line"));
        }
    }
    return fail(QStringLiteral("Header ends before end_header"));
}

// Searches only the first element of that name and takes its first matching property, so later
// duplicates are out of reach. Registering a property again replaces its callback.
bool PlyReader::setReadCallback(const QByteArray &element, const QByteArray &property, PlyReadCallback callback,
                                long item)
{
    for (std::size_t e = 0; e < m_elements.size() && e < m_callbacks.size(); ++e) {
        if (m_elements[e].name != element)
            continue;
        const auto &props = m_elements[e].properties;
        for (std::size_t p = 0; p < props.size(); ++p) {
            if (props[p].name == property) {
                m_callbacks[e][p] = {std::move(callback), item};
                return true;
            }
        }
        return false;
    }
    return false;
}

// Decodes one value into a double, which holds every integer type used here exactly. In text files
// an integer property's value must also lie within the range of its type.
bool PlyReader::nextValue(Cursor &cursor, PlyType type, double &value)
{
    if (m_storage == PlyStorage::Ascii) {
        qint64 p = cursor.pos;
        // Line feeds count as ordinary blanks, so the header's counts alone, not the line breaks,
        // decide which property a value belongs to.
        while (p < m_size && (m_data[p] == ' ' || m_data[p] == '\t' || m_data[p] == '\n' || m_data[p] == '\r'))
            ++p;
        qint64 end = p;
        while (end < m_size && !(m_data[end] == ' ' || m_data[end] == '\t' || m_data[end] == '\n' || m_data[end] == '\r'))
            ++end;
        if (p == end)
            return false;
        const char *b = reinterpret_cast<const char *>(m_data + p);
        const char *e = reinterpret_cast<const char *>(m_data + end);
        // std::from_chars takes a minus sign but no plus sign, so "+1.5" is parsed from the 1.
        if (*b == '+')
            ++b;
        const auto res = std::from_chars(b, e, value);
        // The whole word must be consumed: "12abc" stops at the a and is refused.
        if (res.ec != std::errc() || res.ptr != e)
            return false;
        cursor.pos = end;
        return !plyTypeIsInteger(type) || plyValueFits(type, value);
    }
    // Size 0 marks an invalid type. Checking the end before the copy makes a truncated file fail
    // instead of being read past its last byte.
    const int size = plyTypeSize(type);
    if (size == 0 || cursor.pos + size > m_size)
        return false;
    // Binary values are packed without padding and may start at any address, so they are copied
    // out before being converted.
    uchar raw[8];
    std::memcpy(raw, m_data + cursor.pos, std::size_t(size));
    cursor.pos += size;
    const bool big = m_storage == PlyStorage::BinaryBigEndian;
    auto u16 = [&] { return big ? qFromBigEndian<quint16>(raw) : qFromLittleEndian<quint16>(raw); };
    auto u32 = [&] { return big ? qFromBigEndian<quint32>(raw) : qFromLittleEndian<quint32>(raw); };
    auto u64 = [&] { return big ? qFromBigEndian<quint64>(raw) : qFromLittleEndian<quint64>(raw); };
    switch (type) {
    case PlyType::Int8: value = qint8(raw[0]); break;
    case PlyType::UInt8: value = raw[0]; break;
    // The signed cast restores the sign: the bits 0xFFFE are 65534 as quint16 and -2 as qint16.
    case PlyType::Int16: value = qint16(u16()); break;
    case PlyType::UInt16: value = u16(); break;
    case PlyType::Int32: value = qint32(u32()); break;
    case PlyType::UInt32: value = u32(); break;
    case PlyType::Float32: {
        // Byte order is settled on the integer, then the bits are copied; assigning the integer to
        // the float would convert its numeric value instead.
        const quint32 bits = u32();
        float f;
        std::memcpy(&f, &bits, 4);
        value = f;
        break;
    }
    case PlyType::Float64: {
        const quint64 bits = u64();
        std::memcpy(&value, &bits, 8);
        break;
    }
    case PlyType::Invalid: return false;
    }
    return true;
}

bool PlyReader::readElement(Cursor &cursor, std::size_t elementIndex)
{
    const PlyElement &element = m_elements[elementIndex];
    const auto &callbacks = m_callbacks[elementIndex];
    PlyArgument arg;
    for (std::int64_t i = 0; i < element.count; ++i) {
        arg.instance = i;
        for (std::size_t p = 0; p < element.properties.size(); ++p) {
            const PlyProperty &prop = element.properties[p];
            // A property without a callback is still decoded, because the next value can be found
            // only by passing this one.
            const PlyReadCallback &cb = callbacks[p].first;
            arg.item = callbacks[p].second;
            double v = 0;
            if (!prop.isList) {
                if (!nextValue(cursor, prop.type, v))
                    return fail(QStringLiteral("Error reading '%1' of '%2' number %3")
                                    .arg(QString::fromLatin1(prop.name), QString::fromLatin1(element.name))
                                    .arg(i));
                arg.length = 1;
                arg.valueIndex = 0;
                arg.value = v;
                if (cb && !cb(arg))
                    return fail(QStringLiteral("Aborted by callback"));
                continue;
            }
            // The length decides how many values are consumed, so a bad one ends the read. For "3
            // 7 8 9" the callback gets valueIndex -1 with value 3, then indices 0, 1 and 2 with 7,
            // 8 and 9. An empty list gives the length call alone.
            if (!nextValue(cursor, prop.lengthType, v) || v < 0 || !plyValueFits(prop.lengthType, v))
                return fail(QStringLiteral("Error reading the length of '%1'").arg(QString::fromLatin1(prop.name)));
            const std::int64_t length = std::int64_t(v);
            arg.length = length;
            arg.valueIndex = -1;
            arg.value = double(length);
            if (cb && !cb(arg))
                return fail(QStringLiteral("Aborted by callback"));
            for (std::int64_t k = 0; k < length; ++k) {
                if (!nextValue(cursor, prop.type, v))
                    return fail(QStringLiteral("Error reading a value of '%1'").arg(QString::fromLatin1(prop.name)));
                arg.valueIndex = k;
                arg.value = v;
                if (cb && !cb(arg))
                    return fail(QStringLiteral("Aborted by callback"));
            }
        }
    }
    return true;
}

bool PlyReader::read()
{
    // A header that failed after an element line has elements but no callback slots, which the
    // size comparison catches.
    if (!m_data || m_callbacks.size() != m_elements.size())
        return fail(QStringLiteral("Header not read"));
    // The cursor is local, so each read() starts again at the first data byte. Bytes after the
    // last element are not looked at.
    Cursor cursor;
    cursor.pos = m_dataStart;
    for (std::size_t e = 0; e < m_elements.size(); ++e) {
        if (!readElement(cursor, e))
            return false;
    }
    return true;
}
