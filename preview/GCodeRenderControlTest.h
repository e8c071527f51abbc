/*
 * Declares a panel whose controls write straight into a render record it borrows, and which then
 * repaints a widget it also borrows. Form creates the controls and keeps pointers to them, and Qt
 * connects the slots by name while the panel is constructed. The record pointer is null until
 * setRenderData and again after Hide, so the editing slots test it first.
 */
#pragma once

#include <QWidget>

#include <optional>

class GcodeRenderData;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

// Developer panel that edits one preview drawable's render data directly:
// layer range, single layer, nozzles, shell and infill, top-layer highlight.
class GCodeRenderControlTest : public QWidget
{
    Q_OBJECT

public:
    // The pointers are null until setupUi has run. The widgets belong to their Qt parents, so Form
    // has nothing to delete.
    struct Form {
        QFrame *frame_GcodeRenderControl = nullptr;
        QGroupBox *groupBox = nullptr;
        QSlider *verticalSlider_Bottom = nullptr;
        QSlider *verticalSlider_Top = nullptr;
        QLabel *label = nullptr;
        QLabel *label_2 = nullptr;
        QLabel *label_Layer_Bottom = nullptr;
        QLabel *label_Layer_Top = nullptr;
        QGroupBox *groupBox_LayerDisplay = nullptr;
        QRadioButton *radioButton_Whole = nullptr;
        QRadioButton *radioButton_Single = nullptr;
        QGroupBox *groupBox_NozzleDisplay = nullptr;
        QCheckBox *checkBox_N1 = nullptr;
        QCheckBox *checkBox_N2 = nullptr;
        QGroupBox *groupBox_GCodeTypeDisplay = nullptr;
        QCheckBox *checkBox_Shell = nullptr;
        QCheckBox *checkBox_Infill = nullptr;
        QCheckBox *checkBox_HighLightTopLayer = nullptr;
        QGroupBox *groupBox_HollowDisplayControl = nullptr;
        QSpinBox *spinBox_RemainLayer = nullptr;
        QLabel *label_3 = nullptr;
        QPushButton *pushButton_Hide = nullptr;
        void setupUi(QWidget *form);
        void retranslateUi(QWidget *form);
    };

    explicit GCodeRenderControlTest(QWidget *parent = nullptr);
    ~GCodeRenderControlTest() override;

    // Starts editing a record (not owned; it must live until Hide).
    void setRenderData(GcodeRenderData *data);
    // The widget repainted after a change (not owned).
    void setGLWidget(QWidget *widget) { glWidget = widget; }

    // Still owned by the panel; the pointer dies with it.
    Form *form() const { return ui; }
    // Null before the first setRenderData and after Hide.
    GcodeRenderData *editedRenderData() const { return renderData; }

private slots:
    // These names must match the object names given in setupUi. Renaming one side compiles but
    // leaves the control unconnected.
    void on_verticalSlider_Bottom_sliderMoved(int position);
    void on_verticalSlider_Top_sliderMoved(int position);
    void on_radioButton_Single_clicked();
    void on_radioButton_Whole_clicked();
    void on_checkBox_N1_clicked(bool checked);
    void on_checkBox_N2_clicked(bool checked);
    void on_checkBox_Shell_clicked(bool checked);
    void on_checkBox_Infill_clicked(bool checked);
    void on_checkBox_HighLightTopLayer_clicked(bool checked);
    void on_pushButton_Hide_clicked();
    void on_groupBox_HollowDisplayControl_clicked(bool) {}
    void on_spinBox_RemainLayer_editingFinished() {}

private:
    void resetPanel();
    // Layers count from 1 here; an empty argument marks the end that wasn't moved.
    void applyRange(std::optional<int> bottom, std::optional<int> top);
    void repaintPreview();

    // Owned, and deleted in the destructor.
    Form *ui = nullptr;
    GcodeRenderData *renderData = nullptr;
    QWidget *glWidget = nullptr;
};
