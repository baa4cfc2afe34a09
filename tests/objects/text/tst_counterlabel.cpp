/*
 * Qt Test suite for the counter label. It checks how numbers are padded with leading zeros, how
 * they advance from label to label and sheet to sheet on a printed PDF, how the settings dialog
 * and the Font menu entry change the label, how the panel tool creates a counter, and how damaged
 * settings survive a save and reload. initTestCase runs once: it points the program folder at a
 * temporary directory and registers the label classes before anything is read. init gives each
 * test a fresh 254x96 panel. cleanup drops that panel and clears the dialog driver and font
 * chooser, so one test's scripted answers never reach the next test. Printed numbers are read back
 * from the PDF through the pdftotext command.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "objects/printsheet.h"
#include "objects/text/counterdialog.h"
#include "objects/text/counterlabel.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/programfolder.h"

#include "format/streamvalues.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

class TestCounterLabel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated by init and destroyed by cleanup, so counters added in one test never appear in
    // another test's print run.
    std::unique_ptr<TZTessalyPanel32> panel;

    TZCounterLabel *AddCounter()
    {
        // Every counter sits at the same 142x33 rectangle on the panel. Its settings are left to
        // the caller.
        auto *counter = new TZCounterLabel;
        counter->Loaded();
        panel->AddObject(counter, QRect(10, 10, 142, 33));
        return counter;
    }
    // The words of a printed PDF that begin with "No.", in the order they were drawn.
    static QStringList PrintedNumbers(const QString &pdf)
    {
        QStringList numbers;
        // -raw keeps the text in drawing order, and the trailing "-" sends it to standard output.
        // The split on runs of whitespace then yields single words, and mid(3) strips the prefix,
        // so "No.007" gives "007".
        const QString text = CommandOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
            if (word.startsWith(QStringLiteral("No."))) numbers << word.mid(3);
        return numbers;
    }

private slots:
    void initTestCase()
    {
        // Any files the code under test writes in its program folder land in the temporary
        // directory, which is removed along with the test object.
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
    }
    void init()
    {
        panel = std::make_unique<TZTessalyPanel32>();
        panel->resize(254, 96);
    }
    void cleanup()
    {
        panel.reset();
        // A default-constructed function clears the hook, so later dialogs and font choices are
        // not answered by this test's lambdas.
        SetDialogDriver({});
        SetFontChooser({});
    }

    void numbersTakeTheLeadingZerosRule_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("zeros");
        QTest::addColumn<QString>("text");
        QTest::newRow("7 to three digits") << 7 << 3 << "007";
        QTest::newRow("negative to four digits") << -7 << 4 << "-0007";
        QTest::newRow("longer than asked") << 12345 << 3 << "12345";
        QTest::newRow("no zeros") << 5 << 0 << "5";
        // The lowest int cannot be negated within int; the test expects the full digits with the
        // sign, and the two-zero request changes nothing.
        QTest::newRow("the lowest number") << std::numeric_limits<int>::min() << 2 << "-2147483648";
        // A zero count of a billion must not be honoured: the expected text is capped at 254 zeros
        // plus the digit, 255 characters in all.
        QTest::newRow("a damaged file's count") << 1 << 1000000000 << QString(254, u'0') + u'1';
    }
    void numbersTakeTheLeadingZerosRule()
    {
        QFETCH(int, value);
        QFETCH(int, zeros);
        QFETCH(QString, text);
        QCOMPARE(TZCounterLabel::FormatNumber(value, zeros), text);
    }

    // Through the real sheet loop onto a PDF: (start, repeat, zeros, positions, sheets).
    void numbersAdvanceFromLabelToLabelAndSheetToSheet_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("zeros");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("sheets");
        QTest::addColumn<QStringList>("printed");
        // With a repeat of 2 over six positions, each number is used by two labels in turn, so 1,
        // 1, 2, 2, 3, 3.
        QTest::newRow("each number twice") << 1 << 2 << 0 << QList<int>{0, 1, 2, 3, 4, 5} << 1
                                           << QStringList{"1", "1", "2", "2", "3", "3"};
        QTest::newRow("leading zeros") << 7 << 1 << 3 << QList<int>{0, 1} << 1 << QStringList{"007", "008"};
        QTest::newRow("negative numbers") << -2 << 1 << 4 << QList<int>{0, 1, 2} << 1
                                          << QStringList{"-0002", "-0001", "0000"};
        QTest::newRow("past the highest number") << std::numeric_limits<int>::max() - 1 << 1 << 0 << QList<int>{0, 1, 2} << 1
                                                 << QStringList{"2147483646", "2147483647", "-2147483648"};
        QTest::newRow("a count of 0 never advances") << 5 << 0 << 0 << QList<int>{0, 1, 2} << 1
                                                     << QStringList{"5", "5", "5"};
        QTest::newRow("chosen positions, two sheets") << 1 << 1 << 0 << QList<int>{0, 29} << 2
                                                      << QStringList{"1", "2", "3", "4"};
    }
    void numbersAdvanceFromLabelToLabelAndSheetToSheet()
    {
        QFETCH(int, start);
        QFETCH(int, repeat);
        QFETCH(int, zeros);
        QFETCH(QList<int>, positions);
        QFETCH(int, sheets);
        QFETCH(QStringList, printed);
        TZCounterLabel *counter = AddCounter();
        // The "No." prefix is what PrintedNumbers looks for, so every printed counter can be
        // picked out of the PDF text.
        counter->SetTextBefore(QStringLiteral("No."));
        counter->SetStartingnumber(start);
        counter->SetRepeatEach(repeat);
        counter->SetLeadingZeros(zeros);

        const QString pdf = dir.filePath(QStringLiteral("counters.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, positions, sheets));
        QCOMPARE(PrintedNumbers(pdf), printed);
    }

    void afterARunTheLabelShowsTheNextNumber()
    {
        TZCounterLabel *counter = AddCounter();
        counter->SetStartingnumber(41);
        // The repeat count is left at its default here. Three advances from 41 are expected to
        // give 44, one step each, and ResetCounter returns to the start.
        for (int i = 0; i < 3; ++i) counter->AdvanceCounter();
        QCOMPARE(counter->Caption(), QStringLiteral("44"));
        counter->ResetCounter();
        QCOMPARE(counter->Caption(), QStringLiteral("41"));
    }

    void theDialogSetsTheCounterAndKeepsTheRunForTheSameStart()
    {
        TZCounterLabel *counter = AddCounter();
        counter->SetStartingnumber(10);
        counter->AdvanceCounter(); // now at 11
        // Installs a driver that fills the dialog with the given start and zero count, a repeat of
        // 3 and the text "Ticket ", then presses OK as a user would.
        auto answer = [](int start, int zeros) {
            SetDialogDriver([=](QDialog &dialog) {
                auto &settings = static_cast<TGetCounter &>(dialog);
                settings.StartingNumber->setValue(start);
                settings.RepeatFor->setValue(3);
                settings.TextBefore->setText(QStringLiteral("Ticket "));
                settings.LeadingZeros->setValue(zeros);
                QTest::mouseClick(settings.OkButton, Qt::LeftButton);
            });
        };
        answer(10, 4);
        counter->EditCounter();
        // Re-entering the same start of 10 keeps the run at 11, and four zeros pad it to "0011"
        // after the text.
        QCOMPARE(counter->CurrentValue(), 11); // the same start: the run goes on
        QCOMPARE(counter->RepeatEach(), 3);
        QCOMPARE(counter->CounterText(), QStringLiteral("Ticket 0011"));
        QVERIFY(counter->Width() > 60); // fitted to the new text
        answer(500, 0);
        counter->EditCounter();
        // A different start restarts the run at that value instead of keeping 11.
        QCOMPARE(counter->CurrentValue(), 500); // a new start begins again
    }

    // Whether every pixel of the caption's text lies inside the object: its right edge in the
    // object's own drawing is clear.
    static bool TextFitsInside(TZCounterLabel *counter)
    {
        // The layout is recomputed first so MainTextPos and the font reflect the latest settings.
        // The check is the text's start plus its advance against the object width.
        counter->RecalcLayout();
        const QFontMetrics metrics(counter->DrawingFont());
        return counter->MainTextPos().x() + metrics.horizontalAdvance(counter->Caption()) <= counter->Width();
    }

    void theSettingsShowThePaddedNumberAndFitItsWidth()
    {
        TZCounterLabel *counter = AddCounter();
        SetDialogDriver([](QDialog &dialog) {
            auto &settings = static_cast<TGetCounter &>(dialog);
            settings.TextBefore->setText(QStringLiteral("No. "));
            settings.LeadingZeros->setValue(6);
            QTest::mouseClick(settings.OkButton, Qt::LeftButton);
        });
        counter->EditCounter();
        // The default start is 1. Six zeros and the "No. " prefix are expected in the caption as
        // soon as the dialog closes.
        QCOMPARE(counter->Caption(), QStringLiteral("No. 000001")); // at once, not after reopening
        QVERIFY(TextFitsInside(counter));

        // A larger font through the object's menu: drawn in it, and the label grows to the text.
        SetFontChooser([](const QFont &initial) {
            QFont larger = initial;
            larger.setPointSize(28);
            return std::optional<QFont>(larger);
        });
        // The label is rendered before the change so the old pixels can be compared once the label
        // has grown.
        QImage before(counter->size(), QImage::Format_RGB32);
        before.fill(Qt::white);
        counter->render(&before);
        const int width = counter->Width();
        // The menu entry is found by its text. Triggering it runs the font chooser set above.
        for (QAction *item : counter->ObjectMenu()->actions())
            if (item->text() == QStringLiteral("Font")) item->trigger();
        QCOMPARE(counter->Font()->Size(), 28);
        QVERIFY(counter->Width() > width);
        QVERIFY(TextFitsInside(counter));
        QImage after(counter->size(), QImage::Format_RGB32);
        after.fill(Qt::white);
        counter->render(&after);
        // The new image is larger, so only the region of the old size is compared; a difference
        // shows the text is now drawn in the new font.
        QVERIFY(after.copy(before.rect()) != before);
    }

    void theToolDrawsACounterFrom1000AndOpensItsSettings()
    {
        TPanelDriver driver;
        bool asked = false;
        SetDialogDriver([&](QDialog &dialog) {
            // The driver records that the tool opened the counter dialog and that it offered 1000
            // as the start, then accepts it unchanged.
            asked = qobject_cast<TGetCounter *>(&dialog) != nullptr;
            QCOMPARE(static_cast<TGetCounter &>(dialog).StartingNumber->value(), 1000);
            dialog.accept();
        });
        driver.panel->SetPanelState(psCounterLabel);
        // A press and release at the same point, with no drag, is enough for the tool to place the
        // object and open its settings.
        driver.Press(QPoint(30, 30));
        driver.Release(QPoint(30, 30));
        QVERIFY(asked);
        QCOMPARE(driver.panel->Objects().size(), 1);
        auto *counter = qobject_cast<TZCounterLabel *>(driver.panel->Objects().first());
        QVERIFY(counter);
        QCOMPARE(counter->Caption(), QStringLiteral("1000"));
        // After placing one counter the panel is expected to drop back to the pointing state.
        QCOMPARE(driver.panel->PanelState(), psPointing);
    }

    void damagedSettingsLoadPaintAndSaveBack()
    {
        TZCounterLabel *counter = AddCounter();
        // Out-of-range settings as a damaged file could hold: two billion zeros and a negative
        // repeat.
        counter->SetLeadingZeros(2000000000);
        counter->SetRepeatEach(-5);
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({counter});
        QWidget owner;
        // The copy is read into a second panel owned by a plain widget, apart from the panel that
        // holds the original.
        TZTessalyPanel32 other(&owner);
        other.resize(254, 96);
        TStreamReader reader(written);
        const QList<TZGraphicControl *> read = TZLabelObjectFiler().ReadObjectList(reader, &owner, other);
        QCOMPARE(read.size(), 1);
        // The object name is copied before comparing, so the bytes written from the copy can match
        // the original's bytes exactly.
        read[0]->setObjectName(counter->objectName());
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes(read), written);
        auto *loaded = static_cast<TZCounterLabel *>(read[0]);
        QImage image(loaded->size(), QImage::Format_RGB32);
        loaded->render(&image); // paints, and does not hang on two billion zeros
        loaded->AdvanceCounter();
        // The value is expected to stay at the default start of 1 after advancing with a repeat of
        // -5, while both damaged settings are kept as read.
        QCOMPARE(loaded->CurrentValue(), 1);
        QCOMPARE(loaded->LeadingZeros(), 2000000000);
        QCOMPARE(loaded->RepeatEach(), -5);
    }
};

QTEST_MAIN(TestCounterLabel)
#include "tst_counterlabel.moc"
