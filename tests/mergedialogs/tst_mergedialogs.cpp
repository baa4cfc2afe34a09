/*
 * Drives the data-source dialog and the record chooser as a user would. The file chooser, the
 * message box and the running of dialogs are replaced by hooks the tests set. The file chooser
 * hook records the request in asked and answers with a given path, and the message hook collects
 * texts in messages. The dialog driver, when set, works a dialog opened by ChooseDataSource or
 * ChooseRecords and decides how it ends. init clears all three before each test, so no answer or
 * driver carries over. Lists come from the MERGE_FIXTURES folder or are written into a temporary
 * folder by initTestCase.
 */
#include "mergedialogs/datasourcedialog.h"
#include "mergedialogs/recordchooser.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Fixture(const char *name)
{
    // MERGE_FIXTURES is a string literal from the build, joined to name with a slash.
    return QStringLiteral(MERGE_FIXTURES "/") + QLatin1String(name);
}

QStringList Headers(const QTableWidget *table)
{
    QStringList headers;
    // Every column must have a header item, since its text is read without a null check.
    for (int column = 0; column < table->columnCount(); ++column) headers << table->horizontalHeaderItem(column)->text();
    return headers;
}

// A row of the preview, its fields joined by "|".
QString Row(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells.join(u'|');
}

// The same text is expected in the dialog's status line and in the message shown when records are
// chosen from this list.
const QString kBadQuote = QStringLiteral("The list badquote.csv cannot be read: line 2: the quote that opens field 2 is not closed");

} // namespace

class TestMergeDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Texts passed to the message responder, in order.
    QStringList messages;
    // The last request the file chooser was given; it is empty when the chooser was not asked.
    std::optional<TFileRequest> asked;

    QString Write(const char *name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(QLatin1String(name)));
        // A fixture that cannot be written stops the whole run, since later tests read it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", name);
        return file.fileName();
    }
    // The file dialog answers with path.
    void Answer(const QString &path)
    {
        // No dialog is shown: the request is noted in asked and path is returned at once.
        SetFileChooser([this, path](const TFileRequest &request) -> std::optional<QString> {
            asked = request;
            return path;
        });
    }
    static TMergeSource SourceOf(const QString &path, const QString &records = {})
    {
        TMergeSource source;
        source.path = path;
        source.records = records;
        return source;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Only the first handler of the responder is given, one that notes each text.
        SetMessageResponder({[this](const QString &text) { messages << text; }, {}, {}});
        // Three of the six towns are Leeds in differing case (rows 1, 3 and 6), for the search
        // tests.
        Write("people.csv", "Name,Town\nAnna,Leeds\nBen,York\nCleo,Leeds\nDan,Hull\nEve,Bradford\nFay,LEEDS\n");
        QByteArray many = "Number,Square\n";
        // 1234 records, more than the preview shows, for the count in the status.
        for (int n = 1; n <= 1234; ++n) many += QByteArray::number(n) + ',' + QByteArray::number(n * n) + '\n';
        Write("many.csv", many);
        Write("badquote.csv", "Name,Town\nAnna,\"Leeds\nBen,York\n");
        Write("empty.csv", "");
    }
    void init()
    {
        messages.clear();
        asked.reset();
        SetDialogDriver({});
    }

    // ---- The data source

    void aChosenListIsPreviewedWithWhatWasFound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("status");
        QTest::newRow("quoted, BOM, CRLF")
            << Fixture("quoted-header-bom-crlf.csv") << QStringList{"Name", "Street", "Town"} << 2
            << QStringLiteral("Anna Berg|1 Mill Lane|Leeds") << QStringLiteral("Comma, UTF-8 with byte-order mark, 2 records, 3 fields");
        QTest::newRow("line break in a field")
            << Fixture("address-line-break.csv") << QStringList{"Name", "Address", "Postcode"} << 2
            << QStringLiteral("Anna Berg|Flat 2\n1 Mill Lane\nLeeds|LS1 4AB") << QStringLiteral("Comma, UTF-8, 2 records, 3 fields");
        QTest::newRow("Windows-1252, semicolons")
            << Fixture("windows-1252.csv") << QStringList{"Name", "Stadt", "Preis"} << 2 << QStringLiteral("Jürgen|Köln|5 €")
            << QStringLiteral("Semicolon, Windows-1252, 2 records, 3 fields");
        QTest::newRow("UTF-16, tabs") << Fixture("utf16le-bom.txt") << QStringList{"Name", "City"} << 2 << QStringLiteral("Zoë|東京")
                                      << QStringLiteral("Tab, UTF-16 little-endian, 2 records, 2 fields");
        QTest::newRow("empty names get their column")
            << Fixture("trailing-empty-columns.csv") << QStringList{"Name", "Town", "3", "4"} << 2 << QStringLiteral("Anna|Leeds||")
            << QStringLiteral("Comma, UTF-8, 2 records, 4 fields");
        // Only ten rows are previewed, while the status counts all 1,234 records.
        QTest::newRow("ten shown, all counted") << dir.filePath(QStringLiteral("many.csv")) << QStringList{"Number", "Square"} << 10
                                                << QStringLiteral("1|1") << QStringLiteral("Comma, UTF-8, 1,234 records, 2 fields");
    }
    void aChosenListIsPreviewedWithWhatWasFound()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, headers);
        QFETCH(int, rows);
        QFETCH(QString, firstRow);
        QFETCH(QString, status);
        TDataSourceDialog dialog({});
        // With an empty source no list has been read yet, so OK starts disabled.
        QVERIFY(!dialog.OkButton->isEnabled()); // no list yet
        Answer(file);
        // The click asks the hooked chooser, and the answered list is previewed straight away.
        QTest::mouseClick(dialog.BrowseButton, Qt::LeftButton);
        QVERIFY(asked);
        QCOMPARE(asked->title, QStringLiteral("Choose a List"));
        QCOMPARE(asked->filter, QStringLiteral("Lists (*.csv *.tsv *.txt);;All files (*)"));
        QVERIFY(!asked->save);
        QCOMPARE(Headers(dialog.Preview), headers);
        QCOMPARE(dialog.Preview->rowCount(), rows);
        QCOMPARE(Row(dialog.Preview, 0), firstRow);
        // The status names the delimiter and encoding found and counts records and fields.
        QCOMPARE(dialog.Status->text(), status);
        QVERIFY(dialog.OkButton->isEnabled());
        QCOMPARE(dialog.Source().path, file);
    }

    void theDelimiterAndHeaderChangeTheReading()
    {
        TDataSourceDialog dialog(SourceOf(Fixture("european-semicolons.csv")));
        QCOMPARE(Headers(dialog.Preview), QStringList({"Artikel", "Preis", "Menge"}));
        QCOMPARE(Row(dialog.Preview, 1), QStringLiteral("Birnen, grün|2,00|12"));

        // Read with commas, the header is one name holding the semicolons. The fields the records
        // have past it are headed by their numbers, while the status counts the header's one
        // field.
        dialog.DelimiterCombo->setCurrentIndex(dialog.DelimiterCombo->findText(QStringLiteral("Comma")));
        // The records' extra fields by their numbers.
        QCOMPARE(Headers(dialog.Preview), QStringList({"Artikel;Preis;Menge", "2", "3"}));
        QCOMPARE(Row(dialog.Preview, 0), QStringLiteral("Äpfel;1|50;3|"));
        QCOMPARE(Row(dialog.Preview, 1), QStringLiteral("Birnen| grün;2|00;12"));
        QCOMPARE(dialog.Status->text(), QStringLiteral("Comma, UTF-8, 2 records, 1 field"));
        QCOMPARE(dialog.Source().delimiter, QStringLiteral(","));

        // Finding the delimiter from the file stores it as an empty text. With the header
        // unticked, the first line becomes a record and the columns are numbered.
        dialog.DelimiterCombo->setCurrentIndex(dialog.DelimiterCombo->findText(QStringLiteral("Found from the file")));
        QTest::mouseClick(dialog.FirstRowNames, Qt::LeftButton);
        QCOMPARE(Headers(dialog.Preview), QStringList({"1", "2", "3"}));
        QCOMPARE(dialog.Preview->rowCount(), 3);
        QCOMPARE(Row(dialog.Preview, 0), QStringLiteral("Artikel|Preis|Menge"));
        QCOMPARE(dialog.Status->text(), QStringLiteral("Semicolon, UTF-8, 3 records, 3 fields"));
        QCOMPARE(dialog.Source().delimiter, QString());
        QVERIFY(!dialog.Source().firstRowNames);
    }

    void aListThatCannotBeReadSaysWhyAndIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("status");
        QTest::newRow("open quote") << dir.filePath(QStringLiteral("badquote.csv")) << kBadQuote;
        QTest::newRow("missing") << dir.filePath(QStringLiteral("gone.csv"))
                                 << QStringLiteral("The list gone.csv cannot be read: No such file or directory");
        QTest::newRow("folder") << dir.path()
                                << QStringLiteral("The list %1 cannot be read: it is not a file").arg(QFileInfo(dir.path()).fileName());
        QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("The list zero cannot be read: it is not a file");
        QTest::newRow("empty") << dir.filePath(QStringLiteral("empty.csv"))
                               << QStringLiteral("The list empty.csv cannot be read: it is empty");
    }
    void aListThatCannotBeReadSaysWhyAndIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, status);
        // Typed, and OK pressed at once: the typed list is read first, and refused.
        std::optional<TMergeSource> chosen;
        bool stayedOpen = false;
        // The driver runs when ChooseDataSource opens its dialog and acts in place of the user.
        SetDialogDriver([&](QDialog &opened) {
            auto &dialog = static_cast<TDataSourceDialog &>(opened);
            dialog.FileEdit->setText(file);
            dialog.OkButton->click(); // enabled by the list read before; reads the new one
            // The dialog must still be open after the refused OK.
            stayedOpen = dialog.isVisible();
            QCOMPARE(dialog.Status->text(), status);
            QVERIFY(!dialog.OkButton->isEnabled());
            // A refused list resets the delimiter choice to finding it from the file.
            QCOMPARE(dialog.DelimiterCombo->currentText(), QStringLiteral("Found from the file"));
            // A readable list typed in makes it good again.
            dialog.FileEdit->selectAll();
            QTest::keyClicks(dialog.FileEdit, Fixture("address-line-break.csv"));
            // Return reads the typed list, and with that list readable the dialog ends with it, as
            // chosen shows.
            QTest::keyClick(dialog.FileEdit, Qt::Key_Return);
        });
        // The dialog opens on european-semicolons.csv, which is read, enabling OK before the
        // driver types.
        chosen = ChooseDataSource(SourceOf(Fixture("european-semicolons.csv")));
        QVERIFY(stayedOpen);
        QVERIFY(chosen);
        QCOMPARE(chosen->path, Fixture("address-line-break.csv"));
    }

    // What was chosen for the records and copies belongs to the file it was chosen in.
    void theRecordsAndCopiesStayWithTheirFile()
    {
        TMergeSource current = SourceOf(Fixture("quoted-header-bom-crlf.csv"), QStringLiteral("2"));
        current.copies = 3;
        current.copiesColumn = QStringLiteral("Town");
        {
            TDataSourceDialog dialog(current);
            // Unticking DropEmptyLines changes only that option of the source.
            QTest::mouseClick(dialog.DropEmptyLines, Qt::LeftButton);
            TMergeSource expected = current;
            expected.dropEmptyLines = false;
            QCOMPARE(dialog.Source(), expected);
            // Without the header there is no field Town, and a print would stop for want of it.
            QTest::mouseClick(dialog.FirstRowNames, Qt::LeftButton);
            expected.firstRowNames = false;
            // The copies column is cleared along with the header; the records and copy count stay.
            expected.copiesColumn.clear();
            QCOMPARE(dialog.Source(), expected);
        }
        TDataSourceDialog dialog(current);
        Answer(Fixture("european-semicolons.csv"));
        QTest::mouseClick(dialog.BrowseButton, Qt::LeftButton);
        QCOMPARE(asked->folder, QStringLiteral(MERGE_FIXTURES)); // where the list before lies
        dialog.DelimiterCombo->setCurrentIndex(dialog.DelimiterCombo->findText(QStringLiteral("Semicolon")));
        // A new file brings back the defaults for records, copies and column; only the path and
        // the delimiter picked are set.
        TMergeSource expected;
        expected.path = Fixture("european-semicolons.csv");
        expected.delimiter = QStringLiteral(";");
        QCOMPARE(dialog.Source(), expected);
    }

    void cancelLeavesTheSourceAlone()
    {
        // The Cancel button is found by its object name.
        SetDialogDriver([](QDialog &opened) { opened.findChild<QPushButton *>(QStringLiteral("CancelButton"))->click(); });
        // Cancel gives an empty optional.
        QVERIFY(!ChooseDataSource(SourceOf(Fixture("european-semicolons.csv"))));
    }

    // ---- The records

    void searchAllAndNoneChooseRecords_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("caption");
        // With no records text every record starts chosen, and the records text stays empty.
        QTest::newRow("all at first") << QString() << QString() << QString() << 6 << QString() << QStringLiteral("6 of 6 records chosen");
        QTest::newRow("the records chosen before") << QStringLiteral("2-3,6") << QString() << QString() << 6 << QStringLiteral("2,3,6")
                                                   << QStringLiteral("3 of 6 records chosen");
        // The search for leeds matches rows 1, 3 and 6 whatever their case; None unticks just
        // those, leaving 2, 4 and 5.
        QTest::newRow("search and none") << QString() << QStringLiteral("leeds") << QStringLiteral("NoneButton") << 3
                                         << QStringLiteral("2,4,5") << QStringLiteral("3 of 6 records chosen");
        // All ticks the three shown rows on top of record 2, chosen before, giving 1-3,6.
        QTest::newRow("search and all") << QStringLiteral("2") << QStringLiteral("LEEDS") << QStringLiteral("AllButton") << 3
                                        << QStringLiteral("1-3,6") << QStringLiteral("4 of 6 records chosen");
        // When all six are chosen, the records text is empty again.
        QTest::newRow("all of everything") << QStringLiteral("4") << QString() << QStringLiteral("AllButton") << 6 << QString()
                                           << QStringLiteral("6 of 6 records chosen");
        // The # column is not searched, so "3" shows no row and All adds nothing to record 1.
        QTest::newRow("the number is not searched") << QStringLiteral("1") << QStringLiteral("3") << QStringLiteral("AllButton") << 0
                                                    << QStringLiteral("1") << QStringLiteral("1 of 6 records chosen");
    }
    void searchAllAndNoneChooseRecords()
    {
        QFETCH(QString, initial);
        QFETCH(QString, search);
        QFETCH(QString, button);
        QFETCH(int, shown);
        QFETCH(QString, records);
        QFETCH(QString, caption);
        TRecordChooser chooser(SourceOf(dir.filePath(QStringLiteral("people.csv")), initial));
        QCOMPARE(chooser.Problem(), QString());
        // Column 0 shows the record number, so the list's fields start at column 1.
        QCOMPARE(chooser.RecordsView->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("#"));
        QCOMPARE(chooser.RecordsView->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Town"));
        // The view's model shows only rows matching the text typed.
        QTest::keyClicks(chooser.FindEdit, search);
        QCOMPARE(chooser.RecordsView->model()->rowCount(), shown);
        if (!button.isEmpty()) QTest::mouseClick(chooser.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(chooser.Records(), records);
        QCOMPARE(chooser.ChosenCaption->text(), caption);
    }

    void noRecordChosenIsRefused()
    {
        bool refusedAndOpen = false;
        SetDialogDriver([&](QDialog &opened) {
            auto &chooser = static_cast<TRecordChooser &>(opened);
            QTest::mouseClick(chooser.NoneButton, Qt::LeftButton);
            QTest::mouseClick(chooser.OkButton, Qt::LeftButton);
            // None then OK must bring up the message and leave the chooser open.
            refusedAndOpen = messages == QStringList{QStringLiteral("Choose at least one record.")} && chooser.isVisible();
            // The check box of the third record, ticked from the keyboard.
            chooser.RecordsView->setFocus();
            chooser.RecordsView->setCurrentIndex(chooser.RecordsView->model()->index(2, 0));
            QTest::keyClick(chooser.RecordsView, Qt::Key_Space);
            QCOMPARE(chooser.ChosenCaption->text(), QStringLiteral("1 of 6 records chosen"));
            // With one record ticked, OK is taken and the dialog ends with records "3".
            QTest::mouseClick(chooser.OkButton, Qt::LeftButton);
        });
        const std::optional<QString> records = ChooseRecords(SourceOf(dir.filePath(QStringLiteral("people.csv"))));
        QVERIFY(refusedAndOpen);
        QCOMPARE(records, QStringLiteral("3"));
    }

    void aListThatCannotBeReadIsNamedAndNothingIsShown()
    {
        bool shown = false;
        // The driver only notes that a dialog opened.
        SetDialogDriver([&](QDialog &) { shown = true; });
        TMergeSource source = SourceOf(dir.filePath(QStringLiteral("badquote.csv")), QStringLiteral("1"));
        // An unreadable list gives no records and opens no chooser; its problem goes to the
        // message box.
        QVERIFY(!ChooseRecords(source));
        QVERIFY(!shown);
        QCOMPARE(messages, QStringList{kBadQuote});
    }
};

QTEST_MAIN(TestMergeDialogs)
#include "tst_mergedialogs.moc"
