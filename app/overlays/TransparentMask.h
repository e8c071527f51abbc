#pragma once

#include <QWidget>

// A translucent mask that covers the main window while something asks for attention.
class TransparentMask : public QWidget
{
    Q_OBJECT

public:
    explicit TransparentMask(QWidget *parent = nullptr);
};
