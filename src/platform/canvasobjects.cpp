/*
 * Converts the program's stored colour, font, pen and brush values to Qt's types and back, and
 * holds them as objects that emit Changed only when a setter really alters a value. A colour is a
 * 32-bit value. It is either plain RGB with red in the low byte, or a system colour with the top
 * bit set and a palette index in its low byte, or clNone, which means transparent.
 * ColorIdentifiers names these values for reading and writing them as text. Assign copies a whole
 * object through its setters with their signals held back, then emits Changed once if anything
 * differs.
 */
#include "platform/canvasobjects.h"

#include "platform/numeric.h"
#include "platform/screen.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <tuple>

const QList<QPair<QString, qint32>> &ColorIdentifiers()
{
    // The table is built once, on first use: the sixteen named colours, then the 25 system
    // colours, then clNone.
    static const QList<QPair<QString, qint32>> table = [] {
        QList<QPair<QString, qint32>> t = {
            {QStringLiteral("clBlack"), clBlack},     {QStringLiteral("clMaroon"), clMaroon},
            {QStringLiteral("clGreen"), clGreen},     {QStringLiteral("clOlive"), clOlive},
            {QStringLiteral("clNavy"), clNavy},       {QStringLiteral("clPurple"), clPurple},
            {QStringLiteral("clTeal"), clTeal},       {QStringLiteral("clGray"), clGray},
            {QStringLiteral("clSilver"), clSilver},   {QStringLiteral("clRed"), clRed},
            {QStringLiteral("clLime"), clLime},       {QStringLiteral("clYellow"), clYellow},
            {QStringLiteral("clBlue"), clBlue},       {QStringLiteral("clFuchsia"), clFuchsia},
            {QStringLiteral("clAqua"), clAqua},       {QStringLiteral("clWhite"), clWhite},
        };
        // The system colours take the consecutive values from 0x80000000 on.
        const char *system[] = {"clScrollBar", "clBackground", "clActiveCaption", "clInactiveCaption", "clMenu",
                                "clWindow", "clWindowFrame", "clMenuText", "clWindowText", "clCaptionText",
                                "clActiveBorder", "clInactiveBorder", "clAppWorkSpace", "clHighlight",
                                "clHighlightText", "clBtnFace", "clBtnShadow", "clGrayText", "clBtnText",
                                "clInactiveCaptionText", "clBtnHighlight", "cl3DDkShadow", "cl3DLight",
                                "clInfoText", "clInfoBk"};
        // For example, clBtnFace is the sixteenth system name, so it gets 0x8000000F; ToQColor
        // maps its index 15 to QPalette::Button.
        qint32 value = qint32(0x80000000);
        for (const char *name : system) t.append({QString::fromLatin1(name), value++});
        t.append({QStringLiteral("clNone"), clNone});
        return t;
    }();
    return table;
}

std::optional<QString> ColorToIdent(qint32 color)
{
    // Returns the first name that has this value; a plain RGB value missing from the table gives
    // no name.
    for (const auto &[name, value] : ColorIdentifiers())
        if (value == color) return name;
    return std::nullopt;
}

std::optional<qint32> IdentToColor(const QString &ident)
{
    for (const auto &[name, value] : ColorIdentifiers())
        if (name.compare(ident, Qt::CaseInsensitive) == 0) return value;
    return std::nullopt;
}

QColor ToQColor(TColor color)
{
    const quint32 v = static_cast<quint32>(color.value);
    // clNone is tested before the top bit, so it is transparent whatever its bits are.
    if (color.value == clNone) return Qt::transparent;
    if (v & 0x80000000u) {
        static const QPalette::ColorRole roles[] = {
            QPalette::Button, QPalette::Window, QPalette::Highlight, QPalette::Mid, QPalette::Window,
            QPalette::Base, QPalette::Shadow, QPalette::WindowText, QPalette::Text, QPalette::HighlightedText,
            QPalette::Button, QPalette::Button, QPalette::Dark, QPalette::Highlight, QPalette::HighlightedText,
            QPalette::Button, QPalette::Dark, QPalette::PlaceholderText, QPalette::ButtonText, QPalette::Text,
            QPalette::Light, QPalette::Shadow, QPalette::Midlight, QPalette::ToolTipText, QPalette::ToolTipBase};
        const quint32 index = v & 0xFF;
        // The roles array follows the system names in the same order. An index past its 25 entries
        // gives black.
        if (index < std::size(roles)) return QGuiApplication::palette().color(roles[index]);
        return Qt::black;
    }
    // For example, 0x00804020 gives red 0x20, green 0x40 and blue 0x80.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

TColor FromQColor(const QColor &color)
{
    // The alpha channel is dropped, and the result is always a plain RGB value, never a system
    // colour or clNone.
    return TColor(qint32(color.red() | (color.green() << 8) | (color.blue() << 16)));
}

// --- TFont

TFont::TFont(QObject *parent) : QObject(parent) {}

void TFont::SetColor(TColor color)
{
    // Each setter emits Changed only when the value is really different, so setting a value it
    // already has is silent.
    if (color == color_) return;
    color_ = color;
    emit Changed();
}

void TFont::SetHeight(qint32 height)
{
    if (height == height_) return;
    height_ = height;
    emit Changed();
}

void TFont::SetName(const QString &name)
{
    if (name == name_) return;
    name_ = name;
    emit Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == pitch_) return;
    pitch_ = pitch;
    emit Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_) return;
    style_ = style;
    emit Changed();
}

qint32 TFont::Size() const
{
    // A negative height counts pixels. For example, -16 at 96 pixels per inch gives 16 × 72 / 96 =
    // 12 points.
    return -MulDiv(height_, 72, ScreenPixelsPerInch());
}

void TFont::SetSize(qint32 points)
{
    // Points are stored as a negative pixel height: 12 points at 96 pixels per inch becomes -16.
    SetHeight(-MulDiv(points, ScreenPixelsPerInch(), 72));
}

// Assigning a whole font, pen or brush signals once, when anything changed: the setters' own
// signals are held back while they run.
namespace {
template <class T, class State, class Setters> void AssignOnce(T &object, State state, Setters setters)
{
    // The state is read before and after the setters run. The blocker lifts when its scope closes,
    // and only then is the state compared, so at most one Changed is emitted.
    const auto before = state();
    {
        const QSignalBlocker quiet(&object);
        setters();
    }
    if (state() != before) emit object.Changed();
}
} // namespace

void TFont::Assign(const TFont &other)
{
    // Assigning an object to itself changes nothing.
    if (&other == this) return;
    AssignOnce(*this, [this] { return std::tuple(color_.value, height_, name_, pitch_, style_); }, [&] {
        SetColor(other.color_);
        SetHeight(other.height_);
        SetName(other.name_);
        SetPitch(other.pitch_);
        SetStyle(other.style_);
    });
}

QString FamilyName(const QFont &font)
{
    // Where several foundries make a family, Qt names it "Family [foundry]".
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return font.family().remove(foundry);
}

void TFont::AssignQFont(const QFont &font)
{
    // Only height, name and style are compared, because colour and pitch are never set from a
    // QFont.
    AssignOnce(*this, [this] { return std::tuple(height_, name_, style_); }, [&] {
        SetName(FamilyName(font));
        // The size comes from the point size if it is set, otherwise from the pixel size as a
        // negative height. If neither is set, the height is left as it was.
        if (font.pointSize() > 0) SetSize(font.pointSize());
        else if (font.pixelSize() > 0) SetHeight(-font.pixelSize());
        TFontStyles style;
        style.setFlag(fsBold, font.bold());
        style.setFlag(fsItalic, font.italic());
        style.setFlag(fsUnderline, font.underline());
        style.setFlag(fsStrikeOut, font.strikeOut());
        SetStyle(style);
    });
}

QFont TFont::ToQFont(float zoom) const
{
    // A font that is not installed keeps its name; fontconfig picks the closest one to show.
    QFont font(name_);
    // A negative height is the pixel size itself; a positive one is used as pixels, with a minimum
    // of 1.
    int pixels = height_ < 0 ? -height_ : qMax(1, height_);
    if (zoom != 1.0f) {
        // When zoomed, the point size is scaled and truncated, then turned back into pixels: 12
        // points at 1.5 gives 18 points, which is 24 pixels at 96 per inch.
        const int points = Trunc(static_cast<long double>(Size()) * zoom);
        pixels = MulDiv(points, ScreenPixelsPerInch(), 72);
    }
    font.setPixelSize(qMax(1, pixels));
    font.setBold(style_.testFlag(fsBold));
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    // Only a fixed pitch is passed on; any other pitch leaves Qt's choice alone.
    if (pitch_ == fpFixed) font.setFixedPitch(true);
    return font;
}

// --- TPen

TPen::TPen(QObject *parent) : QObject(parent) {}

void TPen::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    emit Changed();
}

void TPen::SetMode(TPenMode mode)
{
    if (mode == mode_) return;
    mode_ = mode;
    emit Changed();
}

void TPen::SetStyle(TPenStyle style)
{
    if (style == style_) return;
    style_ = style;
    emit Changed();
}

void TPen::SetWidth(qint32 width)
{
    if (width == width_) return;
    width_ = width;
    emit Changed();
}

void TPen::Assign(const TPen &other)
{
    if (&other == this) return;
    AssignOnce(*this, [this] { return std::tuple(color_.value, mode_, style_, width_); }, [&] {
        SetColor(other.color_);
        SetMode(other.mode_);
        SetStyle(other.style_);
        SetWidth(other.width_);
    });
}

Qt::PenStyle TPen::ToQtStyle(TPenStyle style)
{
    switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psSolid:
    // A solid pen and an inside-frame pen are both drawn as a solid line.
    case psInsideFrame: break;
    }
    return Qt::SolidLine;
}

QPainter::CompositionMode TPen::ToComposition(TPenMode mode)
{
    switch (mode) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmBlack:
    case pmWhite:
    case pmNop:
    // These four modes give normal drawing here; ToQPen shows black, white and no-op through the
    // pen's colour and style instead.
    case pmCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

QPen TPen::ToQPen(int width) const
{
    // The width comes from the caller, not from width_.
    QPen pen(ToQColor(color_), width, ToQtStyle(style_));
    if (mode_ == pmBlack) pen.setColor(Qt::black);
    if (mode_ == pmWhite) pen.setColor(Qt::white);
    if (mode_ == pmNop) pen.setStyle(Qt::NoPen);
    // Square caps and mitre joins give lines and frames sharp ends and corners.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// --- TBrush

TBrush::TBrush(QObject *parent) : QObject(parent) {}

void TBrush::SetColor(TColor color)
{
    if (color == color_) return;
    color_ = color;
    emit Changed();
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style == style_) return;
    style_ = style;
    emit Changed();
}

void TBrush::Assign(const TBrush &other)
{
    if (&other == this) return;
    AssignOnce(*this, [this] { return std::tuple(color_.value, style_); }, [&] {
        SetColor(other.color_);
        SetStyle(other.style_);
    });
}

QBrush TBrush::ToQBrush() const
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                            Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // style_ is used as an index into styles, so TBrushStyle's values must follow the table's
    // order, starting at 0.
    return QBrush(ToQColor(color_), styles[style_]);
}
