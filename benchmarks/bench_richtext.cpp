// Reads a one-page rich text label's RTF and lays it out on its page, N times (default 1000), as
// the first paint of each label would; reports the time for one.
// bench_richtext hostile CASE reads one hostile document (braces: 5 MB of "{"; deep: 16 million
// nested groups; formats: 200,000 nested formatting groups; word: one word of 200,000 letters),
// lays it out and paints it on a new label's page, and reports the time and the peak memory.
#include "richtext/richtextengine.h"
#include "richtext/rtfreader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {
long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int Hostile(const char *name)
{
    QByteArray rtf;
    if (std::strcmp(name, "braces") == 0) {
        rtf = QByteArray(5 * 1024 * 1024, '{');
    } else if (std::strcmp(name, "deep") == 0) {
        rtf = "{\\rtf1 " + QByteArray(16'000'000, '{') + "deep" + QByteArray(16'000'000, '}') + "}";
    } else if (std::strcmp(name, "formats") == 0) {
        rtf = "{\\rtf1 " + QByteArray("{\\b x{\\b0 y").repeated(100'000) + "}";
    } else if (std::strcmp(name, "word") == 0) {
        rtf = "{\\rtf1 " + QByteArray(200'000, 'w') + "}";
    } else {
        std::fprintf(stderr, "cases: braces deep formats word\n");
        return 2;
    }
    const long before = PeakMegabytes();
    QElapsedTimer clock;
    clock.start();
    TRichTextEngine engine(nullptr);
    QImage page(190, 33, QImage::Format_RGB32); // a new rich text label
    page.fill(Qt::white);
    QPainter painter(&page);
    engine.PaintFirstPage(painter, engine.Load(rtf), QSize(190 * 15, 33 * 15), 100);
    std::printf("%s (%lld bytes of RTF): %.0f ms, peak memory %ld MB (%ld MB before reading)\n", name,
                static_cast<long long>(rtf.size()), clock.nsecsElapsed() / 1e6, PeakMegabytes(), before);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "hostile") == 0) return Hostile(argv[2]);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 1000;
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                     "{\\colortbl ;\\red200\\green0\\blue0;}\\pard\\qc\\f0\\fs28\\b Tessaly\\b0  \\cf1 Rich\\cf0  Text\\par";
    for (int i = 0; i < 12; ++i)
        rtf += "\\pard\\f1\\fs20 The quick brown fox jumps over the lazy dog, \\i twice\\i0 , and then \\ul once "
               "more\\ulnone  for good measure.\\par";
    rtf += "}";
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        QTextDocument document;
        document.setDocumentMargin(0);
        ReadRtf(rtf, document);
        document.setTextWidth(TRichTextEngine::TwipsToPixels(6 * 1440)); // a 6 x 9 inch page
        (void)document.size();
    }
    std::printf("read and laid out a one-page rich text label (%lld bytes of RTF): %.3f ms each\n",
                static_cast<long long>(rtf.size()), clock.nsecsElapsed() / 1e6 / rounds);
    return 0;
}
