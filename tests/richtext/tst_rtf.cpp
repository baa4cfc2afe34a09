/*
 * Tests the RTF reader and writer against QTextDocument. The inputs are preambles and quirks
 * typical of common editors' output, a document written and read back, damaged input, and input
 * built to cost time or memory. Read parses bytes into a fresh document. Runs flattens every
 * block's fragments into text with font, size, weight, style and colours, and Paragraphs gives the
 * block texts, so that tests compare plain values. PeakKilobytes reads the process's peak memory
 * before and after a read.
 */
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>
#include <sys/resource.h>

namespace {
// One run of a read document: its text and what it looks like.
struct TRun
{
    QString text;
    QString family;
    // The size as the format holds it, so a run with no size set reads as 0.
    double points;
    bool bold, italic, underline, strike;
    // An unset foreground or background brush is stored as an invalid QColor, so "no colour"
    // differs from every real colour when compared.
    QColor color, highlight;
};

// One entry per fragment, a stretch of a block sharing one character format, in document order;
// the first font family stands for the run, or an empty string when none is set, and weights from
// Bold up count as bold.
QList<TRun> Runs(const QTextDocument &document)
{
    QList<TRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            runs.append({it.fragment().text(), families.value(0), f.fontPointSize(), f.fontWeight() >= QFont::Bold,
                         f.fontItalic(), f.fontUnderline(), f.fontStrikeOut(),
                         f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color(),
                         f.background().style() == Qt::NoBrush ? QColor() : f.background().color()});
        }
    return runs;
}

// One string per block; input ending in \par leaves a last, empty block, which the expected lists
// include.
QStringList Paragraphs(const QTextDocument &document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) paragraphs << block.text();
    return paragraphs;
}

// The most memory the process has held so far, in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss only grows, so the difference of two readings is how far a step raised the peak,
    // not what it used; on Linux it is given in kilobytes.
    return usage.ru_maxrss;
}

std::unique_ptr<QTextDocument> Read(const QByteArray &rtf)
{
    auto document = std::make_unique<QTextDocument>();
    ReadRtf(rtf, *document);
    return document;
}
} // namespace

class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    void wordPadStyle()
    {
        // A preamble with code page, language, generator group, CRLF line ends, paragraph spacing
        // and hex escapes.
        const auto document = Read(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
            "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
            "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang9 Caf\\'e9 \\b bold\\b0  and \\cf1\\i red\\cf0\\i0\\par\r\n"
            "\\pard\\li720\\f1\\fs32 Second\\tab line\\line broken\\par\r\n}\r\n");
        // \'e9 is é in code page 1252, \tab gives a tab, \line gives the U+2028 line separator,
        // and the closing \par leaves an empty last paragraph.
        QCOMPARE(Paragraphs(*document), QStringList({"Café bold and red", "Second\tline\u2028broken", ""}));
        const QList<TRun> runs = Runs(*document);
        QCOMPARE(runs[0].text, QStringLiteral("Café "));
        QCOMPARE(runs[0].family, QStringLiteral("Calibri"));
        // \fs counts half-points, so \fs22 is 11 points and \fs32 is 16.
        QCOMPARE(runs[0].points, 11.0);
        QCOMPARE(runs[1].text, QStringLiteral("bold"));
        QVERIFY(runs[1].bold);
        // runs[2] is the plain " and " between the bold and the red text.
        QCOMPARE(runs[3].text, QStringLiteral("red"));
        QVERIFY(runs[3].italic);
        QCOMPARE(runs[3].color, QColor(255, 0, 0));
        QCOMPARE(runs[4].family, QStringLiteral("Arial"));
        QCOMPARE(runs[4].points, 16.0);
        const QTextBlock first = document->begin();
        QCOMPARE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Twips become pixels at 96 dpi by dividing by 15 (1440 / 96): \sa200 gives 13.33 and
        // \li720 gives 48.
        QCOMPARE(first.blockFormat().bottomMargin(), 200.0 / 15);
        QCOMPARE(first.next().blockFormat().leftMargin(), 720.0 / 15);
    }

    void wordStyle()
    {
        // Word's long preamble: style sheet, list tables, info, Unicode with fallbacks, fields.
        const auto document = Read(
            "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2"
            "{\\*\\panose 02020603050405020304}Times New Roman;}{\\f37\\fbidi \\fswiss\\fcharset204\\fprq2 Calibri Cyr;}}"
            "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}{\\*\\defchp \\fs22}"
            "{\\stylesheet{\\ql \\li0\\ri0 \\snext0 Normal;}}{\\info{\\author Someone}{\\creatim\\yr2024}}"
            "{\\*\\rsidtbl \\rsid123}\\paperw12240\\paperh15840"
            "\\pard\\plain \\qj \\li0\\ri0\\sa160 \\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\fs24\\insrsid123 "
            "Euro \\u8364\\'80 sign, {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\cf2\\ul link}}} "
            "\\ldblquote quoted\\rdblquote \\emdash  {\\f37\\fs28 \\'cf\\'f0\\'e8}\\par }");
        QCOMPARE(Paragraphs(*document).value(0), QStringLiteral("Euro € sign, link “quoted”— При"));
        const QList<TRun> runs = Runs(*document);
        const auto link = std::find_if(runs.cbegin(), runs.cend(), [](const TRun &r) { return r.text == QStringLiteral("link"); });
        QVERIFY(link != runs.cend());
        QVERIFY(link->underline);
        // \cf2 picks the colour table's third entry, since entry 0 is the empty default before the
        // first semicolon.
        QCOMPARE(link->color, QColor(0, 0, 255));
        QCOMPARE(runs.last().family, QStringLiteral("Calibri Cyr"));
        // The last run comes from the f37 group, whose \fs28 gives 14 points.
        QCOMPARE(runs.last().points, 14.0);
        // \qj makes the paragraph justified; the mask drops any vertical alignment bits.
        QCOMPARE(document->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    }

    void libreOfficeStyle()
    {
        const auto document = Read(
            "{\\rtf1\\ansi\\deff3\\adeflang1025\n{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
            "{\\f3\\fswiss\\fprq2\\fcharset0 Liberation Sans{\\*\\falt Arial};}}\n"
            "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue0;\\red0\\green128\\blue0;}\n"
            "{\\stylesheet{\\s0\\snext0\\ql\\widctlpar\\hyphpar0\\ltrpar\\cf0\\loch\\f3\\fs24 Normal;}}\n"
            "{\\*\\generator LibreOffice/7.4}{\\info}\\formshade\\paperh15840\\paperw12240\n"
            "\\pgndec\\pard\\plain \\s0\\qr\\ri567\\fi-283\\sb113\\ltrpar\\loch\\f3\\fs24"
            "{\\strike\\cf3\\highlight2\\loch struck} {\\scaps small}\\par\n"
            "\\pard\\plain \\s0\\ql\\loch\\f3\\fs24\\'e5t \\u26085\\'3f\\u26412\\'3f\\par}");
        QCOMPARE(Paragraphs(*document), QStringList({"struck small", "åt 日本", ""}));
        const QList<TRun> runs = Runs(*document);
        QCOMPARE(runs[0].text, QStringLiteral("struck"));
        QVERIFY(runs[0].strike);
        // \cf3 is the fourth table entry, green 128, the table again starting with an empty
        // default.
        QCOMPARE(runs[0].color, QColor(0, 128, 0));
        QCOMPARE(runs[0].highlight, QColor(255, 255, 0));
        // The alternative name given in \falt does not become part of the family.
        QCOMPARE(runs[0].family, QStringLiteral("Liberation Sans"));
        const QTextBlockFormat para = document->begin().blockFormat();
        QCOMPARE(para.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // \ri567 gives 37.8 pixels and the negative \fi-283 a hanging first line of about -18.87.
        QCOMPARE(para.rightMargin(), 567.0 / 15);
        QCOMPARE(para.textIndent(), -283.0 / 15);
        QCOMPARE(para.topMargin(), 113.0 / 15);
    }

    void whatWeWriteReadsBackTheSame()
    {
        QTextDocument original;
        QTextCursor cursor(&original);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setLeftMargin(12);
        centred.setBottomMargin(4);
        cursor.setBlockFormat(centred);
        QTextCharFormat big;
        big.setFontFamilies({QStringLiteral("DejaVu Serif")});
        big.setFontPointSize(20);
        big.setFontWeight(QFont::Bold);
        big.setForeground(QColor(10, 20, 30));
        // Braces and a backslash must be escaped, € and ✓ lie outside code page 1252, and 𝄞 lies
        // beyond 16 bits, stored as a surrogate pair.
        cursor.insertText(QStringLiteral("Big {braces} \\ and € ✓ 𝄞"), big);
        QTextCharFormat small;
        small.setFontFamilies({QStringLiteral("Liberation Sans")});
        // 8.5 points needs half-point precision, \fs17, to come back unchanged.
        small.setFontPointSize(8.5);
        small.setFontItalic(true);
        small.setFontUnderline(true);
        small.setFontStrikeOut(true);
        small.setBackground(QColor(255, 255, 0));
        cursor.insertText(QStringLiteral(" small\tafter a tab\u2028next line"), small);
        QTextBlockFormat justified;
        justified.setAlignment(Qt::AlignJustify);
        justified.setRightMargin(6);
        justified.setTextIndent(-3);
        justified.setTopMargin(2);
        cursor.insertBlock(justified);
        QTextCharFormat plain;
        plain.setFontFamilies({QStringLiteral("Liberation Sans")});
        plain.setFontPointSize(12);
        cursor.insertText(QStringLiteral("Second paragraph"), plain);

        const QByteArray rtf = WriteRtf(original);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        const auto back = Read(rtf);
        // Comparing the paragraph lists first also ensures the block loop below walks the same
        // number of blocks in both documents.
        QCOMPARE(Paragraphs(*back), Paragraphs(original));
        const QList<TRun> a = Runs(original), b = Runs(*back);
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].text, a[i].text);
            QCOMPARE(b[i].family, a[i].family);
            QCOMPARE(b[i].points, a[i].points);
            QCOMPARE(b[i].bold, a[i].bold);
            QCOMPARE(b[i].italic, a[i].italic);
            QCOMPARE(b[i].underline, a[i].underline);
            QCOMPARE(b[i].strike, a[i].strike);
            QCOMPARE(b[i].color, a[i].color);
            QCOMPARE(b[i].highlight, a[i].highlight);
        }
        for (QTextBlock x = original.begin(), y = back->begin(); x.isValid(); x = x.next(), y = y.next()) {
            QCOMPARE(y.blockFormat().alignment() & Qt::AlignHorizontal_Mask, x.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
            QCOMPARE(y.blockFormat().leftMargin(), x.blockFormat().leftMargin());
            QCOMPARE(y.blockFormat().rightMargin(), x.blockFormat().rightMargin());
            QCOMPARE(y.blockFormat().textIndent(), x.blockFormat().textIndent());
            QCOMPARE(y.blockFormat().topMargin(), x.blockFormat().topMargin());
            QCOMPARE(y.blockFormat().bottomMargin(), x.blockFormat().bottomMargin());
        }
        // And writing it again gives the same bytes.
        QCOMPARE(WriteRtf(*back), rtf);
    }

    void damagedRtfReadsWhatItCan_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Closing braces beyond the outermost group are ignored, and the text after them is still
        // read.
        QTest::newRow("unbalanced closing") << QByteArray("{\\rtf1 one}} two}") << "one two";
        // Groups left open at the end of the input keep their text.
        QTest::newRow("unclosed") << QByteArray("{\\rtf1 {\\b open {\\i deeper") << "open deeper";
        QTest::newRow("no header") << QByteArray("just \\b text") << "just text";
        QTest::newRow("unknown words") << QByteArray("{\\rtf1\\zork12\\blah-3 kept\\frob}") << "kept";
        QTest::newRow("skipped destination") << QByteArray("{\\rtf1 a{\\*\\unknown {nested} stuff}b}") << "ab";
        // \bin5 takes the five bytes after its delimiting space, "}}{{{", as raw data, so those
        // braces do not change the nesting and only "}y}" remains to parse.
        QTest::newRow("binary data with braces") << QByteArray("{\\rtf1 x{\\*\\blob\\bin5 }}{{{}y}") << "xy";
        // A binary length larger than the input swallows everything after it, so only "before"
        // survives.
        QTest::newRow("huge binary length") << QByteArray("{\\rtf1 before\\bin999999999999 after}") << "before";
        // A \' without two hex digits after it is dropped, and the characters that follow are kept
        // as text.
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb\\'4}") << "azzb4";
        QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 a\\u-10179?b}") << "a\uFFFDb";
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 end\\") << "end";
        // \~ is a non-breaking space, U+00A0.
        QTest::newRow("escapes") << QByteArray("{\\rtf1 \\{\\}\\\\\\~x}") << "{}\\\u00A0x";
    }
    void damagedRtfReadsWhatItCan()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(Read(rtf)->toRawText(), text);
    }

    // Each of these took from 11 seconds to half a minute, or half a gigabyte and more, to read
    // and lay out; now the work and memory follow the size of the input.
    void hostileInputCostsWhatItIsLong_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapsAnywhere");
        // Opening braces with no text read as an empty document.
        QTest::newRow("5 MB of opening braces") << QByteArray(5 * 1024 * 1024, '{') << QString() << false;
        // Sixteen million groups open and close around the text, which must survive together with
        // what follows the last close.
        QTest::newRow("16 million groups deep")
            << "{\\rtf1 " + QByteArray(16'000'000, '{') + "deep" + QByteArray(16'000'000, '}') + " after}" << "deep after" << false;
        QByteArray formats = "{\\rtf1 ";
        // Each pass opens two groups that never close, a bold x and a plain y, giving 200,000
        // alternating runs and the text "xy" repeated 100,000 times.
        for (int i = 0; i < 100'000; ++i) formats += "{\\b x{\\b0 y";
        // The last column says whether the reader switched the document to wrapping anywhere;
        // these costly runs must switch it.
        QTest::newRow("200,000 nested formatting groups") << formats << QString(100'000, u'x').replace(u'x', QStringLiteral("xy"))
                                                          << true;
        QTest::newRow("a word of 600,000 letters") << "{\\rtf1 a " + QByteArray(600'000, 'w') + " b}"
                                                  << "a " + QString(600'000, u'w') + " b" << true;
        const QByteArray longWords = (QByteArray(1001, 'w') + ' ').repeated(500);
        QTest::newRow("500 words of 1,001 letters") << "{\\rtf1 " + longWords + '}' << QString::fromLatin1(longWords) << true;
        // Runs that cost the layout little keep their lines broken between words.
        const QByteArray address = "see https://example.com/" + QByteArray(1000, 'u') + " there";
        QTest::newRow("a long web address") << "{\\rtf1 " + address + '}' << QString::fromLatin1(address) << false;
        const QByteArray words = (QByteArray(99, 'w') + ' ').repeated(5000);
        // 5,000 words of 99 letters also keep word wrapping, so a long input alone does not switch
        // the mode.
        QTest::newRow("5,000 words of 99 letters") << "{\\rtf1 " + words + '}' << QString::fromLatin1(words) << false;
    }
    void hostileInputCostsWhatItIsLong()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(bool, wrapsAnywhere);
        const long peakBefore = PeakKilobytes();
        QElapsedTimer clock;
        clock.start();
        const auto document = Read(rtf);
        QCOMPARE(document->toRawText(), text);
        QCOMPARE(document->defaultTextOption().wrapMode() == QTextOption::WrapAnywhere, wrapsAnywhere);
        // A width of 40 forces many short lines, and asking for size() lays the whole document
        // out.
        document->setTextWidth(40); // a few letters a line
        QVERIFY(document->size().height() > 0);
        // Ten seconds covers reading and layout together.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        // Beyond the input and its copies, the read document needs no more than its text does.
        // (AddressSanitizer keeps freed memory in quarantine, so its builds measure no peak.)
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(PeakKilobytes() - peakBefore < rtf.size() / 1024 * 3 + 100'000, qPrintable(QString::number(PeakKilobytes() - peakBefore)));
#else
        Q_UNUSED(peakBefore);
#endif
    }

    void extremeInputIsReadWithoutExhaustingAnything()
    {
        // Nesting 100,000 deep.
        const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "}";
        // 100,000 levels of nesting still yield the innermost text.
        QCOMPARE(Read(deep)->toRawText(), QStringLiteral("deep"));
        // A 50 MB document: read up to the limit, in reasonable time.
        QByteArray huge = "{\\rtf1 ";
        const QByteArray line = "Some text of a long document \\b bold\\b0  and more.\\par\n";
        while (huge.size() < 50 * 1024 * 1024) huge += line;
        huge += '}';
        QElapsedTimer clock;
        clock.start();
        const auto document = Read(huge);
        // Text beyond kMostRtfCharacters is not read; the character count may pass that cap by two
        // at most.
        QVERIFY(document->characterCount() <= kMostRtfCharacters + 2);
        // More than half the cap must still be read, so the limit cuts the text short rather than
        // dropping it all.
        QVERIFY(document->characterCount() > kMostRtfCharacters / 2);
        // A minute covers reading the whole 50 MB input.
        QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    }
};

// QTEST_MAIN builds main, which runs every private slot in order.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
