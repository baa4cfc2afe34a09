#include "platform/commondialogs.h"

#include "platform/messages.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>

namespace {
std::function<std::optional<QFont>(const QFont &)> &FontChooser()
{
    static std::function<std::optional<QFont>(const QFont &)> chooser;
    return chooser;
}
std::function<std::optional<QColor>(const QColor &)> &ColorChooser()
{
    static std::function<std::optional<QColor>(const QColor &)> chooser;
    return chooser;
}
} // namespace

void SetFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser)
{
    FontChooser() = std::move(chooser);
}

std::optional<QFont> ChooseFont(const QFont &initial)
{
    // The dialog lists installed families only, and on one it does not list (Arial, the Windows
    // symbol fonts) it falls back to its first family with a normal style. It opens instead on
    // the family the text is drawn with, in the stored style; when the user leaves that family,
    // the stored name stays, so an untouched Ok changes nothing.
    QFont shown = initial;
    shown.setFamilies({QFontInfo(initial).family()});
    std::optional<QFont> chosen;
    if (FontChooser()) {
        chosen = FontChooser()(shown);
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, shown, QApplication::activeWindow());
        if (ok) chosen = font;
    }
    if (chosen && chosen->family() == shown.family()) chosen->setFamilies(initial.families());
    return chosen;
}

void SetColorChooser(std::function<std::optional<QColor>(const QColor &)> chooser)
{
    ColorChooser() = std::move(chooser);
}

std::optional<QColor> ChooseColor(const QColor &initial)
{
    if (ColorChooser()) return ColorChooser()(initial);
    const QColor color = QColorDialog::getColor(initial, QApplication::activeWindow());
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

namespace {
std::function<std::optional<QString>(const TFileRequest &)> &FileChooser()
{
    static std::function<std::optional<QString>(const TFileRequest &)> chooser;
    return chooser;
}
} // namespace

void SetFileChooser(std::function<std::optional<QString>(const TFileRequest &)> chooser)
{
    FileChooser() = std::move(chooser);
}

namespace {
std::optional<QString> AskForFile(const TFileRequest &request)
{
    if (FileChooser()) return FileChooser()(request);
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.save && !request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

// A name whose bytes are not text in the file system's encoding reaches the program with
// replacement characters: opening it would fail, and saving under it would write another file.
// Such a name is shown in the list but cannot be used; one that truly holds the character exists.
bool UsableName(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter)) return true;
    const QFileInfo file(path);
    if (file.exists()) return true;
    return !file.fileName().contains(QChar::ReplacementCharacter) && file.dir().exists();
}
} // namespace

std::optional<QString> ChooseFile(const TFileRequest &request)
{
    const std::optional<QString> path = AskForFile(request);
    if (!path || UsableName(*path)) return path;
    ShowInfo(QStringLiteral("The name %1 cannot be used: it is not text in the file system's encoding (UTF-8).").arg(*path));
    return std::nullopt;
}
