#pragma once
#include <QFont>
#include <functional>
#include <optional>

// The font dialog, behind a seam that tests answer. Empty when the user cancels.
std::optional<QFont> ChooseFont(const QFont &initial);
void SetFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser);
