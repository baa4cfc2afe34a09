#include "objects/text/multilinebase.h"

#include "format/storedobjects.h"
#include "merge/currentrecord.h"
#include "objects/common/drawlimits.h"
#include "objects/common/menuitems.h"
#include "objects/text/wordwrap.h"
#include "platform/commondialogs.h"
#include "platform/numeric.h"
#include "printing/reportpage.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>

namespace {

const QString kBlank = QStringLiteral("<blank>");

// No more of a line is drawn than can show in the object: a megabyte-long line costs no more
// than a short one.
QString VisiblePart(const QString &line, int width, TZMultiLineBaseLabel::TAlignment alignment)
{
    const qsizetype most = MostCharactersIn(width);
    if (line.size() <= most) return line;
    switch (alignment) {
    case TZMultiLineBaseLabel::taRightJustify: return line.right(most);
    case TZMultiLineBaseLabel::taCenter: return line.mid((line.size() - most) / 2, most);
    default: return line.left(most);
    }
}

} // namespace

TZMultiLineBaseLabel::TZMultiLineBaseLabel(QWidget *parent)
    : TZGraphicControl(parent), items_(new TStrings(this)), font_(new TFont(this))
{
    font_->SetName(QStringLiteral("Arial"));
    font_->SetSize(10);
    font_->SetColor(clBlack);
    resize(190, 33);
    connect(items_, &TStrings::Changed, this, [this] {
        Rewrap();
        update();
    });
    connect(font_, &TFont::Changed, this, [this] {
        Rewrap();
        NotifyChanged();
        update();
    });
}

void TZMultiLineBaseLabel::SetItems(TStrings *items)
{
    if (items) SetLines(items->Lines());
}

QStringList TZMultiLineBaseLabel::Lines() const
{
    return items_->Lines();
}

void TZMultiLineBaseLabel::SetLines(const QStringList &lines)
{
    items_->SetLines(lines);
}

void TZMultiLineBaseLabel::SetAlignment(TAlignment alignment)
{
    SetStored(alignment_, alignment, RepaintOnly);
}

void TZMultiLineBaseLabel::SetFont(TFont *font)
{
    if (font) font_->Assign(*font);
}

void TZMultiLineBaseLabel::SetWordWrap(bool wrap)
{
    if (SetStored(wordWrap_, wrap, RepaintAndNotify)) Rewrap();
}

QFont TZMultiLineBaseLabel::DrawingFont() const
{
    return font_->ToQFont(ZoomFactor());
}

int TZMultiLineBaseLabel::LineHeight() const
{
    return qMax(1, QFontMetrics(DrawingFont()).height()); // the height of a line of "XXX"
}

void TZMultiLineBaseLabel::Rewrap()
{
    if (!wordWrap_) return;
    // Broken at zoom 1, with the stored font at the stored width.
    const int width = RoundHalfEven(Width() / static_cast<long double>(ZoomFactor()));
    wrappedLines_ = WrapLines(items_->Lines(), QFontMetrics(font_->ToQFont()), width);
    wordWidths_.clear(); // measured in the font before
    update();
}

QStringList TZMultiLineBaseLabel::DrawnLines() const
{
    const QStringList merged = MergedLines(items_->Lines());
    if (merged == items_->Lines()) return wordWrap_ ? wrappedLines_ : merged;
    // A record's values: broken as Rewrap breaks the lines as typed.
    if (!wordWrap_) return merged;
    return WrapLines(merged, QFontMetrics(font_->ToQFont()), RoundHalfEven(Width() / static_cast<long double>(ZoomFactor())),
                     &wordWidths_);
}

void TZMultiLineBaseLabel::FitToText()
{
    const QFontMetrics metrics(DrawingFont());
    Rewrap();
    const QStringList &lines = wordWrap_ ? wrappedLines_ : items_->Lines();
    int width = Width();
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(VisiblePart(line, width, alignment_)));
    // However many lines a file holds, the height stays a sane number of pixels.
    SetBounds(Left(), Top(), width, LineHeight() * int(qMin<qsizetype>(lines.size(), 100000)));
    update();
}

TZMultiLineBaseLabel::TPlacedLines TZMultiLineBaseLabel::PlacedLines()
{
    QStringList lines = DrawnLines();
    if (lines.isEmpty()) lines << kBlank;
    else if (lines.size() == 1 && lines.first().trimmed().isEmpty()) lines << kBlank;
    TPlacedLines placed;
    placed.font = DrawingFont();
    const QFontMetrics metrics(placed.font);
    const int lineHeight = qMax(1, metrics.height());
    const QFontMetricsF exact(placed.font);
    int y = 0;
    for (const QString &whole : lines) {
        if (y >= Height()) break; // the rest lies below the object
        const QString line = VisiblePart(whole, Width(), alignment_);
        const int w = shapedLines_.Width(line, placed.font);
        int x = 0;
        if (alignment_ == taRightJustify) x = Width() - w - 1;
        else if (alignment_ == taCenter) x = Width() / 2 - w / 2 + 1;
        // A line that lies wholly inside needs no clip to its band, which keeps printed pages small.
        const bool inside = x >= 0 && x + w <= Width() && y + lineHeight <= Height();
        const QMarginsF ink = InkOverhang(exact, line);
        placed.allInside = placed.allInside && inside && x - ink.left() >= 0 && x + w + ink.right() <= Width();
        placed.lines.append({line, QPoint(x, y), inside});
        y += lineHeight;
    }
    return placed;
}

void TZMultiLineBaseLabel::PaintLines(QPainter &painter, const TPlacedLines &placed)
{
    painter.setFont(placed.font);
    painter.setPen(ToQColor(font_->Color()));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(placed.font);
    const int lineHeight = qMax(1, metrics.height());
    for (const TPlacedLine &line : placed.lines) {
        if (!line.inside) {
            painter.save();
            painter.setClipRect(QRect(0, line.topLeft.y(), Width(), lineHeight), Qt::IntersectClip);
        }
        shapedLines_.Draw(painter, line.topLeft + QPointF(0, metrics.ascent()), line.text, placed.font);
        if (!line.inside) painter.restore();
    }
}

void TZMultiLineBaseLabel::PaintOn(QPainter &painter)
{
    PaintLines(painter, PlacedLines());
}

void TZMultiLineBaseLabel::PrintTo(TReportPage &report, double top, double left)
{
    // Lines that all lie inside the object need no clip to it: a clip costs every label on a
    // printed page a save, the rectangle and a restore.
    const TPlacedLines placed = PlacedLines();
    report.DrawInto(InchRect(top, left), QSizeF(Width(), Height()), [&](QPainter &painter) { PaintLines(painter, placed); },
                    !placed.allInside);
}

void TZMultiLineBaseLabel::Loaded()
{
    Rewrap(); // the lines, the font and the switch have all been read by now
    TZGraphicControl::Loaded();
}

void TZMultiLineBaseLabel::CheckBoundsChanged()
{
    if (!IsLoading()) Rewrap();
    TZGraphicControl::CheckBoundsChanged();
}

void TZMultiLineBaseLabel::ApplyFont(const QFont &font)
{
    font_->AssignQFont(font); // the font's change signal re-breaks the lines
}

void TZMultiLineBaseLabel::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Font"), this, [this] {
        QFont initial = font_->ToQFont();
        initial.setPointSize(font_->Size());
        if (const std::optional<QFont> chosen = ::ChooseFont(initial)) font_->AssignQFont(*chosen);
    });
    AddChoiceMenu(menu, QStringLiteral("Alignment"),
                  {{QStringLiteral("Left"), taLeftJustify}, {QStringLiteral("Center"), taCenter},
                   {QStringLiteral("Right"), taRightJustify}},
                  [this] { return int(alignment_); },
                  [this](int value) {
                      SetAlignment(TAlignment(value));
                      NotifyChanged();
                  });
}
