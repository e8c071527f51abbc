#pragma once

#include <QLabel>
#include <QWidget>

// The widget tree of the dashboard's error page: a white page with a red
// title strip, the message and the customer-service contacts.
namespace Ui {

class DashboardError
{
public:
    QLabel *lbl_Back = nullptr;
    QLabel *lbl_DashBoardError_Title = nullptr;
    QLabel *lbl_ErrorContent = nullptr;
    QLabel *lbl_Telephone = nullptr;
    QLabel *lbl_Telephone_Value = nullptr;
    QLabel *lbl_Website = nullptr;
    QLabel *lbl_Website_Value = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};

} // namespace Ui
