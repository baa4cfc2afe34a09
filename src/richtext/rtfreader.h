#pragma once
#include <QByteArray>

class QTextDocument;

// Reads an RTF document into a text document: fonts (with their character sets), sizes,
// colours, bold, italic, underline, strike-through, highlight, paragraph alignment, indents and
// spacing, line breaks and tabs, characters in the fonts' code pages and in Unicode. It reads
// what it can of any bytes and never fails: unknown control words are ignored, unknown
// destinations skipped whole, unbalanced braces tolerated, binary data stepped over.
void ReadRtf(const QByteArray &rtf, QTextDocument &document);

// The most characters read into a document; a label shows one page, so the rest of a huge
// document is left unread.
constexpr qsizetype kMostRtfCharacters = 2'000'000;

// The largest font size read, in half points.
constexpr int kMostRtfHalfPoints = 3276;
