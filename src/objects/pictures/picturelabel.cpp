/*
 * Implements the picture object on a label. It either draws its stored picture or, while a record
 * is being merged, the picture file named by its picture path, and it paints, prints and offers
 * menu commands for it. Changes to the TPicture reach stored_ through PictureChanged, and stored_
 * keeps the mirrored and print forms. Drawn chooses between stored_, a cache of record pictures
 * keyed by file, and an empty placeholder. With AutoSize on, CheckBoundsChanged gives the object
 * the picture's natural size times the zoom. Menu actions built once are brought up to date each
 * time the menu opens.
 */
#include "objects/pictures/picturelabel.h"

#include "merge/currentrecord.h"
#include "merge/fieldtemplate.h"
#include "objects/pictures/picturebrowser.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/numeric.h"
#include "platform/pictureloader.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QtMath>

// picture_ has this object as its Qt parent, so it is destroyed with it.
TZImage::TZImage(QWidget *parent) : TZGraphicControl(parent), picture_(new TPicture(this))
{
    // This is the size until a picture arrives and AutoSize resizes the object.
    resize(105, 105);
    connect(picture_, &TPicture::Changed, this, &TZImage::PictureChanged);
}

void TZImage::SetAutoSize(bool autoSize)
{
    // When SetStored returns false, the bounds are not recomputed. While IsLoading() is true, they
    // are not recomputed either.
    if (!SetStored(autoSize_, autoSize, RepaintAndNotify)) return;
    if (!IsLoading()) CheckBoundsChanged();
}

void TZImage::SetBorderStyle(TBorderStyle style)
{
    SetStored(borderStyle_, style, RepaintAndNotify);
}

void TZImage::SetPicture(TPicture *picture)
{
    // A null picture is ignored. The object keeps its own TPicture and takes only the other one's
    // graphic.
    if (picture) picture_->SetGraphic(picture->Graphic());
}

void TZImage::SetReverse(bool reverse)
{
    SetStored(reverse_, reverse, RepaintAndNotify);
}

void TZImage::SetFlip(bool flip)
{
    SetStored(flip_, flip, RepaintAndNotify);
}

void TZImage::SetPicturePath(const QString &path)
{
    SetStored(picturePath_, path, RepaintAndNotify);
}

void TZImage::PictureChanged()
{
    // SetGraphic drops stored_'s cached forms, so the next paint builds them from the new picture.
    stored_.SetGraphic(picture_->Graphic());
    if (!IsLoading()) CheckBoundsChanged();
    update();
}

bool TZImage::FromList() const
{
    // Both a picture path and a record being merged are needed; otherwise the stored picture is
    // drawn.
    return !picturePath_.isEmpty() && MergingRecord();
}

const TShownPicture &TZImage::Drawn() const
{
    if (!FromList()) return stored_;
    const QString path = MergedPath(picturePath_);
    if (path.isEmpty()) return unreadable_; // the record has no picture
    // The cache is keyed by the merged path, so records that name the same file share one
    // TShownPicture.
    if (const TShownPicture *listed = listed_.object(path)) return *listed;
    QString problem;
    // A folder, a device or a pipe would never end reading: only files are read.
    const TGraphic graphic = QFileInfo(path).isFile() ? LoadPictureFile(path, &problem) : TGraphic();
    if (graphic.IsEmpty()) {
        // A reason given by the loader is kept; otherwise the reason depends on whether the path
        // exists at all.
        if (problem.isEmpty()) problem = QFileInfo::exists(path) ? QStringLiteral("it is not a file") : QStringLiteral("it does not exist");
        NoteOnce(QStringLiteral("The picture %1 cannot be read: %2; its labels show an empty frame").arg(path, problem));
    }
    auto *listed = new TShownPicture(graphic);
    // The entry is weighted by its pixel count against the cache limit of kMostListPixels.
    listed_.insert(path, listed, listed->Cost()); // an unreadable one too, so that it is tried once
    return *listed;
}

void TZImage::CheckBoundsChanged()
{
    TZGraphicControl::CheckBoundsChanged();
    const QSize natural = picture_->Graphic().NaturalSize();
    // An empty graphic has no natural size, so the object keeps its current size.
    if (!autoSize_ || natural.width() <= 0 || natural.height() <= 0) return;
    // For example, a natural width of 101 at zoom 1.5 gives 151.5, which rounds to the even 152; a
    // width of 103 gives 154.5, which rounds to 154.
    const int w = RoundHalfEven(static_cast<long double>(natural.width()) * ZoomFactor());
    const int h = RoundHalfEven(static_cast<long double>(natural.height()) * ZoomFactor());
    if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TZImage::PaintObject(QPainter &painter)
{
    const QRect area(0, 0, Width(), Height());
    const TShownPicture &drawn = Drawn();
    // With nothing to draw, a white box with a one-pixel black outline is drawn. The -1 on the
    // right and bottom keeps the outline inside the object.
    if (drawn.Graphic().IsEmpty()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else if (drawn.Graphic().IsBitmap()) {
        // The picture always fills the object; Stretch only decides whether the size follows it.
        painter.drawImage(area, drawn.Shown(flip_, reverse_));
    } else {
        drawn.Graphic().Draw(painter, area); // a drawing is not mirrored
    }
    // The border is drawn last, on top of the picture.
    if (borderStyle_ == bsSingle) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void TZImage::PrintTo(TReportPage &report, double top, double left)
{
    const QRectF inches = InchRect(top, left);
    // A bitmap at its own resolution or 600 dpi, whichever is less (a photo as a JPEG, anything
    // else losslessly); a drawing as vectors.
    const TShownPicture &drawn = Drawn();
    const TGraphic &graphic = drawn.Graphic();
    if (graphic.IsBitmap())
        // Sized from the object itself: the inch rectangle, added up from each label's corner,
        // can round the same size a dot either way, and each new size would be a new picture.
        report.StretchDraw(inches, drawn.Printed(flip_, reverse_, QSizeF(Width(), Height()) / double(ScreenPixelsPerInch()), kMostPrintDpi),
                           graphic.IsPhoto());
    else if (!graphic.IsEmpty())
        report.DrawInto(inches, QSizeF(Width(), Height()),
                        [&](QPainter &painter) { graphic.Draw(painter, QRectF(0, 0, Width(), Height())); });
    // A record whose picture is missing shows the empty frame, on paper as on the screen.
    const bool emptyFrame = graphic.IsEmpty() && FromList();
    // A stored picture that is empty prints nothing unless the border is on.
    if (borderStyle_ == bsSingle || emptyFrame) {
        report.SetPen(Qt::black, Qt::SolidLine, TPen::pmCopy, 1);
        report.SetBrush(Qt::white, Qt::NoBrush);
        report.Rectangle(inches.left(), inches.top(), inches.right(), inches.bottom());
    }
}

void TZImage::LoadImageFromDisk()
{
    TZImageBrowser browser;
    browser.CBStretch->setChecked(Stretch());
    browser.CBAutoSize->setChecked(AutoSize());
    // When the dialog is cancelled or no file was highlighted, nothing changes.
    if (ExecDialog(browser) != QDialog::Accepted || browser.FileName().isEmpty()) return;
    const TGraphic graphic = browser.Picture();
    if (graphic.IsEmpty()) {
        // The object keeps the picture it had; the user learns why the file was refused.
        ShowError(QStringLiteral("Error loading file!") + QStringLiteral("\n\n") + browser.PictureError());
        return;
    }
    // AutoSize is set before the graphic, so the CheckBoundsChanged run by PictureChanged already
    // uses the chosen mode.
    SetAutoSize(browser.CBAutoSize->isChecked());
    picture_->SetGraphic(graphic);
    NotifyChanged();
}

void TZImage::ChoosePicturePath()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PicturePathDialog"));
    dialog.setWindowTitle(QStringLiteral("Picture From List"));
    dialog.setLabelText(QStringLiteral("The picture file of each record: a field, or a path with fields, from the list's "
                                       "folder.\nLeave it empty to print the picture stored here on every label."));
    QStringList fields;
    const QStringList names = DesignFieldNames();
    for (int i = 0; i < names.size(); ++i) fields << FieldReference(names, i);
    if (!fields.isEmpty()) {
        // A current path that is not one of the fields is put first, so it stays on offer. An
        // empty path put first lets the user clear the setting.
        if (!fields.contains(picturePath_)) fields.prepend(picturePath_);
        dialog.setComboBoxItems(fields);
        dialog.setComboBoxEditable(true);
    }
    dialog.setTextValue(picturePath_);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    // An empty result turns printing from the list off.
    SetPicturePath(dialog.textValue().trimmed());
}

void TZImage::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    // This helper adds a checkable action and returns it, so PopupOpening can set its check mark
    // later.
    auto check = [&](const QString &caption, std::function<void()> toggle) {
        QAction *item = menu->addAction(caption, this, toggle);
        item->setCheckable(true);
        return item;
    };
    menu->addSeparator();
    menu->addAction(QStringLiteral("Load Image From Disk"), this, [this] { LoadImageFromDisk(); });
    picturePathItem_ = menu->addAction(QStringLiteral("Picture From List..."), this, [this] { ChoosePicturePath(); });
    menu->addSeparator();
    borderItem_ = check(QStringLiteral("Border"), [this] { SetBorderStyle(borderStyle_ == bsSingle ? bsNone : bsSingle); });
    stretchItem_ = check(QStringLiteral("Stretch to Fit"), [this] { SetStretch(!Stretch()); });
    autoSizeItem_ = check(QStringLiteral("AutoSize"), [this] { SetAutoSize(!autoSize_); });
    flipItem_ = check(QStringLiteral("Flip"), [this] { SetFlip(!flip_); });
    reverseItem_ = check(QStringLiteral("Reverse"), [this] { SetReverse(!reverse_); });
}

void TZImage::PopupOpening()
{
    TZGraphicControl::PopupOpening();
    // The actions exist only after BuildMenuItems has run.
    if (!borderItem_) return;
    borderItem_->setChecked(borderStyle_ == bsSingle);
    stretchItem_->setChecked(Stretch());
    autoSizeItem_->setChecked(autoSize_);
    flipItem_->setChecked(flip_);
    // The command is also enabled when there are no fields but a path is already set, so the path
    // can still be cleared.
    picturePathItem_->setEnabled(!DesignFieldNames().isEmpty() || !picturePath_.isEmpty());
    reverseItem_->setChecked(reverse_);
    // Only a bitmap can be mirrored.
    flipItem_->setEnabled(picture_->Graphic().IsBitmap());
    reverseItem_->setEnabled(picture_->Graphic().IsBitmap());
}
