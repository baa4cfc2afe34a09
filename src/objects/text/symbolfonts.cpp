#include "objects/text/symbolfonts.h"

#include "platform/canvasobjects.h"
#include "platform/codepage.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

namespace {

// Installed fonts that carry the stand-in characters, most fitting first.
const QStringList kStandInFamilies = {QStringLiteral("Symbola"), QStringLiteral("DejaVu Sans")};
// The PostScript Symbol font's metric twin draws Symbol's Greek and mathematics best.
const QStringList kSymbolStandIns = {QStringLiteral("Standard Symbols PS"), QStringLiteral("Symbola"),
                                     QStringLiteral("DejaVu Sans")};

using TCodeTable = QHash<QString, QHash<uchar, char32_t>>; // font (lower case) -> code -> character

const TCodeTable &CodeTable()
{
    // The lambda runs once, on the first call. If the resource cannot be opened the table stays
    // empty, so every lookup gives 0 and a missing symbol font draws nothing.
    static const TCodeTable table = [] {
        TCodeTable read;
        QFile file(QStringLiteral(":/data/symbolfonts.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return read;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList fields = line.split(u'\t');
            bool codeOk = false, pointOk = false;
            // A line with too few fields gives an empty string here, which fails the conversion.
            // Fields are hexadecimal, so a code of "41" becomes byte 65.
            const uint code = fields.value(1).toUInt(&codeOk, 16);
            const uint point = fields.value(2).toUInt(&pointOk, 16);
            // Extra fields and codes above one byte drop the line. The font name is lower-cased to
            // match SymbolToUnicode's lookup, and a later line for the same font and code
            // overwrites an earlier one.
            if (fields.size() == 3 && codeOk && pointOk && code <= 0xFF)
                read[fields[0].toLower()][uchar(code)] = char32_t(point);
        }
        return read;
    }();
    return table;
}

// Installed families by their plain names: Qt adds the foundry where several make a family.
QStringList InstalledFamilies(QFontDatabase::WritingSystem system = QFontDatabase::Any)
{
    QStringList names;
    for (const QString &family : QFontDatabase::families(system)) {
        QFont font;
        font.setFamily(family);
        const QString plain = FamilyName(font);
        // Names compare without case, so the first spelling seen is kept.
        if (!names.contains(plain, Qt::CaseInsensitive)) names << plain;
    }
    return names;
}

// Installed under that name, not a substitute fontconfig offers for it.
bool IsInstalled(const QString &family)
{
    // Built on the first call from every writing system and never refreshed.
    static const QStringList installed = InstalledFamilies();
    return installed.contains(family, Qt::CaseInsensitive);
}

} // namespace

const QStringList &WindowsSymbolFonts()
{
    static const QStringList names = {QStringLiteral("Wingdings"), QStringLiteral("Wingdings 2"),
                                      QStringLiteral("Wingdings 3"), QStringLiteral("Webdings"),
                                      QStringLiteral("Symbol")};
    return names;
}

bool IsWindowsSymbolFont(const QString &family)
{
    return WindowsSymbolFonts().contains(family, Qt::CaseInsensitive);
}

char32_t SymbolToUnicode(const QString &family, uchar code)
{
    // An unknown family gives an empty inner table, so any code yields 0.
    return CodeTable().value(family.toLower()).value(code, 0);
}

TDisplayedText DisplayedText(const QString &text, const QFont &font)
{
    const QString family = font.family();
    // Empty or longer texts pass through unchanged, with no check of their glyphs.
    if (text.size() != 1) return {text, font};
    // Taken for ordinary fonts and for a Windows symbol font that really is installed.
    if (!IsWindowsSymbolFont(family) || IsInstalled(family)) {
        // A character the font lacks is not drawn: no other font's letter stands in for it.
        QFont exact = font;
        exact.setStyleStrategy(QFont::NoFontMerging);
        return QFontMetrics(exact).inFont(text.at(0)) ? TDisplayedText{text, font} : TDisplayedText{QString(), font};
    }
    const QByteArray code = ToCodePage(text);
    const char32_t character = SymbolToUnicode(family, uchar(code.at(0)));
    if (character == 0) return {QString(), font};
    // Symbol tries its metric twin first; the other four use the general list.
    const QStringList &standIns = family.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0 ? kSymbolStandIns
                                                                                                      : kStandInFamilies;
    for (const QString &standIn : standIns) {
        // Skipping uninstalled names keeps a fontconfig substitute from answering the glyph check.
        if (!IsInstalled(standIn)) continue;
        QFont drawn = font;
        drawn.setFamilies({standIn});
        if (QFontMetrics(drawn).inFontUcs4(character)) return {QString::fromUcs4(&character, 1), drawn};
    }
    return {QString(), font};
}

QStringList SymbolFontChoices()
{
    // The Windows names come first even where they are missing, so a stored label's font is always
    // on offer.
    QStringList choices = WindowsSymbolFonts();
    QStringList installed = InstalledFamilies(QFontDatabase::Symbol);
    // These are added only where installed. The loop below drops any that the symbol
    // writing-system list already gave.
    for (const QString &family : {QStringLiteral("Symbola"), QStringLiteral("Standard Symbols PS"), QStringLiteral("D050000L")})
        if (IsInstalled(family)) installed << family;
    for (const QString &family : installed)
        if (!choices.contains(family, Qt::CaseInsensitive)) choices << family;
    return choices;
}
