#pragma once
#include "design/graphiccontrol.h"
#include "objects/common/shapedtext.h"

class QAction;

// One line of text set character by character along a circular arc of 90, 180, 270 or 360
// degrees from one of four compass points; each character optionally turned to stand on the
// circle, and optionally mirrored to face inward.
class TZPRoruveVeze : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("stored:Caption", "even when empty")
    Q_PROPERTY(TDegrees StartingVector READ StartingVector WRITE SetStartingVector)
    Q_PROPERTY(TDegrees Degrees READ Degrees WRITE SetDegrees)
    Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(bool Mirror READ Mirror WRITE SetMirror)
    Q_PROPERTY(bool DrawLettersAngled READ DrawLettersAngled WRITE SetDrawLettersAngled)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool ControlTransparent READ ControlTransparent WRITE SetControlTransparent)
    Q_PROPERTY(TColor BGColor READ BGColor WRITE SetBGColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    // The start (90 top, 180 left, 270 bottom, 360 right) or the span of the arc.
    enum TDegrees { dg90, dg180, dg270, dg360 };
    Q_ENUM(TDegrees)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    Q_INVOKABLE explicit TZPRoruveVeze(QWidget *parent = nullptr);

    TDegrees StartingVector() const { return startingVector_; }
    void SetStartingVector(TDegrees start) { SetStored(startingVector_, start, RepaintOnly); }
    TDegrees Degrees() const { return degrees_; }
    void SetDegrees(TDegrees span) { SetStored(degrees_, span, RepaintOnly); }
    TFont *Font() const { return font_; }
    void SetFont(TFont *font) { if (font) font_->Assign(*font); }
    bool Mirror() const { return mirror_; }
    void SetMirror(bool mirror) { SetStored(mirror_, mirror, RepaintOnly); }
    bool DrawLettersAngled() const { return drawLettersAngled_; }
    void SetDrawLettersAngled(bool angled) { SetStored(drawLettersAngled_, angled, RepaintAndNotify); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { SetStored(borderStyle_, style, RepaintAndNotify); }
    bool ControlTransparent() const { return transparent_; }
    void SetControlTransparent(bool transparent) { SetStored(transparent_, transparent, RepaintOnly); }
    TColor BGColor() const { return bgColor_; }
    void SetBGColor(TColor color) { SetStored(bgColor_, color, RepaintAndNotify); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption) { SetStored(caption_, caption, RepaintOnly); }

    // One character as it is set: where the middle of its bottom edge stands, and its turn in
    // tenths of a degree anticlockwise.
    struct TPlacedCharacter
    {
        QString character;
        QPoint at;
        int tenths = 0;
    };
    // The characters that fall inside the object, in drawing order, at the current zoom.
    QList<TPlacedCharacter> PlacedCharacters() const;
    // The caption up to the characters drawn on a line, set on the arc.
    QString DrawnCaption() const;
    // The arc's span in degrees as drawn, and the step between characters.
    int SpanDegrees() const;
    float StepDegrees() const;

    void CopyFrom(const TZPRoruveVeze &other);
    void ChooseFont();
    void ApplyFont(const QFont &font) override;
    void ShowProperties();
    void EditAfterCreate() override { ShowProperties(); }

    void CheckBoundsChanged() override;
    void PopupOpening() override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    QFont ZoomedFont() const;

    TDegrees startingVector_ = dg180;
    TDegrees degrees_ = dg360;
    TFont *font_;
    bool mirror_ = false;
    bool drawLettersAngled_ = true;
    TBorderStyle borderStyle_ = bsNone;
    bool transparent_ = true;
    TColor bgColor_ = clWhite;
    QString caption_ = QStringLiteral("ABC DEF GHI JKL");
    QAction *borderItem_ = nullptr, *transparentItem_ = nullptr;
    TShapedTexts shapedCharacters_; // each character shaped once, label after label
};
