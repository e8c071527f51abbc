// The outer half of the main window's form: every widget of the title bar, the
// tool bars, the two views with their overlays, the preparation page and the
// pre-print page, as the window shows them right after construction.

#include "MainWindowFixture.h"
#include "OuterWidgetTable.h"
#include "history/RatingDialog.h"
#include "app/core/ProcessState.h"

#include <QSet>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

// Nearest ancestor that carries a name of the form (Qt's own helper widgets,
// such as a tab widget's page stack or a scroll area's viewport, are passed).
QString namedAncestor(const QWidget *widget)
{
    // The walk starts at the parent, so a widget's own name is never the answer. A page of a tab
    // widget, for example, has the stack named "qt_tabwidget_stackedwidget" as its parent; that
    // name is passed over and the tab widget's own name is returned.
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        const QString name = up->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name;
    }
    // No ancestor carries a usable name. The caller then compares an empty string with the parent
    // name in the table.
    return QString();
}

QString shownText(const QWidget *widget)
{
    // Reading through the property system serves labels, buttons and line edits alike without a
    // cast for each class. A widget that has no "text" property yields an invalid variant, which
    // becomes an empty string.
    return widget->property("text").toString();
}

// The form's translucent colours are written rgb(r,g,b,a); Qt reads them and
// warns each time a sheet is parsed, which would drown the test's own output.
QtMessageHandler defaultHandler = nullptr;
// Qt takes a plain function pointer as message handler, so this cannot be a member of the test
// class, and the handler it forwards to has to live at file level.
void quietColourNotation(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only messages that begin with this prefix are dropped; the match is on the start of the
    // text, so a warning that merely mentions the parser further on still gets through.
    if (message.startsWith(QLatin1String("QCssParser::parseColorValue")))
        return;
    // Everything else goes to the handler that initTestCase() replaced, so warnings and fatal
    // messages keep their usual effect.
    defaultHandler(type, context, message);
}

} // namespace

// Nearly all tests read the one shared window, and its state carries over from one to the next. Qt
// Test runs the slots in the order they are declared, so the checks of the initial state stand
// before those that show the window, switch the panel's page or click. A new test that changes the
// window belongs after widgetsAfterConstruction() and initialIndexesAndValues(). The English texts
// are read from a separate bare form.
class TestMainWindowOuterForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void widgetsAfterConstruction_data();
    void widgetsAfterConstruction();
    void initialIndexesAndValues();
    void stackingOfOverlappingWidgets_data();
    void stackingOfOverlappingWidgets();
    void inkLabelsStandBesideTheirValues();
    void testWidgetsFollowTheMarkerFile();
    void materialBlockStaysHiddenWithoutTheMarker();
    void styledScrollBarsKeepTheirWidths_data();
    void styledScrollBarsKeepTheirWidths();
    void ratingPromptScrollBarsKeepTheirWidths();
    void englishTexts_data();
    void englishTexts();
    void screenshots_data();
    void screenshots();

private:
    // The host owns the widgets that englishForm points to, and both are members because
    // englishTexts() reads them long after initTestCase() has returned.
    QWidget englishHost;
    Ui::RedEzuzaru englishForm;
};

void TestMainWindowOuterForm::initTestCase()
{
    // This has to come before the first window is built, since the style sheets that cause the
    // warnings are parsed during that construction. The call returns the previous handler, which
    // quietColourNotation() needs for forwarding.
    defaultHandler = qInstallMessageHandler(quietColourNotation);
    // The first call in the program builds the window; later tests get the same object back.
    RedEzuzaru &window = sharedMainWindow();
    // The form is drawn at its minimum; the window starts over the screen's available area.
    QCOMPARE(window.minimumSize(), QSize(1150, 725));

    // A bare form, translated to English after it has been built.
    englishForm.setupUi(&englishHost);
    // The translator is installed only around the retranslateUi() call. The widgets store the
    // texts they are given then, so these stay English after the translator is removed and
    // destroyed, and no later test looks up its texts through it.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/lang/translation/English.qm")));
    QCoreApplication::installTranslator(&english);
    englishForm.retranslateUi(&englishHost);
    QCoreApplication::removeTranslator(&english);
}

void TestMainWindowOuterForm::widgetsAfterConstruction_data()
{
    // Only the row's index travels through Qt Test's data table, so the row struct needs no
    // registration with the meta-type system. The test function looks the row up again by that
    // index.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(outerWidgetRows)); ++i)
        QTest::newRow(outerWidgetRows[i].name) << i;
}

void TestMainWindowOuterForm::widgetsAfterConstruction()
{
    QFETCH(int, row);
    const OuterWidgetRow &expected = outerWidgetRows[row];
    RedEzuzaru &window = sharedMainWindow();
    // Dialogs, tips and panels the window owns carry forms of their own, whose widget
    // names repeat some of the window's.
    QList<QWidget *> found = window.findChildren<QWidget *>(QLatin1String(expected.name));
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&window](QWidget *w) {
                                   // window() gives the nearest ancestor that is a window of its
                                   // own, so anything inside a separate dialog or tip is dropped
                                   // here, even though findChildren() reaches it through the
                                   // ownership tree.
                                   if (w->window() != &window)
                                       return true;
                                   // Panels embedded in the main window share its window() and
                                   // need this second walk. It starts at the parent: a listed
                                   // panel can itself be found by name, and only its contents are
                                   // left out. The classes are matched by name, so their headers
                                   // are not needed.
                                   for (QWidget *p = w->parentWidget(); p && p != &window; p = p->parentWidget())
                                       if (qobject_cast<QDialog *>(p) || p->inherits("PrintingModeToolTip")
                                           || p->inherits("GcodeAdvancedView") || p->inherits("GCodeRenderControlTest")
                                           || p->inherits("objectInfoPro") || p->inherits("VidIdodUzeziR"))
                                           return true;
                                   return false;
                               }),
                found.end());
    // The double sliders build their own small form ("label", "label_2") in
    // every instance; the window's own widget of that name lies outside them.
    if (found.size() > 1)
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&window](QWidget *w) {
                                       // This filter runs only while the name is still ambiguous.
                                       // If the window has a "label" and two sliders bring one
                                       // each, three matches shrink to one; a single match is kept
                                       // even if it lies inside a slider.
                                       for (QWidget *p = w->parentWidget(); p && p != &window; p = p->parentWidget())
                                           if (p->inherits("PluginDoubleSliderWidget"))
                                               return true;
                                       return false;
                                   }),
                    found.end());
    // Zero means the widget is missing, two or more that the name is ambiguous. A failed
    // comparison leaves the function, so first() below is never called on an empty list.
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    // The class name has to match exactly; a promoted widget that fell back to its base class
    // would fail here, where an inherits() test in the other direction could let it pass.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QString::fromLatin1(expected.className));
    QCOMPARE(namedAncestor(widget), QString::fromLatin1(expected.parentName));
    // The before-print check runs once the window is built and sets these from
    // the chosen printer and job; the print-flow tests cover their states.
    static const QSet<QString> setByBeforePrintCheck = {
        "btn_Print", "BeforePrintErrorWidget", "line_warning", "widgetPrintBed", "line_PrintBed",
        "lbl_TargetPrinterValue", "lbl_UseCartridge1Value", "lbl_Filament2EstimatedTitle", "lbl_UseCartridge2Value",
        "lbl_TemperatureWarring", "lbl_WarningAutoLeveling", "lbl_CurrentCartridge1Value",
        "lbl_Filament2CurrentUsageTitle", "lbl_CurrentCartridge2Value", "lbl_CurrentColorInkValue_K",
        "lbl_CurrentColorInkValue_M", "lbl_CurrentColorInkValue_C", "lbl_CurrentColorInkValue_Y"};
    // Only the state checks below are skipped for these names. That the widget exists once, with
    // the right class and parent, has been checked for them already.
    if (setByBeforePrintCheck.contains(QLatin1String(expected.name)))
        return;
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
    // false for a widget on a page that is not current or in a window not yet shown.
    QCOMPARE(widget->isHidden(), expected.hidden);
    // Unlike the hidden state, this includes the ancestors: a widget inside a disabled container
    // reads as disabled, so the table has to give the effective state.
    QCOMPARE(widget->isEnabled(), expected.enabled);
    // Rows without a fixed text leave the text unchecked.
    if (expected.fixedText)
        QCOMPARE(shownText(widget), QString::fromUtf8(expected.fixedText));
}

void TestMainWindowOuterForm::initialIndexesAndValues()
{
    RedEzuzaru &w = sharedMainWindow();
    // Pages are compared as widgets, not by index, so inserting another page before one of them
    // does not upset these checks.
    QCOMPARE(w.stackedWidget_print_dashboard->currentWidget(), w.page_12);
    QCOMPARE(w.tabSwitchWidget->currentWidget(), w.tab_PrintPage);
    QCOMPARE(w.tabSwitchWidget_Print->currentWidget(), w.tab_DashboardPage_2);
    QCOMPARE(w.stackedWidget_toolbar->currentWidget(), w.page_toolbar1);
    QCOMPARE(w.stackedWidget_ToolBar->currentWidget(), w.page_MainToolBar);
    QCOMPARE(w.showObject->currentWidget(), w.STLView);
    QCOMPARE(w.stackedWidget_Properties->currentWidget(), w.page_3);
    QCOMPARE(w.stackedWidget_OpenRecently->currentWidget(), w.page_6);
    QCOMPARE(w.stackedWidget_OpenRecentlyGcodeV->currentWidget(), w.page_8);
    QCOMPARE(w.tabWidget->currentWidget(), w.tabExport);
    QCOMPARE(w.tabWidget_2->currentWidget(), w.tabCategory);
    // An index of -1 means that no entry is selected, which differs from the first entry being
    // selected, as in the next check.
    QCOMPARE(w.cbb_quality->currentIndex(), -1);
    QCOMPARE(w.cbb_VerSwitch->currentIndex(), 0);
    QCOMPARE(w.cbb_VerSwitch->count(), 3);
    QCOMPARE(w.cbb_Language->count(), 11);
    QCOMPARE(w.cbb_Language->currentText(), QStringLiteral("English -- English"));
    QVERIFY(!w.btn_AddFile->isDefault());

    QVERIFY(w.rd_GcodeMode->isChecked() && !w.rd_ColorMode->isChecked());
    QVERIFY(w.rd_GcodeMode_2->isChecked() && !w.rd_ColorMode_2->isChecked());
    QVERIFY(!w.chk_SingleLayer->isChecked() && !w.chk_SingleLayer_2->isChecked());
    QVERIFY(w.cb_ShowWeakPart->isChecked());
    QVERIFY(w.rb_DecompositionEvenly->isChecked() && !w.rb_DecompositionByTrait->isChecked());
    QVERIFY(!w.rb_StrengthAnalysisSelectional->isChecked() && !w.rb_StrengthAnalysisFEA->isChecked());
    QCOMPARE(w.slider_Decomposition->value(), 1);
    QCOMPARE(w.slider_LampShadeThickness->minimum(), 4);
    QCOMPARE(w.slider_LampShadeThickness->maximum(), 10);
    QCOMPARE(w.lne_ScalePercentage->maxLength(), 1000);
    QVERIFY(w.lne_ScalePercentage->text().isEmpty());
    QVERIFY(!w.chk_support_generation_settings->isChecked());
    QVERIFY(!w.rb_material_saving->isChecked() && !w.rb_high_quality_finish->isChecked());
    QCOMPARE(w.Slider_progressbar->value(), 0);
    QCOMPARE(w.Slider_progressbar->maximum(), 100);
    // A Qt progress bar whose minimum and maximum are both 0 shows a busy indicator instead of a
    // percentage, so this zero is a meaningful value.
    QCOMPARE(w.ProgressBar_BeforePrint->maximum(), 0);
    QCOMPARE(w.cbb_SelectPrinter_BeforPrint->count(), 0);

    // Geometry the window frame code relies on.
    QCOMPARE(w.Title_Widget->height(), 67);
    // QRect::right() is the last pixel inside, x + width - 1, hence the added one: a button whose
    // last pixel is 1149 ends at 1150, the minimum width checked in initTestCase().
    QCOMPARE(w.btn_WindowClose->geometry().right() + 1, 1150);
    QCOMPARE(w.btn_UserLogin->x(), 1000);
    QCOMPARE(w.btn_UserLogin_2->x(), 1030);
    QCOMPARE(w.frame_list_object->minimumWidth(), 215);
    QCOMPARE(w.objectPreview->minimumSize(), QSize(500, 440));
    QCOMPARE(w.widget_OpenRecently2->x(), 128);
}

void TestMainWindowOuterForm::stackingOfOverlappingWidgets_data()
{
    // Each list names direct children of the container from the lowest to the topmost. Where two
    // of them overlap, the later one is painted over the earlier one and receives the mouse clicks
    // there.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("bottomToTop");
    QTest::newRow("title bar") << "Title_Widget"
        << QStringList{"lbl_WindowTitle", "btn_UserLogin_2", "btn_UserLogin", "btn_WindowShowmix",
                       "btn_WindowClose", "btn_WindowShowmax", "lbl_WindowIcon", "stackedWidget_print_dashboard",
                       "stackedWidget_toolbar"};
    QTest::newRow("3D view") << "objectPreview"
        << QStringList{"widget_PreviewAllMode_STL", "widget_AdvancedGcodeView_STL", "widgetSwitchMode",
                       "lbl_outOfBoundary_left", "lbl_outOfBoundary_right", "lbl_outOfBoundary",
                       "lbl_outOfBoundary_top", "SWTest_Decrypt", "SWTest_Encrypt", "widget_switch_mode",
                       "pushButton_3", "pushButton_4", "btn_SmartBanner", "btn_SmartBannerClose",
                       "btn_ManagePrinters", "btn_SwitchUnit", "widget_switchMode", "widget_Properties",
                       "cb_ShowWeakPart", "widget_Weak", "btn_show", "widget_OpenRecently"};
    QTest::newRow("toolpath view") << "glwVisualizer"
        << QStringList{"widget_AdvancedGcodeView_GL", "btn_SmartBanner_2", "widgetSwitchMode_3", "btn_release",
                       "btn_SmartBannerClose_2", "btn_SwitchUnit_2", "widget_OpenRecently_GcodeV", "btn_show_2",
                       "widget_PreviewAllMode_GL"};
    QTest::newRow("function column") << "widget_func"
        << QStringList{"btn_rotate_2", "btn_son_2", "btn_move_2", "btn_move", "btn_scale_2", "btn_son",
                       "btn_rotate", "btn_scale"};
    QTest::newRow("printer picker") << "widgetSelectPrinter"
        << QStringList{"btn_hide_2", "lbl_SelectPrintBack", "lbl_SelectedPrinterImg", "lbl_SelectedPrinterName",
                       "lbl_SelectedPrinterNameSub", "cbb_SelectPrinter", "lbl_NozzleSettingBack",
                       "btn_NozzleSetting", "btn_PleaseSelectPrinter", "widget_19"};
    QTest::newRow("pre-print progress") << "widget_printprogressbar"
        << QStringList{"Slider_progressbar_Print", "lbl_PrintProgressValue", "ProgressBar_BeforePrint",
                       "lbl_busyProgress_print"};
    QTest::newRow("scale page") << "widget_14"
        << QStringList{"lbl_Uniform", "widget_ScaleZ_Slider_inch", "widget_ScaleY_Slider_inch",
                       "widget_ScaleX_Slider_inch", "label_ScaleZ", "label_ScaleX", "label_ScaleY",
                       "lne_ScalePercentage", "lbl_changeUnits", "btn_scale_reset", "btn_scaleOK", "btn_Uniform",
                       "label_Scale_2", "btn_FitObjectToMax", "widget_inchmm", "widget_inchmm_2", "line_4",
                       "btn_ScaleDown", "btn_ScaleUp"};
}

void TestMainWindowOuterForm::stackingOfOverlappingWidgets()
{
    QFETCH(QString, container);
    QFETCH(QStringList, bottomToTop);
    QWidget *parent = sharedMainWindow().findChild<QWidget *>(container);
    QVERIFY(parent);
    // Qt keeps sibling widgets in their stacking order within children(): raise() moves a widget
    // to the end of the list and lower() to its front. Reading the list from start to end
    // therefore gives the order from bottom to top.
    QStringList order;
    for (QObject *child : parent->children()) {
        // Children outside the expected list are ignored, so adding an unrelated widget breaks
        // nothing. A listed widget that is missing, or that moved to another parent, makes the
        // collected list shorter and fails the comparison.
        if (child->isWidgetType() && bottomToTop.contains(child->objectName()))
            order << child->objectName();
    }
    QCOMPARE(order, bottomToTop);
}

// The magenta and yellow estimates each stand right of their own ink letter.
void TestMainWindowOuterForm::inkLabelsStandBesideTheirValues()
{
    RedEzuzaru &w = sharedMainWindow();
    // Indexes are positions within one layout, so each letter and its value are looked up in the
    // same one. A widget outside the layout gives -1: with both missing, -1 is compared with 0 and
    // the check still fails.
    QLayout *row = w.widget_18->layout();
    QCOMPARE(row->indexOf(w.lbl_UseColorInkValue_M), row->indexOf(w.lbl_ink_M) + 1);
    QCOMPARE(row->indexOf(w.lbl_UseColorInkValue_Y), row->indexOf(w.lbl_ink_Y) + 1);
    QLayout *first = w.widget_16->layout();
    QCOMPARE(first->indexOf(w.lbl_UseColorInkValue_K), first->indexOf(w.lbl_ink_K) + 1);
    QCOMPARE(first->indexOf(w.lbl_UseColorInkValue_C), first->indexOf(w.lbl_ink_C) + 1);
}

void TestMainWindowOuterForm::testWidgetsFollowTheMarkerFile()
{
    // The file has to exist before the window below is built, and it can stay empty: opening it
    // for writing is enough to create it.
    QFile marker(dataFolder + QStringLiteral("/wwoqbhpxy.zn"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    {
        // A second window is needed because the shared one was built before the marker was
        // written. It lives only in this block, so it is destroyed while the application object
        // still exists and before the marker is removed.
        RedEzuzaru withMarker;
        if (withMarker.splash)
            withMarker.splash->hide();
        // The members have different classes, and a braced list in a range-based loop needs one
        // common type, hence the casts to the base class.
        for (QWidget *testWidget : {static_cast<QWidget *>(withMarker.SWTest_Decrypt),
                                    static_cast<QWidget *>(withMarker.SWTest_Encrypt),
                                    static_cast<QWidget *>(withMarker.cbb_VerSwitch),
                                    static_cast<QWidget *>(withMarker.pushButton_3),
                                    static_cast<QWidget *>(withMarker.pushButton_4)})
            QVERIFY2(!testWidget->isHidden(), qPrintable(testWidget->objectName()));
    }
    // A marker left in the data folder would also show the test widgets in windows that are built
    // there later. remove() returns false if the file could not be deleted, which fails the test.
    QVERIFY(marker.remove());
}

// The General page's material block belongs to the maker's test machines.
void TestMainWindowOuterForm::materialBlockStaysHiddenWithoutTheMarker()
{
    RedEzuzaru &w = sharedMainWindow();
    // Hidden is checked both before and after the click on the General button, since opening that
    // page changes which of its rows are shown.
    QVERIFY(w.WG_material->isHidden());
    // The button has to lie on the current page of an exposed window to be clicked as a user would
    // click it.
    w.panel->setCurrentWidget(w.page_5);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.btn_General, Qt::LeftButton);
    // At least one layer height label has to be unhidden. This ties the last check to the General
    // page being open, so a hidden material block is not merely the result of nothing being shown.
    QVERIFY(!w.lbl_LayerHeight->isHidden() || !w.lbl_FirstLayerHeight->isHidden());
    QVERIFY(w.WG_material->isHidden());
}

// Each styled scroll area of the shown window draws its vertical bar as its
// style sheet gives it, not as the platform's default bar; the pre-print
// page's contents fit beside its thin bar, with no horizontal bar.
void TestMainWindowOuterForm::styledScrollBarsKeepTheirWidths_data()
{
    // Each row names the scroll area, the panel page to bring forward before measuring, and the
    // expected width of the bar in pixels.
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("width");
    QTest::newRow("settings panel") << "scrollArea_slicerSetting" << "page_5" << 4;
    QTest::newRow("print information") << "scrollArea_ObjectInfo" << "page_ObjectInfo" << 4;
    QTest::newRow("print information pro") << "scrollArea_ObjectInfo_Pro" << "page_ObjectInfoPro" << 4;
    QTest::newRow("pre-print page") << "BeforePrint_ScrollArea" << "page_BeforePrint" << 4;
    QTest::newRow("dashboard tab") << "scrollArea_Dashboard" << "page_Main" << 4;
    QTest::newRow("categories") << "scrollArea" << "page_Main" << 7;
    QTest::newRow("recommended settings") << "treeWidget" << "page_Main" << 7;
    QTest::newRow("recommended settings 2") << "treeWidget2" << "page_Main" << 7;
    QTest::newRow("set-up tree") << "treeWidget_Setup" << "page_Main" << 8;
    QTest::newRow("set-up tree 2") << "treeWidget_Setup2" << "page_Main" << 8;
    QTest::newRow("printers") << "listWidgetPrinters" << "page_Main" << 10;
}

void TestMainWindowOuterForm::styledScrollBarsKeepTheirWidths()
{
    QFETCH(QString, area);
    QFETCH(QString, page);
    QFETCH(int, width);
    RedEzuzaru &w = sharedMainWindow();
    auto *scrolled = w.findChild<QAbstractScrollArea *>(area);
    QVERIFY(scrolled);
    // The width is read only after the page is current and the window exposed, because style
    // sheets take effect when widgets are polished for display.
    w.panel->setCurrentWidget(w.findChild<QWidget *>(page));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The size hint is used, not the actual width, because it also holds for an area whose
    // contents fit and whose bar is therefore not displayed or laid out.
    QCOMPARE(scrolled->verticalScrollBar()->sizeHint().width(), width);
    // The cast gives null for the tree and list rows. The condition on the name keeps the block to
    // the pre-print row, so the pointer is not used for the others.
    if (auto *prePrint = qobject_cast<QScrollArea *>(scrolled); area == QLatin1String("BeforePrint_ScrollArea")) {
        // The retrying check runs the event loop between attempts, which gives the page's contents
        // time to appear after the page switch.
        QTRY_VERIFY(prePrint->widget() && prePrint->widget()->isVisible());
        // The message gives the figures needed to find the overflow: contents 370 wide in a
        // viewport of 366, say, leave a scroll range of 4.
        QVERIFY2(!prePrint->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("contents %1 wide in a viewport of %2, range %3")
                                .arg(prePrint->widget()->width()).arg(prePrint->viewport()->width())
                                .arg(prePrint->horizontalScrollBar()->maximum())));
    }
}

// The rating prompt's form goes through the same page building.
void TestMainWindowOuterForm::ratingPromptScrollBarsKeepTheirWidths()
{
    RedEzuzaru &w = sharedMainWindow();
    // The window keeps ownership of the dialog; the test only borrows the pointer and must not
    // delete it.
    RatingDialog *rating = w.ratingDialog.get();
    rating->show();
    QVERIFY(QTest::qWaitForWindowExposed(rating));
    const struct
    {
        const char *area;
        int width;
    } bars[] = {{"scrollArea", 4}, {"edit_content", 7}};
    for (const auto &bar : bars) {
        // The search starts at the dialog, not at the main window, because the window has a
        // "scrollArea" of its own, whose bar is expected to be 7 wide instead of 4.
        auto *area = rating->findChild<QAbstractScrollArea *>(QLatin1String(bar.area));
        QVERIFY2(area, bar.area);
        QCOMPARE(area->verticalScrollBar()->sizeHint().width(), bar.width);
    }
    // The dialog lives on with the shared window, so it is put away here and does not stay open
    // over the window during the tests that follow.
    rating->hide();
}

void TestMainWindowOuterForm::englishTexts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("shown");
    QTest::newRow("delete tool tip") << "btn_DeleteFile" << QByteArray("toolTip") << "Remove";
    QTest::newRow("landing prompt") << "lbl_SmartLandingback" << QByteArray("text")
                                    << "Please select a face to stick to the printbed";
    // In a button's text a single ampersand marks the shortcut letter and a doubled one stands for
    // a literal ampersand. The stored text therefore keeps both characters; the resolved form is
    // checked separately in the test.
    QTest::newRow("doubled ampersand") << "btn_SmartLandingApply" << QByteArray("text") << "APPLY && LEAVE";
    QTest::newRow("optimize") << "btn_StrengthOptimize" << QByteArray("text") << "Optimize";
    QTest::newRow("run") << "btn_LampShadeSingleApply" << QByteArray("text") << "Run";
    QTest::newRow("legacy group") << "pushButton_3" << QByteArray("text") << "Group";
    QTest::newRow("legend top") << "lbl_WeakTitle" << QByteArray("text") << "Stronger";
    QTest::newRow("legend bottom") << "lbl_WeakestTitle" << QByteArray("text") << "Weaker";
    QTest::newRow("axis caption") << "label_PositionX" << QByteArray("text") << "X-Axis";
    QTest::newRow("land") << "btn_Land" << QByteArray("text") << "Land";
    QTest::newRow("snap landing") << "btn_smartlanding" << QByteArray("text") << "Snap Landing";
    QTest::newRow("decomposition") << "btn_decomposition" << QByteArray("text") << QString::fromUtf8("Décomposition");
    QTest::newRow("open") << "btn_OpenRecently" << QByteArray("text") << "Open";
    QTest::newRow("ready") << "lbl_busyProgress" << QByteArray("text") << "Ready to slice";
    QTest::newRow("nozzle settings") << "btn_NozzleSetting" << QByteArray("toolTip") << "Nozzle Settings";
    QTest::newRow("profiles") << "lbl_profile" << QByteArray("text") << "Profiles";
    QTest::newRow("reset") << "btn_Reset" << QByteArray("text") << "Reset";
    QTest::newRow("hotline") << "lbl_Telephone" << QByteArray("text") << "Customer Service Hotline:";
    QTest::newRow("cost") << "lbl_CostTitle" << QByteArray("text") << "Estimated Cost";
    // Where a translation file has no entry, Qt returns the source text, so the key itself is what
    // the user sees.
    QTest::newRow("key without English text") << "btn_Reinforcement" << QByteArray("text") << "Reinforcement";
    QTest::newRow("tab text") << "tabSwitchWidget" << QByteArray("tab0") << "PRINT";
    QTest::newRow("fixed title") << "lbl_WindowTitle" << QByteArray("text") << "VOZazaro";
    QTest::newRow("fixed lamp minimum") << "lb_LampShadeMin" << QByteArray("text") << "4mm";
    QTest::newRow("fixed preview empty list") << "lbl_NoRecentFilesTextGcodeV" << QByteArray("text")
                                              << "No recent files";
}

void TestMainWindowOuterForm::englishTexts()
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QString, shown);
    // The texts come from the bare form translated in initTestCase(), so they do not depend on the
    // language the shared window started in.
    QWidget *target = englishHost.findChild<QWidget *>(widget);
    QVERIFY(target);
    // Tab captions are not properties of the tab widget, so "tab0" is a name of this table that
    // stands for the caption of the first tab. Other names are read as real properties; an unknown
    // one gives an empty string and fails, since each expected text is non-empty.
    if (property == "tab0")
        QCOMPARE(static_cast<QTabWidget *>(target)->tabText(0), shown);
    else
        QCOMPARE(target->property(property.constData()).toString(), shown);
    if (widget == QLatin1String("btn_SmartLandingApply")) {
        // What the button shows: its text with the mnemonic markers resolved,
        // as the accessibility layer reads it off the widget.
        QAccessibleInterface *shownAs = QAccessible::queryAccessibleInterface(target);
        QVERIFY(shownAs);
        QCOMPARE(shownAs->text(QAccessible::Name), QStringLiteral("APPLY & LEAVE"));
    }
}

void TestMainWindowOuterForm::screenshots_data()
{
    // The page is given as an index into the side panel here, not by name, so inserting or moving
    // panel pages means changing these numbers.
    QTest::addColumn<int>("panelPage");
    QTest::addColumn<QString>("file");
    QTest::newRow("preparation page") << 0 << "main_window_preparation.png";
    QTest::newRow("pre-print page") << 1 << "main_window_preprint.png";
    QTest::newRow("settings panel") << 4 << "main_window_settings.png";
}

void TestMainWindowOuterForm::screenshots()
{
    QFETCH(int, panelPage);
    QFETCH(QString, file);
    RedEzuzaru &w = sharedMainWindow();
    w.panel->setCurrentIndex(panelPage);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A short run of the event loop lets pending layout and paint events finish before the picture
    // is taken.
    QTest::qWait(50);
    const QImage shot = w.grab().toImage();
    // The image is measured in device pixels and the window in logical ones, so the two sizes
    // agree only at a scale factor of 1.
    QCOMPARE(shot.size(), w.size());
    // mkpath() also succeeds when the folder already exists. The macro has to be a string literal,
    // because the next line joins it to the slash at compile time.
    QVERIFY(QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR)));
    QVERIFY(shot.save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + file));
    // The side panel is drawn, not left blank: its pixels are not all alike.
    const QImage side = shot.copy(QRect(w.panel->mapTo(&w, QPoint(0, 0)), w.panel->size()));
    // Sampling every seventh pixel both ways keeps this quick: a panel of 370 by 725 needs 53
    // columns times 104 rows, 5512 samples, instead of 268250.
    QSet<QRgb> colours;
    for (int y = 0; y < side.height(); y += 7)
        for (int x = 0; x < side.width(); x += 7)
            colours.insert(side.pixel(x, y));
    // A blank panel would give a single colour. At least nine different ones are required, so a
    // plain background with a few lines on it does not pass either.
    QVERIFY(colours.size() > 8);
}

// The macro creates the application object before the test object, which is required here because
// the class has a QWidget as a member.
QTEST_MAIN(TestMainWindowOuterForm)
#include "test_main_window_outer_form.moc"
