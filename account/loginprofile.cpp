#include "account/loginprofile.h"

loginprofile::loginprofile(QWidget *parent)
    : QWidget(parent)
{
}
