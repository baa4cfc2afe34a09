#include "app/weblink.h"

#include "help/odshelp.h"
#include "platform/messages.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

void OpenInBrowser(const QString &address)
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        ShowInfo(QStringLiteral("No web browser could be started to show %1.").arg(address));
}

TWebLink::TWebLink(const QString &caption, const QString &address, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Click the address to open the page in your web browser:"), this));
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
