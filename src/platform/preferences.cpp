/*
 * Reads and writes the user's settings through one table of section, key and member pointer, so
 * Load and Save visit the same keys in the same order. Each entry's member pointer type picks the
 * integer, boolean or string reader or writer of the profile file at compile time.
 * MigrateOldPreferences renames an older settings file found in a folder to QX.INI when no QX.INI
 * is there yet.
 */
#include "platform/preferences.h"

#include "platform/profilefile.h"

#include <QDir>
#include <variant>

namespace {

using TMember = std::variant<qint32 TPreferences::*, bool TPreferences::*, QString TPreferences::*>;

// One setting: where it lives in the file and which TPreferences field holds it; the field's type
// decides how it is read and written.
struct TEntry
{
    const char *section;
    const char *key;
    TMember member;
    bool onlyWhenSet = false; // an empty text stays out of the file, which keeps its old form
};

// The keys in the order they are written.
const TEntry kEntries[] = {
    {"Printer", "TopMarginNudge", &TPreferences::TopMarginNudge},
    {"Printer", "LeftMarginNudge", &TPreferences::LeftMarginNudge},
    {"Printer", "VerticalSpacing", &TPreferences::VerticalSpacing},
    {"Printer", "HorizontalSpacing", &TPreferences::HorizontalSpacing},
    {"User", "UseMM", &TPreferences::UseMM},
    {"Default Font", "Name", &TPreferences::FontName},
    {"Default Font", "Size", &TPreferences::FontSize},
    {"Default Font", "Bold", &TPreferences::Bold},
    {"Default Font", "Italic", &TPreferences::Italic},
    {"Default Font", "Underline", &TPreferences::Underline},
    {"Misc", "Show Hints", &TPreferences::ShowHints},
    {"Printer", "Name", &TPreferences::PrinterName, true},
    {"Printer", "PdfFile", &TPreferences::PdfFile, true},
};

// Finds a file in the folder whatever the letter case of its name; empty when there is none.
QString FindIgnoringCase(const QString &folder, const QString &name)
{
    // Only files are listed, so a folder with a matching name is not taken; when several
    // letter-case variants exist, the first one listed wins.
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
    return QString();
}

} // namespace

void TPreferences::Load(const TProfileFile &ini)
{
    // Missing keys fall back to a freshly built TPreferences, not to the values this object held
    // before, so Load resets every field the file lacks.
    const TPreferences defaults;
    for (const TEntry &e : kEntries) {
        const QString section = QString::fromLatin1(e.section), key = QString::fromLatin1(e.key);
        // The lambda is instantiated once per member pointer type; if constexpr keeps only the
        // matching reader, and the last branch is the QString case.
        std::visit([&](auto member) {
            using T = std::remove_reference_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<T, qint32>) this->*member = ini.ReadInteger(section, key, defaults.*member);
            else if constexpr (std::is_same_v<T, bool>) this->*member = ini.ReadBool(section, key, defaults.*member);
            else this->*member = ini.ReadString(section, key, defaults.*member);
        }, e.member);
    }
}

void TPreferences::Save(TProfileFile &ini) const
{
    // Each write goes back through TProfileFile, which rereads and rewrites the whole file, so a
    // file that cannot be written throws at the first key and the later keys are not written.
    for (const TEntry &e : kEntries) {
        const QString section = QString::fromLatin1(e.section), key = QString::fromLatin1(e.key);
        // onlyWhenSet matters only for text: an empty PrinterName or PdfFile is not written, so a
        // key already in the file keeps its old text.
        std::visit([&](auto member) {
            using T = std::remove_cvref_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<T, qint32>) ini.WriteInteger(section, key, this->*member);
            else if constexpr (std::is_same_v<T, bool>) ini.WriteBool(section, key, this->*member);
            else if (!e.onlyWhenSet || !(this->*member).isEmpty()) ini.WriteString(section, key, this->*member);
        }, e.member);
    }
}

void MigrateOldPreferences(const QString &folder)
{
    const QString old = FindIgnoringCase(folder, QStringLiteral("qx2.ini"));
    // Nothing happens when there is no old file, or when a QX.INI in any letter case already
    // exists; the result of the rename is ignored.
    if (old.isEmpty() || !FindIgnoringCase(folder, QStringLiteral("qx.ini")).isEmpty()) return;
    QFile::rename(old, QDir(folder).filePath(QStringLiteral("QX.INI")));
}
