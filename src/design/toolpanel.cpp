#include "design/toolpanel.h"

#include "design/graphiccontrol.h"
#include "platform/useraction.h"

#include <QPointer>
#include <algorithm>

const TObjectKind *FindKind(const TObjectKinds &kinds, TLPanelState tool)
{
    for (const TObjectKind &kind : kinds)
        if (kind.tool == tool) return &kind;
    return nullptr;
}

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
    return std::any_of(objects.rbegin(), objects.rend(), [](const TZGraphicControl *o) { return o->IsComplexObject(); });
}

void TZTessalyPanel32::CreateObjectInRect(const QRect &band)
{
    const TObjectKind *kind = FindKind(kinds_, panelState_);
    if (!kind) return;
    // A click without dragging still gives an object of a usable size.
    int left = band.left(), top = band.top(), right = band.left() + band.width(), bottom = band.top() + band.height();
    if (right - left < 25) right = left + 50;
    if (bottom - top < 15) bottom = top + 15;
    const TUserAction action; // the object and what its editor sets are one step
    TZGraphicControl *object = kind->create(font());
    object->Loaded();
    AddObject(object, QRect(left, top, right - left, bottom - top));
    if (!kind->toolStaysChosen) {
        SetPanelState(psPointing);
        const QPointer<TZGraphicControl> created(object);
        object->EditAfterCreate();
        // An editor may have sized the object to its contents; its grips must stay within reach.
        if (created) KeepOnLabel(created);
    }
}
