#pragma once

#include <QWidget>

// The advanced G-code side panel of the toolpath preview.
class GcodeAdvancedView : public QWidget
{
    Q_OBJECT

public:
    explicit GcodeAdvancedView(QWidget *parent = nullptr);
};
