#pragma once
// What a program shows on the X display, read back from the screen, for
// benchmarks that wait for another program's drawn frame: its largest
// viewable top-level window (found by the process id the toolkit sets on
// it), and the screen's pixels over that window.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>

namespace bench {

struct WindowPicture
{
    bool ok = false;
    quint64 hash = 0;     // of all the pixels: equal pictures, equal hashes
    double coloured = 0;  // share of strongly coloured pixels (neither grey nor near it)
    bool blank = true;    // every pixel the same (a window mapped before anything is drawn in it)
    double greenOrYellow = 0;  // share of green or yellow pixels: prusa-slicer draws its objects so
    QImage image;         // kept only when asked for
};

class WindowPixels
{
public:
    WindowPixels() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        pidAtom_ = atom("_NET_WM_PID");
        nameAtom_ = atom("_NET_WM_NAME");
        utf8Atom_ = atom("UTF8_STRING");
    }
    ~WindowPixels() { xcb_disconnect(connection_); }
    WindowPixels(const WindowPixels &) = delete;
    WindowPixels &operator=(const WindowPixels &) = delete;

    bool connected() const { return screen_ != nullptr; }

    // The screen rectangle of the largest viewable top-level window of
    // process pid whose title matches `title` (any title when empty); an
    // empty rectangle when it has none. `covered` says whether another
    // window of the process (a splash, a dialog) overlaps it.
    QRect windowOf(long pid, const QRegularExpression &title = {}, bool *covered = nullptr) const
    {
        QRect best;
        QList<QRect> others;
        if (!screen_)
            return best;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr), &std::free);
        if (!tree)
            return best;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            if (property(window, pidAtom_, XCB_ATOM_CARDINAL).toLong() != pid)
                continue;
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
                &std::free);
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
            if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const QRect rect(geometry->x, geometry->y, geometry->width, geometry->height);
            const bool named = title.pattern().isEmpty() || title.match(property(window, nameAtom_, utf8Atom_)).hasMatch();
            if (named && rect.width() * rect.height() > best.width() * best.height()) {
                if (!best.isEmpty())
                    others << best;
                best = rect;
            } else {
                others << rect;
            }
        }
        if (covered) {
            *covered = false;
            for (const QRect &other : qAsConst(others))
                *covered = *covered || other.intersects(best);
        }
        return best;
    }

    // The screen's pixels over `area` (clipped to the screen), as the user
    // sees them.
    WindowPicture grab(const QRect &area, bool keepImage = false) const
    {
        WindowPicture picture;
        const QRect clipped = area & QRect(0, 0, screen_ ? screen_->width_in_pixels : 0,
                                           screen_ ? screen_->height_in_pixels : 0);
        if (clipped.isEmpty())
            return picture;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root,
                                              int16_t(clipped.x()), int16_t(clipped.y()), uint16_t(clipped.width()),
                                              uint16_t(clipped.height()), ~0u),
                                nullptr),
            &std::free);
        const int pixels = clipped.width() * clipped.height();
        if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < pixels * 4)
            return picture;
        const uint32_t *data = reinterpret_cast<const uint32_t *>(xcb_get_image_data(reply.get()));
        quint64 hash = 1469598103934665603ull;  // FNV-1a over the pixels
        int coloured = 0, greenOrYellow = 0;
        const uint32_t first = data[0] & 0xffffff;
        for (int i = 0; i < pixels; ++i) {
            const uint32_t p = data[i] & 0xffffff;
            picture.blank = picture.blank && p == first;
            hash = (hash ^ p) * 1099511628211ull;
            const int r = int(p >> 16), g = int((p >> 8) & 0xff), b = int(p & 0xff);
            coloured += std::max({r, g, b}) - std::min({r, g, b}) > 80;
            greenOrYellow += (g > r + 80 && g > b + 80) || (r > 150 && g > 150 && b + 100 < std::min(r, g));
        }
        picture.ok = true;
        picture.hash = hash;
        picture.coloured = double(coloured) / pixels;
        picture.greenOrYellow = double(greenOrYellow) / pixels;
        if (keepImage)
            picture.image = QImage(reinterpret_cast<const uchar *>(data), clipped.width(), clipped.height(),
                                   QImage::Format_RGB32)
                                .copy();
        return picture;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, uint16_t(strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // A CARDINAL property as its number, a text one as UTF-8.
    QString property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, name, type, 0, 256), nullptr),
            &std::free);
        if (!reply || reply->type != type)
            return {};
        const int length = xcb_get_property_value_length(reply.get());
        const char *value = static_cast<const char *>(xcb_get_property_value(reply.get()));
        if (type == XCB_ATOM_CARDINAL)
            return length >= 4 ? QString::number(*reinterpret_cast<const uint32_t *>(value)) : QString();
        return QString::fromUtf8(value, length);
    }

    xcb_connection_t *connection_;
    xcb_screen_t *screen_ = nullptr;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE, nameAtom_ = XCB_ATOM_NONE, utf8Atom_ = XCB_ATOM_NONE;
};

// Follows a window's pixels until they settle on a picture `shows` accepts,
// with no other window of the program over it: the frame the user sees is
// the first grab of that picture, so its time is known to within one grab
// interval.
class SettlingWatch
{
public:
    SettlingWatch(const WindowPixels &pixels, long pid, QRegularExpression title = {})
        : pixels_(pixels), pid_(pid), title_(std::move(title))
    {
    }
    // Called on each tick with the seconds since the program's start; true
    // once the picture accepted has stayed `settleSeconds`.
    bool tick(double now, const std::function<bool(const WindowPicture &)> &shows, double settleSeconds = 1.0)
    {
        // Found afresh each time: windows move and grow as a program starts.
        bool covered = false;
        area_ = pixels_.windowOf(pid_, title_, &covered);
        const WindowPicture picture = pixels_.grab(area_);
        if (!picture.ok)
            return false;
        if (!seen_ || picture.hash != last_.hash) {
            seen_ = true;
            last_ = picture;
            since_ = now;
            // With BENCH_TRACE_PICTURES naming a folder, every picture the
            // window shows on its way is kept there, named by the program's
            // process and the milliseconds since its start: what changes
            // after the first frame is what the settling waits for.
            static const QString trace = qEnvironmentVariable("BENCH_TRACE_PICTURES");
            if (!trace.isEmpty())
                pixels_.grab(area_, true).image.save(
                    trace + QStringLiteral("/%1-%2.png").arg(pid_).arg(qRound(now * 1000), 6, 10, QLatin1Char('0')));
            return false;
        }
        return !covered && now - since_ >= settleSeconds && shows(last_);
    }
    // When the settled picture first showed, and the picture itself.
    double shownAt() const { return since_; }
    WindowPicture picture(bool withImage) const { return withImage ? pixels_.grab(area_, true) : last_; }

private:
    const WindowPixels &pixels_;
    long pid_;
    QRegularExpression title_;
    QRect area_;
    bool seen_ = false;
    WindowPicture last_;
    double since_ = 0;
};

}  // namespace bench
