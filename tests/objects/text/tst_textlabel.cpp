/*
 * Tests the plain text label. It covers rotation by quarter turns, where the main text and its
 * shadow and highlight copies are placed, font size under zoom, the text and 3D effects dialogs
 * and the font command. It also covers printing to PDF, checked with pdftotext and with rendered
 * page regions, and bounds on huge captions and depths read from a file. init builds a fresh panel
 * holding one loaded label at 10,10 with size 142x33 and the caption "Text", and cleanup deletes
 * the panel and clears the dialog and font callbacks. Render and HasColour let a test look for a
 * colour in the label's own painting.
 */
#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "format/streamvalues.h"
#include "layouts/labellayout.h"
#include "objects/common/drawlimits.h"
#include "objects/common/objectkinds.h"
#include "objects/printsheet.h"
#include "objects/text/textdialog.h"
#include "objects/text/texteffectsdialog.h"
#include "objects/text/textlabel.h"
#include "objects/zooms.h"
#include "platform/colorcombo.h"
#include "platform/commondialogs.h"
#include "platform/dialogrunner.h"
#include "platform/programfolder.h"
#include "printing/reportpage.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

class TestTextLabel : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    TZTessalyPanel32 *panel = nullptr;
    TZPLabel *label = nullptr;

    // Paints the label onto a white image of the label's size, so any coloured pixel comes from
    // the text or its copies.
    QImage Render(TZPLabel *l)
    {
        QImage image(l->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        l->PaintOn(painter);
        return image;
    }
    // Compares only the RGB bits, masking alpha with 0xFFFFFF, and stops at the first matching
    // pixel.
    static bool HasColour(const QImage &image, QRgb colour)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
    }
    void init()
    {
        panel = new TZTessalyPanel32;
        panel->resize(254, 96);
        label = new TZPLabel;
        label->Loaded();
        panel->AddObject(label, QRect(10, 10, 142, 33));
    }
    void cleanup()
    {
        delete panel;
        SetDialogDriver({});
        SetFontChooser({});
    }

    void onlyQuarterTurnsAreTaken()
    {
        // Right alignment is set first to show that a quarter turn resets it to left.
        label->SetAlignment(TZBaseLabel::taRightJustify);
        // A 45-degree angle is refused and the angle stays 0; the label swaps width and height at
        // 90 degrees (142x33 becomes 33x142) and swaps them back at 180.
        label->SetAngle(45);
        QCOMPARE(label->Angle(), 0);
        label->SetAngle(90);
        QCOMPARE(label->size(), QSize(33, 142));
        QCOMPARE(label->Alignment(), TZBaseLabel::taLeftJustify);
        label->SetAngle(180);
        QCOMPARE(label->size(), QSize(142, 33));
    }

    void copiesGoingLeftOrUpMakeRoomForThemselves()
    {
        // A shadow going down and left by 3 moves the main text 3 right to make room, leaving the
        // shadow at x 0 and y 3.
        label->SetDepthShadow(3);
        label->SetDirectionShadow(TZBaseLabel::sdDownLeft);
        label->SetDirectionHighlight(TZBaseLabel::hdNone);
        label->RecalcLayout();
        QCOMPARE(label->MainTextPos(), QPoint(3, 0));
        QCOMPARE(label->ShadowTextPos(), QPoint(0, 3));

        label->SetDepthShadow(0);
        // A highlight going up and left by 2 puts the main text at 2,2 and the highlight at the
        // origin.
        label->SetDepthHighlight(2);
        label->SetDirectionHighlight(TZBaseLabel::hdUpLeft);
        label->RecalcLayout();
        QCOMPARE(label->MainTextPos(), QPoint(2, 2));
        QCOMPARE(label->HighlightTextPos(), QPoint(0, 0));
    }

    void aCopyNeedsBothDepthAndDirection_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("drawn");
        // A copy needs a non-zero depth and a direction other than none; each row leaves out one
        // of the two, or neither.
        QTest::newRow("depth without direction") << 3 << int(TZBaseLabel::sdNone) << false;
        QTest::newRow("direction without depth") << 0 << int(TZBaseLabel::sdDown) << false;
        QTest::newRow("both") << 3 << int(TZBaseLabel::sdDown) << true;
    }
    void aCopyNeedsBothDepthAndDirection()
    {
        QFETCH(int, depth);
        QFETCH(int, direction);
        QFETCH(bool, drawn);
        // A wide caption at 20 points gives the red shadow enough pixels to be found when it is
        // drawn.
        label->SetCaption(QStringLiteral("WWWW"));
        label->Font()->SetSize(20);
        label->SetColorShadow(clRed);
        label->SetDepthShadow(depth);
        label->SetDirectionShadow(static_cast<TZBaseLabel::TShadowDirection>(direction));
        QCOMPARE(HasColour(Render(label), qRgb(255, 0, 0)), drawn);
    }

    void fontSizesFollowTheZoomTruncated()
    {
        label->Font()->SetSize(10);
        // 10 points at 96 pixels per inch is 10 * 96 / 72 = 13.33 pixels, truncated to 13; at the
        // highest zoom, 15 points gives exactly 20.
        QCOMPARE(label->DrawingFont().pixelSize(), 13);
        label->SetZoom(HighestZoom());
        QCOMPARE(label->DrawingFont().pixelSize(), 20); // 15 points
        label->SetZoom(LowestZoom());
        QCOMPARE(label->DrawingFont().pixelSize(), 5);  // 4 points: 4.9999991 truncated
    }

    void aTurnedLabelKeepsItsTextInside()
    {
        label->SetAngle(90);
        label->RecalcLayout();
        // At 90 degrees the label refits around its text, standing taller than wide.
        QVERIFY(label->Height() > label->Width()); // shrunk to the text, standing up
        const TTextRect r = label->MainRect();
        // Turned text is drawn from its rectangle's bottom-left corner, so the main position
        // equals left and bottom.
        QCOMPARE(label->MainTextPos(), QPoint(r.left, r.bottom)); // text runs upward from the bottom-left
        QVERIFY(r.bottom <= label->Height() && r.right <= label->Width());
        const QImage image = Render(label);
        QVERIFY(HasColour(image, qRgb(0, 0, 0)));
    }

    void aLabelNarrowedToNothingWidensAtTheNextPaint()
    {
        // Narrowed to 4 pixels, the label widens at its next paint to the caption's advance plus
        // one space.
        label->SetBounds(10, 10, 4, 33);
        Render(label);
        const QFontMetrics metrics(label->DrawingFont());
        QCOMPARE(label->Width(), metrics.horizontalAdvance(label->Caption() + u' '));
    }

    void theTextDialogSetsTheCaptionAndGrows()
    {
        // The text dialog opens titled "Text" and showing the current caption; Ok takes the longer
        // caption, and the label grows past its 142-pixel width.
        SetDialogDriver([](QDialog &dialog) {
            auto &text = static_cast<TGetLabelText &>(dialog);
            QCOMPARE(text.windowTitle(), QStringLiteral("Text"));
            QCOMPARE(text.LabelText->text(), QStringLiteral("Text"));
            text.LabelText->setText(QStringLiteral("A much longer caption than before"));
            QTest::mouseClick(text.OkButton, Qt::LeftButton);
        });
        label->EditText();
        QCOMPARE(label->Caption(), QStringLiteral("A much longer caption than before"));
        QVERIFY(label->Width() > 142);
    }

    void cancelLeavesTheLabelAsItWas()
    {
        // One driver answers both dialogs, told apart by qobject_cast; each changes a value and
        // then cancels.
        SetDialogDriver([](QDialog &dialog) {
            if (auto *text = qobject_cast<TGetLabelText *>(&dialog)) {
                text->LabelText->setText(QStringLiteral("changed"));
                QTest::mouseClick(text->CancelButton, Qt::LeftButton);
            } else if (auto *effects = qobject_cast<TZFont3DEffects *>(&dialog)) {
                effects->ShadowDepth->setCurrentIndex(5);
                QTest::mouseClick(effects->CancelButton, Qt::LeftButton);
            }
        });
        label->EditText();
        // The effects dialog is built on the stack for the label and run through ExecDialog, so
        // the driver above answers it.
        TZFont3DEffects effects(label);
        ExecDialog(effects);
        QCOMPARE(label->Caption(), QStringLiteral("Text"));
        QCOMPARE(label->DepthShadow(), 0);
    }

    void theEffectsDialogShowsChangesOnItsSampleAndCopiesThemBack()
    {
        label->SetDepthHighlight(2);
        TZFont3DEffects effects(label);
        // The dialog loads the label's values: highlight depth 2 shows as index 2, and the
        // highlight direction as upper left.
        QCOMPARE(effects.HighLightDepth->currentIndex(), 2);
        QCOMPARE(effects.HighlightDirection->currentText(), QStringLiteral("Upper Left"));
        effects.ShadowDirection->setCurrentIndex(TZBaseLabel::sdRight);
        effects.ShadowDepth->setCurrentIndex(4);
        effects.FontColorCombo->SetColor(clBlue);
        // Until Ok, changes reach only the dialog's sample and leave the label alone.
        QCOMPARE(effects.Sample->DepthShadow(), 4);
        QCOMPARE(label->DepthShadow(), 0);
        QTest::mouseClick(effects.OkButton, Qt::LeftButton);
        QCOMPARE(label->DepthShadow(), 4);
        QCOMPARE(label->DirectionShadow(), TZBaseLabel::sdRight);
        QCOMPARE(label->Font()->Color().value, clBlue);
    }

    void printedTextStaysText()
    {
        label->SetCaption(QStringLiteral("Printed"));
        const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
        {
            // A 600 dpi PDF with no margins; the writer is closed at the end of the block, before
            // pdftotext reads the file.
            QPdfWriter writer(pdf);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(600);
            QPainter painter(&writer);
            TReportPage page(painter, 600, 600);
            panel->PrintAll(page, 1.0, 1.0);
        }
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // In the -bbox output, each word carries its box as xMin and yMin attributes; this finds
        // the box of "Printed".
        static const QRegularExpression word(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Printed<"));
        const QRegularExpressionMatch m = word.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        // The label stands 10 pixels (10/96 in) in from the label's corner at 1 in, 1 in.
        QVERIFY(qAbs(m.captured(1).toDouble() - (72 + 7.5)) < 3);
    }

    // The first label of a run draws its text as text, the later ones from the glyphs it was
    // shaped into, and those skip the clip when the text lies inside its rectangle: every label
    // must still come out alike, a text that overflows its rectangle cut off the same way.
    void everyLabelOfASheetPrintsAlike_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("italic");
        // An 8-pixel black shadow going down and right, which runs past the label's right edge.
        QTest::addColumn<bool>("shadow"); // down and right, past the label's right edge
        QTest::newRow("upright, fits") << 0 << QStringLiteral("Tessaly Label") << QSize(142, 33) << false << false;
        // No size: the label keeps the width of its text and a space, which its shadow passes.
        QTest::newRow("upright, shadow cut by the label's edge") << 0 << QStringLiteral("Tessaly Label") << QSize() << false << true;
        QTest::newRow("narrowed to nothing, widened before it prints") << 0 << QStringLiteral("Tessaly Label") << QSize(3, 33) << false << false;
        QTest::newRow("upright italic, cut by the label's edge") << 0 << QStringLiteral("Wider than its label is") << QSize(90, 33) << true << false;
        QTest::newRow("turned, cut inside the label") << 90 << QStringLiteral("Standing up and too long") << QSize(33, 60) << false << false;
        QTest::newRow("turned back, cut inside the label") << 270 << QStringLiteral("Standing up and too long") << QSize(33, 60) << true << false;
    }
    void everyLabelOfASheetPrintsAlike()
    {
        QFETCH(int, angle);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(bool, italic);
        QFETCH(bool, shadow);
        label->SetCaption(caption);
        label->Font()->SetStyle(italic ? TFont::TFontStyles(TFont::fsItalic) : TFont::TFontStyles{});
        if (shadow) {
            label->SetDirectionShadow(TZBaseLabel::sdDownRight);
            label->SetDepthShadow(8);
            label->SetColorShadow(clBlack);
        } else {
            // A highlight up and to the left moves the text's rectangle in from the label's edges.
            label->SetDirectionHighlight(TZBaseLabel::hdUpLeft);
            label->SetDepthHighlight(3);
        }
        // Setting the angle before RecalcLayout lets the label fit its turned text first; an
        // explicit size then overrides that fit.
        label->SetAngle(angle);
        label->RecalcLayout();
        if (size.isValid()) label->resize(size);
        const QString pdf = dir.filePath(QStringLiteral("alike.pdf"));
        // Prints the label at the sheet's first three positions, so label 1 is drawn as text and
        // labels 2 and 3 from its glyph runs.
        QVERIFY(PrintPositions(*panel, pdf, {0, 1, 2}));
        const LabelLayout layout = DefaultLayout().ToRecord();
        // Each label at a quarter of 300 dpi, so that the glyphs' placement within a dot, which
        // text and glyph runs round differently, does not count; a letter left uncut does.
        auto printed = [&](int column) {
            const QPointF corner = LabelPosition(layout, column, 0);
            // The region runs 32 dots past each side of the label at 300 dpi, so ink outside the
            // label's edge is compared as well.
            const QRect dots(qRound((corner.x() + label->Left() / 96.0) * 300) - 32, qRound((corner.y() + label->Top() / 96.0) * 300) - 32,
                             qRound(label->Width() / 96.0 * 300) + 64, qRound(label->Height() / 96.0 * 300) + 64);
            const QImage region = PageRegion(pdf, 300, dots);
            // Scaling down by 4 with smoothing gives 75 dpi, so differences within a dot average
            // out.
            return region.scaled(region.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const QImage first = printed(0);
        // Ink counts pixels darker than grey level 160; at least 50 are needed so the comparison
        // has something to compare.
        int ink = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) ink += qGray(first.pixel(x, y)) < 160;
        QVERIFY(ink > 50);
        for (const int column : {1, 2}) {
            const QImage later = printed(column);
            QCOMPARE(later.size(), first.size());
            int unlike = 0;
            for (int y = 0; y < first.height(); ++y)
                for (int x = 0; x < first.width(); ++x) unlike += qAbs(qGray(first.pixel(x, y)) - qGray(later.pixel(x, y))) > 96;
            QVERIFY2(unlike <= ink / 20, qPrintable(QStringLiteral("label %1: %2 of %3 ink pixels unlike the first").arg(column + 1).arg(unlike).arg(ink)));
        }
    }

    // A label that hangs past its label's edge is cut there on paper, as the screen cuts it, on
    // the first label and on those drawn again: nothing lands in the gap before the next label.
    void textHangingPastTheLabelIsCutAtItsEdge()
    {
        label->SetCaption(QStringLiteral("Hanging over the edge"));
        label->SetDirectionShadow(TZBaseLabel::sdDownRight);
        label->SetDepthShadow(2);
        label->RecalcLayout();
        // Moved to x 200 on the 254-pixel panel, the caption runs past the panel's right edge.
        label->move(200, 10);
        const QString pdf = dir.filePath(QStringLiteral("hanging.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, {0, 1, 2}));
        const LabelLayout layout = DefaultLayout().ToRecord();
        for (const int column : {0, 1, 2}) {
            const QPointF corner = LabelPosition(layout, column, 0);
            // The panel's right edge in dots at 300 dpi, for each of the three label positions on
            // the page.
            const int edge = qRound((corner.x() + panel->width() / 96.0) * 300);
            const int top = qRound((corner.y() + 10 / 96.0) * 300);
            auto ink = [&](const QRect &dots) {
                const QImage region = PageRegion(pdf, 300, dots);
                int dark = 0;
                for (int y = 0; y < region.height(); ++y)
                    for (int x = 0; x < region.width(); ++x) dark += qGray(region.pixel(x, y)) < 160;
                return dark;
            };
            // A 118-dot strip ending 2 dots before the edge must have ink, and a 25-dot strip
            // starting 2 dots past it must have none.
            QVERIFY(ink(QRect(edge - 120, top, 118, 100)) > 100); // the text up to the edge
            QCOMPARE(ink(QRect(edge + 2, top, 25, 100)), 0);      // and none past it
        }
    }

    void aMissingFontShowsInAnotherAndKeepsItsName()
    {
        // A font name nothing provides still draws black text in another family, and the stored
        // name stays as set.
        label->Font()->SetName(QStringLiteral("No Such Font Anywhere"));
        label->SetCaption(QStringLiteral("Still here"));
        QVERIFY(HasColour(Render(label), qRgb(0, 0, 0)));
        QCOMPARE(label->Font()->Name(), QStringLiteral("No Such Font Anywhere"));
    }

    void aChosenFontIsStoredByItsFamilyAlone_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        // A family chosen with a bracketed foundry suffix is stored without the suffix.
        QTest::newRow("with its foundry") << QStringLiteral("Nimbus Sans [urw]") << QStringLiteral("Nimbus Sans");
        QTest::newRow("plain") << QStringLiteral("Liberation Serif") << QStringLiteral("Liberation Serif");
    }
    void aChosenFontIsStoredByItsFamilyAlone()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFont font;
        font.setFamily(chosen);
        label->ApplyFont(font);
        QCOMPARE(label->Font()->Name(), stored);
    }

    // The stored Arial is not installed: the font dialog opens on the family the text is drawn
    // with, bold as stored, and Ok without a change keeps the name; another family is taken.
    void theFontDialogOpensOnTheDrawnFontAndKeepsTheStoredOne()
    {
        label->Font()->SetStyle(TFont::fsBold);
        QVERIFY(!QFontDatabase::hasFamily(QStringLiteral("Arial")));
        QFont shown;
        QString pick;
        // Records the font the dialog opens with; an empty pick returns the family that font
        // resolves to, as the real dialog returns a family it lists.
        SetFontChooser([&](const QFont &initial) {
            shown = initial;
            // As the dialog does: it hands back one of the families it lists.
            QFont chosen = initial;
            chosen.setFamily(pick.isEmpty() ? QFontInfo(initial).family() : pick);
            return std::optional<QFont>(chosen);
        });
        QAction *fontItem = nullptr;
        for (QAction *a : label->ObjectMenu()->actions())
            if (a->text() == QStringLiteral("Font")) fontItem = a;
        // With nothing chosen, Ok keeps the stored Arial name, the bold style and 10 points, even
        // though the dialog opened on the installed family.
        fontItem->trigger();
        QVERIFY(QFontDatabase::hasFamily(shown.family()));
        QCOMPARE(shown.family(), QFontInfo(label->DrawingFont()).family());
        QVERIFY(shown.bold());
        QCOMPARE(shown.pointSize(), 10);
        QCOMPARE(label->Font()->Name(), QStringLiteral("Arial"));
        QCOMPARE(label->Font()->Style(), TFont::TFontStyles(TFont::fsBold));
        QCOMPARE(label->Font()->Size(), 10);

        // Picking another family replaces the name while keeping the bold style.
        pick = QStringLiteral("Liberation Serif");
        fontItem->trigger();
        QCOMPARE(label->Font()->Name(), QStringLiteral("Liberation Serif"));
        QCOMPARE(label->Font()->Style(), TFont::TFontStyles(TFont::fsBold));
    }

    // A caption of a million characters from a file: drawn and printed up to the characters a
    // line draws, saved whole; a depth near 2^31 is drawn bounded.
    void aHostileCaptionIsDrawnShortenedAndSavedWhole()
    {
        QElapsedTimer clock;
        clock.start();
        // 200000 repeats of a five-character word make a caption of 1,000,000 characters.
        label->SetCaption(QStringLiteral("Word ").repeated(200000));
        label->setObjectName(QStringLiteral("Saved"));
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({label});
        // The original label is deleted so that the label read back is the only one on the panel
        // when it prints.
        delete label;
        TStreamReader reader(bytes);
        // value(0) gives null when nothing is read, so the QVERIFY below fails instead of the test
        // using an empty list.
        auto *back = qobject_cast<TZPLabel *>(TZLabelObjectFiler().ReadObjectList(reader, panel, *panel).value(0));
        QVERIFY(back);
        back->setObjectName(QStringLiteral("Saved"));
        QCOMPARE(back->Caption().size(), 1000000);
        QImage part(300, 100, QImage::Format_RGB32);
        back->render(&part);
        const QString pdf = dir.filePath(QStringLiteral("hostile.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, {0}));
        // Drawing stops at kMostCharactersDrawn characters, so the PDF stays under a million bytes
        // and its text under that limit plus 100.
        QVERIFY(QFileInfo(pdf).size() < 1000000);
        const QString printed = CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(printed.contains(QStringLiteral("Word")));
        QVERIFY(printed.size() <= kMostCharactersDrawn + 100);
        // Finds the caption property in the first filing; the slice from the property name through
        // the million characters must appear unchanged when the label read back is filed again.
        const qsizetype caption = bytes.indexOf("\x07" "Caption");
        QVERIFY(caption > 0);
        QVERIFY(TZLabelObjectFiler::ObjectListBytes({back}).contains(bytes.mid(caption, 13 + 1000000)));
        // AutoGrow must keep the width below 100000 pixels despite the long caption.
        back->AutoGrow(); // as the text dialog's Ok does
        QVERIFY(back->Width() < 100000);
        QVERIFY2(clock.elapsed() < 10000, "linear in the caption, not minutes");
    }

    void aDepthNear2To31IsDrawnBounded()
    {
        // Depths of INT_MAX are clamped when drawn: each offset is kMostDrawnOffset along both
        // axes, signed by direction, so down-left gives (-k, k) and up-left gives (-k, -k).
        label->SetDepthShadow(std::numeric_limits<int>::max());
        label->SetDirectionShadow(TZBaseLabel::sdDownLeft);
        label->SetDepthHighlight(std::numeric_limits<int>::max());
        label->SetDirectionHighlight(TZBaseLabel::hdUpLeft);
        QCOMPARE(label->ShadowOffset(), QPoint(-kMostDrawnOffset, kMostDrawnOffset));
        QCOMPARE(label->HighlightOffset(), QPoint(-kMostDrawnOffset, -kMostDrawnOffset));
        label->RecalcLayout();
        // The shadow and the highlight each add k to the height, so the height lies between 2k and
        // 3k.
        QVERIFY(label->Height() > 2 * kMostDrawnOffset && label->Height() < 3 * kMostDrawnOffset);
        QCOMPARE(label->DepthShadow(), std::numeric_limits<int>::max()); // kept as the file had it
    }

    void theMenuOffersTheTextCommands()
    {
        QStringList captions;
        // Separators are recorded as "-" so the expected list shows where the menu's groups split.
        for (QAction *a : label->ObjectMenu()->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Index 12 onward are the text label's own commands, which follow the twelve actions
        // before them.
        QCOMPARE(captions.mid(12), QStringList({"-", "Font", "3D Effects", "Alignment", "Transparent", "Background Color",
                                                "Border", "-", "Text", "-", "Rotation"}));
    }
};

QTEST_MAIN(TestTextLabel)
#include "tst_textlabel.moc"
