#pragma once
#include <QByteArray>
#include <QString>

// The Windows code page an RTF font's character set (\fcharset) stands for; 0 when it names
// none (the document's own code page then applies).
int CodePageOfCharset(int charset);

// Text in a Windows code page (1252 when the page is unknown here). Multi-byte pages (Japanese,
// Chinese, Korean) decode their byte pairs.
QString DecodeCodePage(const QByteArray &bytes, int codePage);
