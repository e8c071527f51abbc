#include "dialogs/About.h"

About::About(QWidget *parent)
    : QDialog(parent)
{
}
