// Language change: the form's texts again, the Complete button's place and
// the captions' fonts by language and screen density.

#include "printer/VidIdodUzeziR.h"

#include "app/ScreenDensity.h"
#include "printer/VidIdodUzeziRForm.h"

#include <QEvent>

namespace {

// Columns of the font table, in this order.
const char *const kLanguageColumns[] = {"English", "Chinese", "Japanese", "Korean", "Spanish", "German",
                                        "French",  "Italian", "Thai",     "Russian", "Portuguese", "Ukranian"};

// Ties one widget, found by its object name, to a string of twelve steps. Positions follow
// kLanguageColumns, so a new language needs one more entry in each row and in kAddIconX, and a
// higher limit in languageColumn.
struct FontRow
{
    const char *object;
    const char *steps;   // one entry per column: the step's size at 96 dpi, "b" for bold
};

// Entries must be parted by exactly one space: the row is split on single spaces, so a doubled one
// would make an empty entry and shift the later languages by a column. In the first row Japanese,
// column 2, reads 9b, a bold 9.
const FontRow kFontRows[] = {
    {"btn_Extruder_Image", "14b 13 9b 10b 14b 14b 7 14b 11b 14b 14b 14b"},
    {"btn_Extruder1_Image", "14b 13 9b 9b 14b 14b 7 14b 11b 14b 14b 14b"},
    {"btn_Extruder2_Image", "14b 13 9b 9b 14b 14b 7 14b 11b 14b 14b 14b"},
    {"btn_Filament1_Image", "14b 13 9b 9b 14b 14b 14b 14b 11b 14b 14b 14b"},
    {"btn_Filament2_Image", "14b 13 9b 9b 14b 14b 14b 14b 11b 14b 14b 14b"},
    {"btn_Filament_Image", "14b 13 10b 10b 14b 14b 14b 14b 11b 14b 14b 14b"},
    {"btn_SetUp_Image", "14b 13 10b 10b 11b 12b 11b 14b 11b 14b 12b 10b"},
    {"btn_SetUp_Image_Dual", "14b 13 10b 10b 11b 14b 11b 14b 11b 14b 12b 14b"},
    {"btn_Camera_Image", "14b 13 8 8b 14b 14b 14b 14b 11b 14b 14b 14b"},
    {"btn_Extruder_CleanNozzle_Image", "11 11 6 11 11 11 9 11 8 11 9 11"},
    {"btn_Filament_Load_Image", "10 10 6 10 10 10 8 10 8 10 8 10"},
    {"btn_Filament_UnLoad_Image", "10 10 6 10 7 8 8 10 8 10 7 10"},
    {"btn_TroubleshootOffline", "12b 12b 10b 10b 10b 12b 12b 10b 12b 10b 10b 10b"},
    {"btn_TroubleshootOffline_2", "12 12 10b 10b 12 12 12 12 12 12 10b 12"},
    {"btn_FindMoreTips", "12 12 8 8 12 12 12 12 12 12 12 12"},
    {"btn_SetUp_Zoff_Image", "12 12 10 10 10b 12 12 12 12 8 11 8"},
    {"btn_FwUpgrade_Image", "12 12 12 9 8 8 8 8 12 10 8 10"},
    {"btn_FwUpgrade_Image_2", "12 12 12 9 9 12 8 8 12 10 8 10"},
    {"lbl_EstimatedTimeLeft", "8 8 8 8 8 8 8 8 8 8 8 8"},
    {"lbl_TimeCaculate", "12 12 12 12 12 12 12 12 9 8 12 8"},
    {"lbl_OfflineMsg1", "12 12 12 12 12 12 12 12 10 12 12 12"},
    {"btn_WirelessSetup_Info_Image", "12 12 12 12 7 12 12 12 12 8b 12 8b"},
    {"btn_WirelessSetup_Info_Image_2", "12 12 12 12 7 12 12 12 12 8b 12 8b"},
    {"btn_PrintBed", "12b 13 9b 9b 7 12b 7 7 6 12b 7b 12b"},
    {"btn_PrintBed_2", "12b 13 9b 9b 7 12b 7 7 6 12b 7b 12b"},
    {"btn_NeedHelp", "12b 12b 9b 9b 12b 12b 12b 12b 10 10b 10b 10b"},
    {"btn_ContactUs", "12b 12b 12b 12b 8b 10b 10b 12b 12b 12b 12b 12b"},
    {"btn_PrintQueue", "13b 13 13b 10b 8 8 7 8 13b 8 8 8"},
};

// x of the add-box icon beside its button, per column.
const int kAddIconX[] = {80, 60, 25, 60, 50, 50, 60, 50, 80, 20, 50, 20};

// Both Chinese variants share column 1, so the search starts at 2; Korean, for instance, gives 3.
// English is not searched for, because column 0 is also the answer for a name that matches
// nothing.
int languageColumn(const QString &language)
{
    if (language == QLatin1String("Chinese_Traditional") || language == QLatin1String("Chinese_Simplified"))
        return 1;
    for (int column = 2; column < 12; ++column)
        if (language == QLatin1String(kLanguageColumns[column]))
            return column;
    return 0;
}

// The point size of a step (its size at 96 dpi) in the screen's band.
int stepSize(int step, int dpi)
{
    // The bands are up to 96 dpi, 97 to 132, and above. A step of 14 gives 14, 13 and 11 points in
    // them.
    if (dpi <= 96)
        return step;
    if (dpi <= 132)
        return step - 1;
    switch (step) {
    case 8: return 8;
    case 7: return 4;
    case 6: return 5;
    default: return step - 3;
    }
}

} // namespace

void VidIdodUzeziR::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The translation of this key names the language. Without one, tr returns the key itself,
        // which matches no column, so the English fonts apply.
        const QString language = tr("current_language");
        // The wider button starts further left, so its right edge hardly moves: 192 + 150 = 342
        // against 223 + 120 = 343.
        if (currentLanguage.contains(QLatin1String("Russian")) || language == QLatin1String("Ukranian"))
            ui->btn_Complete->setGeometry(192, 145, 150, 25);
        else
            ui->btn_Complete->setGeometry(223, 145, 120, 25);
        ui->btn_Connecting_WB_Image->setGeometry(80, 250, 30, 30);

        const int dpi = voz::screenLogicalDpiX();
        const int column = languageColumn(language);
        for (const FontRow &row : kFontRows) {
            auto *target = findChild<QWidget *>(QLatin1String(row.object));
            // value() gives an empty string when a row has too few entries, and findChild gives
            // null for an unknown name; in both cases the widget keeps its font.
            const QString entry = QString::fromLatin1(row.steps).split(QLatin1Char(' ')).value(column);
            if (!target || entry.isEmpty())
                continue;
            const bool bold = entry.endsWith(QLatin1Char('b'));
            QFont font(QStringLiteral("Calibri"));
            // The b is cut off before the conversion, since toInt gives 0 for text such as 14b. At
            // 120 dpi that entry ends as 13 points, bold.
            font.setPointSize(stepSize(entry.left(bold ? entry.size() - 1 : entry.size()).toInt(), dpi));
            font.setBold(bold);
            target->setFont(font);
        }
        ui->btn_Connecting_WB_Image->setGeometry(kAddIconX[column], 250, 30, 30);
    }
    QWidget::changeEvent(event);
}
