// Icons made from PNG files are read when first drawn, and draw as Qt's own
// engine draws the same pictures.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QIcon::Mode)
Q_DECLARE_METATYPE(QIcon::State)

class LazyIconEngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // A picture of two colours, so that scaling and mode changes show.
    QString writePicture(const QString &name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), QColor(20, 200, 90, 160));
        const QString path = folder.filePath(name);
        if (!image.save(path, "PNG"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QRgb drawnColour(const QIcon &icon)
    {
        return icon.pixmap(QSize(8, 8)).toImage().pixel(7, 7);
    }

private slots:
    void drawsAsQtsOwnEngine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<QIcon::State>("state");
        QTest::newRow("natural size") << QSize(24, 16) << QIcon::Normal << QIcon::Off;
        QTest::newRow("smaller") << QSize(12, 12) << QIcon::Normal << QIcon::Off;
        QTest::newRow("larger") << QSize(64, 64) << QIcon::Normal << QIcon::Off;
        QTest::newRow("disabled") << QSize(24, 16) << QIcon::Disabled << QIcon::Off;
        QTest::newRow("selected, on") << QSize(20, 20) << QIcon::Selected << QIcon::On;
    }

    void drawsAsQtsOwnEngine()
    {
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);
        QFETCH(QIcon::State, state);
        const QString path = writePicture(QStringLiteral("two.png"), QSize(24, 16), QColor(200, 30, 30));
        const QIcon lazy(path);
        const QIcon own{QPixmap(path)};

        QCOMPARE(lazy.isNull(), false);
        QCOMPARE(lazy.actualSize(size, mode, state), own.actualSize(size, mode, state));
        QCOMPARE(lazy.availableSizes(mode, state), own.availableSizes(mode, state));
        QCOMPARE(lazy.pixmap(size, mode, state).toImage(), own.pixmap(size, mode, state).toImage());

        auto painted = [&](const QIcon &icon) {
            QImage image(70, 50, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            icon.paint(&painter, QRect(3, 5, size.width(), size.height()), Qt::AlignCenter, mode, state);
            return image;
        };
        QCOMPARE(painted(lazy), painted(own));
    }

    // Made from a file that then changes, the icon shows the picture the
    // file holds when it is first drawn, and keeps it.
    void readsTheFileWhenFirstDrawn()
    {
        const QString path = writePicture(QStringLiteral("late.png"), QSize(8, 8), QColor(200, 0, 0));
        const QIcon icon(path);
        writePicture(QStringLiteral("late.png"), QSize(9, 9), QColor(0, 0, 200));
        QCOMPARE(drawnColour(icon), qRgb(0, 0, 200));
        writePicture(QStringLiteral("late.png"), QSize(10, 10), QColor(0, 200, 0));
        QCOMPARE(drawnColour(icon), qRgb(0, 0, 200));
    }

    // A relative name means the file in the folder current when the icon
    // was made.
    void relativeNameIsTakenWhenMade()
    {
        writePicture(QStringLiteral("here.png"), QSize(8, 8), QColor(0, 0, 200));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const QIcon icon(QStringLiteral("here.png"));
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(drawnColour(icon), qRgb(0, 0, 200));
    }

    // As with Qt's own engine, such an icon is not null but draws nothing.
    void fileThatCannotBeReadDrawsNothing()
    {
        QFile notAPicture(folder.filePath(QStringLiteral("text.png")));
        QVERIFY(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("not a picture");
        notAPicture.close();
        for (const QString &path : {folder.filePath(QStringLiteral("absent.png")), notAPicture.fileName()}) {
            const QIcon icon(path);
            QVERIFY(!icon.isNull());
            QVERIFY(icon.pixmap(QSize(8, 8)).isNull());
            QVERIFY(icon.availableSizes().isEmpty());
        }
    }

    // A copy that gets another picture leaves the original as it was; an
    // icon written to a stream reads back as the same pictures.
    void copiesAndStreams()
    {
        const QString path = writePicture(QStringLiteral("copy.png"), QSize(16, 16), QColor(200, 30, 30));
        const QIcon original(path);
        QIcon copy = original;
        QPixmap blue(32, 32);
        blue.fill(QColor(0, 0, 255));
        copy.addPixmap(blue);
        QCOMPARE(original.availableSizes(), QList<QSize>{QSize(16, 16)});
        QCOMPARE(copy.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << copy;
        }
        QIcon readBack;
        QDataStream in(bytes);
        in >> readBack;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(readBack.availableSizes(), copy.availableSizes());
        QCOMPARE(readBack.pixmap(QSize(32, 32)).toImage(), copy.pixmap(QSize(32, 32)).toImage());
    }
};

QTEST_MAIN(LazyIconEngineTest)
#include "test_lazy_icon_engine.moc"
