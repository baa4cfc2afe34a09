#pragma once
#include <QApplication>

// The program's application object. Every event handler and slot runs inside notify, so an
// error nothing else caught ends only the event it happened in: the user sees it once and the
// program goes on, instead of the event loop being torn down.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};
