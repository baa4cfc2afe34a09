#pragma once
#include "design/zqxpanel32.h"

// The object a drawing tool creates, set up as the tool wants it; null for tools whose objects
// the program does not have yet.
TZGraphicControl *CreateLabelObject(TLPanelState state, const QFont &panelFont);
bool HasObjectForTool(TLPanelState state);
