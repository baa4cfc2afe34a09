#pragma once
#include "design/designpanel.h"

#include <QList>
#include <functional>

// The drawing tool the panel is in.
enum TLPanelState {
    psPointing, psLabel, psSymbolLabel, psCounterLabel, psMultiLineLabel, psRectangle, psEllipse,
    psRoundRectangle, psLine, psImage, psRuzerUvevo, psRichLabel, psRivadErur, psRoruveVeze, psBarcode
};

// One kind of label object as a drawing tool makes it. The table of kinds lives with the
// objects; the panel only reads it, so it names no object class.
struct TObjectKind
{
    TLPanelState tool;
    const QMetaObject *meta; // the class, as files name it
    // A new object with the tool's starting values (the panel's font where the tool uses it).
    std::function<TZGraphicControl *(const QFont &panelFont)> create;
    // The shape tools draw one object after another; every other tool opens the new object's
    // editor and hands over to the pointer.
    bool toolStaysChosen = false;
    // What the user calls such an object ("Text", "Barcode"), as menus name it.
    QString name;
};
using TObjectKinds = QList<TObjectKind>;

// The kind a tool makes, or null when the program has none for it.
const TObjectKind *FindKind(const TObjectKinds &kinds, TLPanelState tool);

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

    void SetObjectKinds(TObjectKinds kinds) { kinds_ = std::move(kinds); }
    void CreateObjectInRect(const QRect &band) override;

private:
    TLPanelState panelState_ = psPointing;
    TObjectKinds kinds_;
};
