/*
 * Turns a text document into RTF text. TRtfWriter walks each block and each fragment in it. Every
 * paragraph is written with its own \pard settings, and every run with its own \plain settings,
 * followed by the escaped text. Fonts and colours are collected into tables while the runs are
 * written, so the body is built first and the header with both tables is put in front of it
 * afterwards. Paragraph lengths go from pixels to twips, and font sizes go into half points.
 */
#include "richtext/rtfwriter.h"

#include "platform/codepage.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

namespace {

// There are 1440 twips to an inch and 96 pixels to an inch, which gives 15 twips to a pixel.
constexpr int kTwipsPerPixel = 15;

// An empty first family also falls back to the document's default font.
QString FamilyOf(const QTextCharFormat &format, const QFont &fallback)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    return fallback.family();
}

// A font sized in pixels reports a point size of -1, so 12 points is the last fallback.
double PointsOf(const QTextCharFormat &format, const QFont &fallback)
{
    const double points = format.fontPointSize();
    return points > 0 ? points : (fallback.pointSizeF() > 0 ? fallback.pointSizeF() : 12.0);
}

// Text as RTF: the control characters escaped, the rest in Windows-1252 or as Unicode.
QByteArray Escaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == u'\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (const QByteArray byte = ToCodePage(QString(c)); u >= 0xA0 && FromCodePage(byte) == QString(c)) {
            out += "\\'" + byte.toHex();
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?'; // control characters too: nothing is lost
        }
    }
    return out;
}

QByteArray Twips(const char *word, double pixels)
{
    // Rounds to whole twips. For example, 10 pixels gives \li150 and -2 pixels gives \fi-30, while
    // 0.03 pixels rounds to 0 and writes nothing, since zero is the RTF default.
    const long twips = std::lround(pixels * kTwipsPerPixel);
    return twips == 0 ? QByteArray() : QByteArray("\\") + word + QByteArray::number(qint64(twips));
}

class TRtfWriter
{
public:
    explicit TRtfWriter(const QTextDocument &document) : document_(document), defaultFont_(document.defaultFont())
    {
        colors_.append(QColor()); // entry 0, the automatic colour
    }

    // The body is built before the header because Run fills fonts_ and colors_ as it goes. \par
    // goes only between blocks, so no empty paragraph is added at the end.
    QByteArray Write()
    {
        QByteArray body;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            body += Paragraph(block.blockFormat());
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid()) body += Run(fragment.charFormat()) + Escaped(fragment.text());
            }
            if (block.next().isValid()) body += "\\par\r\n";
        }
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + Escaped(fonts_[i]) + ";}";
        // The bare ";" is colour 0, matching colors_[0], which is why the loop starts at 1.
        rtf += "}\r\n{\\colortbl ;";
        for (int i = 1; i < colors_.size(); ++i) {
            const QColor &c = colors_[i];
            rtf += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                   QByteArray::number(c.blue()) + ';';
        }
        rtf += "}\r\n\\uc1" + body + "}\r\n";
        return rtf;
    }

private:
    // \pard resets paragraph properties, so each paragraph states all of its own. Left alignment
    // is the default and writes nothing.
    QByteArray Paragraph(const QTextBlockFormat &format)
    {
        QByteArray out = "\\pard";
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter) out += "\\qc";
        else if (alignment & Qt::AlignJustify) out += "\\qj";
        else if (alignment & Qt::AlignRight) out += "\\qr";
        out += Twips("li", format.leftMargin()) + Twips("ri", format.rightMargin()) + Twips("fi", format.textIndent()) +
               Twips("sb", format.topMargin()) + Twips("sa", format.bottomMargin());
        return out;
    }

    // \plain resets character properties, so each run states all of its own. The size is in half
    // points: 10.5 points gives \fs21, and qMax keeps it at least 1. The trailing space ends the
    // last control word so the text that follows is not read as part of it.
    QByteArray Run(const QTextCharFormat &format)
    {
        QByteArray out = "\\plain\\f" + QByteArray::number(Index(fonts_, FamilyOf(format, defaultFont_))) + "\\fs" +
                         QByteArray::number(qMax(1, int(std::lround(PointsOf(format, defaultFont_) * 2))));
        if (format.fontWeight() >= QFont::DemiBold) out += "\\b";
        if (format.fontItalic()) out += "\\i";
        if (format.fontUnderline()) out += "\\ul";
        if (format.fontStrikeOut()) out += "\\strike";
        if (format.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(Index(colors_, format.foreground().color().toRgb()));
        if (format.background().style() != Qt::NoBrush)
            out += "\\highlight" + QByteArray::number(Index(colors_, format.background().color().toRgb()));
        return out + ' ';
    }

    // Looks an entry up in the table and appends it if it is missing. For example, fonts Arial,
    // Times and Arial give 0, 1 and 0. Colours are searched from 1, so a run's colour never maps
    // to the automatic entry 0.
    template <class T> static int Index(QList<T> &table, const T &entry)
    {
        const qsizetype at = table.indexOf(entry, std::is_same_v<T, QColor> ? 1 : 0);
        if (at >= 0) return int(at);
        table.append(entry);
        return int(table.size() - 1);
    }

    const QTextDocument &document_;
    const QFont defaultFont_;
    QList<QString> fonts_;
    QList<QColor> colors_;
};

} // namespace

// A new writer is made for each call, because the tables are per-document state.
QByteArray WriteRtf(const QTextDocument &document)
{
    return TRtfWriter(document).Write();
}
