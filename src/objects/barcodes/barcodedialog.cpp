/*
 * Builds the Barcode Properties dialog around a sample barcode that starts as a copy of the edited
 * object, and every control writes its value straight into that sample, which the caller reads
 * back after OK. The constructor sets each control from the object before any signal is connected,
 * so setting them up changes nothing. It then picks the symbology with signals blocked and calls
 * ShowOptions, which rebuilds the option controls for the sample's symbology. ShowOptions ends in
 * ShowProblem, which writes what would stop the sample from being drawn under the sample.
 */
#include "objects/barcodes/barcodedialog.h"

#include "help/whatsthis.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/barcodes/symbologies.h"
#include "objects/common/insertfield.h"
#include "platform/colorcombo.h"
#include "platform/commondialogs.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <zint.h>

namespace {

// The quarter turns offered by AngleCombo, with each angle stored as its item data so that
// findData can select the object's angle; SetAngle takes no other value.
const int kAngles[] = {0, 90, 180, 270};

} // namespace

TBarcodeProperties::TBarcodeProperties(const TZBarcodeLabel &object, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Barcode Properties"));
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    column->addLayout(form);

    SymbologyCombo = new QComboBox(this);
    SymbologyCombo->setObjectName(QStringLiteral("SymbologyCombo"));
    SymbologyCombo->setMaxVisibleItems(20);
    // A separator goes in wherever a common symbology is followed by one that is not; since this
    // flag starts true, a list that opens with an uncommon symbology gets a separator at the top.
    bool common = true;
    for (const TSymbology &symbology : Symbologies()) {
        if (common && !symbology.common) SymbologyCombo->insertSeparator(SymbologyCombo->count());
        common = symbology.common;
        SymbologyCombo->addItem(symbology.name, symbology.id);
    }
    if (!FindSymbology(object.Symbology())) // kept as read, and shown for what it is
        SymbologyCombo->addItem(QStringLiteral("Unknown (%1)").arg(object.Symbology()), object.Symbology());
    form->addRow(QStringLiteral("&Symbology"), SymbologyCombo);
    DataEdit = new QLineEdit(object.Data(), this);
    DataEdit->setObjectName(QStringLiteral("DataEdit"));
    form->addRow(QStringLiteral("&Data"), DataEdit);

    // The sample: a copy of the object.
    SampleFrame = new QWidget(this);
    SampleFrame->setObjectName(QStringLiteral("SampleFrame"));
    // Object sizes are compared with this fixed frame, so the frame's size decides how much of a
    // large sample is visible.
    SampleFrame->setFixedSize(360, 150);
    SampleFrame->setAutoFillBackground(true);
    Sample = new TZBarcodeLabel(SampleFrame);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->CopyFrom(object);
    // At the object's own size, so that it fits or not as the object does; the frame shows its middle.
    QRect sampleBounds(QPoint(0, 0), object.size());
    // Centring can give a negative origin: an object 480 wide gets left edge 179 - 479/2 = -60 in
    // the 360-wide frame, so 60 pixels are cut off on each side.
    sampleBounds.moveCenter(SampleFrame->rect().center());
    Sample->setGeometry(sampleBounds);
    column->addWidget(SampleFrame, 0, Qt::AlignHCenter);
    ProblemLabel = new QLabel(this);
    ProblemLabel->setObjectName(QStringLiteral("ProblemLabel"));
    ProblemLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    ProblemLabel->setWordWrap(true);
    column->addWidget(ProblemLabel);

    // Kept in members so that ShowOptions can hide single rows and the whole box.
    auto *options = optionsBox_ = new QGroupBox(QStringLiteral("Options"), this);
    auto *optionForm = optionRows_ = new QFormLayout(options);
    ShowTextCheck = new QCheckBox(QStringLiteral("Show the &text under the bars"), options);
    ShowTextCheck->setObjectName(QStringLiteral("ShowTextCheck"));
    FontButton = new QPushButton(QStringLiteral("&Font..."), options);
    FontButton->setObjectName(QStringLiteral("FontButton"));
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(ShowTextCheck);
    textRow->addWidget(FontButton);
    textRow->addStretch(1);
    // A row given only a layout spans both columns of the form, with no label.
    optionForm->addRow(textRow);
    CheckDigitCheck = new QCheckBox(QStringLiteral("Add a &check digit"), options);
    CheckDigitCheck->setObjectName(QStringLiteral("CheckDigitCheck"));
    optionForm->addRow(CheckDigitCheck);
    ErrorCorrectionCombo = new QComboBox(options);
    ErrorCorrectionCombo->setObjectName(QStringLiteral("ErrorCorrectionCombo"));
    optionForm->addRow(QStringLiteral("&Error correction"), ErrorCorrectionCombo);
    SizeCombo = new QComboBox(options);
    SizeCombo->setObjectName(QStringLiteral("SizeCombo"));
    optionForm->addRow(QStringLiteral("Si&ze"), SizeCombo);
    column->addWidget(options);

    auto *look = new QFormLayout;
    BarColorCombo = new TColorCombo(this);
    BarColorCombo->setObjectName(QStringLiteral("BarColorCombo"));
    BarColorCombo->SetColor(object.BarColor());
    BackColorCombo = new TColorCombo(this);
    BackColorCombo->setObjectName(QStringLiteral("BackColorCombo"));
    BackColorCombo->SetColor(object.BackColor());
    TransparentCheck = new QCheckBox(QStringLiteral("T&ransparent"), this);
    TransparentCheck->setObjectName(QStringLiteral("TransparentCheck"));
    TransparentCheck->setChecked(object.Transparent());
    auto *colours = new QHBoxLayout;
    colours->addWidget(BarColorCombo);
    colours->addWidget(new QLabel(QStringLiteral("on"), this));
    colours->addWidget(BackColorCombo);
    colours->addWidget(TransparentCheck);
    auto *barsLabel = new QLabel(QStringLiteral("&Bars"), this);
    barsLabel->setBuddy(BarColorCombo);
    look->addRow(barsLabel, colours);
    AngleCombo = new QComboBox(this);
    AngleCombo->setObjectName(QStringLiteral("AngleCombo"));
    for (const int angle : kAngles) AngleCombo->addItem(QStringLiteral("%1°").arg(angle), angle);
    AngleCombo->setCurrentIndex(AngleCombo->findData(object.Angle()));
    look->addRow(QStringLiteral("T&urn"), AngleCombo);
    FitButton = new QRadioButton(QStringLiteral("Fill the &object"), this);
    FitButton->setObjectName(QStringLiteral("FitButton"));
    ModuleButton = new QRadioButton(QStringLiteral("&Narrowest bar"), this);
    ModuleButton->setObjectName(QStringLiteral("ModuleButton"));
    ModuleWidthSpin = new QDoubleSpinBox(this);
    ModuleWidthSpin->setObjectName(QStringLiteral("ModuleWidthSpin"));
    // The spin box works in millimetres and the object in micrometres: 330 µm shows as 0.330. A
    // stored width outside 0.050 to 5.000 mm is shown clamped, but the sample keeps its copied
    // value until the spin box changes.
    ModuleWidthSpin->setDecimals(3);
    ModuleWidthSpin->setRange(0.050, 5.000);
    ModuleWidthSpin->setSingleStep(0.01);
    ModuleWidthSpin->setSuffix(QStringLiteral(" mm"));
    ModuleWidthSpin->setValue(object.ModuleWidth() / 1000.0);
    (object.FitToObject() ? FitButton : ModuleButton)->setChecked(true);
    auto *sizing = new QHBoxLayout;
    sizing->addWidget(FitButton);
    sizing->addWidget(ModuleButton);
    sizing->addWidget(ModuleWidthSpin);
    sizing->addStretch(1);
    look->addRow(QStringLiteral("Scale"), sizing);
    column->addLayout(look);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcBarcode);
    // Offers the ${#} token, which the label replaces with the number of the first counter on its
    // panel.
    AddInsertField(this, buttons.row, {{QStringLiteral("Counter number"), QStringLiteral("${#}")}});
    AttachWhatsThis(this, QStringLiteral("TBarcodeProperties"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    // Every control writes straight into the sample.
    connect(SymbologyCombo, &QComboBox::currentIndexChanged, this, [this] {
        Sample->SetSymbology(SymbologyCombo->currentData().toString());
        // Levels and sizes are numbered within their symbology.
        Sample->SetErrorCorrection(0);
        Sample->SetSymbolSize(0);
        // ShowOptions rebuilds the combos for the new symbology and ends by showing the problem.
        ShowOptions();
    });
    connect(DataEdit, &QLineEdit::textChanged, this, [this](const QString &data) {
        Sample->SetData(data);
        ShowProblem();
    });
    connect(ShowTextCheck, &QCheckBox::toggled, Sample, &TZBarcodeLabel::SetShowText);
    connect(FontButton, &QPushButton::clicked, this, [this] {
        // Only a chosen font is assigned. The font's Changed signal, connected in the label's
        // constructor, repaints the sample.
        if (const std::optional<QFont> font = ChooseFont(Sample->Font()->ToQFont())) Sample->Font()->AssignQFont(*font);
    });
    connect(CheckDigitCheck, &QCheckBox::toggled, this, [this](bool add) {
        Sample->SetCheckDigit(add);
        ShowProblem();
    });
    // Combo index n maps directly to level n, and index 0 is "Automatic", which matches the
    // label's 0 for automatic. qMax turns the -1 of an empty combo into 0.
    connect(ErrorCorrectionCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        Sample->SetErrorCorrection(qMax(0, index));
        ShowProblem();
    });
    connect(SizeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        Sample->SetSymbolSize(qMax(0, index));
        ShowProblem();
    });
    // The sample is the receiver, so these connections end when the sample is destroyed.
    connect(BarColorCombo, &TColorCombo::ColorChanged, Sample, [this](qint32 color) { Sample->SetBarColor(color); });
    connect(BackColorCombo, &TColorCombo::ColorChanged, Sample, [this](qint32 color) { Sample->SetBackColor(color); });
    connect(TransparentCheck, &QCheckBox::toggled, Sample, &TZBarcodeLabel::SetTransparent);
    connect(AngleCombo, &QComboBox::currentIndexChanged, this, [this] {
        Sample->SetAngle(AngleCombo->currentData().toInt());
        ShowProblem();
    });
    // Only this button is connected. Checking ModuleButton unchecks FitButton, which emits
    // toggled(false) here, so both choices pass through this lambda.
    connect(FitButton, &QRadioButton::toggled, this, [this](bool fit) {
        Sample->SetFitToObject(fit);
        ModuleWidthSpin->setEnabled(!fit);
        ShowProblem();
    });
    connect(ModuleWidthSpin, &QDoubleSpinBox::valueChanged, this, [this](double millimetres) {
        // Millimetres back to micrometres, rounded: 0.330 becomes 330.
        Sample->SetModuleWidth(qRound(millimetres * 1000));
        ShowProblem();
    });

    {
        // Signals are blocked here so that the lambda at the SymbologyCombo connection does not
        // reset the object's error correction and size to 0. An unknown identifier was added as
        // its own item, so findData still finds it.
        const QSignalBlocker quiet(SymbologyCombo);
        SymbologyCombo->setCurrentIndex(SymbologyCombo->findData(object.Symbology()));
    }
    // FitButton's toggled signal fired before it was connected, so the spin box's enabled state is
    // set here instead.
    ModuleWidthSpin->setEnabled(!object.FitToObject());
    ShowOptions();
    DataEdit->setFocus();
}

// Called after the symbology changes and once from the constructor; it must follow any change to
// the sample's symbology.
void TBarcodeProperties::ShowOptions()
{
    // This is null for an identifier the program does not know; then both combos stay empty and
    // every option row is hidden.
    const TSymbology *symbology = FindSymbology(Sample->Symbology());
    // ZBarcode_Cap asks zint whether this symbology can print human-readable text, which decides
    // whether the text check box and font button are offered.
    const bool hasText = symbology && ZBarcode_Cap(symbology->engine, ZINT_CAP_HRT);
    {
        // Without these blockers, clear() would emit currentIndexChanged(-1), and the lambdas
        // would reset the sample's stored level and size to 0.
        const QSignalBlocker quietText(ShowTextCheck), quietCheck(CheckDigitCheck), quietLevel(ErrorCorrectionCombo),
            quietSize(SizeCombo);
        ShowTextCheck->setChecked(Sample->ShowText());
        CheckDigitCheck->setChecked(Sample->CheckDigit());
        ErrorCorrectionCombo->clear();
        SizeCombo->clear();
        if (symbology) {
            ErrorCorrectionCombo->addItem(QStringLiteral("Automatic"));
            for (const auto &level : symbology->levels) ErrorCorrectionCombo->addItem(level.second);
            SizeCombo->addItem(QStringLiteral("Smallest that holds the data"));
            for (int size = 1; size <= symbology->sizes; ++size)
                SizeCombo->addItem(QStringLiteral("%1 %2").arg(symbology->sizeName).arg(size));
        }
        // Values are clamped for display only. With 4 levels the combo holds 5 items, so a stored
        // 7 shows as index 4, while the sample keeps 7 because signals are blocked. For an empty
        // combo the upper bound is -1, and qBound gives 0.
        ErrorCorrectionCombo->setCurrentIndex(qBound(0, Sample->ErrorCorrection(), ErrorCorrectionCombo->count() - 1));
        SizeCombo->setCurrentIndex(qBound(0, Sample->SymbolSize(), SizeCombo->count() - 1));
    }
    ShowTextCheck->setVisible(hasText);
    FontButton->setVisible(hasText);
    CheckDigitCheck->setVisible(symbology && symbology->checkDigitOption);
    optionRows_->setRowVisible(ErrorCorrectionCombo, symbology && !symbology->levels.isEmpty());
    optionRows_->setRowVisible(SizeCombo, symbology && symbology->sizes > 0);
    // The box is shown only when at least one of its rows has something to offer.
    optionsBox_->setVisible(hasText || (symbology && (symbology->checkDigitOption ||
                                                                             !symbology->levels.isEmpty() ||
                                                                             symbology->sizes > 0)));
    ShowProblem();
}

void TBarcodeProperties::ShowProblem()
{
    // While the data still waits for a record's fields, no problem is shown, because one found in
    // the unmerged text would say nothing about the printed result.
    ProblemLabel->setText(Sample->AwaitsFields() ? QString() : Sample->Problem());
}
