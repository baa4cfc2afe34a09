#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// Labels made on Windows name its symbol fonts (Wingdings, Wingdings 2 and 3, Webdings, Symbol),
// which Linux does not have. Where such a font is missing, a code of it is drawn as the Unicode
// character it stands for (data/symbolfonts.tsv), in an installed font that has that character.
// The stored font name and code never change.

// The five Windows symbol fonts, by the names their users know.
const QStringList &WindowsSymbolFonts();
// True for those names, compared without case ("WingDings" is Wingdings).
bool IsWindowsSymbolFont(const QString &family);
// The Unicode character a code of a Windows symbol font stands for; 0 when it has none.
char32_t SymbolToUnicode(const QString &family, uchar code);

// What is drawn for a text in a font here: the text itself in the font, or, for one character
// of a missing Windows symbol font, its Unicode stand-in in a font that has it. An empty text
// means there is nothing to draw: the font lacks the character, or no installed font has the
// stand-in.
struct TDisplayedText
{
    QString text;
    QFont font;
};
TDisplayedText DisplayedText(const QString &text, const QFont &font);

// The symbol fonts a user can choose from: the Windows ones by name, then those installed.
QStringList SymbolFontChoices();
