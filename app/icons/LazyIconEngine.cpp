#include "app/icons/LazyIconEngine.h"

#include <QDataStream>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

void LazyIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
    // A relative name is taken from the folder current now, as Qt's engine
    // takes it, not from the one current when the icon is first drawn.
    if (!fileName.isEmpty())
        m_pending.append({fileName.startsWith(QLatin1Char(':')) ? fileName : QFileInfo(fileName).absoluteFilePath(),
                          mode, state});
}

void LazyIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    // Read first, so that the pictures keep the order they were added in.
    loadedIcon();
    m_icon.addPixmap(pixmap, mode, state);
}

// A file that cannot be read adds nothing, as with Qt's own engine.
const QIcon &LazyIconEngine::loadedIcon() const
{
    for (const PendingFile &file : qAsConst(m_pending))
        m_icon.addPixmap(QPixmap(file.fileName), file.mode, file.state);
    m_pending.clear();
    return m_icon;
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loadedIcon().pixmap(size, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loadedIcon().actualSize(size, mode, state);
}

// Drawn as Qt's engine draws: the picture for the rectangle's size, stretched
// into it.
void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

// The plugin's key, so that an icon written to a stream is read back by this
// engine.
QString LazyIconEngine::key() const
{
    return QStringLiteral("png");
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

bool LazyIconEngine::read(QDataStream &in)
{
    m_pending.clear();
    in >> m_icon;
    return in.status() == QDataStream::Ok;
}

bool LazyIconEngine::write(QDataStream &out) const
{
    out << loadedIcon();
    return out.status() == QDataStream::Ok;
}

void LazyIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case AvailableSizesHook: {
        auto *argument = static_cast<AvailableSizesArgument *>(data);
        argument->sizes = loadedIcon().availableSizes(argument->mode, argument->state);
        return;
    }
    case IsNullHook:
        // Qt's engine calls an icon made from files null for no file, readable
        // or not; asking must not read them either.
        *static_cast<bool *>(data) = false;
        return;
    default:
        loadedIcon();
        QIconEngine::virtual_hook(id, data);
    }
}

QIconEngine *LazyIconEnginePlugin::create(const QString &)
{
    return new LazyIconEngine();
}
