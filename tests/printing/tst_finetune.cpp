/*
 * Tests the printer fine-tune dialog: how each value reads as a number of 1/32 inch steps, where
 * its arrows stop, and how the main window's fine-tuning command saves on OK, keeps on Cancel and
 * reports a missing printer. Each test gets a fresh temporary program folder and a message
 * responder that collects texts instead of showing them; cleanup clears the dialog driver, printer
 * list provider and message responder, so nothing set by one test reaches the next.
 */
#include "app/mainwindow.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "printing/finetunedialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestFineTune : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Texts handed to the first slot of the message responder during the current test, in order.
    QStringList messages;

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // Pointing the program folder at the new folder keeps settings saved by one test out of
        // the next.
        OverrideProgramFolder(dir->path());
        messages.clear();
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, {}});
    }
    void cleanup()
    {
        SetDialogDriver({});
        SetPrinterListProvider({});
        SetMessageResponder({});
    }

    void valuesReadAsSteps_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // One step is 1/32 inch; the sign decides between "Decrease" and "Increase", and zero
        // reads as "None".
        QTest::newRow("-3") << -3 << "Decrease by 3/32\"";
        QTest::newRow("0") << 0 << "None";
        QTest::newRow("8") << 8 << "Increase by 8/32\"";
    }
    void valuesReadAsSteps()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(TPrintFineTune::ValueText(value), text);
    }

    void theArrowsStopAtAQuarterInch()
    {
        TPrintFineTune dialog({0, 0, 0, -7});
        // Nine clicks from 0 end at 8, not 9: the down arrows raise the value and stop at 8/32, a
        // quarter inch.
        for (int i = 0; i < 9; ++i) QTest::mouseClick(dialog.DownArrows[0], Qt::LeftButton);
        // Three clicks from -7 stop at -8: the up arrows lower the value, with the same limit
        // below.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(dialog.UpArrows[3], Qt::LeftButton);
        QCOMPARE(dialog.Values(), QList<int>({8, 0, 0, -8}));
        QCOMPARE(dialog.ValueLabels[0]->text(), QStringLiteral("Increase by 8/32\""));
        QCOMPARE(dialog.ValueLabels[3]->objectName(), QStringLiteral("LHorizontalSpacing"));
    }

    void okSavesAndCancelKeeps()
    {
        TQXMainScreen window;
        window.FormActivate();
        // The driver runs in place of the modal dialog: one click raises the third value from 0 to
        // 1, then OK.
        SetDialogDriver([](QDialog &dialog) {
            auto &tune = static_cast<TPrintFineTune &>(dialog);
            QTest::mouseClick(tune.DownArrows[2], Qt::LeftButton);
            QTest::mouseClick(tune.OKButton, Qt::LeftButton);
        });
        window.PrinterFineTuning1Click();
        TProfileFile ini(PreferencesPath());
        // The third value is saved as VerticalSpacing in the Printer section.
        QCOMPARE(ini.ReadInteger(QStringLiteral("Printer"), QStringLiteral("VerticalSpacing"), 0), 1);

        // Default followed by Cancel drops whatever Default changed, so both the file and the
        // window's preferences still hold 1.
        SetDialogDriver([](QDialog &dialog) {
            auto &tune = static_cast<TPrintFineTune &>(dialog);
            QTest::mouseClick(tune.DefaultButton, Qt::LeftButton);
            QTest::mouseClick(tune.CancelButton, Qt::LeftButton);
        });
        window.PrinterFineTuning1Click();
        QCOMPARE(ini.ReadInteger(QStringLiteral("Printer"), QStringLiteral("VerticalSpacing"), 0), 1);
        QCOMPARE(window.Preferences.VerticalSpacing, 1);
    }

    void withoutAPrinterItSaysSo()
    {
        SetPrinterListProvider([] { return TPrinterList{}; });
        TQXMainScreen window;
        window.FormActivate();
        window.PrinterFineTuning1Click();
        // Exactly one message, with \r as its line break.
        QCOMPARE(messages, QStringList(QStringLiteral("No printers and/or no default printer found.\rPrint related action cannot continue.")));
    }
};

QTEST_MAIN(TestFineTune)
#include "tst_finetune.moc"
