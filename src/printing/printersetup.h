#pragma once

class QWidget;

// The printer set-up dialog: the user picks the printer that print runs use (and its options
// for this run of the program). True when the dialog ended with OK.
bool ShowPrinterSetup(QWidget *parent);
