#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The frame the dashboard's information panels share: a grey page, a white
// scroll area with caption and value rows, and an OK button.
namespace voz {

struct InfoPanelFrame
{
    QPushButton *ok = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *contents = nullptr;
};

InfoPanelFrame buildInfoPanelFrame(QWidget *panel, const char *okName);
// A caption at (10, y) and its bold value at (20, y + 24) inside the contents.
QLabel *infoCaption(QWidget *contents, const char *name, int y);
QLabel *infoValue(QWidget *contents, const char *name, int y);

} // namespace voz
