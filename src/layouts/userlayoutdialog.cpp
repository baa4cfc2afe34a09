/*
 * Edits a user-defined layout held in the dialog's public fields in inches, through spin boxes
 * that can show either inches or millimetres. The caller fills the fields; the first showing
 * copies them into the edits, and the unit buttons rescale every edit between the two units.
 * Choosing a paper fills the read-only page size. OK reads the edits back, converting millimetres
 * to inches, checks the values in a fixed order, and accepts only when they pass and any overflow
 * of the paper is confirmed.
 */
#include "layouts/userlayoutdialog.h"

#include "help/whatsthis.h"
#include "layouts/labellayout.h"
#include "layouts/templatefile.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"
#include "platform/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr double kInchesPerMillimetre = 0.039370078740157480;

struct TPaperEntry
{
    const char *caption;
    const char *code;
    double width, height; // inches
};
// Each code is what PaperSize holds; the combo box lists the captions in this order, so a row
// index is also an index into this table.
const TPaperEntry kPapers[] = {
    {"Letter (8.5 x 11\")", "LTR", 8.5, 11},     {"Letter Landscape (11 x 8.5\")", "LTRL", 11, 8.5},
    {"A4 (210 x 297mm)", "A4", 8.27, 11.69},    {"A4 Landscape ( 297 x 210mm)", "A4L", 11.69, 8.27},
    {"A5 (148 x 210mm)", "A5", 5.82, 8.27},
};
// Indexed by the shape box's current row; showEvent uses the same order: RR, SR, then the rest.
const char *kShapes[] = {"RR", "SR", "EL"};

TNumericEdit *NumericEdit(QWidget *parent, const char *name)
{
    auto *edit = new TNumericEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

TNumericEdit::TNumericEdit(QWidget *parent) : QDoubleSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setDecimals(6); // kept exactly; shown with fewer
    // Negative lengths cannot be entered.
    setRange(0, 9999.99);
}

void TNumericEdit::SetShownDecimals(int decimals)
{
    shown_ = decimals;
    setValue(value()); // shows the value again in the new format
    // The text is rewritten from textFromValue so that it carries shown_ decimal places.
    lineEdit()->setText(textFromValue(value()));
}

QString TNumericEdit::textFromValue(double value) const
{
    // Uses fixed notation with shown_ places, so 2.5 shows as 2.500 with three places and as 2.50
    // with two.
    return QString::number(value, 'f', shown_);
}

TUserEditLabelLayout::TUserEditLabelLayout(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("User Defined Label Layout"));
    auto *column = new QVBoxLayout(this);
    auto *units = new QHBoxLayout;
    Inchesbutton = new QRadioButton(QStringLiteral("Use &Inches"), this);
    Inchesbutton->setObjectName(QStringLiteral("Inchesbutton"));
    MMButton = new QRadioButton(QStringLiteral("Use &Millimeters"), this);
    MMButton->setObjectName(QStringLiteral("MMButton"));
    Inchesbutton->setChecked(true);
    units->addWidget(Inchesbutton);
    units->addWidget(MMButton);
    column->addLayout(units);

    auto *form = new QFormLayout;
    elblwidth = NumericEdit(this, "elblwidth");
    elblHeight = NumericEdit(this, "elblHeight");
    eHorizPitch = NumericEdit(this, "eHorizPitch");
    eVertPitch = NumericEdit(this, "eVertPitch");
    enbracross = new QSpinBox(this);
    enbracross->setObjectName(QStringLiteral("enbracross"));
    enbracross->setRange(1, 10);
    enbrdown = new QSpinBox(this);
    enbrdown->setObjectName(QStringLiteral("enbrdown"));
    enbrdown->setRange(1, 30);
    eleftmarg = NumericEdit(this, "eleftmarg");
    etopmarg = NumericEdit(this, "etopmarg");
    epapersize = new QComboBox(this);
    epapersize->setObjectName(QStringLiteral("epapersize"));
    for (const TPaperEntry &paper : kPapers) epapersize->addItem(QString::fromUtf8(paper.caption));
    esheetwidth = NumericEdit(this, "esheetwidth");
    esheetdepth = NumericEdit(this, "esheetdepth");
    // The page size follows the paper choice and cannot be typed.
    for (TNumericEdit *sheet : {esheetwidth, esheetdepth}) {
        sheet->setReadOnly(true);
        sheet->setFocusPolicy(Qt::NoFocus);
    }
    eLabelShape = new QComboBox(this);
    eLabelShape->setObjectName(QStringLiteral("eLabelShape"));
    for (const TLabelShapeCode &shape : LabelShapeCodes()) eLabelShape->addItem(shape.editorEntry);
    form->addRow(QStringLiteral("Label Width"), elblwidth);
    form->addRow(QStringLiteral("Label Height"), elblHeight);
    form->addRow(QStringLiteral("Horizontal Pitch"), eHorizPitch);
    form->addRow(QStringLiteral("Vertical Pitch"), eVertPitch);
    form->addRow(QStringLiteral("# across"), enbracross);
    form->addRow(QStringLiteral("# down"), enbrdown);
    form->addRow(QStringLiteral("Left Margin"), eleftmarg);
    form->addRow(QStringLiteral("Top Margin"), etopmarg);
    form->addRow(QStringLiteral("Paper size"), epapersize);
    form->addRow(QStringLiteral("Paper Width"), esheetwidth);
    form->addRow(QStringLiteral("Paper Height"), esheetdepth);
    form->addRow(QStringLiteral("Label Shape"), eLabelShape);
    column->addLayout(form);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcUserLayout);

    AttachWhatsThis(this, QStringLiteral("TUserEditLabelLayout"), buttons.row);
    OKButton = buttons.ok;
    Cancelbutton = buttons.cancel;

    connect(MMButton, &QRadioButton::clicked, this, [this] {
        // Three shown decimals mean inches and two mean millimetres; testing this first stops a
        // second click on the checked unit from converting the values again.
        if (elblwidth->ShownDecimals() == 3) ShowUnit(true, 25.4);
    });
    connect(Inchesbutton, &QRadioButton::clicked, this, [this] {
        if (elblwidth->ShownDecimals() == 2) ShowUnit(false, kInchesPerMillimetre);
    });
    connect(epapersize, &QComboBox::activated, this, &TUserEditLabelLayout::epapersizeClick);
    connect(elblwidth, &QDoubleSpinBox::editingFinished, this, [this] {
        // A label wider than its pitch raises the pitch to match, so the pitch check in ValidLabel
        // passes after the user leaves the width edit.
        if (elblwidth->value() > eHorizPitch->value()) eHorizPitch->setValue(elblwidth->value());
    });
    connect(elblHeight, &QDoubleSpinBox::editingFinished, this, [this] {
        if (elblHeight->value() > eVertPitch->value()) eVertPitch->setValue(elblHeight->value());
    });
    connect(OKButton, &QPushButton::clicked, this, &TUserEditLabelLayout::OkButtonClick);
}

QList<TNumericEdit *> TUserEditLabelLayout::Edits() const
{
    return {elblwidth, elblHeight, eHorizPitch, eVertPitch, eleftmarg, etopmarg, esheetwidth, esheetdepth};
}

void TUserEditLabelLayout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!firstActivation_) return;
    // Kept in the same order as Edits(), which the loop relies on to pair each value with its
    // edit.
    const QList<float> values = {LabelWidth, LabelHeight, HorizontalPitch, VerticalPitch,
                                 LeftMargin, TopMargin,  PageWidth,       PageHeight};
    const QList<TNumericEdit *> edits = Edits();
    for (int i = 0; i < edits.size(); ++i) edits[i]->setValue(values[i]);
    enbracross->setValue(NumberAcross);
    enbrdown->setValue(NumberDown);
    // An unknown shape shows the third entry, in the same order as kShapes.
    eLabelShape->setCurrentIndex(LabelShape == QStringLiteral("RR") ? 0 : LabelShape == QStringLiteral("SR") ? 1 : 2);
    int paper = 0;
    // An unknown paper code leaves the first entry, Letter, selected.
    for (int i = 0; i < int(std::size(kPapers)); ++i)
        if (PaperSize == QLatin1String(kPapers[i].code)) paper = i;
    epapersize->setCurrentIndex(paper);
    // The fields are in inches, so a dialog set to millimetres before it is shown converts them
    // once here.
    if (MMButton->isChecked()) ShowUnit(true, 25.4);
    firstActivation_ = false;
}

void TUserEditLabelLayout::ShowUnit(bool millimetres, double factor)
{
    for (TNumericEdit *edit : Edits()) {
        // Example: 2.625 inches times 25.4 gives 66.675, kept to six decimals and shown to two.
        const double value = edit->value() * factor;
        edit->setValue(0);
        edit->SetShownDecimals(millimetres ? 2 : 3);
        edit->setValue(value);
    }
}

void TUserEditLabelLayout::epapersizeClick(int index)
{
    if (index < 0) return;
    // In millimetres the paper's inch size is scaled, so A4's 8.27 inches become 210.058 mm.
    const double factor = MMButton->isChecked() ? 25.4 : 1.0;
    esheetwidth->setValue(kPapers[index].width * factor);
    esheetdepth->setValue(kPapers[index].height * factor);
}

void TUserEditLabelLayout::OkButtonClick()
{
    // Leaving the edit being typed in runs its exit check first (running it twice does no harm).
    QWidget *left = focusWidget();
    eLabelShape->setFocus();
    QCoreApplication::processEvents();
    // Focus may sit in the spin box's inner line edit, hence the parent test; the pitch raise then
    // runs for the edit just left.
    for (TNumericEdit *edit : {elblwidth, elblHeight})
        if (left == edit || (left && left->parentWidget() == edit)) emit edit->editingFinished();
    NumberDown = enbrdown->value();
    NumberAcross = enbracross->value();
    auto inches = [this](const QDoubleSpinBox *edit) -> float {
        if (!MMButton->isChecked()) return float(edit->value());
        // Millimetres are converted and rounded to three decimals through text: 66.68 mm gives
        // about 2.62520 inches, stored as 2.625.
        return float(QString::number(edit->value() * kInchesPerMillimetre, 'f', 3).toDouble());
    };
    LabelWidth = inches(elblwidth);
    LabelHeight = inches(elblHeight);
    HorizontalPitch = inches(eHorizPitch);
    VerticalPitch = inches(eVertPitch);
    LeftMargin = inches(eleftmarg);
    TopMargin = inches(etopmarg);
    PageWidth = inches(esheetwidth);
    PageHeight = inches(esheetdepth);
    // A combo box with no current row leaves the field as the caller set it.
    if (epapersize->currentIndex() >= 0) PaperSize = QString::fromLatin1(kPapers[epapersize->currentIndex()].code);
    if (eLabelShape->currentIndex() >= 0) LabelShape = QString::fromLatin1(kShapes[eLabelShape->currentIndex()]);
    // The dialog accepts only after every check passes, or after the user keeps a layout that
    // overflows the paper; otherwise it stays open.
    if (ValidLabel()) accept();
}

bool TUserEditLabelLayout::ValidLabel()
{
    // All conditions are computed up front, but only the first true one in list order is reported:
    // a 0.2 by 0.4 inch label gets the height message alone.
    const QList<QPair<bool, QString>> checks = {
        {LabelHeight < 0.3L, QStringLiteral("Label Height must be at least .3 inches (or 7mm)")},
        {LabelWidth < 0.5L, QStringLiteral("Label Width must be at least .5 inch (or 13mm)")},
        {LabelHeight > kLongestLabelInches || LabelWidth > kLongestLabelInches ||
             LabelHeight * LabelWidth > kLargestLabelSquareInches,
         QStringLiteral("The layout cannot be used: %1").arg(LabelTooLarge())},
        {NumberAcross >= 2 && HorizontalPitch < LabelWidth, QStringLiteral("Horizontal Pitch must be at least = Label Width")},
        {NumberDown >= 2 && VerticalPitch < LabelHeight, QStringLiteral("Vertical Pitch must be at least = Label Height")},
        {PageWidth < 0.3L, QStringLiteral("Page Width must be at least .3 inch")},
        {PageHeight < 0.3L, QStringLiteral("Page Height must be at least .3 inches")},
    };
    for (const auto &check : checks) {
        if (check.first) {
            ShowInfo(check.second);
            return false;
        }
    }
    return LabelsFitOrKept();
}

bool TUserEditLabelLayout::LabelsFitOrKept()
{
    // Labels that run off the paper waste label stock; the user may still have unusual stock.
    const long double across = LeftMargin + (NumberAcross - 1) * (long double)HorizontalPitch + LabelWidth;
    const long double down = TopMargin + (NumberDown - 1) * (long double)VerticalPitch + LabelHeight;
    constexpr long double slack = 0.001L; // single-precision fields
    const bool millimetres = MMButton->isChecked();
    // Lengths are reported in the unit the dialog shows: one decimal place in millimetres, three
    // in inches.
    auto length = [millimetres](long double inches) {
        return millimetres ? QStringLiteral("%1 mm").arg(double(inches * 25.4L), 0, 'f', 1)
                           : QStringLiteral("%1 in").arg(double(inches), 0, 'f', 3);
    };
    QString problem;
    // Width is tested first; when both directions overflow, only the width is reported.
    if (across > PageWidth + slack)
        problem = QStringLiteral("The labels need %1 across but the paper is %2 wide.").arg(length(across), length(PageWidth));
    else if (down > PageHeight + slack)
        problem = QStringLiteral("The labels need %1 down but the paper is %2 high.").arg(length(down), length(PageHeight));
    if (problem.isEmpty()) return true;
    // The user's answer decides whether OK accepts.
    return AskYesNo(problem + QStringLiteral("\rKeep this layout anyway?"), QStringLiteral("CONFIRM"));
}
