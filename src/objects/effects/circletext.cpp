/*
 * Sets a caption on a circular arc, one character at a time, and paints it. PlacedCharacters works
 * out each character's point and turn from the box size, the zoomed font's metrics, the span and
 * the starting point. PaintObject fills or frames the box, then draws each placed character,
 * turned when angled, through a TShapedTexts cache so repeated labels reuse shaped glyphs. Font
 * changes repaint and notify, and CopyFrom is how a dialog's sample comes back on OK.
 */
#include "objects/effects/circletext.h"

#include "merge/currentrecord.h"
#include "objects/common/drawlimits.h"
#include "objects/common/menuitems.h"
#include "objects/effects/circletextdialog.h"
#include "objects/text/symbolfonts.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/numeric.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <cmath>

TZPRoruveVeze::TZPRoruveVeze(QWidget *parent) : TZGraphicControl(parent), font_(new TFont(this))
{
    font_->SetName(QStringLiteral("Arial"));
    font_->SetSize(10);
    font_->SetStyle(TFont::fsBold);
    font_->SetColor(clBlack);
    connect(font_, &TFont::Changed, this, [this] {
        update();
        NotifyChanged();
    });
    resize(142, 33);
}

QFont TZPRoruveVeze::ZoomedFont() const
{
    return font_->ToQFont(ZoomFactor());
}

QString TZPRoruveVeze::DrawnCaption() const
{
    return MergedText(caption_).left(kMostCharactersDrawn);
}

int TZPRoruveVeze::SpanDegrees() const
{
    // A full circle of more than five characters leaves a gap between the last and the first.
    if (degrees_ == dg360 && DrawnCaption().size() > 5) return 355;
    return (int(degrees_) + 1) * 90;
}

float TZPRoruveVeze::StepDegrees() const
{
    const float span = SpanDegrees();
    const qsizetype n = DrawnCaption().size();
    if (n <= 1) return span;
    // A closed circle divides by n, so the last character stops a step short of the first; an open
    // arc divides by n - 1, so its ends hold the first and last characters. With 4 characters, 180
    // degrees gives steps of 60, at 0, 60, 120 and 180.
    return degrees_ == dg360 ? span / float(n) : span / float(n - 1);
}

QList<TZPRoruveVeze::TPlacedCharacter> TZPRoruveVeze::PlacedCharacters() const
{
    QList<TPlacedCharacter> placed;
    const QString caption = DrawnCaption();
    const qsizetype n = caption.size();
    if (n == 0) return placed;
    const QFontMetrics metrics(ZoomedFont());
    const int h = metrics.height(), a = metrics.averageCharWidth();
    const int w = Width(), ht = Height();
    const int as = (int(startingVector_) + 1) * 90, span = SpanDegrees();
    int cx = w / 2, cy = ht / 2, rx = cx, ry = cy;
    // A quarter or half arc moves its centre toward the side opposite the arc, a line height or an
    // average character width in from the edge, and stretches the radius to match; a quarter
    // starting at the top centres near the bottom left.
    if (degrees_ == dg90) {
        if (startingVector_ == dg90 || startingVector_ == dg180) cy = ht - h, ry = cy;
        else cy = h, ry = ht - h;
        if (startingVector_ == dg90 || startingVector_ == dg360) cx = a, rx = w - a;
        else cx = w - a, rx = cx;
    } else if (degrees_ == dg180) {
        switch (startingVector_) {
        case dg90: cx = a, rx = w - a; break;
        case dg180: cy = ht - h, ry = cy; break;
        case dg270: cx = w - a, rx = cx; break;
        case dg360: cy = h, ry = ht - h; break;
        }
    }
    // Mirroring counts only for angled letters. In a 200 by 200 full circle with a 16-pixel line
    // height, the radius is 100 - 4 - 16 = 80, or 96 when mirrored.
    const bool mirrored = mirror_ && drawLettersAngled_;
    // Unmirrored characters stand outside their points, so the circle shrinks by their height.
    const int r = qMin(rx, ry) - 4 - (mirrored ? 0 : qAbs(h));
    const float step = StepDegrees();
    const long double pi = std::acos(-1.0L);
    const QRect client(0, 0, w, ht);
    for (qsizetype b = 0; b < n; ++b) {
        const bool lastOfOpenArc = degrees_ != dg360 && b == n - 1;
        const long double turned = lastOfOpenArc ? span : b * step;
        // The turn is the start less 90, less the angle turned, in tenths, then brought into 0 to
        // 3600: starting at the top (as 90), the character 90 degrees on gets -900, which is
        // stored as 2700.
        int tenths = RoundHalfEven((as - 90) * 10.0L - turned * 10);
        if (tenths < 0) tenths += 3600;
        // Adds half a turn: 2700 becomes 900, and 1800 becomes 3600 rather than 0.
        if (mirrored) tenths = tenths + 1800 > 3600 ? tenths - 1800 : tenths + 1800;
        // Angles run from the x axis with y pointing down, so -90 degrees is the top and a growing
        // turn moves clockwise on screen.
        const long double theta = (turned - as) * pi / 180;
        const QPoint at(RoundHalfEven(r * std::cos(theta)) + cx, RoundHalfEven(r * std::sin(theta)) + cy);
        if (!client.contains(at)) continue;
        // When mirrored, the characters are taken from the end of the caption and fill the same
        // points in reverse.
        placed.append({QString(caption.at(mirrored ? n - 1 - b : b)), at, tenths});
    }
    return placed;
}

void TZPRoruveVeze::PaintObject(QPainter &painter)
{
    if (!transparent_ || borderStyle_ == bsSingle) {
        painter.setPen(borderStyle_ == bsSingle ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
        painter.setBrush(transparent_ ? QBrush(Qt::NoBrush) : QBrush(ToQColor(bgColor_)));
        painter.drawRect(borderStyle_ == bsSingle ? QRectF(0, 0, Width() - 1, Height() - 1) : QRectF(0, 0, Width(), Height()));
    }
    const QFont font = ZoomedFont();
    const bool symbols = IsWindowsSymbolFont(font_->Name());
    painter.setPen(ToQColor(font_->Color()));
    for (const TPlacedCharacter &placed : PlacedCharacters()) {
        const TDisplayedText shown = symbols ? DisplayedText(placed.character, font) : TDisplayedText{placed.character, font};
        if (shown.text.isEmpty()) continue;
        const QFontMetrics metrics(shown.font);
        painter.save();
        painter.setFont(shown.font);
        painter.translate(placed.at);
        // A positive painter rotation turns clockwise on screen, so the anticlockwise tenths are
        // negated.
        if (drawLettersAngled_) painter.rotate(-placed.tenths / 10.0);
        // The point is the middle of the character cell's bottom edge.
        const QPointF baseline(-shapedCharacters_.Width(shown.text, shown.font) / 2.0, -metrics.descent());
        shapedCharacters_.Draw(painter, baseline, shown.text, shown.font);
        painter.restore();
    }
}

void TZPRoruveVeze::CopyFrom(const TZPRoruveVeze &other)
{
    // Font signals are held back during the copy, so Assign neither repaints nor notifies partway;
    // one update follows at the end. The position is kept and only the size is taken.
    const QSignalBlocker quiet(font_);
    caption_ = other.caption_;
    font_->Assign(*other.font_);
    transparent_ = other.transparent_;
    bgColor_ = other.bgColor_;
    borderStyle_ = other.borderStyle_;
    SetBounds(Left(), Top(), other.Width(), other.Height());
    startingVector_ = other.startingVector_;
    degrees_ = other.degrees_;
    drawLettersAngled_ = other.drawLettersAngled_;
    mirror_ = other.mirror_;
    update();
}

void TZPRoruveVeze::ChooseFont()
{
    QFont initial = font_->ToQFont();
    initial.setPointSize(qMax(1, font_->Size()));
    if (const std::optional<QFont> chosen = ::ChooseFont(initial)) ApplyFont(*chosen);
}

void TZPRoruveVeze::ApplyFont(const QFont &font)
{
    font_->AssignQFont(font);
}

void TZPRoruveVeze::ShowProperties()
{
    TRoruveVezeProperties dialog(*this);
    // Cancel leaves the object untouched. The sample's zoom goes back to 1 before it is copied,
    // because the dialog can show it smaller.
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    dialog.Sample->SetZoom(1.0f);
    CopyFrom(*dialog.Sample);
    NotifyChanged();
}

void TZPRoruveVeze::CheckBoundsChanged()
{
    TZGraphicControl::CheckBoundsChanged();
    if (Width() < 1 || Height() < 1) SetBounds(Left(), Top(), qMax(1, Width()), qMax(1, Height()));
}

void TZPRoruveVeze::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    const TFrameItems items = AddEffectTextItems(menu, this);
    transparentItem_ = items.transparent;
    borderItem_ = items.border;
}

void TZPRoruveVeze::PopupOpening()
{
    TZGraphicControl::PopupOpening();
    if (borderItem_) borderItem_->setChecked(borderStyle_ == bsSingle);
    if (transparentItem_) transparentItem_->setChecked(transparent_);
}
