#pragma once

#include "view/Grid.h"
#include "view/OrbitCamera.h"

#include <QList>
#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QPoint>
#include <QString>
#include <QVector3D>

#include <functional>

class QKeyEvent;
class QOpenGLShaderProgram;
class ShaderDrawable;
class ShaderHandler;
class SliceEnd;

// The toolpath preview: the plate, grid, volume frame and logo of the file's
// printer, and above them the registered drawables (origin axes, G-code tubes,
// nozzle marker) in G-code coordinates, whose origin is the plate corner at
// (+half width, +half depth). Right drag orbits, middle drag pans, the wheel
// and Ctrl with +, = or - zoom. Drawables stay owned by whoever added them.
class openGLGCodeWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit openGLGCodeWidget(QWidget *parent = nullptr);
    ~openGLGCodeWidget() override;

    void addDrawable(ShaderDrawable *drawable) { drawables.append(drawable); }
    void clearDrawables() { drawables.clear(); }
    const QList<ShaderDrawable *> &drawableList() const { return drawables; }

    void updateView();
    void resetView();
    // While held, frames leave the toolpaths out: a print file being opened
    // gets its colours only at the end of the load, and its tubes are the
    // dearest thing the preview draws. Releasing asks for a frame.
    void setToolpathsHeld(bool held);
    bool toolpathsHeld() const { return holdToolpaths; }
    // Pictures of the toolpaths drawn so far: a large print's tubes are
    // drawn a bounded part a frame, its picture growing over several frames
    // and then kept as it is until what it shows changes; each picture with
    // tubes in it counts once.
    int toolpathFrameCount() const { return toolpathFrames; }
    // Pictures of the toolpaths the screen has shown complete: each picture
    // with tubes in it counts once, with the paint on screen that shows it
    // whole (a grab draws off the screen and changes nothing here).
    int shownToolpathPictures() const { return shownPictures; }
    // The picture shows every tube of the layers shown: all are made and
    // drawn.
    bool toolpathsComplete() const;
    // Triangles of tubes a frame draws at most (a layer list is never
    // split); tests lower it.
    static qint64 frameTriangles();
    static void setFrameTriangles(qint64 triangles);
    void setBuildVolume(float halfWidth, float halfDepth, float height);
    void gridLinesValue(int mode);
    void getCameraVectors(QVector3D &target, QVector3D &homeTarget) const;
    void getCameraState(double &minDistance, double &homeDistance, double &azimuth, double &polarAngle,
                        double &fieldOfView, double &distance) const;

    float plateWidthHalf() const { return plateHalfWidth; }
    float plateDepthHalf() const { return plateHalfDepth; }
    float plateBuildHeight() const { return plateHeight; }
    int gridLineMode() const { return gridMode; }
    const OrbitCamera &orbitCamera() const { return camera; }
    QVector3D pan() const { return QVector3D(panOffset[0], panOffset[1], panOffset[2]); }
    QMatrix4x4 projectionMatrix() const { return projection; }
    QMatrix4x4 viewMatrix() const { return view; }
    // Where a G-code point lands in world coordinates (the plate's centre is
    // the origin).
    QMatrix4x4 gcodeModelTransform() const;
    ShaderHandler *stripMeshProgram() const { return shaderHandler; }

    // Lays out nothing and draws nothing: with the view's page laid out at
    // its size while hidden, its context and framebuffer are made the way
    // showing it makes them (`layOut` gives it the size), without a picture:
    // a software rasteriser takes long to make them and as long again to
    // draw the first picture. The multisampled target the frames are drawn
    // into is made beside the window (see FrameMultisampler).
    bool makeFramebuffer(const std::function<void()> &layOut);
    // Draws the next of the view's drawings not made yet in this context
    // into its framebuffer, off the screen: the plate a part at a time, a
    // sample of lines, a sample of tubes (each with the programs it needs),
    // then the picture taken as the screen takes it. A software rasteriser builds each
    // drawing's code at its first draw, which then no frame on the screen
    // waits for. One at a time, as each build holds the thread for tenths
    // of a second on a busy machine. Makes the context if need be; the next
    // paint draws the view's own picture anew. False when none was left or
    // the one tried could not draw.
    bool drawNextProgram();
    // Every drawing has been made in the current context.
    bool programsDrawn() const
    {
        return isValid() && platePartsDrawn == kPlateParts && linesDrawn && tubesDrawn && pictureTaken;
    }

    // Test seam: source texts of the tube program, used from the next
    // context set-up on.
    void setStripMeshSources(const QString &vertex, const QString &fragment);

signals:
    void CloseOpenRecentUI();
    void Signal_ToHotkeys(QKeyEvent *event);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createShaderPrograms();
    void loadLogoTexture();
    void releaseGlResources();
    void setPerspective(int w, int h);
    void drawPlate();
    void drawLogo(float x, float y);
    void drawDrawables(const QMatrix4x4 &projectionMatrix, const QMatrix4x4 &modelView);
    void beginPicture();
    // Draws the plate and `sample` alone into the framebuffer, off the
    // screen; the next paint draws the view's own picture anew.
    void drawAlone(ShaderDrawable *sample);
    void makeMoreTubes(const SliceEnd &end);
    void continuePicture();
    void scheduleContinuation();
    // Draws on until the picture is complete or `end` is reached.
    void drawMoreTubes(const QMatrix4x4 &modelView, const SliceEnd &end);
    quint64 pictureSignature() const;
    // What was drawn is no longer what the view would show.
    bool pictureOutdated() const;
    // Every tube the picture shows is made, and all of them are a small
    // part of what one frame may draw.
    bool pictureSmall() const;
    void zoomStep(double factor);
    QMatrix4x4 lookAt() const;

    Grid grid;
    int gridMode = 0;
    double clearColor[4] = {237 / 255.0, 237 / 255.0, 237 / 255.0, 1};
    unsigned int logoTexture = 0;
    QPoint pressPos{0, 0};
    QPoint lastPos{0, 0};
    QMatrix4x4 projection;
    QMatrix4x4 view;
    OrbitCamera camera;
    // The half sizes are the G-code's print centre: kept exact (147.5 is one).
    float plateHalfWidth = 150;
    float plateHalfDepth = 150;
    float plateHeight = 150;
    QList<ShaderDrawable *> drawables;
    bool holdToolpaths = false;
    int toolpathFrames = 0;
    // The plate's parts (outline, ticks, grid, fine grid, volume frame,
    // logo), of which a picture draws the first platePartsShown: all but
    // while the plate's drawing is made ahead one part at a time.
    static constexpr int kPlateParts = 6;
    int platePartsShown = kPlateParts;
    int platePartsDrawn = 0;
    bool linesDrawn = false;
    bool tubesDrawn = false;
    bool pictureTaken = false;
    // While the framebuffer is made ahead, a paint draws nothing.
    bool framebufferOnly = false;
    // A frame was resolved from the multisampled target off the screen.
    bool resolveDrawn = false;
    // The last frame was drawn into the multisampled target, not the
    // widget's framebuffer.
    bool drawnMultisampled = false;
    int shownPictures = 0;
    // The picture being drawn into the widget's framebuffer, which keeps
    // what earlier frames drew.
    struct Picture
    {
        quint64 signature = 0;
        bool stale = true;      // framebuffer new or lost: draw from scratch
        bool complete = false;
        bool drewTubes = false;
        bool shownWhole = false;  // counted in shownPictures
        int drawable = 0;       // into drawables: the one drawn now
        int step = 0;           // its next step
    } pass;
    // The picture goes on growing between frames, drawn into the
    // framebuffer without showing it (showing a frame costs a software
    // rasteriser as much as drawing part of the picture); it is shown every
    // so often and when complete.
    bool continuationPending = false;
    // The deadline of the next slice between frames (ms): the slice holds
    // the window's thread until the GL has finished what it was handed, and
    // a software GL on busy cores finishes long after the deadline.
    qint64 continuationDeadlineMs;
    QElapsedTimer sinceShown;
    // Only the picture under way on screen (a paint, or its continuation
    // between frames) grows by a bounded slice; a grab (a picture taken of
    // the view) draws the whole picture, whatever the time it takes.
    bool paintingForScreen = false;
    QOpenGLShaderProgram *quadProgram = nullptr;
    float panOffset[3] = {0, 0, 0};
    ShaderHandler *shaderHandler = nullptr;
    QMetaObject::Connection contextCleanup;
    QString stripVertexSource;
    QString stripFragmentSource;
};
