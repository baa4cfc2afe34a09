#pragma once
#include "objects/barcodes/barcodesymbol.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

// How a symbol is drawn into its box; lengths are in the painter's units.
struct TBarcodeLook
{
    QColor bars = Qt::black;
    QColor background = Qt::white; // not valid: transparent
    QFont font;                    // of the human-readable text, sized in the painter's units
    QColor textColor = Qt::black;
    double moduleWidth = 0;        // 0: the symbol fills the box
    int angle = 0;                 // 0, 90, 180 or 270, counter-clockwise
};

// Draws the symbol into the box: the one drawing routine of barcodes for the screen, the preview
// and paper. Bars keep exact module widths (fractions of the painter's units), and linear
// symbols take the box's height with their text below them.
void DrawBarcode(QPainter &painter, const QRectF &box, const TBarcodeSymbol &symbol, const TBarcodeLook &look);

// The reason a symbol cannot be drawn, written inside its box in place of it.
void DrawBarcodeProblem(QPainter &painter, const QRectF &box, const QString &problem);

// What the design shows for a barcode whose data waits for a record: its symbology and data, in
// grey, where the symbol will be.
void DrawBarcodeStandIn(QPainter &painter, const QRectF &box, const QString &symbology, const QString &data);
