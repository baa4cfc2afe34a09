#pragma once
#include "objects/common/baselabel.h"

// A text label whose text is a number that goes up from one printed label to the next: the
// number between a text before and a text after it, at least LeadingZeros digits long.
class TZCounterLabel : public TZBaseLabel
{
    Q_OBJECT
    // Written always, whatever their values: they have no declared defaults.
    Q_PROPERTY(QString TextBefore READ TextBefore WRITE SetTextBefore)
    Q_PROPERTY(QString TextAfter READ TextAfter WRITE SetTextAfter)
    Q_PROPERTY(qint32 Startingnumber READ Startingnumber WRITE SetStartingnumber)
    Q_PROPERTY(qint32 RepeatEach READ RepeatEach WRITE SetRepeatEach)
    Q_PROPERTY(qint32 LeadingZeros READ LeadingZeros WRITE SetLeadingZeros)

public:
    Q_INVOKABLE explicit TZCounterLabel(QWidget *parent = nullptr);

    QString TextBefore() const { return textBefore_; }
    void SetTextBefore(const QString &text);
    QString TextAfter() const { return textAfter_; }
    void SetTextAfter(const QString &text);
    qint32 Startingnumber() const { return startingNumber_; }
    // A changed start begins the run again.
    void SetStartingnumber(qint32 number);
    qint32 RepeatEach() const { return repeatEach_; }
    void SetRepeatEach(qint32 count);
    qint32 LeadingZeros() const { return leadingZeros_; }
    void SetLeadingZeros(qint32 digits);

    qint32 CurrentValue() const { return currentValue_; }
    // The number as the label shows it: at least LeadingZeros digits, a minus sign before them.
    static QString FormatNumber(qint32 value, qint32 leadingZeros);
    // The caption for the current value.
    QString CounterText() const;

    void Loaded() override;
    void ResetCounter() override;
    void AdvanceCounter() override;
    // The settings dialog; OK takes its values and fits the label to the new text.
    void EditCounter();
    void EditAfterCreate() override { EditCounter(); }

protected:
    void BuildMenuItems(QMenu *menu) override;

private:
    QString textBefore_;
    QString textAfter_;
    qint32 startingNumber_ = 1;
    qint32 repeatEach_ = 1;
    qint32 leadingZeros_ = 0;
    qint32 currentValue_ = 1;
    qint32 labelsAtValue_ = 0;
};
