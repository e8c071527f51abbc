#include "history/RatingDialog.h"

RatingDialog::RatingDialog(QWidget *parent)
    : QDialog(parent)
{
}
