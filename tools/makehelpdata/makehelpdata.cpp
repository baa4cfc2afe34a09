// Writes a form's what's-this help in its stored form (one object record of the help component,
// its texts as "HelpText.Strings" and "HelpText.HelpData") from source texts (the form's own and
// those its buttons share), with the program's own stream writer. Source lines: "Name = text", "Name @ context = text", or "Name = ->Other" for
// a control that shares another's text; "#" starts a comment line.
#include "help/whatsthis.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

// Adds the texts of one source file; false, with the reason on standard error, when it cannot.
bool ReadSource(const char *path, TODSHelpText &texts)
{
    QFile source(QString::fromLocal8Bit(path));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "makehelpdata: cannot read %s\n", path);
        return false;
    }
    int lineNumber = 0;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            std::fprintf(stderr, "%s:%d: expected \"Name = text\"\n", path, lineNumber);
            return false;
        }
        QString name = line.left(equals).trimmed();
        TODSHelpText::TRecord record;
        if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
            record.context = name.mid(at + 1).trimmed().toInt();
            name = name.left(at).trimmed();
        }
        record.text = line.mid(equals + 1).trimmed();
        texts.Entries.append({name, record});
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv); // fonts and the stored font need it
    if (argc < 3) {
        std::fprintf(stderr, "usage: makehelpdata OUT.dat SOURCE.txt...\n");
        return 2;
    }
    QWidget form;
    TODSHelp help(&form);
    for (int file = 2; file < argc; ++file)
        if (!ReadSource(argv[file], *help.HelpText())) return 1;
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(help.StoredForm()) < 0 || !out.commit()) {
        std::fprintf(stderr, "makehelpdata: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
