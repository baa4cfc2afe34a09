/*
 * Lets the user nudge four print offsets in steps of 1/32 inch. The dialog works on its own copy
 * of the given values, whose first four entries it reads and writes. Each panel has up and down
 * arrows that change one entry within ±kLimit, then ShowValues rewrites all four labels. Default
 * sets every entry to zero, Ok accepts and Cancel rejects. Widgets get object names built from
 * each panel's valueName.
 */
#include "printing/finetunedialog.h"

#include "help/whatsthis.h"
#include "platform/helptopic.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Values run from -8 to 8 in 32nds of an inch.
constexpr int kLimit = 8; // a quarter of an inch either way

struct TPanel
{
    const char *title;
    const char *explanation;
    const char *valueName;
};
// The order fixes which entry each panel edits: 0 top margin, 1 left margin, 2 vertical spacing, 3
// horizontal spacing. valueName names the value label; the group box gets the same name with
// "Panel" appended, for example "lTopMarginNudgePanel".
const TPanel kPanels[] = {
    {"Top Margin nudge", "Increase or decrease to adjust where vertical printing starts. ", "lTopMarginNudge"},
    {"Left Margin nudge", "Increase or decrease to adjust where horizontal printing starts. ", "LLeftMarginNudge"},
    {"Vertical Spacing",
     "Increase or decrease to adjust vertical spacing between labels.( You may need to adjust this if printing "
     "\"creeps\" between the top and bottom labels.)",
     "LVerticalSpacing"},
    {"Horizontal Spacing", "Increase or decrease to adjust horizontal spacing between labels ", "LHorizontalSpacing"},
};
} // namespace

TPrintFineTune::TPrintFineTune(const QList<int> &values, QWidget *parent) : QDialog(parent), values_(values)
{
    setWindowTitle(QStringLiteral("Printer Fine-Tuning"));
    auto *column = new QVBoxLayout(this);
    // Indexes kPanels and values_ from 0 to 3, so the list passed in needs at least four entries.
    for (int i = 0; i < 4; ++i) {
        auto *box = new QGroupBox(QString::fromLatin1(kPanels[i].title), this);
        box->setObjectName(QString::fromLatin1(kPanels[i].valueName) + QStringLiteral("Panel"));
        auto *row = new QHBoxLayout(box);
        auto *explanation = new QLabel(QString::fromLatin1(kPanels[i].explanation), box);
        explanation->setWordWrap(true);
        row->addWidget(explanation, 1);
        auto *arrows = new QVBoxLayout;
        auto *up = new QToolButton(box);
        up->setArrowType(Qt::UpArrow);
        auto *down = new QToolButton(box);
        down->setArrowType(Qt::DownArrow);
        arrows->addWidget(up);
        arrows->addWidget(down);
        row->addLayout(arrows);
        auto *value = new QLabel(box);
        value->setObjectName(QString::fromLatin1(kPanels[i].valueName));
        value->setMinimumWidth(120);
        row->addWidget(value);
        column->addWidget(box);
        UpArrows << up;
        DownArrows << down;
        ValueLabels << value;
        // The down arrow increases: the labels move down or apart.
        connect(down, &QToolButton::clicked, this, [this, i] {
            // i is captured by value, so each arrow edits only its own entry. At the limit a click
            // changes nothing but still refreshes the labels.
            if (values_[i] < kLimit) ++values_[i];
            ShowValues();
        });
        connect(up, &QToolButton::clicked, this, [this, i] {
            // The up arrow decreases and stops at -8.
            if (values_[i] > -kLimit) --values_[i];
            ShowValues();
        });
    }
    auto *buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    DefaultButton = new QPushButton(QStringLiteral("Default"), this);
    DefaultButton->setObjectName(QStringLiteral("DefaultButton"));
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("Helpbutton"));
    ConnectHelp(help, this, hcFineTuning);
    buttons->addStretch(1);
    for (QPushButton *b : {OKButton, CancelButton, DefaultButton, help}) buttons->addWidget(b);
    AttachWhatsThis(this, QStringLiteral("TPrintFineTune"), buttons);
    column->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(DefaultButton, &QPushButton::clicked, this, [this] {
        values_ = {0, 0, 0, 0};
        ShowValues();
    });
    // Fills the labels before any click; they start empty.
    ShowValues();
}

QString TPrintFineTune::ValueText(int value)
{
    // Text for a value, for example -3 gives "Decrease by 3/32\"", 0 gives "None" and 5 gives
    // "Increase by 5/32\"".
    if (value < 0) return QStringLiteral("Decrease by %1/32\"").arg(-value);
    if (value == 0) return QStringLiteral("None");
    return QStringLiteral("Increase by %1/32\"").arg(value);
}

void TPrintFineTune::ShowValues()
{
    for (int i = 0; i < 4; ++i) ValueLabels[i]->setText(ValueText(values_[i]));
}
