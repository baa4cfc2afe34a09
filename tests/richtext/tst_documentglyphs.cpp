#include "richtext/documentglyphs.h"
#include "richtext/richtextengine.h"
#include "richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QtTest>

namespace {
constexpr qreal kWidth = 240;
constexpr int kScale = 3; // finer than the screen, so that a glyph out of place shows

// The document drawn onto white at three times its size, by the given routine.
template <class Draw> QImage Drawn(QTextDocument &document, Draw draw)
{
    QImage image(QSize(qCeil(kWidth), qCeil(document.size().height())) * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    draw(painter);
    return image;
}

QImage DrawnByTheDocument(QTextDocument &document)
{
    return Drawn(document, [&](QPainter &painter) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
    });
}

// The pixels where two pictures of the same size clearly differ.
int Unlike(const QImage &a, const QImage &b)
{
    int unlike = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            unlike += qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))) > 64;
        }
    return unlike;
}

int Ink(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 200;
    return ink;
}
} // namespace

class TestDocumentGlyphs : public QObject
{
    Q_OBJECT

private slots:
    // Drawn from its glyphs, a document looks as it does drawn by itself: every run in its place
    // and colour, highlights behind, rules where its fonts put them.
    void theGlyphsDrawTheDocumentAsItDrawsItself_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        const QByteArray fonts = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                                 "{\\colortbl ;\\red200\\green0\\blue0;\\red255\\green255\\blue0;}";
        QTest::newRow("two fonts, colour, bold and italic")
            << fonts + "\\pard\\qc\\f0\\fs28\\b Tessaly\\b0  \\cf1 Rich\\cf0  Text\\par\\pard\\f1\\fs20 The quick brown fox, \\i twice\\i0 .}";
        QTest::newRow("underline and strike-through across a wrapped line")
            << fonts + "\\pard\\f1\\fs24 The quick brown fox jumps over the lazy dog, and then \\ul once more for good measure, over the "
                       "line's end\\ulnone  and \\strike struck\\strike0  out.}";
        QTest::newRow("highlight, right and justified paragraphs")
            << fonts + "\\pard\\qr\\f0\\fs20 Right \\highlight2 marked\\highlight0  line\\par\\pard\\qj\\fi360\\sb120\\f1\\fs20 Justified text "
                       "runs from margin to margin on every line but the last of its paragraph, however its words fall.}";
    }
    void theGlyphsDrawTheDocumentAsItDrawsItself()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        document.setDocumentMargin(0);
        ReadRtf(rtf, document);
        // Taken before the document has drawn itself, so that it must lay the document out.
        const std::optional<TDocumentGlyphs> glyphs = DocumentGlyphs(document, QSizeF(kWidth, 1000), Qt::black);
        QVERIFY(glyphs);
        const QImage expected = DrawnByTheDocument(document);
        // A page one line high holds that line's glyphs alone.
        const std::optional<TDocumentGlyphs> firstLine = DocumentGlyphs(document, QSizeF(kWidth, 1), Qt::black);
        QVERIFY(firstLine && !firstLine->runs.isEmpty() && firstLine->runs.size() < glyphs->runs.size());
        const QImage drawn = Drawn(document, [&](QPainter &painter) { DrawDocumentGlyphs(painter, *glyphs); });
        QCOMPARE(drawn.size(), expected.size());
        const int unlike = Unlike(drawn, expected);
        const int ink = Ink(expected);
        QVERIFY(ink > 1000);
        QVERIFY2(unlike <= ink / 100, qPrintable(QStringLiteral("%1 pixels unlike, of %2 inked").arg(unlike).arg(ink)));
    }

    // A document the engine read keeps its glyphs for its page; on a page of another width it
    // takes them again, and draws as the document laid out at that width.
    void aDocumentReadByTheEngineIsDrawnAtTheWidthOfItsPage()
    {
        TRichTextEngine engine(nullptr);
        QTextDocument &document = engine.Load("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 The quick brown "
                                              "fox jumps over the lazy dog, and then once more for good measure.}");
        for (const qreal width : {kWidth, kWidth / 2, kWidth}) {
            const QSize pageTwips(qRound(width * 15), 1440 * 4);
            QImage drawn(QSize(qCeil(kWidth), 400) * kScale, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            {
                QPainter painter(&drawn);
                engine.PaintFirstPage(painter, document, pageTwips, 100 * kScale);
            }
            QCOMPARE(document.textWidth(), width);
            QImage expected(drawn.size(), QImage::Format_RGB32);
            expected.fill(Qt::white);
            {
                QPainter painter(&expected);
                painter.scale(kScale, kScale);
                QAbstractTextDocumentLayout::PaintContext context;
                context.palette.setColor(QPalette::Text, Qt::black);
                document.documentLayout()->draw(&painter, context);
            }
            const int ink = Ink(expected);
            QVERIFY(ink > 1000);
            QVERIFY2(Unlike(drawn, expected) <= ink / 100, qPrintable(QStringLiteral("at width %1").arg(width)));
        }
    }

    // A list, a table or a paragraph background is left to the document's own drawing, which still
    // shows it.
    void whatOnlyTheDocumentKnowsItDrawsItself_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("list") << QStringLiteral("<ul><li>first point</li><li>second point</li></ul>");
        QTest::newRow("table") << QStringLiteral("<table border=1><tr><td>left cell</td><td>right cell</td></tr></table>");
        QTest::newRow("paragraph background") << QStringLiteral("<p style='background-color:yellow'>shaded</p>");
    }
    void whatOnlyTheDocumentKnowsItDrawsItself()
    {
        QFETCH(QString, html);
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setHtml(html);
        document.setTextWidth(kWidth);
        QVERIFY(!DocumentGlyphs(document, QSizeF(kWidth, 1000), Qt::black));
        TRichTextEngine engine(nullptr);
        const QImage drawn = Drawn(document, [&](QPainter &painter) {
            painter.scale(1.0 / kScale, 1.0 / kScale);
            engine.PaintFirstPage(painter, document, QSize(qRound(kWidth * 15), 1440), 100 * kScale);
        });
        QCOMPARE(Ink(drawn), Ink(DrawnByTheDocument(document)));
    }
};

QTEST_MAIN(TestDocumentGlyphs)
#include "tst_documentglyphs.moc"
