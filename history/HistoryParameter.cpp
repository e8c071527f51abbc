/*
 * Runs the dialog that shows one print record and lets its rating and note be changed. The
 * constructor builds the form, adapts its fonts to the screen density and collects the star
 * buttons, whose places in the list stand for the ratings 1 to 5. Star clicks, hover events and
 * note edits then change only the dialog's own state, and currentRating(), currentNote() and
 * copyState() hand the result to the caller.
 */
#include "history/HistoryParameter.h"
#include "app/core/EventLoopWait.h"
#include "app/core/WaitBound.h"

#include "app/ScreenDensity.h"
#include "history/HistoryParameterForm.h"
#include "history/PrintSettingWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>
#include <QTextCursor>

#include <algorithm>

namespace {
// Notes longer than this can be kept but not typed.
constexpr int kNoteLimit = 200;
}

HistoryParameter::HistoryParameter(QWidget *parent)
    : QDialog(parent), ui(new Ui::HistoryParameter)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The stars are found in the order they were created, so index 0 is star 1; another push
    // button inside widget_Rating would shift the ratings.
    starButtons = ui->widget_Rating->findChildren<QPushButton *>();
    ui->btn_switchExturder1->hide();
    ui->btn_switchExturder2->hide();
    const int buttonStep = voz::densityStep(2, 3);
    const int labelStep = voz::densityStep(1, 2);
    const int tabStep = voz::densityStep(4, 4);
    for (QWidget *w : findChildren<QPushButton *>())
        w->setFont(voz::reducedFont(w->font(), buttonStep));
    for (QWidget *w : findChildren<QLabel *>())
        w->setFont(voz::reducedFont(w->font(), labelStep));
    for (QWidget *w : findChildren<QTabWidget *>())
        w->setFont(voz::reducedFont(w->font(), tabStep));
    for (QPushButton *star : starButtons)
        star->setAttribute(Qt::WA_Hover);
    ui->widget_Rating->installEventFilter(this);
}

HistoryParameter::~HistoryParameter()
{
    delete ui;
}

QString HistoryParameter::currentNote() const
{
    return noteChanged ? ui->textEdit_Note->toPlainText() : recordNote;
}

void HistoryParameter::updateStar(int star)
{
    const QIcon empty(QStringLiteral(":/History/Resource/btn-star-empty.png"));
    const QIcon full(QStringLiteral(":/History/Resource/btn-star-full.png"));
    // A rating of 3 fills indexes 0 to 2; a value outside 1 to 5, such as the initial 0, leaves
    // all the stars empty.
    for (int i = 0; i < starButtons.size(); ++i)
        starButtons[i]->setIcon(star >= 1 && star <= 5 && i < star ? full : empty);
}

void HistoryParameter::chooseStar(int star)
{
    updateStar(star);
    chosenRating = star;
}

bool HistoryParameter::eventFilter(QObject *watched, QEvent *event)
{
    // The constructor filters only widget_Rating, whose first event brings the stars under the
    // filter too. Installing it again adds no second call, because Qt just moves a filter that is
    // already there.
    for (QPushButton *star : qAsConst(starButtons))
        star->installEventFilter(this);
    const int index = starButtons.indexOf(qobject_cast<QPushButton *>(watched));
    if (index >= 0) {
        if (event->type() == QEvent::HoverMove)
            updateStar(index + 1);
        else if (event->type() == QEvent::HoverLeave)
            updateStar(currentRating());
    }
    return QDialog::eventFilter(watched, event);
}

void HistoryParameter::on_btn_RatingNote_clicked()
{
    ui->textEdit_Note->setStyleSheet(QStringLiteral("border:1px solid gray;"));
    ui->textEdit_Note->setReadOnly(false);
    ui->widget_NoteEdit->show();
    ui->btn_NoteEdit->show();
    ui->textEdit_Note->setFocus();
}

void HistoryParameter::on_btn_NoteEdit_clicked()
{
    ui->textEdit_Note->setStyleSheet(QString());
    ui->textEdit_Note->setReadOnly(true);
    ui->btn_NoteEdit->hide();
    ui->widget_NoteEdit->setVisible(!ui->textEdit_Note->toPlainText().isEmpty());
}

void HistoryParameter::on_textEdit_Note_textChanged()
{
    QTextEdit *editor = ui->textEdit_Note;
    const QString text = editor->toPlainText();
    // A stored note that is already longer stays whole (nothing of it is
    // lost by opening the record), and its own length is then the limit:
    // typing cannot lengthen it, what the user removes may be typed back.
    const int limit = std::max(kNoteLimit, int(recordNote.size()));
    if (!fillingNote && text.size() > limit) {
        // Cuts the surplus just before the cursor, where text was typed or pasted. With a limit of
        // 200, pasting 10 characters at position 50 of a full note gives cursor 60 and from 50, so
        // characters 50 to 59 go again.
        const int surplus = text.size() - limit;
        const int cursor = editor->textCursor().position();
        const int from = std::max(0, cursor - surplus);
        QString shortened = text;
        shortened.remove(from, cursor - from);
        // Without the blocker setPlainText() would emit textChanged and enter this slot again.
        const QSignalBlocker block(editor);
        editor->setPlainText(shortened);
        QTextCursor c = editor->textCursor();
        c.setPosition(std::min(from, int(shortened.size())));
        editor->setTextCursor(c);
    }
    noteChanged = editor->toPlainText() != recordNote;
}

void HistoryParameter::on_btn_copy_clicked()
{
    ui->btn_copy->setText(tr("APPLYING"));
    // The condition is never true, so the wait ends by its bound or by closing. On closing, ui is
    // not touched again and the copy state stays as it was.
    const voz::WaitBound shown(1000);
    if (voz::waitUntil([] { return false; }, &shown, 50) == voz::WaitEnd::Closing)
        return;
    copyStateText = QStringLiteral("clicked");
    ui->btn_copy->setText(tr("APPLIED"));
    ui->btn_copy->setEnabled(false);
}

void HistoryParameter::on_btn_ok_clicked()
{
    close();
}

QString HistoryParameter::getPrinterByModelName(const QString &modelCode) const
{
    const PrintSettingWords::WordContext context("HistoryParameter");
    return PrintSettingWords::printerDisplayName(modelCode, printerCatalogue);
}
