// libFuzzer harness for the template catalogue QXTPL.dat: whatever the bytes, reading ends in
// templates and at most one message, and every template the catalogue would offer can be placed
// on a sheet without a crash or undefined arithmetic.
#include "layouts/labellayout.h"
#include "layouts/templatefile.h"

#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TTemplateFile file = ReadTemplateBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const LabelLayout &layout : file.templates) {
        if (!LayoutProblem(layout).isEmpty()) continue; // refused with a message, never used
        const TLayoutFields fields = TLayoutFields::FromRecord(layout);
        LabelSizeInPixels(fields.LabelHeight, fields.LabelWidth, 96);
        LabelPosition(layout, layout.NumberAcross - 1, layout.NumberDown - 1);
        FindPaperSize(layout.PaperSize);
        ShapeFromCode(layout.LabelShape);
    }
    return 0;
}
