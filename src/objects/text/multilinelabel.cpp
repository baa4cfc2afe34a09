/*
 * Adds to the base label an editor dialog for its lines and a checkable Word Wrap action on the
 * context menu. The action is kept so each opening of the menu can re-sync its tick with the
 * stored setting.
 */
#include "objects/text/multilinelabel.h"

#include "objects/text/multilineeditor.h"
#include "platform/dialogrunner.h"

#include <QMenu>
#include <QPlainTextEdit>

TZMultiLineLabel::TZMultiLineLabel(QWidget *parent) : TZMultiLineBaseLabel(parent) {}

void TZMultiLineLabel::EditLines()
{
    TMultiLineTextEditor editor;
    // The unzoomed stored font, so the box shows the text as it is stored.
    editor.Memo->setFont(Font()->ToQFont());
    editor.SetLines(Lines());
    if (ExecDialog(editor) != QDialog::Accepted) return;
    SetLines(editor.Lines());
    update();
    NotifyChanged();
}

void TZMultiLineLabel::EditAfterCreate()
{
    EditLines();
    // Runs even when the editor was cancelled.
    FitToText();
}

void TZMultiLineLabel::BuildMenuItems(QMenu *menu)
{
    TZMultiLineBaseLabel::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Text"), this, [this] { EditLines(); });
    WordWrapMenuItem = menu->addAction(QStringLiteral("Word Wrap"), this, [this] {
        SetWordWrap(!WordWrap());
        WordWrapMenuItem->setChecked(WordWrap());
    });
    WordWrapMenuItem->setCheckable(true);
}

void TZMultiLineLabel::PopupOpening()
{
    TZMultiLineBaseLabel::PopupOpening();
    // The action exists only once the menu has been built, and WordWrap may have changed since.
    if (WordWrapMenuItem) WordWrapMenuItem->setChecked(WordWrap());
}
