#pragma once
#include <QDialog>

class QFont;
class QPlainTextEdit;
class QPushButton;

// The editor of a multi-line text object: the lines in one box, at most 254 characters.
class TMultiLineTextEditor : public QDialog
{
    Q_OBJECT
public:
    explicit TMultiLineTextEditor(QWidget *parent = nullptr);

    static constexpr int MaxLength = 254;
    QPlainTextEdit *Memo;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // The text as lines: one per line break, without an empty line after a final break.
    QStringList Lines() const;
    void SetLines(const QStringList &lines);
};
