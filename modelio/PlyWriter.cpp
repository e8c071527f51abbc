/*
 * Collects a header declaration, then encodes a stream of plain numbers against it. The calls go
 * create(), the add functions, writeHeader(), write() once per value, close(). The element,
 * instance, property and list counters say what the next number means; write() checks it against
 * that type, appendValue() encodes it and advance() moves the counters. Output gathers in m_buffer
 * and goes to the QSaveFile in large pieces. The first failure sets m_failed, after which write()
 * refuses values and close() discards the file.
 */
#include "PlyWriter.h"
#include "platform/WholeFileCommit.h"

#include <QtEndian>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
// Bytes gathered in memory before they go to the file, 1048576.
constexpr int FlushSize = 1 << 20;
}

// The failed state is never reset, so even a refused add call makes close() discard the output.
bool PlyWriter::fail(const QString &text)
{
    m_error = text;
    m_failed = true;
    return false;
}

bool PlyWriter::failOnFile(const QString &text)
{
    // Captures the state of m_file for writeFailure(); failures that go straight to fail() leave
    // that field alone.
    m_writeFailure = FileWriteFailure::of(m_file);
    return fail(text);
}

bool PlyWriter::create(const QString &path, PlyStorage storage)
{
    m_storage = storage;
    m_file.setFileName(path);
    // QSaveFile writes to a temporary file, so an existing target stays untouched until the commit
    // in close().
    if (!m_file.open(QIODevice::WriteOnly))
        return failOnFile(QStringLiteral("Unable to create file"));
    return true;
}

bool PlyWriter::addComment(const QByteArray &text)
{
    if (m_headerWritten)
        return fail(QStringLiteral("Header already written"));
    QByteArray line = text;
    // A line break would start a header line of its own.
    line.replace('\n', ' ').replace('\r', ' ');
    m_comments.append(line);
    return true;
}

bool PlyWriter::addElement(const QByteArray &name, std::int64_t count)
{
    // Header words are separated by spaces, so a name containing one would add a word to the
    // element line.
    if (m_headerWritten || count < 0 || name.isEmpty() || name.contains(' '))
        return fail(QStringLiteral("Bad element"));
    m_elements.push_back({name, count, {}});
    return true;
}

bool PlyWriter::addScalarProperty(const QByteArray &name, PlyType type)
{
    if (m_headerWritten || m_elements.empty() || type == PlyType::Invalid)
        return fail(QStringLiteral("Bad property"));
    m_elements.back().properties.push_back({name, type, false, PlyType::Invalid});
    return true;
}

bool PlyWriter::addListProperty(const QByteArray &name, PlyType lengthType, PlyType valueType)
{
    if (m_headerWritten || m_elements.empty() || !plyTypeIsInteger(lengthType) || valueType == PlyType::Invalid)
        return fail(QStringLiteral("Bad property"));
    m_elements.back().properties.push_back({name, valueType, true, lengthType});
    return true;
}

bool PlyWriter::writeHeader()
{
    if (!m_file.isOpen() || m_headerWritten || m_failed)
        return fail(QStringLiteral("Cannot write header"));
    m_buffer += "ply\nformat ";
    m_buffer += m_storage == PlyStorage::Ascii             ? "ascii"
                : m_storage == PlyStorage::BinaryBigEndian ? "binary_big_endian"
                                                           : "binary_little_endian";
    m_buffer += " 1.0\n";
    for (const QByteArray &c : qAsConst(m_comments))
        m_buffer += "comment " + c + '\n';
    for (const PlyElement &e : m_elements) {
        m_buffer += "element " + e.name + ' ' + QByteArray::number(qlonglong(e.count)) + '\n';
        for (const PlyProperty &p : e.properties) {
            m_buffer += "property ";
            if (p.isList)
                m_buffer += QByteArray("list ") + plyTypeWord(p.lengthType) + ' ';
            m_buffer += QByteArray(plyTypeWord(p.type)) + ' ' + p.name + '\n';
        }
    }
    m_buffer += "end_header\n";
    m_headerWritten = true;
    // From here on m_element is either past the end or at an element with at least one instance
    // and one property. write() relies on this when it indexes the properties unchecked.
    m_element = 0;
    m_instance = 0;
    m_property = 0;
    m_listRemaining = -1;
    // Skip elements without instances or properties.
    while (m_element < m_elements.size()
           && (m_elements[m_element].count == 0 || m_elements[m_element].properties.empty()))
        ++m_element;
    return flushBuffer(false);
}

void PlyWriter::appendValue(PlyType type, double value)
{
    if (m_storage == PlyStorage::Ascii) {
        char text[64];
        std::to_chars_result r;
        // Without a format argument to_chars gives the shortest text that reads back as the same
        // value. Float32 is narrowed first, so the float nearest 0.1 is written as 0.1 without the
        // extra digits of its double.
        if (plyTypeIsInteger(type))
            r = std::to_chars(text, text + sizeof text, static_cast<long long>(std::trunc(value)));
        else if (type == PlyType::Float32)
            r = std::to_chars(text, text + sizeof text, float(value));
        else
            r = std::to_chars(text, text + sizeof text, value);
        m_buffer.append(text, int(r.ptr - text));
        m_buffer += ' ';
        return;
    }
    const bool big = m_storage == PlyStorage::BinaryBigEndian;
    uchar raw[8];
    int size = plyTypeSize(type);
    auto put16 = [&](quint16 v) { big ? qToBigEndian(v, raw) : qToLittleEndian(v, raw); };
    auto put32 = [&](quint32 v) { big ? qToBigEndian(v, raw) : qToLittleEndian(v, raw); };
    // write() has already checked the range, so the integer casts only drop a fraction: 2.9
    // becomes 2, as in the text branch.
    switch (type) {
    case PlyType::Int8: raw[0] = uchar(qint8(value)); break;
    case PlyType::UInt8: raw[0] = uchar(value); break;
    case PlyType::Int16: put16(quint16(qint16(value))); break;
    case PlyType::UInt16: put16(quint16(value)); break;
    case PlyType::Int32: put32(quint32(qint32(value))); break;
    case PlyType::UInt32: put32(quint32(value)); break;
    case PlyType::Float32: {
        const float f = float(value);
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        put32(bits);
        break;
    }
    case PlyType::Float64: {
        quint64 bits;
        std::memcpy(&bits, &value, 8);
        big ? qToBigEndian(bits, raw) : qToLittleEndian(bits, raw);
        break;
    }
    case PlyType::Invalid: size = 0; break;
    }
    m_buffer.append(reinterpret_cast<const char *>(raw), size);
}

// Called once a property is complete, whether a scalar, the last list value or a zero length.
// Counts properties first, then instances, then elements.
void PlyWriter::advance()
{
    const PlyElement &e = m_elements[m_element];
    m_listRemaining = -1;
    if (++m_property < e.properties.size())
        return;
    m_property = 0;
    if (m_storage == PlyStorage::Ascii) {
        // The last value left a blank behind it, which the line feed replaces. This needs that
        // blank to be still in m_buffer, so write() calls advance() before flushBuffer().
        m_buffer.chop(1);
        m_buffer += '\n';
    }
    if (++m_instance < e.count)
        return;
    m_instance = 0;
    do {
        ++m_element;
    } while (m_element < m_elements.size()
             && (m_elements[m_element].count == 0 || m_elements[m_element].properties.empty()));
}

bool PlyWriter::write(double value)
{
    if (m_failed || !m_headerWritten)
        return false;
    if (m_element >= m_elements.size())
        return fail(QStringLiteral("More values than the header declares"));
    const PlyProperty &p = m_elements[m_element].properties[m_property];
    // A negative m_listRemaining marks this number as the length. For a triangle, write(3) sets it
    // to 3, and the three indices count it down to 0, where advance() sets it back to -1.
    if (p.isList && m_listRemaining < 0) {
        if (value < 0 || !plyValueFits(p.lengthType, value))
            return fail(QStringLiteral("List length out of range"));
        appendValue(p.lengthType, value);
        m_listRemaining = std::int64_t(value);
        // An empty list has no values to wait for, so the property ends with its length.
        if (m_listRemaining == 0)
            advance();
        return flushBuffer(false);
    }
    if (!plyValueFits(p.type, value))
        return fail(QStringLiteral("Value out of range for '%1'").arg(QString::fromLatin1(p.name)));
    appendValue(p.type, value);
    // The short circuit leaves the counter untouched for scalars.
    if (!p.isList || --m_listRemaining == 0)
        advance();
    return flushBuffer(false);
}

bool PlyWriter::flushBuffer(bool force)
{
    if (m_buffer.size() < FlushSize && !force)
        return true;
    // A short write counts as a failure, since the rest of the data would follow a gap.
    if (m_file.write(m_buffer) != m_buffer.size())
        return failOnFile(QStringLiteral("Write error"));
    m_buffer.clear();
    return true;
}

bool PlyWriter::close()
{
    if (!m_file.isOpen())
        return false;
    // Complete means that the position has run past the last element. Elements without instances
    // or properties are skipped on the way and need no values.
    const bool complete = m_headerWritten && !m_failed && m_element >= m_elements.size();
    if (!complete || !flushBuffer(true)) {
        // After cancelWriting(), commit() discards the temporary file and leaves the target as it
        // was.
        m_file.cancelWriting();
        m_file.commit();
        // An earlier failure keeps its own text; only a plain shortage of values is reported here.
        if (!m_failed)
            fail(QStringLiteral("Fewer values than the header declares"));
        return false;
    }
    if (!commitWholeFile(m_file))
        return failOnFile(QStringLiteral("Write error"));
    return true;
}
