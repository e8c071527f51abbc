#pragma once
// Answers the file dialogs a program opens as a user does: waits for the
// modal file dialog, puts the name into its file-name field and presses
// Enter (Escape when the name is empty). Notes each dialog's title and
// filters.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class FileDialogAnswer : public QObject
{
public:
    // One name per dialog, in order; a dialog beyond them is cancelled.
    explicit FileDialogAnswer(QStringList names)
        : m_names(std::move(names))
    {
        connect(&m_poll, &QTimer::timeout, this, &FileDialogAnswer::answer);
        m_poll.start(20);
    }

    QStringList titles;
    QList<QStringList> filters;
    int answered() const { return titles.size(); }

private:
    void answer()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last || !dialog->isVisible())
            return;
        m_last = dialog;
        titles << dialog->windowTitle();
        filters << dialog->nameFilters();
        const QString name = m_names.isEmpty() ? QString() : m_names.takeFirst();
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (name.isEmpty() || !field) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // The whole name at once: typed key by key, the field's completion
        // list would take the Enter.
        field->setFocus();
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QStringList m_names;
    QTimer m_poll;
    QPointer<QFileDialog> m_last;
};
