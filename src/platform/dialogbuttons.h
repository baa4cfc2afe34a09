#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

// The "Ok", "Cancel" and "Help" row at the foot of the object dialogs. Cancel rejects the
// dialog; "Help" and F1 open the dialog's help topic; what OK does is the dialog's own business.
struct TDialogButtons
{
    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *help;
};
TDialogButtons AddDialogButtons(QDialog *dialog, QBoxLayout *column, int helpContext);
