/*
 * Shows recorded pages as paper in a scroll area. The preview owns the QPicture pages and a child
 * TPageView sized to page inches × screen pixels per inch × zoom. On each paint the view reads
 * CurrentPage and ZoomFactor back from the preview and replays that page, scaled from the DPI it
 * was recorded at to the screen. SetZoomFactor and PrintPage change the preview's state, then
 * repaint the view and emit ZoomChange or PageChange.
 */
#include "printing/filepreview.h"

#include "platform/screen.h"

#include <QPainter>
#include <QScrollBar>

namespace {

// The page as paper: white, with the recorded drawing replayed at the preview's scale.
class TPageView : public QWidget
{
public:
    TPageView(const TFilePreview &preview, const QList<QPicture> &pages, double pagesDpi, QWidget *parent)
        : QWidget(parent), preview_(preview), pages_(pages), pagesDpi_(pagesDpi)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int index = preview_.CurrentPage() - 1;
        if (index < 0 || index >= pages_.size()) return;
        // Maps recorded pixels to screen pixels; for example, 96 ppi at 150 % over pages recorded
        // at 600 dpi gives 96 × 1.5 / 600 = 0.24.
        const double scale = ScreenPixelsPerInch() * preview_.ZoomFactor() / 100.0 / pagesDpi_;
        p.scale(scale, scale);
        p.drawPicture(0, 0, pages_[index]);
    }

private:
    // Held by reference: the view is a child of the preview and is destroyed with it, so these
    // never outlive what they refer to.
    const TFilePreview &preview_;
    const QList<QPicture> &pages_;
    double pagesDpi_;
};

} // namespace

TFilePreview::TFilePreview(QList<QPicture> pages, QSizeF pageInches, double pagesDpi, QWidget *parent)
    : QScrollArea(parent), pages_(std::move(pages)), pageInches_(pageInches), pagesDpi_(pagesDpi)
{
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    // Passes the member pages_, already moved in, not the emptied parameter; Resize needs widget()
    // set first.
    setWidget(new TPageView(*this, pages_, pagesDpi_, this));
    Resize();
}

void TFilePreview::Resize()
{
    const double pixels = ScreenPixelsPerInch() * zoom_ / 100.0;
    widget()->resize(qRound(pageInches_.width() * pixels), qRound(pageInches_.height() * pixels));
    widget()->update();
}

void TFilePreview::SetZoomFactor(double percent)
{
    // Clamped, so ZoomOut at 10 % stays at 10 %.
    zoom_ = qBound(10.0, percent, 1000.0);
    Resize();
    emit ZoomChange();
}

double TFilePreview::ZoomPageFactor() const
{
    // For a viewport of 800 × 600 this is 760 × 570; a 8.5 × 11 inch page at 96 ppi then gives
    // min(760/816, 570/1056) ≈ 54 %.
    const QSize room = viewport()->size() * 0.95; // a 2.5 % margin on each side
    const double ppi = ScreenPixelsPerInch();
    return 100.0 * qMin(room.width() / (pageInches_.width() * ppi), room.height() / (pageInches_.height() * ppi));
}

double TFilePreview::ZoomPageWidthFactor() const
{
    return 100.0 * viewport()->width() * 0.95 / (pageInches_.width() * ScreenPixelsPerInch());
}

void TFilePreview::PrintPage(int page)
{
    // Out of range does nothing and emits nothing, so NextPage on the last page and PrevPage on
    // the first are harmless.
    if (page < 1 || page > pages_.size()) return;
    current_ = page;
    widget()->update();
    emit PageChange();
}
