#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

// The "Ok", "Cancel" and "Help" row at the foot of the object dialogs. Cancel rejects the
// dialog; what OK does is the dialog's own business.
struct TDialogButtons
{
    QPushButton *ok;
    QPushButton *cancel;
};
TDialogButtons AddDialogButtons(QDialog *dialog, QBoxLayout *column);
