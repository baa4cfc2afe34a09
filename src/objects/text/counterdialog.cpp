/*
 * Builds the counter settings dialog: three spin boxes and two text boxes in one form, then the
 * shared button row with its insert-field and what's-this helpers. The edit widgets are public
 * members, so the caller fills them before running the dialog and reads them back after OK. OK is
 * connected here to accept.
 */
#include "objects/text/counterdialog.h"

#include "help/whatsthis.h"
#include "objects/common/insertfield.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

TGetCounter::TGetCounter(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Counter"));
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // Each spin box belongs to the dialog, carries its name and gets its range.
    auto spin = [this](const char *name, int least, int most) {
        auto *box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(least, most);
        return box;
    };
    // The full qint32 range, so any stored starting number can be shown.
    StartingNumber = spin("StartingNumber", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    RepeatFor = spin("RepeatFor", 1, 999);
    TextBefore = new QLineEdit(this);
    TextBefore->setObjectName(QStringLiteral("TextBefore"));
    TextAfter = new QLineEdit(this);
    TextAfter->setObjectName(QStringLiteral("TextAfter"));
    // The label clamps its stored count into 0 to 9 before setting it here.
    LeadingZeros = spin("LeadingZeros", 0, 9);
    form->addRow(QStringLiteral("&Starting Number"), StartingNumber);
    form->addRow(QStringLiteral("&Repeat number for #of  labels?"), RepeatFor);
    form->addRow(QStringLiteral("Text  &before"), TextBefore);
    form->addRow(QStringLiteral("Text &after"), TextAfter);
    auto *zeros = new QHBoxLayout;
    zeros->addWidget(LeadingZeros);
    zeros->addWidget(new QLabel(QStringLiteral("digits"), this));
    zeros->addStretch(1);
    auto *zerosLabel = new QLabel(QStringLiteral("&Leading zeros to "), this);
    // The row's field is a layout, not a widget, so the buddy is set here for the mnemonic to
    // reach the spin box.
    zerosLabel->setBuddy(LeadingZeros);
    form->addRow(zerosLabel, zeros);
    column->addLayout(form);
    const TDialogButtons buttons = AddDialogButtons(this, column, hcCounter);
    AddInsertField(this, buttons.row);
    AttachWhatsThis(this, QStringLiteral("TGetCounter"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    StartingNumber->setFocus();
}
