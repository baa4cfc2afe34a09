#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

// What a barcode is asked to encode: the symbology by our identifier, the data as merged, and the
// options the symbology may take (0 for a level or size means the smallest that holds the data).
struct TBarcodeRequest
{
    QString symbology;
    QString data;
    bool showText = true;
    bool checkDigit = false;
    int level = 0; // 1 = the symbology's first error-correction level
    int size = 0;  // 1 = its first fixed size or version
    bool operator==(const TBarcodeRequest &) const = default;
};

// An encoded symbol as shapes, in modules (the narrowest bar is 1 wide), quiet zones included,
// with its origin at the top left. Either the shapes or a problem.
struct TBarcodeSymbol
{
    // Why the data cannot be drawn in this symbology, in words for the user; empty when it can.
    QString problem;
    QSizeF size;
    // Bars and squares; a colour that is not valid means the bar colour.
    struct TBar { QRectF rect; QColor color; };
    struct THexagon { QPointF center; double diameter; bool pointUp; };
    struct TRing { QPointF center; double diameter; double width; bool background; }; // width 0: a disc
    struct TText { QPointF baseline; double size; int align; QString text; }; // align: 0 centre, 1 left, 2 right
    QList<TBar> bars;
    QList<THexagon> hexagons;
    QList<TRing> rings;
    QList<TText> texts;
    // Symbols such as QR Code keep their proportions; linear ones may be stretched in height.
    bool fixedRatio = false;
    // Where the human-readable text begins; the height when there is none.
    double textTop = 0;
};

// Encodes the request. Never throws: data the symbology cannot take comes back as the problem.
std::shared_ptr<const TBarcodeSymbol> EncodeBarcode(const TBarcodeRequest &request);
