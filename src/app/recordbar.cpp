/*
 * Steps the design panel through a list's records with four buttons and a caption. Open builds a
 * TRecordBrowser for the source and hands the panel a pointer to its current record. The buttons
 * pass Step a 1-based record number. ShowState then reads back whether the panel shows a record to
 * set the caption and buttons. The panel's pointer is always cleared before the browser it points
 * into is replaced or destroyed.
 */
#include "app/recordbar.h"

#include "design/designpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TRecordBar::TRecordBar(TZBasePanel &panel, QWidget *parent) : QWidget(parent), panel_(&panel)
{
    setObjectName(QStringLiteral("RecordBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto button = [this, row](const QString &text, const QString &hint, const char *name) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        row->addWidget(b);
        return b;
    };
    FirstRecord = button(QStringLiteral("|<"), QStringLiteral("First record"), "FirstRecord");
    PreviousRecord = button(QStringLiteral("<"), QStringLiteral("Previous record (Page Up)"), "PreviousRecord");
    RecordCaption = new QLabel(this);
    RecordCaption->setObjectName(QStringLiteral("RecordCaption"));
    row->addWidget(RecordCaption);
    NextRecord = button(QStringLiteral(">"), QStringLiteral("Next record (Page Down)"), "NextRecord");
    LastRecord = button(QStringLiteral(">|"), QStringLiteral("Last record"), "LastRecord");
    row->addStretch(1);
    PreviousRecord->setShortcut(QKeySequence(Qt::Key_PageUp));
    NextRecord->setShortcut(QKeySequence(Qt::Key_PageDown));
    connect(FirstRecord, &QToolButton::clicked, this, [this] { Step(1); });
    // Without a browser, 0 is passed, which Step ignores.
    connect(PreviousRecord, &QToolButton::clicked, this, [this] { Step(browser_ ? browser_->Current() - 1 : 0); });
    connect(NextRecord, &QToolButton::clicked, this, [this] { Step(browser_ ? browser_->Current() + 1 : 0); });
    connect(LastRecord, &QToolButton::clicked, this, [this] { Step(browser_ ? browser_->Count() : 0); });
    // The bar stays hidden until Open.
    hide();
}

TRecordBar::~TRecordBar()
{
    // The panel may already be gone; otherwise its record pointer is cleared before browser_ is
    // destroyed with the members.
    if (panel_) panel_->ShowRecord(nullptr);
}

void TRecordBar::Open(const TMergeSource &source)
{
    // Cleared first so the panel never holds a record of the browser about to be reset.
    panel_->ShowRecord(nullptr);
    browser_.reset();
    if (!source.IsEmpty()) {
        browser_ = std::make_unique<TRecordBrowser>(source);
        // When the first record cannot be shown, the panel keeps drawing the fields as typed.
        if (browser_->Show(1)) panel_->ShowRecord(&browser_->Record());
    }
    ShowState();
    show();
}

void TRecordBar::Close()
{
    panel_->ShowRecord(nullptr);
    browser_.reset();
    hide();
}

void TRecordBar::Step(qint64 number)
{
    // Out-of-range numbers are ignored, so Previous on record 1 or Next on the last does nothing.
    if (!browser_ || number < 1 || number > browser_->Count()) return;
    // A record that fails to show leaves the panel with none rather than a stale one.
    panel_->ShowRecord(browser_->Show(number) ? &browser_->Record() : nullptr);
    ShowState();
}

void TRecordBar::ShowState()
{
    const bool showing = panel_->ShownRecord() != nullptr;
    // With no record shown, current and count are 0, so every button is disabled.
    const qint64 current = showing ? browser_->Current() : 0, count = showing ? browser_->Count() : 0;
    if (showing) RecordCaption->setText(QStringLiteral("Record %1 of %2").arg(current).arg(count));
    else if (browser_ && !browser_->Problem().isEmpty()) RecordCaption->setText(browser_->Problem());
    else if (browser_) RecordCaption->setText(QStringLiteral("The list has no records"));
    else RecordCaption->setText(QStringLiteral("No data source: the fields show as typed"));
    // For "Record 3 of 120" all four are enabled; at 120 of 120 only First and Previous are.
    FirstRecord->setEnabled(current > 1);
    PreviousRecord->setEnabled(current > 1);
    NextRecord->setEnabled(current < count);
    LastRecord->setEnabled(current < count);
}
