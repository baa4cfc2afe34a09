/*
 * Shows the template catalogue as a list that three radio-button filters narrow, a search line
 * selects in, and a read-only pane describes. On its first showing the dialog reads the catalogue,
 * presets the filters from the Current* fields the caller set, and then builds the list. Each list
 * entry keeps the index of its template in templates_, because the list is sorted and its rows do
 * not follow file order. Choosing with OK or a double-click checks the template with
 * LayoutProblem; when it passes, the dialog stores it in Result and accepts.
 */
#include "layouts/templatechooser.h"

#include "help/whatsthis.h"
#include "layouts/templatefile.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"
#include "platform/messages.h"
#include "platform/programfolder.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The entries of the three filters, with the word each looks for (empty: all).
const QList<QPair<QString, QString>> kProducts = {
    {QStringLiteral("Address Labels"), QStringLiteral("ADDRESS")}, {QStringLiteral("Card Products"), QStringLiteral("CARD")},
    {QStringLiteral("Diskette Labels"), QStringLiteral("DISK")},   {QStringLiteral("File Folder Labels"), QStringLiteral("FILE")},
    {QStringLiteral("Index Products"), QStringLiteral("INDEX")},   {QStringLiteral("Miscellaneous"), QStringLiteral("MISC")},
    {QStringLiteral("All"), QString()}};
const QList<QPair<QString, QString>> kPrinters = {{QStringLiteral("Laserjet"), QStringLiteral("LJ")},
                                                  {QStringLiteral("Inkjet/Deskjet"), QStringLiteral("IJ")},
                                                  {QStringLiteral("All"), QString()}};
const QStringList kRegions = {QStringLiteral("United States"), QStringLiteral("European"), QStringLiteral("All")};
// Button ids of the Region group, in the order of kRegions.
enum { UnitedStates, European, AllRegions };

// Each button's id is its entry's index, so checkedId() indexes kProducts, kPrinters or kRegions
// directly; the first entry starts checked.
QButtonGroup *RadioGroup(QWidget *parent, QGridLayout *grid, const QStringList &entries, int columns)
{
    auto *group = new QButtonGroup(parent);
    for (int i = 0; i < entries.size(); ++i) {
        auto *button = new QRadioButton(entries[i], parent);
        group->addButton(button, i);
        grid->addWidget(button, i / columns, i % columns);
    }
    group->button(0)->setChecked(true);
    return group;
}

QStringList Captions(const QList<QPair<QString, QString>> &entries)
{
    QStringList captions;
    for (const auto &entry : entries) captions << entry.first;
    return captions;
}

// A paper code counts as European when it holds A4 or A5 anywhere, so "A4L" counts too.
bool IsEuropean(const QString &paperSize)
{
    return paperSize.contains(QStringLiteral("A4")) || paperSize.contains(QStringLiteral("A5"));
}

QString Number(double value)
{
    // Gives up to fifteen significant digits with no trailing zeros: 2.625 shows as "2.625" and
    // 3.0 as "3".
    return QString::number(value, 'g', 15);
}

} // namespace

TSelectTemplate::TSelectTemplate(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select Template"));
    auto *column = new QVBoxLayout(this);
    auto *filters = new QHBoxLayout;
    auto group = [this, filters](const QString &title, const QStringList &entries, int columns) {
        auto *box = new QGroupBox(title, this);
        // Spaces are dropped from the title for the object name, so "Product Type" becomes
        // "ProductTypeGroup".
        box->setObjectName(QString(title).remove(u' ') + QStringLiteral("Group"));
        auto *grid = new QGridLayout(box);
        filters->addWidget(box);
        return RadioGroup(box, grid, entries, columns);
    };
    rProductType = group(QStringLiteral("Product Type"), Captions(kProducts), 2);
    rPrintertype = group(QStringLiteral("Printer Type"), Captions(kPrinters), 1);
    rRegion = group(QStringLiteral("Region"), kRegions, 1);
    column->addLayout(filters);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    TypeAhead = new QLineEdit(this);
    TypeAhead->setObjectName(QStringLiteral("TypeAhead"));
    TemplateListBox = new QListWidget(this);
    TemplateListBox->setObjectName(QStringLiteral("TemplateListBox"));
    // The list is sorted, so a row does not tell which template it shows; FilterTemplates stores
    // the template's index on each item.
    TemplateListBox->setSortingEnabled(true);
    left->addWidget(new QLabel(QStringLiteral("Search"), this));
    left->addWidget(TypeAhead);
    left->addWidget(TemplateListBox, 1);
    body->addLayout(left, 1);
    auto *description = new QGroupBox(QStringLiteral("Description"), this);
    auto *descriptionLayout = new QVBoxLayout(description);
    LabelDesc = new QPlainTextEdit(description);
    LabelDesc->setObjectName(QStringLiteral("LabelDesc"));
    LabelDesc->setReadOnly(true);
    LabelDesc->setFrameShape(QFrame::NoFrame);
    QPalette dialogColour = LabelDesc->palette();
    // The text area takes the window colour, so the description reads as dialog text rather than
    // as an input.
    dialogColour.setColor(QPalette::Base, dialogColour.color(QPalette::Window));
    LabelDesc->setPalette(dialogColour);
    descriptionLayout->addWidget(LabelDesc);
    body->addWidget(description, 1);
    column->addLayout(body, 1);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcTemplates);

    AttachWhatsThis(this, QStringLiteral("TSelectTemplate"), buttons.row);
    OKButton = buttons.ok;
    Cancelbutton = buttons.cancel;
    resize(560, 420);

    for (QButtonGroup *filter : {rProductType, rPrintertype, rRegion})
        connect(filter, &QButtonGroup::idClicked, this, [this] {
            if (!firstActivation_) FilterTemplates();
        });
    connect(TypeAhead, &QLineEdit::textChanged, this, &TSelectTemplate::TypeAheadChange);
    connect(TemplateListBox, &QListWidget::currentRowChanged, this, &TSelectTemplate::ShowDescript);
    connect(TemplateListBox, &QListWidget::itemDoubleClicked, this, &TSelectTemplate::OKButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TSelectTemplate::OKButtonClick);
    TypeAhead->setFocus();
}

void TSelectTemplate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormActivate runs on every showing but does its work only the first time.
    FormActivate();
}

void TSelectTemplate::FillArray()
{
    const TTemplateFile file = ReadTemplateFile(DataFolder() + QStringLiteral("QXTPL.dat"));
    // A damaged catalogue still offers the templates read before the damage; a missing one gives
    // an empty list and no message.
    templates_ = file.templates;
    if (!file.error.isEmpty())
        ShowInfo(QStringLiteral("The template catalogue QXTPL.dat is damaged (%1); %2 templates could be read.")
                     .arg(file.error)
                     .arg(templates_.size()));
}

void TSelectTemplate::FormActivate()
{
    if (!firstActivation_) return;
    // A user-defined or new layout leaves every filter on its first entry and the search line
    // empty.
    const bool userDefined = CurrentTemplateName.toUpper().contains(QStringLiteral("USER"));
    FillArray();
    if (!userDefined && !IsNew) {
        const QString category = CurrentCategory.toUpper();
        // Index 6 is the All entry of kProducts, kept when the category holds none of the preset
        // words; "MISC INDEX" picks INDEX, because the loop stops at the first preset found in
        // list order.
        int product = 6;
        const QStringList presets = {QStringLiteral("ADDRESS"), QStringLiteral("CARD"), QStringLiteral("DISK"),
                                     QStringLiteral("FOLDER"), QStringLiteral("INDEX"), QStringLiteral("MISC")};
        for (int i = 0; i < presets.size(); ++i)
            if (category.contains(presets[i])) {
                product = i;
                break;
            }
        rProductType->button(product)->setChecked(true);
        // Ids 0, 1 and 2 are Laserjet, Inkjet/Deskjet and All; only an exact code picks one of the
        // first two.
        rPrintertype->button(CurrentPrinterType == QStringLiteral("LJ")   ? 0
                             : CurrentPrinterType == QStringLiteral("IJ") ? 1
                                                                           : 2)
            ->setChecked(true);
        const QString paper = CurrentPaperSize.toUpper();
        // A4 or A5 is tested before LTR, so a code holding both counts as European; a code with
        // neither selects All.
        rRegion->button(IsEuropean(paper) ? European : paper.contains(QStringLiteral("LTR")) ? UnitedStates : AllRegions)
            ->setChecked(true);
    }
    // The flag is cleared before filtering, so later filter clicks rebuild the list.
    firstActivation_ = false;
    FilterTemplates();
    if (!userDefined && !IsNew) {
        const bool avery = CurrentTemplateName.toUpper().contains(QStringLiteral("AVERY"));
        // A name holding the marker word loses its first six characters, matching the text
        // FilterTemplates shows for each entry, so the search lands on it.
        TypeAhead->setText(avery ? CurrentTemplateName.mid(6) : CurrentTemplateName);
    }
}

void TSelectTemplate::FilterTemplates()
{
    const QString product = kProducts[rProductType->checkedId()].second;
    const QString printer = kPrinters[rPrintertype->checkedId()].second;
    const int region = rRegion->checkedId();
    TemplateListBox->clear();
    for (int i = 0; i < templates_.size(); ++i) {
        const LabelLayout &t = templates_[i];
        // Catalogue entries with no name are never listed.
        if (t.TemplateName.isEmpty()) continue;
        // United States takes every paper that is not A4 or A5, European takes only those, and All
        // takes every paper.
        const bool regionMatches = region == AllRegions || (region == European) == IsEuropean(t.PaperSize);
        const bool productMatches = product.isEmpty() || t.Category.toUpper().contains(product);
        const bool printerMatches = printer.isEmpty() || t.PrinterType.toUpper().contains(printer);
        if (!regionMatches || !productMatches || !printerMatches) continue;
        // The entry shows the name without its first six characters.
        auto *item = new QListWidgetItem(t.TemplateName.mid(6));
        item->setData(Qt::UserRole, i); // which template the entry stands for
        TemplateListBox->addItem(item);
    }
    // Selecting row 0 also fires currentRowChanged; the call below covers the empty list, where it
    // returns and leaves the text as it was.
    if (TemplateListBox->count() > 0) TemplateListBox->setCurrentRow(0);
    ShowDescript();
}

void TSelectTemplate::TypeAheadChange(const QString &text)
{
    // Like a list box's search: from the entry after the first, wrapping round to the first.
    const int count = TemplateListBox->count();
    // With three rows the loop tests rows 1, 2 and then 0; empty text or an empty list leaves
    // found at -1, which clears the selection.
    int found = -1;
    for (int step = 1; step <= count && !text.isEmpty(); ++step) {
        const int row = step % count;
        if (TemplateListBox->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            found = row;
            break;
        }
    }
    TemplateListBox->setCurrentRow(found);
    ShowDescript();
}

QStringList TSelectTemplate::Description(const LabelLayout &t)
{
    QStringList lines = {
        QStringLiteral("Label Height: ") + Number(t.LabelHeight),
        QStringLiteral("Label Width: ") + Number(t.LabelWidth),
        QStringLiteral("# Across: %1").arg(t.NumberAcross),
        QStringLiteral("# Down: %1").arg(t.NumberDown),
        QStringLiteral("Top Margin: ") + Number(t.TopMargin),
        QStringLiteral("Left Margin: ") + Number(t.LeftMargin),
        QStringLiteral("Horizontal Pitch: ") + Number(t.HorizontalPitch),
        QStringLiteral("Vertical Pitch: ") + Number(t.VerticalPitch),
        QStringLiteral("Page Width: ") + Number(t.PageWidth),
        QStringLiteral("Page Height: ") + Number(t.PageHeight),
    };
    // The paper's own description is added only when FindPaperSize knows the code.
    if (const auto paper = FindPaperSize(t.PaperSize)) lines << paper->description;
    return lines;
}

void TSelectTemplate::ShowDescript()
{
    const QListWidgetItem *item = TemplateListBox->currentItem();
    // With no current entry, the description stays as it was.
    if (!item || TemplateListBox->currentRow() < 0) return;
    LabelDesc->setPlainText(Description(templates_[item->data(Qt::UserRole).toInt()]).join(u'\n'));
}

void TSelectTemplate::OKButtonClick()
{
    const QListWidgetItem *item = TemplateListBox->currentItem();
    if (!item || TemplateListBox->currentRow() < 0) return;
    // The item's stored index, not its row, picks the template.
    const LabelLayout chosen = templates_[item->data(Qt::UserRole).toInt()];
    // A template that would break the label or the printing is refused, not applied.
    if (const QString problem = LayoutProblem(chosen); !problem.isEmpty()) {
        ShowInfo(QStringLiteral("The template %1 cannot be used: %2.").arg(chosen.TemplateName, problem));
        return;
    }
    Result = chosen;
    accept();
}
