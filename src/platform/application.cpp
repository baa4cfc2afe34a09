/*
 * Any exception that escapes an event's delivery is reported once, and the event then counts as
 * not handled.
 */
#include "platform/application.h"

#include "platform/messages.h"

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCommandError(std::current_exception());
    }
    return false;
}
