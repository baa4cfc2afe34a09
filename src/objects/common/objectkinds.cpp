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

// A row: the tool, the class, and the starting values the tool gives a new object.
template <class T>
TObjectKind Kind(TLPanelState tool, bool toolStaysChosen, void (*setUp)(T &object, const QFont &panelFont))
{
    return {tool, &T::staticMetaObject, [setUp](const QFont &panelFont) -> TZGraphicControl * {
                auto *object = new T;
                setUp(*object, panelFont);
                return object;
            },
            toolStaysChosen};
}

void Shape(TZLabelShapes &shape, TZLabelShapes::TShapeType type) { shape.SetShape(type); }

} // namespace

const TObjectKinds &LabelObjectKinds()
{
    static const TObjectKinds kinds = {
        Kind<TZLineShape>(psLine, true, [](TZLineShape &line, const QFont &) { line.SetLineStyle(TZLineShape::stVertical); }),
        Kind<TZImage>(psImage, false, [](TZImage &, const QFont &) {}),
        Kind<TZLabelShapes>(psRectangle, true, [](TZLabelShapes &s, const QFont &) { Shape(s, TZLabelShapes::stRectangle); }),
        Kind<TZLabelShapes>(psEllipse, true, [](TZLabelShapes &s, const QFont &) { Shape(s, TZLabelShapes::stEllipse); }),
        Kind<TZLabelShapes>(psRoundRectangle, true, [](TZLabelShapes &s, const QFont &) { Shape(s, TZLabelShapes::stRoundRect); }),
        Kind<TZPLabel>(psLabel, false, [](TZPLabel &label, const QFont &panelFont) {
            label.SetCaption(QStringLiteral("<text>"));
            label.Font()->AssignQFont(panelFont);
        }),
        Kind<TZSymbolLabel>(psSymbolLabel, false, [](TZSymbolLabel &, const QFont &) {}),
        Kind<TZMultiLineLabel>(psMultiLineLabel, false, [](TZMultiLineLabel &text, const QFont &panelFont) {
            text.Font()->AssignQFont(panelFont);
        }),
        Kind<TRuzerUvevo>(psRuzerUvevo, false, [](TRuzerUvevo &, const QFont &) {}),
        Kind<TZCounterLabel>(psCounterLabel, false, [](TZCounterLabel &counter, const QFont &panelFont) {
            counter.SetStartingnumber(1000);
            counter.Font()->AssignQFont(panelFont);
        }),
        Kind<TZPRichBaseLabel>(psRichLabel, false, [](TZPRichBaseLabel &, const QFont &) {}),
        Kind<TZRivadErur>(psRivadErur, false, [](TZRivadErur &, const QFont &) {}),
        Kind<TZPRoruveVeze>(psRoruveVeze, false, [](TZPRoruveVeze &, const QFont &) {}),
        Kind<TZBarcodeLabel>(psBarcode, false, [](TZBarcodeLabel &barcode, const QFont &) {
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
            RegisterStreamClass(*meta, [meta] { return meta->newInstance(); });
            if (meta == &TZGraphicControl::staticMetaObject) break;
        }
    }
}

QString ObjectKindName(const QString &className)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("TZPLabel"), QStringLiteral("Text")},
        {QStringLiteral("TZCounterLabel"), QStringLiteral("Counter")},
        {QStringLiteral("TZSymbolLabel"), QStringLiteral("Symbol")},
        {QStringLiteral("TZMultiLineLabel"), QStringLiteral("Multi-line Text")},
        {QStringLiteral("TZLabelShapes"), QStringLiteral("Shape")},
        {QStringLiteral("TZLineShape"), QStringLiteral("Line")},
        {QStringLiteral("TZImage"), QStringLiteral("Picture")},
        {QStringLiteral("TRuzerUvevo"), QStringLiteral("Super Shape")},
        {QStringLiteral("TZRivadErur"), QStringLiteral("Special Effects Text")},
        {QStringLiteral("TZPRoruveVeze"), QStringLiteral("Circle Text")},
        {QStringLiteral("TZPRichBaseLabel"), QStringLiteral("Rich Text")},
        {QStringLiteral("TZBarcodeLabel"), QStringLiteral("Barcode")},
    };
    return names.value(className, QStringLiteral("Object"));
}
