#pragma once
#include <QDialog>

class QLabel;

// "About Tessaly": the program, its version, what it is for, and the libraries it is built on.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    QLabel *Text;
};
