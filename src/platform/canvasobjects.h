#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <optional>

// The stored drawing objects of label objects: a colour as 0x00BBGGRR (or a system colour, or
// none), and the font, pen and brush with the properties label files hold. Their property
// declarations are their stored form; "default:" class infos give the values left unwritten.

struct TColor
{
    qint32 value = 0;
    constexpr TColor() = default;
    constexpr TColor(qint32 v) : value(v) {}
    constexpr operator qint32() const { return value; }
};
Q_DECLARE_METATYPE(TColor)

// Named colours.
constexpr qint32 clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr qint32 clWindowText = qint32(0x80000008);
constexpr qint32 clNone = 0x1FFFFFFF;

// The colour identifiers in their fixed order, with their values.
const QList<QPair<QString, qint32>> &ColorIdentifiers();
std::optional<QString> ColorToIdent(qint32 color);
std::optional<qint32> IdentToColor(const QString &ident);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor &color);

// A screen cursor number (0 = the default cursor).
struct TCursor
{
    qint32 value = 0;
    constexpr TCursor() = default;
    constexpr TCursor(qint32 v) : value(v) {}
    constexpr operator qint32() const { return value; }
};
Q_DECLARE_METATYPE(TCursor)

// The family of a font as other machines know it: Qt's display name without its foundry.
QString FamilyName(const QFont &font);

class TFont : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("default:Pitch", "fpDefault")
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(qint32 Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(qint32 Size READ Size WRITE SetSize STORED false)

public:
    enum TFontPitch { fpDefault, fpVariable, fpFixed };
    Q_ENUM(TFontPitch)
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    explicit TFont(QObject *parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // Negative: the character height in screen pixels (the size in points at the screen's resolution).
    qint32 Height() const { return height_; }
    void SetHeight(qint32 height);
    QString Name() const { return name_; }
    void SetName(const QString &name);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    qint32 Size() const;
    void SetSize(qint32 points);

    void Assign(const TFont &other);
    // Name, size and styles from a font the user chose; the colour stays.
    void AssignQFont(const QFont &font);
    // The font at a zoom: the size in points is scaled and truncated, as the design panel shows it.
    QFont ToQFont(float zoom = 1.0f) const;

signals:
    void Changed();

private:
    TColor color_ = clWindowText;
    qint32 height_ = -13;
    QString name_ = QStringLiteral("Arial");
    TFontPitch pitch_ = fpDefault;
    TFontStyles style_;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)

class TPen : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("default:Color", "clBlack")
    Q_CLASSINFO("default:Mode", "pmCopy")
    Q_CLASSINFO("default:Style", "psSolid")
    Q_CLASSINFO("default:Width", "1")
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TPenMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(TPenStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(qint32 Width READ Width WRITE SetWidth)

public:
    enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
                    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor };
    Q_ENUM(TPenMode)
    enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
    Q_ENUM(TPenStyle)

    explicit TPen(QObject *parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    qint32 Width() const { return width_; }
    void SetWidth(qint32 width);
    void Assign(const TPen &other);

    // A Qt pen of the given width in device pixels, with this pen's colour and style.
    QPen ToQPen(int width) const;
    static Qt::PenStyle ToQtStyle(TPenStyle style);
    static QPainter::CompositionMode ToComposition(TPenMode mode);

signals:
    void Changed();

private:
    TColor color_ = clBlack;
    TPenMode mode_ = pmCopy;
    TPenStyle style_ = psSolid;
    qint32 width_ = 1;
};

class TBrush : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("default:Color", "clWhite")
    Q_CLASSINFO("default:Style", "bsSolid")
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TBrushStyle Style READ Style WRITE SetStyle)

public:
    enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
    Q_ENUM(TBrushStyle)

    explicit TBrush(QObject *parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);
    void Assign(const TBrush &other);
    QBrush ToQBrush() const;

signals:
    void Changed();

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
