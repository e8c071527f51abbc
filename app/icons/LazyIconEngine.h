#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QVector>

// An icon made from picture files that reads them only when it is first
// drawn or asked about, from the process-wide pixmap cache. Qt's own engine
// decodes every file as the icon is made: each style sheet with an "image"
// and each form button with an icon decoded its pictures during start-up,
// for pages never shown, and every widget sharing a picture decoded its own
// copy.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine() = default;
    LazyIconEngine(const LazyIconEngine &other) = default;

    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool read(QDataStream &in) override;
    bool write(QDataStream &out) const override;
    void virtual_hook(int id, void *data) override;

private:
    struct PendingFile
    {
        QString fileName;
        QIcon::Mode mode;
        QIcon::State state;
    };

    // Reads the files still pending into the icon that does the work.
    const QIcon &loadedIcon() const;

    mutable QVector<PendingFile> m_pending;
    mutable QIcon m_icon;
};

// Makes LazyIconEngine the engine of icons made from PNG files.
class LazyIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QIconEngineFactoryInterface" FILE "LazyIconEngine.json")

public:
    QIconEngine *create(const QString &fileName = QString()) override;
};
