#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// The settings of a counter label: the starting number, how many labels show each number, the
// texts around it and the leading zeros.
class TGetCounter : public QDialog
{
    Q_OBJECT
public:
    explicit TGetCounter(QWidget *parent = nullptr);

    QSpinBox *StartingNumber;
    QSpinBox *RepeatFor;
    QLineEdit *TextBefore;
    QLineEdit *TextAfter;
    QSpinBox *LeadingZeros;
    QPushButton *OkButton;
    QPushButton *CancelButton;
};
