// The window's connections to its own timers, its 3D view and its banner,
// made by signature: a connection whose slot another part of the window has
// not got yet is left out and takes effect once it exists.

#include "app/RedEzuzaru.h"

#include "view/openGLWidget.h"

#include <QDebug>
#include <QMetaMethod>
#include <QTimer>

namespace {

// Looks a method up by its SIGNAL() or SLOT() string and also compares its kind, because the index
// search covers signals, slots and other invokable methods alike. The object must not be null.
bool hasMethod(const QObject *object, const char *signature, QMetaMethod::MethodType kind)
{
    // The macros put a digit in front of the signature, which + 1 skips. Normalising drops
    // needless spaces, so "QKeyEvent *" matches the "QKeyEvent*" held by the meta-object.
    const int index = object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature + 1));
    return index >= 0 && object->metaObject()->method(index).methodType() == kind;
}

// Signals and slots are given with SIGNAL() and SLOT().
bool connectIfPresent(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    // SLOT() marks its string with '1' and SIGNAL() with '2', so the receiving end may also be a
    // signal that is passed on.
    const bool slot = method[0] == '1';
    if (!hasMethod(sender, signal, QMetaMethod::Signal)
        || !hasMethod(receiver, method, slot ? QMetaMethod::Slot : QMetaMethod::Signal))
        return false;
    // Can still be false with both methods present, for instance when their arguments do not fit
    // together.
    return bool(QObject::connect(sender, signal, receiver, method));
}

} // namespace

// The widgets, timers and view named in the table must exist before this runs, since their
// meta-objects are read at once. Run it once only: a second call would connect each row again, and
// its slot would then run twice per signal.
void RedEzuzaru::connectShellSignals()
{
    // Several buttons share a slot named after another button, such as btn_SmartBanner_2 with
    // on_btn_SmartBanner_clicked. Matching by object name would not pair them, so they need rows
    // of their own.
    const struct
    {
        const QObject *sender;
        const char *signal;
        const QObject *receiver;
        const char *method;
    } rows[] = {
        {Slider_progressbar, SIGNAL(valueChanged(int)), this, SLOT(setProgressbarText(int))},
        {this, SIGNAL(signal_switchSmartLanding(bool)), objectPreview, SLOT(slot_setSmartLanding(bool))},
        {this, SIGNAL(signal_confirmSmartLanding()), objectPreview, SLOT(slot_confirmSmartLanding())},
        {this, SIGNAL(signal_cancelSmartLanding()), objectPreview, SLOT(slot_cancelSmartLanding())},
        {this, SIGNAL(signal_StrengthAnalysis()), objectPreview, SLOT(slot_StrengthAnalysis())},
        {this, SIGNAL(signal_StrengthAnalysisDone()), objectPreview, SLOT(slot_StrengthAnalysisDone())},
        {this, SIGNAL(signal_ShowWeakness(bool)), objectPreview, SLOT(slot_ShowWeakness(bool))},
        {this, SIGNAL(signal_SmartRotation()), objectPreview, SLOT(slot_SmartRotation())},
        {this, SIGNAL(signal_IsShowLampShadePreview(bool)), objectPreview, SLOT(slot_IsShowLampShadePreview(bool))},
        {this, SIGNAL(signal_IsShowDecompositionPreview(bool)), objectPreview,
         SLOT(slot_IsShowDecompositionPreview(bool))},
        {objectPreview, SIGNAL(SIGNAL_DisplayUnitMM()), this, SLOT(updateDisplayUnitMM())},
        {objectPreview, SIGNAL(SIGNAL_DisplayUnitInch()), this, SLOT(updateDisplayUnitInch())},
        {rd_ColorMode, SIGNAL(clicked()), this, SLOT(ColorMode_Switch())},
        {rd_ColorMode_2, SIGNAL(clicked()), this, SLOT(ColorMode_Switch())},
        {objectPreview, SIGNAL(Signal_ToHotkeys(QKeyEvent *)), this, SLOT(execHotKeysfromOpenGl(QKeyEvent *))},
        {rd_GcodeMode, SIGNAL(clicked()), this, SLOT(GcodeMode_Switch())},
        {rd_GcodeMode_2, SIGNAL(clicked()), this, SLOT(GcodeMode_Switch())},
        {this, SIGNAL(getPrinterGuide(int, float, float, float)), objectPreview,
         SLOT(updatePrinterGuide(int, float, float, float))},
        {btn_OpenRecentlyClearGcodeV, SIGNAL(clicked()), this, SLOT(on_btn_OpenRecentlyClear_clicked())},
        {tickTimer, SIGNAL(timeout()), this, SLOT(timerTick())},
        {bannerTimer, SIGNAL(timeout()), this, SLOT(timerBannerRun())},
        {btn_SmartBannerClose_2, SIGNAL(clicked(bool)), this, SLOT(on_btn_SmartBannerClose_clicked())},
        {btn_SmartBanner_2, SIGNAL(clicked(bool)), this, SLOT(on_btn_SmartBanner_clicked())},
        {bannerCloseTimer, SIGNAL(timeout()), this, SLOT(timerBannerCloseShow())},
    };
    // A row that fails is logged and the rest are still tried. The + 1 keeps the macros' digit out
    // of the message.
    for (const auto &row : rows)
        if (!connectIfPresent(row.sender, row.signal, row.receiver, row.method))
            qDebug() << Q_FUNC_INFO << __LINE__ << "not connected yet:" << row.signal + 1 << row.method + 1;
}
