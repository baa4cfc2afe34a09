/*
 * Builds the dialog that attaches a list to a design and keeps its preview in step with the file,
 * delimiter and header choices. Each change to those runs Reread, which opens the list afresh,
 * fills the preview, counts the records and enables OK only when the list reads without a problem.
 * Source then builds a TMergeSource from the controls. It carries the earlier record choice,
 * copies and copies column over only when the file is the same.
 */
#include "mergedialogs/datasourcedialog.h"

#include "help/whatsthis.h"
#include "mergedialogs/openedlist.h"
#include "platform/commondialogs.h"
#include "platform/counted.h"
#include "platform/dialogbuttons.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Records shown in the preview; the rest are only counted.
constexpr int kPreviewRecords = 10;
// The delimiter combo's entries in order: the source's text and the reader's option.
const struct
{
    // Reread and Source use the combo's current index directly as an index into this table, so the
    // combo items must stay in this order.
    const char *caption;
    const char *text;
    char option;
} kDelimiters[] = {{"Found from the file", "", 0}, {"Comma", ",", ','}, {"Semicolon", ";", ';'}, {"Tab", "\t", '\t'}};

} // namespace

QString DelimiterName(char delimiter)
{
    for (const auto &entry : kDelimiters)
        if (entry.option && entry.option == delimiter) return QLatin1String(entry.caption);
    return {};
}

TDataSourceDialog::TDataSourceDialog(const TMergeSource &current, QWidget *parent) : QDialog(parent), current_(current)
{
    setWindowTitle(QStringLiteral("Data Source"));
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *fileRow = new QHBoxLayout;
    FileEdit = new QLineEdit(current.path, this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    BrowseButton = new QPushButton(QStringLiteral("&Browse..."), this);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setAutoDefault(false);
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(BrowseButton);
    auto *fileLabel = new QLabel(QStringLiteral("&List"), this);
    fileLabel->setBuddy(FileEdit);
    form->addRow(fileLabel, fileRow);
    DelimiterCombo = new QComboBox(this);
    DelimiterCombo->setObjectName(QStringLiteral("DelimiterCombo"));
    for (const auto &entry : kDelimiters) {
        DelimiterCombo->addItem(QLatin1String(entry.caption));
        // Selects the entry that matches the source's delimiter as the reader takes it; text other
        // than the three gives 0 and so the first entry.
        if (entry.option == ReaderDelimiter(current)) DelimiterCombo->setCurrentIndex(DelimiterCombo->count() - 1);
    }
    auto *delimiterLabel = new QLabel(QStringLiteral("&Delimiter"), this);
    delimiterLabel->setBuddy(DelimiterCombo);
    form->addRow(delimiterLabel, DelimiterCombo);
    FirstRowNames = new QCheckBox(QStringLiteral("&First row holds the field names"), this);
    FirstRowNames->setObjectName(QStringLiteral("FirstRowNames"));
    FirstRowNames->setChecked(current.firstRowNames);
    form->addRow(FirstRowNames);
    DropEmptyLines = new QCheckBox(QStringLiteral("&Close up lines left empty by their fields"), this);
    DropEmptyLines->setObjectName(QStringLiteral("DropEmptyLines"));
    DropEmptyLines->setChecked(current.dropEmptyLines);
    form->addRow(DropEmptyLines);
    column->addLayout(form);

    Preview = new QTableWidget(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Preview->verticalHeader()->setVisible(false);
    Preview->setMinimumSize(480, 220);
    column->addWidget(Preview, 1);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(Status);

    const TDialogButtons buttons = AddDialogButtons(this, column, hcPrintingFromList);
    AttachWhatsThis(this, QStringLiteral("TDataSourceDialog"), buttons.row);
    OkButton = buttons.ok;

    connect(BrowseButton, &QPushButton::clicked, this, &TDataSourceDialog::Browse);
    connect(FileEdit, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when the edit loses focus without a change; comparing with
        // readText_ avoids reading the file again then.
        if (FileEdit->text() != readText_) Reread();
    });
    // The close-up box is not connected, since it does not change how the list is read.
    connect(DelimiterCombo, &QComboBox::currentIndexChanged, this, &TDataSourceDialog::Reread);
    connect(FirstRowNames, &QCheckBox::toggled, this, &TDataSourceDialog::Reread);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (FileEdit->text() != readText_) Reread(); // typed, and OK pressed before leaving the edit
        // OK stays disabled after a failed read, so the click then leaves the dialog open with the
        // reason in Status.
        if (OkButton->isEnabled()) accept();
    });
    Reread();
}

QString TDataSourceDialog::Path() const
{
    const QString text = FileEdit->text().trimmed();
    // QFileInfo resolves relative text against the current directory; blank text gives an empty
    // path, which Reread treats as no list chosen.
    return text.isEmpty() ? QString() : QFileInfo(text).absoluteFilePath();
}

void TDataSourceDialog::Browse()
{
    TFileRequest request;
    request.title = QStringLiteral("Choose a List");
    request.filter = QStringLiteral("Lists (*.csv *.tsv *.txt);;All files (*)");
    // Starts the chooser in the folder of the list already named, if any.
    if (!Path().isEmpty()) request.folder = QFileInfo(Path()).absolutePath();
    if (const std::optional<QString> chosen = ChooseFile(request)) {
        FileEdit->setText(*chosen);
        Reread();
    }
}

// Reads the list again from its start: the first records for the preview, then the rest only
// counted, so a list of any length costs the memory of a few records.
void TDataSourceDialog::Reread()
{
    // Set first, so that the text counts as read even when reading it fails and editingFinished
    // does not retry it.
    readText_ = FileEdit->text();
    fieldNames_.clear();
    Preview->clear();
    Preview->setRowCount(0);
    Preview->setColumnCount(0);
    // Disabled up front; only the successful end of Reread enables it again.
    OkButton->setEnabled(false);
    const QString path = Path();
    if (path.isEmpty()) {
        Status->setText(QStringLiteral("Choose the list to print from."));
        return;
    }
    // The list and its file live only for this call; nothing stays open between rereads.
    TOpenedList list(path, {kDelimiters[DelimiterCombo->currentIndex()].option, FirstRowNames->isChecked()});
    TDelimitedTextReader *reader = list.Reader();
    QList<QStringList> shown;
    qint64 records = 0;
    if (reader && list.Problem().isEmpty()) {
        QStringList record;
        while (shown.size() < kPreviewRecords && reader->ReadRecord(record)) shown << record;
        // Example: 10 shown and 240 still unread gives 250; after a read error, only the shown
        // records count.
        records = shown.size() + (reader->Error().isEmpty() ? reader->CountRemaining() : 0);
    }

    // What was read is shown even when a later record is bad: it helps to find the fault.
    if (reader) {
        QStringList headers = reader->FieldNames();
        for (const QStringList &record : shown)
            for (qsizetype column = headers.size() + 1; column <= record.size(); ++column) headers << QString::number(column);
        Preview->setColumnCount(int(headers.size()));
        Preview->setHorizontalHeaderLabels(headers);
        Preview->setRowCount(int(shown.size()));
        for (int row = 0; row < shown.size(); ++row)
            for (int column = 0; column < shown[row].size(); ++column)
                Preview->setItem(row, column, new QTableWidgetItem(shown[row][column]));
    }
    if (const QString problem = list.Problem(); !problem.isEmpty()) {
        Status->setText(CannotReadMessage(path, problem));
        return;
    }
    // fieldNames_ is set only here, on success, so after a failed read Source drops any copies
    // column.
    fieldNames_ = reader->FieldNames();
    Status->setText(QStringLiteral("%1, %2, %3, %4")
                        .arg(DelimiterName(reader->Delimiter()), EncodingName(reader->Encoding()),
                             Counted(records, "record", "records"), Counted(fieldNames_.size(), "field", "fields")));
    OkButton->setEnabled(true);
}

TMergeSource TDataSourceDialog::Source() const
{
    TMergeSource source;
    source.path = Path();
    source.delimiter = QLatin1String(kDelimiters[DelimiterCombo->currentIndex()].text);
    source.firstRowNames = FirstRowNames->isChecked();
    source.dropEmptyLines = DropEmptyLines->isChecked();
    // Another file keeps the defaults of TMergeSource: all records, one copy, no copies column.
    if (!current_.path.isEmpty() && QFileInfo(current_.path).absoluteFilePath() == source.path) {
        source.records = current_.records;
        source.copies = current_.copies;
        // A column that the list no longer names (another header choice) would stop every print.
        if (fieldNames_.contains(current_.copiesColumn)) source.copiesColumn = current_.copiesColumn;
    }
    return source;
}

std::optional<TMergeSource> ChooseDataSource(const TMergeSource &current, QWidget *parent)
{
    TDataSourceDialog dialog(current, parent);
    // Source is read while the dialog still exists, after it is accepted.
    if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Source();
}
