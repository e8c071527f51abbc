// Switching between the four property pages and between the two display
// units, millimetres and inch.

#include "app/RedEzuzaru.h"

#include "app/Units.h"
#include "preview/PluginDoubleSliderWidget.h"
#include "preview/openGLGCodeWidget.h"
#include "scene/Shape.h"
#include "view/openGLWidget.h"

#include <QSettings>

// Opens one of the move, scale and rotate pages and swaps the buttons to match: page 1 hides
// btn_scale and shows btn_scale_2, while the other two show their plain form. Page 3 has no entry
// here and is opened by on_btn_son_clicked.
void RedEzuzaru::showPropertyPage(int page)
{
    stackedWidget_Properties->setCurrentIndex(page);
    stackedWidget_Properties->show();
    QPushButton *plain[3] = {btn_move, btn_scale, btn_rotate};
    QPushButton *marked[3] = {btn_move_2, btn_scale_2, btn_rotate_2};
    const int pageOf[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        plain[i]->setVisible(pageOf[i] != page);
        marked[i]->setVisible(pageOf[i] == page);
    }
    // With the smart tools hidden, the hot key mode of the size fields is left as it was,
    // whichever page opens.
    if (smartToolsHidden) {
        btn_son->hide();
    } else {
        btn_son->show();
        if (page == 1)
            setSizeFieldsHotKeyMode(uniformScale[0], true);
        else
            setSizeFieldsHotKeyMode(false, false);
    }
    btn_son_2->hide();
}

void RedEzuzaru::on_btn_move_clicked()
{
    showPropertyPage(0);
}

void RedEzuzaru::on_btn_rotate_clicked()
{
    showPropertyPage(2);
}

void RedEzuzaru::on_btn_scale_clicked()
{
    if (Shape *s = singleSelectedObject()) {
        const double maxima[3] = {widget_ScaleX_Slider->maximum(), widget_ScaleY_Slider->maximum(),
                                  widget_ScaleZ_Slider->maximum()};
        // One axis over its limit is enough to rescale all three; a size equal to the maximum is
        // left alone.
        if (s->sizeX() > maxima[0] || s->sizeY() > maxima[1] || s->sizeZ() > maxima[2]) {
            const QVector3D p = s->sizeProportion();
            // Each new size is the axis maximum times the object's proportion on that axis: a
            // proportion of 0.5 and a maximum of 200 give 100.
            s->setSizeX(float(p.x() * maxima[0]));
            s->setSizeY(float(p.y() * maxima[1]));
            s->setSizeZ(float(p.z() * maxima[2]));
            finishObjectEdit(s);
            transferObject(s);
            objectPreview->landSelectedObject();
            checkIfObjectIsOutofBounds();
        }
    }
    lne_ScalePercentage->clear();
    showPropertyPage(1);
}

// Sets up page 3 by itself, as showPropertyPage would hide btn_son_2. The three other buttons
// return to their plain form.
void RedEzuzaru::on_btn_son_clicked()
{
    stackedWidget_Properties->setCurrentIndex(3);
    stackedWidget_Properties->show();
    for (QWidget *b : {btn_move, btn_rotate, btn_scale})
        b->show();
    for (QWidget *b : {btn_move_2, btn_rotate_2, btn_scale_2, btn_son})
        b->hide();
    btn_son_2->show();
    btn_smartlanding->show();
    for (QWidget *b : {btn_strength_analysis, btn_lampShade, btn_decomposition})
        b->hide();
}

// Hides the stack but keeps its current index, so opening the same page again is no change of page
// for Qt.
void RedEzuzaru::closePropertyPage(QPushButton *plain, QPushButton *marked)
{
    stackedWidget_Properties->hide();
    plain->show();
    marked->hide();
}

void RedEzuzaru::on_btn_move_2_clicked() { closePropertyPage(btn_move, btn_move_2); }
void RedEzuzaru::on_btn_rotate_2_clicked() { closePropertyPage(btn_rotate, btn_rotate_2); }
void RedEzuzaru::on_btn_scale_2_clicked() { closePropertyPage(btn_scale, btn_scale_2); }
void RedEzuzaru::on_btn_son_2_clicked() { closePropertyPage(btn_son, btn_son_2); }

void RedEzuzaru::on_stackedWidget_Properties_currentChanged(int)
{
    // Runs when the index changes, so the page that comes up gets the values of the selected
    // object; reopening the same page does not pass here.
    objectPreview->emitSingleSelection();
}

void RedEzuzaru::on_btn_SwitchUnit_clicked()
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Stays set while the fields are rewritten below, so code that reacts to them can tell a unit
    // switch from a user's edit.
    unitSwitching = true;
    PluginDoubleSliderWidget *mmFields[6] = {widget_MoveX_Slider, widget_MoveY_Slider, widget_MoveZ_Slider,
                                             widget_ScaleX_Slider, widget_ScaleY_Slider, widget_ScaleZ_Slider};
    PluginDoubleSliderWidget *inchFields[6] = {widget_MoveX_Slider_inch,  widget_MoveY_Slider_inch,
                                               widget_MoveZ_Slider_inch,  widget_ScaleX_Slider_inch,
                                               widget_ScaleY_Slider_inch, widget_ScaleZ_Slider_inch};
    if (inchMode == 1) {
        // Indexes 3 to 5 are the size fields. They take the last size kept in this unit instead of
        // converting the inch fields; the move fields are not written here.
        for (int i = 0; i < 3; ++i)
            mmFields[3 + i]->setValue(lastSizeMm[i]);
        inchMode = 0;
        objectPreview->gridLinesValue(0);
        glwVisualizer->gridLinesValue(0);
        objectPreview->container().unitText = QStringLiteral("mm");
        btn_SwitchUnit->setText(tr("mm"));
        btn_SwitchUnit_2->setText(tr("mm"));
    } else {
        inchMode = 1;
        objectPreview->gridLinesValue(2);
        glwVisualizer->gridLinesValue(2);
        objectPreview->container().unitText = QStringLiteral("inch");
        btn_SwitchUnit->setText(tr("inch"));
        btn_SwitchUnit_2->setText(tr("inch"));
        if (Shape *s = singleSelectedObject()) {
            // How far the centre may go before the object's edge passes the plate's: a half width
            // of 100 mm and a size of 40 mm leave 80 mm each way, converted to inch. With no
            // single object selected the old ranges stay.
            const double halves[3] = {(objectPreview->plateHalfWidth() - s->sizeX() * 0.5) * kMmToInch,
                                      (objectPreview->plateHalfDepth() - s->sizeY() * 0.5) * kMmToInch,
                                      (objectPreview->plateHeight() - s->sizeZ() * 0.5) * kMmToInch};
            for (int i = 0; i < 3; ++i) {
                inchFields[i]->setRange(-halves[i], halves[i]);
                inchFields[i]->setSingleStep(1);
            }
        }
        for (int i = 0; i < 3; ++i)
            inchFields[3 + i]->setValue(lastSizeInch[i]);
    }
    // Placed after inchMode has flipped, so both branches share it.
    for (int i = 0; i < 6; ++i) {
        mmFields[i]->setVisible(inchMode == 0);
        inchFields[i]->setVisible(inchMode == 1);
    }
    objectPreview->refreshView();
    unitSwitching = false;
    // The stored number runs opposite to inchMode: millimetres are saved as 1 and inch as 0. Code
    // that reads the setting has to turn it round.
    settings.setValue(QStringLiteral("Unit"), inchMode == 0 ? 1 : 0);
}
