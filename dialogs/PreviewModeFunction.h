#pragma once

#include <QWidget>

// The preview-mode switcher floating over a scene view.
class PreviewModeFunction : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewModeFunction(QWidget *parent = nullptr);
};
