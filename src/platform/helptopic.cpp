/*
 * Routes help requests by context number to one installed shower function, and drops any request
 * made before one is installed. Buttons and the F1 shortcut of a window are wired to that same
 * route.
 */
#include "platform/helptopic.h"

#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace {
std::function<void(int)> &Shower()
{
    static std::function<void(int)> shower;
    return shower;
}
} // namespace

void ShowHelpTopic(int context)
{
    if (Shower()) Shower()(context);
}

void SetHelpTopicShower(std::function<void(int context)> shower)
{
    Shower() = std::move(shower);
}

void ConnectHelp(QPushButton *button, QWidget *window, int context)
{
    button->setProperty("helpContext", context);
    QObject::connect(button, &QPushButton::clicked, window, [context] { ShowHelpTopic(context); });
    // The shortcut is a child of the window, so Qt deletes it along with the window.
    auto *f1 = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(f1, &QShortcut::activated, window, [context] { ShowHelpTopic(context); });
}
