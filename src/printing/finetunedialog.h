#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// Shifts all printed labels, or stretches the distances between them, in steps of 1/32 inch.
class TPrintFineTune : public QDialog
{
    Q_OBJECT
public:
    // Top margin, left margin, vertical spacing, horizontal spacing, in 1/32 inch.
    explicit TPrintFineTune(const QList<int> &values, QWidget *parent = nullptr);

    QList<int> Values() const { return values_; }
    // "Decrease by 3/32"", "None", "Increase by 5/32"".
    static QString ValueText(int value);

    QList<QToolButton *> UpArrows, DownArrows;
    QList<QLabel *> ValueLabels; // lTopMarginNudge, LLeftMarginNudge, LVerticalSpacing, LHorizontalSpacing
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *DefaultButton;

private:
    void ShowValues();

    QList<int> values_;
};
