// The print G-code's line store: the lines it gives against the QString
// splits the program used to keep, and the bytes it writes against the
// per-line Latin-1 the print-file writers made of those.

#include "preview/gcode/GcodeLineStore.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file read line by line: CR LF or LF ends a line, a final line end
// starts no further line.
QStringList fileLines(const QByteArray &text)
{
    // Splitting yields at least one piece, even for empty text. "G21\n" gives "G21" and an empty
    // piece, which is dropped below; empty text ends up with no lines at all.
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (text.isEmpty() || text.endsWith('\n'))
        lines.removeLast();
    // Only one CR is taken off: "G1\r\r" keeps "G1\r". A CR at the very end of the text goes too,
    // even with no LF after it.
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// The reference for writeLatin1: whatever toLatin1 makes of a character outside Latin-1, the store
// has to write the same byte.
QByteArray crLfLatin1(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

// Writes the lines from index "from" on. A failed write returns a marker text, so it shows up as a
// mismatch in the comparison.
QByteArray written(const GcodeLineStore &store, int from = 0)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!store.writeLatin1(buffer, from))
        return "write failed";
    return buffer.data();
}

} // namespace

// Every data row goes through three ways of filling a store: from text, from a list and from a
// file. Each is compared with plain QString splitting.
class TestGcodeLineStore : public QObject
{
    Q_OBJECT

private slots:
    void splitsAsTheLineListsDid_data()
    {
        QTest::addColumn<QByteArray>("text");
        QByteArray many;
        // The remainder runs from 0 to 249, so neighbouring lines differ and their lengths vary.
        for (int i = 0; i < 200000; ++i)
            many += "G1 X" + QByteArray::number(i % 250) + " Y1 E0.1\r\n";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only a line end") << QByteArray("\n");
        QTest::newRow("no final line end") << QByteArray("G21\nG1 X1");
        QTest::newRow("final line end") << QByteArray("G21\nG1 X1\n");
        QTest::newRow("CR LF, empty lines, a lone CR") << QByteArray("; a\r\n\r\n\nG1\r\r\nM104 S200\r");
        // Mixes characters inside Latin-1, the euro sign outside it, and a lone 0xff byte, which
        // is not valid UTF-8.
        QTest::newRow("beyond ASCII") << QByteArray("; Ärger \xe2\x82\xac\n; caf\xc3\xa9\r\nbad \xff byte\n");
        QTest::newRow("a line of 1 MB") << "; start\n" + QByteArray(1 << 20, 'x') + "\nG1 X1\n";
        QTest::newRow("many lines") << many;
    }

    void splitsAsTheLineListsDid()
    {
        QFETCH(QByteArray, text);
        const QStringList split = QString::fromUtf8(text).split(QLatin1Char('\n'));
        // KeepCr splits at LF alone and keeps the empty piece behind a final LF, so "G21\n" counts
        // as two lines.
        const GcodeLineStore keep = GcodeLineStore::fromText(text, GcodeLineStore::LineEnds::KeepCr);
        QCOMPARE(keep.toStringList(), split);
        // The kept CR is an ordinary character, and CR LF is added after it: "; a\r" is written as
        // "; a\r\r\n".
        QCOMPARE(written(keep), crLfLatin1(split));
        QCOMPARE(written(GcodeLineStore::fromLines(split)), crLfLatin1(split));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.gcode"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the text, so readFile sees all of it.
        file.close();
        GcodeLineStore read;
        QVERIFY(GcodeLineStore::readFile(path, read));
        const QStringList expected = fileLines(text);
        QCOMPARE(read.size(), expected.size());
        QCOMPARE(read.toStringList(), expected);
        QCOMPARE(written(read), crLfLatin1(expected));
        // For empty text the start index 1 already lies past the end; the write must still succeed
        // and give nothing.
        QCOMPARE(written(read, 1), crLfLatin1(expected.mid(1)));
    }

    // The slicer's output appends, also after a file's lines and after a clear.
    void appendsTheSlicersOutput()
    {
        GcodeLineStore store = GcodeLineStore::fromText("; header\r\nG21\r\n", GcodeLineStore::LineEnds::FileLines);
        // The copy must not see later appends to the original, which the check on shared confirms.
        const GcodeLineStore shared = store;
        // Appended text starts a new line and keeps its CR, although this store was first split
        // with FileLines: the third line is "G1 X1\r".
        store.appendText("G1 X1\r\n\nG1 X2");
        QCOMPARE(store.toStringList(), (QStringList{"; header", "G21", "G1 X1\r", "", "G1 X2"}));
        QCOMPARE(shared.toStringList(), (QStringList{"; header", "G21"}));
        // Appending nothing still adds one empty line, as splitting an empty string does, taking
        // the count from 5 to 6.
        store.appendText(QByteArray());
        QCOMPARE(store.size(), 6);
        QCOMPARE(store.line(5), QString());

        // Equal lines compare equal whichever way the text was split.
        using Ends = GcodeLineStore::LineEnds;
        QCOMPARE(GcodeLineStore::fromText("a\r\nb\n", Ends::FileLines), GcodeLineStore::fromLines({"a", "b"}));
        // KeepCr gives "a\r", "b" and an empty last line here, so the two stores differ in content
        // and in count.
        QVERIFY(GcodeLineStore::fromText("a\r\nb\n", Ends::KeepCr) != GcodeLineStore::fromLines({"a", "b"}));

        store.clear();
        QVERIFY(store.isEmpty());
        QCOMPARE(store.textBytes(), 0);
        // After a clear the first appended line has index 0; no empty line is left in front of it.
        store.appendText("G1 X1\nG1 X2");
        QCOMPARE(store.toStringList(), (QStringList{"G1 X1", "G1 X2"}));
    }

    void missingFileIsRefused()
    {
        GcodeLineStore store = GcodeLineStore::fromLines({QStringLiteral("kept")});
        QVERIFY(!GcodeLineStore::readFile(QStringLiteral("/nonexistent/print.gcode"), store));
        // A failed read leaves the caller's store as it was, so the old lines can stay in use.
        QCOMPARE(store.toStringList(), QStringList{QStringLiteral("kept")});
    }
};

QTEST_APPLESS_MAIN(TestGcodeLineStore)
#include "test_gcode_line_store.moc"
