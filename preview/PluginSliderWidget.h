#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>

class QSpinBox;
class QxtSpanSlider;

// The vertical layer-range control beside the toolpath preview: a span slider
// whose lower and upper handles pick the first and last layer drawn, with
// two small spin boxes floating beside the handles where a value can also be
// typed. Layers count from 1 here; an upper value of 0 shows nothing.
class PluginSliderWidget : public QWidget
{
    Q_OBJECT

public:
    // The widget's children, built by setupUi.
    struct Form
    {
        QxtSpanSlider *verticalSlider_mainSlider = nullptr;
        QSpinBox *spinBox_mainSpinBox = nullptr;
        QSpinBox *spinBox_mainSpinBox_End = nullptr;
        QSpinBox *spinBox_mainSpinBox_Start = nullptr;
        void setupUi(QWidget *form);
        void retranslateUi(QWidget *form);
    };

    explicit PluginSliderWidget(QWidget *parent = nullptr);
    ~PluginSliderWidget() override;

    int lowerValue() const;
    int upperValue() const;
    int maximum() const;
    void setRange(int min, int max);
    void setSingleStep(int step);
    void setValue(int value);
    void setSingleLayerMode(bool on);

    const Form &form() const { return *ui; }
    // Where a spin box stands for a slider value (its top-left corner).
    QPoint spinBoxPoint(int value) const;

signals:
    void valueChanged(int value);

private slots:
    void on_verticalSlider_mainSlider_sliderMoved(int position);
    void on_verticalSlider_mainSlider_valueChanged(int value);
    void on_spinBox_mainSpinBox_editingFinished();
    void on_spinBox_mainSpinBox_End_editingFinished();
    void on_spinBox_mainSpinBox_Start_editingFinished();
    void on_lowersliderMoved(int position);
    void on_uppersliderMoved(int position);
    void on_lowervalueChanged(int value);
    void on_uppervalueChanged(int value);
    void on_editingFinished();

private:
    std::unique_ptr<Form> ui;
};
