/*
 * Builds the super shape properties dialog around a live sample. The dialog has a shape section
 * and a surface section whose option panels show only for the current choice, rows for the outline
 * and shadow, and a copy of the edited object. The controls are first filled from the sample and
 * only then connected; from then on each control writes straight into the sample through its
 * setter, so the sample shows each edit as it is made. The caller reads Sample and TexturePath
 * once the dialog is accepted. lastUsedImage_ keeps the texture across surface changes, because
 * the sample's SetSurfaceType clears the bitmap for any other surface.
 */
#include "objects/shapes/supershapedialog.h"

#include "help/whatsthis.h"
#include "objects/common/dialogparts.h"
#include "objects/pictures/texturebrowser.h"
#include "objects/shapes/supershape.h"
#include "platform/colorcombo.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

// The texture browser starts from the object's last texture path.
TRuzerUvevoProperties::TRuzerUvevoProperties(const TRuzerUvevo &object, QWidget *parent)
    : QDialog(parent), texturePath_(object.LastBitmapFileNameandPath())
{
    setWindowTitle(QStringLiteral("Super Shape Properties"));
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    auto *controls = new QVBoxLayout;
    row->addLayout(controls);

    auto *shapeForm = new QFormLayout;
    // Entries follow TZPShapeType order up to Triangle Down, so an index converts straight to the
    // enum; the regular polygon has no entry.
    ShapeCombo = ChoiceList(this, QStringLiteral("ShapeCombo"),
                      {"Rectangle", "Round Rectangle", "Ellipse", "Diamond", "Star", "Triangle Left",
                       "Triangle Right", "Triangle Up", "Triangle Down"});
    shapeForm->addRow(QStringLiteral("Shape"), ShapeCombo);
    controls->addLayout(shapeForm);
    QFormLayout *form;
    StarPanel = OptionPanel(this, QStringLiteral("StarPanel"), &form);
    // Points run from 5 to 20, and the sample stores twice as many vectors.
    PointsOnStar = Spinner(StarPanel, QStringLiteral("PointsOnStar"), 5, 20);
    PercentinVector = Spinner(StarPanel, QStringLiteral("PercentinVector"), 0, 90, 5);
    form->addRow(QStringLiteral("Points On Star"), PointsOnStar);
    form->addRow(QStringLiteral("% of Inward Vector"), PercentinVector);
    controls->addWidget(StarPanel);
    RRPanel = OptionPanel(this, QStringLiteral("RRPanel"), &form);
    RoundPercent = Spinner(RRPanel, QStringLiteral("RoundPercent"), 0, 90, 5);
    form->addRow(QStringLiteral("Round Percentage"), RoundPercent);
    controls->addWidget(RRPanel);

    auto *surfaceForm = new QFormLayout;
    // Indexes follow TSurfaceType order, so Solid is stBrushPattern.
    SurfaceTypeCombo = ChoiceList(this, QStringLiteral("SurfaceTypeCombo"), {"Transparent", "Solid", "Texture", "Gradient Fill"});
    surfaceForm->addRow(QStringLiteral("Surface Type"), SurfaceTypeCombo);
    controls->addLayout(surfaceForm);
    PatternPanel = OptionPanel(this, QStringLiteral("PatternPanel"), &form);
    BackGroundColorCombo = ColorChoice(PatternPanel, QStringLiteral("BackGroundColorCombo"));
    form->addRow(QStringLiteral("Background Color"), BackGroundColorCombo);
    controls->addWidget(PatternPanel);
    FillPanel = OptionPanel(this, QStringLiteral("FillPanel"), &form);
    FillDirectionCombo = ChoiceList(FillPanel, QStringLiteral("FillDirectionCombo"), {"Up", "Down", "Left", "Right"});
    // The gradient's From colour is the shape's background colour, the same setting as the Solid
    // panel's combo.
    BackGroundColorCombo2 = ColorChoice(FillPanel, QStringLiteral("BackGroundColorCombo2"));
    GradientToColorCombo = ColorChoice(FillPanel, QStringLiteral("GradientToColorCombo"));
    form->addRow(QStringLiteral("Fill Direction"), FillDirectionCombo);
    form->addRow(QStringLiteral("From Color"), BackGroundColorCombo2);
    form->addRow(QStringLiteral("To Color"), GradientToColorCombo);
    controls->addWidget(FillPanel);
    ImagePanel = OptionPanel(this, QStringLiteral("ImagePanel"), &form);
    LoadImageButton = new QPushButton(QStringLiteral("Load Texture"), ImagePanel);
    LoadImageButton->setObjectName(QStringLiteral("LoadImageButton"));
    form->addRow(LoadImageButton);
    controls->addWidget(ImagePanel);

    auto *lineForm = new QFormLayout;
    // Shadow orientations are listed in TShadowOrient order, so an index converts directly to the
    // enum.
    const TOutlineAndShadow lines = OutlineAndShadowRows(this, lineForm, QStringLiteral("Combo"),
                                                         {"None", "Lower Right", "Upper Right", "Upper Left", "Lower Left"});
    OutlineColorCombo = lines.outlineColor;
    OutlineStyleCombo = lines.outlineStyle;
    OutLineWidthSpinner = lines.outlineWidth;
    ShadowColorCombo = lines.shadowColor;
    ShadowOrientationCombo = lines.shadowOrientation;
    ShadowDepthSpinner = lines.shadowDepth;
    controls->addLayout(lineForm);
    controls->addStretch(1);

    Sample = new TRuzerUvevo;
    Sample->setObjectName(QStringLiteral("Sample"));
    // CopyFrom copies the size after the properties. The copied shadow depth is therefore checked
    // against these 96 × 96 bounds (up to 48) before the sample takes the object's size.
    Sample->SetBounds(10, 10, 96, 96);
    Sample->CopyFrom(object);
    QWidget *sampleGroup = SampleGroup(this, QStringLiteral("SampleBox"), Sample, QPoint(10, 10), QSize(140, 140), &SampleBox);
    row->addWidget(sampleGroup, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcShapeProperties);

    AttachWhatsThis(this, QStringLiteral("TRuzerUvevoProperties"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    // The controls are filled before any connection exists, so setting them writes nothing back to
    // the sample.
    TakeSampleValues();

    // Every change goes to the sample at once.
    connect(ShapeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        Sample->SetShape(static_cast<TRuzerUvevo::TZPShapeType>(index));
        // A star may have changed its points and depth; the spinners show what it has now.
        const QSignalBlocker points(PointsOnStar), depth(PercentinVector);
        // The blockers keep these setValue calls from sending the values back. Without them, a
        // sample with 7 vectors would show 3 points and be reset to 6 vectors.
        PointsOnStar->setValue(Sample->Vectors() / 2);
        PercentinVector->setValue(Sample->InVectorPercent());
        UpdatePanels();
    });
    // Points become vectors, so 7 points set 14 vectors.
    connect(PointsOnStar, &QSpinBox::valueChanged, this, [this](int points) { Sample->SetVectors(points * 2); });
    connect(PercentinVector, &QSpinBox::valueChanged, Sample, &TRuzerUvevo::SetInVectorPercent);
    connect(RoundPercent, &QSpinBox::valueChanged, Sample, &TRuzerUvevo::SetRoundPerc);
    connect(SurfaceTypeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        Sample->SetSurfaceType(static_cast<TRuzerUvevo::TSurfaceType>(index));
        // Leaving Texture clears the sample's bitmap, so returning to Texture restores the last
        // texture used in this dialog.
        if (Sample->SurfaceType() == TRuzerUvevo::stBrushImage) Sample->Image()->SetImage(lastUsedImage_);
        UpdatePanels();
    });
    // The two background colour drop-downs are one setting.
    for (TColorCombo *combo : {BackGroundColorCombo, BackGroundColorCombo2}) {
        // Either combo sets the colour, and then both combos are set so they show the same colour.
        connect(combo, &TColorCombo::ColorChanged, this, [this](qint32 color) {
            Sample->SetBackColor(color);
            BackGroundColorCombo->SetColor(color);
            BackGroundColorCombo2->SetColor(color);
        });
    }
    connect(FillDirectionCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { Sample->SetFillDirection(static_cast<TRuzerUvevo::TFillDirection>(index)); });
    connect(GradientToColorCombo, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetGradientToColor(color); });
    connect(LoadImageButton, &QPushButton::clicked, this, &TRuzerUvevoProperties::LoadTexture);
    connect(OutlineColorCombo, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetOutlineColor(color); });
    connect(OutlineStyleCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { Sample->SetOutlineStyle(static_cast<TPen::TPenStyle>(index)); });
    connect(OutLineWidthSpinner, &QSpinBox::valueChanged, Sample, &TRuzerUvevo::SetOutlineWidth);
    connect(ShadowColorCombo, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetShadowColor(color); });
    connect(ShadowOrientationCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { Sample->SetShadowOrient(static_cast<TRuzerUvevo::TShadowOrient>(index)); });
    // SetShadowDepth refuses depths over half the sample's width or height.
    connect(ShadowDepthSpinner, &QSpinBox::valueChanged, Sample, &TRuzerUvevo::SetShadowDepth);
}

void TRuzerUvevoProperties::TakeSampleValues()
{
    // A shape with no entry, the regular polygon, leaves the combo with no selection.
    ShapeCombo->setCurrentIndex(Sample->Shape() < ShapeCombo->count() ? int(Sample->Shape()) : -1);
    PointsOnStar->setValue(Sample->Vectors() / 2);
    PercentinVector->setValue(Sample->InVectorPercent());
    RoundPercent->setValue(Sample->RoundPerc());
    // Surface type, fill direction and shadow orientation indexes are the enum values.
    SurfaceTypeCombo->setCurrentIndex(Sample->SurfaceType());
    FillDirectionCombo->setCurrentIndex(Sample->FillDirection());
    BackGroundColorCombo->SetColor(Sample->BackColor());
    BackGroundColorCombo2->SetColor(Sample->BackColor());
    GradientToColorCombo->SetColor(Sample->GradientToColor());
    OutlineColorCombo->SetColor(Sample->OutlineColor());
    // An outline style beyond the list shows the first entry.
    OutlineStyleCombo->setCurrentIndex(Sample->OutlineStyle() < OutlineStyleCombo->count() ? int(Sample->OutlineStyle()) : 0);
    OutLineWidthSpinner->setValue(Sample->OutlineWidth());
    ShadowColorCombo->SetColor(Sample->ShadowColor());
    ShadowOrientationCombo->setCurrentIndex(Sample->ShadowOrient());
    ShadowDepthSpinner->setValue(Sample->ShadowDepth());
    UpdatePanels();
    // Remembers the sample's texture so that switching surfaces can bring it back.
    lastUsedImage_ = Sample->Image()->Image();
}

void TRuzerUvevoProperties::UpdatePanels()
{
    // Each panel shows only for the shape or surface it serves; Transparent shows no surface
    // panel.
    StarPanel->setVisible(Sample->Shape() == TRuzerUvevo::zstStar);
    RRPanel->setVisible(Sample->Shape() == TRuzerUvevo::zstRoundRect);
    PatternPanel->setVisible(Sample->SurfaceType() == TRuzerUvevo::stBrushPattern);
    FillPanel->setVisible(Sample->SurfaceType() == TRuzerUvevo::stGradientFill);
    ImagePanel->setVisible(Sample->SurfaceType() == TRuzerUvevo::stBrushImage);
}

void TRuzerUvevoProperties::LoadTexture()
{
    // If the browser is cancelled, only the repaint below happens.
    if (const auto chosen = BrowseTexture(*Sample, texturePath_, this)) {
        Sample->Image()->SetImage(chosen->texture);
        lastUsedImage_ = chosen->texture;
        // ShowProperties copies this path to the shape after OK.
        texturePath_ = chosen->fileName;
    }
    // Repaints the sample whether or not a texture was chosen.
    Sample->update();
}
