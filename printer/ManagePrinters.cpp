/*
 * Runs a dialog that moves printers from a tree of series into an ordered list and saves that list
 * to the settings. The constructor lays out the widgets; buildPrinterTree must follow, as it fills
 * the tree, the list and the catalogue copy that later lookups use. Clicks record a name in
 * selectedName, and the add, remove and arrow handlers act on that name, then call UpdateList to
 * grey the tree entries already chosen. Until APPLY turns the rows into model codes, their text is
 * the dialog's only record of the choice.
 */
#include "printer/ManagePrinters.h"

#include "app/CalibriFont.h"
#include "printer/PacedWait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTimer>

#include <optional>

namespace {

// Two tree entries stand for this one printer. The list shows it under this name, so adding either
// entry uses up both.
const char *const kCombinedName = "ZaviDev200 xTCS (Color AiO)";
constexpr int kMaxChosen = 10;

bool isCombinedTreeName(const QString &name)
{
    return name == QLatin1String("Vorevoz Color AiO") || name == QLatin1String("ZaviDev200 xTCS");
}

// Maps a tree name to the name used in the list: "Vorevoz Color AiO" and "ZaviDev200 xTCS" both
// give the combined name, and other names pass unchanged.
QString chosenFormOf(const QString &name)
{
    return isCombinedTreeName(name) ? QString::fromLatin1(kCombinedName) : name;
}

// Points less on denser desktops: above 132 dpi and above 96 dpi.
int densityReduction(int above132, int above96)
{
    // At 120 dpi the second value applies, at 144 dpi the first, and at 96 dpi or less the result
    // is 0. The higher threshold is tested first because a dpi above 132 passes the other test
    // too.
    const int dpi = QApplication::desktop()->logicalDpiX();
    return dpi > 132 ? above132 : dpi > 96 ? above96 : 0;
}

// The tree's series, in the order they stand under the root.
enum class Series { Color, Pro, Mini, Nano };

// The series each model family belongs to, by the start of its model code: the
// catalogue's display names do not carry the series.
std::optional<Series> seriesOf(const QString &modelCode)
{
    // Matching is by prefix, so a longer code that begins with an entry joins its series. A code
    // that matches no entry gives nullopt, and buildPrinterTree then leaves the printer out of the
    // tree.
    static const struct
    {
        const char *code;
        Series series;
    } families[] = {{"ts1CP0A0", Series::Color},    {"ts1CPSA0", Series::Color}, {"ts1MWCA0", Series::Color},
                    {"ts1JCXA0", Series::Color},    {"ts1JPWA0", Series::Pro},   {"ts1JPXA0", Series::Pro},
                    {"ts1JPXB0", Series::Pro},      {"ZezovorUZ10", Series::Pro}, {"ts1MW0C0", Series::Mini},
                    {"do1VE0D0", Series::Nano}};
    for (const auto &family : families)
        if (modelCode.startsWith(QLatin1String(family.code)))
            return family.series;
    return std::nullopt;
}

// The list's and the tree's font: smaller on denser desktops.
QFont listFont(int points)
{
    // A request for 11 points becomes 9 at 120 dpi and 8 at 144 dpi.
    return calibri(points - densityReduction(3, 2));
}

// The object name matters beyond styling: connectSlotsByName uses it to find the button's slot.
QPushButton *pictureButton(QWidget *parent, const char *objectName, const QString &normal, const QString &hover,
                         const QString &click, const QString &disabled)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(36, 36);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;border-image:url(:/REDEzuzaru/Resource/%1.png);}"
                                         "QPushButton:hover{border-image:url(:/REDEzuzaru/Resource/%2.png);}"
                                         "QPushButton:pressed{border-image:url(:/REDEzuzaru/Resource/%3.png);}"
                                         "QPushButton:disabled{border-image:url(:/REDEzuzaru/Resource/%4.png);}")
                              .arg(normal, hover, click, disabled));
    return button;
}

} // namespace

ManagePrinters::ManagePrinters(QWidget *parent)
    : QDialog(parent)
{
    resize(474, 505);
    // Without the system frame and background, lbl_backGround and lbl_Title have to draw the
    // window's face and title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // The two background labels come before the widgets that lie on them, since later siblings are
    // stacked on top.
    lbl_backGround = new QLabel(this);
    lbl_backGround->setObjectName(QStringLiteral("lbl_backGround"));
    lbl_backGround->setGeometry(0, 0, 474, 505);
    lbl_backGround->setStyleSheet(QStringLiteral("background-color:white;border:1px solid rgb(198,198,198);"));
    lbl_leftback = new QLabel(this);
    lbl_leftback->setObjectName(QStringLiteral("lbl_leftback"));
    lbl_leftback->setGeometry(1, 40, 230, 400);
    lbl_leftback->setStyleSheet(QStringLiteral("background-color:rgb(245,245,245);"));

    lbl_Title = new QLabel(this);
    lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
    lbl_Title->setGeometry(1, 1, 472, 39);
    lbl_Title->setContentsMargins(12, 0, 0, 0);
    lbl_Title->setStyleSheet(QStringLiteral("background-color:rgb(73,73,73);color:white;"));
    lbl_Title->setFont(QFont(QStringLiteral("Calibri"), 13, QFont::Bold));
    // Created after lbl_Title, which covers the same strip, so that it stays on top and gets the
    // clicks.
    btn_close = new QPushButton(this);
    btn_close->setObjectName(QStringLiteral("btn_close"));
    btn_close->setGeometry(434, 5, 30, 30);
    btn_close->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-image:url(:/REDEzuzaru/Resource/btn-title-bar-close-idle.png);}"
        "QPushButton:hover{border-image:url(:/REDEzuzaru/Resource/btn-title-bar-close-hover.png);}"));

    m_treeView = new QTreeView(this);
    m_treeView->setObjectName(QStringLiteral("m_treeView"));
    m_treeView->setGeometry(10, 50, 212, 380);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeView->setHeaderHidden(true);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    btn_Add = pictureButton(this, "btn_Add", QStringLiteral("btn_manage_plus_normal"),
                          QStringLiteral("btn_manage_plus_hover"), QStringLiteral("btn_manage_plus_click"),
                          QStringLiteral("btn_manage_plus_disable"));
    btn_remove = pictureButton(this, "btn_remove", QStringLiteral("btn-toolbar-delete-normal2x"),
                             QStringLiteral("btn-toolbar-delete-hover2x"), QStringLiteral("btn-toolbar-delete-click2x"),
                             QStringLiteral("btn-toolbar-delete-disable2x"));
    btn_up = pictureButton(this, "btn_up", QStringLiteral("btn_small_arrowup_normal"),
                         QStringLiteral("btn_small_arrowup_hover"), QStringLiteral("btn_small_arrowup_click"),
                         QStringLiteral("btn_small_arrowup_normal"));
    btn_down = pictureButton(this, "btn_down", QStringLiteral("btn_small_arrowdown_normal"),
                           QStringLiteral("btn_small_arrowdown_hover2"), QStringLiteral("btn_small_arrowdown_click"),
                           QStringLiteral("btn_small_arrowdown_normal"));
    int y = 140;
    // Stacks the four buttons at y 140, 190, 240 and 290.
    for (QPushButton *button : {btn_Add, btn_remove, btn_up, btn_down}) {
        button->move(232, y);
        y += 50;
    }

    lbl_listTitle = new QLabel(this);
    lbl_listTitle->setObjectName(QStringLiteral("lbl_listTitle"));
    lbl_listTitle->setGeometry(276, 48, 188, 26);
    lbl_listTitle->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("m_listView"));
    m_listView->setGeometry(274, 76, 190, 354);
    // Disabled and covered by m_listWidget except for a 2-pixel rim, this view only frames the
    // real list.
    m_listView->setEnabled(false);
    m_listWidget = new QListWidget(this);
    m_listWidget->setObjectName(QStringLiteral("m_listWidget"));
    m_listWidget->setGeometry(276, 78, 186, 350);
    m_listWidget->setFrameShape(QFrame::NoFrame);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(12, 440, 300, 54);
    label->setWordWrap(true);
    label->setFont(QFont(QStringLiteral("Calibri"), 10));
    btn_apply = new QPushButton(this);
    btn_apply->setObjectName(QStringLiteral("btn_apply"));
    btn_apply->setGeometry(344, 452, 118, 40);
    btn_apply->setCursor(Qt::PointingHandCursor);
    btn_apply->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    btn_apply->setStyleSheet(QStringLiteral("QPushButton{background-color:rgb(105,203,227);color:white;border:none;}"
                                            "QPushButton:hover{background-color:rgb(58,156,180);}"));

    retranslate();
    // Connects each slot named on_, object name, signal. It has to run after the children exist
    // and carry their names, and renaming an object without its slot breaks the link. btn_close
    // has no such slot, so it is connected by hand.
    QMetaObject::connectSlotsByName(this);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *button : {btn_up, btn_remove, btn_Add, btn_down})
        button->setEnabled(false);
}

void ManagePrinters::retranslate()
{
    btn_apply->setText(tr("APPLY"));
    lbl_Title->setText(tr("Manage Printers"));
    lbl_listTitle->setText(tr("My Printers"));
    label->setText(tr("Select your DEZadiderar Series print your want to slice in list."));
    setWindowTitle(QString());
}

void ManagePrinters::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Call this once after construction: a second call would append the chosen rows again and shrink
// the child fonts a second time. The names in chosen must have the form the list shows, since
// later checks compare the row text.
void ManagePrinters::buildPrinterTree(const QList<PrinterModelRecord> &printers, const QStringList &chosen,
                                      const QString &currentPrinterName)
{
    m_listWidget->installEventFilter(this);
    // A copy, so the lookups in canAdd and on_btn_apply_clicked don't depend on the caller's list.
    printerTable.assign(printers.begin(), printers.end());
    for (const QString &name : chosen) {
        // Passing the list as parent appends the item and gives the list ownership.
        auto *item = new QListWidgetItem(name, m_listWidget);
        item->setFont(QFont(QStringLiteral("Calibri"), 12));
        item->setSizeHint(QSize(60, 22));
    }

    // setModel doesn't take ownership, so the view is made the model's parent.
    treeModel = new QStandardItemModel(m_treeView);
    auto *root = new QStandardItem(tr("Desktop 3D Printers"));
    root->setFont(QFont(QStringLiteral("Calibri"), 13));
    root->setEditable(false);
    treeModel->appendRow(root);
    seriesItems.clear();
    // The order must match the Series enum, because addUnder uses the enum value as an index into
    // seriesItems: Series::Mini is 2 and picks the third node.
    for (const QString &series : {tr("Color Series"), tr("Pro Series"), tr("mini Series"), tr("nano Series")}) {
        auto *node = new QStandardItem(series);
        node->setFont(QFont(QStringLiteral("Calibri"), 12));
        node->setEditable(false);
        root->appendRow(node);
        seriesItems << node;
    }
    const auto addUnder = [this](Series series, const QString &name) {
        auto *item = new QStandardItem(name);
        item->setFont(QFont(QStringLiteral("Calibri"), 12));
        item->setEditable(false);
        seriesItems.at(int(series))->appendRow(item);
    };
    for (const PrinterModelRecord &record : printerTable) {
        // Skipped records stay in printerTable, so a chosen row that names one can still be
        // matched on APPLY.
        if (!record.IsVisible || record.PrinterType != QLatin1String("Consumer"))
            continue;
        // Tested before seriesOf because one record of this family yields two tree entries.
        if (record.PrinterName.contains(QLatin1String("ZaviDev200"))) {
            addUnder(Series::Color, QStringLiteral("Vorevoz Color AiO"));
            addUnder(Series::Color, QStringLiteral("ZaviDev200 xTCS"));
        } else if (const std::optional<Series> series = seriesOf(record.File3wModelName)) {
            addUnder(*series, record.PrinterName);
        }
    }
    m_treeView->setModel(treeModel);
    currentName = currentPrinterName;
    topItems = {root};
    // Needs the list rows, topItems and seriesItems in place. It replaces the item fonts set above
    // and greys the entries that are already chosen.
    UpdateList(true);

    for (QLabel *child : findChildren<QLabel *>()) {
        QFont font = child->font();
        // The floor of 1 is there because setPointSize accepts only positive sizes. At 144 dpi the
        // 10-point hint label drops to 7, and in the next loop a 12-point button drops to 7 as
        // well.
        font.setPointSize(qMax(1, font.pointSize() - densityReduction(3, 2)));
        child->setFont(font);
    }
    for (QPushButton *child : findChildren<QPushButton *>()) {
        QFont font = child->font();
        font.setPointSize(qMax(1, font.pointSize() - densityReduction(5, 3)));
        child->setFont(font);
    }
    // Opens the root, the model's only top-level row, so the series start closed beneath it.
    for (int row = 0; row < treeModel->rowCount(); ++row)
        m_treeView->expand(treeModel->index(row, 0));
    m_treeView->setAnimated(true);
    // Set last, so that the expansion above doesn't reach the collapse logic in
    // on_m_treeView_expanded.
    treeBuilt = true;
}

// Visits printer entries only, not the root or series nodes. The callback may change an item but
// must not add or remove rows during the walk.
void ManagePrinters::forEachPrinterItem(const std::function<void(QStandardItem *)> &visit) const
{
    for (QStandardItem *series : seriesItems)
        for (int row = 0; row < series->rowCount(); ++row)
            visit(series->child(row));
}

QStringList ManagePrinters::chosenNames() const
{
    QStringList names;
    for (int row = 0; row < m_listWidget->count(); ++row)
        names << m_listWidget->item(row)->text();
    return names;
}

// Gives the first match, or -1 when the name isn't in the list.
int ManagePrinters::chosenRow(const QString &name) const
{
    return chosenNames().indexOf(name);
}

// Call it after a change to the rows: it works out afresh which tree entries are greyed, so
// removing a printer frees its entry again. A newly added row also gets its font here.
void ManagePrinters::UpdateList(bool isfont)
{
    Q_UNUSED(isfont)
    for (int row = 0; row < m_listWidget->count(); ++row)
        m_listWidget->item(row)->setFont(listFont(11));
    for (QStandardItem *root : topItems)
        root->setFont(listFont(12));
    for (QStandardItem *series : seriesItems)
        series->setFont(listFont(11));
    const QStringList chosen = chosenNames();
    const bool combinedChosen = chosen.contains(QLatin1String(kCombinedName));
    forEachPrinterItem([&](QStandardItem *item) {
        item->setFont(listFont(11));
        // The two combined tree names differ from the name in the list, so the plain text check
        // misses them; the second test greys the pair together.
        item->setEnabled(!chosen.contains(item->text()) && !(isCombinedTreeName(item->text()) && combinedChosen));
    });
    if (m_listWidget->count() > kMaxChosen)
        btn_Add->setEnabled(false);
}

// Accepts a name only if the catalogue knows it and the list lacks it. The size limit isn't part
// of this test, so callers compare the count with kMaxChosen themselves.
bool ManagePrinters::canAdd(const QString &name) const
{
    const QString wanted = chosenFormOf(name);
    // The combined name needs no record of its own; a catalogue with at least one record is
    // enough.
    bool known = wanted == QLatin1String(kCombinedName) && !printerTable.empty();
    for (const PrinterModelRecord &record : printerTable)
        known = known || record.PrinterName == wanted;
    return known && !chosenNames().contains(wanted);
}

void ManagePrinters::on_m_treeView_clicked(const QModelIndex &index)
{
    selectedName = index.data().toString();
    // A root or series caption passes only if a record bears that name; otherwise the click leaves
    // nothing to add. With 9 rows Add comes on, with 10 it stays off.
    if (canAdd(selectedName)) {
        btn_Add->setEnabled(m_listWidget->count() < kMaxChosen);
    } else {
        selectedName.clear();
        btn_Add->setEnabled(false);
    }
    // The tree holds the selection now, so the actions on list rows are switched off.
    m_listWidget->clearSelection();
    for (QPushButton *button : {btn_up, btn_remove, btn_down})
        button->setEnabled(false);
}

void ManagePrinters::on_m_treeView_doubleClicked(const QModelIndex &index)
{
    // Set before the call below, because on_btn_Add_clicked takes its input from this field.
    selectedName = index.data().toString();
    if (canAdd(selectedName) && m_listWidget->count() < kMaxChosen)
        on_btn_Add_clicked();
    selectedName.clear();
    btn_Add->setEnabled(false);
}

// One series open at a time. The view prepares its expand animation before it
// signals and runs it after, so the animation is switched on once the tree is
// built rather than here, and the other series close once this expansion is
// done: changing either inside the signal leaves the view painting a stale
// animation.
void ManagePrinters::on_m_treeView_expanded(const QModelIndex &index)
{
    if (!treeBuilt)
        return;
    // The call below runs later, and a plain QModelIndex isn't meant to be kept; the persistent
    // one follows row changes.
    const QPersistentModelIndex expanded(index);
    // Having this as context drops the call if the dialog is destroyed first. Expanding the root
    // matches no series, so all of them collapse.
    QTimer::singleShot(0, this, [this, expanded] {
        for (QStandardItem *series : qAsConst(seriesItems))
            if (series->index() != expanded)
                m_treeView->collapse(series->index());
    });
}

void ManagePrinters::on_btn_Add_clicked()
{
    if (selectedName.isEmpty() || chosenNames().contains(selectedName))
        return;
    const QString name = chosenFormOf(selectedName);
    auto *item = new QListWidgetItem(name, m_listWidget);
    item->setSizeHint(QSize(60, 22));
    // On Closing the handler leaves at once, without touching the dialog's state again.
    if (voz::flushEvents() == voz::WaitEnd::Closing)
        return;
    selectedName.clear();
    btn_Add->setEnabled(false);
    UpdateList();
}

// Sets the row buttons from the row's position. Of three rows, the first gets down, the middle
// both and the last up; a single row gets neither, because the last-row test undoes the first.
// fromRelease tells whether the name comes from hoverName, which is then used up, or from
// selectedName.
void ManagePrinters::updateButtonsFor(const QString &name, bool fromRelease)
{
    for (QPushButton *button : {btn_up, btn_remove, btn_down})
        button->setEnabled(false);
    if (m_listWidget->count() == 0) {
        if (fromRelease)
            hoverName.clear();
        return;
    }
    const int row = chosenRow(name);
    if (row == 0) {
        btn_down->setEnabled(true);
        btn_up->setEnabled(false);
    } else if (row > 0) {
        btn_down->setEnabled(true);
        btn_up->setEnabled(true);
    }
    if (row == m_listWidget->count() - 1)
        btn_down->setEnabled(false);
    // The current printer can be moved but not removed, and a name outside the list can't be
    // removed either.
    btn_remove->setEnabled(name != currentName && row != -1);
    // A list name is in play, so the tree gives up its selection and Add goes off.
    if (!(fromRelease ? hoverName : selectedName).isEmpty()) {
        m_treeView->clearSelection();
        btn_Add->setEnabled(false);
    }
    // On release, name refers to hoverName itself, so the clearing has to come after the last use
    // of name.
    if (fromRelease)
        hoverName.clear();
}

void ManagePrinters::on_m_listWidget_itemClicked(QListWidgetItem *item)
{
    selectedName = item->text();
    updateButtonsFor(selectedName, false);
}

void ManagePrinters::on_m_listWidget_itemPressed(QListWidgetItem *item)
{
    // Takes the name at press time, ahead of the click; the buttons wait for itemClicked.
    selectedName = item->text();
}

void ManagePrinters::on_m_listWidget_entered(const QModelIndex &index)
{
    hoverName = index.data().toString();
}

// Runs the release logic when the cursor enters the list while a row name is pending in hoverName.
// It passes a null event, so mouseReleaseEvent must not read its argument.
bool ManagePrinters::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_listWidget)
        hoverName.clear();
    else if (event->type() == QEvent::HoverEnter && !hoverName.isEmpty())
        mouseReleaseEvent(nullptr);
    return QDialog::eventFilter(watched, event);
}

// Reached by presses that no child takes, such as those on the labels.
void ManagePrinters::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_treeView->clearSelection();
    m_listWidget->clearSelection();
    for (QPushButton *button : {btn_up, btn_remove, btn_down, btn_Add})
        button->setEnabled(false);
}

void ManagePrinters::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    updateButtonsFor(hoverName, true);
}

void ManagePrinters::on_btn_remove_clicked()
{
    const int row = selectedName.isEmpty() ? -1 : chosenRow(selectedName);
    if (row >= 0) {
        // takeItem hands ownership to the caller, hence the delete.
        delete m_listWidget->takeItem(row);
        selectedName.clear();
        // The selection moves to the row that slid into the gap, or else to the new last row. With
        // A, B, C, removing B selects C, and removing C selects B.
        if (row < m_listWidget->count()) {
            m_listWidget->setCurrentRow(row);
        } else if (m_listWidget->count() > 0) {
            m_listWidget->setCurrentRow(m_listWidget->count() - 1);
        } else {
            for (QPushButton *button : {btn_down, btn_up, btn_remove})
                button->setEnabled(false);
        }
        // Setting the current row in code doesn't emit itemClicked, so the handler is called
        // directly to refresh selectedName and the buttons.
        if (m_listWidget->currentItem())
            on_m_listWidget_itemClicked(m_listWidget->currentItem());
    }
    UpdateList();
}

void ManagePrinters::on_btn_up_clicked()
{
    const int row = chosenRow(selectedName);
    if (row > 0) {
        // Swaps the texts and leaves the items in place. With B selected, A, B, C becomes B, A, C;
        // above now shows B, so it is passed on as the clicked item, and up goes off at row 0.
        QListWidgetItem *above = m_listWidget->item(row - 1);
        QListWidgetItem *here = m_listWidget->item(row);
        const QString text = above->text();
        above->setText(here->text());
        here->setText(text);
        m_listWidget->setCurrentRow(row - 1);
        on_m_listWidget_itemClicked(above);
    }
    UpdateList();
}

void ManagePrinters::on_btn_down_clicked()
{
    const int row = chosenRow(selectedName);
    // The lower bound is needed because -1, a name not in the list, would pass the upper test.
    if (row >= 0 && row < m_listWidget->count() - 1) {
        QListWidgetItem *below = m_listWidget->item(row + 1);
        QListWidgetItem *here = m_listWidget->item(row);
        const QString text = below->text();
        below->setText(here->text());
        here->setText(text);
        m_listWidget->setCurrentRow(row + 1);
        on_m_listWidget_itemClicked(below);
    }
    UpdateList();
}

void ManagePrinters::on_btn_apply_clicked()
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Clears the whole group first; otherwise going from five printers to three would leave the
    // old P3 and P4 behind.
    settings.remove(QStringLiteral("recentlyPrinters"));
    settings.beginGroup(QStringLiteral("recentlyPrinters"));
    QStringList rows = chosenNames();
    for (int i = 0; i < rows.size(); ++i) {
        for (const PrinterModelRecord &record : printerTable) {
            // The combined name in the list isn't a record's PrinterName, so it is matched to the
            // "ZaviDev200 xTCS" record here.
            const bool combined = record.PrinterName == QLatin1String("ZaviDev200 xTCS")
                                  && rows.at(i) == QLatin1String(kCombinedName);
            if (record.PrinterName == rows.at(i) || combined) {
                rows[i] = record.File3wModelName;
                // Keys follow the list order from P0, and the value is the model code, not the
                // name shown. A row that matches no record writes no key.
                settings.setValue(QStringLiteral("P") + QString::number(i), rows.at(i));
            }
        }
    }
    settings.endGroup();
    accept();
}
