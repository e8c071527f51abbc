#include "app/overlays/TransparentMask.h"

TransparentMask::TransparentMask(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TransparentMask"));
    resize(400, 300);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 400, 300);
    setWindowTitle(tr("Form"));
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TransparentMask::resizeMask(int width, int height)
{
    resize(width, height);
    widget->resize(width, height);
}

void TransparentMask::setMaskStyle(int mode)
{
    widget->setStyleSheet(mode == 1 ? QStringLiteral("background-color:rgba(0,0,0,150);transparent:background;")
                                    : QStringLiteral("transparent:background;"));
}
