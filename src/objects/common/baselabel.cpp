/*
 * Draws a text label as a control, with the caption up to three times, as shadow, highlight and
 * main copy, at 0, 90, 180 or 270 degrees. Setters store a value and mark the layout dirty;
 * RecalcOffsets turns each effect's direction and depth into a pixel offset, and RecalcLayout, run
 * lazily before painting or printing, derives margins, resizes the control to its text and places
 * the three text rectangles and their starting points. Font measurements are cached in measures_
 * for one zoom factor and dropped when the font changes. PaintOn fills the background, draws the
 * copies through DrawCopy, which clips only when the text might spill over, and adds the border.
 */
#include "objects/common/baselabel.h"

#include "merge/currentrecord.h"
#include "objects/common/drawlimits.h"
#include "objects/common/menuitems.h"
#include "objects/text/texteffectsdialog.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/numeric.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPicture>

TZBaseLabel::TZBaseLabel(QWidget *parent) : TZGraphicControl(parent), font_(new TFont(this))
{
    font_->SetName(QStringLiteral("Arial"));
    font_->SetSize(10);
    font_->SetColor(clBlack);
    // Any font change drops the cached measurements and the layout, tells listeners and repaints.
    connect(font_, &TFont::Changed, this, [this] {
        measures_.reset();
        layoutDirty_ = true;
        NotifyChanged();
        update();
    });
    resize(142, 33);
    // Run once so the offsets match the default directions and depths before any setter is called.
    RecalcOffsets();
}

void TZBaseLabel::RecalcOffsets()
{
    // Shadow offsets point right, left or down; highlight offsets point right, left or up, so y is
    // negative for any upward highlight.
    const int s = BoundedOffset(depthShadow_);
    switch (directionShadow_) {
    case sdNone: shadowOffset_ = {0, 0}; break;
    case sdRight: shadowOffset_ = {s, 0}; break;
    case sdLeft: shadowOffset_ = {-s, 0}; break;
    case sdDownRight: shadowOffset_ = {s, s}; break;
    case sdDownLeft: shadowOffset_ = {-s, s}; break;
    case sdDown: shadowOffset_ = {0, s}; break;
    }
    const int h = BoundedOffset(depthHighlight_);
    switch (directionHighlight_) {
    case hdNone: highlightOffset_ = {0, 0}; break;
    case hdright: highlightOffset_ = {h, 0}; break;
    case hdLeft: highlightOffset_ = {-h, 0}; break;
    case hdUpRight: highlightOffset_ = {h, -h}; break;
    case hdUpLeft: highlightOffset_ = {-h, -h}; break;
    case hdUp: highlightOffset_ = {0, -h}; break;
    }
    // Offsets feed the margins and rectangles, so the layout must be redone after any change.
    layoutDirty_ = true;
}

void TZBaseLabel::SetAlignment(TAlignment alignment)
{
    // The layout is marked only when SetStored reports that the value changed.
    if (SetStored(alignment_, alignment, RepaintAndNotify)) layoutDirty_ = true;
}

void TZBaseLabel::SetDepthHighlight(qint32 depth)
{
    if (SetStored(depthHighlight_, depth, RepaintOnly)) RecalcOffsets();
}

void TZBaseLabel::SetDepthShadow(qint32 depth)
{
    if (SetStored(depthShadow_, depth, RepaintOnly)) RecalcOffsets();
}

void TZBaseLabel::SetDirectionHighlight(THighlightDirection direction)
{
    if (SetStored(directionHighlight_, direction, RepaintOnly)) RecalcOffsets();
}

void TZBaseLabel::SetDirectionShadow(TShadowDirection direction)
{
    if (SetStored(directionShadow_, direction, RepaintOnly)) RecalcOffsets();
}

void TZBaseLabel::SetColorHighlight(TColor color)
{
    SetStored(colorHighlight_, color, RepaintOnly);
}

void TZBaseLabel::SetColorShadow(TColor color)
{
    SetStored(colorShadow_, color, RepaintOnly);
}

void TZBaseLabel::SetAngle(qint32 angle)
{
    // Only right angles are accepted; any other angle is ignored without notice.
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270) return;
    if (angle == angle_) return;
    angle_ = angle;
    layoutDirty_ = true;
    // Any rotation forces left justification, since RecalcLayout honours alignment only at angle
    // 0.
    if (angle_ != 0) alignment_ = taLeftJustify;
    const bool upright = angle_ == 0 || angle_ == 180;
    // Swaps width and height when the shape no longer suits the direction: 142 by 33 turned to 90
    // becomes 33 by 142; skipped while loading so stored bounds are kept.
    if (!IsLoading() && ((upright && Width() < Height()) || (!upright && Height() < Width())))
        SetBounds(Left(), Top(), Height(), Width());
    update();
}

void TZBaseLabel::SetCaption(const QString &caption)
{
    // CaptionChanged runs only when the caption really changed.
    if (!SetStored(caption_, caption, RepaintAndNotify)) return;
    layoutDirty_ = true;
    CaptionChanged();
}

// Sets the caption without repaint, notification or CaptionChanged, only marking the layout.
void TZBaseLabel::DeriveCaption(const QString &caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    layoutDirty_ = true;
}

void TZBaseLabel::SetTransparent(bool transparent)
{
    SetStored(transparent_, transparent, RepaintAndNotify);
}

void TZBaseLabel::SetBackColor(TColor color)
{
    SetStored(backColor_, color, RepaintAndNotify);
}

void TZBaseLabel::SetBorderStyle(TBorderStyle style)
{
    SetStored(borderStyle_, style, RepaintAndNotify);
}

// Goes through the setters, so each direction or depth change reruns RecalcOffsets.
void TZBaseLabel::AssignEffects(const TZBaseLabel &other)
{
    font_->Assign(*other.font_);
    SetDirectionShadow(other.directionShadow_);
    SetDepthShadow(other.depthShadow_);
    SetColorShadow(other.colorShadow_);
    SetDirectionHighlight(other.directionHighlight_);
    SetDepthHighlight(other.depthHighlight_);
    SetColorHighlight(other.colorHighlight_);
}

const TZBaseLabel::TFontMeasures &TZBaseLabel::Measures() const
{
    // Rebuilt when nothing is cached yet or the zoom changed since the last build.
    if (!measures_ || measures_->zoom != ZoomFactor()) {
        const QFont font = DisplayFont(ZoomFactor());
        measures_.emplace(TFontMeasures{ZoomFactor(), font, QFontMetrics(font), QFontMetricsF(font).ascent()});
    }
    return *measures_;
}

const QFont &TZBaseLabel::DrawingFont() const
{
    return Measures().font;
}

QString TZBaseLabel::DisplayText() const
{
    // The merged caption is cut to kMostCharactersDrawn, so a long record cannot make layout and
    // drawing measure more.
    return MergedText(caption_).left(kMostCharactersDrawn);
}

QFont TZBaseLabel::DisplayFont(float zoom) const
{
    return font_->ToQFont(zoom);
}

void TZBaseLabel::ForgetMeasures()
{
    measures_.reset();
    layoutDirty_ = true;
}

int TZBaseLabel::CellHeight() const
{
    // The full cell: character height, internal leading and external leading added.
    const QFontMetrics &metrics = Measures().metrics;
    const int charHeight = metrics.height();
    // The difference between metrics height and pixel size counts as internal leading, and a
    // negative difference or leading counts as 0.
    const int internalLeading = qMax(0, charHeight - DrawingFont().pixelSize());
    return charHeight + internalLeading + qMax(0, metrics.leading());
}

void TZBaseLabel::RecalcLayout()
{
    // A clean layout returns at once, so painting and printing can call this freely.
    if (!layoutDirty_) return;
    const QFontMetrics &metrics = Measures().metrics;
    const int H = CellHeight();
    // The text's width is measured only where the layout uses it: a left-aligned upright label
    // of some width never needs it, and measuring shapes the text (counters lay out every label).
    std::optional<int> measured;
    // Measured once at most per layout, with a trailing space included in the width.
    auto textWidth = [&] {
        if (!measured) measured = metrics.horizontalAdvance(DisplayText() + u' ');
        return *measured;
    };

    // A copy shifted left or up would leave the control, so the text moves right and down by the
    // larger of the two negative offsets.
    textMargin_ = {0, 0};
    if (shadowOffset_.x() < 0) textMargin_.setX(-shadowOffset_.x());
    if (highlightOffset_.x() < 0) textMargin_.setX(qMax(-highlightOffset_.x(), textMargin_.x()));
    if (shadowOffset_.y() < 0) textMargin_.setY(-shadowOffset_.y());
    if (highlightOffset_.y() < 0) textMargin_.setY(qMax(-highlightOffset_.y(), textMargin_.y()));

    // The highlight's y is negative when it points up, so both effects enlarge L: cell 16, shadow
    // {2, 2} and highlight {-1, -1} give L 19 and M 22.8.
    const int L = H + shadowOffset_.y() - highlightOffset_.y();
    const long double M = L * 1.2L;
    int width = Width(), height = Height();
    const bool turned = angle_ == 90 || angle_ == 270;
    if (turned) {
        // Turned, the length shrinks to 1.2 text widths and falls back to the text width below 5;
        // the depth shrinks to M but never below L.
        if (textWidth() * 1.2L < height) height = Trunc(textWidth() * 1.2L);
        if (height < 5) height = textWidth();
        if (M < width) width = Trunc(M);
        if (width < L) width = L;
    } else {
        // Upright, a width of 5 or less widens to the text; the height shrinks to M, 33 becoming
        // 22 when M is 22.8, and never below L.
        if (angle_ == 180 && 2 * textWidth() < width) width = 2 * textWidth();
        if (width <= 5) width = textWidth();
        if (M < height) height = Trunc(M);
        if (height < L) height = L;
    }
    layoutDirty_ = false; // before resizing, which would mark it again
    if (width != Width() || height != Height()) SetBounds(Left(), Top(), width, height);
    // Cleared again because SetBounds can reach CheckBoundsChanged, which marks the layout dirty.
    layoutDirty_ = false;

    const int mx = textMargin_.x(), my = textMargin_.y();
    // Turned, the margins swap axes: the rectangle is H plus the margin across and runs the
    // control's full height.
    TTextRect main = turned ? TTextRect{my, mx, H + my, height - my} : TTextRect{mx, my, width, H + my};
    // At 90 degrees the rectangle moves to the bottom and at 180 to the right edge, corrected by
    // an effect offset, because the turned text starts from there.
    if (angle_ == 90) main = main.Moved(0, height + main.top - main.bottom + highlightOffset_.x() - 1);
    if (angle_ == 180) main = main.Moved(width + main.left - main.right - shadowOffset_.y() - 1, 0);
    mainRect_ = main;

    // Offsets turn with the text: shadow {2, 0} at 90 degrees becomes {0, -2}, so it lies along
    // the same side of the glyphs.
    auto turnedOffset = [this](QPoint o) {
        switch (angle_) {
        case 90: return QPoint(o.y(), -o.x());
        case 180: return QPoint(-o.x(), -o.y());
        case 270: return QPoint(-o.y(), o.x());
        default: return o;
        }
    };
    const QPoint s = turnedOffset(shadowOffset_), h = turnedOffset(highlightOffset_);
    shadowRect_ = mainRect_.Moved(s.x(), s.y());
    highlightRect_ = mainRect_.Moved(h.x(), h.y());

    // Picks the corner the rotated text starts from, bottom left at 90 and bottom right at 180.
    auto corner = [this](const TTextRect &r) {
        switch (angle_) {
        case 90: return QPoint(r.left, r.bottom);
        case 180: return QPoint(r.right, r.bottom);
        case 270: return QPoint(r.right, r.top);
        default: return QPoint(r.left, r.top);
        }
    };
    mainTextPos_ = corner(mainRect_);
    shadowTextPos_ = corner(shadowRect_);
    highlightTextPos_ = corner(highlightRect_);

    // Alignment applies only upright; centring uses half the rectangle's width, so a 142-wide
    // rectangle and a 40-wide text give x 51.
    if (angle_ == 0) {
        int x = mainRect_.left;
        if (alignment_ == taRightJustify) x = mainRect_.right - textWidth();
        else if (alignment_ == taCenter) x = (mainRect_.right - mainRect_.left) / 2 - textWidth() / 2;
        mainTextPos_.setX(x);
        highlightTextPos_.setX(x + highlightOffset_.x());
        shadowTextPos_.setX(x + shadowOffset_.x());
    }
}

void TZBaseLabel::DrawCopy(QPainter &painter, const TTextRect &clip, const QPoint &at, const QColor &colour)
{
    // The copy is placed by its top corner, so the baseline sits one ascent below.
    const QPointF baseline(0, Measures().ascent);
    QTransform placed = QTransform::fromTranslate(at.x(), at.y());
    placed.rotate(-angle_);
    // A text known to lie inside its rectangle, ink and all, needs no clip of its own (each clip
    // costs a printed page a save, the rectangle and a restore); where the rectangle meets the
    // object's edge, the object's clip holds anyway.
    QRectF room(clip.ToQRect());
    constexpr qreal kBeyond = 1e9;
    // Sides that reach the object's edge are opened out, so only inner edges can fail the
    // containment test.
    if (room.left() <= 0) room.setLeft(-kBeyond);
    if (room.top() <= 0) room.setTop(-kBeyond);
    if (room.right() >= Width()) room.setRight(kBeyond);
    if (room.bottom() >= Height()) room.setBottom(kBeyond);
    const QString text = DisplayText();
    const QFont font = DrawingFont();
    const std::optional<QRectF> shaped = shapedText_.ShapedBounds(baseline, text, font);
    // Inside only when shaped bounds are known and, widened by the ink overhang and mapped through
    // the placement, they fit the room.
    const bool inside = shaped && room.contains(placed.mapRect(shaped->marginsAdded(InkOverhang(QFontMetricsF(font), text))));
    if (!inside) {
        painter.save();
        // Within the object's own clip. Where that is the painter's only clip (the object lies
        // on its label), the part of the rectangle inside the object replaces it: one clip path
        // on the page instead of two.
        const QRect object(0, 0, Width(), Height());
        const QRectF current = painter.clipBoundingRect();
        // The current clip counts as the object's own when both corners lie within 0.02 of the
        // object's rectangle.
        const bool onlyTheObject = painter.hasClipping() && current.topLeft().manhattanLength() < 0.02 &&
                                   (current.bottomRight() - QPointF(object.width(), object.height())).manhattanLength() < 0.02;
        if (onlyTheObject) painter.setClipRect(clip.ToQRect() & object, Qt::ReplaceClip);
        else painter.setClipRect(clip.ToQRect(), Qt::IntersectClip);
    }
    // Without a clip the painter is not saved, only its transform put back: a save and restore
    // writes the whole drawing state to a PDF twice over.
    const QTransform before = painter.worldTransform();
    // The placement is combined with the current transform, and an identity placement skips the
    // change.
    if (!placed.isIdentity()) painter.setWorldTransform(placed, true);
    painter.setPen(colour);
    shapedText_.Draw(painter, baseline, text, font);
    // Restoring undoes both clip and transform; without a clip only the saved transform is put
    // back.
    if (!inside) painter.restore();
    else if (!placed.isIdentity()) painter.setWorldTransform(before);
}

void TZBaseLabel::PaintOn(QPainter &painter)
{
    RecalcLayout();
    if (!transparent_) painter.fillRect(QRect(0, 0, Width(), Height()), ToQColor(backColor_));
    painter.setFont(DrawingFont());
    painter.setBrush(Qt::NoBrush);
    // Shadow first, then highlight, then the main text, so the main copy lies on top.
    if (depthShadow_ > 0 && directionShadow_ != sdNone)
        DrawCopy(painter, shadowRect_, shadowTextPos_, ToQColor(colorShadow_));
    if (depthHighlight_ > 0 && directionHighlight_ != hdNone)
        DrawCopy(painter, highlightRect_, highlightTextPos_, ToQColor(colorHighlight_));
    DrawCopy(painter, mainRect_, mainTextPos_, ToQColor(font_->Color()));
    // Drawn one pixel inside the right and bottom edges, so the border stays within the control.
    if (borderStyle_ == bsSingle) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(0, 0, Width() - 1, Height() - 1);
    }
}

void TZBaseLabel::SettleLayout()
{
    // A label narrowed to almost nothing widens to its text again.
    if (Width() < 5 || Height() < 5) layoutDirty_ = true;
    // Only lays out when the layout is dirty.
    RecalcLayout();
}

void TZBaseLabel::PaintObject(QPainter &painter)
{
    SettleLayout();
    PaintOn(painter);
}

void TZBaseLabel::PrintTo(TReportPage &report, double top, double left)
{
    SettleLayout();
    TZGraphicControl::PrintTo(report, top, left);
}

void TZBaseLabel::AutoGrow()
{
    // Only upright labels grow here.
    if (angle_ != 0) return;
    const QFontMetrics &metrics = Measures().metrics;
    // Five spaces of slack on the widest start; the control only grows, never shrinks.
    const int right = std::max({mainRect_.left, shadowRect_.left, highlightRect_.left}) +
                      metrics.horizontalAdvance(DisplayText() + QStringLiteral("     "));
    const int bottom = std::max({mainRect_.top, shadowRect_.top, highlightRect_.top}) + metrics.height();
    if (Width() < right || Height() < bottom) SetBounds(Left(), Top(), qMax(Width(), right), qMax(Height(), bottom));
    layoutDirty_ = true;
    update();
}

void TZBaseLabel::ChooseFont()
{
    QFont initial = font_->ToQFont();
    // The dialog is given the stored point size.
    initial.setPointSize(font_->Size());
    if (const std::optional<QFont> chosen = ::ChooseFont(initial)) {
        font_->AssignQFont(*chosen);
        layoutDirty_ = true;
        // Grows the control after the new font is applied.
        AutoGrow(); // a larger font is not clipped
    }
}

void TZBaseLabel::CheckBoundsChanged()
{
    TZGraphicControl::CheckBoundsChanged();
    layoutDirty_ = true;
    // Keeps the control at least 1 by 1.
    if (Width() < 1 || Height() < 1) SetBounds(Left(), Top(), qMax(1, Width()), qMax(1, Height()));
}

void TZBaseLabel::ApplyFont(const QFont &font)
{
    font_->AssignQFont(font);
    layoutDirty_ = true;
}

void TZBaseLabel::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Font"), this, [this] { ChooseFont(); });
    menu->addAction(QStringLiteral("3D Effects"), this, [this] {
        TZFont3DEffects dialog(this);
        if (ExecDialog(dialog) == QDialog::Accepted) NotifyChanged();
    });
    AddChoiceMenu(menu, QStringLiteral("Alignment"),
                  {{QStringLiteral("Left"), taLeftJustify}, {QStringLiteral("Center"), taCenter},
                   {QStringLiteral("Right"), taRightJustify}},
                  [this] { return int(alignment_); },
                  [this](int value) { SetAlignment(TAlignment(value)); });
    // Toggles and then syncs the check mark with the stored value.
    transparentItem_ = menu->addAction(QStringLiteral("Transparent"), this, [this] {
        SetTransparent(!transparent_);
        transparentItem_->setChecked(transparent_);
    });
    transparentItem_->setCheckable(true);
    menu->addAction(QStringLiteral("Background Color"), this, [this] {
        // Picking a colour turns transparency off, since a transparent label would not show it.
        if (const auto colour = ::ChooseColor(ToQColor(backColor_))) {
            SetBackColor(FromQColor(*colour));
            SetTransparent(false);
            transparentItem_->setChecked(false);
            update();
        }
    });
    borderItem_ = menu->addAction(QStringLiteral("Border"), this, [this] {
        SetBorderStyle(borderStyle_ == bsSingle ? bsNone : bsSingle);
    });
    borderItem_->setCheckable(true);
}

void TZBaseLabel::AddRotationMenu(QMenu *menu)
{
    menu->addSeparator();
    AddChoiceMenu(menu, QStringLiteral("Rotation"),
                  {{QStringLiteral("No Rotation"), 0}, {QStringLiteral("90 Degrees"), 90},
                   {QStringLiteral("180 Degrees"), 180}, {QStringLiteral("270 Degrees"), 270}},
                  [this] { return angle_; },
                  [this](int angle) {
                      SetAngle(angle);
                      // Notified here because SetAngle itself does not notify.
                      NotifyChanged();
                  });
}

void TZBaseLabel::PopupOpening()
{
    TZGraphicControl::PopupOpening();
    // The check marks follow values changed elsewhere since the menu was built.
    if (borderItem_) borderItem_->setChecked(borderStyle_ == bsSingle);
    if (transparentItem_) transparentItem_->setChecked(transparent_);
}
