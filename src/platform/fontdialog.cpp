/*
 * Asks for a font through an installed chooser function when one is set, else through Qt's font
 * dialog over the active window; an empty result means no font was chosen.
 */
#include "platform/fontdialog.h"

#include <QApplication>
#include <QFontDialog>

namespace {
std::function<std::optional<QFont>(const QFont &)> &Chooser()
{
    static std::function<std::optional<QFont>(const QFont &)> chooser;
    return chooser;
}
} // namespace

void SetFontChooser(std::function<std::optional<QFont>(const QFont &)> chooser)
{
    Chooser() = std::move(chooser);
}

std::optional<QFont> ChooseFont(const QFont &initial)
{
    // While a chooser is set it answers alone, and the dialog never opens.
    if (Chooser()) return Chooser()(initial);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    return ok ? std::optional<QFont>(font) : std::nullopt;
}
