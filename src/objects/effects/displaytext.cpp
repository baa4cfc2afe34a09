#include "objects/effects/displaytext.h"

#include "merge/currentrecord.h"
#include "objects/common/drawlimits.h"
#include "objects/common/menuitems.h"
#include "objects/effects/displaytextdialog.h"
#include "objects/text/symbolfonts.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/numeric.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace {
// Pen widths from a damaged file are drawn no wider than this.
constexpr int kWidestOutline = 1 << 12;
// The letters' outline is kept in these fractions of a pixel.
constexpr int kOutlineSteps = 16;
} // namespace

TZRivadErur::TZRivadErur(QWidget *parent)
    : TZGraphicControl(parent), font_(new TFont(this)), image_(new TBitmap(this))
{
    font_->SetName(QStringLiteral("Arial"));
    font_->SetSize(48);
    font_->SetStyle(TFont::fsBold);
    font_->SetColor(clBlack);
    connect(font_, &TFont::Changed, this, [this] {
        LayoutChanged();
        NotifyChanged();
    });
    connect(image_, &TBitmap::Changed, this, [this] {
        surface_.Invalidate();
        update();
    });
    resize(142, 33);
}

void TZRivadErur::LayoutChanged()
{
    layoutDirty_ = true;
    update();
}

void TZRivadErur::SetShadowDepth(qint32 depth)
{
    if (SetStored(shadowDepth_, depth, RepaintOnly)) layoutDirty_ = true;
}

void TZRivadErur::SetShadowOrientation(TShadowOrientation orientation)
{
    if (SetStored(shadowOrientation_, orientation, RepaintOnly)) layoutDirty_ = true;
}

void TZRivadErur::SetBorderStyle(TBorderStyle style)
{
    SetStored(borderStyle_, style, RepaintAndNotify);
}

void TZRivadErur::SetControlTransparent(bool transparent)
{
    SetStored(transparent_, transparent, RepaintOnly);
}

void TZRivadErur::SetCaption(const QString &caption)
{
    if (SetStored(caption_, caption, RepaintOnly)) layoutDirty_ = true;
}

void TZRivadErur::SetFillDirection(TFillDirection direction)
{
    if (SetStored(fillDirection_, direction, RepaintOnly)) surface_.Invalidate();
}

void TZRivadErur::SetGradientToColor(TColor color)
{
    if (SetStored(gradientToColor_, color, RepaintOnly)) surface_.Invalidate();
}

void TZRivadErur::SetGradientFromColor(TColor color)
{
    if (SetStored(gradientFromColor_, color, RepaintAndNotify)) surface_.Invalidate();
}

void TZRivadErur::SetSurfaceType(TSurfaceType surface)
{
    if (!SetStored(surfaceType_, surface, RepaintOnly)) return;
    surface_.Invalidate();
    if (surface != stBrushImage) image_->Clear();
    if (surface == stBrushTransparent && outlineStyle_ == TPen::psClear) outlineStyle_ = TPen::psSolid;
}

QPoint TZRivadErur::ShadowOffset() const
{
    const int d = BoundedOffset(shadowDepth_);
    switch (shadowOrientation_) {
    case sdRight: return {d, 0};
    case sdLeft: return {-d, 0};
    case sdDownRight: return {d, d};
    case sdDownLeft: return {-d, d};
    case sdDown: return {0, d};
    case sdNone: break;
    }
    return {0, 0};
}

QFont TZRivadErur::ZoomedFont() const
{
    // Unhinted, so that letters drawn as text and as outlines are the same shapes.
    QFont font = font_->ToQFont(ZoomFactor());
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TZRivadErur::TDrawnText TZRivadErur::Drawn(const QString &text) const
{
    const QFont font = ZoomedFont();
    if (text.size() == 1 && IsWindowsSymbolFont(font_->Name())) {
        const TDisplayedText shown = DisplayedText(text, font);
        return {shown.text, shown.font};
    }
    return {text, font};
}

QPointF TZRivadErur::Baseline(const TDrawnText &drawn, QPoint topLeft)
{
    return QPointF(topLeft.x(), topLeft.y() + QFontMetrics(drawn.font).ascent());
}

const QPainterPath &TZRivadErur::LettersOutline(const TDrawnText &drawn, QPoint topLeft)
{
    if (outline_.path.isEmpty() || outline_.text != drawn.text || outline_.font != drawn.font || outline_.topLeft != topLeft) {
        QPainterPath path;
        path.addText(Baseline(drawn, topLeft), drawn.font, drawn.text);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            path.setElementPositionAt(i, std::round(e.x * kOutlineSteps), std::round(e.y * kOutlineSteps));
        }
        outline_ = {drawn.text, drawn.font, topLeft, path};
    }
    return outline_.path;
}

void TZRivadErur::DrawLetters(QPainter &painter, const TDrawnText &drawn, QPoint topLeft, const QBrush &fill)
{
    // Letters are drawn as text, whatever fills them: paper gets real characters, and a sheet of
    // labels does not repeat every letter's outline.
    // Width 1, as a colour's own pen has: a PDF writes text drawn with a hairline pen under a
    // transform of its own.
    painter.setPen(QPen(fill, 1));
    painter.setFont(drawn.font);
    shapedLetters_.Draw(painter, Baseline(drawn, topLeft), drawn.text, drawn.font);
}

void TZRivadErur::Layout()
{
    if (!layoutDirty_ || inLayout_) return;
    inLayout_ = true;
    QPoint d = ShadowOffset();
    const float zoom = ZoomFactor();
    if (zoom != 1.0f) d = QPoint(Trunc(d.x() * static_cast<long double>(zoom)), Trunc(d.y() * static_cast<long double>(zoom)));
    const TDrawnText drawn = Drawn(DrawnCaption());
    const QFontMetrics metrics(drawn.font);
    const int th = metrics.height();
    const int sx = d.x() < 0 ? -d.x() : 0, sy = d.y() < 0 ? -d.y() : 0;
    if (Width() <= 5) SetWidth(metrics.horizontalAdvance(drawn.text + u' '));
    // A transparent, borderless object shrinks to 1.2 times its text; none is shorter than it.
    const int f = th + qAbs(d.y());
    if (1.2 * f < Height() && transparent_ && borderStyle_ == bsNone) SetHeight(Trunc(1.2L * f));
    if (Height() < f) SetHeight(f);
    // The text's rectangle starts 5 pixels in; the shadow's is the same moved by the offset.
    textPosition_ = QPoint(sx + 5, sy);
    shadowPosition_ = textPosition_ + d;
    layoutDirty_ = false;
    inLayout_ = false;
}

QPoint TZRivadErur::TextPosition()
{
    Layout();
    return textPosition_;
}

QPoint TZRivadErur::ShadowPosition()
{
    Layout();
    return shadowPosition_;
}

QString TZRivadErur::DrawnCaption() const
{
    return MergedText(caption_).left(kMostCharactersDrawn);
}

QString TZRivadErur::DisplayedCaption()
{
    Layout();
    const int room = Width() - qMax(textPosition_.x(), shadowPosition_.x());
    // No more is measured than could show in the room, which also keeps the measured width far
    // from where it would overflow.
    const QString caption = DrawnCaption().left(MostCharactersIn(room));
    auto fits = [&](qsizetype length) {
        const TDrawnText drawn = Drawn(caption.left(length));
        return QFontMetrics(drawn.font).horizontalAdvance(drawn.text) <= room;
    };
    if (fits(caption.size())) return caption;
    // The longest beginning that fits, found by halving rather than one character at a time,
    // so that a caption of thousands of characters costs a few measurements.
    qsizetype low = 0, high = caption.size();
    while (low + 1 < high) {
        const qsizetype middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return caption.left(low);
}

const QImage &TZRivadErur::SurfaceBitmap() const
{
    return surface_.Get(size(), ZoomFactor(), [this] {
        if (surfaceType_ == stGradientFill)
            return DirectedGradient(size(), fillDirection_, ToQColor(gradientFromColor_), ToQColor(gradientToColor_));
        if (surfaceType_ == stBrushImage) return TextureTiles(size(), image_->Image(), ZoomFactor());
        return QImage();
    });
}

void TZRivadErur::PaintObject(QPainter &painter)
{
    if (Width() < 5 || Height() < 5) layoutDirty_ = true;
    Layout();
    const QRectF frame(0, 0, Width() - 1, Height() - 1);
    if (!transparent_ || borderStyle_ == bsSingle) {
        painter.setPen(borderStyle_ == bsSingle ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
        painter.setBrush(transparent_ ? QBrush(Qt::NoBrush) : QBrush(ToQColor(bgColor_)));
        painter.drawRect(borderStyle_ == bsSingle ? frame : QRectF(0, 0, Width(), Height()));
    }
    const QString shown = DisplayedCaption();
    if (shown.isEmpty()) {
        // Nothing to show: a crossed box marks the object.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.drawLine(QPointF(0, 0), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomLeft());
        return;
    }
    const TDrawnText drawn = Drawn(shown);
    if (shadowDepth_ >= 1 && shadowOrientation_ != sdNone) DrawLetters(painter, drawn, shadowPosition_, ToQColor(shadowColor_));
    if (surfaceType_ == stNormal) {
        DrawLetters(painter, drawn, textPosition_, ToQColor(font_->Color()));
    } else if (surfaceType_ != stBrushTransparent) {
        // The surface picture lies over the whole object, as it would drawn through the letters;
        // a PDF holds the picture once, and each label's letters place it with a small pattern.
        if (const QImage &surface = SurfaceBitmap(); !surface.isNull()) DrawLetters(painter, drawn, textPosition_, SurfaceBrush(size(), surface));
    }
    if (outlineStyle_ != TPen::psClear && outlineWidth_ >= 1) {
        // The outline is drawn for every label, and a PDF writes each of its coordinates with
        // nine decimals; in whole sixteenths of a pixel (far finer than a printer's dot) a solid
        // outline's are written as whole numbers, in half the bytes.
        QPen pen(ToQColor(outlineColor_), qMin(outlineWidth_, kWidestOutline) * kOutlineSteps, TPen::ToQtStyle(outlineStyle_));
        const QTransform before = painter.worldTransform();
        painter.scale(1.0 / kOutlineSteps, 1.0 / kOutlineSteps);
        painter.strokePath(LettersOutline(drawn, textPosition_), pen);
        painter.setWorldTransform(before);
    }
}

void TZRivadErur::PrintTo(TReportPage &report, double top, double left)
{
    // Settle the size before the page takes the object's rectangle.
    layoutDirty_ = true;
    Layout();
    TZGraphicControl::PrintTo(report, top, left);
}

void TZRivadErur::CopyFrom(const TZRivadErur &other)
{
    SetCaption(other.caption_);
    font_->Assign(*other.font_);
    SetControlTransparent(other.transparent_);
    SetBGColor(other.bgColor_);
    SetBorderStyle(other.borderStyle_);
    SetGradientFromColor(other.gradientFromColor_);
    SetFillDirection(other.fillDirection_);
    SetGradientToColor(other.gradientToColor_);
    SetImage(other.image_);
    SetOutlineColor(other.outlineColor_);
    SetOutlineStyle(other.outlineStyle_);
    SetOutlineWidth(other.outlineWidth_);
    SetShadowcolor(other.shadowColor_);
    SetShadowDepth(other.shadowDepth_);
    SetShadowOrientation(other.shadowOrientation_);
    SetSurfaceType(other.surfaceType_);
    SetWidth(other.Width());
    SetHeight(other.Height());
}

bool TZRivadErur::FitToText()
{
    const TDrawnText drawn = Drawn(DrawnCaption());
    const QFontMetrics metrics(drawn.font);
    const int cx = metrics.horizontalAdvance(drawn.text), cy = metrics.height();
    layoutDirty_ = true;
    Layout();
    const int tl = qMax(textPosition_.x(), shadowPosition_.x());
    const int tt = qMax(textPosition_.y(), shadowPosition_.y());
    SetBounds(Left(), Top(), Trunc(tl + 1.2L * cx), Trunc((tt + cy) * 1.2L));
    if (Height() < cy) SetHeight(Trunc(1.5L * cy));
    if (Width() < cx) SetWidth(Trunc(1.5L * cx));
    return Height() >= cy && Width() >= cx;
}

void TZRivadErur::ChooseFont()
{
    QFont initial = font_->ToQFont();
    initial.setPointSize(qMax(1, font_->Size()));
    if (const std::optional<QFont> chosen = ::ChooseFont(initial)) ApplyFont(*chosen);
}

void TZRivadErur::ApplyFont(const QFont &font)
{
    font_->AssignQFont(font);
    LayoutChanged();
}

void TZRivadErur::ShowProperties()
{
    TRivadErurProperties dialog(*this);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    const TZRivadErur &sample = *dialog.Sample;
    SetGradientFromColor(sample.gradientFromColor_);
    SetFillDirection(sample.fillDirection_);
    SetGradientToColor(sample.gradientToColor_);
    SetImage(sample.image_);
    SetOutlineColor(sample.outlineColor_);
    SetOutlineStyle(sample.outlineStyle_);
    SetOutlineWidth(sample.outlineWidth_);
    SetShadowcolor(sample.shadowColor_);
    SetShadowDepth(sample.shadowDepth_);
    SetShadowOrientation(sample.shadowOrientation_);
    SetSurfaceType(sample.surfaceType_);
    SetLastBitmapFileNameandPath(dialog.TexturePath());
    font_->Assign(*sample.font_);
    SetCaption(sample.caption_);
    LayoutChanged();
    NotifyChanged();
}

void TZRivadErur::EditAfterCreate()
{
    ShowProperties();
    FitToText();
}

void TZRivadErur::CheckBoundsChanged()
{
    TZGraphicControl::CheckBoundsChanged();
    layoutDirty_ = true;
    if (Width() < 1 || Height() < 1) SetBounds(Left(), Top(), qMax(1, Width()), qMax(1, Height()));
}

void TZRivadErur::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    const TFrameItems items = AddEffectTextItems(menu, this);
    transparentItem_ = items.transparent;
    borderItem_ = items.border;
}

void TZRivadErur::PopupOpening()
{
    TZGraphicControl::PopupOpening();
    if (borderItem_) borderItem_->setChecked(borderStyle_ == bsSingle);
    if (transparentItem_) transparentItem_->setChecked(transparent_);
}
