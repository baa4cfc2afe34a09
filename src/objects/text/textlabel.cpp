/*
 * The plain text label's right-click menu adds Text and rotation items. EditText fills the text
 * dialog with the caption, and on OK sets the new caption, grows the label and repaints.
 */
#include "objects/text/textlabel.h"

#include "objects/text/textdialog.h"
#include "platform/dialogrunner.h"

#include <QMenu>

TZPLabel::TZPLabel(QWidget *parent) : TZBaseLabel(parent) {}

void TZPLabel::EditText()
{
    TGetLabelText dialog;
    dialog.LabelText->setText(Caption());
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    SetCaption(dialog.LabelText->text());
    AutoGrow();
    update();
}

void TZPLabel::BuildMenuItems(QMenu *menu)
{
    TZBaseLabel::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Text"), this, [this] { EditText(); });
    AddRotationMenu(menu);
}
