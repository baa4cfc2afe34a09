// libFuzzer harness for pictures as the program reads them through Qt's image readers: files the
// user loads and bitmaps stored in label files. Whatever the bytes, decoding ends in a picture of
// at most the stated number of pixels or in none, never in a crash, a hang or a huge allocation.
#include "platform/pictureloader.h"

#include <QGuiApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
    (void)app;
    if (size < 1) return 0;
    // The first byte picks the reader the extension would hint at; the rest is the file.
    static const QByteArray hints[] = {"bmp", "jpeg", "gif", "png", "ico", "tga", {}};
    const QByteArray hint = hints[data[0] % std::size(hints)];
    const QImage image = DecodePicture(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)), hint);
    if (qint64(image.width()) * image.height() > kMostPicturePixels) __builtin_trap();
    return 0;
}
