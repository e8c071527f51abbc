#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

// A picture-and-text panel explaining one preview mode (0 texture, 1
// geometry, 2 x-ray, 3 preview before slicing, 4 preview after slicing).
class PreviewModeToolTips : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewModeToolTips(QWidget *parent = nullptr);

    // Page 0 to 4 becomes current; any other value changes nothing.
    void showPage(int page);
    int currentPage() const;
    // Cuts the background frames to the height the language's texts need.
    void adjustFrameHeights();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QStackedWidget *stackedWidget = nullptr;
    QLabel *frames[5] = {};
    QLabel *texts[5] = {};
};
