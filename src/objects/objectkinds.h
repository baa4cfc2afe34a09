#pragma once
#include "design/zqxpanel32.h"

// The object a drawing tool creates, set up as the tool wants it; null for tools whose objects
// the program does not have yet.
TZGraphicControl *CreateLabelObject(TLPanelState state, const QFont &panelFont);
bool HasObjectForTool(TLPanelState state);

// Makes the label object classes known to the object stream, in their fixed order. Classes that
// the program does not have yet are not registered, so files naming them fail with
// "Class ... not found". Safe to call more than once.
void RegisterLabelObjectClasses();
