// libFuzzer harness for QX.INI as the profile-file class reads and rewrites it: whatever the
// file holds, the preferences load with defaults for what is unreadable, and a key written into
// it can be read back.
#include "platform/preferences.h"
#include "platform/profilefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

QString ScratchFile()
{
    static QTemporaryDir dir(QStringLiteral("/dev/shm/tessaly-fuzz-XXXXXX"));
    static QTemporaryDir fallback;
    return (dir.isValid() ? dir : fallback).filePath(QStringLiteral("QX.INI"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = ScratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    TProfileFile ini(path);
    TPreferences preferences;
    preferences.Load(ini);
    ini.ReadSectionValues(QStringLiteral("MRU"));
    ini.ReadInteger(QStringLiteral("QXMainScreen_Placement"), QStringLiteral("Left"), 0);
    ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("value"));
    if (ini.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QString()) != QStringLiteral("value")) __builtin_trap();
    return 0;
}
