#pragma once
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

// Breaks each line at spaces so that no piece is wider than width pixels in the font measured,
// as a multi-line edit control with word wrap shows it: the spaces at a break are dropped, and a
// word wider than the width is broken between its characters. An empty line stays one line.
// wordWidths, when given, keeps the widths of the words measured, for texts that share words:
// the records of a list printed one after another. It belongs to the one font.
QStringList WrapLines(const QStringList &lines, const QFontMetrics &metrics, int width,
                      QHash<QString, int> *wordWidths = nullptr);
