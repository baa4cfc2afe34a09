#pragma once
#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

// The font and colour dialogs, behind seams that tests answer. Empty when the user cancels.
// The font dialog (and the seam) is shown the family the initial font is drawn with, which
// differs from its name when that font is not installed; the name comes back unless the user
// chose another family.
std::optional<QFont> ChooseFont(const QFont &initial);
void SetFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser);

std::optional<QColor> ChooseColor(const QColor &initial);
void SetColorChooser(std::function<std::optional<QColor>(const QColor &)> chooser);

// The open and save dialogs. Empty when the user cancels.
struct TFileRequest
{
    bool save = false;
    QString title;
    QString folder;
    QString proposedName; // save only
    QString filter;       // "QX File (*.QX *.qx)"
    QString defaultSuffix;
};
std::optional<QString> ChooseFile(const TFileRequest &request);
void SetFileChooser(std::function<std::optional<QString>(const TFileRequest &)> chooser);
