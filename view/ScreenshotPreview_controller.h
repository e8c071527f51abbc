#pragma once

#include <QDialog>
#include <QVector3D>

class QPushButton;

// Developer dialog for the preview screenshot camera. It mirrors the camera
// of every capture request, and its take button asks for a capture with the
// camera it holds; the application never shows it.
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
    void setCameraFovy(double fovy) { m_fovy = fovy; }
    QVector3D cameraCenter() const { return m_centre; }
    QVector3D cameraPosition() const { return m_position; }
    double cameraFovy() const { return m_fovy; }

    QPushButton *takeButton() const { return m_take; }

signals:
    void takeScreenShot_preview(int viewport_w, int viewprot_h, QVector3D camera_pos, QVector3D camera_center,
                                double camera_fovy);

private:
    QPushButton *m_take = nullptr;
    int m_width = 0, m_height = 0;
    QVector3D m_centre, m_position;
    double m_fovy = 30;
};
