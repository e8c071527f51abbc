#pragma once

#include <QDialog>
#include <QString>
#include <QVector3D>

// The feedback dialog. The build-plate view also uses it as its prompt for
// tiny (page type 5) and oversized (page type 6) models.
class FeedBack : public QDialog
{
    Q_OBJECT

public:
    explicit FeedBack(QWidget *parent = nullptr);

    // Sizes shown by page type 5.
    void setOriginalSize(float x, float y, float z) { m_originalSize = QVector3D(x, y, z); }
    void setAutoScaledSize(float x, float y, float z) { m_autoScaledSize = QVector3D(x, y, z); }
    void setInchScaledSize(float x, float y, float z) { m_inchScaledSize = QVector3D(x, y, z); }
    QVector3D originalSize() const { return m_originalSize; }
    QVector3D autoScaledSize() const { return m_autoScaledSize; }
    QVector3D inchScaledSize() const { return m_inchScaledSize; }

    // Sets the dialog up for a message type; the choice goes back to 99.
    void preparePage(int messageType, int kind, const QString &text);
    int pageType() const { return m_pageType; }

    // The button that closed the dialog: 0 yes or auto scale, 1 no, 2 cancel,
    // 3 inches, 99 when it was closed otherwise.
    int choice() const { return m_choice; }
    void setChoice(int choice) { m_choice = choice; }

private:
    QVector3D m_originalSize, m_autoScaledSize, m_inchScaledSize;
    int m_pageType = 0;
    int m_choice = 99;
};
