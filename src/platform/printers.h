#pragma once
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The printers the program can print on: the system's print queues and, always last, the
// built-in PDF output, so that a machine without a printer can still print labels to a file.
struct TPrinterList
{
    QStringList names;
    QString defaultName; // empty when no default destination is set
};

// The name under which the built-in PDF output is listed.
QString PdfOutputName();

// The system's queues are asked for only when the print spooler answers; otherwise the list holds
// the PDF output alone.
TPrinterList InstalledPrinters();

// Whether the print spooler answers, found out within a few seconds however it fails.
enum class TSpoolerState { Answering, NotRunning, NotAnswering };
TSpoolerState SpoolerState();
// Why a named queue cannot be found: the spooler's state, or that there is no such queue.
QString MissingPrinterMessage(const QString &name);

// Tests hand the program a printer list of their own (an empty one for a machine without
// printers); an empty function restores the real list.
void SetPrinterListProvider(std::function<TPrinterList()> provider);

// The printer print runs use: the one last chosen in the program, else the default destination.
QString SelectedPrinter();
void SetSelectedPrinter(const QString &name);

// What the printer set-up dialog chose besides the printer; later jobs on that printer take them.
struct TPrinterOptions
{
    int copies = 1;
    bool collate = false;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::PaperSource paperSource = QPrinter::Auto;

    static TPrinterOptions From(const QPrinter &printer);
    void ApplyTo(QPrinter &printer) const;
};
// Chooses the printer, with the options chosen for it (none: the printer's own defaults).
void SetSelectedPrinter(const QString &name, const std::optional<TPrinterOptions> &options);
// The options chosen for the named printer in the set-up dialog, if it was chosen there.
std::optional<TPrinterOptions> ChosenPrinterOptions(const QString &name);

// True when at least one printer exists and a default one is chosen. With report set it tells
// the user what is missing.
bool CheckPrinters(bool report);
