#pragma once
#include "design/toolpanel.h"
#include "layouts/labellayout.h"
#include "platform/printers.h"
#include "printing/reportprinter.h"
#include "printing/sheetjob.h"

#include <QImage>
#include <QProcess>

// Prints the panel's label through the real sheet loop on the chosen positions (from 0) of the
// default layout, on as many sheets, into a PDF file; false when the run failed.
inline bool PrintPositions(TZTessalyPanel32 &panel, const QString &pdf, const QList<int> &positions, int sheets = 1)
{
    const LabelLayout layout = DefaultLayout().ToRecord();
    QList<bool> chosen(layout.LabelsPerPage(), false);
    for (const int p : positions) chosen[p] = true;
    TReportPrinter report(PdfOutputName(), pdf);
    PrepareOutput(report, layout);
    panel.SetPrinting(true);
    panel.ResetAllCounters();
    const bool printed = report.Execute({}, [&](TReportPrinter &r) {
        PrintLabelSheets(r, panel, MakeSheetJob(layout, {}, chosen, sheets, false));
    });
    panel.SetPrinting(false);
    return printed;
}

// What a command such as pdftotext writes on its standard output.
inline QString CommandOutput(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The distinct images a PDF holds (pdfimages lists every use; a shared image keeps its object
// number): "width height" for each.
inline QStringList PdfImages(const QString &pdf)
{
    QStringList images, objects;
    for (const QString &line : CommandOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n').mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() <= 10 || fields[2] != QStringLiteral("image") || objects.contains(fields[10])) continue;
        objects << fields[10];
        images << fields[3] + u' ' + fields[4];
    }
    return images;
}

// The first page of a PDF as a picture of 96 pixels an inch (one pixel a screen pixel at zoom 1).
inline QImage PageAt96Dpi(const QString &pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"),
                                              QStringLiteral("-png"), pdf, stem});
    raster.waitForFinished(60000);
    return QImage(stem + QStringLiteral(".png"));
}

// A region (in dots) of the first page of a PDF rastered at the given resolution.
inline QImage PageRegion(const QString &pdf, int dpi, const QRect &dots)
{
    const QString stem = pdf + QStringLiteral("-region%1").arg(dpi);
    CommandOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"), QString::number(dots.x()),
                   QStringLiteral("-y"), QString::number(dots.y()), QStringLiteral("-W"), QString::number(dots.width()),
                   QStringLiteral("-H"), QString::number(dots.height()), QStringLiteral("-singlefile"),
                   QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
