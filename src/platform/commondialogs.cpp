#include "platform/commondialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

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
    if (FontChooser()) return FontChooser()(initial);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    return ok ? std::optional<QFont>(font) : std::nullopt;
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

std::optional<QString> ChooseFile(const TFileRequest &request)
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
