/*
 * Builds a title above a read-only, unwrapped text box and logs each change of selection through a
 * slot that Qt connects by name.
 */
#include "dialogs/GcodeEditor.h"

#include <QDebug>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

GcodeEditor::GcodeEditor(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GcodeEditor"));
    resize(640, 480);

    auto *layout = new QVBoxLayout(this);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("lbl_GcodeEditorTitle"));
    layout->addWidget(titleLabel);

    GcodetextEdit = new QTextEdit(this);
    // connectSlotsByName matches this name against on_GcodetextEdit_selectionChanged; if the two
    // differ, the slot stays unconnected and no selection is logged.
    GcodetextEdit->setObjectName(QStringLiteral("GcodetextEdit"));
    GcodetextEdit->setReadOnly(true);
    GcodetextEdit->setLineWrapMode(QTextEdit::NoWrap);
    GcodetextEdit->setFont(QFont(QStringLiteral("monospace")));
    layout->addWidget(GcodetextEdit);

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void GcodeEditor::retranslateUi()
{
    setWindowTitle(tr("Form"));
    titleLabel->setText(tr("NEW"));
}

void GcodeEditor::on_GcodetextEdit_selectionChanged()
{
    qDebug() << GcodetextEdit->textCursor().selectedText();
}
