// libFuzzer harness for the object-list and layout reader: whatever the bytes, reading ends in
// objects or in one of the reader's messages, never in a crash, a hang or a runaway allocation.
#include "design/zlabelfiler.h"
#include "design/zqxpanel32.h"
#include "format/streamdump.h"
#include "layouts/layoutstream.h"
#include "objects/objectkinds.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>

namespace {

struct TWorld
{
    int argc = 1;
    char name[8] = "fuzzer";
    char *argv[2] = {name, nullptr};
    QApplication *app;
    QTemporaryDir scratch;
    QWidget owner;
    TZTessalyPanel32 *panel;

    TWorld()
        : app((qputenv("QT_QPA_PLATFORM", "offscreen"), new QApplication(argc, argv))), panel(nullptr)
    {
        OverrideProgramFolder(scratch.path());
        RegisterLabelObjectClasses();
        panel = new TZTessalyPanel32(&owner);
        panel->resize(254, 96);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TWorld *world = new TWorld;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        TStreamReader reader(bytes);
        DumpObjectList(reader);
        ReadLayout(reader);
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
