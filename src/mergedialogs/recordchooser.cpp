/*
 * Lets the user pick which records of a list to print. The whole list is read into a TRecordTable.
 * Column 0 shows each record's number with a check box, and the other columns show its fields. A
 * TFieldSearch proxy filters the rows by the Find text, and All and None change only the rows it
 * shows. Records turns the check marks into range text, or empty text when every record is chosen.
 * ChooseRecords shows a message instead of the dialog when the list cannot be read.
 */
#include "mergedialogs/recordchooser.h"

#include "help/whatsthis.h"
#include "merge/recordfeed.h"
#include "mergedialogs/openedlist.h"
#include "platform/dialogbuttons.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"
#include "platform/messages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Finds the search text in the fields of a record, not in its number.
class TFieldSearch : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QRegularExpression &find = filterRegularExpression();
        // An empty search shows every row.
        if (find.pattern().isEmpty()) return true;
        // Starts at column 1 to skip the number column, so searching "12" does not match record 12
        // by its number.
        for (int column = 1; column < sourceModel()->columnCount(parent); ++column)
            if (sourceModel()->index(row, column, parent).data().toString().contains(find)) return true;
        return false;
    }
};

} // namespace

TRecordTable::TRecordTable(QStringList names, QList<QStringList> records, QList<bool> chosen, QObject *parent)
    : QAbstractTableModel(parent), names_(std::move(names)), records_(std::move(records)), chosen_(std::move(chosen))
{
}

int TRecordTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no rows, as Qt expects of table models.
    return parent.isValid() ? 0 : int(records_.size());
}

int TRecordTable::columnCount(const QModelIndex &parent) const
{
    // One column more than the names, for the number and check box in column 0.
    return parent.isValid() ? 0 : int(names_.size()) + 1;
}

QVariant TRecordTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    if (index.column() == 0) {
        // row + 1 so that numbers start at 1, as record ranges do.
        if (role == Qt::DisplayRole) return index.row() + 1;
        if (role == Qt::CheckStateRole) return chosen_[index.row()] ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // value() gives an empty string where a record has fewer fields than there are names.
    if (role == Qt::DisplayRole) return records_[index.row()].value(index.column() - 1);
    return {};
}

QVariant TRecordTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("#") : names_.value(section - 1);
}

Qt::ItemFlags TRecordTable::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the number column can be checked; the field columns just display.
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

bool TRecordTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole) return false;
    chosen_[index.row()] = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Lets the dialog update its count after each single click.
    emit ChosenChanged();
    return true;
}

void TRecordTable::SetChosen(const QList<int> &rows, bool chosen)
{
    // An empty row list, such as All with a search that shows nothing, signals nothing.
    if (rows.isEmpty()) return;
    for (const int row : rows) chosen_[row] = chosen;
    // One dataChanged over the whole first column, since the rows may be scattered by the search.
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    emit ChosenChanged();
}

TRecordChooser::TRecordChooser(const TMergeSource &source, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choose Records"));
    TOpenedList list(source.path, {ReaderDelimiter(source), source.firstRowNames});
    QList<QStringList> records;
    QStringList names;
    if (TDelimitedTextReader *reader = list.Reader(); reader && list.Problem().isEmpty()) {
        QStringList record;
        while (reader->ReadRecord(record)) records << record;
        names = reader->FieldNames();
        // Field names are extended by position up to the widest record, so every field gets a
        // column.
        for (qsizetype column = names.size() + 1; column <= reader->WidestRecord(); ++column) names << QString::number(column);
    }
    // Kept so that ChooseRecords can show it before the dialog runs.
    problem_ = list.Problem();
    // Records that do not parse are all chosen: OK then stores a text that does.
    QList<bool> chosen(records.size(), true);
    QString unused;
    // With a valid, non-empty range text, nothing starts chosen and each range is marked; numbers
    // past the list's end are ignored. Example: "2-4" on a three-record list marks records 2 and
    // 3.
    if (const auto ranges = ParseRecordRanges(source.records, &unused); ranges && !ranges->isEmpty()) {
        chosen.fill(false);
        for (const auto &[first, last] : *ranges)
            for (qint64 number = first; number <= qMin(last, qint64(chosen.size())); ++number) chosen[number - 1] = true;
    }
    table_ = new TRecordTable(names, records, chosen, this);
    shown_ = new TFieldSearch(this);
    shown_->setSourceModel(table_);
    // The search ignores case.
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto *column = new QVBoxLayout(this);
    auto *searchRow = new QHBoxLayout;
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setClearButtonEnabled(true);
    auto *findLabel = new QLabel(QStringLiteral("&Find"), this);
    findLabel->setBuddy(FindEdit);
    AllButton = new QPushButton(QStringLiteral("&All"), this);
    AllButton->setObjectName(QStringLiteral("AllButton"));
    AllButton->setAutoDefault(false);
    NoneButton = new QPushButton(QStringLiteral("&None"), this);
    NoneButton->setObjectName(QStringLiteral("NoneButton"));
    NoneButton->setAutoDefault(false);
    searchRow->addWidget(findLabel);
    searchRow->addWidget(FindEdit, 1);
    searchRow->addWidget(AllButton);
    searchRow->addWidget(NoneButton);
    column->addLayout(searchRow);
    RecordsView = new QTableView(this);
    RecordsView->setObjectName(QStringLiteral("RecordsView"));
    RecordsView->setModel(shown_);
    RecordsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RecordsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    RecordsView->verticalHeader()->setVisible(false);
    RecordsView->setMinimumSize(520, 300);
    column->addWidget(RecordsView, 1);
    ChosenCaption = new QLabel(this);
    ChosenCaption->setObjectName(QStringLiteral("ChosenCaption"));
    column->addWidget(ChosenCaption);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcPrintingFromList);
    AttachWhatsThis(this, QStringLiteral("TRecordChooser"), buttons.row);
    OkButton = buttons.ok;

    // Fixed-string filtering takes the search text literally, not as a pattern.
    connect(FindEdit, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);
    connect(AllButton, &QPushButton::clicked, this, [this] { ChooseShown(true); });
    connect(NoneButton, &QPushButton::clicked, this, [this] { ChooseShown(false); });
    connect(table_, &TRecordTable::ChosenChanged, this, &TRecordChooser::ShowChosenCount);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // An empty choice is refused because it would be stored as the empty text, which means
        // every record.
        if (table_->Chosen().contains(true)) accept();
        else ShowInfo(QStringLiteral("Choose at least one record."));
    });
    ShowChosenCount();
}

// All and None work on the rows the search shows, so that a search and All choose by search.
void TRecordChooser::ChooseShown(bool chosen)
{
    QList<int> rows;
    rows.reserve(shown_->rowCount());
    // Maps each shown row to its row in the table, since the search hides rows and proxy rows
    // differ from table rows.
    for (int row = 0; row < shown_->rowCount(); ++row) rows << shown_->mapToSource(shown_->index(row, 0)).row();
    table_->SetChosen(rows, chosen);
}

void TRecordChooser::ShowChosenCount()
{
    // The English locale groups digits: "1,234 of 5,000 records chosen".
    const QLocale english(QLocale::English);
    ChosenCaption->setText(QStringLiteral("%1 of %2 records chosen")
                               .arg(english.toString(table_->Chosen().count(true)), english.toString(table_->rowCount())));
}

QString TRecordChooser::Records() const
{
    // All chosen gives the empty text, meaning every record, rather than one range over the whole
    // list.
    return table_->Chosen().contains(false) ? RecordRangesText(table_->Chosen()) : QString();
}

std::optional<QString> ChooseRecords(const TMergeSource &source, QWidget *parent)
{
    TRecordChooser dialog(source, parent);
    if (!dialog.Problem().isEmpty()) {
        // Shows the reason and returns nothing, so the dialog is never shown for an unreadable
        // list.
        ShowInfo(CannotReadMessage(source.path, dialog.Problem()));
        return std::nullopt;
    }
    if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
    // An empty string here is a choice of all records, not a cancel.
    return dialog.Records();
}
