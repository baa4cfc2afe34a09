// Reads a one-page rich text label's RTF and lays it out on its page, N times (default 1000), as
// the first paint of each label would; reports the time for one.
#include "richtext/richtextengine.h"
#include "richtext/rtfreader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
