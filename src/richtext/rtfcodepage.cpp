#include "richtext/rtfcodepage.h"

#include "platform/codepage.h"

#include <cerrno>
#include <iconv.h>

int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;   // ANSI
    case 128: return 932;  // Shift-JIS
    case 129: return 949;  // Hangul
    case 134: return 936;  // GB2312
    case 136: return 950;  // Big5
    case 161: return 1253; // Greek
    case 162: return 1254; // Turkish
    case 163: return 1258; // Vietnamese
    case 177: return 1255; // Hebrew
    case 178: return 1256; // Arabic
    case 186: return 1257; // Baltic
    case 204: return 1251; // Cyrillic
    case 222: return 874;  // Thai
    case 238: return 1250; // Eastern European
    default: return 0;     // symbol fonts and the rest: the bytes are the codes
    }
}

QString DecodeCodePage(const QByteArray &bytes, int codePage)
{
    if (codePage == 1252 || codePage <= 0) return FromCodePage(bytes);
    const QByteArray name = "CP" + QByteArray::number(codePage);
    iconv_t converter = iconv_open("UTF-16LE", name.constData());
    if (converter == iconv_t(-1)) return FromCodePage(bytes);
    QString text;
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *to = out.data();
        size_t outLeft = size_t(out.size());
        const size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
        text += QString::fromUtf16(reinterpret_cast<const char16_t *>(out.constData()), (out.size() - qsizetype(outLeft)) / 2);
        if (result == size_t(-1) && (errno == EILSEQ || errno == EINVAL)) {
            // A byte the page does not define, or a pair cut short: it stands for itself.
            text += QChar(QLatin1Char(*in));
            ++in;
            --inLeft;
        } else if (result == size_t(-1) && errno != E2BIG) {
            break;
        }
    }
    iconv_close(converter);
    return text;
}
