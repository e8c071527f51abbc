#include "dialogs/FeedBack.h"

FeedBack::FeedBack(QWidget *parent)
    : QDialog(parent)
{
}

void FeedBack::preparePage(int messageType, int kind, const QString &text)
{
    Q_UNUSED(kind)
    Q_UNUSED(text)
    m_pageType = messageType;
    m_choice = 99;
}
