#pragma once
#include "platform/canvasobjects.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <functional>

class QImage;
class QPainter;
class QPicture;

// The page that objects print on. Coordinates are inches from the sheet's physical top-left
// corner unless a call says dots; the page turns them into device dots for the painter, whose
// origin is the top-left corner of the device's printable area.
class TReportPage
{
public:
    // dpiX, dpiY: the device's dots per inch; printableOffset: the unprintable left and top
    // margins in inches.
    TReportPage(QPainter &painter, double dpiX, double dpiY, QPointF printableOffset = {});

    // Keeps the page's drawing state (pen, brush, font, mode, clip, text colour) for its lifetime,
    // so that what one object sets never reaches the next.
    class TStateScope
    {
    public:
        explicit TStateScope(TReportPage &page);
        ~TStateScope();
        TStateScope(const TStateScope &) = delete;
        TStateScope &operator=(const TStateScope &) = delete;

    private:
        TReportPage &page_;
        QColor textColor_;
    };

    double XDPI() const { return dpiX_; }
    double YDPI() const { return dpiY_; }
    double OffsetLeft() const { return offset_.x(); }
    double OffsetTop() const { return offset_.y(); }
    QPoint InchToDots(double x, double y) const;
    QRect InchRectToDots(const QRectF &inches) const;
    QPainter &Painter() { return painter_; }

    // A width of 0 or more is in device dots; a negative width -w is w hundredths of an inch.
    void SetPen(const QColor &color, Qt::PenStyle style = Qt::SolidLine, TPen::TPenMode mode = TPen::pmCopy, int width = 0);
    int PenWidthDots(int width) const;
    void SetBrush(const QColor &color, Qt::BrushStyle style = Qt::SolidPattern);
    void SetBrushBitmap(const QImage &bitmap);
    void SetFont(const QString &name, double sizePoints, bool bold = false, bool italic = false,
                 bool underline = false, const QColor &color = Qt::black);
    void SetFont(const QFont &font, const QColor &color); // the font's point size is used
    double FontHeight() const; // of the current font, in inches
    void SetTextOpaque(bool opaque, const QColor &background = Qt::white);

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Rectangle(double x1, double y1, double x2, double y2);
    void RoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight);
    void Ellipse(double x1, double y1, double x2, double y2);
    void PolygonDots(const QPolygon &dots);
    // Text with the top-left corner of its first character cell at (x, y).
    void TextOut(double x, double y, const QString &text);

    // Text drawn between BeginPath and EndPath outlines a path instead of painting.
    void BeginPath();
    void EndPath();
    void ClipToPath();
    void StrokePath();

    // Clip regions, in device dots, made active with SelectClip.
    QPainterPath RectRegion(double x1, double y1, double x2, double y2) const;
    QPainterPath RoundRectRegion(double x1, double y1, double x2, double y2, double cornerWidth,
                                 double cornerHeight) const;
    QPainterPath EllipseRegion(double x1, double y1, double x2, double y2) const;
    QPainterPath PolygonRegionDots(const QPolygon &dots) const;
    void SelectClip(const QPainterPath &region);
    void RemoveClip();
    // Narrows the clip to a rectangle in inches, for the rest of the current state scope.
    void IntersectClip(const QRectF &inches);

    void FillRectDots(const QRect &dots);
    // A photo may go to paper compressed as a JPEG; any other bitmap keeps its exact pixels.
    void StretchDraw(const QRectF &inches, const QImage &bitmap, bool photo = false);
    void StretchDraw(const QRectF &inches, const QPicture &metafile);
    void StretchDrawDots(const QRect &dots, const QPicture &metafile);
    // Lets a drawing routine made for a source rectangle of pixels draw itself stretched into a
    // rectangle in inches, clipped to it unless it is known to stay inside; text stays text and
    // lines stay lines.
    void DrawInto(const QRectF &inches, const QSizeF &source, const std::function<void(QPainter &)> &draw, bool clip = true);

    // What an object could not print on the label being printed, each once; the sheet loop takes
    // them after the label to name it.
    void NoteProblem(const QString &problem);
    QStringList TakeProblems();

private:
    QRect ToDots(double x1, double y1, double x2, double y2) const;

    QPainter &painter_;
    double dpiX_, dpiY_;
    QPointF offset_;
    QPoint current_;
    QColor textColor_ = Qt::black;
    bool recordingPath_ = false;
    QPainterPath path_;
    QStringList problems_;
};
