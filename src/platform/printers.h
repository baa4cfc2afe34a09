#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The printers the program can print on: the system's print queues and, always last, the
// built-in PDF output, so that a machine without a printer can still print labels to a file.
struct TPrinterList
{
    QStringList names;
    QString defaultName; // empty when no default destination is set
};

// The name under which the built-in PDF output is listed.
QString PdfOutputName();

TPrinterList InstalledPrinters();

// Tests hand the program a printer list of their own (an empty one for a machine without
// printers); an empty function restores the real list.
void SetPrinterListProvider(std::function<TPrinterList()> provider);

// The printer print runs use: the one last chosen in the program, else the default destination.
QString SelectedPrinter();
void SetSelectedPrinter(const QString &name);

// True when at least one printer exists and a default one is chosen. With report set it tells
// the user what is missing.
bool CheckPrinters(bool report);
