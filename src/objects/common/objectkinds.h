#pragma once
#include "design/toolpanel.h"

// Every kind of label object the program has: one row per drawing tool, in the order the
// classes are registered for reading. Adding a kind is adding its row here.
const TObjectKinds &LabelObjectKinds();

// Makes the classes of the table, each with its ancestors down from the label object base,
// known to the object stream, in table order. Classes the program does not have yet are not
// registered, so files naming them fail with "Class ... not found". Safe to call more than once.
void RegisterLabelObjectClasses();

// What the user calls an object of the class ("Text", "Barcode"), as menus name it.
QString ObjectKindName(const QString &className);
