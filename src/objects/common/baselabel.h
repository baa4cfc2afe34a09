#pragma once
#include "design/graphiccontrol.h"
#include "objects/common/shapedtext.h"

#include <QFontMetrics>
#include <optional>

// A rectangle as (left, top, right, bottom), right and bottom lying outside it.
struct TTextRect
{
    int left = 0, top = 0, right = 0, bottom = 0;
    TTextRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const TTextRect &) const = default;
};

// One line of text in one font, optionally turned by a quarter turn, with an optional shadow
// copy and highlight copy behind it, an opaque background and a thin border. The base of the
// text, counter and symbol labels.
class TZBaseLabel : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:Alignment", "taLeftJustify")
    Q_CLASSINFO("default:DepthHighlight", "0")
    Q_CLASSINFO("default:DepthShadow", "0")
    Q_CLASSINFO("default:DirectionHighlight", "hdUpLeft")
    Q_CLASSINFO("default:DirectionShadow", "sdDownRight")
    Q_CLASSINFO("default:colorHighlight", "clAqua")
    Q_CLASSINFO("default:colorShadow", "clGray")
    Q_CLASSINFO("default:Angle", "0")
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(qint32 DepthHighlight READ DepthHighlight WRITE SetDepthHighlight)
    Q_PROPERTY(qint32 DepthShadow READ DepthShadow WRITE SetDepthShadow)
    Q_PROPERTY(THighlightDirection DirectionHighlight READ DirectionHighlight WRITE SetDirectionHighlight)
    Q_PROPERTY(TShadowDirection DirectionShadow READ DirectionShadow WRITE SetDirectionShadow)
    Q_PROPERTY(TColor colorHighlight READ ColorHighlight WRITE SetColorHighlight)
    Q_PROPERTY(TColor colorShadow READ ColorShadow WRITE SetColorShadow)
    Q_PROPERTY(qint32 Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum THighlightDirection { hdNone, hdright, hdLeft, hdUpRight, hdUpLeft, hdUp };
    Q_ENUM(THighlightDirection)
    enum TShadowDirection { sdNone, sdRight, sdLeft, sdDownRight, sdDownLeft, sdDown };
    Q_ENUM(TShadowDirection)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    Q_INVOKABLE explicit TZBaseLabel(QWidget *parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    qint32 DepthHighlight() const { return depthHighlight_; }
    void SetDepthHighlight(qint32 depth);
    qint32 DepthShadow() const { return depthShadow_; }
    void SetDepthShadow(qint32 depth);
    THighlightDirection DirectionHighlight() const { return directionHighlight_; }
    void SetDirectionHighlight(THighlightDirection direction);
    TShadowDirection DirectionShadow() const { return directionShadow_; }
    void SetDirectionShadow(TShadowDirection direction);
    TColor ColorHighlight() const { return colorHighlight_; }
    void SetColorHighlight(TColor color);
    TColor ColorShadow() const { return colorShadow_; }
    void SetColorShadow(TColor color);
    qint32 Angle() const { return angle_; }
    // Only 0, 90, 180 and 270 are taken.
    void SetAngle(qint32 angle);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    TFont *Font() const { return font_; }
    void SetFont(TFont *font) { if (font) font_->Assign(*font); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    // Copies every effect setting (depths, directions, colours) and the font from another label.
    void AssignEffects(const TZBaseLabel &other);

    // Places the three copies of the text and fits the object to them, when anything changed.
    void RecalcLayout();
    // Draws the label at the current zoom on any painter (the screen, a recorded picture).
    void PaintOn(QPainter &painter);
    // Settles the layout, which can resize the object, before the page takes its rectangle.
    void PrintTo(TReportPage &report, double top, double left) override;
    // Lays the label out if anything changed, or if it was narrowed to almost nothing.
    void SettleLayout();
    // Grows the object (never shrinks it) to fit the text, at angle 0.
    void AutoGrow();
    virtual void ChooseFont();

    QPoint ShadowOffset() const { return shadowOffset_; }
    QPoint HighlightOffset() const { return highlightOffset_; }
    QPoint TextMargin() const { return textMargin_; }
    TTextRect MainRect() const { return mainRect_; }
    TTextRect ShadowRect() const { return shadowRect_; }
    TTextRect HighlightRect() const { return highlightRect_; }
    QPoint MainTextPos() const { return mainTextPos_; }
    QPoint ShadowTextPos() const { return shadowTextPos_; }
    QPoint HighlightTextPos() const { return highlightTextPos_; }
    // The font the label is drawn with at the current zoom.
    const QFont &DrawingFont() const;

    void CheckBoundsChanged() override;
    void PopupOpening() override;
    void ApplyFont(const QFont &font) override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;
    // The rotation submenu, which the text and counter labels add to their menus.
    void AddRotationMenu(QMenu *menu);
    // A caption the object derives itself (a counter's number): stored and laid out again, with
    // no repaint and no change to the design.
    void DeriveCaption(const QString &caption);
    // What is drawn and measured for the caption, and in which font at a zoom: the caption (up
    // to the characters drawn on a line) in the label's font, unless a kind of label draws a
    // stand-in (a missing symbol font).
    virtual QString DisplayText() const;
    virtual QFont DisplayFont(float zoom) const;
    // The height of the text's cell in the display font, without the 3D offsets.
    int CellHeight() const;
    // The display font is measured again at the next layout (its choice depends on the caption).
    void ForgetMeasures();
    // After SetCaption stored a new caption.
    virtual void CaptionChanged() {}

private:
    void RecalcOffsets();
    void DrawCopy(QPainter &painter, const TTextRect &clip, const QPoint &at, const QColor &colour);

    TAlignment alignment_ = taLeftJustify;
    qint32 depthHighlight_ = 0;
    qint32 depthShadow_ = 0;
    THighlightDirection directionHighlight_ = hdUpLeft;
    TShadowDirection directionShadow_ = sdDownRight;
    TColor colorHighlight_ = clAqua;
    TColor colorShadow_ = clGray;
    qint32 angle_ = 0;
    QString caption_ = QStringLiteral("Text");
    TFont *font_;
    bool transparent_ = true;
    TColor backColor_ = clWhite;
    TBorderStyle borderStyle_ = bsNone;

    QPoint shadowOffset_, highlightOffset_, textMargin_;
    TTextRect mainRect_, shadowRect_, highlightRect_;
    QPoint mainTextPos_, shadowTextPos_, highlightTextPos_;
    bool layoutDirty_ = true;

    // The zoomed font and its measures, kept until the font or the zoom changes: a counter lays
    // its text out again for every label it prints.
    struct TFontMeasures
    {
        float zoom;
        QFont font;
        QFontMetrics metrics;
        qreal ascent;
    };
    const TFontMeasures &Measures() const;
    mutable std::optional<TFontMeasures> measures_;

    QAction *transparentItem_ = nullptr;
    QAction *borderItem_ = nullptr;
    TShapedTexts shapedText_; // the caption, shaped once for its copies and for label after label
};
