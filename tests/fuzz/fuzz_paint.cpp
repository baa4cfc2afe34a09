// libFuzzer harness for drawing what a label file holds: whatever the bytes, the objects read
// paint on the panel at two zooms and print one label on a PDF page in bounded time and memory,
// never crashing; then once more with a record of a list, whose values come from the input's end. Reading alone (fuzz_reader) never reaches the drawing routines.
#include "design/objectfiler.h"
#include "layouts/layoutstream.h"
#include "layouts/templatefile.h"
#include "merge/currentrecord.h"
#include "panelworld.h"
#include "platform/screen.h"
#include "printing/reportpage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cstdint>

namespace {

void PrintOneLabel(TZTessalyPanel32 &panel)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    QPainter painter(&writer);
    TReportPage page(painter, 300, 300);
    panel.PrintAll(page, 0.5, 0.25);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TPanelWorld *world = new TPanelWorld;
    TZTessalyPanel32 &panel = *world->panel;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    LabelLayout layout = DefaultLayout().ToRecord();
    try {
        TStreamReader reader(bytes);
        TZLabelObjectFiler().ReadObjectList(reader, &world->owner, panel);
        layout = ReadLayout(reader);
    } catch (const TStreamError &) {
        // what was read before the damage is drawn, as the program shows it
    }
    if (!LabelSizeProblem(layout).isEmpty()) layout = DefaultLayout().ToRecord();
    panel.resize(LabelSizeInPixels(layout.LabelHeight, layout.LabelWidth, ScreenPixelsPerInch()));
    panel.AttachAllObjects();
    panel.grab();
    panel.SetZoom(1.5f);
    panel.grab();
    panel.SetZoom(1.0f);
    PrintOneLabel(panel);
    TMergeRecord record({QStringLiteral("Name"), QStringLiteral("Street"), QStringLiteral("Line2"), QStringLiteral("Town")});
    record.values = QString::fromUtf8(bytes.right(256)).split(u'\n');
    {
        const TMergeScope merging(record);
        panel.grab();
        PrintOneLabel(panel);
    }
    panel.ClearAllObjects();
    return 0;
}
