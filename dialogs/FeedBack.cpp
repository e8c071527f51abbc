#include "dialogs/FeedBack.h"

FeedBack::FeedBack(QWidget *parent)
    : QDialog(parent)
{
}
