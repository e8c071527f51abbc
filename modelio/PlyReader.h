#pragma once
// Compact PLY reader: parses the header, then walks the data (ASCII or
// binary in either byte order) and hands every value of the properties a
// caller registered to its callback. A list property is delivered as one call
// for its length (valueIndex -1) followed by one call per value.
#include "PlyTypes.h"

#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

struct PlyArgument
{
    long item = 0;              // the number given at registration
    std::int64_t instance = 0;  // index of the element instance
    std::int64_t length = 1;    // list length; 1 for scalars
    std::int64_t valueIndex = 0;  // -1 for the length of a list
    double value = 0;
};

// Returning false stops the read as a failure.
using PlyReadCallback = std::function<bool(const PlyArgument &)>;

class PlyReader
{
public:
    PlyReader();
    ~PlyReader();
    PlyReader(const PlyReader &) = delete;
    PlyReader &operator=(const PlyReader &) = delete;

    bool open(const QString &path);
    bool readHeader();
    // false when the element or property is not in the header.
    bool setReadCallback(const QByteArray &element, const QByteArray &property, PlyReadCallback callback,
                         long item);
    bool read();
    void close();

    const std::vector<PlyElement> &elements() const { return m_elements; }
    const QList<QByteArray> &comments() const { return m_comments; }
    const QList<QByteArray> &objInfos() const { return m_objInfos; }
    PlyStorage storage() const { return m_storage; }
    QString error() const { return m_error; }

private:
    struct Cursor;
    bool fail(const QString &text);
    bool readElement(Cursor &cursor, std::size_t elementIndex);
    bool nextValue(Cursor &cursor, PlyType type, double &value);

    QFile m_file;
    const uchar *m_data = nullptr;  // mapped file, or m_buffer
    qint64 m_size = 0;
    QByteArray m_buffer;
    qint64 m_dataStart = 0;
    PlyStorage m_storage = PlyStorage::Ascii;
    std::vector<PlyElement> m_elements;
    std::vector<std::vector<std::pair<PlyReadCallback, long>>> m_callbacks;  // per element, per property
    QList<QByteArray> m_comments;
    QList<QByteArray> m_objInfos;
    QString m_error;
};
