#pragma once

#include <QDialog>
#include <QFontDatabase>
#include <QPoint>

class QPushButton;
namespace Ui {
class About;
}

// The About box: version and build line, rights notice and the maker's
// pages. Building one also registers the Roboto fonts and makes Roboto the
// application's default font.
class About : public QDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

    // Registers the Roboto fonts and makes Roboto 10 pt the program's default
    // font. The main window runs it before it builds its form; an About box
    // runs it again, which then changes nothing.
    static void applyProgramFont();

    // "VOZazaro Beta Version 2.1.2 (2V15777)" in the installed language.
    QString versionLine() const;
    // The page of a system locale name; empty while its setting is unset.
    static QString productPage(const QString &localeName);
    static QString helpPage(const QString &localeName);

    Ui::About *form() const { return ui; }

public slots:
    void on_Close_clicked();
    void on_btn_aboutvek_clicked();
    void on_btn_support_clicked();
    void on_btn_info_clicked();
    void setEllipsisText(QPushButton *button, QString text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int screenDpiX;
    Ui::About *ui;
    QFontDatabase fontDatabase;
    QPoint dragOffset;
};
