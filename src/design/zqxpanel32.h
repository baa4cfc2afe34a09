#pragma once
#include "design/zbasepnl.h"

// The drawing tool the panel is in.
enum TLPanelState {
    psPointing, psLabel, psSymbolLabel, psCounterLabel, psMultiLineLabel, psRectangle, psEllipse,
    psRoundRectangle, psLine, psImage, psRuzerUvevo, psRichLabel, psRivadErur, psRoruveVeze
};

// The program's design panel: the base panel with a drawing tool.
class TZTessalyPanel32 : public TZBasePanel
{
    Q_OBJECT
public:
    explicit TZTessalyPanel32(QWidget *parent = nullptr);

    TLPanelState PanelState() const { return panelState_; }
    void SetPanelState(TLPanelState state);
    // True when any object needs the slow special-effect printing.
    bool HasComplexObjects() const;

private:
    TLPanelState panelState_ = psPointing;
};
