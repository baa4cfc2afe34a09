#pragma once
#include <QDialog>
#include <QImage>

class QComboBox;
class QPushButton;
class QSpinBox;
class TColorCombo;
class TRuzerUvevo;

// "Super Shape Properties": every property of one shape, applied at once to a live sample.
// The shape copies the sample back on OK; Cancel leaves the shape as it was.
class TRuzerUvevoProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TRuzerUvevoProperties(const TRuzerUvevo &object, QWidget *parent = nullptr);

    QComboBox *ShapeCombo;
    QSpinBox *PointsOnStar;
    QSpinBox *PercentinVector;
    QSpinBox *RoundPercent;
    QComboBox *SurfaceTypeCombo;
    TColorCombo *BackGroundColorCombo;
    QComboBox *FillDirectionCombo;
    TColorCombo *BackGroundColorCombo2;
    TColorCombo *GradientToColorCombo;
    QPushButton *LoadImageButton;
    TColorCombo *OutlineColorCombo;
    QComboBox *OutlineStyleCombo;
    QSpinBox *OutLineWidthSpinner;
    TColorCombo *ShadowColorCombo;
    QComboBox *ShadowOrientationCombo;
    QSpinBox *ShadowDepthSpinner;
    QWidget *StarPanel, *RRPanel, *PatternPanel, *FillPanel, *ImagePanel;
    QWidget *SampleBox;
    TRuzerUvevo *Sample;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // The texture file last loaded; the browser reopens there.
    QString TexturePath() const { return texturePath_; }
    // Runs the texture browser; OK gives the sample the texture chosen there.
    void LoadTexture();

private:
    void TakeSampleValues();
    void UpdatePanels();

    QString texturePath_;
    QImage lastUsedImage_; // brings the texture back when the surface returns to "Texture"
};
