#include "tests/panel_support/PanelPrinter.h"

#include "app/RedEzuzaru.h"
#include "app/core/PrinterCatalogue.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/FeedBack.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/ModelRecordConversion.h"
#include "scene/Shape.h"
#include "tests/support/KeyboardFocus.h"
#include "view/openGLWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The first entry of the built-in catalogue whose model code begins with code.
bool catalogueEntry(const QString &code, PrinterModelRecord *entry)
{
    QFile file(voz::printerCatalogueResource());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const PrinterModelRecord &model : voz::readPrinterCatalogue(file.readAll())) {
        if (model.File3wModelName.startsWith(code)) {
            *entry = model;
            return true;
        }
    }
    return false;
}

// The pointer goes from the combo down to the row of its open list and
// clicks it. Until the pointer moves, the list takes no release: that would
// be the opening click's own. Null when the list took the click and closed,
// else what went wrong.
const char *clickOpenListRow(QAbstractItemView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&move);
    QApplication::sendEvent(list->viewport(), &move);
    if (list->currentIndex().row() != row)
        return "its row is not under the pointer";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (list->isVisible())
        return "the list stayed open";
    return nullptr;
}

} // namespace

bool selectCataloguePrinter(const QString &code)
{
    PrinterModelRecord model;
    if (!catalogueEntry(code, &model))
        return false;
    currentPrinter = model;
    return true;
}

bool choosePrinterInPicker(RedEzuzaru &window, const QString &code)
{
    QComboBox *picker = window.cbb_SelectPrinter;
    const auto failed = [&code, picker](const char *why) {
        qWarning("choosing %s in the printer picker: %s", qPrintable(code), why);
        picker->hidePopup();
        return false;
    };
    PrinterModelRecord model;
    if (!catalogueEntry(code, &model))
        return failed("no catalogue entry");
    // A popup open when the window learns late of an earlier focus change
    // closes unchosen.
    if (!waitForSettledKeyboardFocus())
        return failed("the keyboard focus did not settle");
    // The window's catalogue holds the models it offers; one it hides is
    // offered while the list is filled, and is back as the catalogue has it
    // before the choice takes it.
    PrinterModelList &offered = window.printerModels;
    int index = -1;
    for (int i = 0; i < offered.size() && index < 0; ++i)
        if (offered.at(i).File3wModelName == model.File3wModelName)
            index = i;
    if (index < 0) {
        index = offered.size();
        offered << model;
    }
    PrinterModelRecord shown = model;
    shown.IsVisible = true;
    shown.PrinterType = QStringLiteral("Consumer");
    offered[index] = shown;

    // The only printer the user has chosen before: the list's one offline
    // row. Written after the wait, during which the window may still note
    // down the printer chosen last time.
    {
        QSettings settings = voz::appSettings();
        settings.remove(QStringLiteral("recentlyPrinters"));
        settings.setValue(QStringLiteral("LastPrinterModel"), model.File3wModelName);
    }
    QTest::mouseClick(picker, Qt::LeftButton);
    offered[index] = model;
    const int row = window.printerEntries.indexOf(QStringLiteral("3,,") + model.PrinterName + QLatin1Char(','));
    const QPointer<QAbstractItemView> list = picker->view();
    if (!QTest::qWaitFor([&list] { return list && list->isVisible(); }))
        return failed("the list did not open");
    if (row <= 0)
        return failed(qPrintable(QStringLiteral("not listed in ") + window.printerEntries.join(QLatin1Char(';'))));
    if (const char *why = clickOpenListRow(list, row))
        return failed(why);
    if (picker->currentIndex() != row)
        return failed(qPrintable(QStringLiteral("the picker shows row %1").arg(picker->currentIndex())));
    if (currentPrinter.File3wModelName != model.File3wModelName || window.printerSelectionBusy)
        return failed("the choice did not make it the selected printer");
    return true;
}

bool chooseComboItem(QComboBox *combo, const QString &text)
{
    const auto failed = [combo, &text](const char *why) {
        qWarning("choosing %s in %s: %s", qPrintable(text), qPrintable(combo->objectName()), why);
        combo->hidePopup();
        return false;
    };
    if (!combo->isVisible() || !combo->isEnabled())
        return failed("the combo is not offered");
    const int row = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) {
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        return failed(qPrintable(QStringLiteral("not listed in ") + offered.join(QLatin1Char(';'))));
    }
    if (!waitForSettledKeyboardFocus())
        return failed("the keyboard focus did not settle");
    QTest::mouseClick(combo, Qt::LeftButton);
    const QPointer<QAbstractItemView> list = combo->view();
    if (!QTest::qWaitFor([&list] { return list && list->isVisible(); }))
        return failed("the list did not open");
    if (const char *why = clickOpenListRow(list, row))
        return failed(why);
    if (combo->currentIndex() != row)
        return failed("the combo shows another row");
    return true;
}

void clearPlate(RedEzuzaru &window)
{
    window.objectPreview->container().deleteAllObjects();
}

namespace {

bool writeBox(const QString &path, const QVector3D &size)
{
    const QVector3D mx = size / 2, mn = -mx;
    const QVector3D p[8] = {{mn.x(), mn.y(), mn.z()}, {mx.x(), mn.y(), mn.z()}, {mx.x(), mx.y(), mn.z()},
                            {mn.x(), mx.y(), mn.z()}, {mn.x(), mn.y(), mx.z()}, {mx.x(), mn.y(), mx.z()},
                            {mx.x(), mx.y(), mx.z()}, {mn.x(), mx.y(), mx.z()}};
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    char header[80] = {};
    file.write(header, sizeof header);
    const std::uint32_t count = 12;
    file.write(reinterpret_cast<const char *>(&count), 4);
    for (const auto &q : quads) {
        const int tris[2][3] = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
        for (const auto &t : tris) {
            const QVector3D n = QVector3D::normal(p[t[0]], p[t[1]], p[t[2]]);
            float record[12] = {n.x(), n.y(), n.z()};
            for (int v = 0; v < 3; ++v)
                for (int a = 0; a < 3; ++a)
                    record[3 + v * 3 + a] = p[t[v]][a];
            file.write(reinterpret_cast<const char *>(record), sizeof record);
            const std::uint16_t attribute = 0;
            file.write(reinterpret_cast<const char *>(&attribute), 2);
        }
    }
    return true;
}

} // namespace

Shape *placeBox(RedEzuzaru &window, const QVector3D &size, const QPointF &at, int nozzle, const QString &fileName)
{
    const auto failed = [](const QString &why) -> Shape * {
        qWarning("placing a box: %s", qPrintable(why));
        return nullptr;
    };
    // Each box file stays while the tests run: the open lists it among the
    // recent files.
    static QTemporaryDir folder;
    static int made = 0;
    const QString boxFolder = folder.filePath(QString::number(++made));
    const QString path = boxFolder + QLatin1Char('/') + fileName;
    if (!folder.isValid() || !QDir().mkpath(boxFolder) || !writeBox(path, size))
        return failed(QStringLiteral("the file could not be written"));

    openGLWidget &view = *window.objectPreview;
    const std::vector<Shape *> before = view.container().objects();
    // The open of the box may ask one thing: whether to scale it, when it
    // is small or larger than the plate. No keeps the size asked for, as the
    // test wants it. Any other question fails the placing.
    QStringList asked;
    const auto previousNotice = std::exchange(window.noticeAnswer, [&asked](int type, int kind) {
        asked << QStringLiteral("notice %1, %2").arg(type).arg(kind);
        return 2;
    });
    const auto previousMeshNotice = std::exchange(window.meshNoticeAnswer, [&asked](int kind) {
        asked << QStringLiteral("mesh notice %1").arg(kind);
        return 0;
    });
    const auto previousScalePrompt = view.scalePromptRunner();
    view.setScalePromptRunner([&asked](FeedBack &prompt) {
        const int page = prompt.pageType();
        if (page != 5 && page != 6)
            asked << QStringLiteral("size question %1").arg(page);
        return 1;
    });
    // The box lands where its file puts it, not where the automatic
    // placement would arrange the plate: it is moved to its place below.
    const bool autoPosition = std::exchange(window.autoPosition, false);
    window.OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
    // The recent-file record an open makes on the next turn of the event
    // loop, made now, before the box is moved.
    window.modelOpenFlow().flushPendingRecord();
    window.autoPosition = autoPosition;
    view.setScalePromptRunner(previousScalePrompt);
    window.meshNoticeAnswer = previousMeshNotice;
    window.noticeAnswer = previousNotice;
    if (!asked.isEmpty())
        return failed(QStringLiteral("the open asked ") + asked.join(QStringLiteral("; ")));

    std::vector<Shape *> added;
    for (Shape *object : view.container().objects())
        if (std::find(before.cbegin(), before.cend(), object) == before.cend())
            added.push_back(object);
    if (window.modelOpenFlow().loadFailed || added.size() != 1)
        return failed(QStringLiteral("the open put %1 objects on the plate").arg(added.size()));
    Shape *box = added.front();
    box->updateBoundingBox();
    const QVector3D opened = box->bounds().maxCorner() - box->bounds().minCorner();
    if ((opened - size).length() > 1e-3f)
        return failed(QStringLiteral("the box opened %1 x %2 x %3 mm large")
                          .arg(opened.x())
                          .arg(opened.y())
                          .arg(opened.z()));
    box->setPosition(QVector3D(float(at.x()), float(at.y()), box->position().z()));
    box->nozzleIndex = nozzle;
    box->updateBoundingBox();
    view.container().deselectAll();
    return box;
}

QList<QPair<int, int>> pageBeforeReplacing(RedEzuzaru &window, const QString &openedPath)
{
    if (window.printFileShown)
        return {{2, 2}};
    const bool printFile = openedPath.isEmpty() || isPrintFileSuffix(QFileInfo(openedPath).suffix().toLower());
    if (printFile && !window.objectPreview->container().expandedObjects().empty())
        return {{1, 3}};
    return {};
}

bool setColourSwitch(RedEzuzaru &window, bool on)
{
    if (window.fullColorEnabled != on)
        window.btn_FullColor->click();
    return window.fullColorEnabled == on;
}
