/*
 * Qt Test suite for the multi-line text label and its word wrapping. WrapLines is checked on its
 * own in monospaced and proportional fonts. Through the label itself, the suite checks that breaks
 * stay the same across zooms and on paper, that printed ink stays inside the object, that merged
 * records wrap like typed text, how the tool and editor create objects, how the lines are saved,
 * and that very large content loads, paints and saves in bounded time. Each test gets a fresh
 * 254x96 panel from init and loses it in cleanup, which also clears the dialog driver. Add, Render
 * and DarkPixels are shared helpers: Add places a label, Render paints it onto white, and
 * DarkPixels counts the ink.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamvalues.h"
#include "merge/currentrecord.h"
#include "objects/printsheet.h"
#include "objects/text/multilineeditor.h"
#include "objects/text/multilinelabel.h"
#include "objects/text/wordwrap.h"
#include "platform/dialogrunner.h"
#include "platform/programfolder.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestMultiLine : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated for every test by init and reset by cleanup, so objects never carry over between
    // tests.
    std::unique_ptr<TZTessalyPanel32> panel;

    TZMultiLineLabel *Add(const QStringList &lines, const QRect &r = QRect(10, 10, 160, 60))
    {
        // The label is placed first and its lines are set afterwards. Its rectangle defaults to
        // 160x60 at (10, 10).
        auto *text = new TZMultiLineLabel;
        text->Loaded();
        panel->AddObject(text, r);
        text->SetLines(lines);
        return text;
    }
    static QImage Render(TZMultiLineBaseLabel *text)
    {
        // The image is filled with white before PaintOn, so any pixel with gray below 128
        // afterwards is ink from the label.
        QImage image(text->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        text->PaintOn(painter);
        return image;
    }
    static int DarkPixels(const QImage &image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    }
    static const QStringList kAddress;

private slots:
    void initTestCase()
    {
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
        SetDialogDriver({});
    }

    void linesBreakAtSpacesToTheWidth_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("columns"); // the width in characters of a monospaced font
        QTest::addColumn<QStringList>("wrapped");
        QTest::newRow("words") << QStringList{"one two three"} << 7 << QStringList{"one two", "three"};
        // The run of spaces at the break vanishes rather than starting the second line, so four
        // columns give "aaa" and "bbb".
        QTest::newRow("spaces at a break go") << QStringList{"aaa    bbb"} << 4 << QStringList{"aaa", "bbb"};
        QTest::newRow("a long word breaks between letters") << QStringList{"abcdefghij"} << 4
                                                            << QStringList{"abcd", "efgh", "ij"};
        QTest::newRow("empty lines stay") << QStringList{"", "ab"} << 4 << QStringList{"", "ab"};
        QTest::newRow("short lines stay whole") << QStringList{"ab cd", "ef"} << 10 << QStringList{"ab cd", "ef"};
        // Eight leading spaces exceed four columns, so they produce an empty first line and "ab"
        // follows on its own line.
        QTest::newRow("indent wider than the line") << QStringList{"        ab"} << 4 << QStringList{"", "ab"};
    }
    void linesBreakAtSpacesToTheWidth()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, columns);
        QFETCH(QStringList, wrapped);
        // In a monospaced font each character has the same advance, so a width of n 'x' characters
        // holds exactly n characters. For example, seven columns fit "one two" but not "one two
        // three".
        QFont mono(QStringLiteral("DejaVu Sans Mono"));
        mono.setPixelSize(12);
        const QFontMetrics metrics(mono);
        QCOMPARE(WrapLines(lines, metrics, metrics.horizontalAdvance(QString(columns, u'x'))), wrapped);
    }

    // In a proportional font, each line takes every word that fits, measured as a whole line:
    // the widths added word by word never change where a line ends.
    void eachLineTakesTheWordsThatFitMeasuredWhole()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        const QFontMetrics metrics(font);
        QStringList words;
        for (int i = 0; i < 400; ++i)
            words << QStringLiteral("AV To.ffi Wa, yy ll iii WWW mm- jT' ,.").split(u' ').at((i * 7) % 8).repeated(1 + i % 3);
        const QString text = words.join(u' ');
        for (const int width : {40, 97, 211, 640}) {
            const QStringList wrapped = WrapLines({text}, metrics, width);
            // With every space removed, the joined lines must equal the text: a break may drop
            // spaces, but never letters.
            QCOMPARE(wrapped.join(QString()).remove(u' '), QString(text).remove(u' ')); // nothing lost or added
            for (qsizetype i = 0; i < wrapped.size(); ++i) {
                const QString &line = wrapped[i];
                // Only lines with a space must fit the width. A line without a space is a single
                // piece of a word and is not held to it here.
                if (line.contains(u' ')) QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
                if (i + 1 < wrapped.size()) {
                    // Adding the next line's first word, with its space, must overflow. This
                    // proves each line already took every word that fits.
                    const QString longer = line + u' ' + wrapped[i + 1].section(u' ', 0, 0);
                    QVERIFY2(metrics.horizontalAdvance(longer) > width, qPrintable(longer));
                }
            }
        }
    }

    // Files with lines far longer than a label: each opens, paints, prints and saves back at
    // once, in time proportional to its text.
    void hugeLinesWrapInLinearTime_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        // 8000 copies of "word " make 40,000 characters, and the 30,000-pixel width leaves few
        // breaks.
        QTest::newRow("a line of 40,000 characters") << QStringLiteral("word ").repeated(8000) << 30000;
        QTest::newRow("100,000 words 30,000 px wide") << QStringLiteral("Lorem ipsum dolor sit amet ").repeated(20000) << 30000;
        // The same text at 150 pixels forces thousands of breaks, which tests the cost per line as
        // well as the cost per character.
        QTest::newRow("narrow") << QStringLiteral("word ").repeated(8000) << 150;
    }
    void hugeLinesWrapInLinearTime()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QElapsedTimer clock;
        clock.start();
        TZMultiLineLabel *text = Add({line}, QRect(0, 0, width, 200));
        text->SetWordWrap(true);
        text->setObjectName(QStringLiteral("Saved"));
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({text});
        delete text;
        TStreamReader reader(written);
        // value(0) gives a null pointer if nothing was read, which the QVERIFY below catches.
        auto *loaded = static_cast<TZMultiLineLabel *>(TZLabelObjectFiler().ReadObjectList(reader, panel.get(), *panel).value(0));
        QVERIFY(loaded);
        loaded->setObjectName(QStringLiteral("Saved"));
        // Joining the wrapped lines with single spaces must give back the trimmed text. Each break
        // removes exactly one space, and the trailing one is dropped.
        QCOMPARE(loaded->WrappedLines().join(u' '), line.trimmed());
        QVERIFY(DarkPixels(Render(loaded)) > 0);
        QVERIFY(PrintPositions(*panel, dir.filePath(QStringLiteral("huge.pdf")), {0}));
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({loaded}), written);
        // One clock covers the whole save, reload, paint, print and save again, with a limit of 10
        // seconds.
        QVERIFY2(clock.elapsed() < 10000, "linear in the text, not a minute");
    }

    void theSameWordsEndEachLineAtEveryZoomAndOnPaper()
    {
        TZMultiLineLabel *text = Add(kAddress, QRect(10, 10, 120, 80));
        text->SetWordWrap(true);
        const QStringList atOne = text->WrappedLines();
        // The 120-pixel width must force at least one break, or the zoom and paper checks would
        // show nothing.
        QVERIFY(atOne.size() > kAddress.size()); // something did wrap
        for (const float zoom : {0.5f, 0.8f, 1.2f, 1.5f}) {
            panel->SetZoom(zoom);
            QCOMPARE(text->WrappedLines(), atOne);
        }
        // Zoom is set back to 1 before printing so the PDF comes from the normal view.
        panel->SetZoom(1.0f);

        const QString pdf = dir.filePath(QStringLiteral("wrapped.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        QStringList printed = CommandOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).split(u'\n');
        printed.removeAll(QString());
        // pdftotext ends each page with a form feed, which is removed along with blank lines
        // before comparing with the wrapped lines.
        printed.removeAll(QStringLiteral("\f"));
        QCOMPARE(printed, atOne);
    }

    // Lines that lie inside the object print without its clip, the others with it: either way no
    // ink reaches past the object on paper, and the lines inside are all there.
    void onPaperNothingReachesPastTheObject_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("italic");
        QTest::newRow("an address that fits") << kAddress << true << int(TZMultiLineBaseLabel::taLeftJustify) << false;
        QTest::newRow("a line longer than the object") << QStringList{QString(60, u'W')} << false << int(TZMultiLineBaseLabel::taLeftJustify) << false;
        QTest::newRow("more lines than fit") << QStringList(12, QStringLiteral("Line")) << false << int(TZMultiLineBaseLabel::taLeftJustify) << false;
        // A large italic word aligned right, whose slanted strokes would lean past the right edge
        // if it were drawn unclipped.
        QTest::newRow("italic letters leaning over the right edge") << QStringList{QStringLiteral("Wolff")} << false
                                                                   << int(TZMultiLineBaseLabel::taRightJustify) << true;
    }
    void onPaperNothingReachesPastTheObject()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        QFETCH(bool, italic);
        TZMultiLineLabel *text = Add(lines, QRect(10, 10, 120, 60));
        text->SetWordWrap(wrap);
        text->SetAlignment(TZMultiLineBaseLabel::TAlignment(alignment));
        if (italic) {
            text->Font()->SetName(QStringLiteral("Times New Roman"));
            text->Font()->SetSize(28);
            text->Font()->SetStyle(TFont::TFontStyles(TFont::fsItalic));
        }
        const QString pdf = dir.filePath(QStringLiteral("inside.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        // The object and 20 dots around it at 300 dpi (label corner at 0.188, 0.5 inches).
        const QRect object(qRound((0.188 + 10 / 96.0) * 300), qRound((0.5 + 10 / 96.0) * 300), qRound(120 / 96.0 * 300), qRound(60 / 96.0 * 300));
        const QImage region = PageRegion(pdf, 300, object.adjusted(-20, -20, 20, 20));
        // The object rectangle in the cropped region's coordinates: it starts 20 dots in, grown by
        // 2 dots on each side to allow for anti-aliased edges.
        const QRect inside = object.translated(-object.topLeft() + QPoint(20, 20)).adjusted(-2, -2, 2, 2);
        int within = 0, beyond = 0;
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                if (qGray(region.pixel(x, y)) < 160) ++(inside.contains(x, y) ? within : beyond);
        // More than 300 inked dots must lie inside, so the lines were drawn, and none may lie
        // beyond.
        QVERIFY(within > 300);
        QCOMPARE(beyond, 0);
    }

    void resizingAndNewFontsBreakTheLinesAgain()
    {
        TZMultiLineLabel *text = Add(kAddress, QRect(10, 10, 200, 80));
        text->SetWordWrap(true);
        const qsizetype wide = text->WrappedLines().size();
        text->SetWidth(90);
        // Narrowing from 200 to 90 pixels must add lines, and a larger font must add more, so both
        // changes make the label wrap again.
        QVERIFY(text->WrappedLines().size() > wide);
        const qsizetype narrow = text->WrappedLines().size();
        text->Font()->SetSize(16);
        QVERIFY(text->WrappedLines().size() > narrow);
        text->SetWordWrap(false);
        text->SetWidth(40);
        // With wrapping off and only 40 pixels of width, the label must still draw something
        // inside its bounds.
        QVERIFY(DarkPixels(Render(text)) > 0); // long lines are clipped, not wrapped
    }

    // A record's lines break as the same lines typed would, in whatever font the object has
    // now, however many records were broken before.
    void aRecordsLinesBreakAsTypedLinesDo()
    {
        TZMultiLineLabel *field = Add({QStringLiteral("${Name}"), QStringLiteral("${Street}")}, QRect(10, 10, 120, 80));
        field->SetWordWrap(true);
        TMergeRecord record({QStringLiteral("Name"), QStringLiteral("Street")});
        // Keeps the record active while this scope lasts, so the ${Name} and ${Street}
        // placeholders draw the record's current values.
        TMergeScope merging(record);
        // The size goes up and then back down, so any breaks kept from the earlier size would show
        // as a mismatch.
        for (const int size : {8, 16, 10}) {
            field->Font()->SetSize(size);
            for (const QStringList &values : {QStringList{"Henrietta Worthington Smythe", "The Old Rectory Lane"},
                                              QStringList{"Worthington Smythe Henrietta", "Lane Rectory Old The"}}) {
                record.values = values;
                TZMultiLineLabel *typed = Add(values, QRect(10, 10, 120, 80));
                typed->SetWordWrap(true);
                typed->Font()->SetSize(size);
                // The merged lines drawn from the record must equal the lines of a label holding
                // the same text typed in.
                QCOMPARE(field->DrawnLines(), typed->WrappedLines());
                delete typed;
            }
        }
    }

    void anEmptyObjectShowsBlank()
    {
        TZMultiLineLabel *text = Add({});
        // Even with no lines, or only spaces, more than 20 dark pixels must be drawn.
        QVERIFY(DarkPixels(Render(text)) > 20);
        TZMultiLineLabel *spaces = Add({QStringLiteral("   ")});
        QVERIFY(DarkPixels(Render(spaces)) > 20);
    }

    void theToolOpensTheEditorAndACancelledNewObjectGoesAtTheNextSave()
    {
        TPanelDriver driver;
        SetDialogDriver([](QDialog &dialog) {
            auto &editor = static_cast<TMultiLineTextEditor &>(dialog);
            // The trailing newline must not add an empty third line. The label is then expected to
            // be exactly two line heights tall.
            editor.Memo->setPlainText(QStringLiteral("First line\nSecond line\n"));
            QTest::mouseClick(editor.OkButton, Qt::LeftButton);
        });
        driver.panel->SetPanelState(psMultiLineLabel);
        driver.Press(QPoint(20, 20));
        driver.Release(QPoint(20, 20));
        QCOMPARE(driver.panel->Objects().size(), 1);
        auto *text = qobject_cast<TZMultiLineLabel *>(driver.panel->Objects().first());
        QVERIFY(text);
        QCOMPARE(text->Lines(), QStringList({"First line", "Second line"}));
        QCOMPARE(text->Height(), 2 * text->LineHeight()); // fitted to its lines

        // Cancelling the editor still leaves a new object on the panel, with a height of 0.
        SetDialogDriver([](QDialog &dialog) { dialog.reject(); });
        driver.panel->SetPanelState(psMultiLineLabel);
        driver.Press(QPoint(20, 60));
        driver.Release(QPoint(20, 60));
        QCOMPARE(driver.panel->Objects().size(), 2);
        QCOMPARE(driver.panel->Objects().last()->Height(), 0);
        // The zero-height object is expected to go here, leaving only the first label.
        driver.panel->RemoveOutsideObjects();
        QCOMPARE(driver.panel->Objects(), QList<TZGraphicControl *>{text});
    }

    void aNewTextWiderThanTheLabelStaysOnIt()
    {
        TPanelDriver driver;
        SetDialogDriver([](QDialog &dialog) {
            auto &editor = static_cast<TMultiLineTextEditor &>(dialog);
            editor.Memo->setPlainText(QStringLiteral("A line far too long to stand on one address label\nand more\n"));
            QTest::mouseClick(editor.OkButton, Qt::LeftButton);
        });
        driver.panel->SetPanelState(psMultiLineLabel);
        // Clicking at x = 200 on a 254-pixel panel, with text wider than the label, must not leave
        // the object hanging past the right edge.
        driver.Press(QPoint(200, 50));
        driver.Release(QPoint(200, 50));
        const TZGraphicControl *text = driver.panel->Objects().value(0);
        QVERIFY(text);
        QVERIFY2(driver.panel->rect().contains(text->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(text->Left()).arg(text->Top()).arg(text->Width()).arg(text->Height())));
        QCOMPARE(text->Width(), driver.panel->width()); // as wide as the label, grips within reach
    }

    void theEditorTakesAtMost254Characters()
    {
        TMultiLineTextEditor editor;
        editor.Memo->setPlainText(QString(300, u'x'));
        // 300 characters are typed in, and the editor is expected to keep only MaxLength of them.
        QCOMPARE(editor.Memo->toPlainText().size(), TMultiLineTextEditor::MaxLength);
    }

    void theLinesAreStoredAsAStringList()
    {
        TZMultiLineLabel *text = Add({QStringLiteral("Jo Bloggs"), QStringLiteral("1 High Street")});
        text->SetWordWrap(true);
        text->SetAlignment(TZMultiLineBaseLabel::taCenter);
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({text});
        // The lines must be saved as a string list property, and AutoSize and WordWrap must be
        // saved as well.
        QVERIFY(bytes.contains(QByteArray("\x0dItems.Strings\x01\x06\x09Jo Bloggs\x06\x0d" "1 High Street\x00", 41)));
        QVERIFY(bytes.contains(QByteArray("\x08" "AutoSize\x08", 10)));
        QVERIFY(bytes.contains(QByteArray("\x08WordWrap\x09", 10)));
    }

    void hugeContentLoadsPaintsAndSavesBack()
    {
        QStringList lines;
        for (int i = 0; i < 5000; ++i) lines << QStringLiteral("line %1 of many").arg(i);
        // 1 << 20 gives a line of 1,048,576 letters, which wrapping must break between letters. 1
        // << 19 gives 524,288 spaces before "end".
        lines << QString(1 << 20, u'w') << QString(1 << 19, u' ') + QStringLiteral("end");
        TZMultiLineLabel *text = Add(lines);
        text->SetWordWrap(true);
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({text});
        QElapsedTimer clock;
        clock.start();
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        other.resize(254, 96);
        TStreamReader reader(written);
        const QList<TZGraphicControl *> read = TZLabelObjectFiler().ReadObjectList(reader, &owner, other);
        auto *loaded = static_cast<TZMultiLineLabel *>(read.value(0));
        QVERIFY(loaded);
        QVERIFY(DarkPixels(Render(loaded)) > 0);
        loaded->FitToText();
        // Only reading, painting and fitting are timed, with a limit of 20 seconds; the save
        // before the clock starts is not counted.
        QVERIFY2(clock.elapsed() < 20000, "no hang on a megabyte-long line");
        loaded->setObjectName(text->objectName());
        // FitToText may change the loaded label's size, so the original's bounds and name are
        // copied back before the bytes are compared.
        loaded->SetBounds(text->Left(), text->Top(), text->Width(), text->Height());
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes(read), written);
    }
};

// Three address lines that are too long for the 120- and 90-pixel widths used in the tests, so
// they wrap.
const QStringList TestMultiLine::kAddress = {QStringLiteral("Mrs Henrietta Worthington-Smythe"),
                                             QStringLiteral("The Old Rectory, Church Lane"),
                                             QStringLiteral("Little Snoring NR21 0AA")};

QTEST_MAIN(TestMultiLine)
#include "tst_multilinelabel.moc"
