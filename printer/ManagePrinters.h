/*
 * Keeps the state of a printer-choosing dialog in its widgets and a few names. Callers construct
 * it, call buildPrinterTree once and then show it. The slots starting with on_ are found through
 * the widgets' object names, and the result goes to the settings, not back to the caller. The
 * widget pointers refer to children that the dialog owns.
 */
#pragma once

#include "records/PrinterModelRecord.h"

#include <QDialog>
#include <functional>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <vector>

class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The my-printers dialog: the catalogue's consumer printers as a tree by
// series, and the chosen list (at most 10) that APPLY stores as the models
// offered under "My Printers".
class ManagePrinters : public QDialog
{
    Q_OBJECT

public:
    explicit ManagePrinters(QWidget *parent = nullptr);

    // chosen fills the list in the given order; currentPrinterName names the row that can't be
    // removed.
    void buildPrinterTree(const QList<PrinterModelRecord> &printers, const QStringList &chosen,
                          const QString &currentPrinterName);
    // May a tree name join the chosen list?
    bool canAdd(const QString &name) const;

    QTreeView *m_treeView = nullptr;
    QListWidget *m_listWidget = nullptr;
    QPushButton *btn_Add = nullptr;
    QPushButton *btn_remove = nullptr;
    QPushButton *btn_up = nullptr;
    QPushButton *btn_down = nullptr;
    QPushButton *btn_apply = nullptr;
    QPushButton *btn_close = nullptr;
    QLabel *lbl_Title = nullptr;
    QLabel *lbl_listTitle = nullptr;
    QLabel *label = nullptr;
    QListView *m_listView = nullptr;
    QLabel *lbl_backGround = nullptr;
    QLabel *lbl_leftback = nullptr;

    // The full catalogue, including records the tree leaves out.
    std::vector<PrinterModelRecord> printerTable;
    QStandardItemModel *treeModel = nullptr;
    QList<QStandardItem *> topItems;
    // Owned by treeModel; an item's position equals its Series value.
    QList<QStandardItem *> seriesItems;  // Color, Pro, mini, nano
    // The tree or list name last picked, on which the button slots act.
    QString selectedName;
    // The list row last entered, held until updateButtonsFor uses it up.
    QString hoverName;
    QString currentName;
    // False while buildPrinterTree runs, so its own expansion collapses nothing.
    bool treeBuilt = false;

public slots:
    void on_m_treeView_clicked(const QModelIndex &index);
    void on_m_treeView_doubleClicked(const QModelIndex &index);
    void on_m_treeView_expanded(const QModelIndex &index);
    void on_m_listWidget_itemClicked(QListWidgetItem *item);
    void on_m_listWidget_itemPressed(QListWidgetItem *item);
    void on_m_listWidget_entered(const QModelIndex &index);
    void on_btn_Add_clicked();
    void on_btn_remove_clicked();
    void on_btn_up_clicked();
    void on_btn_down_clicked();
    void on_btn_apply_clicked();
    void UpdateList(bool isfont = false);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void retranslate();
    void updateButtonsFor(const QString &name, bool fromRelease);
    int chosenRow(const QString &name) const;
    QStringList chosenNames() const;
    void forEachPrinterItem(const std::function<void(QStandardItem *)> &visit) const;
};
