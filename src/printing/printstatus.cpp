/*
 * Runs one print or preview job inside a modal status window. The constructor only builds the
 * label and the button; showEvent queues RunJob once, so the window is painted before the job
 * starts. RunJob hands the status label to the report printer, drives PrintLabelSheets through
 * Execute, writes the closing message and turns the button into "Ok". CancelButtonClick shares
 * finished_ and closeWhenDone_ with RunJob: before the end it asks the printer to abort and marks
 * the window to close, and after the end it simply accepts.
 */
#include "printing/printstatus.h"

#include "help/whatsthis.h"

#include "design/toolpanel.h"
#include "platform/messages.h"
#include "printing/reportprinter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TLabelPrinter::TLabelPrinter(TReportPrinter &report, TZBasePanel &panel, TSheetJob job, QWidget *parent)
    : QDialog(parent), report_(report), panel_(panel), job_(std::move(job))
{
    setObjectName(QStringLiteral("LabelPrinter"));
    setWindowTitle(job_.preview ? QStringLiteral("Preview Status") : QStringLiteral("Print Status "));
    auto *column = new QVBoxLayout(this);
    RStatusLabel = new QLabel(this);
    RStatusLabel->setObjectName(QStringLiteral("RStatusLabel"));
    RStatusLabel->setAlignment(Qt::AlignCenter);
    RStatusLabel->setMinimumSize(280, 80);
    RStatusLabel->setWordWrap(true);
    column->addWidget(RStatusLabel);
    CancelButton = new QPushButton(job_.preview ? QStringLiteral("Stop") : QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(CancelButton);
    column->addLayout(row);
    AttachWhatsThis(this, QStringLiteral("TLabelPrinter"), row);
    row->addStretch(1);
    connect(CancelButton, &QPushButton::clicked, this, &TLabelPrinter::CancelButtonClick);
}

void TLabelPrinter::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The job runs once, after the window has been shown.
    if (!started_) {
        started_ = true;
        // A zero-delay timer lets the show finish and the window paint before the long job blocks
        // inside RunJob.
        QTimer::singleShot(0, this, &TLabelPrinter::RunJob);
    }
}

void TLabelPrinter::RunJob()
{
    // The printer writes its status lines into this window's label through this pointer.
    report_.StatusLabel = RStatusLabel;
    try {
        report_.Execute(
            [this](TReportPrinter &r) {
                r.StatusFormat = job_.preview ? QStringLiteral("Preparing Preview Page %p\n%0\n%1")
                                              : QStringLiteral("Printing Page %p\n%0\n%1");
                r.StatusText = {QString(), QString()};
                r.UpdateStatus();
            },
            [this](TReportPrinter &r) {
                // processEvents after each label keeps the window repainting and lets a Cancel
                // click reach CancelButtonClick while the job is still inside this call.
                labelProblems_ = PrintLabelSheets(r, panel_, job_, [] { QCoreApplication::processEvents(); });
            });
    } catch (const std::exception &error) {
        // Only std::exception failures are kept for Failure(); an abort is caught inside Execute
        // and shows up as Aborted() instead.
        failure_ = QString::fromUtf8(error.what());
    }
    const auto *design = qobject_cast<TZTessalyPanel32 *>(&panel_);
    // A failure counts as cancelled here, so the wording is the cancel text while the reason stays
    // in Failure().
    QString message = ClosingMessage(report_.Aborted() || !failure_.isEmpty(), job_.preview,
                                     design && design->HasComplexObjects());
    if (job_.remarks)
        for (const QString &remark : job_.remarks()) message += u'\n' + remark;
    for (const QString &problem : labelProblems_) message += u'\n' + problem;
    // The closing messages use '\r' as a line break, so each one becomes '\n' for the label.
    RStatusLabel->setText(message.replace(u'\r', u'\n'));
    adjustSize(); // remarks after the closing message can be long: the window grows to show them
    CancelButton->setText(QStringLiteral("Ok"));
    finished_ = true;
    // A cancel pressed during the run set closeWhenDone_, so the window closes itself instead of
    // waiting for "Ok".
    if (closeWhenDone_) accept();
}

void TLabelPrinter::CancelButtonClick()
{
    if (finished_) {
        accept();
        return;
    }
    // Stopping a preview needs no confirmation, while printing asks first; Abort only sets a flag,
    // and the printer's next Page or NewPage call throws.
    if (job_.preview) {
        closeWhenDone_ = true;
        report_.Abort();
        RStatusLabel->setText(QStringLiteral("\nCancelling...!"));
        // Repaints "Cancelling..." at once, since control goes straight back to the job loop
        // inside RunJob.
        QCoreApplication::processEvents();
    } else if (AskYesNo(QStringLiteral("Cancel Label Printing?"), QStringLiteral("CANCEL"))) {
        closeWhenDone_ = true;
        report_.Abort();
    }
}
