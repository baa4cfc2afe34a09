/*
 * Tests printer checks against a list from a replaceable provider. SetPrinterListProvider swaps
 * what InstalledPrinters reports, and the first callable of the message responder collects what
 * CheckPrinters shows. init clears the collected messages and installs the responder. cleanup
 * removes the provider, so the next test sees the real list.
 */
#include "platform/messages.h"
#include "platform/printers.h"

#include <QtTest>

class TestPrinters : public QObject
{
    Q_OBJECT
    QStringList messages;

private slots:
    void init()
    {
        messages.clear();
        SetMessageResponder({[this](const QString &text) { messages << text; }, {}, {}});
    }
    void cleanup() { SetPrinterListProvider({}); }

    void theBuiltInPdfOutputIsAlwaysThere()
    {
        // No provider is set, so this is the real list. It is expected to include the PDF output
        // and name a default.
        const TPrinterList printers = InstalledPrinters();
        QVERIFY(printers.names.contains(PdfOutputName()));
        QVERIFY(!printers.defaultName.isEmpty());
        QVERIFY(CheckPrinters(true));
        QVERIFY(messages.isEmpty());
    }

    void noPrinterAndNoDefaultAreReported_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList() << QString()
                              << QStringLiteral("There are no installed printers.\r\nUnable to perform printer related operations");
        QTest::newRow("no default") << QStringList{QStringLiteral("Laser")} << QString()
                                    << QStringLiteral("There is no default printer selected.\r\nUnable to perform printer related operations");
    }
    void noPrinterAndNoDefaultAreReported()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, defaultName);
        QFETCH(QString, message);
        // The rows are captured by value, so the provider keeps its own copies.
        SetPrinterListProvider([=] { return TPrinterList{names, defaultName}; });
        // With false the check fails silently. With true it fails and shows exactly one message.
        QVERIFY(!CheckPrinters(false));
        QVERIFY(messages.isEmpty());
        QVERIFY(!CheckPrinters(true));
        QCOMPARE(messages, QStringList{message});
    }

    void aFailureWhileListingCountsAsNoPrinter()
    {
        // An exception from the provider makes CheckPrinters return false instead of passing it
        // on.
        SetPrinterListProvider([]() -> TPrinterList { throw std::runtime_error("spooler gone"); });
        QVERIFY(!CheckPrinters(true));
    }
};

QTEST_MAIN(TestPrinters)
#include "tst_printers.moc"
