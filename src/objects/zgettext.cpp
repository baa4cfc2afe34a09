/*
 * Builds a small modal prompt with one line edit for a label's text and Ok, Cancel and Help
 * buttons. Ok accepts the dialog, Cancel rejects it, and the typed text stays in LabelText
 * afterwards.
 */
#include "objects/zgettext.h"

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
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    // As the default button, Ok is pressed by Enter, so Enter in the line edit accepts the dialog.
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    // Help is shown but cannot be clicked.
    help->setEnabled(false); // the help topics arrive with the help system
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(help);
    column->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts in the line edit so the user can type at once.
    LabelText->setFocus();
}
