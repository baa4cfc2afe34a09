/*
 * Draws an encoded barcode symbol into a box with QPainter, plus two helpers that write a note in
 * a dashed box in place of the symbol. Symbol coordinates are in modules: sx turns x into painter
 * units, and a TVerticalMap turns y, so text can keep its font size while the bars stretch.
 * Drawing is done in the box's centre, turned by quarter turns. Bars come first, then hexagons,
 * rings and text, so later shapes lie over earlier ones.
 */
#include "objects/barcodes/barcodedrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// Where the symbol's y (in modules) lands: the bars above its text stretch to fill what the text
// leaves of the height, the text band is scaled with the text.
struct TVerticalMap
{
    // textTop is the module y where the text band starts; barsHeight is where it lands in painter
    // units. With textTop 50, barsScale 2, textScale 1 and barsHeight 100, y 60 maps to 100 + 10 ×
    // 1 = 110.
    double textTop, barsScale, textScale, barsHeight;
    double operator()(double y) const
    {
        return y <= textTop ? y * barsScale : barsHeight + (y - textTop) * textScale;
    }
};

} // namespace

void DrawBarcode(QPainter &painter, const QRectF &box, const TBarcodeSymbol &symbol, const TBarcodeLook &look)
{
    // The background is filled before the empty check, so an empty symbol still shows its
    // background; an invalid colour (transparent) leaves the box as it was.
    if (look.background.isValid()) painter.fillRect(box, look.background);
    if (symbol.size.isEmpty() || box.isEmpty()) return;

    painter.save();
    painter.translate(box.center());
    // With y pointing down, a positive Qt rotation turns clockwise, so the angle is negated to
    // turn counter-clockwise.
    painter.rotate(-look.angle);
    const bool across = look.angle == 90 || look.angle == 270;
    const double width = across ? box.height() : box.width();
    const double height = across ? box.width() : box.height();

    // Horizontal scale: the module width asked for, or the box's width shared among the modules.
    double sx = look.moduleWidth > 0 ? look.moduleWidth : width / symbol.size.width();
    TVerticalMap map{symbol.textTop, sx, sx, symbol.textTop * sx};
    double drawnHeight = symbol.size.height() * sx;
    if (symbol.fixedRatio) {
        // A fixed-ratio symbol scales evenly and, when it fills the box, must also fit the height:
        // 21 × 21 modules in a 300 × 150 box gives sx = min(14.29, 7.14) = 7.14. A fixed module
        // width can overflow the box, and the label's Problem reports that.
        if (look.moduleWidth <= 0) sx = qMin(sx, height / symbol.size.height());
        map = {symbol.size.height(), sx, sx, symbol.size.height() * sx};
        drawnHeight = symbol.size.height() * sx;
    } else {
        // The text keeps the size of its font; the bars take the rest of the height, at least a
        // quarter of it.
        const double textSize = symbol.texts.isEmpty() ? 0 : symbol.texts.first().size;
        // Worked example: height 96, symbol 60 modules high with textTop 50, text size 8 and a 12
        // px font. Then textScale is 1.5, the band is min(15, 72) = 15, barsHeight is 81,
        // barsScale is 1.62 and bandScale is 1.5.
        const double textScale = textSize > 0 ? look.font.pixelSize() / textSize : 0;
        const double textBand = qMin((symbol.size.height() - symbol.textTop) * textScale, height * 0.75);
        const double barsHeight = height - textBand;
        const double bandScale = symbol.size.height() > symbol.textTop ? textBand / (symbol.size.height() - symbol.textTop) : 0;
        map = {symbol.textTop, symbol.textTop > 0 ? barsHeight / symbol.textTop : 0, bandScale, barsHeight};
        drawnHeight = height;
    }
    // The origin is already the box centre, so moving back by half the drawn size centres the
    // symbol.
    painter.translate(-symbol.size.width() * sx / 2, -drawnHeight / 2);

    // Bars of one colour go to the painter in one call: a printer or PDF takes them as one fill.
    painter.setPen(Qt::NoPen);
    QList<QRectF> bars;
    bars.reserve(symbol.bars.size());
    QColor color;
    // Only consecutive bars of one colour are grouped; a bar with an invalid colour is drawn in
    // the look's bar colour.
    auto flush = [&] {
        if (bars.isEmpty()) return;
        painter.setBrush(color.isValid() ? color : look.bars);
        painter.drawRects(bars.constData(), int(bars.size()));
        bars.clear();
    };
    for (const TBarcodeSymbol::TBar &bar : symbol.bars) {
        if (bar.color != color) {
            flush();
            color = bar.color;
        }
        const double top = map(bar.rect.top());
        // Mapping both the top and the bottom lets a bar that crosses textTop take both scales.
        bars.append(QRectF(bar.rect.left() * sx, top, bar.rect.width() * sx, map(bar.rect.bottom()) - top));
    }
    flush();
    if (!symbol.hexagons.isEmpty()) {
        QPainterPath hexagons;
        for (const TBarcodeSymbol::THexagon &hexagon : symbol.hexagons) {
            QPolygonF corners;
            const double radius = hexagon.diameter * sx / 2;
            for (int i = 0; i < 6; ++i) {
                // The radius uses sx while the centre uses the vertical map, so hexagons stay
                // regular even where the height is stretched; point-up hexagons start their
                // corners at 90°.
                const double a = qDegreesToRadians((hexagon.pointUp ? 90.0 : 0.0) + 60.0 * i);
                corners << QPointF(hexagon.center.x() * sx + radius * qCos(a), map(hexagon.center.y()) + radius * qSin(a));
            }
            hexagons.addPolygon(corners);
            hexagons.closeSubpath();
        }
        painter.fillPath(hexagons, look.bars);
    }
    for (const TBarcodeSymbol::TRing &ring : symbol.rings) {
        // Background rings take the look's background, or white when that is transparent, so the
        // gap between rings stays visible.
        const QColor color = ring.background && look.background.isValid() ? look.background
                             : ring.background                           ? QColor(Qt::white)
                                                                         : look.bars;
        const QPointF center(ring.center.x() * sx, map(ring.center.y()));
        if (ring.width > 0) {
            // The ring's stroke runs outside the diameter given.
            const double radius = (ring.diameter + ring.width) * sx / 2;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(color, ring.width * sx));
            painter.drawEllipse(center, radius, radius);
            painter.setPen(Qt::NoPen);
        } else {
            painter.setBrush(color);
            painter.drawEllipse(center, ring.diameter * sx / 2, ring.diameter * sx / 2);
        }
    }
    if (!symbol.texts.isEmpty()) {
        painter.setFont(look.font);
        painter.setPen(look.textColor);
        // Metrics are taken for the painter's device, so the widths match its resolution.
        const QFontMetricsF metrics(look.font, painter.device());
        for (const TBarcodeSymbol::TText &text : symbol.texts) {
            const double advance = metrics.horizontalAdvance(text.text);
            double x = text.baseline.x() * sx;
            // align 0 centres the text on the baseline x, 2 right-aligns it, and any other value
            // starts it there.
            if (text.align == 0) x -= advance / 2;
            else if (text.align == 2) x -= advance;
            painter.drawText(QPointF(x, map(text.baseline.y())), text.text);
        }
    }
    painter.restore();
}

namespace {

void DrawNoteInBox(QPainter &painter, const QRectF &box, const QColor &color, const QColor &fill, const QString &note)
{
    painter.save();
    painter.setPen(QPen(color, 0, Qt::DashLine));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    // Width 0 makes the pen cosmetic, one device pixel wide; the -1 keeps the right and bottom
    // edges inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Arial"));
    // The font is a quarter of the box height, kept between 8 and 13 px: a box 40 high gives 10,
    // 20 gives 8 and 100 gives 13.
    font.setPixelSize(qMax(8, qMin(int(box.height() / 4), 13)));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, note);
    painter.restore();
}

} // namespace

void DrawBarcodeProblem(QPainter &painter, const QRectF &box, const QString &problem)
{
    DrawNoteInBox(painter, box, Qt::red, QColor(), problem);
}

void DrawBarcodeStandIn(QPainter &painter, const QRectF &box, const QString &symbology, const QString &data)
{
    DrawNoteInBox(painter, box, Qt::darkGray, QColor(240, 240, 240), symbology + u'\n' + data);
}
