/*
 * Shows the support report in a read-only, unwrapped, fixed-width text box, one report entry per
 * line. "Copy to Clipboard" puts the box's whole text on the clipboard and confirms with a
 * message, OK accepts, and F1 opens the technical-support help topic. On every showing, showEvent
 * scrolls back to the report's first line.
 */
#include "app/configurationinfo.h"

#include "help/whatsthis.h"
#include "platform/helptopic.h"
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TConfigurationInfo::TConfigurationInfo(const QStringList &report, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configuration Information"));
    resize(560, 440);
    auto *column = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("The information below helps technical support find out what is happening on your "
                                       "computer. \"Copy to Clipboard\" copies it to the clipboard, from where you can "
                                       "paste it into an e-mail or a document."),
                        this);
    Label1->setWordWrap(true);
    column->addWidget(Label1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops 16 spaces wide in the fixed-width font make tab-separated columns line up,
    // provided the text before each tab is shorter than 16 characters.
    Memo1->setTabStopDistance(Memo1->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 16);
    Memo1->setPlainText(report.join(u'\n'));
    column->addWidget(Memo1, 1);
    auto *row = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Copy to Clipboard"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // As the default button, OK closes the dialog on Enter.
    Button2->setDefault(true);
    row->addStretch(1);
    row->addWidget(Button1);
    row->addWidget(Button2);
    column->addLayout(row);
    AttachWhatsThis(this, QStringLiteral("TConfigurationInfo"), row);
    connect(Button1, &QPushButton::clicked, this, [this] {
        // Copies the text as displayed, which is the report joined with newlines.
        QApplication::clipboard()->setText(Memo1->toPlainText());
        ShowInfo(QStringLiteral("Information copied to clipboard"), QStringLiteral("Configuration Information"));
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    // F1 leads to the support topic the report is meant for.
    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [] { ShowHelpTopic(hcTechnicalSupport); });
}

void TConfigurationInfo::showEvent(QShowEvent *event)
{
    // The base handler runs first, so the widget is shown and laid out before scrolling.
    QDialog::showEvent(event);
    // Moving the cursor to the start on every show makes the report open at its first line, even
    // if it was scrolled during an earlier showing.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->ensureCursorVisible();
}
