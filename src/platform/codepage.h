#pragma once
#include <QByteArray>
#include <QString>

// The single-byte code page the stored text of label files, the template catalogue, the object
// clipboard and hand-over files is in: Windows-1252. Its five undefined bytes stand for the C1
// controls of the same number, so any byte read survives being written back. Characters outside
// the code page become "?"; InCodePage says whether a text has none.
QByteArray ToCodePage(const QString &text);
bool InCodePage(const QString &text);
QString FromCodePage(const char *bytes, qsizetype count);
inline QString FromCodePage(const QByteArray &bytes) { return FromCodePage(bytes.constData(), bytes.size()); }
