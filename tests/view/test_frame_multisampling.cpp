// The on-screen multisampling of a GL view: the first frame is plain, the
// frames after it are smoothed once their target is made beside the window,
// sizes follow the view, and a view without samples stays plain.

#include "view/FrameMultisampler.h"

#include <GL/gl.h>
#include <QOpenGLWidget>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// A white triangle on black whose long edge is steep, so edge pixels are
// either pure (plain frames) or part-covered greys (multisampled ones).
class TriangleView : public QOpenGLWidget
{
public:
    int paints = 0;

protected:
    void paintGL() override
    {
        ++paints;
        FrameMultisampler *sampler = FrameMultisampler::of(this);
        if (sampler)
            sampler->beginFrame();
        glViewport(0, 0, width(), height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1, 1, 1);
        glBegin(GL_TRIANGLES);
        glVertex2f(-0.9f, -0.9f);
        glVertex2f(0.9f, -0.9f);
        glVertex2f(-0.3f, 0.9f);
        glEnd();
        if (sampler)
            sampler->endFrame();
    }
};

int partCoveredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey > 20 && grey < 235)
                ++count;
        }
    return count;
}

} // namespace

class FrameMultisamplingTest : public QObject
{
    Q_OBJECT

private slots:
    void firstFramePlainThenSmoothed()
    {
        TriangleView view;
        auto *sampler = new FrameMultisampler(&view, 4);
        view.resize(160, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // What the screen shows once the view is idle is smoothed.
        QTRY_VERIFY(partCoveredPixels(view.screen()->grabWindow(view.winId()).toImage()) > 50);
        QVERIFY(sampler->multisampling());
        QVERIFY(view.paints >= 2);
        const QImage smoothed = view.grabFramebuffer();
        QCOMPARE(smoothed.size(), QSize(160, 120));
        QVERIFY(partCoveredPixels(smoothed) > 50);

        // A new size gets a target of its size, smoothed again once made.
        view.resize(200, 90);
        QTRY_VERIFY(sampler->multisampling() && view.grabFramebuffer().size() == QSize(200, 90));
        const QImage resized = view.grabFramebuffer();
        QCOMPARE(resized.size(), QSize(200, 90));
        QVERIFY(partCoveredPixels(resized) > 50);
    }

    // The target's storage, long to make with a software renderer, is made
    // beside the window: while it is made the view goes on painting, plain.
    void targetMadeBesideTheWindow()
    {
        QSemaphore release;
        QThread *madeOn = nullptr;
        FrameMultisampler::setStorageHook([&] {
            madeOn = QThread::currentThread();
            release.tryAcquire(1, 5000);
        });
        const auto unhook = qScopeGuard([&] {
            release.release();
            FrameMultisampler::setStorageHook({});
        });
        TriangleView view;
        auto *sampler = new FrameMultisampler(&view, 4);
        view.resize(160, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(madeOn != nullptr);
        QVERIFY(madeOn != QThread::currentThread());
        QVERIFY(sampler->storageWorker());

        const int paints = view.paints;
        view.update();
        QTRY_VERIFY(view.paints > paints);
        QVERIFY(!sampler->multisampling());
        QCOMPARE(partCoveredPixels(view.grabFramebuffer()), 0);

        release.release();
        QTRY_VERIFY(partCoveredPixels(view.screen()->grabWindow(view.winId()).toImage()) > 50);
        QVERIFY(sampler->multisampling());
        QVERIFY(!sampler->storageWorker());
    }

    // A view that goes while its target's storage is made waits for it.
    void viewGoesWhileTargetIsMade()
    {
        QSemaphore release;
        std::atomic<bool> held {false};
        FrameMultisampler::setStorageHook([&] {
            held = true;
            release.tryAcquire(1, 300);
        });
        const auto unhook = qScopeGuard([] { FrameMultisampler::setStorageHook({}); });
        auto view = std::make_unique<TriangleView>();
        new FrameMultisampler(view.get(), 4);
        view->resize(160, 120);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTRY_VERIFY(held);
        view.reset();
    }

    void plainFirstFrameAndViewsWithoutSamples_data()
    {
        QTest::addColumn<int>("samples");
        QTest::newRow("first frame of a multisampled view") << 4;
        QTest::newRow("no samples") << 0;
    }

    void plainFirstFrameAndViewsWithoutSamples()
    {
        QFETCH(int, samples);
        TriangleView view;
        auto *sampler = new FrameMultisampler(&view, samples);
        view.resize(160, 120);
        // Never shown: the grab is the view's first frame.
        const QImage first = view.grabFramebuffer();
        QCOMPARE(partCoveredPixels(first), 0);
        QVERIFY(!sampler->multisampling());
        if (samples == 0) {
            QCOMPARE(partCoveredPixels(view.grabFramebuffer()), 0);
            QVERIFY(!sampler->multisampling());
        }
    }
};

QTEST_MAIN(FrameMultisamplingTest)
#include "test_frame_multisampling.moc"
