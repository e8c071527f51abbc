#pragma once

#include <QWidget>

// A panel that shows a print file's parameters in words.
class objectInfoPro : public QWidget
{
    Q_OBJECT

public:
    explicit objectInfoPro(QWidget *parent = nullptr);
};
