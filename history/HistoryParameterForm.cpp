/*
 * Builds the widgets of the print-record dialog from tables of settings rows. setupUi() turns a
 * table into one column or tab, with a title label and up to three value labels for a row, enters
 * each label under its object name in labels, and notes the texts to translate in translated.
 * label() finds a label again by that name, and retranslateUi() walks translated to set the texts.
 * For this reason setupUi() calls retranslateUi() only when the whole tree stands, and connects
 * the slots last.
 */
#include "history/HistoryParameterForm.h"

#include "app/CalibriFont.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace {

// Bits that can be joined, hence the powers of two: Indented | Small | ValueKey is 1 + 2 + 8 = 11.
// Indented moves the title and its values, ValueIndented the values alone. Small changes only the
// title's font, DarkValues only the colour of the values, and ValueKey sends the initial value
// through translation.
enum RowFlag { Plain = 0, Indented = 1, Small = 2, ValueIndented = 4, ValueKey = 8, DarkValues = 16 };

// One setting in a column. The pointers lead to string literals, which live as long as the
// program; translated keeps these pointers and not copies, so a row must not be given the text of
// a temporary string.
struct ParameterRow
{
    const char *title;          // object name; a spacer when key is null
    const char *key;            // translated title text
    int flags;
    // Names left out are null and end the list early. Three names, as in the Dimension row, leave
    // no null at all, and the loop in buildColumn() then stops at the end of the array. A fourth
    // value label needs a larger array.
    const char *values[3];      // value labels (null-terminated)
    // The value labels of a row all start with this one text. The "null" in the tables is a word
    // on the screen; only spacer rows hold a null pointer here, and it is not read, because their
    // branch leaves the loop step first.
    const char *initial;        // initial value text (translated when ValueKey)
};

// Settings rows of each column, top to bottom.
const ParameterRow kBasicGeneralLeft[] = {
    {"lbl_InfillDensityTitle", "Infill Density", DarkValues, {"lbl_InfillDensityValue", "lbl_InfillDensityValue_2"}, "Low(10%)"},
    {"lbl_InfillPatterTitle", "Infill Type", DarkValues, {"lbl_InfillPatternValue", "lbl_InfillPatternValue_2"}, "Infill Type"},
    {"lbl_ShellsTitle", "Shells", DarkValues, {"lbl_ShellsValue", "lbl_ShellsValue_2"}, "Normal"},
    {"lbl_LayerHeightTitle", "Layer Height", DarkValues, {"lbl_LayerHeightValue"}, "0.3"},
    {"lbl_FirstLayerHeightTitle", "First Layer Height", DarkValues, {"lbl_FirstLayerHeightValue"}, "0.3"},
    {"lbl_SpeedTitle", "Print Speed", DarkValues, {"lbl_SpeedValue", "lbl_SpeedValue_2"}, "Standard"},
    {"lbl_TemperatureAdjustTitle", "Temperature", DarkValues, {"lbl_TemperatureAdjustValue"}, "null"},
    {"lbl_RetractLengthTitle", "Retract Length", DarkValues, {"lbl_RetractLengthValue", "lbl_RetractLengthValue_2"}, "null"},
    {"lbl_RetractSpeedTitle", "Retract Speed", DarkValues, {"lbl_RetractSpeedValue", "lbl_RetractSpeedValue_2"}, "null"},
};
// The bridge ratio row uses ValueIndented, so its title stays flush with the others while its
// value moves in by 9px; the dashes belong to the title text. The last row has no key and becomes
// a spacer, which takes the spare height and keeps the rows above it together at the top.
const ParameterRow kBasicGeneralRight[] = {
    {"lbl_DetailThresholdTitle", "Detail Threshold", Plain, {"lbl_DetailThresholdValue"}, "null"},
    {"lbl_BridgeDetectTitle", "Bridge Detection", Plain, {"lbl_BridgeDetectValue"}, "null"},
    {"lbl_BridgeExtrusionRatioTitle", "--Bridge Extrusion Ratio", ValueIndented, {"lbl_BridgeExtrusionRatioValue"}, "null"},
    {"lbl_ChamberTitle", "Chamber", Plain, {"lbl_ChamberValue"}, "null"},
    {"lbl_upTheContent", nullptr, Plain, {}, nullptr},
};
// A row with Indented | Small | ValueKey gets a size 11 title, a 9px margin on title and value,
// and a value that is also a translation key. The degree sign is not ASCII, so this source has to
// stay in UTF-8, as the text is read with fromUtf8().
const ParameterRow kBasicSupportsLeft[] = {
    {"lbl_SupportsTitle", "Supports", Plain, {"lbl_SupportsValue"}, "null"},
    {"lbl_SupportTypeTitle", "--Support Type", Indented | ValueKey, {"lbl_SupportTypeValue"}, "null"},
    {"lbl_DensityOfSupportsTitle", "-- Density of Supports", Indented | Small, {"lbl_DensityOfSupportsValue"}, "Low"},
    {"lbl_SupportsExtruderTitle", "-- SupportsExtruder", Indented | Small, {"lbl_SupportsExtruderValue"}, "Extruder 1"},
    {"lbl_SupportsOverhangThresholdTitle", "-- Overhang threshold", Indented | Small | ValueKey, {"lbl_SupportsOverhangThresholdValue"}, "45°"},
    {"lbl_SupportsGapTitle", "-- Supports Gap", Indented | Small | ValueKey, {"lbl_SupportsGapValue"}, "1"},
    {"lbl_ExtendSupportsTitle", "-- Extend Supports", Indented | Small | ValueKey, {"lbl_ExtendSupportsValue"}, "0"},
    {"label_8", nullptr, Plain, {}, nullptr},
};
// Keys are matched as whole texts, so the uneven spacing after the dashes counts: "-- RaftGap" and
// "--RaftGap" would be two keys. Of the values only the raft type is translated; "No" and "10" are
// shown as they stand.
const ParameterRow kBasicSupportsRight[] = {
    {"lbl_RaftTitle", "Raft", Plain, {"lbl_RaftValue"}, "No"},
    {"lbl_RaftTypeTitle", "-- RaftType", Indented | ValueKey, {"lbl_RaftTypeValue"}, "rectilinear"},
    {"lbl_RaftGapTitle", "-- RaftGap", Indented, {"lbl_RaftGapValue"}, "null"},
    {"lbl_BrimTitle_2", "Brim", Plain, {"lbl_BrimValue"}, "No"},
    {"lbl_BrimWidthTitle", "--Brim Width", Indented, {"lbl_BrimWidthValue"}, "10"},
    {"label_3", nullptr, Plain, {}, nullptr},
};
// The professional page repeats settings of the general page, such as the layer height. Both
// titles can share a key, but their object names must differ, hence lbl_LayerHeightTitle_Pro:
// labels is looked up by name, and a repeated name would hide the first label.
const ParameterRow kProGeneralLeft[] = {
    {"lbl_LayerHeightTitle_Pro", "Layer Height", Plain, {"lbl_LayerHeightValue_Pro"}, "null"},
    {"lbl_FirstLayerHeightTitle_Pro", "First Layer Height", Plain, {"lbl_FirstLayerHeightValue_Pro"}, "null"},
    {"lbl_ShellsTitle_Pro", "Shell Thickness Normal", Plain, {"lbl_ShellsValue_Pro", "lbl_ShellsValue_Pro_2"}, "null"},
    {"lbl_TopSurfaceTitle", "Shell Thickness Top Surface", Plain, {"lbl_Shell_TopSurfaceValue", "lbl_Shell_TopSurfaceValue_2"}, "null"},
    {"lbl_BottomSurfaceTitle", "Shell Thickness Bottom Surface", Plain, {"lbl_Shell_BottomValue", "lbl_Shell_BottomValue_2"}, "null"},
    {"lbl_InfillDensityTitle_Pro", "Infill Density", Plain, {"lbl_InfillDensityValue_Pro", "lbl_InfillDensityValue_Pro_2"}, "null"},
    {"lbl_InfillTypeTitle", "Infill Type", Plain, {"lbl_fill_patternValue", "lbl_fill_patternValue_2"}, "null"},
    {"label_7", nullptr, Plain, {}, nullptr},
};
const ParameterRow kProGeneralRight[] = {
    {"lbl_ChamberTitle_Pro", "Chamber", Plain, {"lbl_ChamberValue_Pro"}, "null"},
    {"lbl_DetailThresholdTitle_Pro", "Detail Threshold", Plain, {"lbl_DetailThresholdValue_Pro"}, "null"},
    {"lbl_AvoidCrossingTitle_Pro", "Avoid crossing printed parts when not extruding", Plain, {"lbl_AvoidCrossingValue_Pro"}, "null"},
    {"lbl_BridgeDetectTitle_Pro", "Bridge Detection", Plain, {"lbl_BridgeDetectValue_Pro"}, "null"},
    {"lbl_BridgeExtrusionRatioTitle_Pro", "--Bridge Extrusion Ratio", ValueIndented, {"lbl_BridgeExtrusionRatioValue_Pro"}, "null"},
    {"lbl_IdleTemperatureControlTitle_Pro", "Idle Temperature Control", Plain, {"lbl_IdleTemperatureControlValue_Pro"}, "null"},
    {"lbl_InnerShellsTitle_Pro", "Inner Shells (Insets)", Plain, {"lbl_InnerShellsValue_Pro"}, "null"},
    {"label_6", nullptr, Plain, {}, nullptr},
};
// Six rows with two value labels each give 18 labels, which take grid rows 1 to 18 one below the
// other. There is no spacer row here, so spare height is shared out among the labels.
const ParameterRow kProSpeedLeft[] = {
    {"lbl_SpeedNormalTitle", "Shells Normal", Plain, {"lbl_SpeedNormalValue", "lbl_SpeedNormalValue_2"}, "null"},
    {"lbl_SpeedSurfaceTitle", "Shells Surface", Plain, {"lbl_ShellsSurfaceValue", "lbl_ShellsSurfaceValue_2"}, "null"},
    {"lbl_SmallRadiusTitle", "Small Radius (radius < 6.5mm)", Plain, {"lbl_ShellDetailValue", "lbl_ShellDetailValue_2"}, "null"},
    {"lbl_InFillDefaultTitle", "Infill Normal", Plain, {"lbl_InFillDefaultValue", "lbl_InFillDefaultValue_2"}, "null"},
    {"lbl_InFillTopSurface", "Top Surface", Plain, {"lbl_InFillTopSurfaceValue", "lbl_InFillTopSurfaceValue_2"}, "null"},
    {"lbl_InFillSolid", "Solid Infill", Plain, {"lbl_InFillSolidValue", "lbl_InFillSolidValue_2"}, "null"},
};
const ParameterRow kProSpeedRight[] = {
    {"lbl_bridge_speed", "Bridge Printing Speed", Plain, {"lbl_bridge_speedValue"}, "null"},
    {"lbl_travel_speed", "Non-printing movement Speed", Plain, {"lbl_travel_speedValue"}, "null"},
    {"lbl_bottomLayer_speed", "Bottom Layer Speed", Plain, {"lbl_bottomLayer_speedValue"}, "null"},
    {"lbl_retract_speed_2", "Retract Speed", Plain, {"lbl_RetractSpeedValue_Pro", "lbl_RetractSpeedValue_Pro_2"}, "null"},
    {"lbl_AutoSpeed", "Auto Speed Adjustment for small parts", Plain, {"lbl_AutoSpeedValue"}, "null"},
    {"label_5", nullptr, Plain, {}, nullptr},
};
const ParameterRow kProSupportsLeft[] = {
    {"lbl_SupportsTitle_Pro", "Supports", Plain, {"lbl_SupportsValue_Pro"}, "null"},
    {"lbl_SupportsExtruderTitle_Pro", "-- SupportsExtruder", Indented | ValueKey, {"lbl_SupportsExtruderValue_Pro"}, "Extruder 1"},
    {"lbl_SupportTypeTitle_Pro", "--Support Type", Indented | ValueKey, {"lbl_SupportTypeValue_Pro"}, "null"},
    {"lbl_DensityOfSupportsTitle_Pro", "-- Density of Supports", Indented, {"lbl_DensityOfSupportsValue_Pro"}, "Low"},
    {"lbl_SupportsOverhangThresholdTitle_Pro", "-- Overhang threshold", Indented | ValueKey, {"lbl_SupportsOverhangThresholdValue_Pro"}, "45°"},
    {"lbl_SupportsExtrusionTitle_Pro", "-- Supports Extrusion Ratio", Indented, {"lbl_SupportsExtrusionValue_Pro"}, "null"},
    {"lbl_SupportsGapTitle_Pro", "-- Supports Gap", Indented | ValueKey, {"lbl_SupportsGapValue_Pro"}, "1"},
    {"lbl_SupportsAngleTitle_Pro", "-- Supports Angle", Indented | ValueKey, {"lbl_SupportsAngleValue_Pro"}, "1"},
    {"lbl_ExtendSupportsTitle_Pro", "-- Extend Supports", Indented | Small | ValueKey, {"lbl_ExtendSupportsValue_Pro"}, "0"},
    {"label", nullptr, Plain, {}, nullptr},
};
// Two groups in one column: four indented rows under Raft, then one under Brim. Order is the only
// link between a setting and its details, so a new raft row has to go before Brim.
const ParameterRow kProSupportsRight[] = {
    {"lbl_RaftTitle_Pro", "Raft", Plain, {"lbl_RaftValue_Pro"}, "No"},
    {"lbl_RaftTypeTitle_Pro", "-- RaftType", Indented | ValueKey, {"lbl_RaftTypeValue_Pro"}, "rectilinear"},
    {"lbl_RaftDensityTitle_Pro", "-- Raft Density", Indented, {"lbl_RaftDensityValue_Pro"}, "null"},
    {"lbl_RaftGapTitle_Pro", "-- RaftGap", Indented, {"lbl_RaftGapValue_Pro"}, "null"},
    {"lbl_RaftExtrusionTitle_Pro", "-- Raft Extrusion Ratio", Indented, {"lbl_RaftExtrusionValue_Pro"}, "null"},
    {"lbl_BrimTitle_Pro", "Brim", Plain, {"lbl_BrimValue_Pro"}, "No"},
    {"lbl_BrimWidthTitle_Pro", "--Brim Width", Indented, {"lbl_BrimWidthValue_Pro"}, "10"},
    {"label_4", nullptr, Plain, {}, nullptr},
};
// From here to kOthers the tables feed tabs that do not scroll, so each has to stay short enough
// for the height given to plainTab(). This one makes 14 labels, six titles and eight values.
const ParameterRow kRetraction[] = {
    {"lbl_RetractLength", "Retract Length", Plain, {"lbl_RetractLengthValue_Pro", "lbl_RetractLengthValue_Pro_2"}, "null"},
    {"lbl_ActivateThreshold", "Activate Threshold(minimum travel length)", Plain, {"lbl_ActivateThresholdValue"}, "null"},
    {"lbl_ExtruderLIfting", "Nozzle Lifting for Retraction", Plain, {"lbl_ExtruderLIftingValue"}, "null"},
    {"lbl_AfterTravel", "Add Extra Filament after Travel < Retraction", Plain, {"lbl_AfterTravelValue", "lbl_AfterTravelValue_2"}, "null"},
    {"lbl_RetractBeginning", "Retract at beginning of each layer", Plain, {"lbl_RetractBeginningValue"}, "null"},
    {"lbl_DisableRetraction", "Disable retraction within current perimeter", Plain, {"lbl_DisableRetractionValue"}, "null"},
};
const ParameterRow kExtrusion[] = {
    {"lbl_ShellExtrusionRatioTitle", "Shell Extrusion Ratio", Plain, {"lbl_ShellExtrusionRatioValue", "lbl_ShellExtrusionRatioValue_2"}, "null"},
    {"lbl_GapFillExtrusionRatioTitle_Pro", "Shell Fill Extrusion Ratio", Plain, {"lbl_GapFillExtrusionRatioValue_Pro", "lbl_GapFillExtrusionRatioValue_Pro_2"}, "null"},
    {"lbl_InfillExtrusionRatioTitle", "Infill Extrusion Ratio", Plain, {"lbl_InfillExtrusionRatioValue", "lbl_InfillExtrusionRatioValue_2"}, "null"},
    {"label_2", nullptr, Plain, {}, nullptr},
};
const ParameterRow kIroning[] = {
    {"lbl_IroningTitle_Pro", "Enable Surface Ironing", Plain, {"lbl_IroningValue_Pro"}, "null"},
    {"lbl_IroningLineTitle_Pro", "--Ironing Line Width", Indented, {"lbl_IroningLineValue_Pro"}, "null"},
    {"lbl_IroningSpeedTitle_Pro", "--Ironing Speed", Indented, {"lbl_IroningSpeedValue_Pro"}, "null"},
    {"label_9", nullptr, Plain, {}, nullptr},
};
const ParameterRow kReinforcement[] = {
    {"lbl_ReinforcementEnableTitle_Pro", "Enable Reinforcement", Plain, {"lbl_ReinforcementEnableValue_Pro"}, "null"},
    {"lbl_ReinforcementTypeTitle_Pro", "Reinforcement Type", Indented, {"lbl_ReinforcementTypeValue_Pro"}, "null"},
    {"lbl_ReinforcementN1Title_Pro", "Normal Layers By Nozzle 1", Indented, {"lbl_ReinforcementN1Value_Pro"}, "null"},
    {"lbl_ReinforcementN2Title_Pro", "Reinforcement Layers By Nozzle 2", Indented | Small, {"lbl_ReinforcementN2Value_Pro"}, "null"},
    {"label_10", nullptr, Plain, {}, nullptr},
};
const ParameterRow kOthers[] = {
    {"lbl_SeamCornerPreferenceTitle_Pro", "Seam Corner Preference", Plain, {"lbl_SeamCornerPreferenceValue_Pro"}, "null"},
    {"label_11", nullptr, Plain, {}, nullptr},
};
// These rows stand in the left panel between the rating and the note. They end without a spacer
// row, since the note follows in the same layout and setupUi() adds a spacer after it.
const ParameterRow kSummary[] = {
    {"lbl_FileNameTitle", "File name", DarkValues, {"lbl_FileNameValue"}, "null"},
    {"lbl_FileformatTitle", "File format", DarkValues, {"lbl_FileformatValue"}, "null"},
    {"lbl_MaterialTitle", "Material", DarkValues, {"lbl_MaterialValue"}, "null"},
    {"lbl_EstimatedTimeTitle", "Estimated time", DarkValues, {"lbl_EstimatedTimeValue"}, "null"},
    {"lbl_DimensionTitle", "Dimension", DarkValues, {"lbl_DimentsionX", "lbl_DimentsionY", "lbl_DimentsionZ"}, "null"},
    {"lbl_PrinterTypeTitle", "Printer Type", DarkValues, {"lbl_PrinterTypeValue"}, "null"},
    {"lbl_NozzleDiameterTitle", "Nozzle Diameter", Plain, {"lbl_NozzleDiameterValue"}, "0.4"},
    {"lbl_Heated_Bed_TemperatureTitle", "Bed Temperature", Plain, {"lbl_Heated_Bed_TemperatureValue"}, "null"},
    {"lbl_Heated_Bed_Temperature_FirstLayerTitle", "Bed Temperature of Initial Layer", Plain, {"lbl_Heated_Bed_Temperature_FirstLayerValue"}, "null"},
    {"lbl_Heated_Bed_Temperature_SpecificLayerTitle", "Change Bed Temperature From", Plain, {"lbl_Heated_Bed_Temperature_SpecificLayerValue"}, "null"},
    {"lbl_NozzleTempTitle", "Nozzle Temperature", Plain, {"lbl_NozzleTempValue", "lbl_NozzleTempValue_2"}, "null"},
    {"lbl_NozzleFirstLayerTempTitle", "First Layer Nozzle Temperatrue", Plain, {"lbl_NozzleFirstLayerTempValue", "lbl_NozzleFirstLayerTempValue_2"}, "null"},
};

// Qt passes a style sheet down to child widgets, so the selectors are needed to keep these rules
// to the scroll area and its bars. The zero size of add-line and sub-line takes the arrow buttons
// away and leaves the handle alone in a 4px bar.
const QString kParameterScrollStyle = QStringLiteral(
    "QScrollArea{border:0px;}"
    "QScrollBar{border:none;border-radius:2px;}"
    "QScrollBar:vertical{background:rgb(198,198,198);width:4px;}"
    "QScrollBar::handle:vertical{background:rgb(92,188,202);min-height:20px;border-radius:2px;}"
    "QScrollBar:horizontal{background:rgb(238,238,238);height:4px;}"
    "QScrollBar::handle:horizontal{background:rgb(92,188,202);min-width:4px;}"
    "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;}");

// Shared by both tab widgets. Of two rules with equal weight Qt applies the later one, so a tab
// that is both selected and hovered shows the hover picture.
const QString kParameterTabStyle = QStringLiteral(
    "QTabWidget::pane{background:#00BECC;}"
    "QTabBar::tab{min-width:100px;height:36px;background:white;color:rgb(100,100,100);padding:0px;margin:5px;}"
    "QTabBar::tab:selected{border-image:url(:/REDEzuzaru/Resource/tab_display_hover2x.png);color:#00BECC;}"
    "QTabBar::tab:hover{border-image:url(:/History/Resource/btn-slice-setting-hover2x.png);color:#00BECC;}");

} // namespace

// Finds a label by the object name makeLabel() gave it, so a table row needs no member of its own.
// An unknown name stops a debug build at the assertion; with assertions compiled out the caller
// gets a null pointer, so the name must match its table entry exactly.
QLabel *Ui::HistoryParameter::label(const char *name) const
{
    QLabel *l = labels.value(QLatin1String(name));
    Q_ASSERT_X(l, "HistoryParameter::label", name);
    return l;
}

// Defines local helpers, builds the settings pages on the right and the summary panel on the left,
// then sets stacking order, texts and connections. Helpers such as makeLabel capture by reference
// and serve only during this call. inGrid and inBox hand back functions that capture the layout
// pointer by value, because those outlive the helper call that made them.
void Ui::HistoryParameter::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("HistoryParameter"));
    dialog->resize(920, 550);
    // Emptied so that a second call would not enter each text twice.
    translated.clear();

    // Creates a label and enters it in labels under its object name. A default QRect has no size
    // and is not valid, so a label meant for a layout passes none and leaves its place to the
    // layout.
    auto makeLabel = [&](QWidget *parent, const char *name, const QRect &geometry = QRect()) {
        auto *l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        if (geometry.isValid())
            l->setGeometry(geometry);
        labels.insert(l->objectName(), l);
        return l;
    };
    auto makeButton = [&](QWidget *parent, const char *name, const QRect &geometry) {
        auto *b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        return b;
    };
    // A column of rows: a title above its value labels, each placed by add.
    auto buildColumn = [&](QWidget *column, const std::function<void(QWidget *)> &add, const ParameterRow *rows, int count) {
        for (int i = 0; i < count; ++i) {
            const ParameterRow &row = rows[i];
            QLabel *title = makeLabel(column, row.title);
            // A row without a key is a spacer: the label stays empty, and its Expanding height
            // policy lets it take the space left below the settings. The continue skips the
            // translation and value steps, which need key and initial.
            if (!row.key) {
                title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                add(title);
                continue;
            }
            // The & is done before the ?:, so flags 11 gives 11 & 2 = 2 and size 11, while flags 9
            // gives 9 & 2 = 0 and size 12.
            title->setFont(calibri(row.flags & Small ? 11 : 12, false));
            title->setStyleSheet(QStringLiteral("color:#868686;") + (row.flags & Indented ? QStringLiteral("Margin-left:9px;") : QString()));
            title->setWordWrap(true);
            translated.append(qMakePair(row.title, row.key));
            add(title);
            for (const char *valueName : row.values) {
                if (!valueName)
                    break;
                QLabel *value = makeLabel(column, valueName);
                value->setFont(calibri(11, false));
                // Keeps a value with angle brackets in it, such as an odd file name, from being
                // taken for markup by QLabel's automatic format detection.
                value->setTextFormat(Qt::PlainText);
                // Colour and margin are joined into one sheet, because setStyleSheet() replaces
                // the sheet set before. DarkValues alone gives just the colour, and ValueIndented
                // alone just the 9px margin.
                QString style = row.flags & DarkValues ? QStringLiteral("color:#333333;") : QString();
                if (row.flags & (Indented | ValueIndented))
                    style += QStringLiteral("Margin-left:9px;");
                value->setStyleSheet(style);
                value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                value->setText(QString::fromUtf8(row.initial));
                // The label already shows the untranslated text; noting it here lets
                // retranslateUi() replace that with the translation.
                if (row.flags & ValueKey)
                    translated.append(qMakePair(valueName, row.initial));
                add(value);
            }
        }
    };
    auto named = [](QLayout *layout, const char *name) {
        layout->setObjectName(QLatin1String(name));
        return layout;
    };
    // One row after the other in one column of a grid.
    auto inGrid = [](QGridLayout *grid, int column) {
        // A new QGridLayout already counts one row, so the first label lands in row 1 and row 0
        // stays empty. Each addWidget() at rowCount() makes the grid one row longer: a title in
        // row 1 has its two values in rows 2 and 3, and the next title goes to row 4.
        return [grid, column](QWidget *w) { grid->addWidget(w, grid->rowCount(), column); };
    };
    auto inBox = [](QBoxLayout *box) { return [box](QWidget *w) { box->addWidget(w); }; };
    // Margins of -1 keep the layout's default.
    auto setMargins = [](QLayout *layout, int left, int top, int right, int bottom) {
        // The present margins are read first so that one side can be changed alone: 15, -1, -1, -1
        // sets the left margin and writes the other three back unchanged. A 0 is not negative and
        // does set its side to zero.
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(left < 0 ? m.left() : left, top < 0 ? m.top() : top,
                                   right < 0 ? m.right() : right, bottom < 0 ? m.bottom() : bottom);
    };
    // What scrolledTab needs for one of its two columns. The fields are filled by position, so
    // their order must match LEFT, RIGHT and the calls that write the Column braces out.
    struct Column
    {
        const char *widget;
        const char *grid;
        const ParameterRow *rows;
        int count;
        std::array<int, 4> margins;  // left, top, right, bottom; -1 default
        int gridColumn;
    };
    // A settings tab that scrolls: a content widget whose form layout holds
    // the left column in the label role and the right one in the field role.
    auto scrolledTab = [&](QTabWidget *tabs, const char *tabName, const char *areaName, const char *contentName,
                           int contentHeight, const char *formName, const Column &left, const Column &right) {
        // The tab gets no parent here, because addTab() takes it over, as setWidget() does with
        // the content below; both are then deleted along with the tab widget.
        auto *tab = new QWidget();
        tab->setObjectName(QLatin1String(tabName));
        auto *area = new QScrollArea(tab);
        area->setObjectName(QLatin1String(areaName));
        area->setGeometry(0, 0, 530, 385);
        area->setStyleSheet(kParameterScrollStyle);
        area->setFrameShape(QFrame::NoFrame);
        // The area now fits the content to its viewport, but not below the content's minimum size.
        // The height given to the content is therefore only a starting value, and the rows decide
        // when a scroll bar appears.
        area->setWidgetResizable(true);
        auto *content = new QWidget();
        content->setObjectName(QLatin1String(contentName));
        // A sheet without a selector applies to the child widgets as well, so the labels of both
        // columns get this grey background too.
        content->setStyleSheet(QStringLiteral("background-color:rgb(240,240,240);"));
        content->setGeometry(0, 0, 530, contentHeight);
        auto *form = new QFormLayout(content);
        named(form, formName);
        form->setHorizontalSpacing(0);
        setMargins(form, 0, -1, 0, -1);
        auto column = [&](const Column &c) {
            auto *w = new QWidget(content);
            w->setObjectName(QLatin1String(c.widget));
            // Two columns of at most 264 make 528, which fits the 530 of the area.
            w->setMaximumWidth(264);
            auto *grid = new QGridLayout(w);
            named(grid, c.grid);
            setMargins(grid, c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
            buildColumn(w, inGrid(grid, c.gridColumn), c.rows, c.count);
            return w;
        };
        QWidget *l = column(left);
        QWidget *r = column(right);
        form->setWidget(0, QFormLayout::LabelRole, l);
        form->setWidget(0, QFormLayout::FieldRole, r);
        area->setWidget(content);
        // The tab has no title yet. retranslateUi() sets the titles by index, so the order of the
        // scrolledTab calls must match its lists.
        tabs->addTab(tab, QString());
        return area;
    };
    // A settings tab that does not scroll: one column in a vertical layout.
    auto plainTab = [&](const char *tabName, const char *widgetName, const char *layoutName, int height,
                        const ParameterRow *rows, int count) {
        auto *tab = new QWidget();
        tab->setObjectName(QLatin1String(tabName));
        auto *w = new QWidget(tab);
        w->setObjectName(QLatin1String(widgetName));
        w->setGeometry(0, 0, 530, height);
        w->setStyleSheet(QStringLiteral("background-color:rgb(240,240,240);"));
        auto *v = new QVBoxLayout(w);
        named(v, layoutName);
        setMargins(v, 15, -1, -1, -1);
        buildColumn(w, inBox(v), rows, count);
        // The target is not a parameter as in scrolledTab but the member tabWidget_2, which must
        // have been created before the first call of this helper.
        tabWidget_2->addTab(tab, QString());
    };
// Expands to two arguments, the table and its number of rows. The size has to be taken here, where
// the array type is still known: inside buildColumn the table is a bare pointer, and sizeof would
// give the size of that. kOthers yields 2 and kSummary 12.
#define ROWS(table) table, int(sizeof(table) / sizeof(table[0]))
// LEFT and RIGHT differ only in the left margin, 15 against the default. A tab with other margins
// or another grid column writes its Column out.
#define LEFT(widget, grid, table) Column{widget, grid, ROWS(table), {{15, -1, -1, -1}}, 0}
#define RIGHT(widget, grid, table) Column{widget, grid, ROWS(table), {{-1, -1, -1, -1}}, 0}

    lbl_Background_5 = makeLabel(dialog, "lbl_Background_5", {330, 530, 111, 19});
    lbl_Background_2 = makeLabel(dialog, "lbl_Background_2", {0, 0, 920, 550});
    // This grey label fills the dialog, and the white panels leave parts of it uncovered as lines.
    // The left panel ends at x 337 and the right one starts at 339, so x 338 shows as a grey
    // divider, and a border of 1 pixel remains around the outside.
    lbl_Background_2->setStyleSheet(QStringLiteral("background-color: rgb(140, 140, 140);"));
    lbl_Background = makeLabel(dialog, "lbl_Background", {1, 1, 337, 548});
    lbl_Background_3 = makeLabel(dialog, "lbl_Background_3", {339, 1, 580, 548});
    lbl_Background_4 = makeLabel(dialog, "lbl_Background_4", {300, 2, 111, 19});
    for (QLabel *l : {lbl_Background, lbl_Background_3, lbl_Background_4, lbl_Background_5})
        l->setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    lbl_TitleHistory = makeLabel(dialog, "lbl_TitleHistory", {20, 20, 310, 19});
    lbl_TitleHistory->setFont(calibri(13, false));
    lbl_TitleSetting = makeLabel(dialog, "lbl_TitleSetting", {360, 20, 501, 21});
    lbl_TitleSetting->setFont(calibri(12, false));

    const QString headStyle = QStringLiteral(
        "QPushButton{border:none;color:white;border-radius:20px;background:transparent;image:url(:/REDEzuzaru/Resource/btn-printhead-normal.png);}"
        "QPushButton:hover{image:url(:/REDEzuzaru/Resource/btn-printhead-hover.png);}"
        "QPushButton:pressed,QPushButton:disabled{image:url(:/REDEzuzaru/Resource/btn-printhead-click.png);}");
    btn_switchExturder1 = makeButton(dialog, "btn_switchExturder1", {460, 10, 36, 36});
    btn_switchExturder1->setText(QStringLiteral("1"));
    btn_switchExturder2 = makeButton(dialog, "btn_switchExturder2", {510, 10, 36, 36});
    btn_switchExturder2->setText(QStringLiteral("2"));
    for (QPushButton *b : {btn_switchExturder1, btn_switchExturder2})
        b->setStyleSheet(headStyle);

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(360, 50, 531, 431);
    QFont small = stackedWidget->font();
    small.setPointSize(8);
    stackedWidget->setFont(small);
    page_General = new QWidget();
    page_General->setObjectName(QStringLiteral("page_General"));
    page_General->setFont(calibri(12, false));
    tabWidget = new QTabWidget(page_General);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 530, 472);
    tabWidget->setFont(calibri(13, false));
    tabWidget->setStyleSheet(kParameterTabStyle);
    tabWidget->setCursor(Qt::ArrowCursor);
    QScrollArea *basicGeneral =
        scrolledTab(tabWidget, "tab", "scrollArea_2", "scrollAreaWidgetContents_4", 720, "formLayout_2",
                    LEFT("widget_2", "gridLayout_2", kBasicGeneralLeft),
                    RIGHT("widget_3", "gridLayout_3", kBasicGeneralRight));
    basicGeneral->resize(530, 393);
    basicGeneral->setFrameShape(QFrame::StyledPanel);
    QScrollArea *basicSupports =
        scrolledTab(tabWidget, "tab_2", "scrollArea_3", "scrollAreaWidgetContents_5", 426, "formLayout_5",
                    LEFT("widget_5", "gridLayout_4", kBasicSupportsLeft),
                    RIGHT("widget_6", "gridLayout_5", kBasicSupportsRight));
    // This one fills its tab.
    auto *supportsFill = new QGridLayout(basicSupports->parentWidget());
    named(supportsFill, "gridLayout");
    supportsFill->setContentsMargins(0, 0, 0, 0);
    // From here on the layout sizes the area, and the fixed 530 by 385 from scrolledTab no longer
    // counts.
    supportsFill->addWidget(basicSupports, 0, 0);
    stackedWidget->addWidget(page_General);

    page_Professional = new QWidget();
    page_Professional->setObjectName(QStringLiteral("page_Professional"));
    tabWidget_2 = new QTabWidget(page_Professional);
    tabWidget_2->setObjectName(QStringLiteral("tabWidget_2"));
    tabWidget_2->setGeometry(0, 0, 530, 431);
    tabWidget_2->setFont(calibri(13, false));
    tabWidget_2->setStyleSheet(kParameterTabStyle);
    tabWidget_2->setCursor(Qt::ArrowCursor);
    // Eight tabs of at least 100px need more than the 530 of the widget. Their titles are not to
    // be shortened, so the scroll buttons are what makes the last tabs reachable.
    tabWidget_2->setElideMode(Qt::ElideNone);
    tabWidget_2->setUsesScrollButtons(true);
    QScrollArea *proGeneral =
        scrolledTab(tabWidget_2, "tab_3", "scrollArea_6", "scrollAreaWidgetContents_8", 503, "formLayout_8",
                    Column{"widget_11", "gridLayout_10", ROWS(kProGeneralLeft), {{15, 6, -1, -1}}, 0},
                    Column{"widget_12", "gridLayout_11", ROWS(kProGeneralRight), {{9, 6, 9, -1}}, 0});
    proGeneral->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The cast holds because scrolledTab gives its content widget a QFormLayout. The margin call
    // after it changes only the right side, from 0 to 6.
    auto *proGeneralForm = static_cast<QFormLayout *>(proGeneral->widget()->layout());
    setMargins(proGeneralForm, -1, -1, 6, -1);
    proGeneralForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The speed tab's left rows stand in the grid's second column.
    scrolledTab(tabWidget_2, "tab_4", "scrollArea_5", "scrollAreaWidgetContents_7", 452, "formLayout_7",
                Column{"widget_9", "gridLayout_8", ROWS(kProSpeedLeft), {{15, -1, -1, -1}}, 1},
                RIGHT("widget_10", "gridLayout_9", kProSpeedRight));
    scrolledTab(tabWidget_2, "tab_5", "scrollArea_4", "scrollAreaWidgetContents_6", 454, "formLayout_6",
                LEFT("widget_7", "gridLayout_6", kProSupportsLeft),
                RIGHT("widget_8", "gridLayout_7", kProSupportsRight));
    // The order of the calls fixes the tab numbers: the three scrolled tabs above are 0 to 2,
    // these five are 3 to 7, and proTabs in retranslateUi() names them in the same order.
    plainTab("tab_6", "widget_13", "verticalLayout_2", 385, ROWS(kRetraction));
    plainTab("tab_7", "widget_14", "verticalLayout_3", 385, ROWS(kExtrusion));
    plainTab("tab_8", "widget_15", "verticalLayout_4", 3385, ROWS(kIroning));
    plainTab("tab_9", "widget_17", "verticalLayout_6", 385, ROWS(kReinforcement));
    plainTab("tab_10", "widget_18", "verticalLayout", 385, ROWS(kOthers));
    stackedWidget->addWidget(page_Professional);
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    stackedWidget->addWidget(page);

    const QString lightStyle = QStringLiteral(
        "QPushButton{color:#646464;background-color:rgb(255,255,255);border:1px solid #646464;}"
        "QPushButton:hover{color:white;background-color:#69cbe3;border:1px solid #449aa6;}"
        "QPushButton:pressed{color:white;background-color:#5cbcca;border:1px solid #5cbcca;}");
    const QString darkStyle = QStringLiteral(
        "QPushButton{color:white;background-color:#646464;border:2px solid #646464;}"
        "QPushButton:hover{color:white;background-color:#69cbe3;border:2px solid #449aa6;}"
        "QPushButton:pressed{color:white;background-color:#5cbcca;border:2px solid #5cbcca;}"
        "QPushButton:disabled{color:#999999;background-color:#BFBFBF;border:2px solid #BFBFBF;}");
    btn_copy = makeButton(dialog, "btn_copy", {620, 500, 180, 34});
    btn_copy->setStyleSheet(lightStyle);
    btn_ok = makeButton(dialog, "btn_ok", {810, 500, 90, 36});
    btn_ok->setStyleSheet(darkStyle);
    for (QPushButton *b : {btn_copy, btn_ok}) {
        b->setFont(calibri(12, false));
        b->setCursor(Qt::PointingHandCursor);
    }

    stackedWidget_2 = new QStackedWidget(dialog);
    stackedWidget_2->setObjectName(QStringLiteral("stackedWidget_2"));
    stackedWidget_2->setGeometry(15, 50, 310, 481);
    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    auto *area = new QScrollArea(page_2);
    area->setObjectName(QStringLiteral("scrollArea_7"));
    area->setGeometry(0, 0, 310, 481);
    area->setStyleSheet(kParameterScrollStyle);
    area->setWidgetResizable(true);
    auto *summary = new QWidget();
    summary->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    summary->resize(310, 1124);
    summary->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *verticalLayout_7 = new QVBoxLayout(summary);
    named(verticalLayout_7, "verticalLayout_7");
    setMargins(verticalLayout_7, 9, -1, -1, -1);
    lbl_PreivewImageTitle = makeLabel(summary, "lbl_PreivewImageTitle");
    lbl_PreivewImageTitle->setFont(calibri(13, false));
    lbl_PreivewImageTitle->setStyleSheet(QStringLiteral("color:rgb(134,134,134);"));
    lbl_PreivewImageTitle->setMinimumWidth(234);
    verticalLayout_7->addWidget(lbl_PreivewImageTitle);
    auto *pictureBox = new QWidget(summary);
    pictureBox->setObjectName(QStringLiteral("widget"));
    // The picture label is placed by coordinates and not by a layout, so it asks for no space
    // itself; without this minimum the box could be squeezed until the picture is cut off.
    pictureBox->setMinimumSize(220, 220);
    pictureBox->setStyleSheet(QStringLiteral("Margin-left:-12px; "));
    lbl_PreivewImage = makeLabel(pictureBox, "lbl_PreivewImage", {0, 0, 220, 220});
    lbl_PreivewImage->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/ic-tech-support.png")));
    // Stretches a picture of any size to the 220 by 220 label, without keeping its proportions.
    lbl_PreivewImage->setScaledContents(true);
    lbl_PreivewImage->setAlignment(Qt::AlignCenter);
    lbl_PreivewImage->setMargin(0);
    lbl_PreivewImage->setIndent(1);
    verticalLayout_7->addWidget(pictureBox);
    widget_4 = new QWidget(summary);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setMaximumWidth(285);
    auto *verticalLayout_5 = new QVBoxLayout(widget_4);
    named(verticalLayout_5, "verticalLayout_5");
    setMargins(verticalLayout_5, 0, -1, -1, -1);

    widget_Rating = new QWidget(widget_4);
    widget_Rating->setObjectName(QStringLiteral("widget_Rating"));
    widget_Rating->setMinimumHeight(30);
    auto *ratingRow = new QHBoxLayout(widget_Rating);
    named(ratingRow, "horizontalLayout");
    ratingRow->setSpacing(15);
    ratingRow->setContentsMargins(0, 0, 71, 0);
    lbl_RatingTitle = makeLabel(widget_Rating, "lbl_RatingTitle");
    lbl_RatingTitle->setFont(calibri(12, false));
    lbl_RatingTitle->setStyleSheet(QStringLiteral("color:#868686;"));
    lbl_RatingTitle->setWordWrap(true);
    lbl_RatingTitle->setScaledContents(true);
    ratingRow->addWidget(lbl_RatingTitle);
    widget_16 = new QWidget(widget_Rating);
    widget_16->setObjectName(QStringLiteral("widget_16"));
    auto *starRow = new QHBoxLayout(widget_16);
    named(starRow, "horizontalLayout_2");
    starRow->setSpacing(3);
    starRow->setContentsMargins(0, 0, 0, 0);
    // Addresses of the five members, so that the loop can create a star and store it in one go: at
    // i = 2 it names the button btn_RatingStar3 and assigns that member.
    QPushButton **stars[] = {&btn_RatingStar1, &btn_RatingStar2, &btn_RatingStar3, &btn_RatingStar4, &btn_RatingStar5};
    for (int i = 0; i < 5; ++i) {
        auto *star = new QPushButton(widget_16);
        // The name has to match the dialog's on_btn_RatingStar1_clicked() and its fellows, which
        // connectSlotsByName() finds by object name. The order of creation counts too, as the
        // dialog takes a star's rating from its place among the children of widget_Rating.
        star->setObjectName(QStringLiteral("btn_RatingStar%1").arg(i + 1));
        star->setStatusTip(QStringLiteral("0"));
        star->setStyleSheet(QStringLiteral("QPushButton{background-color:transparent;border:none;}"));
        star->setIcon(QIcon(QStringLiteral(":/History/Resource/btn-star-empty.png")));
        star->setIconSize(QSize(18, 17));
        star->setCursor(Qt::PointingHandCursor);
        if (i == 0)
            star->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        starRow->addWidget(star);
        *stars[i] = star;
    }
    ratingRow->addWidget(widget_16);
    verticalLayout_5->addWidget(widget_Rating);
    // The vertical layout only appends, so this call has to stay between the rating row and the
    // note row to keep that order on the screen.
    buildColumn(widget_4, inBox(verticalLayout_5), ROWS(kSummary));

    widget_RatingNote = new QWidget(widget_4);
    widget_RatingNote->setObjectName(QStringLiteral("widget_RatingNote"));
    widget_RatingNote->setMaximumHeight(30);
    auto *noteRow = new QHBoxLayout(widget_RatingNote);
    named(noteRow, "horizontalLayout_3");
    noteRow->setSpacing(6);
    noteRow->setContentsMargins(0, 0, 198, 0);
    lbl_NoteTitle = makeLabel(widget_RatingNote, "lbl_NoteTitle");
    lbl_NoteTitle->setFont(calibri(12, false));
    lbl_NoteTitle->setStyleSheet(QStringLiteral("color:#868686;"));
    lbl_NoteTitle->setWordWrap(true);
    noteRow->addWidget(lbl_NoteTitle);
    btn_RatingNote = new QPushButton(widget_RatingNote);
    btn_RatingNote->setObjectName(QStringLiteral("btn_RatingNote"));
    btn_RatingNote->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btn_RatingNote->setStyleSheet(QStringLiteral("background-color: Transparent;"));
    btn_RatingNote->setIcon(QIcon(QStringLiteral(":/Profiles/Resource/btn-profile-edit-hover.png")));
    btn_RatingNote->setIconSize(QSize(20, 20));
    btn_RatingNote->setCursor(Qt::PointingHandCursor);
    noteRow->addWidget(btn_RatingNote);
    verticalLayout_5->addWidget(widget_RatingNote);
    // Holds the editor and its confirm button together, so that the dialog can hide both at once
    // when the note is empty.
    widget_NoteEdit = new QWidget(widget_4);
    widget_NoteEdit->setObjectName(QStringLiteral("widget_NoteEdit"));
    widget_NoteEdit->setFixedWidth(256);
    widget_NoteEdit->setMinimumHeight(84);
    textEdit_Note = new QTextEdit(widget_NoteEdit);
    textEdit_Note->setObjectName(QStringLiteral("textEdit_Note"));
    textEdit_Note->setGeometry(0, 0, 256, 84);
    textEdit_Note->setFont(calibri(11, false));
    textEdit_Note->setStyleSheet(QStringLiteral("border:1px solid gray;"));
    textEdit_Note->setFrameShape(QFrame::NoFrame);
    // Formatted text is pasted as plain text, which suits the dialog, where the note is read with
    // toPlainText().
    textEdit_Note->setAcceptRichText(false);
    btn_NoteEdit = new QPushButton(widget_NoteEdit);
    btn_NoteEdit->setObjectName(QStringLiteral("btn_NoteEdit"));
    // Lies over the lower right corner of the editor, ending at x 250 and y 80 within its 256 by
    // 84. It is created after the editor and is therefore drawn above it.
    btn_NoteEdit->setGeometry(229, 60, 21, 20);
    btn_NoteEdit->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-radius:20px;background:transparent;image:url(:/REDEzuzaru/Resource/btn-check-normal.png);}"
        "QPushButton:hover{image:url(:/REDEzuzaru/Resource/btn-check-hover.png);}"
        "QPushButton:pressed{image:url(:/REDEzuzaru/Resource/btn-check-normal.png);}"
        "QPushButton:disabled{image:url(:/REDEzuzaru/Resource/btn-check-disable.png);}"));
    verticalLayout_5->addWidget(widget_NoteEdit);
    QLabel *spacer = makeLabel(widget_4, "lbl_upTheContent_3");
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_5->addWidget(spacer);
    verticalLayout_7->addWidget(widget_4);
    area->setWidget(summary);
    stackedWidget_2->addWidget(page_2);
    page_3 = new QWidget();
    page_3->setObjectName(QStringLiteral("page_3"));
    stackedWidget_2->addWidget(page_3);
#undef LEFT
#undef RIGHT
#undef ROWS

    lbl_Background_5->lower();
    // Each raise() puts its widget on top, so the last in the list ends highest. The grey
    // background has to come first and the two white panels next, or they would cover the
    // controls. The setting title comes before the two switch buttons because it overlaps their
    // area.
    for (QWidget *w : std::initializer_list<QWidget *>{lbl_Background_2, lbl_Background_3, lbl_Background, lbl_TitleSetting, btn_ok,
                                                      btn_copy, lbl_TitleHistory, btn_switchExturder1,
                                                      btn_switchExturder2, stackedWidget, lbl_Background_4,
                                                      stackedWidget_2})
        w->raise();

    // Needs the labels, buttons and tabs to exist, since it looks labels up by name and sets tab
    // titles by index.
    retranslateUi(dialog);
    stackedWidget->setCurrentIndex(0);
    tabWidget->setCurrentIndex(1);
    tabWidget_2->setCurrentIndex(0);
    // Connects the dialog's slots named on_object_signal to the child of that object name. Only
    // children that exist now are found, so a widget created later needs a connect() of its own.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the texts from their keys; a key without a translation is shown as it stands. The value
// labels of ValueKey rows go back to their initial text, lbl_SupportsGapValue to "1" for example,
// so the values of a record have to be filled in after this call.
void Ui::HistoryParameter::retranslateUi(QDialog *dialog)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("HistoryParameter", text); };
    dialog->setWindowTitle(QString());
    for (const auto &t : qAsConst(translated))
        label(t.first)->setText(tr(t.second));
    lbl_TitleHistory->setText(tr("Print History"));
    lbl_TitleSetting->setText(tr("Slice Setting"));
    btn_copy->setText(tr("APPLY TO NEXT PRINT"));
    btn_ok->setText(tr("OK"));
    lbl_PreivewImageTitle->setText(tr("Model Review"));
    lbl_RatingTitle->setText(tr("Rating"));
    lbl_NoteTitle->setText(tr("Note"));
    const char *tabs[] = {"General", "Supports"};
    for (int i = 0; i < 2; ++i)
        tabWidget->setTabText(i, tr(tabs[i]));
    const char *proTabs[] = {"General", "Speed", "Supports", "Retraction", "Extrusion Ratio", "Surface Ironing",
                             "Reinforcement", "Others"};
    // The bound is written out, as in the loop above: a further tab needs its title at the
    // position of its call in setupUi() and a higher bound.
    for (int i = 0; i < 8; ++i)
        tabWidget_2->setTabText(i, tr(proTabs[i]));
}
