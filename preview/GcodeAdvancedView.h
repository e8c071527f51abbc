/*
 * Declares the panel that turns slider, spin box, check box and colour input into edits of
 * registered render records. The span slider holds the current layer range, counted from 1; the
 * handlers bring spin boxes and saved layers in line with it, write it to the records counted from
 * 0, and refresh the preview. The registry, the preview pointer and the colour dialog hook are
 * static, while controls, saved layers and colours belong to each panel. Handlers may run before
 * records or a preview widget are set, since both are checked before use.
 */
#pragma once

#include "preview/gcode/GcodeTypes.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QVector4D>
#include <QVector>
#include <QWidget>

#include <initializer_list>
#include <functional>
#include <optional>

class GcodeRenderData;
class openGLGCodeWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QxtSpanSlider;

// Side panel over the toolpath preview: layer range, single layer, shell,
// infill, supports and nozzle toggles, and the structure or nozzle colouring.
// It draws nothing itself: it edits the registered render records of the
// preview's drawers and refreshes the preview. The registry and the preview
// widget are shared by every instance.
class GcodeAdvancedView : public QWidget
{
    Q_OBJECT

public:
    enum BricksType { Bricks_Shell = 2, Bricks_Infill = 3, Bricks_Nozzle1 = 4, Bricks_Nozzle2 = 5, Bricks_Supports = 6 };

    // The pointers are null until they are filled in by setupUi. Slots repeat these member names
    // exactly, as pb_StructrueExtension and on_pb_StructrueExtension_clicked do, so rename both
    // together.
    struct Form {
        QWidget *widget_ColorModeSwitch = nullptr;
        QLabel *lb_ColorMode = nullptr;
        QPushButton *pb_ColorModeSwitch = nullptr;
        QWidget *widget_LayerControl = nullptr;
        QLabel *lb_LayerControl = nullptr;
        QPushButton *pb_CollapseLayerControl = nullptr;
        QWidget *widget_AdanceGcodeView = nullptr;
        QSpinBox *spinBox_mainSpinBox_Start = nullptr;
        QSpinBox *spinBox_mainSpinBox = nullptr;
        QSpinBox *spinBox_mainSpinBox_End = nullptr;
        QWidget *widget = nullptr;
        QxtSpanSlider *verticalSlider_mainSlider = nullptr;
        QCheckBox *checkBox_SingleLayer = nullptr;
        QWidget *widget_Structure = nullptr;
        QPushButton *pb_StructrueExtension = nullptr;
        QCheckBox *checkBox_Shell = nullptr;
        QPushButton *pb_Shell = nullptr;
        QCheckBox *checkBox_Infill = nullptr;
        QPushButton *pb_Infill = nullptr;
        QCheckBox *checkBox_Supports = nullptr;
        QPushButton *pb_Supports = nullptr;
        QRadioButton *rb_Structure = nullptr;
        QPushButton *pb_NozzleExtension = nullptr;
        QRadioButton *rb_Nozzle = nullptr;
        QWidget *widget_NozzleDisplay = nullptr;
        QCheckBox *checkBox_N1 = nullptr;
        QCheckBox *checkBox_N2 = nullptr;
        QPushButton *pb_Nozzle1 = nullptr;
        QPushButton *pb_Nozzle2 = nullptr;
        void setupUi(QWidget *form);
        void retranslateUi(QWidget *form);
    };

    explicit GcodeAdvancedView(QWidget *parent = nullptr);
    ~GcodeAdvancedView() override;

    // Registry set-up; n is the registry's size after the append.
    void addRenderData(GcodeRenderData *record, int n);
    // Frees every record's meshes and resets it; deletes none.
    static void clearRegisteredRenderData();
    // The widget is borrowed and shared by all panels; null turns refreshing off.
    static void setGLWidget(openGLGCodeWidget *widget);
    // A reference to the live list, not a copy: it changes with addRenderData and
    // clearRegisteredRenderData, and entries may be null.
    static const QList<GcodeRenderData *> &registeredRenderData() { return renderDataRegistry; }

    // A count of 2 makes hasRenderData ask for a second record. addRenderData overwrites this with
    // its own n.
    void setNozzleCount(int n) { renderDataCount = n; }
    void setUsedNozzles(int u) { usedNozzles = u; }
    void setDualNozzle(bool on) { dualNozzle = on; }
    void setPreviewActive(bool on) { previewActive = on; }
    // Affects where setValue places the start box.
    void setPrintingState(bool on) { printing = on; }

    // What the loaded G-code holds: ten switches, no shell, no infill, and
    // whether structure markers were seen.
    void setGcodeContentFlags(bool supportsRowHideable, bool supports1, bool supports2, bool raft1, bool raft2,
                              bool brim1, bool brim2, bool noColorInk, bool colorModeOffered, bool dualHead,
                              bool noShell, bool noInfill, bool structureMarkers);
    // Takes slider numbers, which start at 1 for a loaded record, and gives them to the slider and
    // its three boxes alike.
    void setRange(int min, int max);
    void setSingleStep(int step);
    // Shows the layers from the bottom up to value, whatever the lower handle was set to before.
    void setValue(int value);
    // The slider's top number, one more than the maxLayer it was set up from: 100 for a maxLayer
    // of 99.
    int maximum() const;
    // Moves the lower handle and the start box; the check box keeps its state, so the caller has
    // to keep the two in step.
    void setSingleLayerMode(bool on);
    // Goes back to the layers last saved by the slider and spin box handlers.
    void restoreLayerRange();

    void resetControls();
    void applyVisibility() { applyNozzleMode(); }
    void restoreDefaultColors();
    void updateSwitchVisibility();
    void setUserColor(int kind, const QColor &color);
    // Whether the current material's preview colour came from the colour table.
    void setMaterialColorKnown(bool known) { materialColorKnown = known; }
    bool isMaterialColorKnown() const { return materialColorKnown; }
    void applyStructureMode();
    void applyNozzleMode();
    void setStructureRowEnabled(bool on);
    void setNozzleRowEnabled(bool on);
    void refreshColorBricks();
    void UpdateColorBricks(BricksType brickstype, const QColor &qcolor);
    void GoBackColor(GCodeType gcodetype, const QColor &colortype);
    // Shows a modal colour dialog without a loop of its own (see
    // ModalWithoutLoop.h); accepted, *qcolor takes the chosen RGB (its alpha
    // stays) and `accepted` runs with its vector. Nothing runs otherwise.
    void askColor(QColor *qcolor, std::function<void(const QVector4D &)> accepted);

    void UpdateAdvnacedGcodeUI(bool isColortype);
    void SetOpenColorModeEnable(bool openColorEnable);
    void setLanguageFonts(int language);

    // The panel keeps ownership and deletes the struct in its destructor.
    Form *form() const { return ui; }
    bool isNozzleMode() const { return nozzleMode; }
    bool isSupportsRowShown() const { return supportsRowShown; }
    // A slider number counted from 1, kept even when it was set with no records registered; 0
    // until the upper handle or end box is first used.
    int upperLayerSaved() const { return savedUpperLayer; }
    // Goes back to 0 when single-layer mode is switched off.
    int lowerLayerSaved() const { return savedLowerLayer; }

    // Test seam: answers the colour dialog instead of opening it.
    using ColorDialogHook = std::optional<QColor> (*)(const QColor &initial);
    // Static, so a hook stays in place for later panels until it is replaced; nullptr is the
    // initial state.
    static void setColorDialogHook(ColorDialogHook hook) { colorDialogHook = hook; }

signals:
    // Carries the upper, the lower or the main slider value, depending on which handler emitted
    // it; the number alone doesn't tell which.
    void valueChanged(int value);
    void ColorModeEnable(bool openORclose);

public slots:
    // The result is relative to the slider's parent; placeAt adds the position of widget before it
    // moves a box.
    QPoint getSpinBoxPosition(int sliderPosition);
    void SetColorForGcode(int ifrom, int nozzletype, GCodeType gcodetype, bool _isChangeHighlightColor,
                          QVector4D qcolor_N1, QVector4D qcolor_N2);

private slots:
    // The two value handlers update a box and emit valueChanged. The two moved handlers also save
    // the position and write the layer range to the records.
    void on_uppervalueChanged(int value);
    void on_lowervalueChanged(int value);
    void on_uppersliderMoved(int position);
    void on_lowersliderMoved(int position);
    void on_verticalSlider_mainSlider_valueChanged(int value);
    void on_verticalSlider_mainSlider_sliderMoved(int position);
    // editingFinished comes on Enter or when the box loses focus, so a half-typed number doesn't
    // move the range.
    void on_spinBox_mainSpinBox_End_editingFinished();
    void on_spinBox_mainSpinBox_Start_editingFinished();
    void on_checkBox_SingleLayer_clicked(bool checked);
    void on_rb_Structure_clicked(bool checked);
    void on_rb_Nozzle_clicked(bool checked);
    void on_pb_StructrueExtension_clicked();
    void on_pb_NozzleExtension_clicked();
    void on_checkBox_Shell_clicked(bool checked);
    void on_checkBox_Infill_clicked(bool checked);
    void on_checkBox_Supports_clicked(bool checked);
    void on_checkBox_N1_clicked(bool checked);
    void on_checkBox_N2_clicked(bool checked);
    void on_pb_Shell_clicked();
    void on_pb_Infill_clicked();
    void on_pb_Supports_clicked();
    void on_pb_Nozzle1_clicked();
    void on_pb_Nozzle2_clicked();
    void on_pb_ColorModeSwitch_clicked();
    void on_pb_CollapseLayerControl_clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Checked by handlers before they write a layer range, so that an empty panel can still move
    // its handles and boxes.
    bool hasRenderData() const;
    void refreshPreview();
    // An empty argument leaves that end where it is. Outside single-layer mode an end can't pass
    // the other one.
    void applyLayerRange(std::optional<int> lower, std::optional<int> upper);
    // Takes slider numbers counted from 1 and stores them counted from 0, in each registered
    // record that isn't null.
    void applyRangeToRecords(int lower, int upper);
    void reapplyModeColors();
    void showNozzle(int nozzle, bool shown);
    void showStructure(int firstType, int endType, QPushButton *swatch, std::initializer_list<int> savedSlots,
                       bool shown);
    // With keepX the box stays in its column and just its height follows the slider position.
    void placeAt(QSpinBox *box, int sliderPosition, bool keepX);
    void saveUserColor(const QString &key, const QColor &color);
    void styleSwatch(QPushButton *swatch, const QColor &color);
    void applyFonts(int checkBoxPoints, int labelPoints);
    void pickStructureColor(QColor *color, QVector<GCodeType> types, BricksType brick, const char *key);

    // Borrowed records, shared by all panels; whoever owns one must keep it alive while it is
    // listed here.
    static QList<GcodeRenderData *> renderDataRegistry;
    static openGLGCodeWidget *previewWidget;
    static ColorDialogHook colorDialogHook;

    // Owned by the panel.
    Form *ui = nullptr;
    // Slider numbers for restoreLayerRange. The handlers save them before or after writing the
    // records, so they can hold positions that no record has received.
    qint32 savedUpperLayer = 0;
    qint32 savedLowerLayer = 0;
    // How many records to expect; hasRenderData only tells 2 from other counts.
    qint32 renderDataCount = 1;
    qint32 usedNozzles = 0;
    bool colorDialogAccepted = false;
    bool colorModeEnabled = false;
    bool materialColorKnown = false;
    bool dualNozzle = false;
    bool printing = false;
    bool contentFlags[10] = {};
    bool supportsRowShown = false;
    bool layerControlCollapsed = false;
    bool previewActive = true;
    bool nozzleMode = false;
    bool hasShell = false;
    bool hasInfill = false;
    bool hasStructureMarkers = false;
    QColor shellColor{237, 28, 36};
    QColor infillColor{246, 142, 86};
    QColor supportsColor{27, 27, 255};
    QColor nozzle1Color;
    QColor nozzle2Color;
    QVector4D nozzle1Vector{0, 0, 0, 1};
    QVector4D nozzle2Vector{0, 0, 0, 1};
    QVector<bool> savedChoices;
    // Set while paintEvent re-styles the swatches, so the re-styling asks for
    // no further paint.
    bool restylingInPaint = false;
};
