#pragma once

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;

// The "Ok", "Cancel" and "Help" row at the foot of the object dialogs. Cancel rejects the
// dialog; "Help" and F1 open the dialog's help topic; what OK does is the dialog's own business.
struct TDialogButtons
{
    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *help;
    QHBoxLayout *row; // where a dialog adds buttons of its own
};
TDialogButtons AddDialogButtons(QDialog *dialog, QBoxLayout *column, int helpContext);
