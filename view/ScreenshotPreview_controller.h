#pragma once

#include <QDialog>
#include <QVector3D>

// Developer dialog for the preview screenshot camera. It mirrors the camera
// of every capture request; the application never shows it.
class ScreenshotPreview_controller : public QDialog
{
    Q_OBJECT

public:
    explicit ScreenshotPreview_controller(QWidget *parent = nullptr);

    void setViewport(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    void setCameraCenter(const QVector3D &c) { m_centre = c; }
    void setCameraPosition(const QVector3D &p) { m_position = p; }
    void setCameraFovy(float fovy) { m_fovy = fovy; }
    QVector3D cameraCenter() const { return m_centre; }
    QVector3D cameraPosition() const { return m_position; }
    float cameraFovy() const { return m_fovy; }

signals:
    void takeScreenShot_preview();

private:
    int m_width = 0, m_height = 0;
    QVector3D m_centre, m_position;
    float m_fovy = 30;
};
