// Writes the template catalogue QXTPL.dat from its source table (one template per line, the
// eighteen layout fields in their stored order), with the program's own stream writer.
#include "layouts/templatefile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

// Fills l from one line of exactly 18 comma-separated fields: 0 the name, 1 to 12 numbers (3 and 4
// whole counts, the rest decimals), 13 to 17 texts. It returns false when the count differs or any
// numeric field fails to parse. The split takes every comma, so a text containing a comma gives 19
// fields and the line is rejected.
bool ParseLine(const QString &line, LabelLayout &l)
{
    const QStringList f = line.split(u',');
    if (f.size() != 18) return false;
    bool ok = true;
    // Each helper returns Qt's value even when parsing fails and only clears ok, so every field is
    // still assigned and the caller judges by the return value alone.
    auto number = [&ok](const QString &text) {
        bool good = false;
        const double value = text.trimmed().toDouble(&good);
        ok = ok && good;
        return value;
    };
    auto integer = [&ok](const QString &text) {
        bool good = false;
        const int value = text.trimmed().toInt(&good);
        ok = ok && good;
        return value;
    };
    l.TemplateName = f[0].trimmed();
    l.LabelHeight = number(f[1]);
    l.LabelWidth = number(f[2]);
    l.NumberAcross = integer(f[3]);
    l.NumberDown = integer(f[4]);
    l.TopMargin = number(f[5]);
    l.LeftMargin = number(f[6]);
    l.HorizontalPitch = number(f[7]);
    l.VerticalPitch = number(f[8]);
    l.PageWidth = number(f[9]);
    l.PageHeight = number(f[10]);
    l.HorizontalGutter = number(f[11]);
    l.VerticalGutter = number(f[12]);
    l.PrinterType = f[13].trimmed();
    l.PaperSize = f[14].trimmed();
    l.LabelShape = f[15].trimmed();
    l.Category = f[16].trimmed();
    l.ArtName = f[17].trimmed();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: maketemplates templates.csv QXTPL.dat\n", stderr);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QList<LabelLayout> templates;
    // A file holding only the header line yields an empty list and still writes a catalogue.
    for (int i = 1; i < lines.size(); ++i) { // the first line names the columns
        LabelLayout layout;
        if (!ParseLine(lines[i].trimmed(), layout)) {
            std::fprintf(stderr, "%s:%d: not a template line\n", argv[1], i + 1);
            return 1;
        }
        templates << layout;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = TemplateFileBytes(templates);
    // Comparing with bytes.size() also catches a short write, and QSaveFile replaces the target
    // only on commit, so a failed run leaves an existing file as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
