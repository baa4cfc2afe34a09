#pragma once
#include "design/graphiccontrol.h"
#include "format/storedobjects.h"

class QAction;

// A block of formatted text kept as an RTF document. The object draws it through its window's
// rich text engine on a page of its own size at 100 %, so the lines break at the same words at
// every zoom and on paper.
class TZPRichBaseLabel : public TZGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(TRtfText *RTFText READ RTFText WRITE SetRTFText)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TColor BGColor READ BGColor WRITE SetBGColor)

public:
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    Q_INVOKABLE explicit TZPRichBaseLabel(QWidget *parent = nullptr);

    TRtfText *RTFText() const { return rtfText_; }
    // Copies the document; the design changes.
    void SetRTFText(TRtfText *text);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style) { SetStored(borderStyle_, style, RepaintAndNotify); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { SetStored(transparent_, transparent, RepaintOnly); }
    TColor BGColor() const { return bgColor_; }
    void SetBGColor(TColor color) { SetStored(bgColor_, color, RepaintAndNotify); }

    // The page the engine lays the text out on: the object's size at 100 %, in twips.
    QSize PageTwips() const;
    // The editor; OK takes its document. False when it was cancelled.
    bool Edit();
    // A new object whose first edit is cancelled goes again.
    void EditAfterCreate() override;

    void Loaded() override;
    void PopupOpening() override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    TRtfText *rtfText_;
    TBorderStyle borderStyle_ = bsSingle;
    bool transparent_ = true;
    TColor bgColor_ = clWhite;
    QAction *transparentItem_ = nullptr, *borderItem_ = nullptr;
};
