#pragma once
#include <QByteArray>

class QTextDocument;

// Reads an RTF document into a text document: fonts (with their character sets), sizes,
// colours, bold, italic, underline, strike-through, highlight, paragraph alignment, indents and
// spacing, line breaks and tabs, characters in the fonts' code pages and in Unicode. It reads
// what it can of any bytes and never fails: unknown control words are ignored, unknown
// destinations skipped whole, unbalanced braces tolerated, binary data stepped over. It sets the
// document's wrap mode (see kMostWrapWork).
void ReadRtf(const QByteArray &rtf, QTextDocument &document);

// Groups nested deeper than this are read as part of the group at this depth (a brace costs no
// memory beyond it).
constexpr qsizetype kDeepestRtfGroup = 1000;

// Lines break between words, or inside a word that is wider than the line. A document whose
// runs of more than kLongRun characters with no place to break in them (words, strings of
// digits) add up to more than kMostWrapWork in the squares of their lengths breaks its lines
// anywhere instead, between the letters of its other words too: one run of 3,163 characters or
// ten of 1,001 do it, a long web address does not. Qt lays such a run out at a cost of up to the
// square of its length.
constexpr qsizetype kLongRun = 100;
constexpr qint64 kMostWrapWork = 10'000'000;

// The most characters read into a document; a label shows one page, so the rest of a huge
// document is left unread.
constexpr qsizetype kMostRtfCharacters = 2'000'000;

// The largest font size read, in half points.
constexpr int kMostRtfHalfPoints = 3276;
