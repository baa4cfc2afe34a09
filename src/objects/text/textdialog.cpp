/*
 * A one-field dialog for a text label's caption: a line edit above the shared button row, which
 * also carries the insert-field and What's This helpers. OK accepts the dialog, and the caller
 * reads LabelText.
 */
#include "objects/text/textdialog.h"

#include "help/whatsthis.h"
#include "objects/common/insertfield.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TGetLabelText::TGetLabelText(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Text"));
    resize(356, 133);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Enter Text"), this));
    LabelText = new QLineEdit(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    column->addWidget(LabelText);
    column->addStretch(1);
    const TDialogButtons buttons = AddDialogButtons(this, column, hcTextEntry);
    AddInsertField(this, buttons.row);
    AttachWhatsThis(this, QStringLiteral("TGetLabelText"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // Focus goes to the edit so typing starts at once.
    LabelText->setFocus();
}
