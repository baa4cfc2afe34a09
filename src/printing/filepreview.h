#pragma once
#include <QPicture>
#include <QScrollArea>

// Shows the pages a preview run recorded, one at a time, at any zoom.
class TFilePreview : public QScrollArea
{
    Q_OBJECT
public:
    TFilePreview(QList<QPicture> pages, QSizeF pageInches, double pagesDpi, QWidget *parent = nullptr);

    int ZoomInc = 10; // per cent
    double ZoomFactor() const { return zoom_; } // per cent
    void SetZoomFactor(double percent);
    void ZoomIn() { SetZoomFactor(zoom_ + ZoomInc); }
    void ZoomOut() { SetZoomFactor(zoom_ - ZoomInc); }
    double ZoomPageFactor() const;      // the whole page fits
    double ZoomPageWidthFactor() const; // the page's width fills the window

    int Pages() const { return pages_.size(); }
    int FirstPage() const { return 1; }
    int CurrentPage() const { return current_; }
    void PrintPage(int page); // shows the page
    void NextPage() { PrintPage(current_ + 1); }
    void PrevPage() { PrintPage(current_ - 1); }
    QWidget *PageView() const { return widget(); }

signals:
    void PageChange();
    void ZoomChange();

private:
    void Resize();

    QList<QPicture> pages_;
    QSizeF pageInches_;
    double pagesDpi_;
    double zoom_ = 100;
    int current_ = 1;
};
