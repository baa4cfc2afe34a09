/*
 * Tests the rich-text label object and its editor: drawing one with the tool and its first edit,
 * its object menu, line breaking at every zoom, printing to PDF, field merging, the editor's zoom
 * limits, tool bar and undo, storing and reading back, and damaged or very large RTF. Each test
 * gets a fresh panel from init, and cleanup clears the dialog driver and colour chooser that tests
 * install. Printed results are checked by running pdftotext, pdffonts and the helpers of
 * printsheet.h on the PDF, so those programs must be installed for the print tests to pass.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamvalues.h"
#include "merge/currentrecord.h"
#include "objects/printsheet.h"
#include "objects/richtext/richlabel.h"
#include "objects/richtext/richtexteditor.h"
#include "platform/colorcombo.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/programfolder.h"
#include "richtext/richtextengine.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {
// Three paragraphs: a centred Arial heading at 14 points (fs28 counts half-points) with "Tessaly"
// bold, a 10-point Times paragraph long enough to wrap with "twice" in italics, and a
// right-aligned 8-point line. Several tests rely on these sizes and on the middle paragraph
// wrapping.
const QByteArray kFox = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                        "\\pard\\qc\\f0\\fs28\\b Tessaly\\b0  Rich Text\\par"
                        "\\pard\\f1\\fs20 The quick brown fox jumps over the lazy dog, \\i twice\\i0 , and then once more "
                        "for good measure.\\par\\pard\\qr\\fs16 Right aligned line}";

// The lines the engine broke the document into, each trimmed.
QStringList Lines(QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        // A line's textStart is relative to its block, so mid on the block's text gives just that
        // line; trimming drops the space a wrap leaves at a line's end, so a line reads as its
        // words joined by single spaces.
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength()).trimmed();
        }
    }
    return lines;
}

// Finds a menu action by its exact caption, or null when none matches; callers use the result
// directly, so captions must match character for character.
QAction *Item(QMenu *menu, const QString &caption)
{
    for (QAction *a : menu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// One word from pdftotext's -bbox output with its box in inches.
struct TPdfWord
{
    QString text;
    QRectF inches;
};
QList<TPdfWord> PdfWords(const QString &pdf)
{
    const QString html = CommandOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Captures xMin, yMin, xMax and yMax, then the word text up to the next tag.
    static const QRegularExpression box(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    QList<TPdfWord> words;
    for (auto it = box.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // PDF coordinates are points, 72 to the inch, so an xMin of 36 becomes 0.5 inch.
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble() / 72, m.captured(2).toDouble() / 72),
                                            QPointF(m.captured(3).toDouble() / 72, m.captured(4).toDouble() / 72))});
    }
    return words;
}
} // namespace

// Drives rich labels on a real panel and the rich-text editor directly.
class TestRichLabel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated in init and destroyed in cleanup, so each test starts with an empty panel.
    std::unique_ptr<TZTessalyPanel32> panel;

    // Makes a label, calls Loaded on it and places it on the current panel at r, in panel pixels.
    TZPRichBaseLabel *Add(const QRect &r)
    {
        auto *label = new TZPRichBaseLabel;
        label->Loaded();
        panel->AddObject(label, r);
        return label;
    }
    // Returns the line breaks of the label's stored RTF as laid out by the engine that Master
    // gives for this label.
    QStringList EngineLines(TZPRichBaseLabel &label)
    {
        // The rendered picture is not inspected; only the engine's lines are returned.
        QImage shown(label.size(), QImage::Format_RGB32);
        label.render(&shown);
        TRichTextEngine *engine = TRichTextEngine::Master(&label);
        return Lines(engine->Load(label.RTFText()->Rtf()));
    }

private slots:
    void initTestCase()
    {
        // The program folder is moved to the temporary directory before the object classes are
        // registered.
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
        // Drivers are cleared because some lambdas capture a test's locals by reference, such as
        // the editor counter, and would otherwise answer later tests' dialogs after those locals
        // are gone.
        SetDialogDriver({});
        SetColorChooser({});
    }

    // Drawing with the tool opens the editor once; the driver types text and presses OK, and a
    // double-click on the label opens it a second time.
    void theToolMakesAFramedTransparentLabelAndOpensTheEditor()
    {
        TPanelDriver driver;
        int editors = 0;
        SetDialogDriver([&](QDialog &opened) {
            auto &editor = static_cast<TRichTextLabelEditor &>(opened);
            ++editors;
            QCOMPARE(editor.windowTitle(), QStringLiteral("Rich Text Editor"));
            QTextCursor cursor(editor.WPRichText1->document());
            cursor.insertText(QStringLiteral("Hello there"));
            QTest::mouseClick(editor.OkButton, Qt::LeftButton);
        });
        // The cast gives null if Draw returns no object or another kind, which the next check
        // catches.
        auto *label = qobject_cast<TZPRichBaseLabel *>(driver.Draw(psRichLabel, QRect(10, 10, 190, 33)));
        QVERIFY(label);
        QCOMPARE(editors, 1);
        QCOMPARE(driver.panel->PanelState(), psPointing);
        QVERIFY(label->Transparent());
        QCOMPARE(label->BorderStyle(), TZPRichBaseLabel::bsSingle);
        QCOMPARE(label->BGColor(), TColor(clWhite));
        QVERIFY(label->RTFText()->Rtf().startsWith("{\\rtf1"));
        QVERIFY(label->RTFText()->Rtf().contains("Hello there"));

        // A double-click edits it again.
        QTest::mouseDClick(driver.Window(), Qt::LeftButton, {}, driver.At(label->geometry().center()));
        QCOMPARE(editors, 2);
    }

    // Cancelling the editor that a new label opens discards the label, and the panel returns to
    // pointing.
    void cancellingTheFirstEditRemovesTheNewObject()
    {
        TPanelDriver driver;
        SetDialogDriver([](QDialog &opened) {
            QTest::mouseClick(static_cast<TRichTextLabelEditor &>(opened).CancelButton, Qt::LeftButton);
        });
        QVERIFY(!driver.Draw(psRichLabel, QRect(10, 10, 190, 33)));
        QVERIFY(driver.panel->findChildren<TZPRichBaseLabel *>().isEmpty());
        QCOMPARE(driver.panel->PanelState(), psPointing);
    }

    // A new label is 190 by 33; the menu's colour, border and check marks are checked on one
    // placed on the panel.
    void aNewLabelAndItsMenu()
    {
        TZPRichBaseLabel fresh;
        QCOMPARE(fresh.size(), QSize(190, 33));
        TZPRichBaseLabel *label = Add(QRect(0, 0, 190, 33));
        // The stub chooser answers pure yellow, which must equal clYellow.
        SetColorChooser([](const QColor &) { return std::optional<QColor>(QColor(255, 255, 0)); });
        Item(label->ObjectMenu(), QStringLiteral("Background Color"))->trigger();
        QVERIFY(!label->Transparent()); // a background colour makes it opaque
        QCOMPARE(label->BGColor(), TColor(clYellow));
        QImage shown(label->size(), QImage::Format_RGB32);
        label->render(&shown);
        // Pixel (50, 15) lies inside the label and shows the fill; column 0 is the frame.
        QCOMPARE(QColor(shown.pixel(50, 15)), QColor(Qt::yellow));
        QCOMPARE(QColor(shown.pixel(0, 15)), QColor(Qt::black)); // the frame
        Item(label->ObjectMenu(), QStringLiteral("Border"))->trigger();
        QCOMPARE(label->BorderStyle(), TZPRichBaseLabel::bsNone);
        // PopupOpening refreshes the check marks, after which both items read unchecked.
        label->PopupOpening();
        QVERIFY(!Item(label->ObjectMenu(), QStringLiteral("Border"))->isChecked());
        QVERIFY(!Item(label->ObjectMenu(), QStringLiteral("Transparent"))->isChecked());
    }

    void theLinesBreakAtTheSameWordsAtEveryZoom()
    {
        // 240 by 88 pixels at 96 to the inch is 2.5 by 0.917 inches, which at 1440 twips an inch
        // gives the 3600 by 1320 checked below.
        TZPRichBaseLabel *label = Add(QRect(4, 4, 240, 88));
        label->RTFText()->SetRtf(kFox);
        QCOMPARE(label->PageTwips(), QSize(3600, 1320));
        const QStringList atHundred = EngineLines(*label);
        QCOMPARE(atHundred.size(), 5); // the middle paragraph wraps
        QCOMPARE(atHundred.first(), QStringLiteral("Tessaly Rich Text"));
        panel->SetZoom(2.0f);
        // Zoom changes only the screen scale; the page in twips and therefore the line breaks stay
        // the same.
        QCOMPARE(label->PageTwips(), QSize(3600, 1320));
        QCOMPARE(EngineLines(*label), atHundred);
        panel->SetZoom(0.5f);
        QCOMPARE(EngineLines(*label), atHundred);
    }

    // The printed words must lie inside the object's rectangle and group into the same lines the
    // engine gives on screen.
    void printedRichTextIsTextWithTheScreensLinesInsideTheObject()
    {
        TZPRichBaseLabel *label = Add(QRect(4, 4, 240, 88));
        label->RTFText()->SetRtf(kFox);
        const QStringList lines = EngineLines(*label);
        const QString pdf = dir.filePath(QStringLiteral("rich.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        // The object's inch rectangle: position 1 at (0.188, 0.5).
        const QRectF object(0.188 + 4 / 96.0, 0.5 + 4 / 96.0, 240 / 96.0, 88 / 96.0);
        // The 4-pixel offset is 4/96 inch from the position's corner and the size 2.5 by 0.917
        // inches; the 0.01-inch margin below lets glyph boxes stand slightly past the object.
        const QList<TPdfWord> words = PdfWords(pdf);
        QStringList printedLines;
        double lineTop = -1;
        for (const TPdfWord &word : words) {
            QVERIFY2(object.adjusted(-0.01, -0.01, 0.01, 0.01).contains(word.inches), qPrintable(word.text));
            // A word whose top differs from the current line's by more than 0.03 inch starts a new
            // line; lineTop starts at -1 so the first word always does, and joining with one space
            // matches the trimmed engine lines.
            if (qAbs(word.inches.top() - lineTop) > 0.03) {
                printedLines << word.text;
                lineTop = word.inches.top();
            } else {
                printedLines.last() += u' ' + word.text;
            }
        }
        QCOMPARE(printedLines, lines);
    }

    // Printed from a list, a field takes the record's value in the format of its first
    // character; "$${" writes "${", and the stored text is not changed.
    void fieldsTakeTheRecordsValueInTheirFormat()
    {
        TZPRichBaseLabel *label = Add(QRect(4, 4, 240, 88));
        // In the RTF the field reads ${Name} with bold applied, and $${kept} prints as ${kept}.
        const QByteArray rtf = "{\\rtf1 Dear {\\b $\\{Name\\}}, $$\\{kept\\}}"; // braces in RTF text are escaped
        label->RTFText()->SetRtf(rtf);
        TMergeRecord record({QStringLiteral("Name")});
        record.values = {QStringLiteral("Alice")};
        const QString pdf = dir.filePath(QStringLiteral("merged-rich.pdf"));
        {
            // The block ends the merge scope once printing is done, before the results are
            // checked.
            const TMergeScope merging(record);
            QVERIFY(PrintPositions(*panel, pdf, {0}));
        }
        QStringList words;
        for (const TPdfWord &word : PdfWords(pdf)) words << word.text;
        QCOMPARE(words, QStringList({"Dear", "Alice,", "${kept}"}));
        // The merged value keeps the field's bold, so a bold font must appear in the PDF.
        QVERIFY(CommandOutput(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Bold")));
        // Merging works on a copy; the stored RTF is byte for byte as set.
        QCOMPARE(label->RTFText()->Rtf(), rtf);
    }

    // The plus button does not pass the zoom the editor opened with, the minus button steps by 10
    // down to 50, and the page is scaled with the zoom.
    void theEditorZoomsWithinItsLimitsAndFormats()
    {
        TRichTextLabelEditor editor;
        editor.SetDocument(kFox, QSize(3600, 1320), 100, Qt::white, QSize(241, 89));
        QTest::mouseClick(editor.ZoomPlusButton, Qt::LeftButton);
        QCOMPARE(editor.Zoom(), 100); // no further than 100 %
        QTest::mouseClick(editor.ZoomMinusButton, Qt::LeftButton);
        QCOMPARE(editor.Zoom(), 90);
        // 241 x 0.9 = 216.9 and 89 x 0.9 = 80.1, rounded to 217 by 80.
        QCOMPARE(editor.WPPanel->size(), QSize(217, 80)); // 90 % of 241 x 89
        for (int i = 0; i < 10; ++i) QTest::mouseClick(editor.ZoomMinusButton, Qt::LeftButton);
        QCOMPARE(editor.Zoom(), 50);

        // The whole document is selected so the underline and justify actions apply to all of it,
        // and the saved RTF must carry both.
        QTextCursor all(editor.WPRichText1->document());
        all.select(QTextCursor::Document);
        editor.WPRichText1->setTextCursor(all);
        editor.UnderlineAction->trigger();
        editor.AlignJustifyAction->trigger();
        const QByteArray rtf = editor.Rtf();
        QVERIFY(rtf.contains("\\ul"));
        QVERIFY(rtf.contains("\\qj"));

        TRichTextLabelEditor zoomed;
        zoomed.SetDocument(kFox, QSize(3600, 1320), 150, Qt::white, QSize(361, 133));
        // Opened at 150 %, the editor likewise stays at 150 and steps down by 10.
        QTest::mouseClick(zoomed.ZoomPlusButton, Qt::LeftButton);
        QCOMPARE(zoomed.Zoom(), 150);
        QTest::mouseClick(zoomed.ZoomMinusButton, Qt::LeftButton);
        QCOMPARE(zoomed.Zoom(), 140);
    }

    void theToolBarFormatsWhatIsTypedAndFollowsTheCaret()
    {
        TRichTextLabelEditor editor;
        editor.SetDocument(QByteArray(), QSize(3600, 1320), 100, Qt::white, QSize(241, 89));
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTextDocument &document = *editor.WPRichText1->document();
        // The size box shows the size the caret types in.
        QCOMPARE(editor.FontSize->currentText(), QString::number(document.defaultFont().pointSizeF()));

        // Bold, 20 points and red, chosen before typing, are what the typing gets; Enter in the
        // size box sets the size and leaves the editor open.
        QTest::mouseClick(editor.WPToolBar1->widgetForAction(editor.BoldAction), Qt::LeftButton);
        // The typed size replaces the whole entry; Return applies it to the caret's format.
        QLineEdit *sizeText = editor.FontSize->lineEdit();
        QTest::mouseClick(sizeText, Qt::LeftButton);
        sizeText->selectAll();
        QTest::keyClicks(sizeText, QStringLiteral("20"));
        QTest::keyClick(sizeText, Qt::Key_Return);
        QVERIFY(editor.isVisible());
        editor.FontColor->setCurrentIndex(editor.FontColor->findText(QStringLiteral("Red")));
        QTest::keyClicks(editor.WPPanel, QStringLiteral("Hi"));
        QCOMPARE(document.toPlainText(), QStringLiteral("Hi"));
        // The first fragment of the first block holds the typed characters and their format.
        const QTextCharFormat typed = document.begin().begin().fragment().charFormat();
        QVERIFY(typed.fontWeight() >= QFont::Bold);
        QCOMPARE(typed.fontPointSize(), 20.0);
        QCOMPARE(typed.foreground().color(), QColor(Qt::red));

        // The tool bar follows the caret and the selection.
        editor.SetDocument(kFox, QSize(3600, 1320), 100, Qt::white, QSize(241, 89));
        const auto shows = [&](const QString &points, bool bold, bool italic) {
            return editor.FontSize->currentText() == points && editor.BoldAction->isChecked() == bold &&
                   editor.ItalicAction->isChecked() == italic;
        };
        // Ctrl+Home lands in the 14-point bold heading and Ctrl+End in the 8-point last line, so
        // the size box shows whole points from the RTF's half-points.
        QTest::keyClick(editor.WPPanel, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(shows(QStringLiteral("14"), true, false)); // "Tessaly"
        QTest::keyClick(editor.WPPanel, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(shows(QStringLiteral("8"), false, false)); // "Right aligned line"
        QTextCursor twice(&document);
        twice.setPosition(document.toPlainText().indexOf(QStringLiteral("twice")));
        editor.WPRichText1->setTextCursor(twice);
        // Shift+Right selects the "t" of "twice", so the tool bar shows that italic 10-point
        // letter.
        QTest::keyClick(editor.WPPanel, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(shows(QStringLiteral("10"), false, true));

        // Choosing the size shown from the list applies that size, not an old one.
        QTest::keyClick(editor.WPPanel, Qt::Key_Home, Qt::ControlModifier);
        // Ctrl+Shift+Right selects the word "Tessaly", which the tool bar shows as 14-point bold.
        QTest::keyClick(editor.WPPanel, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(shows(QStringLiteral("14"), true, false));
        editor.FontSize->showPopup();
        // Return accepts the entry already current in the list, and that entry's size must still
        // be applied to the selection.
        QTest::keyClick(editor.FontSize->view(), Qt::Key_Return);
        QCOMPARE(document.begin().begin().fragment().charFormat().fontPointSize(), 14.0);

        // A click on the page below the text puts the caret at the end of the text.
        editor.SetDocument("{\\rtf1 Short}", QSize(3600, 1320), 100, Qt::white, QSize(241, 89));
        // Scene point (150, 80) lies on the page below the one short line.
        QTest::mouseClick(editor.WPPanel->viewport(), Qt::LeftButton, {}, editor.WPPanel->mapFromScene(QPointF(150, 80)));
        QTest::keyClicks(editor.WPPanel, QStringLiteral("X"));
        QCOMPARE(document.toPlainText(), QStringLiteral("ShortX"));
    }

    // Loading a document is not an undoable step, so Ctrl+Z at once leaves the text, while one
    // Ctrl+Z after typing removes all of the typing.
    void undoRightAfterOpeningKeepsTheText()
    {
        TRichTextLabelEditor editor;
        editor.SetDocument(kFox, QSize(3600, 1320), 100, Qt::white, QSize(241, 89));
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        const QString text = editor.WPRichText1->document()->toPlainText();
        QTest::keyClick(editor.WPPanel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.WPRichText1->document()->toPlainText(), text);
        QTest::keyClicks(editor.WPPanel, QStringLiteral("New "));
        QTest::keyClick(editor.WPPanel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.WPRichText1->document()->toPlainText(), text); // typing is undone
    }

    // Cancel keeps the stored bytes exactly; OK replaces them with the edited document.
    void cancelLeavesTheTextAndOkStoresIt()
    {
        TZPRichBaseLabel *label = Add(QRect(0, 0, 190, 60));
        label->RTFText()->SetRtf(kFox);
        SetDialogDriver([](QDialog &opened) {
            auto &editor = static_cast<TRichTextLabelEditor &>(opened);
            QTextCursor(editor.WPRichText1->document()).insertText(QStringLiteral("Never "));
            QTest::mouseClick(editor.CancelButton, Qt::LeftButton);
        });
        label->Edit();
        QCOMPARE(label->RTFText()->Rtf(), kFox);
        SetDialogDriver([](QDialog &opened) {
            auto &editor = static_cast<TRichTextLabelEditor &>(opened);
            QTextCursor(editor.WPRichText1->document()).insertText(QStringLiteral("Now "));
            QTest::mouseClick(editor.OkButton, Qt::LeftButton);
        });
        label->Edit();
        // The stored RTF is read back through the engine to see that the inserted words come
        // first.
        QVERIFY(TRichTextEngine::Master(label)->Load(label->RTFText()->Rtf()).toPlainText().startsWith(QStringLiteral("Now Tessaly")));

        // The document is stored as it is and comes back.
        label->setObjectName(QStringLiteral("Rich"));
        // The label is written with the object filer, and the stream must carry the document under
        // the property name RTFText.Data.
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({label});
        QVERIFY(bytes.contains("\x0cRTFText.Data"));
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        TStreamReader reader(bytes);
        // value(0) gives null when nothing was read, which the next check catches.
        auto *back = qobject_cast<TZPRichBaseLabel *>(TZLabelObjectFiler().ReadObjectList(reader, &owner, other).value(0));
        QVERIFY(back);
        QCOMPARE(back->RTFText()->Rtf(), label->RTFText()->Rtf());
    }

    // RTF with 100,000 unclosed groups and no closing brace must paint without failing, and
    // reading it keeps the text found, "unclosed text".
    void damagedRtfShowsWhatWasRead()
    {
        TZPRichBaseLabel *label = Add(QRect(0, 0, 190, 60));
        label->RTFText()->SetRtf("{\\rtf1 {\\b unclosed " + QByteArray(100000, '{') + "text");
        QImage shown(label->size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        label->render(&shown);
        QCOMPARE(TRichTextEngine::Master(label)->Load(label->RTFText()->Rtf()).toPlainText(), QStringLiteral("unclosed text"));
    }

    // A word of 600,000 letters took about a minute to lay out, 200,000 formatting groups minutes.
    void hostileRichTextPaintsAndPrintsAtOnce_data()
    {
        // Each row is RTF that is valid but costly: one very long word, or 100,000 pairs of nested
        // bold groups.
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("one long word") << "{\\rtf1 " + QByteArray(600'000, 'w') + '}';
        QTest::newRow("nested formatting groups") << "{\\rtf1 " + QByteArray("{\\b x{\\b0 y").repeated(100'000) + '}';
    }
    void hostileRichTextPaintsAndPrintsAtOnce()
    {
        QFETCH(QByteArray, rtf);
        QElapsedTimer clock;
        clock.start();
        TZPRichBaseLabel *label = Add(QRect(0, 0, 190, 33));
        label->RTFText()->SetRtf(rtf);
        QImage shown(label->size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        label->render(&shown);
        QVERIFY(PrintPositions(*panel, dir.filePath(QStringLiteral("hostile.pdf")), {0}));
        // The 10-second limit covers adding, painting and printing the label together.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        // Neither painting nor printing rewrites the stored RTF.
        QCOMPARE(label->RTFText()->Rtf(), rtf); // kept as it came
    }
};

// QTEST_MAIN makes the application that the widgets need and runs each test slot in turn, with
// init before and cleanup after each one.
QTEST_MAIN(TestRichLabel)
#include "tst_richlabel.moc"
