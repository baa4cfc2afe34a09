#pragma once
#include "merge/mergesource.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Attaches a list to a design: which file and how to read it, with a preview of its first
// records and what was found in it, so that a wrong delimiter or header shows before printing.
class TDataSourceDialog : public QDialog
{
    Q_OBJECT
public:
    // current.path: absolute, or empty for a design without a list.
    explicit TDataSourceDialog(const TMergeSource &current, QWidget *parent = nullptr);

    // The list as chosen, its path absolute. The records and copies chosen before stay while the
    // file is the same one; another file starts from all records, one copy each.
    TMergeSource Source() const;

    QLineEdit *FileEdit;
    QPushButton *BrowseButton;
    QComboBox *DelimiterCombo;
    QCheckBox *FirstRowNames;
    QCheckBox *DropEmptyLines;
    QTableWidget *Preview;
    QLabel *Status;
    QPushButton *OkButton;

private:
    QString Path() const;
    void Browse();
    void Reread();

    TMergeSource current_;
    QString readText_;      // the file edit's text when the list was last read
    QStringList fieldNames_; // of the list as last read
};

// Shows the dialog; the chosen source on OK, nothing on Cancel.
std::optional<TMergeSource> ChooseDataSource(const TMergeSource &current, QWidget *parent = nullptr);

// "Comma", "Semicolon" or "Tab".
QString DelimiterName(char delimiter);
