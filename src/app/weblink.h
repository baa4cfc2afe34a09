#pragma once
#include <QDialog>
#include <QUrl>

class QLabel;

// Opens a web address in the user's browser; says so when no browser can be started.
void OpenInBrowser(const QString &address);

// Opens web addresses with the desktop's opener (xdg-open) and says so when it fails, which the
// desktop services alone do not notice. Installed as the program's handler of web addresses;
// tests install their own handler instead.
class TBrowserOpener : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void Open(const QUrl &url);
};
void InstallBrowserOpener();

// A small window with a caption and a web address to click.
class TWebLink : public QDialog
{
    Q_OBJECT
public:
    TWebLink(const QString &caption, const QString &address, QWidget *parent = nullptr);
    QLabel *Link;
};
