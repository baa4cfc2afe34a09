/*
 * A dialog that shows codes 32 to 255 as a wrapping grid of list items with no text, each painted
 * by a delegate that turns its row into a code-page character and draws it through DisplayedText,
 * as labels draw it. It keeps two fonts. The sample font is the full font a label takes on OK,
 * painted in the sample widget and named on the font button. The grid font has the same family and
 * style but a fixed pixel size. The family combo and the font button change both together, and
 * each setter repaints its view and refreshes the caption. The delegate and the sample hold
 * references to the dialog and read its fonts and current row only when they paint.
 */
#include "objects/text/symbolpicker.h"

#include "help/whatsthis.h"
#include "objects/text/symbolfonts.h"
#include "platform/codepage.h"
#include "platform/commondialogs.h"
#include "platform/dialogbuttons.h"
#include "platform/helptopic.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Row = code − 32, so the grid has 224 items.
constexpr int kFirstCode = 32, kLastCode = 255;
// The grid font's pixel size, and the side of each square item cell.
constexpr int kGridPixels = 27, kItemHeight = 30;

QString CharacterOfCode(int code)
{
    // The code is taken as one byte of the stored code page, the same way a label's caption is
    // read back.
    const char byte = char(code);
    return FromCodePage(&byte, 1);
}

// Draws a character the way labels draw it: a missing symbol font through its stand-in, and
// nothing at all where no installed font has the character.
void DrawCharacter(QPainter &painter, const QRect &cell, const QString &character, const QFont &font)
{
    const TDisplayedText shown = DisplayedText(character, font);
    // The cell keeps only its background.
    if (shown.text.isEmpty()) return;
    painter.setFont(shown.font);
    painter.drawText(cell, Qt::AlignCenter, shown.text);
}

class TGridDelegate : public QStyledItemDelegate
{
public:
    TGridDelegate(const TGetSymbol &picker, QObject *parent) : QStyledItemDelegate(parent), picker_(picker) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Row 0 is code 32.
        DrawCharacter(*painter, option.rect, CharacterOfCode(index.row() + kFirstCode), picker_.GridFont());
        painter->restore();
    }

private:
    // A reference to the dialog. The delegate is parented to SymbolList, which the dialog owns, so
    // it cannot outlive the dialog.
    const TGetSymbol &picker_;
};

class TSample : public QWidget
{
public:
    TSample(const TGetSymbol &picker, QWidget *parent) : QWidget(parent), picker_(picker)
    {
        setObjectName(QStringLiteral("SelectedChar"));
        setMinimumSize(60, 50);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        // -1 when no row is current, which leaves the sample blank.
        const int code = picker_.SelectedCode();
        if (code >= kFirstCode) DrawCharacter(painter, rect(), CharacterOfCode(code), picker_.SampleFont());
    }

private:
    const TGetSymbol &picker_;
};

} // namespace

TGetSymbol::TGetSymbol(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Symbol Selector"));
    setFixedSize(474, 327);
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    FontName = new QComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->addItems(SymbolFontChoices());
    auto *fontLabel = new QLabel(QStringLiteral("&Font"), this);
    fontLabel->setBuddy(FontName);
    // Both the sample and the font button must exist before SetSampleFont is first called, since
    // it repaints one and recaptions the other.
    SelectedChar = new TSample(*this, this);
    Fontbutton = new QPushButton(this);
    Fontbutton->setObjectName(QStringLiteral("Fontbutton"));
    top->addWidget(fontLabel);
    top->addWidget(FontName, 1);
    top->addWidget(SelectedChar);
    top->addWidget(Fontbutton, 1);
    column->addLayout(top);

    SymbolList = new QListWidget(this);
    SymbolList->setObjectName(QStringLiteral("SymbolList"));
    SymbolList->setFlow(QListView::LeftToRight);
    SymbolList->setWrapping(true);
    SymbolList->setResizeMode(QListView::Adjust);
    SymbolList->setUniformItemSizes(true);
    SymbolList->setItemDelegate(new TGridDelegate(*this, SymbolList));
    // Items carry no text: the delegate paints the character, and the tooltip gives the decimal
    // code.
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        auto *item = new QListWidgetItem(SymbolList);
        item->setSizeHint(QSize(kItemHeight, kItemHeight));
        item->setToolTip(QString::number(code));
    }
    column->addWidget(SymbolList, 1);
    const TDialogButtons buttons = AddDialogButtons(this, column, hcSymbol);
    AttachWhatsThis(this, QStringLiteral("TGetSymbol"), buttons.row);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    QFont initial(QStringLiteral("Wingdings"));
    initial.setPixelSize(kGridPixels);
    // Set directly and before SetSampleFont, because ShowFontCaption reads the grid font's style.
    gridFont_ = initial;
    initial.setBold(true);
    SetSampleFont(initial);
    // '[' is 91, so row 59 is chosen, matching a new symbol label's caption.
    SymbolList->setCurrentRow('[' - kFirstCode);
    connect(SymbolList, &QListWidget::currentRowChanged, SelectedChar, qOverload<>(&QWidget::update));
    // textActivated fires only on a user's choice, not on SetSampleFont's setCurrentIndex, so the
    // two cannot call each other in a loop.
    connect(FontName, &QComboBox::textActivated, this, &TGetSymbol::ChooseFamily);
    connect(Fontbutton, &QPushButton::clicked, this, [this] {
        // An empty result means the chooser was cancelled. The caption is refreshed either way.
        if (const std::optional<QFont> chosen = ChooseFont(sampleFont_)) {
            SetSampleFont(*chosen);
            QFont grid = gridFont_;
            // The grid takes the family, bold and italic, but SetGridFont restores its own pixel
            // size.
            grid.setFamilies(chosen->families());
            grid.setBold(chosen->bold());
            grid.setItalic(chosen->italic());
            SetGridFont(grid);
        }
        ShowFontCaption();
    });
}

void TGetSymbol::SetSampleFont(const QFont &font)
{
    sampleFont_ = font;
    // MatchFixedString compares without case, so "WingDings" finds "Wingdings".
    const int at = FontName->findText(font.family(), Qt::MatchFixedString);
    if (at >= 0) FontName->setCurrentIndex(at);
    else FontName->setEditText(font.family());
    SelectedChar->update();
    ShowFontCaption();
}

void TGetSymbol::SetGridFont(const QFont &font)
{
    gridFont_ = font;
    // Any size from the font chooser is replaced here.
    gridFont_.setPixelSize(kGridPixels); // the grid keeps its own size
    SymbolList->viewport()->update();
    ShowFontCaption();
}

void TGetSymbol::ChooseFamily(const QString &family)
{
    QFont sample = sampleFont_;
    sample.setFamilies({family});
    SetSampleFont(sample);
    QFont grid = gridFont_;
    grid.setFamilies({family});
    SetGridFont(grid);
}

int TGetSymbol::SelectedCode() const
{
    const int row = SymbolList->currentRow();
    return row < 0 ? -1 : row + kFirstCode;
}

int TGetSymbol::ColumnsForPointSize(int points)
{
    // Larger point sizes get fewer columns; anything below 6 or above 72 gets 1. At 96 dots per
    // inch the 27-pixel grid font is 20.25 points, which rounds to 20 and gives 10 columns.
    if (points >= 6 && points <= 10) return 14;
    if (points >= 11 && points <= 20) return 10;
    if (points >= 21 && points <= 30) return 8;
    if (points >= 31 && points <= 40) return 6;
    if (points >= 41 && points <= 50) return 4;
    if (points >= 51 && points <= 60) return 3;
    if (points >= 61 && points <= 72) return 2;
    return 1;
}

void TGetSymbol::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const int points = qRound(QFontInfo(gridFont_).pointSizeF());
    const int columns = ColumnsForPointSize(points);
    // Done here because the viewport's width is known only once shown. A 440-pixel viewport with
    // 10 columns gives 44-pixel cells, and cells never shrink below 30.
    const int width = SymbolList->viewport()->width() / columns;
    SymbolList->setGridSize(QSize(qMax(width, kItemHeight), kItemHeight));
    ShowFontCaption();
    // Brings the preselected code into view, now that the grid's geometry is final.
    SymbolList->scrollToItem(SymbolList->currentItem());
}

void TGetSymbol::ShowFontCaption()
{
    // The family and rounded point size come from the sample font, but the style word comes from
    // the grid font, and italic wins over bold.
    QString caption = sampleFont_.family() + QStringLiteral(", ") + QString::number(qRound(QFontInfo(sampleFont_).pointSizeF())) +
                      QStringLiteral("pt ");
    if (gridFont_.italic()) caption += QStringLiteral("Italic ");
    else if (gridFont_.bold()) caption += QStringLiteral("Bold ");
    Fontbutton->setText(caption);
}
