#pragma once
#include "merge/mergesource.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The records of a list, each with a check box in the first column beside its number.
class TRecordTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    TRecordTable(QStringList names, QList<QStringList> records, QList<bool> chosen, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const QList<bool> &Chosen() const { return chosen_; }
    void SetChosen(const QList<int> &rows, bool chosen);

signals:
    void ChosenChanged();

private:
    QStringList names_;
    QList<QStringList> records_;
    QList<bool> chosen_;
};

// Chooses the records of a list to print: by hand, all, none, or those a search finds.
class TRecordChooser : public QDialog
{
    Q_OBJECT
public:
    // source.path: absolute. Reads the whole list; the records checked are source.records.
    explicit TRecordChooser(const TMergeSource &source, QWidget *parent = nullptr);

    // Why the list cannot be read; empty when it was.
    const QString &Problem() const { return problem_; }
    // Empty when every record is chosen, else their numbers and ranges: "1-50,60".
    QString Records() const;

    QLineEdit *FindEdit;
    QPushButton *AllButton;
    QPushButton *NoneButton;
    QTableView *RecordsView;
    QLabel *ChosenCaption;
    QPushButton *OkButton;

private:
    void ChooseShown(bool chosen);
    void ShowChosenCount();

    TRecordTable *table_ = nullptr;
    QSortFilterProxyModel *shown_ = nullptr;
    QString problem_;
};

// Chooses the records of source's list: the records text on OK, nothing on Cancel. A list that
// cannot be read is named with the reason, and nothing is shown.
std::optional<QString> ChooseRecords(const TMergeSource &source, QWidget *parent = nullptr);
