/*
 * Holds the table of object kinds the design tools create. Each row pairs a tool with a class's
 * meta-object, a factory that builds the object and applies the tool's starting values, whether
 * the tool stays chosen, and the name shown to the user. The table is built once, on first use. It
 * serves both RegisterLabelObjectClasses, which registers every listed class and its ancestors for
 * streaming, and ObjectKindName, which maps a class name to the user's name for it.
 */
#include "objects/common/objectkinds.h"

#include "format/propertystream.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/effects/circletext.h"
#include "objects/effects/displaytext.h"
#include "objects/pictures/picturelabel.h"
#include "objects/richtext/richlabel.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/shapes/supershape.h"
#include "objects/text/counterlabel.h"
#include "objects/text/multilinelabel.h"
#include "objects/text/symbollabel.h"
#include "objects/text/textlabel.h"

namespace {

// A row: the tool, the class, what the user calls it, and the starting values the tool gives a
// new object.
template <class T>
TObjectKind Kind(TLPanelState tool, const char *name, bool toolStaysChosen, void (*setUp)(T &object, const QFont &panelFont))
{
    // setUp runs on the new object before the factory returns it, so the panel's font reaches it
    // when it is created.
    return {tool, &T::staticMetaObject, [setUp](const QFont &panelFont) -> TZGraphicControl * {
                auto *object = new T;
                setUp(*object, panelFont);
                return object;
            },
            toolStaysChosen, QString::fromLatin1(name)};
}

void Shape(TZLabelShapes &shape, TZLabelShapes::TShapeType type) { shape.SetShape(type); }

} // namespace

const TObjectKinds &LabelObjectKinds()
{
    // The three shape rows share one class and the name "Shape" and differ only in the shape type
    // they set.
    static const TObjectKinds kinds = {
        Kind<TZLineShape>(psLine, "Line", true, [](TZLineShape &line, const QFont &) { line.SetLineStyle(TZLineShape::stVertical); }),
        Kind<TZImage>(psImage, "Picture", false, [](TZImage &, const QFont &) {}),
        Kind<TZLabelShapes>(psRectangle, "Shape", true, [](TZLabelShapes &s, const QFont &) { Shape(s, TZLabelShapes::stRectangle); }),
        Kind<TZLabelShapes>(psEllipse, "Shape", true, [](TZLabelShapes &s, const QFont &) { Shape(s, TZLabelShapes::stEllipse); }),
        Kind<TZLabelShapes>(psRoundRectangle, "Shape", true, [](TZLabelShapes &s, const QFont &) { Shape(s, TZLabelShapes::stRoundRect); }),
        Kind<TZPLabel>(psLabel, "Text", false, [](TZPLabel &label, const QFont &panelFont) {
            label.SetCaption(QStringLiteral("<text>"));
            label.Font()->AssignQFont(panelFont);
        }),
        Kind<TZSymbolLabel>(psSymbolLabel, "Symbol", false, [](TZSymbolLabel &, const QFont &) {}),
        Kind<TZMultiLineLabel>(psMultiLineLabel, "Multi-line Text", false, [](TZMultiLineLabel &text, const QFont &panelFont) {
            text.Font()->AssignQFont(panelFont);
        }),
        Kind<TRuzerUvevo>(psRuzerUvevo, "Super Shape", false, [](TRuzerUvevo &, const QFont &) {}),
        Kind<TZCounterLabel>(psCounterLabel, "Counter", false, [](TZCounterLabel &counter, const QFont &panelFont) {
            counter.SetStartingnumber(1000);
            counter.Font()->AssignQFont(panelFont);
        }),
        Kind<TZPRichBaseLabel>(psRichLabel, "Rich Text", false, [](TZPRichBaseLabel &, const QFont &) {}),
        Kind<TZRivadErur>(psRivadErur, "Special Effects Text", false, [](TZRivadErur &, const QFont &) {}),
        Kind<TZPRoruveVeze>(psRoruveVeze, "Circle Text", false, [](TZPRoruveVeze &, const QFont &) {}),
        Kind<TZBarcodeLabel>(psBarcode, "Barcode", false, [](TZBarcodeLabel &barcode, const QFont &) {
            barcode.SetData(QStringLiteral("1234567890"));
        }),
    };
    return kinds;
}

void RegisterLabelObjectClasses()
{
    for (const TObjectKind &kind : LabelObjectKinds()) {
        // The class and its ancestors, as far down as the label object base.
        for (const QMetaObject *meta = kind.meta; meta; meta = meta->superClass()) {
            // newInstance creates an object only for a class with a Q_INVOKABLE constructor; for
            // any other class it returns null.
            RegisterStreamClass(*meta, [meta] { return meta->newInstance(); });
            if (meta == &TZGraphicControl::staticMetaObject) break;
        }
    }
}

QString ObjectKindName(const QString &className)
{
    // The first row whose class matches wins. Any class not in the table, including the bases
    // registered above, is named "Object".
    for (const TObjectKind &kind : LabelObjectKinds())
        if (QLatin1String(kind.meta->className()) == className) return kind.name;
    return QStringLiteral("Object");
}
