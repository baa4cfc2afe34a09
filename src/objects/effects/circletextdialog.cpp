/*
 * Builds the properties dialog around a live sample. It has a caption field, two four-position
 * sliders for the arc's span and starting point, angled and mirrored boxes, font colour, font and
 * size controls, and buttons that shrink or enlarge the sample. The sample starts as a copy of the
 * edited object, and the controls are set from it. Only then are the controls connected, each
 * writing into the sample alone. The caller reads the sample back after OK, and zooming changes
 * only the sample's zoom and the percentage shown.
 */
#include "objects/effects/circletextdialog.h"

#include "help/whatsthis.h"
#include "objects/common/dialogparts.h"
#include "objects/common/insertfield.h"
#include "objects/effects/circletext.h"
#include "platform/colorcombo.h"
#include "platform/commondialogs.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"
#include "platform/numeric.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// A slider of four positions, one per quarter turn: position p stands for enum value p - 1 and for
// p times 90 degrees, and a page step moves one quarter.
QSlider *QuarterTurns(QWidget *parent, const QString &name)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(1, 4);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    return bar;
}
} // namespace

TRoruveVezeProperties::TRoruveVezeProperties(const TZPRoruveVeze &object, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("RoruveVeze Properties"));
    auto *column = new QVBoxLayout(this);
    auto *textForm = new QFormLayout;
    CaptionText = new QLineEdit(this);
    CaptionText->setObjectName(QStringLiteral("CaptionText"));
    textForm->addRow(QStringLiteral("Text"), CaptionText);
    column->addLayout(textForm);

    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    auto *controls = new QFormLayout;
    row->addLayout(controls);
    DegreesBar = QuarterTurns(this, QStringLiteral("DegreesBar"));
    DegreesLabel = new QLabel(this);
    DegreesLabel->setObjectName(QStringLiteral("DegreesLabel"));
    StartingAngleBar = QuarterTurns(this, QStringLiteral("StartingAngleBar"));
    StartingAngleLabel = new QLabel(this);
    StartingAngleLabel->setObjectName(QStringLiteral("StartingAngleLabel"));
    controls->addRow(QStringLiteral("Arc"), DegreesBar);
    controls->addRow(QString(), DegreesLabel);
    controls->addRow(QStringLiteral("Starting Angle"), StartingAngleBar);
    controls->addRow(QString(), StartingAngleLabel);
    cbDrawLettersAngled = new QCheckBox(QStringLiteral("Angled Characters"), this);
    cbDrawLettersAngled->setObjectName(QStringLiteral("cbDrawLettersAngled"));
    cbMirrored = new QCheckBox(QStringLiteral("Mirrored"), this);
    cbMirrored->setObjectName(QStringLiteral("cbMirrored"));
    controls->addRow(cbDrawLettersAngled);
    controls->addRow(cbMirrored);
    FontColorButton = ColorChoice(this, QStringLiteral("FontColorButton"));
    controls->addRow(QStringLiteral("Font Color"), FontColorButton);
    auto *fontRow = new QHBoxLayout;
    Fontbutton = new QPushButton(QStringLiteral("Select Font"), this);
    Fontbutton->setObjectName(QStringLiteral("Fontbutton"));
    RapidChangeFontSize = new TFontSizeSpinButton(this);
    fontRow->addWidget(Fontbutton);
    fontRow->addWidget(RapidChangeFontSize);
    controls->addRow(fontRow);
    auto *zoomRow = new QHBoxLayout;
    ZoomMinusButton = new QPushButton(QStringLiteral("-"), this);
    ZoomMinusButton->setObjectName(QStringLiteral("ZoomMinusButton"));
    ZoomLabel = new QLabel(QStringLiteral("100%"), this);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ZoomLabel->setAlignment(Qt::AlignCenter);
    ZoomPlusButton = new QPushButton(QStringLiteral("+"), this);
    ZoomPlusButton->setObjectName(QStringLiteral("ZoomPlusButton"));
    zoomRow->addWidget(ZoomMinusButton);
    zoomRow->addWidget(ZoomLabel);
    zoomRow->addWidget(ZoomPlusButton);
    controls->addRow(QStringLiteral("Sample Size"), zoomRow);

    // The sample is made without a parent and handed to SampleGroup. Its bounds start at 0,0, and
    // CopyFrom then takes the object's size while keeping that position.
    Sample = new TZPRoruveVeze;
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->SetBounds(0, 0, 100, 100);
    Sample->CopyFrom(object);
    QWidget *sampleGroup = SampleGroup(this, QStringLiteral("Panel1"), Sample, QPoint(0, 0), QSize(260, 200), &Panel1);
    row->addWidget(sampleGroup, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcCircleText);
    AddInsertField(this, buttons.row);

    AttachWhatsThis(this, QStringLiteral("TRoruveVezeProperties"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    // OK goes through AcceptUnlessEmpty with the caption field rather than accepting at once.
    connect(OkButton, &QPushButton::clicked, this, [this] { AcceptUnlessEmpty(this, CaptionText); });

    // The controls are filled from the sample before any signal is connected, so setting them
    // writes nothing back. A slider position is the enum value plus one: dg360 is position 4,
    // shown as 360 degrees.
    DegreesBar->setValue(int(Sample->Degrees()) + 1);
    StartingAngleBar->setValue(int(Sample->StartingVector()) + 1);
    ShowSliderValues();
    cbDrawLettersAngled->setChecked(Sample->DrawLettersAngled());
    cbMirrored->setChecked(Sample->Mirror());
    FontColorButton->SetColor(Sample->Font()->Color());
    CaptionText->setText(Sample->Caption());

    // From here on, each control writes straight into the sample; the edited object changes only
    // when the caller copies the sample after OK.
    connect(CaptionText, &QLineEdit::textChanged, Sample, &TZPRoruveVeze::SetCaption);
    connect(DegreesBar, &QSlider::valueChanged, this, [this](int position) {
        Sample->SetDegrees(TZPRoruveVeze::TDegrees(position - 1));
        ShowSliderValues();
    });
    connect(StartingAngleBar, &QSlider::valueChanged, this, [this](int position) {
        Sample->SetStartingVector(TZPRoruveVeze::TDegrees(position - 1));
        ShowSliderValues();
    });
    connect(cbDrawLettersAngled, &QCheckBox::toggled, Sample, &TZPRoruveVeze::SetDrawLettersAngled);
    connect(cbMirrored, &QCheckBox::toggled, Sample, &TZPRoruveVeze::SetMirror);
    connect(FontColorButton, &TColorCombo::ColorChanged, this, [this](qint32 color) { Sample->Font()->SetColor(color); });
    connect(Fontbutton, &QPushButton::clicked, this, &TRoruveVezeProperties::SelectFont);
    // The new size steps from the sample's current size, up or down as the spin button reports.
    connect(RapidChangeFontSize, &TFontSizeSpinButton::Stepped, this, [this](bool up) {
        Sample->Font()->SetSize(TFontSizeSpinButton::SteppedSize(Sample->Font()->Size(), up));
    });
    connect(ZoomPlusButton, &QPushButton::clicked, this, [this] { ZoomSample(true); });
    connect(ZoomMinusButton, &QPushButton::clicked, this, [this] { ZoomSample(false); });
}

void TRoruveVezeProperties::ShowSliderValues()
{
    // The label is the slider position times 90: position 2 reads 180 degrees.
    DegreesLabel->setText(QStringLiteral("%1 degrees").arg(DegreesBar->value() * 90));
    StartingAngleLabel->setText(QStringLiteral("%1 degrees").arg(StartingAngleBar->value() * 90));
}

void TRoruveVezeProperties::SelectFont()
{
    QFont initial = Sample->Font()->ToQFont();
    // As in the object's own font choice, a size below 1 reaches the font dialog as 1, and the
    // chosen font goes into the sample alone.
    initial.setPointSize(qMax(1, Sample->Font()->Size()));
    if (const std::optional<QFont> chosen = ChooseFont(initial)) Sample->ApplyFont(*chosen);
}

void TRoruveVezeProperties::ZoomSample(bool larger)
{
    // At either end a click is refused rather than clamped: at 1.0 the plus button does nothing,
    // and 0.6 less a tenth lands near 0.5, where the minus button stops.
    const float zoom = Sample->ZoomFactor();
    // Tenths in single precision, as the panel steps its zoom.
    if (larger && zoom < 1.0f) Sample->SetZoom(static_cast<float>(static_cast<long double>(zoom) + 0.1L));
    else if (!larger && zoom > 0.5f) Sample->SetZoom(static_cast<float>(static_cast<long double>(zoom) - 0.1L));
    // The percentage is rounded to a whole number, since a float zoom of 0.9f times 100 comes to
    // 89.99999… and would otherwise not read 90.
    ZoomLabel->setText(QStringLiteral("%1%").arg(RoundHalfEven(Sample->ZoomFactor() * 100.0L)));
}
