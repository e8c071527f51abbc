/*
 * Gives the dialog named access to its widgets, which setupUi creates and stores in these public
 * pointers. setupUi runs first and calls setupCostPage and retranslateUi itself; afterwards
 * retranslateUi may be called again to renew the texts. The widgets belong to the Qt parent chain
 * of the dialog, not to this object.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

// The widget tree of the preferences dialog.
namespace Ui {

// There is no constructor that clears the pointers, so none may be read before setupUi has run.
// Deleting this object frees the pointers and leaves the widgets to their parents.
class SettingDialog
{
public:
    // Member names match the Qt object names, on which style rules and slot connections depend, so
    // rename both together.
    QLabel *lb_back;
    QWidget *Set_widget;
    QLabel *lb_Set_Back;
    QTabWidget *tabWidget;
    QWidget *tab_General;
    QGroupBox *gB_Language;
    QComboBox *cbB_Language;
    QGroupBox *gb_FeedBack;
    QCheckBox *chk_FeedBack;
    QLabel *lbl_FeedBack_content;
    QWidget *tab_Editor;
    QGroupBox *gB_SlicingOption;
    QComboBox *cbB_SlicingOption;
    QGroupBox *gb_AutoPosition;
    QCheckBox *chk_AutoCenter;
    QLabel *label;
    QCheckBox *chk_AutoLand;
    QGroupBox *gb_AutoFacetReduction;
    QCheckBox *chk_AutoFacetReduction;
    QLabel *lbl_AutoFacetReduction;
    QSpinBox *sb_Facets;
    QLabel *lb_facets;
    QGroupBox *gb_AutoRepair;
    QCheckBox *chk_AutoRepair;
    // The cost page.
    QWidget *tab_Cost;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QVBoxLayout *verticalLayout;
    QWidget *widget;
    QVBoxLayout *verticalLayout_2;
    QWidget *widget_unit;
    QFormLayout *formLayout;
    QLabel *lbl_unit;
    QLineEdit *line_unit;
    QGroupBox *groupBox_Nozzle1;
    QGridLayout *gridLayout;
    QLabel *lbl_Set_PriceTitel;
    QDoubleSpinBox *spb_filament;
    QLabel *lbl_Set_WeightTitel;
    QSpinBox *spb_weight;
    QLabel *lbl_Set_LenghtTitel;
    QSpinBox *spb_lenght;
    QLabel *lbl_Set_MeterTitel;
    QLabel *lbl_Set_MeterVaue;
    QLabel *lbl_Set_InkTitel;
    QDoubleSpinBox *spb_ink;
    QLabel *label_3;
    QGroupBox *groupBox_Nozzle2;
    QGridLayout *gridLayout_4;
    QLabel *lbl_Set_PriceTitel_2;
    QDoubleSpinBox *spb_filament_2;
    QLabel *lbl_Set_WeightTitel_2;
    QSpinBox *spb_weight_2;
    QLabel *lbl_Set_LenghtTitel_2;
    QSpinBox *spb_lenght_2;
    QLabel *lbl_Set_MeterTitel_2;
    QLabel *lbl_Set_MeterVaue_2;
    QLabel *lbl_Set_InkTitel_2;
    QDoubleSpinBox *spb_ink_2;
    QLabel *label_2;
    // Buttons, title strip and frame lines.
    QPushButton *btn_Ok;
    QPushButton *btn_Cancel;
    QLabel *lb_Set_Title;
    QLabel *lb_left;
    QLabel *lb_right;
    QLabel *lb_bottom;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

private:
    // Private because it is one step of setupUi: it leaves tab_Cost without a parent until setupUi
    // adds it as a tab.
    void setupCostPage();
};

} // namespace Ui
