/*
 * Declares a row widget that remembers its object by id text and acts on it through the view.
 */
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QFrame;
class Shape;
class openGLWidget;

// One row of the object list: colour swatch, name, extruder and show/hide.
class object_list_item : public QWidget
{
    Q_OBJECT

public:
    explicit object_list_item(QWidget *parent = nullptr);

    // A null view is accepted: the row still shows its data, but its clicks do nothing.
    void setObjectInfo(int count, int row, const QString &name, const QString &id, openGLWidget *view,
                       const QColor &colour, int extruder, bool visible, bool narrow);
    // Call after setObjectInfo, whose visibility value decides the icon drawn here.
    void setSelectedLook(bool selected);
    QString key() const { return m_id; }

    QLabel *background = nullptr, *bg_extruder = nullptr, *bg_visible = nullptr, *bg_objectName = nullptr;
    QLabel *btn_extruderSwitch_background = nullptr, *lbl_extruder = nullptr, *lbl_materialColor = nullptr,
           *lbl_objName = nullptr;
    QPushButton *btn_visible = nullptr, *btn_extruderSwitch = nullptr, *btn_objSelected = nullptr;

signals:
    void UPDATE();
    void hide();

public slots:
    void on_btn_objSelected_clicked();
    void on_btn_extruderSwitch_clicked();
    void on_btn_visible_clicked();

private:
    Shape *findObject() const;
    void setVisibleLook();

    // Not owned; it must stay alive while the row can be clicked.
    openGLWidget *m_view = nullptr;
    bool m_visible = true;
    // Has to be the decimal form of the object's id, or findObject finds nothing.
    QString m_id;
};
