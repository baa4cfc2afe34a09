#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the one line of text of a text label.
class TGetLabelText : public QDialog
{
    Q_OBJECT
public:
    explicit TGetLabelText(QWidget *parent = nullptr);

    QLineEdit *LabelText;
    QPushButton *OkButton;
    QPushButton *CancelButton;
};
