/*
 * Builds the multi-line text dialog around one plain-text box that never holds more than MaxLength
 * characters. Lines and SetLines convert between that box and a list of lines. SetLines joins the
 * lines with line breaks, and Lines splits them again.
 */
#include "objects/text/multilineeditor.h"

#include "help/whatsthis.h"
#include "objects/common/insertfield.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMultiLineTextEditor::TMultiLineTextEditor(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Multi-line Text Editor"));
    resize(380, 240);
    auto *column = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    column->addWidget(Memo, 1);
    // The box holds at most MaxLength characters, typed or pasted.
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Memo->toPlainText();
        if (text.size() <= MaxLength) return;
        // Stops the shortened text from raising textChanged a second time.
        const QSignalBlocker quiet(Memo);
        Memo->setPlainText(text.left(MaxLength));
        // setPlainText leaves the cursor at the start, so it is moved back to the end, where the
        // typing was.
        Memo->moveCursor(QTextCursor::End);
    });
    const TDialogButtons buttons = AddDialogButtons(this, column, hcMultiLineText);
    AddInsertField(this, buttons.row);
    AttachWhatsThis(this, QStringLiteral("TMultiLineTextEditor"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    Memo->setFocus();
}

QStringList TMultiLineTextEditor::Lines() const
{
    const QString text = Memo->toPlainText();
    // An empty box means no lines; splitting an empty string would give one empty line.
    if (text.isEmpty()) return {};
    QStringList lines = text.split(u'\n');
    // For "a\nb\n" the split gives "a", "b" and "", and only that last empty line is dropped.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void TMultiLineTextEditor::SetLines(const QStringList &lines)
{
    Memo->setPlainText(lines.join(u'\n'));
}
