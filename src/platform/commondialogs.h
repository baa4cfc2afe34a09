#pragma once
#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

// The font and colour dialogs, behind seams that tests answer. Empty when the user cancels.
std::optional<QFont> ChooseFont(const QFont &initial);
void SetFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser);

std::optional<QColor> ChooseColor(const QColor &initial);
void SetColorChooser(std::function<std::optional<QColor>(const QColor &)> chooser);
