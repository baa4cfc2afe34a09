#pragma once
#include <QFontMetrics>
#include <QStringList>

// Breaks each line at spaces so that no piece is wider than width pixels in the font measured,
// as a multi-line edit control with word wrap shows it: the spaces at a break are dropped, and a
// word wider than the width is broken between its characters. An empty line stays one line.
QStringList WrapLines(const QStringList &lines, const QFontMetrics &metrics, int width);
