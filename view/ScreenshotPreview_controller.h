#pragma once

#include <QDialog>

// Developer dialog for the preview screenshot camera.
class ScreenshotPreview_controller : public QDialog
{
    Q_OBJECT

public:
    explicit ScreenshotPreview_controller(QWidget *parent = nullptr);
};
