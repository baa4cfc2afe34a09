#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TColorCombo;
class TFontSizeSpinButton;
class TZPRoruveVeze;

// "RoruveVeze Properties": the text, its arc and its font on a live sample that can be shown
// smaller. The object copies the sample back on OK; Cancel changes nothing.
class TRoruveVezeProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TRoruveVezeProperties(const TZPRoruveVeze &object, QWidget *parent = nullptr);

    QLineEdit *CaptionText;
    QWidget *Panel1;
    TZPRoruveVeze *Sample;
    QSlider *DegreesBar;
    QSlider *StartingAngleBar;
    QLabel *DegreesLabel;
    QLabel *StartingAngleLabel;
    QCheckBox *cbDrawLettersAngled;
    QCheckBox *cbMirrored;
    TColorCombo *FontColorButton;
    QPushButton *Fontbutton;
    TFontSizeSpinButton *RapidChangeFontSize;
    QPushButton *ZoomPlusButton;
    QPushButton *ZoomMinusButton;
    QLabel *ZoomLabel;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    void SelectFont();
    // Shows the sample a tenth larger (up to 100 %) or smaller (down to 50 %).
    void ZoomSample(bool larger);

private:
    void ShowSliderValues();
};
