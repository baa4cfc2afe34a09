// libFuzzer harness for our own TGA decoder: whatever the bytes, decoding ends in a picture of
// at most the stated number of pixels or in none, never in a crash, a hang or a huge allocation.
#include "platform/pictureloader.h"
#include "platform/tgafile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage image = DecodeTga(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), kMostPicturePixels);
    if (qint64(image.width()) * image.height() > kMostPicturePixels) __builtin_trap();
    return 0;
}
