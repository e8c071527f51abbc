#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;

// A read-only text view of G-code. Selecting text writes the selection to the
// debug output, which helps when checking a file line by line.
class GcodeEditor : public QWidget
{
    Q_OBJECT

public:
    explicit GcodeEditor(QWidget *parent = nullptr);

    QTextEdit *textEdit() const { return GcodetextEdit; }

private slots:
    void on_GcodetextEdit_selectionChanged();

private:
    void retranslateUi();

    QLabel *titleLabel = nullptr;
    QTextEdit *GcodetextEdit = nullptr;
};
