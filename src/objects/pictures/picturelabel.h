#pragma once
#include "design/graphiccontrol.h"
#include "format/storedobjects.h"
#include "objects/pictures/shownpicture.h"

#include <QCache>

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
    Q_PROPERTY(QString PicturePath READ PicturePath WRITE SetPicturePath)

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

    // Printing from a list: each record's picture file, a path with fields ("${Photo}",
    // "photos/${Id}.png") from the list's folder. Empty: the stored picture on every label.
    QString PicturePath() const { return picturePath_; }
    void SetPicturePath(const QString &path);
    // "Picture From List...": the path chosen from the list's fields or typed.
    void ChoosePicturePath();

    // Bitmaps go to paper no finer than this at the object's printed size.
    static constexpr double kMostPrintDpi = 600;
    // The pictures of a list's records an object keeps read, in pixels: each distinct file is
    // read once, and a PDF holds it once, while it stays.
    static constexpr qint64 kMostListPixels = 100'000'000;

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
    // The picture drawn now: the current record's where there is one and a picture path, else the
    // stored one. Empty when the record's cannot be read (named once in the run's notes).
    const TShownPicture &Drawn() const;
    bool FromList() const;

    bool autoSize_ = false;
    TBorderStyle borderStyle_ = bsNone;
    TPicture *picture_;
    bool reverse_ = false;
    bool flip_ = false;
    QString picturePath_;
    TShownPicture stored_;                                        // the stored picture's forms
    mutable QCache<QString, TShownPicture> listed_{kMostListPixels}; // records' pictures by file
    TShownPicture unreadable_;
    QAction *picturePathItem_ = nullptr;
    QAction *borderItem_ = nullptr, *stretchItem_ = nullptr, *autoSizeItem_ = nullptr, *flipItem_ = nullptr,
            *reverseItem_ = nullptr;
};
