#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class myLabel;
class openGLWidget;

// The list of the objects on the plate beside the 3D view: one row per
// object (colour, name, extruder, show/hide), a count line, and buttons to
// select all, deselect or invert. Rebuilt whole after changes.
class frame_object_list : public QWidget
{
    Q_OBJECT

public:
    explicit frame_object_list(QWidget *parent = nullptr);

    void setView(openGLWidget *view) { m_view = view; }
    // Refills the list from the plate's objects; narrow rows show the
    // extruder column.
    void rebuildList(bool narrowRows);

    QListWidget *listWidget_objectList = nullptr;
    QLabel *lbl_totalObjects = nullptr;
    QLabel *lbl_ObjectList = nullptr;
    QPushButton *btn_collapased = nullptr;
    QPushButton *btn_expand = nullptr;
    QPushButton *btn_selectALL = nullptr;
    QPushButton *btn_deselectALL = nullptr;
    QPushButton *btn_invertSelect = nullptr;
    QWidget *widget_bottom = nullptr;

signals:
    void hidePropertyWidget();
    void checkOutofBounds();
    void expand(bool expand);

public slots:
    void UPDATE() { emit checkOutofBounds(); }
    void hide() { emit hidePropertyWidget(); }
    void on_btn_collapased_clicked();
    void on_btn_expand_clicked();
    void on_btn_selectALL_clicked();
    void on_btn_deselectALL_clicked();
    void on_btn_invertSelect_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void placeCaption();

    openGLWidget *m_view = nullptr;
    myLabel *m_caption = nullptr;
    QString m_countText = QStringLiteral("0");
};
