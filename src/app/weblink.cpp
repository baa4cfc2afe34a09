/*
 * Opens web addresses for the program. OpenInBrowser goes through the desktop services. Once
 * InstallBrowserOpener has registered a TBrowserOpener for http and https, those addresses reach
 * its Open slot instead. Open runs xdg-open without waiting and reports a failure when the process
 * ends. TWebLink shows one address as a link that opens through OpenInBrowser.
 */
#include "app/weblink.h"

#include "help/whatsthis.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QUrl>
#include <QVBoxLayout>

namespace {
void SayNoBrowser(const QString &address)
{
    ShowInfo(QStringLiteral("No web browser could be started to show %1.").arg(address));
}
} // namespace

void OpenInBrowser(const QString &address)
{
    // openUrl returns false when no handler could take the address.
    if (!QDesktopServices::openUrl(QUrl(address))) SayNoBrowser(address);
}

void TBrowserOpener::Open(const QUrl &url)
{
    // xdg-open ends with a non-zero status when no program could show the page; the answer
    // comes later, so the window goes on meanwhile.
    const QString address = url.toString();
    // Parented to the opener so it outlives this call; one of the two handlers below deletes it.
    auto *opener = new QProcess(this);
    // The browser it starts inherits its output: nobody reads it, so it goes nowhere.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(opener, &QProcess::finished, this, [opener, address](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) SayNoBrowser(address);
        opener->deleteLater();
    });
    connect(opener, &QProcess::errorOccurred, this, [opener, address](QProcess::ProcessError error) {
        // Only a start failure is handled here, since then no finished signal follows to delete
        // the process.
        if (error != QProcess::FailedToStart) return;
        SayNoBrowser(address);
        opener->deleteLater();
    });
    // The fully encoded form passes the address to xdg-open as one argument.
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

void InstallBrowserOpener()
{
    // Made once, on the first call, and owned by the application; a later call registers the same
    // object again.
    static TBrowserOpener *opener = new TBrowserOpener(qApp);
    // The handler is called by slot name, so Open must stay a slot.
    for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, opener, "Open");
}

TWebLink::TWebLink(const QString &caption, const QString &address, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Click the address to open the page in your web browser:"), this));
    // Escaped so characters in the address cannot break the markup; linkActivated hands back the
    // href.
    Link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
    Link->setObjectName(QStringLiteral("Link"));
    Link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(Link, &QLabel::linkActivated, this, [](const QString &url) { OpenInBrowser(url); });
    column->addWidget(Link);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(buttons, 1);
    AttachWhatsThis(this, QStringLiteral("TWebLink"), buttonRow);
    column->addLayout(buttonRow);
}
