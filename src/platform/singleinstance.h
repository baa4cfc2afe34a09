#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// Lets only one copy of the program run per user. The first copy listens on a local socket
// named after the executable; a later copy asks it to come to the front, hands it the file it
// was started with, and then ends.
class TJustOne : public QObject
{
    Q_OBJECT
public:
    explicit TJustOne(QString name, QObject *parent = nullptr);
    ~TJustOne() override;

    // The guard name for this executable and user.
    static QString DefaultName();

    // True when no other copy answered: this copy now holds the guard. False when another copy
    // is running; it has been asked to come to the front, and to open the file if one is given.
    bool Acquire(const QString &fileToOpen = QString());

signals:
    // Another copy started and asked this one to come to the front, or to open a file.
    void ActivationRequested();
    void OpenRequested(const QString &path);

private:
    void OnNewConnection();

    QString name_;
    QLocalServer *server_ = nullptr;
};

// Restores a minimised window, else brings it to the top.
void BringToFront(class QWidget *window);
