#include "dialogs/SplpshScreen.h"

SplpshScreen::SplpshScreen(QWidget *parent)
    : QWidget(parent)
{
}
