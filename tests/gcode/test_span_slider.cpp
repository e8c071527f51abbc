// The two-handle span slider, offscreen in the Fusion style: values and
// their signals, and mouse drags under each movement mode.

#include "preview/QxtSpanSlider.h"

#include <QApplication>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Fusion has no drag limit of its own; the limit's fallback is tested with
// one of 40 pixels.
class DragLimitStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the base style it is given, so the Fusion object needs no
    // delete here.
    DragLimitStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Only the drag limit is replaced. Every other metric goes on to Fusion, so handle
        // geometry stays that of the real style.
        if (metric == PM_MaximumDragDistance)
            return 40;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Centre of a handle standing at a value.
QPoint handleAt(QxtSpanSlider &slider, int value)
{
    // The option is filled by hand so that the style computes the handle rectangle for any value
    // asked for, whether or not a handle stands there. That makes it usable both for press points
    // and for drag targets.
    QStyleOptionSlider opt;
    opt.initFrom(&slider);
    opt.orientation = slider.orientation();
    opt.minimum = slider.minimum();
    opt.maximum = slider.maximum();
    opt.sliderPosition = value;
    opt.sliderValue = value;
    opt.upsideDown = false;
    // The horizontal state is set whatever the orientation, and upsideDown is fixed at false, so
    // this helper fits horizontal, left-to-right sliders only.
    opt.state |= QStyle::State_Horizontal;
    return slider.style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &slider).center();
}

// Held is the button state after the event: the left button for a press or move, none for a
// release. A move names no button of its own, as Qt expects. sendEvent delivers synchronously, so
// the slider's values can be read as soon as this returns.
void mouse(QxtSpanSlider &slider, QEvent::Type type, const QPoint &at, Qt::MouseButtons held,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, slider.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, modifiers);
    QApplication::sendEvent(&slider, &event);
}

} // namespace

using Span = QPair<int, int>;

// Qt Test runs initTestCase first, so the style is in place before a slider exists, and calls
// drags once for each row of drags_data.
class TestSpanSlider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesAndSignals();
    void drags_data();
    void drags();
    void keys();

private:
    // Not deleted here, because the application owns the style once setStyle has taken it.
    DragLimitStyle *m_style = nullptr;
};

void TestSpanSlider::initTestCase()
{
    m_style = new DragLimitStyle;
    QApplication::setStyle(m_style);
}

void TestSpanSlider::valuesAndSignals()
{
    QxtSpanSlider slider;
    slider.setRange(0, 10);
    QSignalSpy span(&slider, &QxtSpanSlider::spanChanged);
    QSignalSpy lower(&slider, &QxtSpanSlider::lowerValueChanged);
    // Bounds in reverse order are sorted, and the change of both ends counts as one spanChanged.
    slider.setSpan(7, 3);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(3, 7));
    QCOMPARE(span.count(), 1);
    slider.setSpan(3, 7);
    QCOMPARE(span.count(), 1);   // nothing changed, nothing emitted
    slider.setSpan(-5, 50);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(0, 10));
    slider.setSpan(3, 7);
    // A lower value of 9 above the upper 7 swaps the roles, giving 7 to 9.
    slider.setLowerValue(9);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(7, 9));
    lower.clear();
    span.clear();
    // Raising the minimum to 8 pushes the lower value up from 7 while 9 still fits, so each spy,
    // cleared just before, sees exactly one signal.
    slider.setRange(8, 20);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(8, 9));
    QCOMPARE(lower.count(), 1);
    QCOMPARE(span.count(), 1);
}

void TestSpanSlider::drags_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("singleHandle");
    QTest::addColumn<Span>("start");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<QList<int>>("moves");   // values; -1000 is far outside the widget
    QTest::addColumn<Span>("whileHeld");
    QTest::addColumn<Span>("released");
    const int none = QxtSpanSlider::NoCrossing, overlap = QxtSpanSlider::NoOverlapping,
              freely = QxtSpanSlider::FreeMovement;
    QTest::newRow("no crossing: lower stops at upper")
        << none << true << false << false << Span(20, 50) << 20 << QList<int>{80} << Span(50, 50) << Span(50, 50);
    QTest::newRow("no overlapping: one unit apart")
        << overlap << true << false << false << Span(20, 50) << 50 << QList<int>{5} << Span(20, 21) << Span(20, 21);
    QTest::newRow("span drag up stops at maximum")
        << overlap << true << true << false << Span(60, 90) << 90 << QList<int>{100} << Span(70, 100)
        << Span(70, 100);
    // The upper handle asks for a shift of -45, but the lower has only 20 units left, so both move
    // by -20 and the width of 30 is kept.
    QTest::newRow("span drag down stops at minimum")
        << overlap << true << true << false << Span(20, 50) << 50 << QList<int>{5} << Span(0, 30) << Span(0, 30);
    // The lower handle stops at 49, one below where the upper stood at the press, and the upper
    // follows at 49 + 30 = 79.
    QTest::newRow("span drag of the lower handle held short of the upper")
        << overlap << true << true << false << Span(20, 50) << 20 << QList<int>{95} << Span(49, 79) << Span(49, 79);
    // Passing 50 turns the dragged handle into the upper one, at 80; the second move to 90 shows
    // it is still held after the swap.
    QTest::newRow("free movement: roles swap and the drag goes on")
        << freely << true << false << false << Span(20, 50) << 20 << QList<int>{80, 90} << Span(50, 90)
        << Span(50, 90);
    QTest::newRow("equal handles: first move down drags the lower")
        << none << true << false << false << Span(40, 40) << 40 << QList<int>{10} << Span(10, 40) << Span(10, 40);
    QTest::newRow("tracking off: values change at the release")
        << none << false << false << false << Span(20, 50) << 20 << QList<int>{30} << Span(20, 50) << Span(30, 50);
    QTest::newRow("beyond the drag distance: back to the press value")
        << none << true << false << false << Span(20, 50) << 20 << QList<int>{30, -1000} << Span(20, 50)
        << Span(20, 50);
    QTest::newRow("single handle: the lower cannot be pressed")
        << none << true << false << true << Span(20, 50) << 20 << QList<int>{5} << Span(20, 50) << Span(20, 50);
}

void TestSpanSlider::drags()
{
    QFETCH(int, mode);
    QFETCH(bool, tracking);
    QFETCH(bool, shift);
    QFETCH(bool, singleHandle);
    QFETCH(Span, start);
    QFETCH(int, pressAt);
    QFETCH(QList<int>, moves);
    QFETCH(Span, whileHeld);
    QFETCH(Span, released);

    QxtSpanSlider slider;
    slider.setOrientation(Qt::Horizontal);
    // The size must be set before handleAt is called, since the style derives the handle positions
    // from the widget's rectangle.
    slider.resize(420, 30);
    slider.setRange(0, 100);
    slider.setHandleMovementMode(QxtSpanSlider::HandleMovementMode(mode));
    slider.setTracking(tracking);
    slider.setSingleHandle(singleHandle);
    slider.setSpan(start.first, start.second);
    // Both spies are attached after setSpan, so their counts cover the drag alone.
    QSignalSpy spans(&slider, &QxtSpanSlider::spanChanged);
    QSignalSpy positions(&slider, &QxtSpanSlider::lowerPositionChanged);

    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    mouse(slider, QEvent::MouseButtonPress, handleAt(slider, pressAt), Qt::LeftButton, modifiers);
    for (int value : moves) {
        // The far point keeps the x of value 30, so only its distance from the widget can send the
        // handle back to the press value.
        const QPoint to = value == -1000 ? QPoint(handleAt(slider, 30).x(), -1000) : handleAt(slider, value);
        mouse(slider, QEvent::MouseMove, to, Qt::LeftButton, modifiers);
    }
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), whileHeld);
    // With tracking off the values wait for the release, yet the position must already follow the
    // mouse.
    if (!tracking) {
        QCOMPARE(spans.count(), 0);
        QVERIFY(positions.count() > 0);
    }
    // The 20 is the press value of the one row that uses -1000; a row of that kind with another
    // press value would need a different release point.
    mouse(slider, QEvent::MouseButtonRelease, handleAt(slider, moves.last() == -1000 ? 20 : moves.last()),
          Qt::NoButton, modifiers);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), released);
}

void TestSpanSlider::keys()
{
    QxtSpanSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setSpan(3, 7);
    QTest::keyClick(&slider, Qt::Key_Home);
    QTest::keyClick(&slider, Qt::Key_End);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(0, 10));
    // Free movement by keyboard: the lower handle passes the upper at once.
    slider.setSpan(6, 7);
    // Three steps take the moving handle from 6 to 9 while the other stays at 7, so the span runs
    // through 7-7 and 7-8 to 7-9.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(7, 9));
    // Across the axis the other handle moves.
    QTest::keyClick(&slider, Qt::Key_Down);
    QCOMPARE(Span(slider.lowerValue(), slider.upperValue()), Span(6, 9));
}

// The macro supplies a main that creates the application object before the tests run. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSpanSlider)
#include "test_span_slider.moc"
