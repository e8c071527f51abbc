#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <string_view>

class QIODevice;

// The print G-code held once as its bytes (UTF-8, as the file or the engine
// gave it) with the offset of every line: about four bytes a line over the
// text, where a list of QStrings costs twice the text plus a heap block a
// line. Copies share the text until one of them changes.
class GcodeLineStore
{
public:
    // How a text splits into lines.
    enum class LineEnds {
        // At every LF, as QString::split: a CR before it stays in the line and
        // a text ending in LF has one last, empty line.
        KeepCr,
        // As a file is read line by line: a CR before the LF is dropped, a
        // final LF ends the last line and an empty text has no line.
        FileLines,
    };

    GcodeLineStore() = default;

    static GcodeLineStore fromText(QByteArray utf8, LineEnds ends);
    // Small texts (tests, a few generated lines): joined at LF, KeepCr.
    static GcodeLineStore fromLines(const QStringList &lines);
    // The whole file, split as FileLines, read into one buffer; false when it
    // cannot be opened or read.
    static bool readFile(const QString &path, GcodeLineStore &result);

    int size() const { return m_starts.isEmpty() ? 0 : m_starts.size() - 1; }
    bool isEmpty() const { return size() == 0; }
    // The bytes of the whole store, every line followed by LF.
    qsizetype textBytes() const { return m_text.size(); }

    // Line i without its line end, pointing into the store: valid while the
    // store is neither changed nor destroyed. The string view costs nothing;
    // a QByteArray view costs a heap block in Qt 5.
    std::string_view lineBytes(int i) const;
    QByteArray lineView(int i) const
    {
        const std::string_view bytes = lineBytes(i);
        return QByteArray::fromRawData(bytes.data(), int(bytes.size()));
    }
    QString line(int i) const { return QString::fromUtf8(lineView(i)); }
    QStringList toStringList() const;

    // Splits the text as KeepCr and appends its lines (the slicer's output).
    void appendText(const QByteArray &utf8);
    // Empties the store and gives its memory back.
    void clear();

    // Lines [from, size()) to the device, each as the Latin-1 of its text
    // ('?' for a character beyond it) followed by CR LF, through a bounded
    // buffer. False when a write fails.
    bool writeLatin1(QIODevice &device, int from = 0) const;

    bool operator==(const GcodeLineStore &other) const;
    bool operator!=(const GcodeLineStore &other) const { return !(*this == other); }

private:
    void indexFrom(int offset);
    void keepCrOnly();

    QByteArray m_text;          // every line followed by LF
    QVector<quint32> m_starts;  // start of each line, then m_text.size(); empty for no line
    bool m_dropCr = false;      // FileLines: a CR before a line's LF is not part of it
};
