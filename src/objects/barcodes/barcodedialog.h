#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TColorCombo;
class TZBarcodeLabel;

// "Barcode Properties": the symbology, the data and the options the chosen symbology has, on a
// live sample. The object copies the sample back on OK; Cancel changes nothing.
class TBarcodeProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TBarcodeProperties(const TZBarcodeLabel &object, QWidget *parent = nullptr);

    QComboBox *SymbologyCombo;
    QLineEdit *DataEdit;
    QWidget *SampleFrame;
    TZBarcodeLabel *Sample;
    QLabel *ProblemLabel;
    QCheckBox *ShowTextCheck;
    QPushButton *FontButton;
    QCheckBox *CheckDigitCheck;
    QComboBox *ErrorCorrectionCombo;
    QComboBox *SizeCombo;
    TColorCombo *BarColorCombo;
    TColorCombo *BackColorCombo;
    QCheckBox *TransparentCheck;
    QComboBox *AngleCombo;
    QRadioButton *FitButton;
    QRadioButton *ModuleButton;
    QDoubleSpinBox *ModuleWidthSpin;
    QPushButton *OkButton;
    QPushButton *CancelButton;

private:
    QWidget *optionsBox_;     // shows only the options the symbology has
    QFormLayout *optionRows_;
    // Shows the options the sample's symbology has, with the sample's values, and hides the rest.
    void ShowOptions();
    // Writes the sample's problem (or nothing) under it.
    void ShowProblem();
};
