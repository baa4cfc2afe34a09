/*
 * Tests the symbol label, which draws one character code of a symbol font as a label object on a
 * panel. The first tests cover how a code becomes drawable text and a font on a machine without
 * the symbol fonts. The rest cover how the label fits itself to its glyph, its menu, the picker
 * dialog that chooses the font and the code, and filing and printing. Each test gets a fresh panel
 * from init, and cleanup clears the dialog-driver and font-chooser callbacks so that one test's
 * callbacks never answer another test's dialogs.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamvalues.h"
#include "objects/printsheet.h"
#include "objects/text/symbolfonts.h"
#include "objects/text/symbollabel.h"
#include "objects/text/symbolpicker.h"
#include "platform/codepage.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/programfolder.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestSymbolLabel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<TZTessalyPanel32> panel;

    // Creates a loaded symbol label and adds it to the panel at 10,10 with size 50x50; the label
    // then fits itself to its glyph, so tests read the size back rather than assuming 50x50.
    TZSymbolLabel *Add()
    {
        auto *symbol = new TZSymbolLabel;
        symbol->Loaded();
        panel->AddObject(symbol, QRect(10, 10, 50, 50));
        return symbol;
    }
private slots:
    void initTestCase()
    {
        // Points the program folder into the temporary directory, which QTemporaryDir removes when
        // the test object is destroyed.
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
        // Drops the panel before clearing the callbacks, so any dialog still run while the panel
        // goes away is answered by the callback of the test that opened it.
        panel.reset();
        SetDialogDriver({});
        SetFontChooser({});
    }

    // Codes of the Windows symbol fonts and what is drawn for them on a machine without them.
    void missingSymbolFontsDrawTheirStandIns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("code");
        // A zero in this column means DisplayedText must return empty text for the code.
        QTest::addColumn<uint>("drawn"); // 0: nothing
        QTest::newRow("Wingdings smiley") << "Wingdings" << 0x4A << 0x263Au;
        // The family is written in three letter cases across these rows, so the lookup of a symbol
        // font must ignore case.
        QTest::newRow("Wingdings check mark") << "WingDings" << 0xFC << 0x2713u;
        QTest::newRow("Wingdings scissors") << "wingdings" << 0x22 << 0x2702u;
        QTest::newRow("Symbol alpha") << "Symbol" << 0x61 << 0x03B1u;
        QTest::newRow("Wingdings logo, no equivalent") << "Wingdings" << 0xFF << 0u;
        QTest::newRow("Symbol's empty code") << "Symbol" << 0xF0 << 0u;
    }
    void missingSymbolFontsDrawTheirStandIns()
    {
        QFETCH(QString, family);
        QFETCH(int, code);
        QFETCH(uint, drawn);
        // The code is handed over as a single byte converted from the code page, as a stored
        // caption holds it.
        const char byte = char(code);
        QFont font(family);
        font.setPixelSize(32);
        const TDisplayedText shown = DisplayedText(FromCodePage(&byte, 1), font);
        if (drawn == 0) {
            QVERIFY(shown.text.isEmpty());
            return;
        }
        const char32_t character = char32_t(drawn);
        QCOMPARE(shown.text, QString::fromUcs4(&character, 1));
        // The returned font must really contain the character and keep the requested pixel size of
        // 32, or the label would draw a missing-glyph box.
        QVERIFY(QFontMetrics(shown.font).inFontUcs4(character));
        QCOMPARE(shown.font.pixelSize(), 32);
    }

    void installedFontsDrawTheirOwnCharactersAndNoOtherFonts()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        const TDisplayedText shown = DisplayedText(QStringLiteral("A"), font);
        QCOMPARE(shown.text, QStringLiteral("A"));
        // For an installed font the text and the font come back unchanged, with no substitution.
        QCOMPARE(shown.font, font);
        const char undefined = char(0x8F); // a control character: no font draws it
        QVERIFY(DisplayedText(FromCodePage(&undefined, 1), font).text.isEmpty());
    }

    void theSizeFollowsTheGlyph()
    {
        TZSymbolLabel *symbol = Add();
        const QSize fitted = symbol->size();
        QVERIFY(fitted.width() > 20 && fitted.height() > 20);
        // Whatever bounds are asked for, the label returns to the size its glyph needs.
        symbol->SetBounds(symbol->Left(), symbol->Top(), 200, 90); // a grip dragged
        QCOMPARE(symbol->size(), fitted);
        symbol->SetDepthShadow(4);
        symbol->SetDirectionShadow(TZBaseLabel::sdDownRight);
        // The refit is requested here: a 4-pixel shadow down and right adds 4 to each side, so a
        // fitted 30x30 becomes 34x34.
        symbol->CheckBoundsChanged();
        QCOMPARE(symbol->size(), fitted + QSize(4, 4));
        symbol->SetDepthShadow(0);
        // Growing the font to 48 points refits at once and widens the label by more than half its
        // fitted width.
        symbol->Font()->SetSize(48);
        QVERIFY(symbol->Width() > fitted.width() * 3 / 2);
        // The panel-wide font command must not replace the symbol font's name.
        symbol->ApplyFont(QFont(QStringLiteral("Liberation Serif"), 8)); // the panel's Font command
        QCOMPARE(symbol->Font()->Name(), QStringLiteral("WingDings"));
    }

    // Wingdings 32, the picker's first cell, has no character: the label settles at a size and
    // stops painting rather than resizing itself for ever.
    void aCodeThatDrawsNothingSettles()
    {
        TZSymbolLabel *symbol = Add();
        // Wingdings 32 draws nothing: the assertion below checks that DisplayedText gives empty
        // text for it.
        symbol->SetCaption(QStringLiteral(" "));
        QVERIFY(DisplayedText(symbol->Caption(), symbol->Font()->ToQFont()).text.isEmpty());
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        // The short wait lets the first paints and any resize after showing finish before counting
        // starts.
        QTest::qWait(50);
        // Counts paint events reaching the label without consuming them, because eventFilter
        // returns false.
        struct TPaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint) ++paints;
                return false;
            }
        } counter;
        symbol->installEventFilter(&counter);
        const QSize settled = symbol->size();
        symbol->update();
        // After one update and 300 ms, the size is unchanged and there are at most two paints, so
        // painting does not trigger another resize and repaint.
        QTest::qWait(300);
        QCOMPARE(symbol->size(), settled);
        QVERIFY2(counter.paints <= 2, qPrintable(QString::number(counter.paints)));
    }

    void theMenuHasTheSelectorInsteadOfFontAndAlignment()
    {
        TZSymbolLabel *symbol = Add();
        QStringList captions;
        // Collects the text of every action in the label's menu, separators included as empty
        // text.
        for (QAction *a : symbol->ObjectMenu()->actions()) captions << a->text();
        QVERIFY(!captions.contains(QStringLiteral("Font")));
        QVERIFY(!captions.contains(QStringLiteral("Alignment")));
        QVERIFY(captions.contains(QStringLiteral("3D Effects")));
        QCOMPARE(captions.last(), QStringLiteral("Symbol Selector"));
    }

    void theToolOpensThePickerAndTakesItsChoice()
    {
        // The panel driver supplies a panel and presses and releases the mouse on it, as a user
        // placing an object would.
        TPanelDriver driver;
        SetDialogDriver([](QDialog &dialog) {
            auto &picker = static_cast<TGetSymbol &>(dialog);
            // The picker opens on '[', the code a new symbol label starts with.
            QCOMPARE(picker.SelectedCode(), int('['));
            QVERIFY(picker.FontName->findText(QStringLiteral("Webdings")) >= 0);
            picker.FontName->setCurrentText(QStringLiteral("Webdings"));
            // setCurrentText does not emit textActivated, which Qt emits only on user interaction,
            // so it is emitted here to make the picker load the new font's codes.
            emit picker.FontName->textActivated(QStringLiteral("Webdings"));
            // The list's first row is code 32, so row 0xFC - 32 = 220 selects code 0xFC.
            picker.SymbolList->setCurrentRow(0xFC - 32);
            QTest::mouseClick(picker.OkButton, Qt::LeftButton);
        });
        // A click with the symbol tool places one label, runs the picker for it and returns the
        // panel to pointing.
        driver.panel->SetPanelState(psSymbolLabel);
        driver.Press(QPoint(30, 30));
        driver.Release(QPoint(30, 30));
        QCOMPARE(driver.panel->Objects().size(), 1);
        auto *symbol = qobject_cast<TZSymbolLabel *>(driver.panel->Objects().first());
        QVERIFY(symbol);
        QCOMPARE(symbol->Font()->Name(), QStringLiteral("Webdings"));
        QCOMPARE(symbol->CharacterCode(), 0xFC);
        QCOMPARE(driver.panel->PanelState(), psPointing);
    }

    // The font button of the picker, answered with only a larger size: the symbol font and the
    // character stay, the size is taken.
    void aNewSizeInThePickerKeepsTheSymbolFont()
    {
        TZSymbolLabel *symbol = Add();
        SetFontChooser([](const QFont &initial) {
            QFont larger = initial; // in a family the dialog lists, as it always is
            // Returns the family the initial font resolves to, which can differ from the stored
            // symbol font when that font is missing; the label must still keep WingDings and take
            // only the 36-point size.
            larger.setFamily(QFontInfo(initial).family());
            larger.setPointSize(36);
            return std::optional<QFont>(larger);
        });
        SetDialogDriver([](QDialog &dialog) {
            auto &picker = static_cast<TGetSymbol &>(dialog);
            QTest::mouseClick(picker.Fontbutton, Qt::LeftButton);
            // After the font dialog, the picker's sample still names the stored symbol font rather
            // than the family the dialog returned.
            QCOMPARE(picker.SampleFont().family(), QStringLiteral("WingDings"));
            QTest::mouseClick(picker.OkButton, Qt::LeftButton);
        });
        // Runs the picker on an existing label; the dialog driver above answers it.
        symbol->EditSymbol();
        QCOMPARE(symbol->Font()->Name(), QStringLiteral("WingDings"));
        QCOMPARE(symbol->Font()->Size(), 36);
        QCOMPARE(symbol->CharacterCode(), int('['));
    }

    void gridColumnsFollowThePointSize()
    {
        // Larger point sizes give fewer grid columns, from 14 at 8 points down to 1 at 100 points.
        const QList<QPair<int, int>> table = {{8, 14}, {20, 10}, {24, 8}, {36, 6}, {48, 4}, {60, 3}, {72, 2}, {100, 1}};
        for (const auto &[points, columns] : table) QCOMPARE(TGetSymbol::ColumnsForPointSize(points), columns);
    }

    void theStoredNameAndCodeRoundTripAndPrintAsACharacter()
    {
        TZSymbolLabel *symbol = Add();
        symbol->SetCaption(QStringLiteral("J"));
        // The filed bytes must hold the caption and the font name as named properties.
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({symbol});
        QVERIFY(bytes.contains(QByteArray("\x07" "Caption\x06\x01J")));
        QVERIFY(bytes.contains(QByteArray("\x09" "Font.Name\x06\x09WingDings")));

        const QString pdf = dir.filePath(QStringLiteral("symbol.pdf"));
        // Prints the panel at the sheet's first position; pdftotext must find the smiley as text,
        // and pdffonts must list the font the substitute character was drawn in.
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        QVERIFY(CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("☺")));
        QVERIFY(CommandOutput(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Symbola")));
    }

    void oddCaptionsFromAFileLoadPaintAndSaveBack()
    {
        // Covers an empty caption and one of several characters, which the label does not make
        // itself.
        for (const QString &caption : {QString(), QStringLiteral("abc")}) {
            TZSymbolLabel *symbol = Add();
            symbol->SetCaption(caption);
            const QByteArray written = TZLabelObjectFiler::ObjectListBytes({symbol});
            // The second panel and its owner are destroyed at the end of each pass, along with the
            // object read into them.
            QWidget owner;
            TZTessalyPanel32 other(&owner);
            other.resize(254, 96);
            TStreamReader reader(written);
            const QList<TZGraphicControl *> read = TZLabelObjectFiler().ReadObjectList(reader, &owner, other);
            QCOMPARE(read.size(), 1);
            // qMax keeps the image at least 1x1, so a label read back with zero size can still be
            // rendered.
            QImage image(qMax(1, read[0]->width()), qMax(1, read[0]->height()), QImage::Format_RGB32);
            read[0]->render(&image);
            // The name is copied from the original so that the rewritten bytes can match the
            // written ones byte for byte.
            read[0]->setObjectName(symbol->objectName());
            if (caption.isEmpty()) // an empty caption is not stored, so the class's own "[" is read
                QCOMPARE(static_cast<TZSymbolLabel *>(read[0])->Caption(), QStringLiteral("["));
            else
                QCOMPARE(TZLabelObjectFiler::ObjectListBytes(read), written);
        }
    }
};

QTEST_MAIN(TestSymbolLabel)
#include "tst_symbollabel.moc"
