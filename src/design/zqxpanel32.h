#pragma once
#include "design/zbasepnl.h"

#include <functional>

// The drawing tool the panel is in.
enum TLPanelState {
    psPointing, psLabel, psSymbolLabel, psCounterLabel, psMultiLineLabel, psRectangle, psEllipse,
    psRoundRectangle, psLine, psImage, psRuzerUvevo, psRichLabel, psRivadErur, psRoruveVeze
};

class TZTessalyPanel32;

// Makes a new object for a drawing tool (null for a tool without objects yet).
using TObjectFactory = std::function<TZGraphicControl *(TLPanelState state, const QFont &panelFont)>;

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

    void SetObjectFactory(TObjectFactory factory) { factory_ = std::move(factory); }
    void CreateObjectInRect(const QRect &band) override;

private:
    TLPanelState panelState_ = psPointing;
    TObjectFactory factory_;
};
