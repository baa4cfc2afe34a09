/*
 * Turns a drawing tool's state into a new, configured object. It also checks whether a tool has
 * such an object, by creating one and throwing it away, and registers stream factories for the
 * label object classes.
 */
#include "objects/objectkinds.h"

#include "objects/zlines.h"
#include "objects/zlshapes.h"
#include "objects/zplabel.h"
#include "format/propertystream.h"

TZGraphicControl *CreateLabelObject(TLPanelState state, const QFont &panelFont)
{
    auto shape = [](TZLabelShapes::TShapeType type) {
        auto *object = new TZLabelShapes;
        object->SetShape(type);
        return object;
    };
    switch (state) {
    case psLabel: {
        auto *label = new TZPLabel;
        // A new label starts with a placeholder caption and the panel's font.
        label->SetCaption(QStringLiteral("<text>"));
        label->Font()->AssignQFont(panelFont);
        return label;
    }
    case psRectangle: return shape(TZLabelShapes::stRectangle);
    case psEllipse: return shape(TZLabelShapes::stEllipse);
    case psRoundRectangle: return shape(TZLabelShapes::stRoundRect);
    case psLine: {
        auto *line = new TZLineShape;
        line->SetLineStyle(TZLineShape::stVertical);
        return line;
    }
    // Any other tool state, including psPointing, creates nothing.
    default: return nullptr;
    }
}

bool HasObjectForTool(TLPanelState state)
{
    // The pointing tool creates nothing yet still counts as available, so it is answered before
    // the probe.
    if (state == psPointing) return true;
    // The object is built only to test for null; unique_ptr deletes it when the function returns.
    std::unique_ptr<TZGraphicControl> probe(CreateLabelObject(state, QFont()));
    return probe != nullptr;
}

void RegisterLabelObjectClasses()
{
    RegisterStreamClass(TZLineShape::staticMetaObject, [] { return new TZLineShape; });
    RegisterStreamClass(TZLabelShapes::staticMetaObject, [] { return new TZLabelShapes; });
    RegisterStreamClass(TZPLabel::staticMetaObject, [] { return new TZPLabel; });
}
