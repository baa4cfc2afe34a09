#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Configuration Information": the report for technical support, and a button that copies it.
class TConfigurationInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TConfigurationInfo(const QStringList &report, QWidget *parent = nullptr);

    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QPushButton *Button1; // "Copy to Clipboard"
    QPushButton *Button2; // "OK"

protected:
    void showEvent(QShowEvent *event) override;
};
