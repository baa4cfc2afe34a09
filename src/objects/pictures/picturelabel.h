#pragma once
#include "design/graphiccontrol.h"
#include "format/storedobjects.h"

class QAction;

// A picture on the label: stretched to the object or sized to the picture, optionally mirrored
// top to bottom (Flip) or left to right (Reverse), with an optional thin black border.
class TZImage : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:AutoSize", "False")
    Q_CLASSINFO("default:Stretch", "True")
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TPicture *Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Reverse READ Reverse WRITE SetReverse)
    Q_PROPERTY(bool Flip READ Flip WRITE SetFlip)

public:
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    Q_INVOKABLE explicit TZImage(QWidget *parent = nullptr);

    // AutoSize and Stretch exclude each other: setting one sets the other to its negation.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return !autoSize_; }
    void SetStretch(bool stretch) { SetAutoSize(!stretch); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TPicture *Picture() const { return picture_; }
    void SetPicture(TPicture *picture);
    bool Reverse() const { return reverse_; }
    void SetReverse(bool reverse);
    bool Flip() const { return flip_; }
    void SetFlip(bool flip);

    // The picture as shown and printed: mirrored as Flip and Reverse say. The same image object
    // serves every printed label, so a PDF holds it once.
    const QImage &ShownImage() const;
    // The shown picture as it goes to paper: made smaller, once, where it holds more pixels than
    // kMostPrintDpi at the object's printed size can show; the same image serves every label.
    const QImage &PrintImage() const;
    static constexpr double kMostPrintDpi = 600;

    // The browser; OK takes its picture and its choice of Stretch or AutoSize. A file that
    // cannot be read says "Error loading file!" and why, and leaves the picture as it was.
    void LoadImageFromDisk();
    void EditAfterCreate() override { LoadImageFromDisk(); }

    void CheckBoundsChanged() override;
    void PopupOpening() override;
    void PrintTo(TReportPage &report, double top, double left) override;

protected:
    void PaintObject(QPainter &painter) override;
    void BuildMenuItems(QMenu *menu) override;

private:
    void PictureChanged();

    bool autoSize_ = false;
    TBorderStyle borderStyle_ = bsNone;
    TPicture *picture_;
    bool reverse_ = false;
    bool flip_ = false;
    mutable QImage shown_; // ShownImage's copy, made again when the picture or a mirror changes
    mutable bool shownDirty_ = true;
    mutable QImage printed_;     // PrintImage's smaller copy, made from the shown image with this key
    mutable qint64 printedFrom_ = 0;
    QAction *borderItem_ = nullptr, *stretchItem_ = nullptr, *autoSizeItem_ = nullptr, *flipItem_ = nullptr,
            *reverseItem_ = nullptr;
};
