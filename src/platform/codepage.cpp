/*
 * Converts between QString and a single-byte code page: code points below 0x80 and from 0xA0 to
 * 0xFF map to the byte of the same number, and bytes 0x80 to 0x9F go through a 32-entry table.
 * Writing and checking share ByteFor, while reading indexes the table directly.
 */
#include "platform/codepage.h"

#include <array>
#include <optional>

namespace {

// Bytes 0x80 to 0x9F; the rest of the page equals its Unicode number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A code point found at index i of the table gives byte 0x80 + i; one in neither range nor the
// table gives nothing.
std::optional<char> ByteFor(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return char(0x80 + i);
    return std::nullopt;
}

} // namespace

QByteArray ToCodePage(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character outside the BMP becomes one '?', not two.
    for (const char32_t c : text.toUcs4()) bytes.append(ByteFor(c).value_or('?'));
    return bytes;
}

bool InCodePage(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (!ByteFor(c)) return false;
    return true;
}

QString FromCodePage(const char *bytes, qsizetype count)
{
    // Each byte gives exactly one UTF-16 unit, so the text is sized to count and filled by index.
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = b >= 0x80 && b < 0xA0 ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}
