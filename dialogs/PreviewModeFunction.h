#pragma once

#include <QPointer>
#include <QWidget>

// The preview-mode switcher floating over a scene view.
class PreviewModeFunction : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewModeFunction(QWidget *parent = nullptr);

    // The view whose drawing mode the switcher changes.
    void setSceneView(QWidget *view) { m_sceneView = view; }
    QWidget *sceneView() const { return m_sceneView; }

private:
    QPointer<QWidget> m_sceneView;
};
