/*
 * Sends every information, question and error message either to an installed responder, where each
 * of its three functions takes over one kind, or to a Qt message box over the active window.
 * RunCommand and ReportCommandError turn an exception thrown by a command step into a single error
 * message.
 */
#include "platform/messages.h"

#include "platform/profilefile.h"

#include <QApplication>
#include <QMessageBox>

namespace {

TMessageResponder &Responder()
{
    static TMessageResponder responder;
    return responder;
}

// Message texts break lines with "\r" or "\r\n"; the box wants "\n".
QString DisplayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

void SetMessageResponder(TMessageResponder responder)
{
    Responder() = std::move(responder);
}

void ShowInfo(const QString &text, const QString &caption)
{
    if (Responder().info) {
        Responder().info(text);
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), caption, DisplayText(text));
}

bool AskYesNo(const QString &text, const QString &caption)
{
    // A responder gets the text unchanged, with its "\r" line breaks, because only the message box
    // path goes through DisplayText.
    if (Responder().question) return Responder().question(text, caption);
    return QMessageBox::question(QApplication::activeWindow(), caption, DisplayText(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void ShowError(const QString &text)
{
    if (Responder().error) {
        Responder().error(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), DisplayText(text));
}

bool RunCommand(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        // Catching everything keeps the exception from leaving the step, so the program goes on
        // and the caller gets false.
        ReportCommandError(std::current_exception());
    }
    return false;
}

void ReportCommandError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TProfileWriteError &unwritable) {
        // Errors from unwritable profile files are shown only when FirstForItsFile reports true;
        // otherwise they are dropped without a message.
        if (unwritable.FirstForItsFile()) ShowError(QString::fromUtf8(unwritable.what()));
    } catch (const std::exception &caught) {
        ShowError(QString::fromStdString(caught.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unexpected error ended the command"));
    }
}
