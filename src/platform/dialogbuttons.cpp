/*
 * Builds the Ok, Cancel and Help button row that the object dialogs share, appends it to the
 * dialog's column and returns the buttons and the row to the caller.
 */
#include "platform/dialogbuttons.h"

#include "platform/helptopic.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

TDialogButtons AddDialogButtons(QDialog *dialog, QBoxLayout *column, int helpContext)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("Ok"), dialog);
    ok->setObjectName(QStringLiteral("OkButton"));
    // Enter presses Ok.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *help = new QPushButton(QStringLiteral("Help"), dialog);
    help->setObjectName(QStringLiteral("Helpbutton"));
    // Keeps Enter on Ok even while Help has focus.
    help->setAutoDefault(false);
    ConnectHelp(help, dialog, helpContext);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    column->addLayout(row);
    // Only Cancel is wired here; nothing is connected to Ok.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel, help, row};
}
