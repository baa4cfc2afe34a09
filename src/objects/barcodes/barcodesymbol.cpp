/*
 * Turns a barcode request into drawable shapes by handing it to the zint library and scaling
 * zint's vector output to modules. EncodeBarcode builds a text key from every request field and
 * looks it up in a per-thread cache; on a miss it calls Encode. Encode resolves the symbology
 * through FindSymbology, checks the data locally, fills a zint_symbol, encodes it to a vector and
 * copies each rectangle, hexagon, circle and string into a TBarcodeSymbol. A refusal, local or
 * from zint, comes back as a symbol with only its problem set, so the result is never null and
 * refused data is cached like drawn data.
 */
#include "objects/barcodes/barcodesymbol.h"

#include "objects/barcodes/symbologies.h"

#include <QCache>
#include <zint.h>

#include <algorithm>
#include <cstring>

namespace {

// zint draws two units a module.
constexpr double kUnitsPerModule = 2.0;
// Some hundred recent symbols, 1 MB or so.
constexpr qsizetype kMostCachedShapes = 20000;

// Builds a symbol with no shapes whose only filled field is the problem; size stays empty and
// textTop stays 0.
std::shared_ptr<const TBarcodeSymbol> Problem(const QString &problem)
{
    auto symbol = std::make_shared<TBarcodeSymbol>();
    symbol->problem = problem;
    return symbol;
}

// The main part (before a "+" add-on) of the goods symbologies must have one of the digit counts.
QString DigitCountProblem(const TSymbology &symbology, const QString &data)
{
    // Symbologies without digit counts pass unchecked, and only the text before the first '+' is
    // counted, so an add-on after it is left to zint.
    if (symbology.digitCounts.isEmpty()) return {};
    const QString main = data.section(u'+', 0, 0);
    // Accepted only when the length is one of the counts and every character is an ASCII digit:
    // with counts {12, 13}, "123456789012+12" passes on its 12-digit main part.
    if (symbology.digitCounts.contains(int(main.size())) && std::all_of(main.begin(), main.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        }))
        return {};
    QStringList counts;
    for (const int count : symbology.digitCounts) counts << QString::number(count);
    // All counts but the last are joined by commas and "or" goes before the last, so {6, 7, 8}
    // gives "6, 7 or 8"; a single count stands alone.
    const QString last = counts.takeLast();
    const QString choices = counts.isEmpty() ? last : counts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    return QStringLiteral("%1 takes %2 digits").arg(symbology.name, choices);
}

// zint's message without its "Error 123: " number.
QString EngineProblem(const TSymbology &symbology, const char *message)
{
    QString text = QString::fromUtf8(message);
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    // The number is cut only when the text starts with "Error " and has a ": " after it, so "Error
    // 123: Invalid character" becomes "Invalid character"; other text is kept whole.
    if (text.startsWith(QStringLiteral("Error ")) && colon > 0) text = text.mid(colon + 2);
    // An empty zint message still gives the user a reason.
    if (text.isEmpty()) text = QStringLiteral("the data cannot be encoded");
    if (!symbology.hint.isEmpty()) text += QStringLiteral(". ") + symbology.hint;
    return QStringLiteral("%1: %2").arg(symbology.name, text);
}

QColor EngineColor(int colour)
{
    // -1 is the bar colour; Ultracode's colours come numbered from 1.
    static const QColor colours[] = {Qt::cyan, Qt::blue, Qt::magenta, Qt::red, Qt::yellow, Qt::green, Qt::black, Qt::white};
    // Numbers 1 to 8 index the table; the bar colour and any other number give an invalid QColor,
    // which TBarcodeSymbol reads as the bar colour.
    return colour >= 1 && colour <= 8 ? colours[colour - 1] : QColor();
}

// Lets the unique_ptr in Encode free the zint symbol through ZBarcode_Delete on every return path.
struct TSymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

namespace {

std::shared_ptr<const TBarcodeSymbol> Encode(const TBarcodeRequest &request)
{
    const TSymbology *symbology = FindSymbology(request.symbology);
    if (!symbology) return Problem(QStringLiteral("Unknown symbology \"%1\"").arg(request.symbology));
    if (const QString problem = DigitCountProblem(*symbology, request.data); !problem.isEmpty()) return Problem(problem);

    QByteArray data = request.data.toUtf8();
    QByteArray primary;
    // Composite data is split at the first '|': "123|(99)1" sends "123" to zint's primary field as
    // the linear part and encodes "(99)1" as the 2-D part.
    if (symbology->composite) {
        const qsizetype bar = data.indexOf('|');
        if (bar < 0) return Problem(QStringLiteral("%1 takes the linear data, \"|\" and the 2-D data").arg(symbology->name));
        primary = data.left(bar);
        data = data.mid(bar + 1);
    }
    // Checked after the split, so a composite with nothing after '|' is refused too.
    if (data.isEmpty()) return Problem(QStringLiteral("%1: no data to encode").arg(symbology->name));
    // The limit is on UTF-8 bytes, not on characters.
    if (data.size() > ZINT_MAX_DATA_LEN) return Problem(QStringLiteral("%1: the data is too long").arg(symbology->name));

    const std::unique_ptr<zint_symbol, TSymbolDeleter> engine(ZBarcode_Create());
    if (!engine) return Problem(QStringLiteral("%1: out of memory").arg(symbology->name));
    zint_symbol &s = *engine;
    s.symbology = symbology->engine;
    s.output_options |= BARCODE_QUIET_ZONES;
    s.show_hrt = request.showText ? 1 : 0;
    s.input_mode = UNICODE_MODE;
    // Data that opens with a bracket, as in "(01)...", turns on zint's bracketed GS1 reading as
    // well.
    if (symbology->gs1) s.input_mode = GS1_MODE | (data.startsWith('(') ? GS1PARENS_MODE : 0);
    // primary is a fixed array; the check keeps at least one byte free after the copied linear
    // data, as memcpy writes no terminator.
    if (primary.size() >= qsizetype(sizeof s.primary))
        return Problem(QStringLiteral("%1: the linear data is too long").arg(symbology->name));
    std::memcpy(s.primary, primary.constData(), primary.size());
    // The check digit and a fixed size share option_2, so a size set on the next lines replaces
    // the check-digit value.
    if (request.checkDigit && symbology->checkDigitOption) s.option_2 = symbology->checkDigitOption;
    // level is 1-based into levels, whose first member is zint's number; 0 or a level out of range
    // leaves option_1 untouched.
    if (request.level >= 1 && request.level <= symbology->levels.size()) s.option_1 = symbology->levels[request.level - 1].first;
    if (request.size >= 1 && request.size <= symbology->sizes) s.option_2 = request.size;

    const int result = ZBarcode_Encode_and_Buffer_Vector(&s, reinterpret_cast<const unsigned char *>(data.constData()),
                                                         int(data.size()), 0);
    // zint results below ZINT_ERROR are warnings and still draw; an error or a missing vector
    // turns errtxt into the problem.
    if (result >= ZINT_ERROR || !s.vector) return Problem(EngineProblem(*symbology, s.errtxt));

    auto symbol = std::make_shared<TBarcodeSymbol>();
    const zint_vector &v = *s.vector;
    // zint units are halved: a vector 50 units wide becomes 25 modules.
    const double k = 1.0 / kUnitsPerModule;
    symbol->size = QSizeF(v.width * k, v.height * k);
    symbol->fixedRatio = ZBarcode_Cap(symbology->engine, ZINT_CAP_FIXED_RATIO) != 0;
    for (const zint_vector_rect *r = v.rectangles; r; r = r->next)
        symbol->bars.append({QRectF(r->x * k, r->y * k, r->width * k, r->height * k), EngineColor(r->colour)});
    for (const zint_vector_hexagon *h = v.hexagons; h; h = h->next)
        symbol->hexagons.append({QPointF(h->x * k, h->y * k), h->diameter * k, h->rotation == 0 || h->rotation == 180});
    for (const zint_vector_circle *c = v.circles; c; c = c->next)
        symbol->rings.append({QPointF(c->x * k, c->y * k), c->diameter * k, c->width * k, c->colour != 0});
    // textTop starts at the full height and each string can only lower it to that string's top, y
    // minus its font size, never below 0; with no strings it stays the height.
    symbol->textTop = symbol->size.height();
    for (const zint_vector_string *t = v.strings; t; t = t->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(t->text));
        symbol->texts.append({QPointF(t->x * k, t->y * k), t->fsize * k, t->halign, text});
        symbol->textTop = std::clamp((t->y - t->fsize) * k, 0.0, symbol->textTop);
    }
    return symbol;
}

} // namespace

std::shared_ptr<const TBarcodeSymbol> EncodeBarcode(const TBarcodeRequest &request)
{
    // Symbols encoded lately, for data that comes back from label to label (the copies of a
    // record, a field of few values); bounded by the shapes they hold, so memory stays flat.
    thread_local QCache<QString, std::shared_ptr<const TBarcodeSymbol>> recent(kMostCachedShapes);
    // Every request field goes into the key, newline-separated, so requests differing in any
    // option are cached apart; the two flags sit side by side as digits, such as "10".
    const QString key = request.symbology + u'\n' + QString::number(request.showText) + QString::number(request.checkDigit) +
                        u'\n' + QString::number(request.level) + u'\n' + QString::number(request.size) + u'\n' + request.data;
    // A hit hands out another shared_ptr to the same stored symbol, not a fresh encoding.
    if (const auto *known = recent.object(key)) return *known;
    std::shared_ptr<const TBarcodeSymbol> symbol = Encode(request);
    // The cost is 1 plus the shape count, so a problem symbol still costs 1; QCache evicts the
    // least recently used entries once the total passes kMostCachedShapes and does not keep a
    // symbol whose cost alone exceeds it.
    const qsizetype shapes = 1 + symbol->bars.size() + symbol->hexagons.size() + symbol->rings.size() + symbol->texts.size();
    // The cache owns the heap-allocated shared_ptr and deletes it on eviction.
    recent.insert(key, new std::shared_ptr<const TBarcodeSymbol>(symbol), shapes);
    return symbol;
}
