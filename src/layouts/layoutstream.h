#pragma once
#include "format/streamvalues.h"
#include "layouts/labellayout.h"

// The layout's stored form: one list of the eighteen fields in their fixed order.
void WriteLayout(TStreamWriter &writer, const LabelLayout &layout);
// Texts are cut to their widths; a value of the wrong kind fails with "Invalid property value".
LabelLayout ReadLayout(TStreamReader &reader);

// The eighteen values alone, without the enclosing list, as the template catalogue holds them.
void WriteLayoutValues(TStreamWriter &writer, const LabelLayout &layout);
LabelLayout ReadLayoutValues(TStreamReader &reader);
