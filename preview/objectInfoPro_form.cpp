// The print-file information panel's widgets: two pages of title and value
// rows, built from tables.
#include "app/CalibriFont.h"
#include "preview/objectInfoPro.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Decides what buildPage makes of a table row. Section gives a framed title and nothing else, Row
// a title with one value label under it, Preview a title with a picture holder, and Dimension a
// title with three value labels for X, Y and Z.
enum class RowKind { Section, Row, Preview, Dimension };
// Says how a value label gets its first text. Plain text is set once by buildPage and is left
// alone when the language changes. Key text is a translation key that retranslateRows looks up on
// each run. None marks rows whose text column is empty.
enum class FormText { Plain, Key, None };

// One line of a page table. The strings are literals that live as long as the program, so bare
// pointers are enough and nothing is freed. A Section row has a null value and text, so code must
// look at kind or textKind before it uses them.
struct InfoRow
{
    RowKind kind;
    const char *title;      // title label's object name
    // A leading "--" makes buildPage indent the title and its value.
    const char *titleKey;   // its translation key
    // In a Dimension row this is only the ending of three names: "_Pro" leads to
    // lbl_DimensionValueX_Pro, lbl_DimensionValueY_Pro and lbl_DimensionValueZ_Pro.
    const char *value;      // value label's object name (image label for a preview row)
    // For a Plain row this is the text itself, for a Key row the key to translate; null where
    // textKind is None.
    const char *text;       // value label's form text
    FormText textKind;
};

// Short names for the last column of the two tables below.
constexpr FormText P = FormText::Plain;
constexpr FormText K = FormText::Key;
constexpr FormText E = FormText::None;

// Rows of page_Advanced, shown from top to bottom in the order they stand here. The methods that
// fill the panel pass these label names to setText, setTexts and setShown, which skip a name they
// can't find. A name changed here must therefore be changed there too, or the row stops updating
// without an error.
const InfoRow kProRows[] = {
    {RowKind::Section, "lbl_PrinterTitle", "Printer", nullptr, nullptr, E},
    {RowKind::Row, "lbl_FileNameTitle", "File Name", "lbl_FileNameValue_Pro", "--", P},
    {RowKind::Row, "lbl_FileFormatTitle", "File Format", "lbl_FileFormatValue_Pro", ".3w", P},
    {RowKind::Preview, "lbl_ModelPreviewTitle_Pro", "Model Preview", "lbl_modelPreview_Pro", nullptr, E},
    {RowKind::Row, "lbl_FileVersionTitle_2", "File Version", "lbl_FileVersionValue_Pro", "REDEzuzaru V1.0.1", P},
    {RowKind::Row, "lbl_NozzleTypeTitle_Pro", "Nozzle Type", "lbl_NozzleTypeValue_Pro", "Copper", K},
    {RowKind::Dimension, "lbl_DimensionTitle_Pro", "Dimension", "_Pro", nullptr, E},
    {RowKind::Row, "lbl_MaterialTitle_Pro", "Material", "lbl_MaterialValue_Pro", "PLA", P},
    {RowKind::Row, "lbl_PrinterTypeTitle_Pro", "Printer Type", "lbl_PrinterTypeValue_Pro", "Vorevoz wispTrail", P},
    {RowKind::Row, "lbl_NozzleDiameterTitle_Pro", "Nozzle Diameter", "lbl_NozzleDiameterValue_Pro", "0.4", P},
    {RowKind::Row, "lbl_SystemFan_Pro", "System Fan", "lbl_SystemFanValue_Pro", "null", K},
    {RowKind::Section, "lbl_TemperatureTitle", "Temperature", nullptr, nullptr, E},
    {RowKind::Row, "lbl_Heated_Bed_TemperatureTitle", "Heated Bed Temperature", "lbl_Heated_Bed_TemperatureValue", "null", P},
    {RowKind::Row, "lbl_Heated_Bed_Temperature_FirstLayerTitle", "First Layer Print Bed Temperature",
     "lbl_Heated_Bed_Temperature_FirstLayerValue", "null", P},
    {RowKind::Row, "lbl_NozzleTempTitle", "Nozzle Temperature", "lbl_NozzleTempValue", "null", P},
    {RowKind::Row, "lbl_NozzleFirstLayerTempTitle", "Nozzle First Layer Temperature", "lbl_NozzleFirstLayerTemp", "null", P},
    {RowKind::Section, "lbl_GeneralTitle", "General", nullptr, nullptr, E},
    {RowKind::Row, "lbl_LayerHeightTitle_Pro", "Layer Height", "lbl_LayerHeightValue_Pro", "null", P},
    {RowKind::Row, "lbl_FirstLayerHeightTitle_Pro", "First Layer Height", "lbl_FirstLayerHeightValue_Pro", "null", P},
    {RowKind::Row, "lbl_ShellsTitle_Pro", "Shell Thickness Normal", "lbl_ShellsValue_Pro", "null", P},
    {RowKind::Row, "lbl_TopSurfaceTitle", "Shell Thickness Top Surface", "lbl_Shell_TopSurfaceValue", "null", P},
    {RowKind::Row, "lbl_BottomSurfaceTitle", "Shell Thickness Bottom Surface", "lbl_Shell_BottomValue", "null", P},
    {RowKind::Row, "lbl_InfillDensityTitle_Pro", "Infill Density", "lbl_InfillDensityValue_Pro", "null", P},
    {RowKind::Row, "lbl_InfillTypeTitle", "Infill Type", "lbl_fill_patternValue", "null", P},
    {RowKind::Row, "lbl_IroningTitle_Pro", "Surface Ironing", "lbl_IroningValue_Pro", "null", P},
    {RowKind::Row, "lbl_IroningSpeedTitle_Pro", "--Ironing Speed", "lbl_IroningSpeedValue_Pro", "null", P},
    {RowKind::Row, "lbl_IroningLineTitle_Pro", "--Ironing Line Width", "lbl_IroningLineValue_Pro", "null", P},
    {RowKind::Row, "lbl_ChamberTitle_Pro", "Chamber", "lbl_ChamberValue_Pro", "null", P},
    {RowKind::Row, "lbl_DetailThresholdTitle_Pro", "Detail Threshold", "lbl_DetailThresholdValue_Pro", "null", P},
    {RowKind::Row, "lbl_AvoidCrossingTitle_Pro", "Avoid crossing printed parts when not extruding",
     "lbl_AvoidCrossingValue_Pro", "null", P},
    {RowKind::Row, "lbl_BridgeDetectTitle_Pro", "Bridge Detection", "lbl_BridgeDetectValue_Pro", "null", P},
    {RowKind::Row, "lbl_BridgeExtrusionRatioTitle_Pro", "--Bridge Extrusion Ratio", "lbl_BridgeExtrusionRatioValue_Pro", "null", P},
    {RowKind::Row, "lbl_IdleTemperatureControlTitle_Pro", "Idle Temperature Control",
     "lbl_IdleTemperatureControlValue_Pro", "null", P},
    {RowKind::Section, "lbl_SpeedMainTitle", "Speed", nullptr, nullptr, E},
    {RowKind::Row, "lbl_SpeedNormalTitle", "Shells Normal", "lbl_SpeedNormalValue", "null", P},
    {RowKind::Row, "lbl_SpeedSurfaceTitle", "Shells Surface", "lbl_ShellsSurfaceValue", "null", P},
    {RowKind::Row, "lbl_SmallRadiusTitle", "Shells Small Radius(radius < 6.5)", "lbl_ShellDetailValue", "null", P},
    {RowKind::Row, "lbl_InFillDefaultTitle", "Infill Normal", "lbl_InFillDefaultValue", "null", P},
    {RowKind::Row, "lbl_InFillTopSurface", "Infill Top Surface", "lbl_InFillTopSurfaceValue", "No", P},
    {RowKind::Row, "lbl_InFillSolid", "Solid Infill", "lbl_InFillSolidValue", "Low", P},
    {RowKind::Row, "lbl_bridge_speed", "Bridge Printing Speed", "lbl_bridge_speedValue", "Extruder 1", P},
    {RowKind::Row, "lbl_travel_speed", "Non-printing movement Speed", "lbl_travel_speedValue", "null", P},
    {RowKind::Row, "lbl_bottomLayer_speed", "Bottom Layer Speed", "lbl_bottomLayer_speedValue", "null", P},
    {RowKind::Row, "lbl_retract_speed", "Retract Speed", "lbl_RetractSpeedValue_Pro", "null", P},
    {RowKind::Row, "lbl_AutoSpeed", "Auto Speed Adjustment for small parts", "lbl_AutoSpeedValue", "null", P},
    {RowKind::Section, "lbl_SupportMainTitle", "Supports", nullptr, nullptr, E},
    {RowKind::Row, "lbl_SupportsExtruderTitle_Pro", "--SupportsExtruder", "lbl_SupportsExtruderValue_Pro", "null", P},
    {RowKind::Row, "lbl_RaftTitle_Pro", "Raft", "lbl_RaftValue_Pro", "null", P},
    {RowKind::Row, "lbl_RaftType_Pro", "--RaftType", "lbl_RaftTypeValue_Pro", "rectilinear", K},
    {RowKind::Row, "lbl_RaftGapTitle_Pro", "--RaftGap", "lbl_RaftGapValue_Pro", "null", P},
    {RowKind::Row, "lbl_BrimTitle_Pro", "Brim", "lbl_BrimValue_Pro", "null", P},
    {RowKind::Row, "lbl_BrimWidthTitle_Pro", "--Brim Width", "lbl_BrimWidthValue_Pro", "null", P},
    {RowKind::Row, "lbl_SupportsTitle_Pro", "Supports", "lbl_SupportsValue_Pro", "null", P},
    {RowKind::Row, "lbl_SupportsTypeTitle_Pro", "--SupportType", "lbl_SupportsTypeValue_Pro", "rectilinear", K},
    {RowKind::Row, "lbl_DensityOfSupportsTitle_Pro", "--Density of Supports", "lbl_DensityOfSupportsValue_Pro", "null", P},
    {RowKind::Row, "lbl_SupportsOverhangThresholdTitle_Pro", "--Overhang threshold",
     "lbl_SupportsOverhangThresholdValue_Pro", "45°", K},
    {RowKind::Row, "lbl_SupportsGapTitle_Pro", "--Supports Gap", "lbl_SupportsGapValue_Pro", "1", K},
    {RowKind::Row, "lbl_ExtendSupportsTitle_Pro", "--Extend Supports", "lbl_ExtendSupportsValue_Pro", "0", K},
    {RowKind::Section, "lbl_RetractTitle", "Retraction", nullptr, nullptr, E},
    {RowKind::Row, "lbl_RetractLengthTitle_Pro", "Retract Length", "lbl_RetractLengthValue_Pro", "null", P},
    {RowKind::Row, "lbl_ActivateThresholdTitle", "Activate Threshold(minimum travel length)", "lbl_ActivateThresholdValue", "null", P},
    {RowKind::Row, "lbl_ExtruderLIfting", "Nozzle Lifting for Retraction", "lbl_ExtruderLIftingValue", "null", P},
    {RowKind::Row, "lbl_AfterTravel", "Add Extra Filament after Travel < Retraction", "lbl_AfterTravelValue", "null", P},
    {RowKind::Row, "lbl_RetractBeginning", "Retract at beginning of each layer", "lbl_RetractBeginningValue", "null", P},
    {RowKind::Row, "lbl_DisableRetraction", "Disable retraction within current perimeter", "lbl_DisableRetractionValue", "null", P},
    {RowKind::Section, "lbl_ExtrusionRatioTitle", "Extrusion Ratio", nullptr, nullptr, E},
    {RowKind::Row, "lbl_ShellExtrusionRatioTitle", "Shell Extrusion Ratio", "lbl_ShellExtrusionRatioValue", "null", P},
    {RowKind::Row, "lbl_GapFillExtrusionRatioTitle_Pro", "Shell Fill Extrusion Ratio", "lbl_GapFillExtrusionRatioValue_Pro", "null", P},
    {RowKind::Row, "lbl_InfillExtrusionRatioTitle", "Infill Extrusion Ratio", "lbl_InfillExtrusionRatioValue", "null", P},
};

// Rows of page_Basic, without section headings. Its names must differ from those in kProRows,
// because label searches both pages at once and returns just one of two equal names. Many pro
// names end in _Pro; elsewhere a _2 on one side keeps them apart, as in lbl_FileNameTitle there
// and lbl_FileNameTitle_2 here, or lbl_FileVersionTitle_2 there and lbl_FileVersionTitle here.
const InfoRow kBasicRows[] = {
    {RowKind::Row, "lbl_FileNameTitle_2", "File Name", "lbl_FileNameValue", "--", P},
    {RowKind::Row, "lbl_FileFormatTitle_2", "File Format", "lbl_FileFormatValue", ".3w", P},
    {RowKind::Preview, "lbl_ModelPreviewTitle", "Model Preview", "lbl_modelPreview", nullptr, E},
    {RowKind::Row, "lbl_FileVersionTitle", "File Version", "lbl_FileVersionValue", "REDEzuzaru V1.0.1", P},
    {RowKind::Dimension, "lbl_DimensionTitle", "Dimension", "", nullptr, E},
    {RowKind::Row, "lbl_MaterialTitle", "Material", "lbl_MaterialValue", "PLA", P},
    {RowKind::Row, "lbl_PrinterTypeTitle", "Printer Type", "lbl_PrinterTypeValue", "Vorevoz wispTrail", P},
    {RowKind::Row, "lbl_InfillDensityTitle", "Infill Density", "lbl_InfillDensityValue", "Low(10%)", P},
    {RowKind::Row, "lbl_InfillPatterTitle", "Infill Type", "lbl_InfillPatternValue", "Honey Comb", K},
    {RowKind::Row, "lbl_ShellsTitle", "Shells", "lbl_ShellsValue", "Normal", P},
    {RowKind::Row, "lbl_LayerHeightTitle", "Layer Height", "lbl_LayerHeightValue", "0.3", P},
    {RowKind::Row, "lbl_FirstLayerHeightTitle", "First Layer Height", "lbl_FirstLayerHeightValue", "null", P},
    {RowKind::Row, "lbl_SpeedTitle", "Print Speed", "lbl_SpeedValue", "Standard", P},
    {RowKind::Row, "lbl_SupportsTitle", "Supports", "lbl_SupportsValue", "No", P},
    {RowKind::Row, "lbl_SupportsTypeTitle", "-- SupportType", "lbl_SupportsTypeValue", "rectilinear", K},
    {RowKind::Row, "lbl_DensityOfSupportsTitle", "-- Density of Supports", "lbl_DensityOfSupportsValue", "Low", P},
    {RowKind::Row, "lbl_SupportsExtruderTitle", "-- SupportsExtruder", "lbl_SupportsExtruderValue", "Extruder 1", P},
    {RowKind::Row, "lbl_SupportsOverhangThresholdTitle", "-- Overhang threshold", "lbl_SupportsOverhangThresholdValue", "45°", K},
    {RowKind::Row, "lbl_SupportsGapTitle", "-- Supports Gap", "lbl_SupportsGapValue", "1", K},
    {RowKind::Row, "lbl_ExtendSupportsTitle", "-- Extend Supports", "lbl_ExtendSupportsValue", "0", K},
    {RowKind::Row, "lbl_RaftTitle", "Raft", "lbl_RaftValue", "No", P},
    {RowKind::Row, "lbl_RaftTypeTitle", "-- RaftType", "lbl_RaftTypeValue", "rectilinear", K},
    {RowKind::Row, "lbl_RaftGapTitle", "-- RaftGap", "lbl_RaftGapValue", "null", P},
    {RowKind::Row, "lbl_BrimTitle", "Brim", "lbl_BrimValue", "No", P},
    {RowKind::Row, "lbl_BrimWidthTitle", "--Brim Width", "lbl_BrimWidthValue", "10", P},
    {RowKind::Row, "lbl_NozzleDiameterTitle", "Nozzle Diameter", "lbl_NozzleDiameterValue", "0.4", P},
    {RowKind::Row, "lbl_NozzleTypeTitle", "Nozzle Type", "lbl_NozzleTypeValue", "Copper", K},
    {RowKind::Row, "lbl_TemperatureAdjustTitle", "Temperature", "lbl_TemperatureAdjustValue", "0", P},
    {RowKind::Row, "lbl_ChamberTitle", "Chamber", "lbl_ChamberValue", "null", P},
    {RowKind::Row, "lbl_RetractLengthTitle", "Retract Length", "lbl_RetractLengthValue", "4", P},
    {RowKind::Row, "lbl_RetractSpeedTitle", "Retract Speed", "lbl_RetractSpeedValue", "30", P},
    {RowKind::Row, "lbl_IroningTitle", "SurFace Ironing", "lbl_IroningValue", "No", P},
    {RowKind::Row, "lbl_IroningSpeedTitle", "-- Ironing Speed", "lbl_IroningSpeedValue", "null", P},
    {RowKind::Row, "lbl_IroningLineTitle", "-- Ironing Line Width", "lbl_IroningLineValue", "null", P},
    {RowKind::Row, "lbl_DetailThresholdTitle", "Detail Threshold", "lbl_DetailThresholdValue", "null", P},
    {RowKind::Row, "lbl_BridgeDetectTitle", "Bridge Detection", "lbl_BridgeDetectValue", "null", P},
    {RowKind::Row, "lbl_BridgeExtrusionRatioTitle", "-- Bridge Extrusion Ratio", "lbl_BridgeExtrusionRatioValue", "null", P},
    {RowKind::Row, "lbl_GapFillExtrusionRatioTitle", "Shell Fill Extrusion Ratio", "lbl_GapFillExtrusionRatioValue", "null", P},
    {RowKind::Row, "lbl_IdleTemperatureControlTitle", "Idle Temperature Control", "lbl_IdleTemperatureControlValue", "null", P},
};

// Names the class's translation context by hand, because these free functions have no tr of their
// own. With no translation loaded for a key, Qt returns the key itself, so the keys also serve as
// the English text.
QString objectInfoText(const char *key)
{
    return QCoreApplication::translate("objectInfoPro", key);
}

// The parent owns the new label. The object name is its only handle later on, since Form keeps no
// pointers to the row labels.
QLabel *newLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Makes one of the two header buttons. The style sheet gives the disabled state the same picture
// as the pressed one, so switchNozzleInfo marks the chosen nozzle just by disabling its button,
// which also stops a second click on it.
QPushButton *nozzleButton(QWidget *header, const char *name, const char *text, int x)
{
    auto *button = new QPushButton(QString::fromLatin1(text), header);
    // connectSlotsByName matches this name with the on_..._clicked slots, so renaming a button
    // cuts it off from its slot.
    button->setObjectName(QLatin1String(name));
    // The header has no layout, so the place is set by hand. The button is 36 high in a header of
    // 30 and starts at -3, so 3 pixels fall outside above and below and the picture stays centred.
    button->setGeometry(x, -3, 36, 36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{border: none; image: url(:/REDEzuzaru/Resource/btn-printhead-normal.png);}"
        "QPushButton:hover{image: url(:/REDEzuzaru/Resource/btn-printhead-hover.png);}"
        "QPushButton:pressed{image: url(:/REDEzuzaru/Resource/btn-printhead-click.png);}"
        "QPushButton:disabled{image: url(:/REDEzuzaru/Resource/btn-printhead-click.png); color: white;}"));
    return button;
}

// One page: a header with the title and two nozzle buttons, and a scroll
// area with the rows.
QWidget *buildPage(QStackedWidget *stack, const char *pageName, const char *headerName, const char *titleName,
                   const char *scrollName, const char *contentsName, const char *layoutName, const InfoRow *rows,
                   int rowCount, QPushButton **button1, QPushButton **button2, const char *button1Name,
                   const char *button2Name, QWidget **contents)
{
    // The stack owns the page, and the page owns what is put into it, so nothing built here needs
    // deleting by hand.
    auto *page = new QWidget(stack);
    page->setObjectName(QLatin1String(pageName));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto *header = new QWidget(page);
    header->setObjectName(QLatin1String(headerName));
    // The children are placed by fixed coordinates and give the header no size of its own, so its
    // height must be stated.
    header->setFixedHeight(30);
    QLabel *title = newLabel(header, QLatin1String(titleName));
    // As wide as the panel's starting width of 370, so the centred title is centred on the whole
    // header. The buttons made after it, at 300 and 333, lie on top of its right end.
    title->setGeometry(0, 0, 370, 30);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(calibri(12, true));
    *button1 = nozzleButton(header, button1Name, "1", 300);
    *button2 = nozzleButton(header, button2Name, "2", 333);
    pageLayout->addWidget(header);

    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QLatin1String(scrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the contents follow the width of the visible area, so that long titles and values wrap.
    // With the horizontal bar switched off below, text that did not wrap could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollBar:vertical{width: 5px;}"));
    // Made without a parent; setWidget further down hands it over to the scroll area.
    auto *inner = new QWidget();
    inner->setObjectName(QLatin1String(contentsName));
    auto *layout = new QVBoxLayout(inner);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(2);
    const QString titleStyle = QStringLiteral("color: rgb(130, 130, 130);");
    // One pass turns each table row into widgets, added to the layout in table order. Section and
    // Preview rows leave the loop body early, because the value code at its end is not meant for
    // them.
    for (int i = 0; i < rowCount; ++i) {
        const InfoRow &row = rows[i];
        QLabel *rowTitle = newLabel(inner, QLatin1String(row.title));
        // Has to be tested before the value is touched, since a Section row's value is null.
        if (row.kind == RowKind::Section) {
            rowTitle->setFont(calibri(12, true));
            rowTitle->setStyleSheet(QStringLiteral("border: 2px solid rgb(180, 180, 180); padding: 2px;"));
            // Sets a heading a little apart from the rows before it, on top of the layout's usual
            // spacing of 2.
            layout->addSpacing(6);
            layout->addWidget(rowTitle);
            continue;
        }
        rowTitle->setFont(calibri(11, false));
        rowTitle->setStyleSheet(titleStyle);
        rowTitle->setWordWrap(true);
        // The title key's leading dashes decide the indent, read from the untranslated key so that
        // the language has no effect on it. "--Brim Width" is moved in by 9 and "Layer Height" by
        // 0. The pro page's bridge ratio row is the one exception: it has the dashes but stays at
        // 0, while its basic counterpart is indented.
        const bool indented = QByteArray(row.titleKey).startsWith("--")
                              && qstrcmp(row.title, "lbl_BridgeExtrusionRatioTitle_Pro") != 0;
        const int indent = indented ? 9 : 0;
        rowTitle->setContentsMargins(indent, 4, 0, 0);
        layout->addWidget(rowTitle);
        // The picture sits in a holder of fixed size, so the rows below keep their place whether
        // or not a picture is set.
        if (row.kind == RowKind::Preview) {
            auto *holder = new QWidget(inner);
            // The holder's name follows the title's ending: lbl_ModelPreviewTitle_Pro gives
            // widget_preview_Pro, and lbl_ModelPreviewTitle gives widget_preview. A renamed title
            // can therefore rename the holder.
            holder->setObjectName(QLatin1String(rowTitle->objectName().endsWith(QLatin1String("_Pro"))
                                                    ? "widget_preview_Pro" : "widget_preview"));
            holder->setFixedSize(160, 120);
            auto *grid = new QGridLayout(holder);
            grid->setContentsMargins(0, 0, 0, 0);
            QLabel *picture = newLabel(holder, QLatin1String(row.value));
            // Stretches a picture to fill the label, without keeping its proportions.
            picture->setScaledContents(true);
            grid->addWidget(picture, 0, 0);
            layout->addWidget(holder);
            continue;
        }
        // One name for a normal row, three for a Dimension row, so that the loop below can build
        // both kinds.
        QStringList valueNames;
        if (row.kind == RowKind::Dimension) {
            for (const char *axis : {"X", "Y", "Z"})
                valueNames << QStringLiteral("lbl_DimensionValue%1%2").arg(QLatin1String(axis), QLatin1String(row.value));
        } else {
            valueNames << QLatin1String(row.value);
        }
        // The position v matters only for a Dimension row, where 0, 1 and 2 stand for X, Y and Z
        // in the order the names were added.
        for (int v = 0; v < valueNames.size(); ++v) {
            QLabel *value = newLabel(inner, valueNames.at(v));
            value->setFont(calibri(14, false));
            value->setTextFormat(Qt::PlainText); // file values must not carry markup
            value->setWordWrap(true);
            // Same indent as the title, so that a value lines up with its heading.
            value->setContentsMargins(indent, 0, 0, 0);
            // A Dimension label starts with its axis letter. A Key row gets no text here and stays
            // empty until retranslateRows runs, which is why setupUi calls retranslateUi after
            // building the pages.
            if (row.kind == RowKind::Dimension)
                value->setText(QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}.at(v));
            else if (row.textKind == FormText::Plain)
                value->setText(QString::fromUtf8(row.text));
            layout->addWidget(value);
        }
    }
    // Takes up the spare height at the bottom. Without it the rows would spread out over the page
    // whenever many of them are hidden.
    layout->addStretch(1);
    // The layout must already be set on the contents at this point; Qt does not show a scroll
    // area's widget properly if its layout comes later. The scroll area becomes the owner.
    scroll->setWidget(inner);
    pageLayout->addWidget(scroll);
    *contents = inner;
    // The index in the stack comes from the order of these calls, so the page built first is index
    // 0.
    stack->addWidget(page);
    return page;
}

// Puts the texts that depend on the language back from the table. It finds the labels by name, so
// the pages must exist before it runs. Values of Plain rows are left alone, so file values written
// into them outlast a language change.
void retranslateRows(objectInfoPro *panel, const InfoRow *rows, int rowCount)
{
    for (int i = 0; i < rowCount; ++i) {
        const InfoRow &row = rows[i];
        // Each kind of row has a title, so this needs no test of the kind.
        if (QLabel *title = panel->label(row.title))
            title->setText(objectInfoText(row.titleKey));
        if (row.kind == RowKind::Preview) {
            if (QLabel *picture = panel->label(row.value))
                picture->setText(QString());
        } else if (row.textKind == FormText::Key) {
            // Section and Dimension rows carry None and don't get this far, so the null value of
            // the one and the bare name ending of the other are not used as label names.
            if (QLabel *value = panel->label(row.value))
                value->setText(objectInfoText(row.text));
        }
    }
}

} // namespace

// Builds the whole panel, and the order matters: first the pages, then the texts, which are set by
// label name, and last the connections, which are made by object name.
void objectInfoPro::Form::setupUi(objectInfoPro *panel)
{
    panel->setObjectName(QStringLiteral("objectInfoPro"));
    panel->resize(370, 594);
    // A single cell without margins, so the stack fills the panel and grows with it.
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(panel);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    grid->addWidget(stackedWidget, 0, 0);

    // Built first and so index 0, the page setPrintFileInfo picks for modes 1 and 2. buildPage
    // writes the two buttons and the row container straight into this Form's fields through the
    // pointers passed in.
    page_Advanced = buildPage(stackedWidget, "page_Advanced", "widget_2", "label_1", "scrollArea_ObjectInfo_Pro",
                              "scrollAreaWidgetContents", "verticalLayout_9", kProRows, int(std::size(kProRows)),
                              &btn_objectInfo_sync1, &btn_objectInfo_sync2, "btn_objectInfo_sync1",
                              "btn_objectInfo_sync2", &scrollAreaWidgetContents);
    // Index 1, for modes 3 and 4. Swapping the two calls would swap the pages that
    // setPrintFileInfo shows.
    page_Basic = buildPage(stackedWidget, "page_Basic", "widget", "label_10", "scrollArea_ObjectInfo",
                           "scrollAreaWidgetContents_b", "verticalLayout_8", kBasicRows, int(std::size(kBasicRows)),
                           &btn_objectInfo_sync1_basic, &btn_objectInfo_sync2_basic, "btn_objectInfo_sync1_basic",
                           "btn_objectInfo_sync2_basic", &scrollAreaWidgetContents_b);
    // Also fills the Key rows for the first time, as buildPage leaves them empty.
    retranslateUi(panel);
    stackedWidget->setCurrentIndex(0);
    // Connects the four button slots of the panel by their names. It looks only at children that
    // already exist, so it has to follow the pages.
    QMetaObject::connectSlotsByName(panel);
}

// Runs once from setupUi and again from changeEvent at each language change, so it must only set
// texts and may not create widgets.
void objectInfoPro::Form::retranslateUi(objectInfoPro *panel)
{
    panel->setWindowTitle(objectInfoText("Form"));
    // The headers of the two pages are not in the row tables, so their titles are set here by
    // name.
    for (const char *name : {"label_1", "label_10"})
        if (QLabel *title = panel->label(name))
            title->setText(objectInfoText("OBJECT INFORMATION"));
    retranslateRows(panel, kProRows, int(std::size(kProRows)));
    retranslateRows(panel, kBasicRows, int(std::size(kBasicRows)));
    // An empty tooltip means that none pops up over these two titles.
    for (const char *name : {"lbl_GapFillExtrusionRatioTitle", "lbl_IdleTemperatureControlTitle"})
        if (QLabel *title = panel->label(name))
            title->setToolTip(QString());
}
