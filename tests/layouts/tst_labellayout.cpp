/*
 * Unit tests for the label-layout module: the default layout's single-precision values, where each
 * label lands given margins, pitches and gutters, the conversion between the editable fields type
 * and the stored record, the exact-match paper and outline codes, and the stock art pictures.
 * TwoByTwo builds a layout with fixed margins and pitches so that every expected position can be
 * written as a plain sum. The slots share no state.
 */
#include "layouts/labellayout.h"
#include "layouts/stockart.h"

#include <QtTest>

class TestLabelLayout : public QObject
{
    Q_OBJECT

    static LabelLayout TwoByTwo(int across, int down, double hGutter, double vGutter)
    {
        // Only the counts and gutters come from the caller; left margin 0.5, top margin 0.25 and
        // pitches 3.0 by 2.0 are fixed, so column c starts at 0.5 + 3.0 * c before any gutter.
        LabelLayout l;
        l.NumberAcross = across;
        l.NumberDown = down;
        l.LeftMargin = 0.5;
        l.TopMargin = 0.25;
        l.HorizontalPitch = 3.0;
        l.VerticalPitch = 2.0;
        l.HorizontalGutter = hGutter;
        l.VerticalGutter = vGutter;
        return l;
    }

private slots:
    void theDefaultLayoutIsAvery5160InSinglePrecision()
    {
        const TLayoutFields d = DefaultLayout();
        QCOMPARE(d.TemplateName, QStringLiteral("Avery 5160 Address"));
        // QCOMPARE on floats is fuzzy, so the exact double compares below are what pin the stored
        // values to the nearest single rather than the decimal.
        QCOMPARE(d.LabelWidth, 2.65f);
        QCOMPARE(double(d.LabelWidth), 2.6500000953674316); // 2.6500001 as a single
        QCOMPARE(double(d.LeftMargin), 0.18799999356269836);
        QCOMPARE(double(d.HorizontalPitch), 2.7650001049041748);
        QCOMPARE(double(d.VerticalPitch), 1.0099999904632568);
        // Three across by ten down; LabelsPerPage on the stored record must give the same product.
        QCOMPARE(d.NumberAcross * d.NumberDown, 30);
        QCOMPARE(d.ToRecord().LabelsPerPage(), 30);
        QCOMPARE(d.PaperSize, QStringLiteral("LTR"));
        QCOMPARE(d.LabelShape, QStringLiteral("RR"));
        QCOMPARE(d.Category, QStringLiteral("ADDRESS/SHIPPING LABELS"));
        QVERIFY(d.ArtName.isEmpty());
    }

    void positionsFollowMarginsPitchesAndGutters_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<double>("gutter");
        QTest::addColumn<int>("col");
        QTest::addColumn<double>("x");
        // By these rows the gutter is added to each column from across / 2 on (integer division):
        // with 3 across, columns 1 and 2 move; with 1 across, 0 / 2 is 0, so the only column moves
        // too.
        QTest::newRow("two across, first column") << 2 << 0.25 << 0 << 0.5;
        QTest::newRow("two across, second column moves") << 2 << 0.25 << 1 << 0.5 + 3.0 + 0.25;
        QTest::newRow("three across, middle column moves") << 3 << 0.25 << 1 << 0.5 + 3.0 + 0.25;
        QTest::newRow("three across, last column moves") << 3 << 0.25 << 2 << 0.5 + 6.0 + 0.25;
        QTest::newRow("one across, the only column moves") << 1 << 0.25 << 0 << 0.75;
        QTest::newRow("no gutter") << 2 << 0.0 << 1 << 3.5;
        // A negative gutter counts as none: column 1 lands at 0.5 + 3.0 = 3.5, as in the no-gutter
        // row.
        QTest::newRow("negative gutter ignored") << 2 << -0.25 << 1 << 3.5;
    }
    void positionsFollowMarginsPitchesAndGutters()
    {
        QFETCH(int, across);
        QFETCH(double, gutter);
        QFETCH(int, col);
        QFETCH(double, x);
        // Row 0 with no vertical gutter, so y is just the top margin.
        const QPointF p = LabelPosition(TwoByTwo(across, 4, gutter, 0), col, 0);
        QCOMPARE(p.x(), x);
        QCOMPARE(p.y(), 0.25);
    }

    void theVerticalGutterMovesTheLowerHalfOfTheRows()
    {
        const LabelLayout l = TwoByTwo(2, 4, 0, 0.5);
        // With 4 down the gutter starts at row 4 / 2 = 2: row 1 has only one pitch added, rows 2
        // and 3 also get the 0.5.
        QCOMPARE(LabelPosition(l, 0, 1).y(), 0.25 + 2.0);
        QCOMPARE(LabelPosition(l, 0, 2).y(), 0.25 + 4.0 + 0.5);
        QCOMPARE(LabelPosition(l, 0, 3).y(), 0.25 + 6.0 + 0.5);
    }

    void theStoredFormCutsTextsAndWidensFloats()
    {
        TLayoutFields f = DefaultLayout();
        // Over-long texts are cut to the record's widths: 60 characters of name, 25 of category
        // and 12 of art name.
        f.TemplateName = QString(70, u'N');
        f.Category = QString(30, u'C');
        f.ArtName = QStringLiteral("AV5766.BMP_EXTRA");
        const LabelLayout r = f.ToRecord();
        QCOMPARE(r.TemplateName.size(), 60);
        QCOMPARE(r.Category.size(), 25);
        QCOMPARE(r.ArtName, QStringLiteral("AV5766.BMP_E"));
        // The record widens the single to a double, so it holds the single's value, not 2.65.
        QCOMPARE(r.LabelWidth, double(2.65f));

        // Reading back narrows true doubles to singles, while the gutters, held as doubles on both
        // sides, come back unchanged.
        LabelLayout fromFile = r;
        fromFile.LabelWidth = 2.65;
        fromFile.HorizontalGutter = 0.1; // gutters stay doubles
        const TLayoutFields back = TLayoutFields::FromRecord(fromFile);
        QCOMPARE(back.LabelWidth, 2.65f);
        QCOMPARE(back.HorizontalGutter, 0.1);
    }

    void codesSelectPaperAndOutlineExactly()
    {
        // Codes match exactly and case-sensitively: the lower-case forms find nothing.
        QCOMPARE(FindPaperSize(QStringLiteral("A4L"))->paperNumber, 9);
        QVERIFY(FindPaperSize(QStringLiteral("A4L"))->landscape);
        QCOMPARE(FindPaperSize(QStringLiteral("A5"))->paperNumber, 11);
        QVERIFY(!FindPaperSize(QStringLiteral("ltr")));
        QCOMPARE(*ShapeFromCode(QStringLiteral("EL")), lsEllipse);
        QCOMPARE(*ShapeFromCode(QStringLiteral("SR")), lsRectangle);
        QVERIFY(!ShapeFromCode(QStringLiteral("rr")));
    }

    void everyStockArtPictureIsCarried()
    {
        // Each stock art name must have its own PNG resource under :/stockart/.
        QCOMPARE(StockArtNames().size(), 25);
        for (const QString &name : StockArtNames())
            QVERIFY2(!QImage(QStringLiteral(":/stockart/%1.png").arg(name)).isNull(), qPrintable(name));
    }

    void stockArtBecomesALightGreySilhouette()
    {
        // Every third pixel is sampled with alpha masked off; only white and the 0xC0C0C0 grey may
        // appear.
        const QImage art = StockArtPicture(QStringLiteral("av5824.bmp"), 444, 444);
        QCOMPARE(art.size(), QSize(444, 444));
        QSet<QRgb> colours;
        for (int y = 0; y < art.height(); y += 3)
            for (int x = 0; x < art.width(); x += 3) colours.insert(art.pixel(x, y) & 0xFFFFFF);
        QCOMPARE(colours, QSet<QRgb>({0xFFFFFF, 0xC0C0C0}));
    }

    void missingArtGivesAWhitePicture()
    {
        // An unknown name still gives a picture of the asked size, filled white.
        const QImage art = StockArtPicture(QStringLiteral("NOSUCH.BMP"), 254, 96);
        QCOMPARE(art.size(), QSize(254, 96));
        QCOMPARE(art.pixel(100, 50) & 0xFFFFFF, 0xFFFFFFu);
    }
};

QTEST_GUILESS_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
