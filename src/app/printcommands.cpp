// The main window's print command: a copy of the design goes through a hand-over file into the
// print preparation dialog, so printing never touches the objects being edited.
#include "app/mainwindow.h"
#include "design/objectfiler.h"
#include "format/streamvalues.h"
#include "layouts/templatefile.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/programfolder.h"
#include "printing/printersetup.h"
#include "printing/printpreparation.h"

#include <QFile>
#include <QLabel>

QString TQXMainScreen::HandOverFileName() const
{
    for (int n = 0; n < 100000; ++n) {
        const QString path = WritableFolder() + QStringLiteral("QX%1.TMP").arg(n);
        if (!QFile::exists(path)) return path;
    }
    return WritableFolder() + QStringLiteral("QX100000.TMP");
}

void TQXMainScreen::mnuPrintClick()
{
    if (!PrinterAvailable) {
        ShowInfo(QStringLiteral("No printers and/or no default printer found.\rPrint related action cannot continue."));
        return;
    }
    // A layout from a damaged file is refused here as the catalogue refuses a broken template.
    if (const QString problem = LayoutProblem(CurrentRecord()); !problem.isEmpty()) {
        ShowInfo(QStringLiteral("The layout %1 cannot be printed: %2.").arg(Layout.TemplateName, problem));
        return;
    }
    LabelLayout record = CurrentRecord();
    record.TemplateName.clear();
    record.PrinterType.clear();
    record.LabelShape.clear();
    record.Category.clear();
    record.ArtName.clear();
    const QString handOver = HandOverFileName();
    try {
        QCoreApplication::processEvents();
        TZoomOneGuard fullSize(*LabelPanel);
        TZLabelObjectFiler().SaveToFile(*LabelPanel, handOver, record);
    } catch (const TStreamError &) {
        // A settings folder that cannot be written is no fault of the printer.
        ShowInfo(QStringLiteral("Unable to write to ") + handOver);
        return;
    }
    try {
        QCoreApplication::processEvents();
        TLabelPrintPrep dialog(Layout, {Preferences.TopMarginNudge, Preferences.LeftMarginNudge,
                                        Preferences.VerticalSpacing, Preferences.HorizontalSpacing},
                               this);
        LabelLayout readBack;
        try {
            TZLabelObjectFiler().LoadFromFile(&dialog, *dialog.LabelPanel, readBack, handOver);
        } catch (const TStreamDamage &) {
            // The design's own pictures that cannot be shown: paper shows what the screen shows.
        }
        dialog.LabelsPerPageCaption->setText(QStringLiteral("(%1 labels per page)").arg(CurrentRecord().LabelsPerPage()));
        dialog.DesignFile = CurrentFileName;
        dialog.PdfFile = Preferences.PdfFile;
        dialog.SetSource(MergeSource);
        const QString printer = SelectedPrinter();
        ExecDialog(dialog);
        RememberPrinter(printer, dialog.PdfFile);
        // The copies chosen for the list are the design's, kept with it.
        if (dialog.Source() != MergeSource) {
            SetMergeSource(dialog.Source());
            SetChangesMade(true);
        }
    } catch (const TStreamError &) {
        ShowInfo(QStringLiteral("An error was encountered trying Print/Preview.\r (possibly Printer Driver related)"));
    }
    QFile::remove(handOver);
}

void TQXMainScreen::mnuPrintSetupClick()
{
    if (!PrinterAvailable) {
        ShowInfo(QStringLiteral("No printers and/or no default printer found.\rPrint related action cannot continue."));
        return;
    }
    const QString printer = SelectedPrinter();
    ShowPrinterSetup(this);
    QCoreApplication::processEvents();
    RememberPrinter(printer, Preferences.PdfFile);
}

void TQXMainScreen::RememberPrinter(const QString &before, const QString &pdfFile)
{
    // Only a choice the user made is kept; the default printer needs no entry.
    const QString printer = SelectedPrinter();
    if (printer == before && pdfFile == Preferences.PdfFile) return;
    if (printer != before) Preferences.PrinterName = printer;
    Preferences.PdfFile = pdfFile;
    SavePreferences();
}
