/*
 * Builds the one-button dialog; a click emits the camera values held at that moment, because the
 * lambda captures the dialog and copies nothing beforehand.
 */
#include "view/ScreenshotPreview_controller.h"

#include <QPushButton>
#include <QVBoxLayout>

ScreenshotPreview_controller::ScreenshotPreview_controller(QWidget *parent)
    : QDialog(parent)
    , m_take(new QPushButton(tr("Take picture"), this))
{
    m_take->setObjectName(QStringLiteral("btn_TakeScreenShot"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_take);
    connect(m_take, &QPushButton::clicked, this,
            [this] { emit takeScreenShot_preview(m_width, m_height, m_position, m_centre, m_fovy); });
}
