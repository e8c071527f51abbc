#pragma once

#include <QRectF>
#include <QWidget>

// The printer dashboard: status, temperatures, progress and print control.
class VidIdodUzeziR : public QWidget
{
    Q_OBJECT

public:
    explicit VidIdodUzeziR(QWidget *parent = nullptr);
    // Cleared while another status pass runs, so a tick does not apply its result.
    bool refreshEnabled = true;

    // What the main window reads and tells: the running print's state, and
    // the window's place for the pop-up pages.
    int printerStatusCode = 0;
    int totalLayers = 0;
    int currentLayer = 0;
    double totalFilament = 0;
    void setMainWindowGeometry(int width, int height, float x, float y);
    void hideAllPages();
    QRectF mainWindowGeometry;
};
