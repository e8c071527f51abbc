// The print record's pictures of a slice: a thumbnail and eight views around
// the plate. They are taken after the slice, once its preview has been
// drawn whole, one picture per pass of the event loop: drawn beside the engine
// they took its processor, and waited for they held the preview back,
// seconds for a large model. What needs them before then (the colour
// package, the print's record) takes the rest at once.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "preview/openGLGCodeWidget.h"
#include "slicing/SliceRunFlags.h"
#include "view/openGLWidget.h"

#include <QDateTime>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>

namespace {

const int kOrbitPictures = 8;

} // namespace

QString RedEzuzaru::printPictureStampAt(const QDateTime &moment)
{
    return moment.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
        + moment.time().toString(QStringLiteral("hh_mm_ss"));
}

void RedEzuzaru::beginPrintPictures()
{
    screenshotsDone = false;
    nextPrintPicture = 0;
    previewDrawnForPictures = false;
    disconnect(previewFrameWatch);
    // The second pass of a colour slice adds its package folder to the
    // first pass's.
    if (slicePassIndex == 0)
        packagePassesAwaitingPictures.clear();
    printRecordName = printPictureStampAt(QDateTime::currentDateTime());
    printPicturePath = dataFolder + QStringLiteral("/RatePrinting/") + printRecordName + QStringLiteral(".jpg");
}

void RedEzuzaru::takePrintPicturesAfterPreviewFrame()
{
    if (nextPrintPicture < 0)
        return;
    previewDrawnForPictures = false;
    disconnect(previewFrameWatch);
    previewFrameWatch = connect(glwVisualizer, &QOpenGLWidget::frameSwapped, this, [this] {
        // A frame drawn while the toolpaths are held is not yet the preview
        // the user waits for, nor is one of a picture still growing: a large
        // model's pictures drawn between its slices held the last of them
        // back for seconds.
        if (glwVisualizer->toolpathsHeld() || !glwVisualizer->toolpathsComplete())
            return;
        disconnect(previewFrameWatch);
        previewDrawnForPictures = true;
        queueNextPrintPicture();
    });
}

void RedEzuzaru::queueNextPrintPicture()
{
    // Never inside the slicing run: a picture there would hold its preview.
    if (nextPrintPicture < 0 || sliceRunActive)
        return;
    // A preview that is not shown draws no frame to wait for.
    if (!previewDrawnForPictures && glwVisualizer->isVisible())
        return;
    if (!printPictureTimer) {
        printPictureTimer = new QTimer(this);
        printPictureTimer->setSingleShot(true);
        printPictureTimer->setInterval(0);
        connect(printPictureTimer, &QTimer::timeout, this, &RedEzuzaru::timerScreenshot);
    }
    printPictureTimer->start();
}

void RedEzuzaru::takePendingPrintPictures()
{
    if (printPictureTimer)
        printPictureTimer->stop();
    while (takeOnePrintPicture()) {
    }
}

void RedEzuzaru::dropPrintPictures()
{
    if (printPictureTimer)
        printPictureTimer->stop();
    disconnect(previewFrameWatch);
    nextPrintPicture = -1;
    packagePassesAwaitingPictures.clear();
    screenshotsDone = true;
}

void RedEzuzaru::forgetPlatePicture()
{
    dropPrintPictures();
    printPicturePath.clear();
}

bool RedEzuzaru::takeOnePrintPicture()
{
    if (nextPrintPicture < 0 || sliceRunActive)
        return false;
    const int picture = nextPrintPicture;
    const QScopedValueRollback<bool> drawnAtOnce(picturesDrawnAtOnce, true);
    // Each picture on the gradient: a model opened between two of them sets
    // the grey of its recent-file picture.
    objectPreview->SetScreenShotBackground(
        QImage(QStringLiteral(":/DashBoard/Resource/screenShot_preview_background.png")));
    if (picture == 0) {
        screenshotFramingMain = currentModelCode().contains(QLatin1String("ts1FPEA0")) ? 86 : 106;
        screenshotFraming[0] = screenshotFraming[1] = screenshotFramingMain;
        on_btn_PreviewTest_clicked();
        printPictureEye = screenshotCameraBase;
    } else {
        // Around the Z axis through the thumbnail's eye, at its height; the
        // first view is fitted to the objects. Each picture sets all it uses:
        // events (a model's recent-file picture) run between two of them.
        const float x = printPictureEye.x(), y = printPictureEye.y(), z = printPictureEye.z();
        const float r = std::sqrt(x * x + y * y);
        const struct
        {
            int viewIndex;
            QVector3D eye;
        } orbit[kOrbitPictures] = {
            {1, {}},          {2, {r, 0, z}},   {3, {x, -y, z}},  {8, {0, r, z}},
            {5, {-x, -y, z}}, {6, {-r, 0, z}},  {7, {-x, y, z}},  {4, {0, -r, z}},
        };
        const int i = picture - 1;
        screenshotFraming[0] = screenshotFraming[1] = screenshotFramingOrbit;
        screenshotOwnCamera = i == 0;
        screenshotCameraPosition = orbit[i].eye;
        objectPreview->screenshotIndex = orbit[i].viewIndex;
        on_btn_PreviewTest_clicked();
    }
    if (picture < kOrbitPictures) {
        nextPrintPicture = picture + 1;
        return true;
    }
    nextPrintPicture = -1;
    disconnect(previewFrameWatch);
    copyPicturesIntoPackages();
    screenshotsDone = true;
    return false;
}

// One step of the series: the next picture, and the one after it queued
// for the next pass of the event loop.
void RedEzuzaru::timerScreenshot()
{
    if (takeOnePrintPicture())
        queueNextPrintPicture();
}
