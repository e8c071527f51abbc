#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class PrinterInfo;

namespace Ui {
class DashboardError;
}

// The dashboard's error page. It also turns the printer's error codes into
// messages: early single-nozzle models report decimal numbers, all others
// four-character hexadecimal codes (some with "_1"/"_2" naming the extruder).
// The main window's pre-print check collects every code's message through the
// append operations; the dashboard shows one code at a time through the
// message-for operations. The two hexadecimal tables differ in a few rows.
class DashboardError : public QWidget
{
    Q_OBJECT

public:
    explicit DashboardError(QWidget *parent = nullptr);
    ~DashboardError() override;

    // Messages gathered so far; the owner reads and empties it directly.
    QString collectedText;

    // Append the code's message and the separator; true when nothing has been
    // collected even afterwards.
    bool appendErrorByNumber(const QString &code);
    bool appendErrorByCode(const QString &code);

    // A known code replaces the collected text with its message and returns
    // it; an unknown one returns the collected text unchanged.
    QString messageForNumber(const QString &code);
    QString messageForCode(const QString &code);

    // Shows the collected text, empties it and refreshes the panel's record.
    void flushMessages();

    // The panel's own printer record; it tells whether a laser-engraver head
    // is fitted, which silences two of the numeric codes.
    PrinterInfo &printerInfo() { return *info; }

    static const QString separator;

    Ui::DashboardError *form() const { return ui; }

protected:
    void changeEvent(QEvent *event) override;

private:
    bool laserHeadFitted() const;

    Ui::DashboardError *ui = nullptr;
    std::unique_ptr<PrinterInfo> info;
};
