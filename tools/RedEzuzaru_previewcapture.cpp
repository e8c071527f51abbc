// Preview pictures of the plate's objects: which objects, a camera fitted to
// them, the capture request to the view, and the stored print picture.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "platform/WholeFileWrite.h"
#include "scene/Shape.h"
#include "view/ScreenshotPreview_controller.h"
#include "view/openGLWidget.h"

#include <QFile>
#include <QPixmap>

#include <cmath>

namespace {

// Window point of p under M, or false when it cannot be projected.
bool projectToViewport(float w, float h, const QMatrix4x4 &m, const QVector3D &p, QVector3D &out)
{
    // The fourth component 1 makes the point take part in the translation of the matrix.
    const QVector4D clip = m * QVector4D(p, 1.0f);
    // A w near zero means that the point lies in the plane of the eye, where the division below
    // would blow up.
    if (std::fabs(clip.w()) <= 1e-7f)
        return false;
    const QVector3D ndc = clip.toVector3D() / clip.w();
    // Maps -1..1 to the picture: an x of 0.5 in a picture 800 wide becomes (0.25 + 0.5) * 800 =
    // 600. The y axis is not flipped, so it grows upwards.
    out = QVector3D((ndc.x() * 0.5f + 0.5f) * w, (ndc.y() * 0.5f + 0.5f) * h, (ndc.z() + 1) * 0.5f);
    return true;
}

} // namespace

void RedEzuzaru::on_btn_PreviewTest_clicked()
{
    const std::vector<Shape *> objects = objectPreview->container().expandedObjects();
    std::vector<Shape *> shapes;
    if (previewLoadedObjectOnly) {
        // Only the last object is considered, and its name must be that of the loaded file;
        // otherwise no picture is taken. The empty test has to come first because back() needs an
        // element.
        if (!objects.empty() && objects.back()->name() == loadedFileName) {
            shapes.push_back(objects.back());
            screenShotTaking(shapes);
        }
        return;
    }
    shapes = objects;
    screenShotTaking(shapes);
}

void RedEzuzaru::screenShotTaking(std::vector<Shape *> &shapeList)
{
    // These shapes stay set in the view until screenShot_preview_done clears them.
    objectPreview->setScreenshotShapes(shapeList);
    QVector3D mn, mx;
    getSceneBounds(shapeList, mn, mx);
    float d = (mx - mn).length();
    // A floor for tiny or flat bounds, so that the trial eye never coincides with the centre it
    // looks at.
    if (d <= 0.5f)
        d = 0.5f;
    const QVector3D c = (mn + mx) * 0.5f;
    const QVector3D n = QVector3D(1, 1, 1).normalized();
    // A trial eye, one box diagonal from the centre along (1, 1, 1). The corners are projected
    // from here and only the distance is corrected afterwards.
    const QVector3D e0 = c + n * d;
    const int w = screenshotFraming[0], h = screenshotFraming[1];
    QMatrix4x4 projection, view;
    projection.perspective(30, float(w) / float(std::max(1, h)), 0.01f, 1000);
    view.lookAt(e0, c, QVector3D(0, 0, 1));
    const QMatrix4x4 m = projection * view;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the low or high side of one axis: 5 is binary 101, giving max x, min
        // y, max z.
        const QVector3D corner(i & 1 ? mx.x() : mn.x(), i & 2 ? mx.y() : mn.y(), i & 4 ? mx.z() : mn.z());
        QVector3D p;
        // A corner that cannot be projected counts as the picture's origin.
        if (!projectToViewport(float(w), float(h), m, corner, p))
            p = QVector3D(0, 0, 0);
        if (i == 0 || p.x() < minX) minX = p.x();
        if (i == 0 || p.x() > maxX) maxX = p.x();
        if (i == 0 || p.y() < minY) minY = p.y();
        if (i == 0 || p.y() > maxY) maxY = p.y();
    }
    const float hw = w * 0.5f, hh = h * 0.5f;
    // Pixels by which each extent passes the border, negative when inside. In a width of 800, maxX
    // 900 gives |900 - 400| - 400 = 100 and maxX 700 gives -100. Entries 0 and 1 are vertical, 2
    // and 3 horizontal, which the choice of half below depends on.
    const float over[4] = {std::fabs(minY - hh) - hh, std::fabs(maxY - hh) - hh, std::fabs(maxX - hw) - hw,
                           std::fabs(minX - hw) - hw};
    int largest = 0, smallest = 0;
    for (int i = 1; i < 4; ++i) {
        if (over[i] > over[largest])
            largest = i;
        if (over[i] < over[smallest])
            smallest = i;
    }
    const int side = over[largest] < 0 ? smallest : largest;
    const float half = side < 2 ? hh : hw;
    float scale = 1;
    // An overshoot of 100 on a half width of 400 moves the eye back by 500 / 400 = 1.25. If
    // everything is inside, the roomiest side counts: 100 spare gives (400 - 100 + 5) / 400 =
    // 0.7625, so the eye moves closer.
    if (over[largest] > 0)
        scale = (half + over[largest]) / half;
    else if (over[largest] < 0)
        scale = (half - std::fabs(over[smallest]) + 5) / half;
    const float distance = std::max(1.3f, scale * (e0 - c).length());
    const QVector3D e = c + n * distance;
    // Stored even when this picture uses another eye.
    screenshotCameraBase = e;

    // The fitted eye for the first picture of a series and whenever a fit
    // is asked for; the eye a capture sequence placed otherwise.
    const bool fitted = screenshotOwnCamera || w == screenshotFramingMain;
    const QVector3D eye = fitted ? e : screenshotCameraPosition;
    if (screenshotController) {
        screenshotController->setViewport(w, h);
        screenshotController->setCameraCenter(c);
        screenshotController->setCameraPosition(eye);
        screenshotController->setCameraFovy(30);
        // This runs for each picture; without the unique flag the connections would pile up and
        // one signal would request several pictures.
        connect(screenshotController, &ScreenshotPreview_controller::takeScreenShot_preview, this,
                &RedEzuzaru::takeScreenShot_preview, Qt::UniqueConnection);
    }
    connect(objectPreview, &openGLWidget::screenShot_preview_done, this, &RedEzuzaru::screenShot_preview_done,
            Qt::UniqueConnection);
    takeScreenShot_preview(w, h, eye, c, 30);
    // The request for a fit is used up by one picture.
    if (fitted)
        screenshotOwnCamera = false;
}

void RedEzuzaru::takeScreenShot_preview(int viewport_w, int viewprot_h, QVector3D camera_pos,
                                        QVector3D camera_center, double camera_fovy)
{
    openGLWidget::ScreenshotRequest &r = objectPreview->screenshotRequest;
    r.eye = camera_pos;
    r.target = camera_center;
    r.fieldOfView = float(camera_fovy);
    r.width = viewport_w;
    r.height = viewprot_h;
    r.extension = currentPrinter.SnapShotFormat;
    // Raised last, when the request is complete.
    r.pending = true;
    // If drawing at once is off or reports false, the request stays for the repaint queued here.
    if (!picturesDrawnAtOnce || !objectPreview->drawPendingPicture())
        objectPreview->update();
}

void RedEzuzaru::screenShot_preview_done(QImage img)
{
    // The print record's picture, kept with the history: whole or not at all.
    const QPixmap picture = QPixmap::fromImage(img);
    voz::platform::writeWholeFile(printPicturePath,
                                  [&picture](QIODevice &file) { return picture.save(&file, "JPG", 100); });
    objectPreview->clearScreenshotShapes();
}
