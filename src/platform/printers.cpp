#include "platform/printers.h"

#include "platform/messages.h"

#include <QPrinterInfo>

namespace {

std::function<TPrinterList()> &Provider()
{
    static std::function<TPrinterList()> provider;
    return provider;
}

TPrinterList SystemPrinters()
{
    TPrinterList list;
    list.names = QPrinterInfo::availablePrinterNames();
    list.defaultName = QPrinterInfo::defaultPrinterName();
    list.names << PdfOutputName();
    // Without a default queue the PDF output serves as the default destination.
    if (list.defaultName.isEmpty()) list.defaultName = PdfOutputName();
    return list;
}

} // namespace

namespace {
QString &ChosenPrinter()
{
    static QString name;
    return name;
}
std::optional<TPrinterOptions> &ChosenOptions()
{
    static std::optional<TPrinterOptions> options;
    return options;
}
} // namespace

TPrinterOptions TPrinterOptions::From(const QPrinter &printer)
{
    return {printer.copyCount(), printer.collateCopies(), printer.duplex(), printer.colorMode(), printer.paperSource()};
}

void TPrinterOptions::ApplyTo(QPrinter &printer) const
{
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    printer.setDuplex(duplex);
    printer.setColorMode(colorMode);
    printer.setPaperSource(paperSource);
}

void SetSelectedPrinter(const QString &name, const std::optional<TPrinterOptions> &options)
{
    ChosenPrinter() = name;
    ChosenOptions() = options;
}

std::optional<TPrinterOptions> ChosenPrinterOptions(const QString &name)
{
    if (name != ChosenPrinter()) return std::nullopt;
    return ChosenOptions();
}

QString SelectedPrinter()
{
    const TPrinterList printers = InstalledPrinters();
    if (printers.names.contains(ChosenPrinter())) return ChosenPrinter();
    return printers.defaultName;
}

void SetSelectedPrinter(const QString &name)
{
    if (name != ChosenPrinter()) SetSelectedPrinter(name, std::nullopt);
}

QString PdfOutputName()
{
    return QStringLiteral("PDF file");
}

void SetPrinterListProvider(std::function<TPrinterList()> provider)
{
    Provider() = std::move(provider);
}

TPrinterList InstalledPrinters()
{
    return Provider() ? Provider()() : SystemPrinters();
}

bool CheckPrinters(bool report)
{
    TPrinterList printers;
    try {
        printers = InstalledPrinters();
    } catch (...) {
        return false;
    }
    if (printers.names.isEmpty()) {
        if (report)
            ShowInfo(QStringLiteral("There are no installed printers.\r\nUnable to perform printer related operations"));
        return false;
    }
    if (printers.defaultName.isEmpty()) {
        if (report)
            ShowInfo(QStringLiteral("There is no default printer selected.\r\nUnable to perform printer related operations"));
        return false;
    }
    return true;
}
