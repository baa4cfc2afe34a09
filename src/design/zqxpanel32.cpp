/*
 * Adds a current drawing tool to the base panel. Changing the tool updates pointing mode and the
 * cursor. A band drawn with a tool becomes a new object made by the injected factory; with no
 * factory, or a null result, nothing is created. After creation, tools other than the shape tools
 * switch back to pointing and open the object's editor.
 */
#include "design/zqxpanel32.h"

#include "design/zgraphc.h"

TZTessalyPanel32::TZTessalyPanel32(QWidget *parent) : TZBasePanel(parent) {}

void TZTessalyPanel32::SetPanelState(TLPanelState state)
{
    if (state == panelState_) return;
    panelState_ = state;
    SetPointing(state == psPointing);
    RestoreToolCursor();
}

bool TZTessalyPanel32::HasComplexObjects() const
{
    const QList<TZGraphicControl *> objects = Objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if ((*it)->inherits("TRuzerUvevo") || (*it)->inherits("TZRivadErur")) return true;
    }
    return false;
}

void TZTessalyPanel32::CreateObjectInRect(const QRect &band)
{
    // A click without dragging still gives an object of a usable size.
    int left = band.left(), top = band.top(), right = band.left() + band.width(), bottom = band.top() + band.height();
    // Example: a click with a 0x0 band yields a 50x15 object; a band 30 wide keeps its width.
    if (right - left < 25) right = left + 50;
    if (bottom - top < 15) bottom = top + 15;
    TZGraphicControl *object = factory_ ? factory_(panelState_, font()) : nullptr;
    if (!object) return;
    object->Loaded();
    AddObject(object, QRect(left, top, right - left, bottom - top));
    // The shape tools stay chosen; every other tool hands over to the object's editor.
    const bool shapeTool = panelState_ == psRectangle || panelState_ == psEllipse ||
                           panelState_ == psRoundRectangle || panelState_ == psLine;
    if (!shapeTool) {
        SetPanelState(psPointing);
        object->EditAfterCreate();
    }
}
