#pragma once
#include <QString>

class QWidget;

// The program's main window; dialogs are centred over it.
void SetMainForm(QWidget *form);
QWidget *MainForm();

// Centres a dialog over the main window (on the screen for the main window itself, or when the
// main window is maximised). Call before showing the dialog.
void CentreDialog(QWidget *form);

// The preferences section that holds a window's placement: the class name, "_Placement",
// and the pixels per inch when the display has more than 96.
QString PlacementSection(const QString &className, int pixelsPerInch);

// Brings a window back where it was left (or centres it the first time), then saves at once.
void RestorePlacement(QWidget *form);
void SavePlacement(QWidget *form);
