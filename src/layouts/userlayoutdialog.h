#pragma once
#include <QDialog>

#include <QDoubleSpinBox>

class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// A number edit that keeps its value exactly but shows it with a given number of decimals.
class TNumericEdit : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit TNumericEdit(QWidget *parent = nullptr);
    int ShownDecimals() const { return shown_; }
    void SetShownDecimals(int decimals);

protected:
    QString textFromValue(double value) const override;

private:
    int shown_ = 3;
};

// A layout of the user's own, typed in inches or millimetres. The working layout is always in
// inches, in single precision; the caller fills it before showing the dialog and reads it after OK.
class TUserEditLabelLayout : public QDialog
{
    Q_OBJECT
public:
    explicit TUserEditLabelLayout(QWidget *parent = nullptr);

    float LabelHeight = 1, LabelWidth = 2.65f;
    qint32 NumberAcross = 1, NumberDown = 1;
    float TopMargin = 0, LeftMargin = 0, HorizontalPitch = 0, VerticalPitch = 0, PageWidth = 8.5f, PageHeight = 11;
    QString PaperSize = QStringLiteral("LTR");
    QString LabelShape = QStringLiteral("RR");

    QRadioButton *Inchesbutton;
    QRadioButton *MMButton;
    TNumericEdit *elblwidth, *elblHeight, *eHorizPitch, *eVertPitch, *eleftmarg, *etopmarg, *esheetwidth, *esheetdepth;
    QSpinBox *enbracross, *enbrdown;
    QComboBox *epapersize;
    QComboBox *eLabelShape;
    QPushButton *OKButton;
    QPushButton *Cancelbutton;

    // The checks on the working layout; shows the first failure and returns false.
    bool ValidLabel();
    // True when the labels fit on the paper, or the user keeps a layout that runs off it.
    bool LabelsFitOrKept();
    void OkButtonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<TNumericEdit *> Edits() const;
    void ShowUnit(bool millimetres, double factor);
    void epapersizeClick(int index);

    bool firstActivation_ = true;
};
