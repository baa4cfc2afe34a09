// libFuzzer harness for barcodes: any data with any symbology and options is encoded and drawn
// into a picture at two sizes and turns (or its problem written there), never a crash or a hang.
// A symbol comes back either drawable or with a problem in words, never both or neither.
#include "objects/barcodes/barcodedrawing.h"
#include "objects/barcodes/symbologies.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_barcode";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    if (size < 3) return 0;
    const QList<TSymbology> &symbologies = Symbologies();
    const uint8_t options = data[1], sizes = data[2];
    TBarcodeRequest request;
    request.symbology = symbologies[data[0] % symbologies.size()].id;
    request.showText = options & 1;
    request.checkDigit = options & 2;
    request.level = (options >> 2) % 10;
    request.size = sizes % 90;
    request.data = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
    const std::shared_ptr<const TBarcodeSymbol> symbol = EncodeBarcode(request);
    if (symbol->problem.isEmpty() == symbol->size.isEmpty()) __builtin_trap();

    QImage picture(160, 90, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (const QRectF box : {QRectF(0, 0, 160, 90), QRectF(5, 5, 3, 40)}) {
        TBarcodeLook look;
        look.font.setPixelSize(1 + options % 20);
        look.angle = 90 * ((options >> 5) % 4);
        look.moduleWidth = (options & 0x80) ? 0.7 : 0;
        if (symbol->problem.isEmpty()) DrawBarcode(painter, box, *symbol, look);
        else DrawBarcodeProblem(painter, box, symbol->problem);
    }
    return 0;
}
