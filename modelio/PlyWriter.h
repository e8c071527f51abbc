#pragma once
// Compact PLY writer: declare comments, elements and properties, write the
// header, then pass every value in element and property order (a list as its
// length followed by its values). The file appears only when close() finds
// every declared value written and the disk accepted all of it.
#include "FileWriteFailure.h"
#include "PlyTypes.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class PlyWriter
{
public:
    PlyWriter() = default;
    PlyWriter(const PlyWriter &) = delete;
    PlyWriter &operator=(const PlyWriter &) = delete;

    bool create(const QString &path, PlyStorage storage);
    bool addComment(const QByteArray &text);
    bool addElement(const QByteArray &name, std::int64_t count);
    bool addScalarProperty(const QByteArray &name, PlyType type);
    bool addListProperty(const QByteArray &name, PlyType lengthType, PlyType valueType);
    bool writeHeader();
    // false for a value outside its type's range or beyond the declared data.
    bool write(double value);
    bool close();
    QString error() const { return m_error; }
    // Why the file could not be created or written; None for other failures.
    FileWriteFailure writeFailure() const { return m_writeFailure; }

private:
    bool fail(const QString &text);
    bool failOnFile(const QString &text);
    bool flushBuffer(bool force);
    void appendValue(PlyType type, double value);
    void advance();

    QSaveFile m_file;
    PlyStorage m_storage = PlyStorage::BinaryLittleEndian;
    std::vector<PlyElement> m_elements;
    QList<QByteArray> m_comments;
    QByteArray m_buffer;
    bool m_headerWritten = false;
    bool m_failed = false;
    // Position of the next value.
    std::size_t m_element = 0;
    std::int64_t m_instance = 0;
    std::size_t m_property = 0;
    std::int64_t m_listRemaining = -1;  // -1: the next value is a list's length
    QString m_error;
    FileWriteFailure m_writeFailure;
};
