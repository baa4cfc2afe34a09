#pragma once
#include <QDialog>

class QLabel;

// Opens a web address in the user's browser; says so when no browser can be started.
void OpenInBrowser(const QString &address);

// A small window with a caption and a web address to click.
class TWebLink : public QDialog
{
    Q_OBJECT
public:
    TWebLink(const QString &caption, const QString &address, QWidget *parent = nullptr);
    QLabel *Link;
};
