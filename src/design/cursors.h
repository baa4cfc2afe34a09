#pragma once
#include <QCursor>

// The pointing hand shown over objects and while dragging a band, and the grabbing hand shown
// over the selection.
QCursor HandPointCursor();
QCursor HandGrabCursor();
// The cursor of the drawing tools.
QCursor DrawingToolCursor();

// A millisecond tick that is never 0, for telling a click from a drag.
qint64 TickCount();
