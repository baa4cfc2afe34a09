// libFuzzer harness for our Windows metafile player: whatever the bytes, parsing ends in a
// metafile or in none, and playing a parsed one onto a picture ends, without a crash or a hang.
#include "platform/graphic.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_wmf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
    (void)app;
    const std::optional<TGraphic> graphic = TGraphic::FromWmf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!graphic) return 0;
    static QImage canvas(64, 64, QImage::Format_RGB32);
    QPainter painter(&canvas);
    graphic->Draw(painter, QRectF(0, 0, 64, 64));
    return 0;
}
