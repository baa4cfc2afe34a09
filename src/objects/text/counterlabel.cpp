#include "objects/text/counterlabel.h"

#include "objects/text/counterdialog.h"
#include "platform/dialogrunner.h"

#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace {
// A file may ask for any number of digits; more than this many would only fill the label with
// zeros (the dialog offers nine).
constexpr qint32 kMostDigits = 255;
} // namespace

TZCounterLabel::TZCounterLabel(QWidget *parent) : TZBaseLabel(parent)
{
    DeriveCaption(CounterText());
}

// The caption follows every setting and every step of the number at once, so painting, printing
// and saving always find the text the counter shows.
void TZCounterLabel::SetTextBefore(const QString &text)
{
    if (SetStored(textBefore_, text, RepaintOnly)) DeriveCaption(CounterText());
}

void TZCounterLabel::SetTextAfter(const QString &text)
{
    if (SetStored(textAfter_, text, RepaintOnly)) DeriveCaption(CounterText());
}

void TZCounterLabel::SetStartingnumber(qint32 number)
{
    if (SetStored(startingNumber_, number, RepaintOnly)) ResetCounter();
}

void TZCounterLabel::SetRepeatEach(qint32 count)
{
    SetStored(repeatEach_, count, RepaintOnly);
}

void TZCounterLabel::SetLeadingZeros(qint32 digits)
{
    if (SetStored(leadingZeros_, digits, RepaintOnly)) DeriveCaption(CounterText());
}

QString TZCounterLabel::FormatNumber(qint32 value, qint32 leadingZeros)
{
    if (leadingZeros <= 0) return QString::number(value);
    // "%n.nd": at least n digits, zero-filled, the sign in front of them.
    const QString digits = QString::number(qAbs(qint64(value)));
    const QString padded = digits.rightJustified(qMin(leadingZeros, kMostDigits), u'0');
    return value < 0 ? u'-' + padded : padded;
}

QString TZCounterLabel::CounterText() const
{
    return textBefore_ + FormatNumber(currentValue_, leadingZeros_) + textAfter_;
}

void TZCounterLabel::ResetCounter()
{
    currentValue_ = startingNumber_;
    labelsAtValue_ = 0;
    DeriveCaption(CounterText());
    update();
}

void TZCounterLabel::AdvanceCounter()
{
    if (repeatEach_ <= 0) return; // only a damaged file holds such a count: the number stays
    if (++labelsAtValue_ < repeatEach_) return;
    // The number wraps past 2147483647 to -2147483648, as 32-bit arithmetic does.
    currentValue_ = qint32(quint32(currentValue_) + 1u);
    labelsAtValue_ = 0;
    DeriveCaption(CounterText());
    update();
}

void TZCounterLabel::Loaded()
{
    // A file's stored caption gives way to the number its settings make.
    DeriveCaption(CounterText());
    TZBaseLabel::Loaded();
}

void TZCounterLabel::EditCounter()
{
    TGetCounter dialog;
    dialog.StartingNumber->setValue(startingNumber_);
    dialog.RepeatFor->setValue(repeatEach_);
    dialog.TextBefore->setText(textBefore_);
    dialog.TextAfter->setText(textAfter_);
    dialog.LeadingZeros->setValue(qBound(0, leadingZeros_, 9));
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    SetStartingnumber(dialog.StartingNumber->value());
    SetRepeatEach(dialog.RepeatFor->value());
    SetTextBefore(dialog.TextBefore->text());
    SetTextAfter(dialog.TextAfter->text());
    SetLeadingZeros(dialog.LeadingZeros->value());
    // The width is fitted to the text as it shows, leading zeros included.
    SetCaption(CounterText());
    if (Angle() == 0) {
        SetWidth(10);
        AutoGrow();
    }
    update();
    NotifyChanged();
}

void TZCounterLabel::BuildMenuItems(QMenu *menu)
{
    TZBaseLabel::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Counter Settings"), this, [this] { EditCounter(); });
    AddRotationMenu(menu);
}
