#include "platform/application.h"

#include "platform/messages.h"

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
