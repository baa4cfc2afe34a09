/*
 * Tests the configuration report. EnvironmentLines formats a set of environment facts, and
 * ConfigurationReport puts the product, environment and preferences sections together. The tests
 * then check that CurrentEnvironment reads this machine, that the dialog copies the report, that
 * the Help menu item shows it and that the command-line program prints it. init points the program
 * folder at a temporary directory and records the message responder's texts. cleanup removes the
 * message responder and the dialog driver so that no later test inherits them.
 */
#include "app/configurationinfo.h"
#include "app/mainwindow.h"
#include "platform/configreport.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/preferences.h"
#include "platform/programfolder.h"

#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Memory is 8e9 total and 6e9 available, so 2e9 of 8e9 is in use, which gives the "Memory Load" of
// 25 checked below.
TEnvironmentFacts Facts(int bits, int dpi)
{
    TEnvironmentFacts facts;
    facts.system = QStringLiteral("Debian GNU/Linux 12 (bookworm), kernel linux 6.1.0");
    facts.processor = QStringLiteral("x86_64 Some CPU");
    facts.screen = QSize(1920, 1080);
    facts.bitsPerPixel = bits;
    facts.pixelsPerInch = dpi;
    facts.memoryTotal = 8'000'000'000;
    facts.memoryAvailable = 6'000'000'000;
    facts.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return facts;
}

// Returns the first line that starts with the label. If no line does, it returns an empty string,
// so a missing line fails the comparison instead of crashing.
QString LineStarting(const QStringList &lines, const QString &label)
{
    for (const QString &line : lines)
        if (line.startsWith(label)) return line;
    return {};
}
} // namespace

class TestConfigInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList messages;

private slots:
    void init()
    {
        OverrideProgramFolder(dir.path());
        messages.clear();
        // Only the first responder is given; the other two stay empty.
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, {}});
    }
    void cleanup()
    {
        SetMessageResponder({});
        SetDialogDriver({});
    }

    void theEnvironmentLinesReadAsTheReportWants_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("font");
        // Each colour count is a power of two: 2^16, 2^24 for 32 bits, and 2^8. Each of 96, 120
        // and 144 dpi gives a different font line.
        QTest::newRow("16 bit, 96 dpi") << 16 << 96 << "1920 x 1080 x 65,536 colors" << "Small Fonts in use";
        QTest::newRow("32 bit, 120 dpi") << 32 << 120 << "1920 x 1080 x 16,777,216 colors" << "Large Fonts in use";
        QTest::newRow("8 bit, 144 dpi") << 8 << 144 << "1920 x 1080 x 256 colors" << "Custom font size in use";
    }
    void theEnvironmentLinesReadAsTheReportWants()
    {
        QFETCH(int, bits);
        QFETCH(int, dpi);
        QFETCH(QString, video);
        QFETCH(QString, font);
        const QStringList lines = EnvironmentLines(Facts(bits, dpi));
        // "Video:" plus seven spaces is 13 characters. The tab comes after it, as for every label.
        QCOMPARE(LineStarting(lines, QStringLiteral("Video:")), QStringLiteral("Video:       \t") + video);
        QCOMPARE(LineStarting(lines, QStringLiteral("Font:")), QStringLiteral("Font:        \t") + font);
        QCOMPARE(LineStarting(lines, QStringLiteral("Memory Load:")), QStringLiteral("Memory Load: \t25"));
        QCOMPARE(LineStarting(lines, QStringLiteral("Phys Memory:")),
                 QStringLiteral("Phys Memory: \tTotal: 8,000,000,000;    Available: 6,000,000,000"));
        QCOMPARE(LineStarting(lines, QStringLiteral("Country:")), QStringLiteral("Country:     \tUser: United States;    System: United States"));
        // No Windows drivers and no WIN.INI sections here.
        for (const QString &line : lines) {
            // The tab must sit at column 13 in every line, not only in the lines checked above.
            QCOMPARE(line.indexOf(u'\t'), 13);
            QVERIFY(!line.startsWith(QStringLiteral("Video Driver")));
            QVERIFY(!line.startsWith(u'['));
        }
    }

    void theReportHasTheProductAndThePreferences()
    {
        TPreferences preferences;
        preferences.FontName = QStringLiteral("Arial");
        preferences.FontSize = 12;
        preferences.Bold = true;
        preferences.TopMarginNudge = 3;
        preferences.HorizontalSpacing = -2;
        // The report opens with a date line, a blank line and the [Product] section. The
        // environment starts at entries 5 and 6. The report ends with a section named by the
        // preferences path.
        const QStringList report = ConfigurationReport(QStringLiteral("Tessaly"), QStringLiteral("3.2e"), Facts(24, 96),
                                                       preferences, QStringLiteral("/home/me/QX.INI"), QDate(2026, 12, 12));
        QCOMPARE(report.mid(0, 5), QStringList({"Saturday, December 12, 2026", "", "[Product]", "Program:     \tTessaly",
                                               "Version:     \t3.2e"}));
        QCOMPARE(report.mid(5, 2), QStringList({"", "[Environment]"}));
        // In the Nudges line, Top 3 and Horz -2 come from the preferences set above, and Left and
        // Vert stay at 0.
        QCOMPARE(report.mid(report.size() - 5),
                 QStringList({"", "[/home/me/QX.INI]", "", "DeFFont      \tArial,12,1,0,0",
                              "Nudges:      \tTop:3,Left:0,Vert:0,Horz:-2   {1/32 inch}"}));
    }

    void thisMachinesFactsAreRead()
    {
        // This is the real machine, so only bounds that any machine meets are checked.
        const TEnvironmentFacts facts = CurrentEnvironment();
        QVERIFY(!facts.system.isEmpty());
        QVERIFY(facts.memoryTotal > 0);
        QVERIFY(facts.memoryAvailable > 0 && facts.memoryAvailable <= facts.memoryTotal);
        // These tests run without a display: the offscreen platform's screen is not reported.
        QCOMPARE(facts.screen, QSize());
        QCOMPARE(LineStarting(EnvironmentLines(facts), QStringLiteral("Video:")), QStringLiteral("Video:       \tNo display"));
    }

    void theDialogCopiesTheReport()
    {
        // The dialog is given the report's lines. Button1 copies them joined with "\n".
        TConfigurationInfo dialog({QStringLiteral("line one"), QStringLiteral("Program:     \tTessaly")});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration Information"));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("line one\nProgram:     \tTessaly"));
        QCOMPARE(messages, QStringList{QStringLiteral("Information copied to clipboard")});
    }

    void theHelpMenuItemShowsTheReport()
    {
        TQXMainScreen window;
        auto *item = window.findChild<QAction *>(QStringLiteral("ConfigurationInformation1"));
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QString shown;
        // The dialog driver receives the modal dialog instead of blocking the test. It reads the
        // memo text and then accepts the dialog.
        SetDialogDriver([&](QDialog &opened) {
            shown = static_cast<TConfigurationInfo &>(opened).Memo1->toPlainText();
            opened.accept();
        });
        item->trigger();
        QVERIFY(shown.contains(QStringLiteral("Version:     \t3.2e")));
        // The last section header is the path PreferencesPath returns.
        QVERIFY(shown.contains(u'[' + PreferencesPath() + u']'));
    }

    void theCommandLinePrintsTheReport()
    {
        QProcess cli;
        // TESSALY_CLI names the command-line program. The test waits up to 30 seconds, expects
        // exit code 0, and expects "\n" line ends in the output.
        cli.start(QStringLiteral(TESSALY_CLI), {QStringLiteral("info")});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        QVERIFY(out.contains(QStringLiteral("[Product]\nProgram:     \tTessaly\nVersion:     \t3.2e\n")));
        QVERIFY(out.contains(QStringLiteral("Phys Memory: \tTotal: ")));
        QVERIFY(out.contains(QStringLiteral("DeFFont      \t")));
    }
};

QTEST_MAIN(TestConfigInfo)
#include "tst_configurationinfo.moc"
