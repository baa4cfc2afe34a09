// Writes the quick tips in their stored form (the entry "Topics" of the assistant: a list holding
// the number of topics less one, the titles and the texts) from their source text, with the
// program's own stream writer. In the source each topic starts with a line "# title".
#include "format/streamvalues.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makequicktips SOURCE.txt OUT.dat\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "makequicktips: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList titles, texts;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("# "))) {
            titles << line.mid(2); // trailing blanks are part of some titles
            texts << QString();
        } else if (!texts.isEmpty()) {
            texts.last() += line + QStringLiteral("\r\n");
        }
    }
    TStreamWriter writer;
    writer.WriteListBegin();
    writer.WriteInteger(qint32(titles.size() - 1));
    for (const QString &title : titles) writer.WriteString(title);
    for (const QString &text : texts) writer.WriteString(text.trimmed());
    writer.WriteListEnd();
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(writer.Data()) < 0 || !out.commit()) {
        std::fprintf(stderr, "makequicktips: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
