#pragma once
#include <functional>

class QDialog;

// Shows a dialog modally, centred over the main window, and returns its result. Tests install
// a driver that works the real dialog's controls instead of waiting for a user.
int ExecDialog(QDialog &dialog);
void SetDialogDriver(std::function<void(QDialog &dialog)> driver);
