#pragma once
#include <QString>
#include <exception>
#include <functional>

// Every message of the program reaches the user through these two calls. Tests replace the
// dialogs with a responder that records the text and answers the questions.
void ShowInfo(const QString &text, const QString &caption = QStringLiteral("Information"));
bool AskYesNo(const QString &text, const QString &caption);
// An error that ended a command (a file that could not be written and the like).
void ShowError(const QString &text);

// Runs one step of a user command as its boundary: an error that ends the step (an exception)
// reaches the user once through ShowError, and the program goes on. False when it failed.
bool RunCommand(const std::function<void()> &step);
// What a boundary does with the error it caught: shows its message once.
void ReportCommandError(std::exception_ptr error);

struct TMessageResponder
{
    std::function<void(const QString &text)> info;
    std::function<bool(const QString &text, const QString &caption)> question;
    std::function<void(const QString &text)> error;
};

// Installs a responder in place of the message boxes; an empty responder restores them.
void SetMessageResponder(TMessageResponder responder);
