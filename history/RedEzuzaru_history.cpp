// The main window's print-history button.

#include "app/RedEzuzaru.h"

#include "history/RatePrintHistory.h"

void RedEzuzaru::on_btn_History_clicked()
{
    auto *window = new RatePrintHistory(nullptr);
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The window has no parent to free it, so closing it has to.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->copiedSettingPath.clear();
    window->printerModels = printerModels;
    historyWindow = window;
    if (slot_ShowFullScreenMask() == voz::WaitEnd::Closing)
        return;
    connect(window, &RatePrintHistory::quit, this, &RedEzuzaru::getCopysetting);
    window->move(x() + 32, y() + 60);
    // Passes a size smaller than the main window's: 1000 x 700 becomes 938 x 610.
    window->initial(width() - 62, height() - 90);
}
