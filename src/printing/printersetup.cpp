/*
 * Runs the printer set-up dialog on a QPrinter preloaded with the selected printer and its
 * remembered options. On OK it stores the chosen printer and options as the new selection.
 */
#include "printing/printersetup.h"

#include "platform/dialogrunner.h"
#include "platform/printers.h"

#include <QPrintDialog>
#include <QPrinter>

bool ShowPrinterSetup(QWidget *parent)
{
    QPrinter printer;
    const QString selected = SelectedPrinter();
    // The PDF entry is not a system printer, so it maps to QPrinter's PDF format here and back to
    // that name on OK.
    if (selected == PdfOutputName()) printer.setOutputFormat(QPrinter::PdfFormat);
    else printer.setPrinterName(selected);
    if (const std::optional<TPrinterOptions> options = ChosenPrinterOptions(selected)) options->ApplyTo(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (ExecDialog(dialog) != QDialog::Accepted) return false;
    SetSelectedPrinter(printer.outputFormat() == QPrinter::PdfFormat ? PdfOutputName() : printer.printerName(),
                       TPrinterOptions::From(printer));
    return true;
}
