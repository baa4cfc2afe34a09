#pragma once
#include <QDialog>

class QLabel;

// "About Tessaly": the program, its version, what it is for, its licence and that of the library
// it is built on, and the way to its help.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    QLabel *Text;
};
