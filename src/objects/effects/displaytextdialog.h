#pragma once
#include <QDialog>
#include <QImage>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class TColorCombo;
class TFontSizeSpinButton;
class TZRivadErur;

// "RivadErur Properties": the text, its fill, outline, shadow and font on a live sample that
// fits itself to its text. The object copies the sample back on OK; Cancel changes nothing.
class TRivadErurProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TRivadErurProperties(const TZRivadErur &object, QWidget *parent = nullptr);

    QLineEdit *CaptionText;
    QComboBox *SurfaceTypeCombo;
    QComboBox *FillDirectionCombo;
    TColorCombo *GradientFromcolorButton;
    TColorCombo *GradientToColorButton;
    TColorCombo *FontColorButton;
    QPushButton *LoadImageButton;
    TColorCombo *OutlineColorButton;
    QComboBox *OutlineStyleCombo;
    QSpinBox *OutLineWidthSpinner;
    TColorCombo *ShadowColorButton;
    QComboBox *ShadowOrientationCombo;
    QSpinBox *ShadowDepthSpinner;
    QPushButton *Fontbutton;
    QPushButton *SelectSymbolbutton;
    TFontSizeSpinButton *RapidChangeFontSize;
    QWidget *FillPanel, *FontcolorPanel, *ImagePanel;
    QWidget *SamplePanel;
    TZRivadErur *Sample;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    // Fits the sample to its text 200 ms after the text last changed.
    QTimer *FitTimer;

    QString TexturePath() const { return texturePath_; }
    void LoadTexture();
    void SelectFont();
    // The symbol picker: OK makes the chosen character the text, in its font.
    void SelectSymbol();

private:
    void TakeSampleValues();
    void UpdatePanels();
    void ShowFontFace();

    QString texturePath_;
    QImage lastUsedImage_;
    bool captionPending_ = false;
};
