/*
 * Keeps at most one text note open and writes quoted key and value lines to it. createNote must
 * succeed before writeNoteLine has an effect; a further createNote or the destructor closes the
 * open note first. The stream writes through a raw pointer to the file, so the two are created and
 * released as a pair.
 */
#include "slicing/core/VurLogWriter.h"

#include <QDebug>
#include <QDir>

VurLogWriter::VurLogWriter()
    : m_keys{QStringLiteral("Printer_Name"),      QStringLiteral("Machine_Code"),
             QStringLiteral("Nozzle_Name_1"),     QStringLiteral("Nozzle_Name_2"),
             QStringLiteral("Nozzle_Diameter_1"), QStringLiteral("Nozzle_Diameter_2"),
             QStringLiteral("Quality"),           QStringLiteral("Filament_Name_1"),
             QStringLiteral("Filament_Name_2")}
{
}

VurLogWriter::~VurLogWriter()
{
    closeNote();
}

bool VurLogWriter::noteFileExists(const QString &path)
{
    return QFile::exists(path);
}

bool VurLogWriter::createNote(const QString &fileName, const QString &folder)
{
    qDebug() << "VurLogWriter::createNote file name = " << fileName;
    qDebug() << "VurLogWriter::createNote file path = " << folder;
    // mkdir makes only the last folder of the path, so its parent must already exist; otherwise
    // the open below fails and false is returned.
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    const QString path = folder + QLatin1Char('/') + fileName;
    // The old note is closed before the new file is opened, so a failed open leaves no note and
    // later lines are dropped.
    closeNote();
    auto file = std::make_unique<QFile>(path);
    // Truncate first, then append, so each slice leaves only its own lines.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "VurLogWriter::createNote : file open fail...";
        qDebug() << "VurLogWriter::createNote Error message : " << file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_stream = std::make_unique<QTextStream>(m_file.get());
    qDebug() << "VurLogWriter::createNote : file writer create cussess!!!";
    return true;
}

void VurLogWriter::writeNoteLine(const QString &key, const QString &value)
{
    if (!m_stream)
        return;
    // The note keeps the line ends of the platform it was first written on.
    *m_stream << '"' << key << "\" \"" << value << "\" \r\n";
    m_stream->flush();
}

void VurLogWriter::closeNote()
{
    if (m_stream)
        m_stream->flush();
    // The stream goes first because it holds a pointer to the file.
    m_stream.reset();
    if (m_file)
        m_file->close();
    m_file.reset();
}
