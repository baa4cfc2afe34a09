/*
 * Exercises the display-text object TZRivadErur and the circle-text object TZPRoruveVeze: their
 * defaults, layout, painting, saving and reading back, printing to PDF, and their property
 * dialogs. Before every test, init builds a fresh panel, and a temporary folder serves as the
 * program folder for the whole run. Texts sent to the message responder are collected into a list
 * so tests can check them. Dialogs opened by the code under test are run by a driver lambda that
 * the test installs. Printed output is compared with the screen by rasterising page regions and
 * counting dark pixels, and saved bytes are compared again after a read back.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamvalues.h"
#include "objects/common/dialogparts.h"
#include "objects/common/drawlimits.h"
#include "objects/effects/circletext.h"
#include "objects/effects/circletextdialog.h"
#include "objects/effects/displaytext.h"
#include "objects/effects/displaytextdialog.h"
#include "objects/printsheet.h"
#include "objects/text/symbolpicker.h"
#include "platform/colorcombo.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/programfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <limits>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Paints the widget onto a white image of its own size, so anything left unpainted reads as white
// in the pixel checks.
QImage Render(QWidget &object)
{
    QImage shown(object.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    object.render(&shown);
    return shown;
}

// How far the dark pixels (darker than the given grey) of a printed region and of the screen's
// drawing, scaled to the same size, disagree: the pixels dark in one and not the other, over
// those dark in either.
double InkMismatch(const QImage &screen, const QImage &printed, int darkerThan)
{
    // A pixel counts as ink when its grey level is below the threshold: 64 keeps only near-black
    // letters, while 128 also counts mid greys.
    auto IsInk = [darkerThan](QRgb pixel) { return qGray(pixel) < darkerThan; };
    // The screen image is stretched to the printed region's size so the two can be compared pixel
    // by pixel despite their different resolutions.
    const QImage scaled = screen.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int either = 0, one = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            const bool a = IsInk(scaled.pixel(x, y)), b = IsInk(printed.pixel(x, y));
            either += a || b;
            one += a != b;
        }
    // Example: 400 pixels dark in either image, with 20 of them dark in only one, gives 0.05. With
    // no ink at all the result is 1.0, the worst score, so a blank print never passes.
    return either ? double(one) / either : 1.0;
}

// The object's rectangle on the first page of a PDF, rastered at 300 dpi, on the label of the
// default layout's first row in the given column (label corners at 0.188 + 2.765 column, 0.5 inches).
QImage PrintedObject(const QString &pdf, const QRect &object, int column = 0)
{
    // Screen pixels are taken at 96 per inch and converted to 300-dpi dots: an object at x 96 in
    // column 0 starts at (0.188 + 1) × 300 = 356 dots, and a width of 200 pixels becomes 625 dots.
    const QRect dots(qRound((0.188 + 2.765 * column + object.x() / 96.0) * 300), qRound((0.5 + object.y() / 96.0) * 300),
                     qRound(object.width() / 96.0 * 300), qRound(object.height() / 96.0 * 300));
    return PageRegion(pdf, 300, dots);
}

// Counts only exact matches of one colour, so anti-aliased edges in other shades are not counted.
int CountColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}
} // namespace

class TestEffectText : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated by init before every test and reset in cleanup, so no object or zoom carries over
    // from one test into the next.
    std::unique_ptr<TZTessalyPanel32> panel;
    // Texts handed to the message responder during the current test.
    QStringList messages;

    // Builds a T, calls Loaded on it and only then places it on the panel at r, returning it so
    // the test can adjust it.
    template <class T> T *Add(const QRect &r)
    {
        auto *object = new T;
        object->Loaded();
        panel->AddObject(object, r);
        return object;
    }
    template <class T> T *ReadBack(const QByteArray &bytes, QWidget &owner, TZTessalyPanel32 &onto)
    {
        // Reads an object list from the bytes onto the given panel and returns its first object
        // cast to T. The result is null when the list is empty or the first object is not a T, and
        // callers check for that with QVERIFY.
        TStreamReader reader(bytes);
        return qobject_cast<T *>(TZLabelObjectFiler().ReadObjectList(reader, &owner, onto).value(0));
    }
    QString PrintFirst(const QString &name)
    {
        const QString pdf = dir.filePath(name);
        // Prints only label position 0 of the panel's sheet, into the temporary folder.
        PrintPositions(*panel, pdf, {0});
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // The program folder is pointed at the temporary folder before the classes are registered,
        // so anything the code reads or writes under its program folder lands there.
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
    }
    void init()
    {
        panel = std::make_unique<TZTessalyPanel32>();
        // The size is 254 by 96 pixels; PrintedObject maps objects onto the default layout's label
        // corners.
        panel->resize(254, 96);
        messages.clear();
        // Both of the message slots that are set append the text to messages; the middle slot is
        // left empty.
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, [this](const QString &t) { messages << t; }});
    }
    void cleanup()
    {
        panel.reset();
        // Clearing the driver and the responder stops lambdas that capture a finished test's
        // locals from running during the next test.
        SetDialogDriver({});
        SetMessageResponder({});
    }

    // --- display text

    void aNewDisplayTextIsABoldGradientWord()
    {
        TZRivadErur text;
        QCOMPARE(text.Caption(), QStringLiteral("Text"));
        QCOMPARE(text.Font()->Name(), QStringLiteral("Arial"));
        QCOMPARE(text.Font()->Size(), 48);
        QVERIFY(text.Font()->Style().testFlag(TFont::fsBold));
        QCOMPARE(text.SurfaceType(), TZRivadErur::stGradientFill);
        QCOMPARE(text.ShadowDepth(), 0);
        QVERIFY(text.ControlTransparent());
        QCOMPARE(text.BorderStyle(), TZRivadErur::bsNone);
        QCOMPARE(text.OutlineWidth(), 1);
        // Blue at the left to yellow at the right.
        QCOMPARE(QColor(text.SurfaceBitmap().pixel(0, 5)), QColor(Qt::blue));
        QCOMPARE(QColor(text.SurfaceBitmap().pixel(text.Width() - 1, 5)), QColor(Qt::yellow));
        // Only the default-free properties and the size are written.
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({&text});
        // A ShadowDepth of 0 equals its declared default, so it is left out of the bytes.
        QVERIFY(!bytes.contains("ShadowDepth"));
        // Property names are written after a length byte: "Caption" has seven characters, hence
        // \x07 before it.
        QVERIFY(bytes.contains("\x07" "Caption"));
    }

    void aShadowToTheLeftMovesTheText()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 200, 80));
        text->SetShadowOrientation(TZRivadErur::sdLeft);
        text->SetShadowDepth(6);
        // With depth 6 to the left, the text sits at x 11 and its shadow at 5, so the text is
        // offset by the depth from a fixed 5.
        QCOMPARE(text->TextPosition(), QPoint(11, 0));
        QCOMPARE(text->ShadowPosition(), QPoint(5, 0));
        // Zoom scales the depth but not the fixed 5: 5 + 9 = 14.
        panel->SetZoom(1.5f);
        QCOMPARE(text->TextPosition(), QPoint(14, 0)); // 6 at 150 % is 9
    }

    void aTransparentBorderlessTextShrinksToItsLetters()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 200, 300));
        const int letters = QFontMetrics(text->Font()->ToQFont()).height();
        text->TextPosition(); // lays it out
        // The height shrinks to 1.2 times the font's line height, with the fraction dropped: a
        // line height of 55 gives 66.
        QCOMPARE(text->Height(), int(1.2 * letters));
        TZRivadErur *framed = Add<TZRivadErur>(QRect(0, 0, 200, 300));
        framed->SetBorderStyle(TZRivadErur::bsSingle);
        framed->TextPosition();
        // A single border keeps the height the object was given.
        QCOMPARE(framed->Height(), 300);
    }

    void aLongCaptionLosesItsEnd()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 120, 80));
        text->SetCaption(QStringLiteral("Wonderful"));
        const QString shown = text->DisplayedCaption();
        QVERIFY(!shown.isEmpty());
        QVERIFY(QStringLiteral("Wonderful").startsWith(shown));
        QVERIFY(shown.size() < 9);
        const QFontMetrics metrics(text->Font()->ToQFont());
        // Five pixels of the 120-pixel width are not available to the letters, so the shown prefix
        // must fit in 115 pixels and one more letter must not.
        QVERIFY(metrics.horizontalAdvance(shown) <= 120 - 5);
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Wonderful").left(shown.size() + 1)) > 120 - 5);
        // Ten thousand characters are cut as quickly.
        text->SetCaption(QString(10000, u'W'));
        QElapsedTimer clock;
        clock.start();
        const QString cut = text->DisplayedCaption();
        QVERIFY(!cut.isEmpty());
        QVERIFY(metrics.horizontalAdvance(cut) <= 120 - 5);
        QVERIFY(metrics.horizontalAdvance(cut + u'W') > 120 - 5);
        QVERIFY(!Render(*text).isNull());
        // The 5-second bound covers cutting and painting the 10,000-character caption together.
        QVERIFY(clock.elapsed() < 5000);
    }

    void anEmptyCaptionShowsACrossedBoxAndIsKept()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 100, 100));
        text->SetBorderStyle(TZRivadErur::bsSingle); // keeps its height
        text->SetCaption(QString());
        const QImage shown = Render(*text);
        QCOMPARE(QColor(shown.pixel(50, 50)), QColor(Qt::black)); // the diagonals cross
        QCOMPARE(QColor(shown.pixel(0, 30)), QColor(Qt::black));  // the box
        QCOMPARE(QColor(shown.pixel(50, 20)), QColor(Qt::white));
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        // An empty caption survives a save and read back instead of being replaced by a default.
        auto *back = ReadBack<TZRivadErur>(TZLabelObjectFiler::ObjectListBytes({text}), owner, other);
        QVERIFY(back);
        QCOMPARE(back->Caption(), QString());
    }

    void aTransparentSurfaceKeepsAnOutline()
    {
        TZRivadErur text;
        text.SetSurfaceType(TZRivadErur::stBrushImage);
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.fill(Qt::green);
        text.Image()->SetImage(tile);
        text.SetOutlineStyle(TPen::psClear);
        // Switching to a transparent surface discards the brush image and turns a cleared outline
        // back to solid, so the letters stay visible.
        text.SetSurfaceType(TZRivadErur::stBrushTransparent);
        QCOMPARE(text.OutlineStyle(), TPen::psSolid);
        QVERIFY(text.Image()->IsEmpty());
    }

    void theLettersAreFilledShadowedAndOutlined()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 200, 90));
        // A plain surface gives the letters exactly the font colour, which CountColour can then
        // match.
        text->SetSurfaceType(TZRivadErur::stNormal);
        text->Font()->SetColor(clRed);
        text->SetOutlineStyle(TPen::psClear);
        text->SetShadowOrientation(TZRivadErur::sdDownRight);
        text->SetShadowDepth(4);
        text->SetShadowcolor(clLime);
        const QImage shown = Render(*text);
        // More than 500 pure red pixels must show for the letters and more than 100 pure lime ones
        // for the shadow, which is offset 4 pixels down and right.
        QVERIFY(CountColour(shown, qRgb(255, 0, 0)) > 500);
        QVERIFY(CountColour(shown, qRgb(0, 255, 0)) > 100); // the shadow shows beside the letters
        // Nothing lies left of the text's position: no letter is drawn outside its place.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < 4; ++x) QCOMPARE(QColor(shown.pixel(x, y)), QColor(Qt::white));
    }

    void symbolFontsDrawTheirStandIns()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 120, 90));
        text->SetSurfaceType(TZRivadErur::stNormal);
        text->Font()->SetName(QStringLiteral("Wingdings"));
        text->SetCaption(QStringLiteral("J")); // a smiling face
        // Black pixels show that a character was drawn for the symbol font's caption.
        QVERIFY(CountColour(Render(*text), qRgb(0, 0, 0)) > 100);
    }

    void badFontsAndCaptionsStillPaint_data()
    {
        // Zero points, a very large size and an unknown family must each still paint, keep a
        // height of at least one pixel, and save back to identical bytes.
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::newRow("0 points") << QStringLiteral("Arial") << 0;
        QTest::newRow("2000 points") << QStringLiteral("Arial") << 2000;
        QTest::newRow("missing font") << QStringLiteral("No Such Font At All") << 48;
    }
    void badFontsAndCaptionsStillPaint()
    {
        QFETCH(QString, family);
        QFETCH(int, points);
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 100, 50));
        text->Font()->SetName(family);
        text->Font()->SetSize(points);
        QVERIFY(!Render(*text).isNull());
        QVERIFY(text->Height() >= 1);
        // Both objects get the same name before writing, so the final byte comparison tests only
        // the other properties.
        text->setObjectName(QStringLiteral("Saved"));
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({text});
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        auto *back = ReadBack<TZRivadErur>(bytes, owner, other);
        QVERIFY(back);
        back->setObjectName(QStringLiteral("Saved"));
        // The unknown family name is kept as written and is not replaced by the family actually
        // used for drawing.
        QCOMPARE(back->Font()->Name(), family);
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), bytes);
    }

    // From a file: a caption far longer than any label shows, and a shadow depth near 2^31. Each
    // opens, paints and prints at once, draws a bounded text, and saves back as it was read.
    void hostileDisplayTextsStayBoundedAndSaveBack_data()
    {
        // The rows are 700,000 wide letters, a million characters of repeated words, and the
        // largest int as shadow depth.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("depth");
        QTest::newRow("700,000 characters") << QString(700000, u'W') << 0;
        QTest::newRow("1,000,000 characters") << QStringLiteral("Text ").repeated(200000) << 0;
        QTest::newRow("shadow depth near 2^31") << QStringLiteral("Text") << std::numeric_limits<int>::max();
    }
    void hostileDisplayTextsStayBoundedAndSaveBack()
    {
        QFETCH(QString, caption);
        QFETCH(int, depth);
        QElapsedTimer clock;
        clock.start();
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 142, 60));
        text->SetSurfaceType(TZRivadErur::stNormal);
        text->SetCaption(caption);
        text->SetShadowOrientation(TZRivadErur::sdDownRight);
        text->SetShadowDepth(depth);
        text->TextPosition(); // laid out, as a saved object is
        text->setObjectName(QStringLiteral("Saved"));
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({text});
        // The original is deleted before the read back, so the read object is the only one on the
        // panel when it is printed.
        delete text;

        // The read object goes onto the test's own panel, which is also its owner, so that
        // PrintFirst prints it.
        auto *back = ReadBack<TZRivadErur>(bytes, *panel, *panel);
        QVERIFY(back);
        back->setObjectName(QStringLiteral("Saved"));
        QCOMPARE(back->Caption(), caption);
        QCOMPARE(back->ShadowDepth(), depth);
        const QPoint offset = back->ShadowPosition() - back->TextPosition();
        // For a down-right shadow the drawn offset is clamped to kMostDrawnOffset on both axes,
        // while ShadowDepth keeps the full value: depth 0 gives no offset, and the largest int
        // gives kMostDrawnOffset.
        QCOMPARE(offset, QPoint(qMin(depth, kMostDrawnOffset), qMin(depth, kMostDrawnOffset)));
        QVERIFY(back->Height() > 0 && back->Height() <= kMostDrawnOffset + 1000);
        QImage part(300, 200, QImage::Format_RGB32);
        part.fill(Qt::white);
        back->render(&part);
        QVERIFY(back->DisplayedCaption().size() < 100); // cut to the object's width
        const QString pdf = PrintFirst(QStringLiteral("hostile.pdf"));
        // The printed file and its extracted text stay small whatever the caption's length.
        QVERIFY(QFileInfo(pdf).size() < 1000000);
        QVERIFY(CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).size() < 1000);
        // The bytes match the ones saved, so the caption and the depth are stored uncut.
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), bytes);
        QVERIFY2(clock.elapsed() < 10000, "linear in the caption, not minutes");
    }

    void lettersPrintAsCharactersAndOutlinesWhereTheDesignShowsThem()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(20, 10, 200, 80));
        text->SetSurfaceType(TZRivadErur::stNormal);
        text->SetOutlineStyle(TPen::psClear);
        // The outline is cleared and a 3-pixel shadow is added, so the comparison covers letters
        // and shadow together.
        text->SetShadowDepth(3);
        const QImage screen = Render(*text);
        const QString pdf = PrintFirst(QStringLiteral("text.pdf"));
        // Plain letters and their shadow are characters on paper, never a picture.
        QVERIFY(PdfImages(pdf).isEmpty());
        QVERIFY(CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Text")));
        QVERIFY(InkMismatch(screen, PrintedObject(pdf, text->geometry()), 64) < 0.1); // black letters, not the grey shadow
    }

    // The outline is drawn in fine steps of its own: on paper it lies where the screen shows it,
    // as wide, on the first label and on those drawn again.
    void theOutlinePrintsAsWideAsItShows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("mismatch"); // a hairline scaled up from the screen matches loosely
        QTest::newRow("1 pixel") << 1 << 0.6;
        QTest::newRow("4 pixels") << 4 << 0.2;
    }
    void theOutlinePrintsAsWideAsItShows()
    {
        QFETCH(int, width);
        QFETCH(double, mismatch);
        TZRivadErur *text = Add<TZRivadErur>(QRect(20, 10, 200, 80));
        text->SetSurfaceType(TZRivadErur::stBrushTransparent);
        text->SetOutlineWidth(width);
        const QImage screen = Render(*text);
        const QString pdf = dir.filePath(QStringLiteral("outline.pdf"));
        // Positions 0 and 1 are printed; the loop below checks columns 0 and 1 of the first row.
        QVERIFY(PrintPositions(*panel, pdf, {0, 1}));
        auto ink = [](const QImage &image) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        // Each screen pixel covers 300/96 = 3.125 dots on each axis, about 9.77 dots in all: 200
        // dark pixels should become about 1,953 dark dots, and the print passes within 25% of
        // that.
        const double shownInk = ink(screen) * (300.0 / 96) * (300.0 / 96);
        // At least 1,000 expected dots, so the 25% margin cannot be met by an almost empty
        // drawing.
        QVERIFY(shownInk > 1000);
        for (const int column : {0, 1}) {
            const QImage printed = PrintedObject(pdf, text->geometry(), column);
            QVERIFY2(qAbs(ink(printed) - shownInk) < shownInk * 0.25, qPrintable(QStringLiteral("%1 dots of ink printed, %2 shown").arg(ink(printed)).arg(shownInk)));
            QVERIFY(InkMismatch(screen, printed, 128) < mismatch);
        }
    }

    // The gradient or texture shows through the letters as it lies over the whole object: the
    // colour of every pixel well inside a letter is the surface's colour at that point.
    void theSurfaceFillsTheLettersWhereItLies_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("printed");
        QTest::newRow("gradient to the right, printed") << int(TZRivadErur::stGradientFill) << int(TZRivadErur::gdRight) << QSize(200, 80) << true;
        QTest::newRow("gradient upwards, printed") << int(TZRivadErur::stGradientFill) << int(TZRivadErur::gdUp) << QSize(200, 80) << true;
        QTest::newRow("texture, printed") << int(TZRivadErur::stBrushImage) << 0 << QSize(200, 80) << true;
        // Larger than a surface picture is built: the smaller picture is stretched over the object.
        QTest::newRow("gradient on a huge object, shown") << int(TZRivadErur::stGradientFill) << int(TZRivadErur::gdRight) << QSize(12000, 500) << false;
    }
    void theSurfaceFillsTheLettersWhereItLies()
    {
        QFETCH(int, surface);
        QFETCH(int, direction);
        QFETCH(QSize, size);
        QFETCH(bool, printed);
        TZRivadErur *text = Add<TZRivadErur>(QRect(QPoint(20, 10), size));
        text->SetOutlineStyle(TPen::psClear);
        text->SetGradientFromColor(clRed);
        text->SetGradientToColor(clLime);
        text->SetFillDirection(TZRivadErur::TFillDirection(direction));
        // Only the huge case is taller than 100 pixels: a 320-point font and forty M's spread
        // letters across the whole 12,000-pixel width, so the gradient is also sampled far from
        // the left edge.
        if (size.height() > 100) {
            text->Font()->SetSize(320);
            text->SetCaption(QString(40, u'M')); // letters across the whole object
        }
        QImage tile(32, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) tile.setPixel(x, y, x < 16 ? (y < 16 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) : (y < 16 ? qRgb(0, 160, 0) : qRgb(255, 200, 0)));
        text->SetSurfaceType(TZRivadErur::TSurfaceType(surface));
        if (surface == TZRivadErur::stBrushImage) text->Image()->SetImage(tile);
        text->resize(size); // a transparent, borderless text shrinks its height to its letters
        // The size is read after the resize, because the height may have shrunk; the expected
        // colours use this actual size.
        const QSizeF object = text->size();

        // The surface's colour at a point of the object, in its pixels.
        auto expected = [&](QPointF at) {
            // The texture repeats every 32 pixels from the object's corner.
            if (surface == TZRivadErur::stBrushImage) return QColor(tile.pixel(int(at.x()) % 32, int(at.y()) % 32));
            // Right: red at the left to lime at the right, so at x 50 of 200 toward is 0.25 and
            // red 0.75, giving (191, 64, 0). Up: red equals y over the height, so the top is lime
            // and the bottom red.
            const double toward = direction == TZRivadErur::gdRight ? at.x() / object.width() : at.y() / object.height();
            const double red = direction == TZRivadErur::gdUp ? toward : 1 - toward; // up: lime at the top
            return QColor(qRound(255 * red), qRound(255 * (1 - red)), 0);
        };
        // The first label draws its letters as text, the later ones from the glyphs they were
        // shaped into; both must show the surface.
        QList<QImage> seen;
        double dotsPerPixel = 1;
        if (printed) {
            QList<int> all;
            // The same object is printed at thirty positions.
            for (int i = 0; i < 30; ++i) all << i;
            const QString pdf = dir.filePath(QStringLiteral("surface.pdf"));
            QVERIFY(PrintPositions(*panel, pdf, all));
            // The surface picture is in the file once for the whole sheet, the letters are characters.
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Exactly one embedded image serves the thirty labels, and the caption is extracted
            // thirty times as text.
            QCOMPARE(file.readAll().count("/Subtype /Image"), 1);
            QCOMPARE(CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).count(QStringLiteral("Text")), 30);
            seen = {PrintedObject(pdf, text->geometry(), 0), PrintedObject(pdf, text->geometry(), 1)};
            // This factor converts sample points from dots back to object pixels; it stays 1 when
            // screen renders are checked.
            dotsPerPixel = 300.0 / 96;
        } else {
            // Two renders of the same object are checked the same way as the two printed labels.
            seen = {Render(*text), Render(*text)};
        }
        for (const QImage &label : seen) {
            // White means bright and roughly neutral, with grey above 235 and red within 20 of
            // blue, so pale yellow or lime from the surface is not taken for background.
            auto isWhite = [&](int x, int y) { return qGray(label.pixel(x, y)) > 235 && qAbs(qRed(label.pixel(x, y)) - qBlue(label.pixel(x, y))) < 20; };
            int inside = 0, wrong = 0;
            // The neighbourhood half-width is ceil(3.125) = 4 dots on paper and 1 pixel on screen.
            const int margin = qCeil(dotsPerPixel);
            for (int y = margin; y < label.height() - margin; ++y)
                for (int x = margin; x < label.width() - margin; ++x) {
                    bool interior = true;
                    for (int dy = -margin; dy <= margin && interior; ++dy)
                        for (int dx = -margin; dx <= margin && interior; ++dx) interior = !isWhite(x + dx, y + dy);
                    // The dot's centre, in object pixels, is where expected is evaluated.
                    const QPointF at = QPointF(x + 0.5, y + 0.5) / dotsPerPixel;
                    const QColor want = expected(at), got(label.pixel(x, y));
                    // Where two tiles of a texture meet, the seam is smoothed.
                    bool seam = false;
                    for (const QPointF step : {QPointF(1, 0), QPointF(0, 1)})
                        seam = seam || (surface == TZRivadErur::stBrushImage && (expected(at + step) != want || expected(at - step) != want));
                    if (!interior || seam) continue;
                    ++inside;
                    // A pixel is wrong when any of its channels differs from the surface colour by
                    // more than 12.
                    wrong += qMax(qAbs(want.red() - got.red()), qMax(qAbs(want.green() - got.green()), qAbs(want.blue() - got.blue()))) > 12;
                }
            // More than 2,000 interior points must be found, and fewer than 2% of them may be
            // wrong.
            QVERIFY2(inside > 2000, qPrintable(QString::number(inside)));
            QVERIFY2(wrong < inside / 50, qPrintable(QStringLiteral("%1 of %2 pixels unlike the surface").arg(wrong).arg(inside)));
        }
    }

    // --- its dialog

    void theDialogFitsTheSampleToTheTextAndStepsTheFont()
    {
        TZRivadErur text;
        TRivadErurProperties dialog(text);
        // The sample's width before typing; it must grow once the caption is longer.
        const int before = dialog.Sample->Width();
        QTest::keyClicks(dialog.CaptionText, QStringLiteral(" and more"));
        QCOMPARE(dialog.Sample->Caption(), QStringLiteral("Text and more"));
        // QTRY_VERIFY keeps processing events until the condition holds, so the sample may resize
        // after the key clicks return.
        QTRY_VERIFY(dialog.Sample->Width() > before);
        QVERIFY(dialog.Sample->Width() >= QFontMetrics(dialog.Sample->Font()->ToQFont()).horizontalAdvance(QStringLiteral("Text and more")));

        // Sets the sample's font size, clicks one of the quick-change buttons and returns the
        // resulting size.
        auto step = [&](int from, bool up) {
            dialog.Sample->Font()->SetSize(from);
            QTest::mouseClick(up ? dialog.RapidChangeFontSize->UpButton : dialog.RapidChangeFontSize->DownButton, Qt::LeftButton);
            return dialog.Sample->Font()->Size();
        };
        // From the asserts: 12 steps down to 7 and 148 steps up to 153, while 10 does not step
        // down and 150 does not step up.
        QCOMPARE(step(12, false), 7);
        QCOMPARE(step(10, false), 10);
        QCOMPARE(step(148, true), 153);
        QCOMPARE(step(150, true), 150);

        // The combo's indexes are used as surface-type values; a transparent surface hides the
        // fill, image and font-colour panels.
        dialog.SurfaceTypeCombo->setCurrentIndex(TZRivadErur::stBrushTransparent);
        QVERIFY(dialog.FillPanel->isHidden() && dialog.ImagePanel->isHidden() && dialog.FontcolorPanel->isHidden());
        dialog.SurfaceTypeCombo->setCurrentIndex(TZRivadErur::stNormal);
        QVERIFY(!dialog.FontcolorPanel->isHidden());
    }

    void okNeedsSomeTextAndCopiesBack()
    {
        TZRivadErur *text = Add<TZRivadErur>(QRect(0, 0, 142, 80));
        int changes = 0;
        // Counts the panel's label-changed signals; accepting the dialog must raise at least one.
        QObject::connect(panel.get(), &TZBasePanel::LabelChangedEvent, panel.get(), [&] { ++changes; });
        bool refused = false;
        // The driver runs while the dialog is open, inside the ShowProperties call below.
        SetDialogDriver([&](QDialog &opened) {
            auto &dialog = static_cast<TRivadErurProperties &>(opened);
            dialog.CaptionText->clear();
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
            // OK with an empty caption must leave the dialog unaccepted and show exactly that one
            // message.
            refused = dialog.result() != QDialog::Accepted && messages == QStringList{QStringLiteral("Please enter some text")};
            QTest::keyClicks(dialog.CaptionText, QStringLiteral("Sale"));
            dialog.ShadowOrientationCombo->setCurrentIndex(TZRivadErur::sdDown);
            dialog.ShadowDepthSpinner->setValue(5);
            dialog.SurfaceTypeCombo->setCurrentIndex(TZRivadErur::stNormal);
            dialog.FontColorButton->SetColor(clMaroon);
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
        });
        text->ShowProperties();
        QVERIFY(refused);
        QCOMPARE(text->Caption(), QStringLiteral("Sale"));
        QCOMPARE(text->ShadowOrientation(), TZRivadErur::sdDown);
        QCOMPARE(text->ShadowDepth(), 5);
        QCOMPARE(text->SurfaceType(), TZRivadErur::stNormal);
        QCOMPARE(text->Font()->Color(), TColor(clMaroon));
        QVERIFY(changes > 0);

        text->setObjectName(QStringLiteral("Kept"));
        // These bytes are taken before the cancelled edit; Cancel must leave every stored property
        // unchanged.
        const QByteArray before = TZLabelObjectFiler::ObjectListBytes({text});
        SetDialogDriver([](QDialog &opened) {
            auto &dialog = static_cast<TRivadErurProperties &>(opened);
            QTest::keyClicks(dialog.CaptionText, QStringLiteral("!!!"));
            dialog.SurfaceTypeCombo->setCurrentIndex(TZRivadErur::stGradientFill);
            QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        });
        text->ShowProperties();
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({text}), before);
    }

    void theSymbolSelectorSetsTheTextAndItsFont()
    {
        TZRivadErur text;
        TRivadErurProperties dialog(text);
        SetDialogDriver([](QDialog &opened) {
            auto &picker = static_cast<TGetSymbol &>(opened);
            QCOMPARE(picker.windowTitle(), QStringLiteral("Symbol Selector"));
            // Row 'J' - 32 selects J, so the list's rows begin at character code 32.
            picker.SymbolList->setCurrentRow('J' - 32);
            QTest::mouseClick(picker.OkButton, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.SelectSymbolbutton, Qt::LeftButton);
        QCOMPARE(dialog.CaptionText->text(), QStringLiteral("J"));
        QCOMPARE(dialog.Sample->Caption(), QStringLiteral("J"));
        // Picking a symbol also switches the sample's font to the picker's symbol font.
        QCOMPARE(dialog.Sample->Font()->Name(), QStringLiteral("Wingdings"));
    }

    void theToolsCreateAndEditBothObjects()
    {
        TPanelDriver driver;
        // Fills in whichever properties dialog the tool opens and accepts it.
        SetDialogDriver([](QDialog &opened) {
            if (auto *text = qobject_cast<TRivadErurProperties *>(&opened)) {
                text->CaptionText->setText(QStringLiteral("Hi"));
                QTest::mouseClick(text->OkButton, Qt::LeftButton);
            } else if (auto *circle = qobject_cast<TRoruveVezeProperties *>(&opened)) {
                circle->CaptionText->setText(QStringLiteral("ROUND"));
                QTest::mouseClick(circle->OkButton, Qt::LeftButton);
            }
        });
        // Draw takes the panel state as the tool and the rectangle to drag out; qobject_cast gives
        // null if the new object is not a display text.
        auto *text = qobject_cast<TZRivadErur *>(driver.Draw(psRivadErur, QRect(10, 10, 100, 40)));
        QVERIFY(text);
        QCOMPARE(text->Caption(), QStringLiteral("Hi"));
        // After an object is created, the panel returns to the pointing state.
        QCOMPARE(driver.panel->PanelState(), psPointing);
        QVERIFY(driver.panel->HasComplexObjects());
        auto *circle = qobject_cast<TZPRoruveVeze *>(driver.Draw(psRoruveVeze, QRect(120, 5, 80, 80)));
        QVERIFY(circle);
        QCOMPARE(circle->Caption(), QStringLiteral("ROUND"));
        QCOMPARE(driver.panel->PanelState(), psPointing);
    }

    void aClickMakesADisplayTextThatShowsItsWholeText()
    {
        TPanelDriver driver;
        SetDialogDriver([](QDialog &opened) {
            auto &dialog = static_cast<TRivadErurProperties &>(opened);
            dialog.CaptionText->setText(QStringLiteral("Display"));
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
        });
        driver.panel->SetPanelState(psRivadErur);
        // A press and a release at the same point, with no drag.
        driver.Press(QPoint(20, 10));
        driver.Release(QPoint(20, 10));
        auto *text = qobject_cast<TZRivadErur *>(driver.panel->Objects().value(0));
        QVERIFY(text);
        // grab() paints the object, which lays out its caption before DisplayedCaption is read.
        text->grab();
        QCOMPARE(text->DisplayedCaption(), QStringLiteral("Display"));
    }

    // --- text on a circle

    void theArcLaysOutAsItsTableSays_data()
    {
        // Per row: six letters on a full circle span 355 degrees in steps of 355/6, and five
        // letters span 360 in steps of 72; five letters on an open half take four 45-degree steps
        // over 180; one letter on a quarter gets the whole 90.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("span");
        QTest::addColumn<float>("step");
        QTest::newRow("six on a circle") << QStringLiteral("ABCDEF") << int(TZPRoruveVeze::dg360) << int(TZPRoruveVeze::dg180)
                                         << 355 << 355.0f / 6;
        QTest::newRow("five on a circle") << QStringLiteral("ABCDE") << int(TZPRoruveVeze::dg360) << int(TZPRoruveVeze::dg180)
                                          << 360 << 72.0f;
        QTest::newRow("open half") << QStringLiteral("ABCDE") << int(TZPRoruveVeze::dg180) << int(TZPRoruveVeze::dg180) << 180
                                   << 45.0f;
        QTest::newRow("one on a quarter") << QStringLiteral("A") << int(TZPRoruveVeze::dg90) << int(TZPRoruveVeze::dg90) << 90
                                          << 90.0f;
    }
    void theArcLaysOutAsItsTableSays()
    {
        QFETCH(QString, caption);
        QFETCH(int, degrees);
        QFETCH(int, start);
        QFETCH(int, span);
        QFETCH(float, step);
        TZPRoruveVeze circle;
        circle.SetCaption(caption);
        circle.SetDegrees(TZPRoruveVeze::TDegrees(degrees));
        circle.SetStartingVector(TZPRoruveVeze::TDegrees(start));
        QCOMPARE(circle.SpanDegrees(), span);
        QCOMPARE(circle.StepDegrees(), step);
    }

    void aHalfArcArchesFromTheLeftOverTheTop()
    {
        TZPRoruveVeze circle;
        circle.SetBounds(0, 0, 200, 120);
        circle.SetCaption(QStringLiteral("ABCDE"));
        circle.SetDegrees(TZPRoruveVeze::dg180);
        circle.SetStartingVector(TZPRoruveVeze::dg180);
        const QFontMetrics metrics(circle.Font()->ToQFont());
        // Worked through: if the line height h were 18, then cy = 102 and r = min(100, 102) - 4 -
        // 18 = 78, which places A at (22, 102), C at (100, 24) and E at (178, 102).
        const int h = metrics.height(), cy = 120 - h, r = qMin(100, cy) - 4 - h;
        const auto placed = circle.PlacedCharacters();
        QCOMPARE(placed.size(), 5);
        QCOMPARE(placed[0].character, QStringLiteral("A"));
        QCOMPARE(placed[0].at, QPoint(100 - r, cy));   // the left end
        QCOMPARE(placed[2].at, QPoint(100, cy - r));   // the top
        QCOMPARE(placed[4].at, QPoint(100 + r, cy));   // the right end, exactly
        // Rotations are in tenths of a degree: 900 is a quarter turn and 2700 three quarters.
        QCOMPARE(placed[0].tenths, 900);               // standing on the circle at the left
        QCOMPARE(placed[2].tenths, 0);
        QCOMPARE(placed[4].tenths, 2700);
    }

    void aSingleCharacterStandsAtTheEndOfAnOpenArcAndTheStartOfACircle()
    {
        TZPRoruveVeze circle;
        circle.SetBounds(0, 0, 200, 200);
        circle.SetCaption(QStringLiteral("X"));
        circle.SetDegrees(TZPRoruveVeze::dg180);
        circle.SetStartingVector(TZPRoruveVeze::dg90); // from the top, clockwise to the bottom
        // On a half arc starting from the top, the single letter stands at the arc's end, below
        // the centre; on a full circle it stands at the start, above the centre on the vertical.
        QCOMPARE(circle.PlacedCharacters().value(0).at.y() > 100, true);
        circle.SetDegrees(TZPRoruveVeze::dg360);
        QCOMPARE(circle.PlacedCharacters().value(0).at.y() < 100, true);
        QCOMPARE(circle.PlacedCharacters().value(0).at.x(), 100);
    }

    void mirroringTurnsAngledLettersInwardOnly()
    {
        TZPRoruveVeze circle;
        circle.SetBounds(0, 0, 160, 160);
        const auto plain = circle.PlacedCharacters();
        circle.SetMirror(true);
        const auto mirrored = circle.PlacedCharacters();
        // Mirroring reverses the character order and turns each angled letter by half a turn, 1800
        // tenths.
        QCOMPARE(mirrored.first().character, QString(circle.Caption().back()));
        QCOMPARE((mirrored.first().tenths + 1800) % 3600, plain.first().tenths % 3600);
        circle.SetDrawLettersAngled(false);
        circle.SetMirror(false);
        const auto upright = circle.PlacedCharacters();
        circle.SetMirror(true);
        const auto uprightMirrored = circle.PlacedCharacters();
        // Upright letters are unaffected: the mirrored and plain lists hold the same characters at
        // the same points.
        QCOMPARE(uprightMirrored.size(), upright.size());
        for (int i = 0; i < upright.size(); ++i) {
            QCOMPARE(uprightMirrored[i].character, upright[i].character);
            QCOMPARE(uprightMirrored[i].at, upright[i].at);
        }
    }

    void charactersOutsideTheObjectAreLeftOut()
    {
        TZPRoruveVeze circle;
        circle.SetBounds(0, 0, 20, 12); // the radius goes negative: points fall outside
        const auto placed = circle.PlacedCharacters();
        // Fewer characters are placed than the caption holds, and every placed point lies inside
        // the 20 by 12 bounds.
        QVERIFY(placed.size() < circle.Caption().size());
        for (const auto &p : placed) QVERIFY(QRect(0, 0, 20, 12).contains(p.at));
        circle.SetCaption(QString());
        QVERIFY(circle.PlacedCharacters().isEmpty());
        // An empty caption places nothing, yet the object still paints.
        QVERIFY(!Render(circle).isNull());
    }

    void circleTextPrintsAsRealCharactersWhereTheDesignShowsThem()
    {
        TZPRoruveVeze *circle = Add<TZPRoruveVeze>(QRect(20, 2, 90, 90));
        circle->Font()->SetSize(12);
        const QImage screen = Render(*circle);
        const QString pdf = PrintFirst(QStringLiteral("circle.pdf"));
        const QString text = CommandOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The extracted text must contain each of A to L, and no picture may be embedded.
        for (const QChar c : QStringLiteral("ABCDEFGHIJKL")) QVERIFY2(text.contains(c), qPrintable(text));
        QVERIFY(PdfImages(pdf).isEmpty());
        // The circle is held to a looser match, 0.3, than the display text's 0.1.
        QVERIFY(InkMismatch(screen, PrintedObject(pdf, circle->geometry()), 128) < 0.3);
    }

    void theCircleDialogWorksTheSample()
    {
        TZPRoruveVeze *circle = Add<TZPRoruveVeze>(QRect(0, 0, 120, 120));
        SetDialogDriver([](QDialog &opened) {
            auto &dialog = static_cast<TRoruveVezeProperties &>(opened);
            // The bars start at 4 and 2 for a new object; moving the degrees bar to 2 reads 180
            // degrees, and moving the angle bar to 1 sets dg90 on the sample at once.
            QCOMPARE(dialog.DegreesBar->value(), 4);
            QCOMPARE(dialog.StartingAngleBar->value(), 2);
            dialog.DegreesBar->setValue(2);
            QCOMPARE(dialog.DegreesLabel->text(), QStringLiteral("180 degrees"));
            dialog.StartingAngleBar->setValue(1);
            QCOMPARE(dialog.Sample->StartingVector(), TZPRoruveVeze::dg90);
            dialog.cbMirrored->setChecked(true);
            // Eight zoom-out clicks reach 50%, and one zoom-in click then gives 60%.
            for (int i = 0; i < 8; ++i) QTest::mouseClick(dialog.ZoomMinusButton, Qt::LeftButton);
            QCOMPARE(dialog.ZoomLabel->text(), QStringLiteral("50%"));
            QTest::mouseClick(dialog.ZoomPlusButton, Qt::LeftButton);
            QCOMPARE(dialog.ZoomLabel->text(), QStringLiteral("60%"));
            dialog.CaptionText->setText(QStringLiteral("ON A CURVE"));
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
        });
        circle->ShowProperties();
        QCOMPARE(circle->Degrees(), TZPRoruveVeze::dg180);
        QCOMPARE(circle->StartingVector(), TZPRoruveVeze::dg90);
        QVERIFY(circle->Mirror());
        QCOMPARE(circle->Caption(), QStringLiteral("ON A CURVE"));
        QCOMPARE(circle->size(), QSize(120, 120)); // the sample's zoom does not reach the object
    }

    // A million characters from a file: the arc takes the characters drawn on a line, the file
    // keeps them all.
    void aHostileCircleCaptionIsDrawnBoundedAndSavedWhole()
    {
        TZPRoruveVeze *circle = Add<TZPRoruveVeze>(QRect(0, 0, 120, 120));
        circle->SetDegrees(TZPRoruveVeze::dg360);
        // 200,000 copies of five characters make exactly 1,000,000.
        circle->SetCaption(QStringLiteral("Ring ").repeated(200000));
        circle->setObjectName(QStringLiteral("Round"));
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({circle});
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        auto *back = ReadBack<TZPRoruveVeze>(bytes, owner, other);
        QVERIFY(back);
        back->setObjectName(QStringLiteral("Round"));
        QCOMPARE(back->Caption().size(), 1000000);
        // Only kMostCharactersDrawn characters are placed on the arc, though the caption read back
        // is whole.
        QCOMPARE(back->PlacedCharacters().size(), kMostCharactersDrawn);
        QVERIFY(!Render(*back).isNull());
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), bytes);
    }

    void circleTextIsStoredWholeAndComesBack()
    {
        TZPRoruveVeze *circle = Add<TZPRoruveVeze>(QRect(0, 0, 120, 120));
        circle->SetCaption(QString());
        circle->SetDegrees(TZPRoruveVeze::dg270);
        circle->setObjectName(QStringLiteral("Round"));
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({circle});
        qsizetype at = 0;
        // Each name must appear with its length byte after the previous name, so they are written
        // in this order with Caption last; a missing name gives -1 and fails.
        for (const char *name : {"StartingVector", "Degrees", "Font.Color", "Mirror", "DrawLettersAngled", "BorderStyle",
                                 "ControlTransparent", "BGColor", "Caption"}) {
            // The search starts from the last match, so an earlier occurrence cannot satisfy a
            // later name.
            const qsizetype next = bytes.indexOf(QByteArray(1, char(qstrlen(name))) + name, at);
            QVERIFY2(next > at, name);
            at = next;
        }
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        auto *back = ReadBack<TZPRoruveVeze>(bytes, owner, other);
        QVERIFY(back);
        back->setObjectName(QStringLiteral("Round"));
        QCOMPARE(back->Caption(), QString());
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), bytes);
    }
};

QTEST_MAIN(TestEffectText)
#include "tst_effecttext.moc"
