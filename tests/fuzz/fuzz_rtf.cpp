// libFuzzer harness for the RTF reader and writer: whatever the bytes, reading ends in a
// document that the writer can write and the reader read again, never in a crash, a hang or a
// runaway allocation; laying the document out on a page must work too.
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>

namespace {
struct TWorld
{
    int argc = 1;
    char name[8] = "fuzzer";
    char *argv[2] = {name, nullptr};
    QGuiApplication *app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TWorld world;
    QTextDocument document;
    ReadRtf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), document);
    document.setTextWidth(300);
    (void)document.size();
    QTextDocument again;
    ReadRtf(WriteRtf(document), again);
    if (again.toRawText() != document.toRawText()) __builtin_trap(); // the writer lost text
    return 0;
}
