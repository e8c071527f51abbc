#pragma once

#include <QPoint>
#include <QWidget>

class QDoubleSpinBox;
class QKeyEvent;
class QLabel;
class QSlider;

// A horizontal slider for a real value: the slider works in integer steps of
// value × scale, the number box shows the value and follows the handle.
// Used for the move, scale and rotate values of the object pages.
class PluginDoubleSliderWidget : public QWidget
{
    Q_OBJECT

public:
    // The widget's children, built by setupUi.
    struct Form {
        QSlider *horizontalSlider_mainSlider = nullptr;
        QDoubleSpinBox *doubleSpinBox_mainDoubleSpinBox = nullptr;
        QLabel *label = nullptr;
        QLabel *label_2 = nullptr;
        void setupUi(QWidget *form);
    };

    explicit PluginDoubleSliderWidget(QWidget *parent = nullptr);
    ~PluginDoubleSliderWidget() override;

    // Set before the range, the step and the value: ranges are not rescaled.
    void setScaleFactor(int factor);
    void setRange(double min, double max);
    void setSingleStep(double step);
    void setDecimals(int decimals);
    // Moves the slider to the nearest step of the value; a changed slider
    // emits ValueChanged_For_PreviewMode and valueChanged.
    void setValue(double x);
    void setHotKeyMode(bool a, bool b);

    double value() const;
    double minimum() const;
    double maximum() const;
    bool hasFocus() const;

    // Key presses the main window's filter forwards while the number box has
    // the focus; handled as keyPressEvent.
    void callKeyPressEvent(bool, bool, QObject *source, QKeyEvent *event);

    QPoint spinBoxPoint(int position) const;
    void placeSpinBox(int position);

    Form *form() const { return ui; }

signals:
    void valueChanged(double value);
    void HotKeys_Signal(bool isMaxValue);
    void ValueChanged_For_PreviewMode();
    void sliderReleased();

private slots:
    void on_horizontalSlider_mainSlider_sliderMoved(int position);
    void on_horizontalSlider_mainSlider_valueChanged(int value);
    void on_doubleSpinBox_mainDoubleSpinBox_editingFinished();
    void on_horizontalSlider_mainSlider_sliderReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int toSliderSteps(double x) const;

    Form *ui = nullptr;
    int scaleFactor = 100;
    double rangeMinimum = 0;
    bool hotKeyA = false;
    bool hotKeyB = false;
};
