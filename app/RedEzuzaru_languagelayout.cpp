// Widths and fonts that follow the interface language, and the screen-density
// step applied after each language change.

#include "app/RedEzuzaru.h"

#include "app/CalibriFont.h"
#include "app/ScreenDensity.h"

#include <QComboBox>
#include <QSet>

namespace {

void setMinimumWidths(std::initializer_list<QWidget *> widgets, int width)
{
    for (QWidget *w : widgets)
        w->setMinimumWidth(width);
}

} // namespace

void RedEzuzaru::applyLanguageLayout()
{
    // The fonts set here are the ones the density step starts from.
    QSet<QWidget *> languageFonts;
    auto setFonts = [&languageFonts](std::initializer_list<QWidget *> widgets, const QFont &font) {
        for (QWidget *w : widgets) {
            w->setFont(font);
            languageFonts.insert(w);
        }
    };
    // The layout every language starts from.
    setMinimumWidths({btn_Print, btn_CancelPrint, btn_Export, btn_CancelSlice}, 124);
    placeBackButtons(242, 111);
    setFonts({tabSwitchWidget, tabSwitchWidget_Print}, calibri(11, false));
    setFonts({lbl_SelectedPrinterName_2}, calibri(14, false));
    setFonts({btn_smartlanding}, calibri(11, true));
    const QString unit = inchMode != 0 ? tr("inch") : tr("mm");
    btn_SwitchUnit->setText(unit);
    btn_SwitchUnit_2->setText(unit);

    const QString language = tr("current_language");
    const bool noPrinter = lbl_SelectedPrinterName_2->text() == tr("No printer connected");
    if (language == QLatin1String("Japanese")) {
        setMinimumWidths({btn_CancelSlice, btn_CancelPrint}, 152);
        setFonts({chk_SingleLayer, chk_SingleLayer_2}, calibri(8, false));
    } else if (language == QLatin1String("German")) {
        btn_Print->setMinimumWidth(132);
        btn_Export->setMinimumWidth(164);
        setMinimumWidths({btn_CancelSlice, btn_CancelPrint}, 150);
        placeBackButtons(228, 124);
        setFonts({btn_SmartLandingApply, chk_SingleLayer, chk_SingleLayer_2, lbl_changeUnits}, calibri(11, false));
        setFonts({tabSwitchWidget, tabSwitchWidget_Print}, calibri(10, false));
    } else if (language == QLatin1String("Spanish")) {
        setMinimumWidths({btn_Print, btn_Export, btn_CancelSlice, btn_CancelPrint}, 138);
        setFonts({chk_SingleLayer, chk_SingleLayer_2, lbl_changeUnits}, calibri(11, false));
    } else if (language == QLatin1String("Portuguese")) {
        setMinimumWidths({btn_Export, btn_Print}, 138);
        setMinimumWidths({btn_CancelSlice, btn_CancelPrint}, 142);
        placeBackButtons(196, 156);
        setFonts({lbl_changeUnits, chk_SingleLayer, chk_SingleLayer_2}, calibri(11, false));
        if (noPrinter)
            setFonts({lbl_SelectedPrinterName_2}, calibri(13, true));
    } else if (language == QLatin1String("Italian") || language == QLatin1String("Russian")
               || language == QLatin1String("Ukranian")) {
        btn_Export->setMinimumWidth(172);
        setMinimumWidths({btn_CancelSlice, btn_CancelPrint}, 138);
        if (language == QLatin1String("Italian")) {
            placeBackButtons(218, 136);
        } else {
            setFonts({btn_SmartLandingApply, btn_FitObjectToMax}, calibri(11, false));
            setFonts({tabSwitchWidget, tabSwitchWidget_Print}, calibri(10, false));
        }
        setFonts({chk_SingleLayer, chk_SingleLayer_2}, calibri(11, false));
    } else if (language == QLatin1String("French")) {
        setMinimumWidths({btn_Export, btn_CancelSlice, btn_CancelPrint}, 138);
        placeBackButtons(228, 124);
        setFonts({chk_SingleLayer, chk_SingleLayer_2}, calibri(10, false));
        setFonts({btn_SmartLandingApply, lbl_changeUnits}, calibri(11, false));
    } else if (language == QLatin1String("Thai")) {
        placeBackButtons(224, 128);
        if (noPrinter)
            setFonts({lbl_SelectedPrinterName_2}, calibri(10, false));
    } else if (language == QLatin1String("Chinese_Simplified") || language == QLatin1String("Chinese_Traditional")) {
        btn_Export->setMinimumWidth(128);
    } else if (language == QLatin1String("Korean")) {
        setFonts({btn_FitObjectToMax}, calibri(10, false));
    } else {
        setFonts({chk_SingleLayer, chk_SingleLayer_2}, calibri(11, false));
    }

    reduceFontsForDensity(languageFonts);
}

void RedEzuzaru::placeBackButtons(int x, int width)
{
    for (QWidget *back : {static_cast<QWidget *>(btn_Cancel), static_cast<QWidget *>(btn_ObjectInfoBack),
                          static_cast<QWidget *>(btn_ObjectInfoProBack)}) {
        back->setMinimumWidth(width);
        back->setGeometry(x, 0, width, 52);
    }
}

// Every widget of the window is one step smaller on a dense screen. The step
// is taken from the font the widget had before the previous step, unless the
// language layout or something else has set a font since: repeated language
// changes do not shrink the fonts further.
void RedEzuzaru::reduceFontsForDensity(const QSet<QWidget *> &freshFonts)
{
    const int step = voz::densityStep(1, 3);
    // Nothing to take and nothing taken before: every font stays as it is,
    // and the pass over the whole window would only cost start-up time.
    if (step == 0 && densityFonts.isEmpty())
        return;
    // A combo box makes its popup list when its font changes; make every
    // list first, so that all of them take each step, not only from the
    // pass after the one that made them.
    if (step != 0)
        for (QComboBox *combo : findChildren<QComboBox *>())
            combo->view();
    QHash<QWidget *, QPair<QFont, QFont>> next;
    for (QWidget *w : findChildren<QWidget *>()) {
        const auto known = densityFonts.constFind(w);
        const bool untouched = known != densityFonts.constEnd() && w->font() == known->second && !freshFonts.contains(w);
        const QFont base = untouched ? known->first : w->font();
        w->setFont(voz::reducedFont(base, step));
        next.insert(w, qMakePair(base, w->font()));
    }
    densityFonts = next;
}
