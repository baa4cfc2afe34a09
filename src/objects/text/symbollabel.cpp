#include "objects/text/symbollabel.h"

#include "design/designpanel.h"
#include "objects/text/symbolfonts.h"
#include "objects/text/symbolpicker.h"
#include "platform/codepage.h"
#include "platform/dialogrunner.h"

#include <QListWidget>
#include <QMenu>

TZSymbolLabel::TZSymbolLabel(QWidget *parent) : TZBaseLabel(parent)
{
    Font()->SetName(QStringLiteral("WingDings"));
    Font()->SetSize(24);
    SetCaption(QStringLiteral("["));
    // A new character or font gives the object the glyph's size at once.
    connect(Font(), &TFont::Changed, this, [this] { CaptionChanged(); });
}

void TZSymbolLabel::CaptionChanged()
{
    ForgetMeasures();
    if (!IsLoading()) CheckBoundsChanged();
}

int TZSymbolLabel::CharacterCode() const
{
    const QByteArray code = ToCodePage(Caption());
    return code.size() == 1 ? uchar(code.at(0)) : -1;
}

QString TZSymbolLabel::DisplayText() const
{
    return DisplayedText(Caption(), Font()->ToQFont(ZoomFactor())).text;
}

QFont TZSymbolLabel::DisplayFont(float zoom) const
{
    return DisplayedText(Caption(), Font()->ToQFont(zoom)).font;
}

void TZSymbolLabel::FitToGlyph()
{
    RecalcLayout();
    const QFontMetrics metrics(DrawingFont());
    // The corners of the three copies: where they start whatever the alignment (which only a
    // file can give a symbol), so the size does not depend on the size it replaces.
    int mostX = 0, mostY = 0;
    for (const TTextRect &r : {MainRect(), ShadowRect(), HighlightRect()}) {
        mostX = qMax(mostX, r.left);
        mostY = qMax(mostY, r.top);
    }
    // The layout widens a label of 5 pixels or less to its text (a space, for a code that draws
    // nothing), so the glyph's width must lie above that or the two undo each other for ever.
    const int w = qMax(int(metrics.horizontalAdvance(DisplayText()) * 1.1) + mostX, 6);
    // At least the text cell the label lays the glyph out in, so that the layout and the glyph
    // agree on the size and neither keeps changing it.
    const int cell = CellHeight() + ShadowOffset().y() - HighlightOffset().y();
    const int h = qMax(int(metrics.height() * 1.1) + mostY, cell);
    if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
    if (TZBasePanel *panel = Panel()) panel->PostRepositionHandles();
}

void TZSymbolLabel::CheckBoundsChanged()
{
    TZBaseLabel::CheckBoundsChanged();
    if (IsLoading() || !Panel() || fitting_) return;
    fitting_ = true;
    FitToGlyph();
    fitting_ = false;
}

void TZSymbolLabel::Loaded()
{
    TZBaseLabel::Loaded();
    ForgetMeasures(); // the caption and font read decide how the glyph is drawn
    RecalcLayout();
    CheckBoundsChanged();
}

void TZSymbolLabel::ApplyFont(const QFont &) {}

void TZSymbolLabel::EditSymbol()
{
    TGetSymbol picker;
    picker.SetSampleFont(Font()->ToQFont());
    QFont grid = picker.GridFont();
    grid.setFamilies({Font()->Name()});
    grid.setBold(Font()->Style().testFlag(TFont::fsBold));
    grid.setItalic(Font()->Style().testFlag(TFont::fsItalic));
    picker.SetGridFont(grid);
    if (CharacterCode() >= 32) picker.SymbolList->setCurrentRow(CharacterCode() - 32);
    if (ExecDialog(picker) != QDialog::Accepted) return;
    Font()->AssignQFont(picker.SampleFont()); // a Windows symbol font keeps its name where it is missing
    if (picker.SelectedCode() >= 32) {
        const char byte = char(picker.SelectedCode());
        SetCaption(FromCodePage(&byte, 1));
    }
    update();
}

void TZSymbolLabel::BuildMenuItems(QMenu *menu)
{
    TZBaseLabel::BuildMenuItems(menu);
    for (QAction *item : menu->actions())
        if (item->text() == QStringLiteral("Font") || item->text() == QStringLiteral("Alignment")) menu->removeAction(item);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Symbol Selector"), this, [this] { EditSymbol(); });
}
