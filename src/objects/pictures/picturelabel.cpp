#include "objects/pictures/picturelabel.h"

#include "objects/pictures/picturebrowser.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/numeric.h"
#include "printing/reportpage.h"

#include <QMenu>
#include <QPainter>
#include <QtMath>

TZImage::TZImage(QWidget *parent) : TZGraphicControl(parent), picture_(new TPicture(this))
{
    resize(105, 105);
    connect(picture_, &TPicture::Changed, this, &TZImage::PictureChanged);
}

void TZImage::SetAutoSize(bool autoSize)
{
    if (!SetStored(autoSize_, autoSize, RepaintAndNotify)) return;
    if (!IsLoading()) CheckBoundsChanged();
}

void TZImage::SetBorderStyle(TBorderStyle style)
{
    SetStored(borderStyle_, style, RepaintAndNotify);
}

void TZImage::SetPicture(TPicture *picture)
{
    if (picture) picture_->SetGraphic(picture->Graphic());
}

void TZImage::SetReverse(bool reverse)
{
    if (SetStored(reverse_, reverse, RepaintAndNotify)) shownDirty_ = true;
}

void TZImage::SetFlip(bool flip)
{
    if (SetStored(flip_, flip, RepaintAndNotify)) shownDirty_ = true;
}

void TZImage::PictureChanged()
{
    shownDirty_ = true;
    if (!IsLoading()) CheckBoundsChanged();
    update();
}

const QImage &TZImage::ShownImage() const
{
    if (shownDirty_) {
        const QImage &image = picture_->Image();
        shown_ = flip_ || reverse_ ? image.mirrored(reverse_, flip_) : image;
        shownDirty_ = false;
    }
    return shown_;
}

const QImage &TZImage::PrintImage() const
{
    const QImage &shown = ShownImage();
    const QRectF inches = InchRect(0, 0);
    const QSize most(qMax(1, qCeil(inches.width() * kMostPrintDpi)), qMax(1, qCeil(inches.height() * kMostPrintDpi)));
    const QSize size = shown.size().boundedTo(most);
    if (size == shown.size()) return shown;
    if (printedFrom_ != shown.cacheKey() || printed_.size() != size) {
        printed_ = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        printedFrom_ = shown.cacheKey();
    }
    return printed_;
}

void TZImage::CheckBoundsChanged()
{
    TZGraphicControl::CheckBoundsChanged();
    const QSize natural = picture_->Graphic().NaturalSize();
    if (!autoSize_ || natural.width() <= 0 || natural.height() <= 0) return;
    const int w = RoundHalfEven(static_cast<long double>(natural.width()) * ZoomFactor());
    const int h = RoundHalfEven(static_cast<long double>(natural.height()) * ZoomFactor());
    if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TZImage::PaintObject(QPainter &painter)
{
    const QRect area(0, 0, Width(), Height());
    if (picture_->IsEmpty()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else if (picture_->Graphic().IsBitmap()) {
        // The picture always fills the object; Stretch only decides whether the size follows it.
        painter.drawImage(area, ShownImage());
    } else {
        picture_->Graphic().Draw(painter, area); // a drawing is not mirrored
    }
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
    const TGraphic &graphic = picture_->Graphic();
    if (graphic.IsBitmap()) report.StretchDraw(inches, PrintImage(), graphic.IsPhoto());
    else if (!graphic.IsEmpty())
        report.DrawInto(inches, QSizeF(Width(), Height()),
                        [&](QPainter &painter) { graphic.Draw(painter, QRectF(0, 0, Width(), Height())); });
    if (borderStyle_ == bsSingle) {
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
    if (ExecDialog(browser) != QDialog::Accepted || browser.FileName().isEmpty()) return;
    const TGraphic graphic = browser.Picture();
    if (graphic.IsEmpty()) {
        // The object keeps the picture it had; the user learns why the file was refused.
        ShowError(QStringLiteral("Error loading file!") + QStringLiteral("\n\n") + browser.PictureError());
        return;
    }
    SetAutoSize(browser.CBAutoSize->isChecked());
    picture_->SetGraphic(graphic);
    NotifyChanged();
}

void TZImage::BuildMenuItems(QMenu *menu)
{
    TZGraphicControl::BuildMenuItems(menu);
    auto check = [&](const QString &caption, std::function<void()> toggle) {
        QAction *item = menu->addAction(caption, this, toggle);
        item->setCheckable(true);
        return item;
    };
    menu->addSeparator();
    menu->addAction(QStringLiteral("Load Image From Disk"), this, [this] { LoadImageFromDisk(); });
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
    if (!borderItem_) return;
    borderItem_->setChecked(borderStyle_ == bsSingle);
    stretchItem_->setChecked(Stretch());
    autoSizeItem_->setChecked(autoSize_);
    flipItem_->setChecked(flip_);
    reverseItem_->setChecked(reverse_);
    // Only a bitmap can be mirrored.
    flipItem_->setEnabled(picture_->Graphic().IsBitmap());
    reverseItem_->setEnabled(picture_->Graphic().IsBitmap());
}
