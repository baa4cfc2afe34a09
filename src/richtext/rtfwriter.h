#pragma once
#include <QByteArray>

class QTextDocument;

// Writes a text document as RTF that word processors read back: a font table and a colour
// table, then each paragraph with its alignment, indents and spacing, and each run with its
// font, size, colours and styles. Text is Windows-1252 where it can be, Unicode (\u with a "?"
// for readers that lack it) where it cannot.
QByteArray WriteRtf(const QTextDocument &document);
