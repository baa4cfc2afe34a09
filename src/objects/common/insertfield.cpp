/*
 * Adds an "Insert field" button to an editor dialog and keeps track of where the user was typing.
 * A focus listener records the last text box inside the editor that gained focus, and the menu's
 * handler inserts the chosen entry's text there, falling back to the first text box found.
 * TakesText decides which widgets count, and Insert writes into whichever of the three edit kinds
 * the box is.
 */
#include "objects/common/insertfield.h"

#include "merge/currentrecord.h"
#include "merge/fieldtemplate.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A box the user types text into; the line edit inside a number box or a list is not one.
bool TakesText(QWidget *widget)
{
    // The line edit a spin box or combo box owns is its parent's inner editor, so it is skipped.
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return !line->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(line->parentWidget()) &&
               !qobject_cast<QComboBox *>(line->parentWidget());
    if (auto *text = qobject_cast<QTextEdit *>(widget)) return !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) return !plain->isReadOnly();
    return false;
}

QWidget *FirstTextBox(QDialog *editor)
{
    for (QWidget *widget : editor->findChildren<QWidget *>())
        if (TakesText(widget)) return widget;
    return nullptr;
}

void Insert(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) line->insert(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(box)) rich->textCursor().insertText(text); // in the format there
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) plain->insertPlainText(text);
    // Focus goes back to the box, so typing continues after the inserted text.
    box->setFocus();
}

} // namespace

QToolButton *AddInsertField(QDialog *editor, QBoxLayout *row, const QList<QPair<QString, QString>> &more)
{
    const QStringList names = DesignFieldNames();
    if (names.isEmpty() && more.isEmpty()) return nullptr;
    auto *button = new QToolButton(editor);
    button->setObjectName(QStringLiteral("InsertField"));
    button->setText(QStringLiteral("Insert &field"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::NoFocus); // the text box keeps the caret the field goes to
    auto *menu = new QMenu(button);
    for (int i = 0; i < names.size(); ++i) menu->addAction(names[i])->setData(FieldReference(names, i));
    if (!names.isEmpty() && !more.isEmpty()) menu->addSeparator();
    for (const auto &[caption, text] : more) menu->addAction(caption)->setData(text);
    button->setMenu(menu);

    // The box last typed in, followed as the focus moves within the editor.
    auto last = std::make_shared<QPointer<QWidget>>(FirstTextBox(editor));
    // The button is the connection's context, so this application-wide listener is dropped when
    // the button is destroyed. Focus moving outside the editor leaves the recorded box unchanged.
    QObject::connect(qApp, &QApplication::focusChanged, button, [editor, last](QWidget *, QWidget *now) {
        if (now && TakesText(now) && editor->isAncestorOf(now)) *last = now;
    });
    QObject::connect(menu, &QMenu::triggered, button, [editor, last](QAction *action) {
        if (!*last) *last = FirstTextBox(editor);
        if (*last) Insert(*last, action->data().toString());
    });
    row->insertWidget(0, button);
    return button;
}
