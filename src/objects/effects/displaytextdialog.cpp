/*
 * Builds the properties dialog for the display text object around Sample, a separate display-text
 * object that starts as a copy of the edited object; every control writes straight into Sample, so
 * the preview changes as the user works. The constructor lays out the controls, copies the object
 * into the sample, loads the controls from the sample, and only then connects the signals. Caption
 * edits are fitted by a polling timer; changes to font, symbol, texture, surface and font size fit
 * the sample at once. UpdatePanels shows the option panel that the current surface needs, and
 * lastUsedImage_ keeps the texture across surface switches.
 */
#include "objects/effects/displaytextdialog.h"

#include "help/whatsthis.h"
#include "objects/common/dialogparts.h"
#include "objects/common/insertfield.h"
#include "objects/effects/displaytext.h"
#include "objects/pictures/texturebrowser.h"
#include "objects/text/symbolfonts.h"
#include "objects/text/symbolpicker.h"
#include "platform/codepage.h"
#include "platform/colorcombo.h"
#include "platform/commondialogs.h"
#include "platform/dialogbuttons.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

// texturePath_ starts at the object's last texture file and follows each texture loaded here;
// TexturePath() reads it back.
TRivadErurProperties::TRivadErurProperties(const TZRivadErur &object, QWidget *parent)
    : QDialog(parent), texturePath_(object.LastBitmapFileNameandPath())
{
    setWindowTitle(QStringLiteral("RivadErur Properties"));
    auto *column = new QVBoxLayout(this);

    auto *textRow = new QHBoxLayout;
    CaptionText = new QLineEdit(this);
    CaptionText->setObjectName(QStringLiteral("CaptionText"));
    Fontbutton = new QPushButton(QStringLiteral("Select Font"), this);
    Fontbutton->setObjectName(QStringLiteral("Fontbutton"));
    SelectSymbolbutton = new QPushButton(QStringLiteral("Select Symbol"), this);
    SelectSymbolbutton->setObjectName(QStringLiteral("SelectSymbolbutton"));
    RapidChangeFontSize = new TFontSizeSpinButton(this);
    auto *textForm = new QFormLayout;
    textForm->addRow(QStringLiteral("Text"), CaptionText);
    textRow->addLayout(textForm, 1);
    textRow->addWidget(RapidChangeFontSize);
    textRow->addWidget(Fontbutton);
    textRow->addWidget(SelectSymbolbutton);
    column->addLayout(textRow);

    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    auto *controls = new QVBoxLayout;
    row->addLayout(controls);
    auto *surfaceForm = new QFormLayout;
    // The items follow TSurfaceType's order (Normal is stNormal, Texture is stBrushImage, and so
    // on), because the handler casts the index straight to the enum.
    SurfaceTypeCombo = ChoiceList(this, QStringLiteral("SurfaceTypeCombo"), {"Normal", "Transparent", "Texture", "Gradient Fill"});
    surfaceForm->addRow(QStringLiteral("Surface Type"), SurfaceTypeCombo);
    controls->addLayout(surfaceForm);
    QFormLayout *form;
    FillPanel = OptionPanel(this, QStringLiteral("FillPanel"), &form);
    // As with the surface list, the items match TFillDirection one to one: index 0 "Up" is gdUp
    // and index 3 "Right" is gdRight.
    FillDirectionCombo = ChoiceList(FillPanel, QStringLiteral("FillDirectionCombo"), {"Up", "Down", "Left", "Right"});
    GradientFromcolorButton = ColorChoice(FillPanel, QStringLiteral("GradientFromcolorButton"));
    GradientToColorButton = ColorChoice(FillPanel, QStringLiteral("GradientToColorButton"));
    form->addRow(QStringLiteral("Fill Direction"), FillDirectionCombo);
    form->addRow(QStringLiteral("From Color"), GradientFromcolorButton);
    form->addRow(QStringLiteral("To Color"), GradientToColorButton);
    controls->addWidget(FillPanel);
    FontcolorPanel = OptionPanel(this, QStringLiteral("FontcolorPanel"), &form);
    FontColorButton = ColorChoice(FontcolorPanel, QStringLiteral("FontColorButton"));
    form->addRow(QStringLiteral("Font Color"), FontColorButton);
    controls->addWidget(FontcolorPanel);
    ImagePanel = OptionPanel(this, QStringLiteral("ImagePanel"), &form);
    LoadImageButton = new QPushButton(QStringLiteral("Load Texture"), ImagePanel);
    LoadImageButton->setObjectName(QStringLiteral("LoadImageButton"));
    form->addRow(LoadImageButton);
    controls->addWidget(ImagePanel);

    auto *lineForm = new QFormLayout;
    // The orientation captions follow TShadowOrientation's order, so index 3 "Down and Right" is
    // sdDownRight.
    const TOutlineAndShadow lines = OutlineAndShadowRows(
        this, lineForm, QStringLiteral("Button"), {"None", "Right", "Left", "Down and Right", "Down and Left", "Down"});
    OutlineColorButton = lines.outlineColor;
    OutlineStyleCombo = lines.outlineStyle;
    OutLineWidthSpinner = lines.outlineWidth;
    ShadowColorButton = lines.shadowColor;
    ShadowOrientationCombo = lines.shadowOrientation;
    ShadowDepthSpinner = lines.shadowDepth;
    controls->addLayout(lineForm);
    controls->addStretch(1);

    // SetBounds comes before CopyFrom, so the copied settings are applied to an object that
    // already has a size.
    Sample = new TZRivadErur;
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->SetBounds(0, 0, 100, 100);
    Sample->CopyFrom(object);
    QWidget *sampleGroup = SampleGroup(this, QStringLiteral("SamplePanel"), Sample, QPoint(0, 0), QSize(320, 160), &SamplePanel);
    row->addWidget(sampleGroup, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcDisplayText);
    AddInsertField(this, buttons.row);

    AttachWhatsThis(this, QStringLiteral("TRivadErurProperties"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, [this] { AcceptUnlessEmpty(this, CaptionText); });

    // The timer polls every 200 ms instead of fitting on each keystroke. Typing five letters
    // within one tick sets captionPending_ five times but fits only once.
    FitTimer = new QTimer(this);
    FitTimer->setInterval(200);
    connect(FitTimer, &QTimer::timeout, this, [this] {
        if (!captionPending_) return;
        // Stopping and restarting makes the next 200 ms count from the end of this fit.
        FitTimer->stop();
        Sample->FitToText();
        // The sample's parent may not be made smaller than the fitted sample, so the layout cannot
        // shrink the area that holds the text below the text's size.
        Sample->parentWidget()->setMinimumSize(Sample->Width(), Sample->Height());
        captionPending_ = false;
        FitTimer->start();
    });
    FitTimer->start();

    // This runs before any connect below, so filling the controls from the sample neither writes
    // back into the sample nor marks the caption pending.
    TakeSampleValues();

    connect(CaptionText, &QLineEdit::textChanged, this, [this](const QString &text) {
        Sample->SetCaption(text);
        // No fit here; the next timer tick does it.
        captionPending_ = true;
    });
    connect(SurfaceTypeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        Sample->SetSurfaceType(static_cast<TZRivadErur::TSurfaceType>(index));
        // Leaving Texture empties the sample's texture, so coming back reapplies the last one this
        // dialog saw. If there was none, a null QImage is set and the texture stays empty.
        if (Sample->SurfaceType() == TZRivadErur::stBrushImage) Sample->Image()->SetImage(lastUsedImage_);
        Sample->FitToText();
        UpdatePanels();
    });
    connect(FillDirectionCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { Sample->SetFillDirection(static_cast<TZRivadErur::TFillDirection>(index)); });
    connect(GradientFromcolorButton, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetGradientFromColor(color); });
    connect(GradientToColorButton, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetGradientToColor(color); });
    connect(FontColorButton, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->Font()->SetColor(color); });
    connect(LoadImageButton, &QPushButton::clicked, this, &TRivadErurProperties::LoadTexture);
    connect(OutlineColorButton, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetOutlineColor(color); });
    connect(OutlineStyleCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { Sample->SetOutlineStyle(static_cast<TPen::TPenStyle>(index)); });
    // The spinner connects straight to the sample's setter, with Sample as the receiver.
    connect(OutLineWidthSpinner, &QSpinBox::valueChanged, Sample, &TZRivadErur::SetOutlineWidth);
    connect(ShadowColorButton, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->SetShadowcolor(color); });
    connect(ShadowOrientationCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { Sample->SetShadowOrientation(static_cast<TZRivadErur::TShadowOrientation>(index)); });
    connect(ShadowDepthSpinner, &QSpinBox::valueChanged, Sample, &TZRivadErur::SetShadowDepth);
    connect(Fontbutton, &QPushButton::clicked, this, &TRivadErurProperties::SelectFont);
    connect(SelectSymbolbutton, &QPushButton::clicked, this, &TRivadErurProperties::SelectSymbol);
    // Each click steps the size through SteppedSize and fits the sample at once, without waiting
    // for the timer.
    connect(RapidChangeFontSize, &TFontSizeSpinButton::Stepped, this, [this](bool up) {
        Sample->Font()->SetSize(TFontSizeSpinButton::SteppedSize(Sample->Font()->Size(), up));
        Sample->FitToText();
    });
}

// Copies the sample's current settings into the controls and records any texture it has, so the
// dialog opens showing what the object holds.
void TRivadErurProperties::TakeSampleValues()
{
    SurfaceTypeCombo->setCurrentIndex(Sample->SurfaceType());
    FillDirectionCombo->setCurrentIndex(Sample->FillDirection());
    GradientFromcolorButton->SetColor(Sample->GradientFromColor());
    GradientToColorButton->SetColor(Sample->GradientToColor());
    FontColorButton->SetColor(Sample->Font()->Color());
    OutlineColorButton->SetColor(Sample->OutlineColor());
    // A style past the last entry in the combo shows the first entry instead of leaving no
    // selection: with 5 entries, style 6 shows index 0.
    OutlineStyleCombo->setCurrentIndex(Sample->OutlineStyle() < OutlineStyleCombo->count() ? int(Sample->OutlineStyle()) : 0);
    OutLineWidthSpinner->setValue(Sample->OutlineWidth());
    ShadowColorButton->SetColor(Sample->Shadowcolor());
    ShadowOrientationCombo->setCurrentIndex(Sample->ShadowOrientation());
    ShadowDepthSpinner->setValue(Sample->ShadowDepth());
    UpdatePanels();
    // Only a texture with pixels is recorded, so a sample without a texture leaves lastUsedImage_
    // null.
    if (Sample->Image()->Image().width() > 0) lastUsedImage_ = Sample->Image()->Image();
    CaptionText->setText(Sample->Caption());
    ShowFontFace();
}

// At most one panel is visible. The Transparent surface shows none of them.
void TRivadErurProperties::UpdatePanels()
{
    FillPanel->setVisible(Sample->SurfaceType() == TZRivadErur::stGradientFill);
    ImagePanel->setVisible(Sample->SurfaceType() == TZRivadErur::stBrushImage);
    FontcolorPanel->setVisible(Sample->SurfaceType() == TZRivadErur::stNormal);
}

// Only the font family changes, so the edit keeps its own size and style while showing the caption
// in the sample's typeface.
void TRivadErurProperties::ShowFontFace()
{
    QFont face = CaptionText->font();
    face.setFamilies({Sample->Font()->Name()});
    CaptionText->setFont(face);
}

// BrowseTexture starts from the sample and the last texture path. When it returns a choice, the
// texture, the remembered image and the path are all updated together.
void TRivadErurProperties::LoadTexture()
{
    if (const auto chosen = BrowseTexture(*Sample, texturePath_, this)) {
        Sample->Image()->SetImage(chosen->texture);
        lastUsedImage_ = chosen->texture;
        texturePath_ = chosen->fileName;
    }
    Sample->FitToText();
    Sample->update();
}

void TRivadErurProperties::SelectFont()
{
    QFont initial = Sample->Font()->ToQFont();
    // QFont does not take point sizes below 1, so a size of 0 or less opens the font dialog at 1
    // point.
    initial.setPointSize(qMax(1, Sample->Font()->Size()));
    if (const std::optional<QFont> chosen = ChooseFont(initial)) {
        Sample->ApplyFont(*chosen);
        Sample->FitToText();
        ShowFontFace();
    }
}

void TRivadErurProperties::SelectSymbol()
{
    TGetSymbol picker(this);
    picker.setWindowTitle(QStringLiteral("Symbol Selector"));
    // A text already in a symbol font opens there; other text opens at the picker's own choice.
    if (SymbolFontChoices().contains(Sample->Font()->Name(), Qt::CaseInsensitive)) {
        QFont grid = picker.GridFont();
        grid.setFamilies({Sample->Font()->Name()});
        picker.SetGridFont(grid);
        picker.SetSampleFont(Sample->Font()->ToQFont());
    }
    // A cancelled picker or a code below 32 leaves everything unchanged. Otherwise the single byte
    // is turned into text through the code page.
    if (ExecDialog(picker) != QDialog::Accepted || picker.SelectedCode() < 32) return;
    const char byte = char(picker.SelectedCode());
    CaptionText->setText(FromCodePage(&byte, 1));
    // The family comes from the picker's sample font, so the character is shown in the font it was
    // chosen in. setText above has already set the caption, and FitToText fits it now rather than
    // on the next tick.
    Sample->Font()->SetName(picker.SampleFont().family());
    Sample->FitToText();
    Sample->update();
    ShowFontFace();
}
