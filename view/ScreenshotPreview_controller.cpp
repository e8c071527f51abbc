#include "view/ScreenshotPreview_controller.h"

ScreenshotPreview_controller::ScreenshotPreview_controller(QWidget *parent)
    : QDialog(parent)
{
}
