// libFuzzer harness for the object-list, layout and data-source reader: whatever the bytes, reading ends in
// objects or in one of the reader's messages, never in a crash, a hang or a runaway allocation.
#include "design/objectfiler.h"
#include "format/streamdump.h"
#include "layouts/layoutstream.h"
#include "merge/mergesource.h"
#include "panelworld.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TPanelWorld *world = new TPanelWorld;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        TStreamReader reader(bytes);
        DumpObjectList(reader);
        ReadLayout(reader);
        ReadMergeSource(reader);
    } catch (const TStreamError &) {
    }
    try {
        TStreamReader reader(bytes);
        TZLabelObjectFiler filer;
        filer.ReadObjectList(reader, &world->owner, *world->panel);
        ReadLayout(reader);
    } catch (const TStreamError &) {
    }
    world->panel->ClearAllObjects();
    return 0;
}
