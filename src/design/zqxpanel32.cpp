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
