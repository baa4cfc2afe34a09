/*
 * Runs the built command-line program as a child process and checks its exit status, its standard
 * output and error, and the files it writes. Each test builds a design in this process from the
 * label object classes and saves it with TZLabelObjectFiler. The program then reads that design,
 * and the PDFs it writes are read back through pdftotext. Most tests go through Run, which writes
 * the shared standardInput buffer to the child and maps a hang to -1 and a crash to -2.
 * initTestCase must run first: it registers the object classes and lays out an installed copy of
 * the program. The sandboxed tests start that copy with their own home and temporary folders.
 */
#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/pictures/picturelabel.h"
#include "objects/printsheet.h"
#include "objects/shapes/labelshapes.h"
#include "objects/text/counterlabel.h"
#include "objects/text/multilinelabel.h"
#include "objects/text/textlabel.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QMultiMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// Every private slot is one QTest case. All of them share the temporary folder dir, so helpers
// such as SampleDesign rewrite the same file names from test to test rather than making new ones.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The result of one run. status is the exit code; it is -1 when the run hung and was killed,
    // and -2 when a signal ended it, so neither can be mistaken for the program's own 0, 1 or 2.
    struct TRun
    {
        int status;
        QByteArray out, err;
    };
    // maxFileKilobytes: when set, no file the program writes may grow past it (as on a full disk).
    TRun Run(const QStringList &args, int maxFileKilobytes = 0,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        // Runs the program at TESSALY_CLI with args. It feeds it standardInput, waits up to 30
        // seconds, and returns the exit status with everything written to the two output streams.
        QProcess cli;
        // The environment is passed in so a test can point the print service elsewhere with
        // CUPS_SERVER.
        cli.setProcessEnvironment(environment);
        // bash receives the program as $0 and the arguments as $1 onward. exec then replaces the
        // shell, so the exit code and any ending signal are the program's own.
        if (maxFileKilobytes > 0) {
            // The shell ignores the signal that would end the program, so its writes just fail.
            cli.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"),
                                                           QStringLiteral("ulimit -f %1; trap '' XFSZ; exec \"$0\" \"$@\"").arg(maxFileKilobytes),
                                                           QStringLiteral(TESSALY_CLI)} + args);
        } else {
            cli.start(QStringLiteral(TESSALY_CLI), args);
        }
        // An empty buffer still closes the channel, so a program reading "-" sees end of input at
        // once rather than waiting.
        cli.write(standardInput);
        cli.closeWriteChannel();
        // On a timeout the child is killed and err reads "hung", so a status comparison fails with
        // something to show.
        if (!cli.waitForFinished(30000)) {
            cli.kill();
            return {-1, {}, "hung"};
        }
        // A run ended by a signal reports -2 instead of QProcess's exit code, which would not
        // distinguish it.
        return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -2, cli.readAllStandardOutput(),
                cli.readAllStandardError()};
    }
    // Places a file in the shared temporary folder, which initTestCase also makes the program
    // folder.
    QString Path(const QString &name) { return dir.filePath(name); }
    // Tests that fill this buffer clear it again, because every later Run writes it to its child.
    QByteArray standardInput; // what the next runs read from standard input

    // An address label: a text of the name and a multi-line text of the address, whose second
    // line is often empty.
    QString AddressDesign()
    {
        // The file name is fixed, so every call overwrites the same design.
        const QString design = Path(QStringLiteral("merge-address.qx"));
        // As in each design built here, an object gets Loaded() before AddObject, and its text is
        // set after it is placed.
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *name = new TZPLabel;
        name->Loaded();
        panel.AddObject(name, QRect(10, 5, 200, 20));
        // No list used here has a field named Nope, so a print from a list warns once and leaves
        // "${Nope}" on the label as written.
        name->SetCaption(QStringLiteral("To ${Name} ${Nope}"));
        auto *address = new TZMultiLineLabel;
        address->Loaded();
        panel.AddObject(address, QRect(10, 30, 200, 60));
        // The middle line takes the Line2 field, which is empty for some records, so the lines
        // after it should move up.
        address->SetLines({QStringLiteral("${Street}"), QStringLiteral("${Line2}"), QStringLiteral("${Town}")});
        // Saved with the default layout, whose sheet the print tests address by position.
        TZLabelObjectFiler().SaveToFile(panel, design, DefaultLayout().ToRecord());
        return design;
    }
    // The words of each page with the top of each.
    static QList<QMultiMap<QString, double>> PageWords(const QString &pdf)
    {
        // pdftotext -bbox writes each page and each word with its box. The regex keeps only yMin,
        // the top of a word.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        pdftotext.waitForFinished();
        QList<QMultiMap<QString, double>> pages;
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Alternation: a match is either a page start or a whole word element; captured(1) is yMin
        // and captured(2) the word's text.
        static const QRegularExpression word(QStringLiteral("<page|<word [^>]*yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Each page start opens a new map, and words that come before any page are dropped.
            // For example, a page followed by a word Alice with yMin="72.5" yields pages[0]
            // holding Alice at 72.5.
            if (m.captured(0) == QStringLiteral("<page")) pages.append(QMultiMap<QString, double>());
            else if (!pages.isEmpty()) pages.last().insert(m.captured(2), m.captured(1).toDouble());
        }
        // A multimap keeps every occurrence of a word that appears more than once on a page.
        return pages;
    }

    // tessaly-cli laid out as installed, bin/ beside share/tessaly/: its preferences then belong
    // in the home folder, and a run could make a folder there.
    QTemporaryDir prefix;
    // The copy that initTestCase places under prefix; only the sandboxed tests start this one
    // instead of TESSALY_CLI.
    QString InstalledCli() const { return prefix.filePath(QStringLiteral("bin/tessaly-cli")); }

    // An empty home and temporary folder for one run, and what the run left in them. A session
    // has a runtime folder of its own; without one, Qt would make one in the temporary folder.
    struct TSandbox
    {
        // Three folders, each removed with the sandbox. Only home and temp are searched for
        // leftovers.
        QTemporaryDir home, temp, runtime;
        QProcessEnvironment Environment() const
        {
            // Points HOME, TMPDIR and XDG_RUNTIME_DIR at the sandbox and removes the XDG folder
            // overrides. Under the XDG base-directory rules, data, configuration and cache then
            // fall back to folders below HOME.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), home.path());
            environment.insert(QStringLiteral("TMPDIR"), temp.path());
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
                environment.remove(QString::fromLatin1(name));
            return environment;
        }
        // Lists every entry under home and temp, hidden and system ones included, at any depth. An
        // empty list means the run created nothing there.
        QStringList Leftovers() const
        {
            QStringList found;
            for (const QTemporaryDir *folder : {&home, &temp}) {
                QDirIterator it(folder->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
                while (it.hasNext()) found << it.next();
            }
            return found;
        }
    };
    // A file that cannot be opened reads as empty bytes, so a missing output compares as empty
    // rather than failing here.
    static QByteArray Read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // If the open fails, QVERIFY records the failure and returns from this helper only.
    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A design of a text label and an ellipse, as the program saves it.
    QString SampleDesign()
    {
        // The same path on every call. On the 254 x 96 panel the ellipse spans x 150 to 210 and y
        // 10 to 50, so the point (180, 30) that the render test samples lies inside it.
        const QString path = Path(QStringLiteral("sample.qx"));
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *label = new TZPLabel;
        label->Loaded();
        panel.AddObject(label, QRect(10, 20, 142, 33));
        label->SetCaption(QStringLiteral("Hello"));
        // Shows up in dump as Font.Style ["fsBold"].
        label->Font()->SetStyle(TFont::fsBold);
        auto *ellipse = new TZLabelShapes;
        ellipse->SetShape(TZLabelShapes::stEllipse);
        ellipse->Loaded();
        panel.AddObject(ellipse, QRect(150, 10, 60, 40));
        // A pure blue fill, which the render test expects at the ellipse's middle.
        ellipse->Brush()->SetColor(clBlue);
        TZLabelObjectFiler().SaveToFile(panel, path, DefaultLayout().ToRecord());
        return path;
    }

private slots:
    // Points this process's program folder at dir and registers the object classes before any
    // design is built. It then lays out prefix as bin/ beside share/tessaly/, copying the program
    // and the QXTPL.dat found beside the built program.
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        RegisterLabelObjectClasses();
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")) && QDir(prefix.path()).mkpath(QStringLiteral("share/tessaly")));
        QVERIFY(QFile::copy(QStringLiteral(TESSALY_CLI), InstalledCli()));
        QVERIFY(QFile::copy(QFileInfo(QStringLiteral(TESSALY_CLI)).path() + QStringLiteral("/QXTPL.dat"),
                            prefix.filePath(QStringLiteral("share/tessaly/QXTPL.dat"))));
    }

    // A new design must equal, byte for byte, what the filer writes for no objects with the
    // default layout.
    void newWritesAnEmptyDefaultDesign()
    {
        const QString path = Path(QStringLiteral("new.qx"));
        QCOMPARE(Run({QStringLiteral("new"), path}).status, 0);
        QCOMPARE(Read(path), TZLabelObjectFiler::LabelFileBytes({}, DefaultLayout().ToRecord()));
    }

    // dump prints JSON holding objects, each with class, name and properties, together with the
    // layout.
    void dumpGivesObjectsInFileOrderAndTheLayout()
    {
        const TRun run = Run({QStringLiteral("dump"), SampleDesign()});
        QCOMPARE(run.status, 0);
        const QJsonObject doc = QJsonDocument::fromJson(run.out).object();
        const QJsonArray objects = doc.value(QStringLiteral("objects")).toArray();
        QCOMPARE(objects.size(), 2);
        const QJsonObject label = objects[0].toObject();
        QCOMPARE(label.value(QStringLiteral("class")).toString(), QStringLiteral("TZPLabel"));
        // The label was given no name, so Special1 is the name the program gives it.
        QCOMPARE(label.value(QStringLiteral("name")).toString(), QStringLiteral("Special1"));
        const QJsonObject properties = label.value(QStringLiteral("properties")).toObject();
        QCOMPARE(properties.value(QStringLiteral("Caption")).toString(), QStringLiteral("Hello"));
        QCOMPARE(properties.value(QStringLiteral("Locked")), QJsonValue(false));
        QCOMPARE(properties.value(QStringLiteral("Font.Style")).toArray(), QJsonArray{QStringLiteral("fsBold")});
        QCOMPARE(properties.value(QStringLiteral("Font.Color")).toString(), QStringLiteral("clBlack"));
        QCOMPARE(objects[1].toObject().value(QStringLiteral("properties")).toObject().value(QStringLiteral("Shape")).toString(),
                 QStringLiteral("stEllipse"));
        // File order: the text shows the base properties before the label's own.
        const QByteArray text = run.out;
        // When Alignment is absent, indexOf returns -1 and the first test fails, which is why the
        // second clause accepts that case.
        QVERIFY(text.indexOf("\"Left\"") < text.indexOf("\"Alignment\"") || !text.contains("\"Alignment\""));
        QVERIFY(text.indexOf("\"Unselectable\"") < text.indexOf("\"Caption\""));
        const QJsonObject layout = doc.value(QStringLiteral("layout")).toObject();
        QCOMPARE(layout.value(QStringLiteral("TemplateName")).toString(), QStringLiteral("Avery 5160 Address"));
        QCOMPARE(layout.value(QStringLiteral("NumberDown")).toInt(), 10);
        // The layout carries 18 keys. NumberDown of 10 together with the 30 positions checked
        // below gives 3 labels across.
        QCOMPARE(layout.size(), 18);
    }

    void resaveWritesWhatItReadAndSettles()
    {
        // The first resave may rewrite what the in-process filer wrote. The second must reproduce
        // the first byte for byte.
        const QString once = Path(QStringLiteral("once.qx")), twice = Path(QStringLiteral("twice.qx"));
        QCOMPARE(Run({QStringLiteral("resave"), SampleDesign(), once}).status, 0);
        QCOMPARE(Run({QStringLiteral("resave"), once, twice}).status, 0);
        QCOMPARE(Read(twice), Read(once));
        // The literal is split so that the hex escape ends after 05. The byte 05 must stand right
        // before the caption Hello.
        QVERIFY(Read(once).contains("\x05" "Hello"));
    }

    // A design moved by resave still finds its list: the stored path is made relative to the
    // new file's folder, and dump shows it as stored.
    void resaveKeepsTheDataSourceFoundFromTheNewPlace()
    {
        // The list lies in dir/lists. The design is saved in dir, moved to dir/designs/moved, and
        // then moved back.
        QDir().mkpath(Path(QStringLiteral("lists")));
        QDir().mkpath(Path(QStringLiteral("designs/moved")));
        TZTessalyPanel32 panel;
        TMergeSource source;
        source.path = Path(QStringLiteral("lists/people.csv"));
        source.copiesColumn = QStringLiteral("Copies");
        const QString first = Path(QStringLiteral("with-source.qx"));
        // The panel is left empty; only the merge source is being tested.
        TZLabelObjectFiler().SaveToFile(panel, first, DefaultLayout().ToRecord(), source);
        const QString moved = Path(QStringLiteral("designs/moved/with-source.qx"));
        QCOMPARE(Run({QStringLiteral("resave"), first, moved}).status, 0);
        const TRun dumped = Run({QStringLiteral("dump"), moved});
        QCOMPARE(dumped.status, 0);
        const QJsonObject stored = QJsonDocument::fromJson(dumped.out).object().value(QStringLiteral("source")).toObject();
        // From designs/moved the list is outside the design's folder, so the absolute path is
        // kept.
        QCOMPARE(stored.value(QStringLiteral("Path")).toString(), source.path); // outside the design's folder: whole
        QCOMPARE(stored.value(QStringLiteral("CopiesColumn")).toString(), QStringLiteral("Copies"));
        QCOMPARE(Run({QStringLiteral("resave"), moved, Path(QStringLiteral("back.qx"))}).status, 0);
        const TRun back = Run({QStringLiteral("dump"), Path(QStringLiteral("back.qx"))});
        // Back in dir, the list lies below the design's folder, so the path is stored relative to
        // it.
        QCOMPARE(QJsonDocument::fromJson(back.out).object().value(QStringLiteral("source")).toObject().value(QStringLiteral("Path")).toString(),
                 QStringLiteral("lists/people.csv"));
    }

    void renderPaintsThePanelAtAZoom_data()
    {
        // No --zoom gives 254 x 96, one pixel per panel unit. A zoom of 1.5 gives 381 x 144.
        QTest::addColumn<QStringList>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("100 %") << QStringList() << QSize(254, 96);
        QTest::newRow("150 %") << QStringList({"--zoom", "1.5"}) << QSize(381, 144);
    }
    void renderPaintsThePanelAtAZoom()
    {
        QFETCH(QStringList, zoom);
        QFETCH(QSize, size);
        const QString png = Path(QStringLiteral("label.png"));
        QCOMPARE(Run(QStringList({QStringLiteral("render"), SampleDesign(), png}) + zoom).status, 0);
        const QImage image(png);
        QCOMPARE(image.size(), size);
        // z rescales panel points. At 1.5 the ellipse point (180, 30) becomes pixel (270, 45).
        const float z = size.width() / 254.0f;
        QCOMPARE(QColor(image.pixel(int(180 * z), int(30 * z))), QColor(Qt::blue)); // inside the ellipse
        // The top middle pixel falls on the panel's black outline at every zoom.
        QCOMPARE(QColor(image.pixel(size.width() / 2, 0)), QColor(Qt::black));     // the outline
    }

    void badInputFailsWithAMessageAndNoCrash_data()
    {
        // Each row is the whole content of a design file and a text the error output must contain.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "Stream read error";
        QTest::newRow("truncated") << QByteArray::fromHex("0154504630") << "Stream read error";
        QTest::newRow("garbage") << QByteArray("\x01\xff\xff\xff\xff garbage", 14) << "Invalid stream format";
        QTest::newRow("many lists") << QByteArray(100000, '\x01') << "Invalid stream format";
        // The null byte is added separately because a string literal passed to QByteArray ends at
        // its first null.
        QTest::newRow("deeply nested value") << QByteArray("\x01TPF0\x0bTZLineShape") + QByteArray(1, '\0') + "\x04Left" + QByteArray(100000, '\x01')
                                             << "Invalid property value";
    }
    void badInputFailsWithAMessageAndNoCrash()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = Path(QStringLiteral("bad.qx"));
        Write(path, bytes);
        // Each of the three commands must end with status 1 and the message rather than crash.
        // dump writes to standard output; the other two also need an output path.
        for (const QString &command : {QStringLiteral("dump"), QStringLiteral("resave"), QStringLiteral("render")}) {
            QStringList args = {command, path};
            if (command != QStringLiteral("dump")) args << Path(QStringLiteral("out"));
            const TRun run = Run(args);
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        }
    }

    // A label width of 200 must be refused by both render and print before any output file is
    // made.
    void aLabelLargerThanAnyStockIsRefusedBeforeDrawing()
    {
        const QString path = Path(QStringLiteral("huge.qx"));
        TZTessalyPanel32 panel;
        LabelLayout layout = DefaultLayout().ToRecord();
        layout.LabelWidth = 200; // a banner longer than any roll
        TZLabelObjectFiler().SaveToFile(panel, path, layout);
        for (const QString &command : {QStringLiteral("render"), QStringLiteral("print")}) {
            const QStringList args = command == QStringLiteral("render")
                                         ? QStringList{command, path, Path(QStringLiteral("huge.png"))}
                                         : QStringList{command, path, QStringLiteral("--pdf"), Path(QStringLiteral("huge.pdf"))};
            const TRun run = Run(args);
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.contains("the label is larger than any label stock"), run.err.constData());
        }
        QVERIFY(!QFile::exists(Path(QStringLiteral("huge.png"))));

        // A banner of the largest size renders, but not ten times enlarged.
        layout.LabelWidth = 100;
        layout.LabelHeight = 10;
        TZLabelObjectFiler().SaveToFile(panel, path, layout);
        const TRun zoomed = Run({QStringLiteral("render"), path, Path(QStringLiteral("huge.png")), QStringLiteral("--zoom"), QStringLiteral("10")});
        QCOMPARE(zoomed.status, 1);
        QVERIFY2(zoomed.err.contains("the picture would be 96000 x 9600 pixels; the largest is 100 megapixels"), zoomed.err.constData());
        QVERIFY(!QFile::exists(Path(QStringLiteral("huge.png"))));
    }

    // "1,5-8,30" picks 1 + 4 + 1 = 6 positions. Over two sheets that is 12 Hellos, and pdftotext
    // ends each page with a form feed, so there are two.
    void printWritesTheChosenPositionsOfEverySheet()
    {
        const QString pdf = Path(QStringLiteral("out.pdf"));
        const TRun run = Run({QStringLiteral("print"), SampleDesign(), QStringLiteral("--pdf"), pdf, QStringLiteral("--sheets"),
                              QStringLiteral("2"), QStringLiteral("--positions"), QStringLiteral("1,5-8,30")});
        QCOMPARE(run.status, 0);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QCOMPARE(text.count(QStringLiteral("Hello")), 12); // six positions on each of two sheets
        QCOMPARE(text.count(u'\f'), 2);
    }

    // The counter starts at 98 with 3 leading zeros. The three positions 1-3 then read Ticket-098,
    // Ticket-099 and Ticket-100, in that order.
    void printNumbersCountersFromLabelToLabel()
    {
        const QString design = Path(QStringLiteral("tickets.qx"));
        TZTessalyPanel32 panel;
        panel.resize(254, 96);
        auto *counter = new TZCounterLabel;
        counter->Loaded();
        panel.AddObject(counter, QRect(10, 20, 142, 33));
        counter->SetTextBefore(QStringLiteral("Ticket-"));
        counter->SetStartingnumber(98);
        counter->SetLeadingZeros(3);
        TZLabelObjectFiler().SaveToFile(panel, design, DefaultLayout().ToRecord());
        const QString pdf = Path(QStringLiteral("tickets.pdf"));
        QCOMPARE(Run({QStringLiteral("print"), design, QStringLiteral("--pdf"), pdf, QStringLiteral("--positions"),
                      QStringLiteral("1-3")}).status, 0);
        QProcess pdftotext;
        // -raw keeps the text in the order it was drawn. The output is split at whitespace and
        // only the Ticket- words are kept.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        QCOMPARE(QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+"))).filter(QStringLiteral("Ticket-")),
                 QStringList({"Ticket-098", "Ticket-099", "Ticket-100"}));
    }

    // A list as a spreadsheet exports it: quoted header, semicolons, CRLF. Each record gets its
    // copies from a column; an address whose second line is empty closes up.
    void printFromAListGivesEachRecordItsLabels()
    {
        // Copies are 1 for Alice, 2 for Bob and 0 for Carol. With one position per sheet that
        // makes 3 pages, and Carol has none.
        const QByteArray list = "\"Name\";\"Street\";\"Line2\";\"Town\";\"Copies\"\r\n"
                                "Alice;1 Main St;Flat 2;Springfield;1\r\n"
                                "Bob;\"2 Elm St\";;Shelbyville;2\r\n"
                                "Carol;3 Oak St;;Ogdenville;0\r\n";
        Write(Path(QStringLiteral("list.csv")), list);
        const QString pdf = Path(QStringLiteral("from-list.pdf"));
        const TRun run = Run({QStringLiteral("print"), AddressDesign(), QStringLiteral("--pdf"), pdf, QStringLiteral("--positions"),
                              QStringLiteral("1"), QStringLiteral("--data"), Path(QStringLiteral("list.csv")),
                              QStringLiteral("--copies-from"), QStringLiteral("Copies")});
        QCOMPARE(run.status, 0);
        // The unknown field is reported exactly once for the whole run, however many labels use
        // it.
        QCOMPARE(run.err, QByteArray("The list " + QFile::encodeName(Path(QStringLiteral("list.csv"))) +
                                     " has no field \"Nope\": printed as typed\n"));
        const QList<QMultiMap<QString, double>> pages = PageWords(pdf);
        QCOMPARE(pages.size(), 3); // Alice, Bob twice; Carol has none
        QVERIFY(pages[0].contains(QStringLiteral("Alice")) && pages[0].contains(QStringLiteral("${Nope}")));
        for (const int page : {1, 2}) {
            QVERIFY(pages[page].contains(QStringLiteral("Bob")));
            QVERIFY(!pages[page].contains(QStringLiteral("${Line2}")));
            // The town stands where Alice's second line stands.
            QVERIFY(pages[page].contains(QStringLiteral("Shelbyville")) && pages[0].contains(QStringLiteral("Flat")));
            // On Bob's pages the empty Line2 closes up, so Shelbyville's top equals the top of
            // Alice's "Flat 2" line, keyed by its first word.
            QCOMPARE(pages[page].value(QStringLiteral("Shelbyville")), pages[0].value(QStringLiteral("Flat")));
        }

        // From standard input, records chosen by number; a bad count names its line and leaves no PDF.
        standardInput = list;
        const QString second = Path(QStringLiteral("second.pdf"));
        QCOMPARE(Run({QStringLiteral("print"), AddressDesign(), QStringLiteral("--pdf"), second, QStringLiteral("--positions"),
                      QStringLiteral("1"), QStringLiteral("--data"), QStringLiteral("-"), QStringLiteral("--records"), QStringLiteral("3")})
                     .status,
                 0);
        QCOMPARE(PageWords(second).size(), 1);
        QVERIFY(PageWords(second).value(0).contains(QStringLiteral("Carol")));
        standardInput = QByteArray(list).replace("Bob;\"2 Elm St\";;Shelbyville;2", "Bob;x;;y;two");
        const QString bad = Path(QStringLiteral("bad.pdf"));
        const TRun refused = Run({QStringLiteral("print"), AddressDesign(), QStringLiteral("--pdf"), bad, QStringLiteral("--data"),
                                  QStringLiteral("-"), QStringLiteral("--copies-from"), QStringLiteral("Copies")});
        // Cleared before the checks, because a failing QCOMPARE returns early and would leave this
        // input for later runs.
        standardInput.clear();
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("line 3: \"two\" is not a number of copies"), refused.err.constData());
        QVERIFY(!QFile::exists(bad));
    }

    // Each record's picture file, read once and held once by the PDF; one that cannot be read
    // leaves an empty frame and is named once.
    void pictureFieldsTakeEachRecordsPicture()
    {
        // Two 16 x 16 pictures in solid red and solid blue under dir/pics. The design refers to
        // them relative to the design's folder.
        QDir(dir.path()).mkpath(QStringLiteral("pics"));
        for (const auto &[name, color] : {std::pair{"red.png", Qt::red}, std::pair{"blue.png", Qt::blue}}) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(color);
            QVERIFY(picture.save(Path(QStringLiteral("pics/") + QLatin1String(name))));
        }
        const QString design = Path(QStringLiteral("picture-field.qx"));
        {
            TZTessalyPanel32 panel;
            panel.resize(254, 96);
            auto *image = new TZImage;
            image->Loaded();
            panel.AddObject(image, QRect(10, 10, 60, 60));
            image->SetPicturePath(QStringLiteral("pics/${Photo}"));
            TZLabelObjectFiler().SaveToFile(panel, design, DefaultLayout().ToRecord());
        }
        // Eight records: red, blue, red, gone, ".", gone, an empty field, blue. "." and the empty
        // field both leave the path at the pics folder itself.
        Write(Path(QStringLiteral("photos.csv")), "Photo\nred.png\nblue.png\nred.png\ngone.png\n.\ngone.png\n\"\"\nblue.png\n");
        const QString pdf = Path(QStringLiteral("pictures.pdf"));
        const TRun run = Run({QStringLiteral("print"), design, QStringLiteral("--pdf"), pdf, QStringLiteral("--data"),
                              Path(QStringLiteral("photos.csv"))});
        QCOMPARE(run.status, 0);
        const QString pics = Path(QStringLiteral("pics"));
        // The missing file and the folder are each named once, although each stands on two labels.
        QCOMPARE(QString::fromUtf8(run.err),
                 QStringLiteral("The picture %1/gone.png cannot be read: it does not exist; its labels show an empty frame\n"
                                "The picture %1 cannot be read: it is not a file; its labels show an empty frame\n")
                     .arg(pics));
        QCOMPARE(PdfImages(pdf).size(), 2); // red and blue, each once for all their labels
        // Eight labels, row by row: red, blue, red, four empty frames, blue.
        const QImage page = PageAt96Dpi(pdf);
        // Maps a position to its column (position % 3) and row (position / 3). The corner is
        // scaled by 96 to pixels of the page image, then moved 40 pixels in, inside the picture
        // placed at 10 to 70.
        auto labelCentre = [&](int position) {
            const QPointF corner = LabelPosition(DefaultLayout().ToRecord(), position % 3, position / 3);
            return page.pixel(qRound(corner.x() * 96) + 40, qRound(corner.y() * 96) + 40);
        };
        QCOMPARE(QColor(labelCentre(0)), QColor(Qt::red));
        QCOMPARE(QColor(labelCentre(1)), QColor(Qt::blue));
        QCOMPARE(QColor(labelCentre(2)), QColor(Qt::red));
        // Positions 3 to 6 are the two unreadable files and the two folder paths, whose frames
        // stay white at the sampled point.
        for (const int empty : {3, 4, 5, 6}) QCOMPARE(QColor(labelCentre(empty)), QColor(Qt::white));
        QCOMPARE(QColor(labelCentre(7)), QColor(Qt::blue));
    }

    void barcodesListsTheSymbologiesCommonFirst()
    {
        const TRun run = Run({QStringLiteral("barcodes")});
        QCOMPARE(run.status, 0);
        // One symbology per line, as an identifier and a display name separated by a tab; code128
        // comes first.
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 50);
        QCOMPARE(lines.first(), QStringLiteral("code128\tCode 128"));
        QVERIFY(lines.contains(QStringLiteral("qr\tQR Code")));
        QVERIFY(lines.contains(QStringLiteral("maxicode\tMaxiCode")));
    }

    // A barcode a record's data cannot make is left off its label, and the label is named.
    void printFromAListNamesTheLabelsWhoseBarcodeItLeftOut()
    {
        const QString design = Path(QStringLiteral("gtin.qx"));
        {
            TZTessalyPanel32 panel;
            panel.resize(254, 96);
            auto *barcode = new TZBarcodeLabel;
            barcode->Loaded();
            panel.AddObject(barcode, QRect(10, 10, 200, 70));
            barcode->SetSymbology(QStringLiteral("ean13"));
            barcode->SetData(QStringLiteral("${GTIN}"));
            TZLabelObjectFiler().SaveToFile(panel, design, DefaultLayout().ToRecord());
        }
        // Records 2 and 3 hold a letter and an empty field, which EAN-13 cannot encode. Records 1
        // and 4 are 12 digits each.
        standardInput = "GTIN\n400638133393\n12ab\n\"\"\n400638133393\n"; // a letter, an empty field
        const QString pdf = Path(QStringLiteral("gtin.pdf"));
        const TRun run = Run({QStringLiteral("print"), design, QStringLiteral("--pdf"), pdf, QStringLiteral("--data"), QStringLiteral("-")});
        standardInput.clear();
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("Label 2 on sheet 1: EAN-13 takes 12 or 13 digits\n"
                                                            "Label 3 on sheet 1: EAN-13 takes 12 or 13 digits\n"));
        const QImage page = PageAt96Dpi(pdf);
        // Counts pixels darker than gray 100 within x 15 to 205 and y 15 to 75 of a label, inside
        // the barcode's box at 10,10 sized 200 x 70.
        auto darkInLabel = [&](int position) {
            const QPointF corner = LabelPosition(DefaultLayout().ToRecord(), position % 3, position / 3);
            int dark = 0;
            for (int y = 15; y < 75; ++y)
                for (int x = 15; x < 205; ++x) dark += qGray(page.pixel(qRound(corner.x() * 96) + x, qRound(corner.y() * 96) + y)) < 100;
            return dark;
        };
        // More than 1000 dark pixels means a barcode was drawn; zero means the label was left
        // blank.
        QVERIFY(darkInLabel(0) > 1000);
        QCOMPARE(darkInLabel(1), 0);
        QCOMPARE(darkInLabel(2), 0);
        QVERIFY(darkInLabel(3) > 1000);
    }

    void anOutputThatCannotBeWrittenIsOneMessage()
    {
        const TRun run = Run({QStringLiteral("print"), SampleDesign(), QStringLiteral("--pdf"),
                              Path(QStringLiteral("no/such/dir/x.pdf"))});
        QCOMPARE(run.status, 1);
        // The folder path does not exist. The message must name the file, and the error output
        // must hold exactly one line.
        QVERIFY2(run.err.startsWith(QByteArray("Cannot create file ") + Path(QStringLiteral("no/such/dir/x.pdf")).toUtf8() + ": "),
                 run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
    }

    void aNameThatIsNotUtf8IsRefusedNotRewritten()
    {
        const QString design = SampleDesign();
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        // bash's $'…' quoting puts the byte ff into the output name. exec keeps the exit code the
        // program's own, and the working folder places any file in dir.
        cli.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" resave \"$1\" $'a\\xffb.qx'"),
                                           QStringLiteral(TESSALY_CLI), design});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY2(cli.readAllStandardError().startsWith("Cannot use the name a"), "no message");
        // No file starting with "a" may appear in dir under any spelling.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("a*")}), QStringList());
    }

    void aStoppedOrHungSpoolerIsNamedAndAPdfNeedsNone()
    {
        // A spooler that takes the connection and never answers, and one that is not there.
        QLocalServer hung;
        // Listening on a Unix socket that the test never reads from or writes to. stopped.sock has
        // no listener at all.
        QVERIFY(hung.listen(Path(QStringLiteral("hung.sock"))));
        const QString design = SampleDesign();
        const QList<QPair<QString, QByteArray>> cases = {{Path(QStringLiteral("hung.sock")), "The print service does not answer\n"},
                                                        {Path(QStringLiteral("stopped.sock")), "The print service is not running\n"}};
        for (const auto &[server, message] : cases) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // CUPS_SERVER takes a socket path, so the print service is looked for at the test's
            // socket.
            environment.insert(QStringLiteral("CUPS_SERVER"), server);
            const TRun queue = Run({QStringLiteral("print"), design, QStringLiteral("--printer"), QStringLiteral("Office")}, 0, environment);
            QCOMPARE(queue.status, 1);
            QCOMPARE(queue.err, message);
            const QString pdf = Path(QStringLiteral("spooler.pdf"));
            // With the same broken print service, writing a PDF must still succeed.
            const TRun file = Run({QStringLiteral("print"), design, QStringLiteral("--pdf"), pdf}, 0, environment);
            QCOMPARE(file.status, 0);
            QVERIFY(QFileInfo(pdf).size() > 0);
        }
    }

    // Runs limited to 8 kilobytes per file: 40 sheets of PDF and a render at zoom 10 both go past
    // it.
    void aWriteThatFailsLeavesNothingAndSaysWhy()
    {
        const QString design = SampleDesign();
        QDir out(Path(QStringLiteral("full")));
        QVERIFY(out.mkpath(QStringLiteral(".")));
        const QList<QStringList> commands = {
            {QStringLiteral("print"), design, QStringLiteral("--pdf"), out.filePath(QStringLiteral("x.pdf")), QStringLiteral("--sheets"), QStringLiteral("40")},
            {QStringLiteral("render"), design, out.filePath(QStringLiteral("x.png")), QStringLiteral("--zoom"), QStringLiteral("10")},
        };
        for (const QStringList &command : commands) {
            const TRun run = Run(command, 8);
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.startsWith("Cannot write file ") && run.err.contains("File too large"), run.err.constData());
            // Nothing may be left in the output folder, hidden files included.
            QVERIFY2(out.entryList(QDir::Files | QDir::Hidden).isEmpty(), qPrintable(out.entryList(QDir::Files | QDir::Hidden).join(u' ')));
        }
    }

    void badPositionsSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("positions");
        QTest::addColumn<QString>("message");
        // The default sheet has 30 positions, so 0 and 31 fall outside 1-30. Usage errors like
        // these end with status 2.
        QTest::newRow("past the end") << QStringLiteral("1,31") << QStringLiteral("position 31 is not on the sheet (1-30)");
        QTest::newRow("zero") << QStringLiteral("0-3") << QStringLiteral("position 0 is not on the sheet (1-30)");
        QTest::newRow("backwards") << QStringLiteral("8-5") << QStringLiteral("the range 8-5 runs backwards");
        QTest::newRow("not a number") << QStringLiteral("1,x") << QStringLiteral("\"x\" is not a position or a range of positions");
    }
    void badPositionsSayWhatIsWrong()
    {
        QFETCH(QString, positions);
        QFETCH(QString, message);
        const TRun run = Run({QStringLiteral("print"), SampleDesign(), QStringLiteral("--pdf"), Path(QStringLiteral("x.pdf")),
                              QStringLiteral("--positions"), positions});
        QCOMPARE(run.status, 2);
        QCOMPARE(QString::fromUtf8(run.err), message + u'\n');
    }

    void fieldsListsTheNamesDelimiterEncodingAndRecords_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("out");
        // The fixture has a semicolon header of three names, Artikel, Preis and Menge, and two
        // records.
        const QByteArray found = "delimiter\tsemicolon\nencoding\tUTF-8\nrecords\t2\n";
        QTest::newRow("found") << QStringList() << found + "field\t1\tArtikel\nfield\t2\tPreis\nfield\t3\tMenge\n";
        // With --no-header the header counts as a record, making 3, and the fields are named by
        // number.
        QTest::newRow("no header") << QStringList({"--no-header"})
                                   << QByteArray("delimiter\tsemicolon\nencoding\tUTF-8\nrecords\t3\nfield\t1\t1\nfield\t2\t2\nfield\t3\t3\n");
        // Split at its commas, the file's widest record runs past its header: those columns are numbered.
        QTest::newRow("comma given") << QStringList({"--delimiter", ","})
                                     << QByteArray("delimiter\tcomma\nencoding\tUTF-8\nrecords\t2\nfield\t1\tArtikel;Preis;Menge\n"
                                                   "field\t2\t2\nfield\t3\t3\n");
    }
    void fieldsListsTheNamesDelimiterEncodingAndRecords()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, out);
        const QString csv = QStringLiteral(MERGE_FIXTURES "/european-semicolons.csv");
        const TRun run = Run(QStringList({QStringLiteral("fields"), csv}) + options);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, out);
        // The same through standard input.
        QProcess cli;
        cli.start(QStringLiteral(TESSALY_CLI), QStringList({QStringLiteral("fields"), QStringLiteral("-")}) + options);
        cli.write(Read(csv));
        cli.closeWriteChannel();
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardOutput(), out);
    }

    void fieldsSaysHowToReachANameHoldingABrace()
    {
        const QString path = Path(QStringLiteral("brace.csv"));
        // Fields 2 and 3 hold "}", which would end a ${…} reference, so each is reported with its
        // number form.
        Write(path, "Name,Size {cm},Note}\nAnna,3,x\n");
        const TRun run = Run({QStringLiteral("fields"), path});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.endsWith("field\t1\tName\nfield\t2\tSize {cm}\nfield\t3\tNote}\n"));
        QCOMPARE(run.err, QByteArray("Field 2's name \"Size {cm}\" holds \"}\": a text reaches it as ${2}\n"
                                     "Field 3's name \"Note}\" holds \"}\": a text reaches it as ${3}\n"));
    }

    void fieldsNamesTheFileAndLineItCannotRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Each row is a file name, bytes to write when not empty, and the expected start of the
        // message with %1 as the path.
        QTest::newRow("missing") << "missing.csv" << QByteArray() << "Cannot open file %1: No such file or directory";
        QTest::newRow("a folder") << "." << QByteArray() << "Cannot open file %1: ";
        QTest::newRow("unterminated quote") << "open.csv" << QByteArray("a,b\n1,\"2\n")
                                            << "Cannot read file %1: line 2: the quote that opens field 2 is not closed";
    }
    void fieldsNamesTheFileAndLineItCannotRead()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // "." stands for dir itself, which cannot be opened as a list.
        const QString path = file == QStringLiteral(".") ? dir.path() : Path(file);
        if (!bytes.isEmpty()) Write(path, bytes);
        const TRun run = Run({QStringLiteral("fields"), path});
        QCOMPARE(run.status, 1);
        // Only the start of the message is compared; for the folder row that is everything up to
        // ": ".
        QVERIFY2(QString::fromUtf8(run.err).startsWith(message.arg(path)), run.err.constData());
        QCOMPARE(run.out, QByteArray());
    }

    void helpGoesToStandardOutput()
    {
        const TRun run = Run({QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        // Help is not an error: status 0, the usage on standard output, and nothing on standard
        // error.
        QVERIFY(run.out.startsWith("usage: tessaly-cli new OUT.qx"));
        QVERIFY(run.err.isEmpty());
    }

    void usageErrorsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row must end with status 2.
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown") << QStringList({"print"});
        QTest::newRow("missing output") << QStringList({"resave", "a.qx"});
        QTest::newRow("bad zoom") << QStringList({"render", "a.qx", "b.png", "--zoom", "abc"});
        QTest::newRow("print nowhere") << QStringList({"print", "a.qx"});
        QTest::newRow("print twice") << QStringList({"print", "a.qx", "--pdf", "a.pdf", "--printer", "x"});
        QTest::newRow("no sheets") << QStringList({"print", "a.qx", "--pdf", "a.pdf", "--sheets", "0"});
        QTest::newRow("absurd sheets") << QStringList({"print", "a.qx", "--pdf", "a.pdf", "--sheets", "99999999"});
        QTest::newRow("bad nudge") << QStringList({"print", "a.qx", "--pdf", "a.pdf", "--nudge", "1,2,3"});
        QTest::newRow("fields of nothing") << QStringList({"fields"});
        QTest::newRow("fields, bad delimiter") << QStringList({"fields", "a.csv", "--delimiter", "|"});
        QTest::newRow("fields, unknown option") << QStringList({"fields", "a.csv", "--header"});
    }
    void usageErrorsExitWithTwo()
    {
        QFETCH(QStringList, args);
        QCOMPARE(Run(args).status, 2);
    }

    // "design" stands for a design file. A reader gone: standard output is a pipe whose reader
    // has closed it before the first write, as head does after its lines.
    void aRunLeavesNothingBehindAndAReaderMayStopReading_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("readerGone");
        QTest::newRow("templates") << QStringList({"templates"}) << false;
        QTest::newRow("dump") << QStringList({"dump", "design"}) << false;
        QTest::newRow("info") << QStringList({"info"}) << false;
        QTest::newRow("templates, reader gone") << QStringList({"templates"}) << true;
        QTest::newRow("dump, reader gone") << QStringList({"dump", "design"}) << true;
        QTest::newRow("info, reader gone") << QStringList({"info"}) << true;
        QTest::newRow("help, reader gone") << QStringList({"--help"}) << true;
        QTest::newRow("fields") << QStringList({"fields", MERGE_FIXTURES "/european-semicolons.csv"}) << false;
        QTest::newRow("fields, reader gone") << QStringList({"fields", MERGE_FIXTURES "/european-semicolons.csv"}) << true;
        QTest::newRow("render, reader gone") << QStringList({"render", "design", "/dev/stdout"}) << true;
        QTest::newRow("print, reader gone") << QStringList({"print", "design", "--pdf", "/dev/stdout"}) << true;
    }
    void aRunLeavesNothingBehindAndAReaderMayStopReading()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, readerGone);
        // Only an argument that is exactly "design" is replaced, by a freshly saved sample design.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^design$")), SampleDesign());
        TSandbox sandbox;
        QProcess cli;
        cli.setProcessEnvironment(sandbox.Environment());
        int output[2] = {-1, -1};
        if (readerGone) {
            // With the read end closed at once, any write to the pipe fails. O_CLOEXEC keeps both
            // ends out of the child except the copy dup2 makes.
            QVERIFY(pipe2(output, O_CLOEXEC) == 0);
            ::close(output[0]);
            // Runs in the child before exec. dup2 makes the pipe's write end standard output, and
            // that copy is not closed on exec.
            cli.setChildProcessModifier([&output] { ::dup2(output[1], STDOUT_FILENO); });
        }
        cli.start(InstalledCli(), args);
        const bool finished = cli.waitForFinished(60000);
        // Closed only after the child ends, so its write end stays valid for the child while it
        // runs.
        if (readerGone) ::close(output[1]);
        QVERIFY(finished);
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit); // not ended by SIGPIPE
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardError(), QByteArray());
        // With the reader gone, QProcess's own channel is unused, so its output is empty exactly
        // then.
        QCOMPARE(cli.readAllStandardOutput().isEmpty(), readerGone);
        const QStringList leftovers = sandbox.Leftovers();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(u' '))); // no settings folder, no scratch folder
    }

    void anInterruptedRunRemovesItsScratchFolder_data()
    {
        // Each row is a signal sent to the program while it prints.
        QTest::addColumn<int>("signal");
        QTest::newRow("interrupt") << SIGINT;
        QTest::newRow("termination") << SIGTERM;
        QTest::newRow("hang-up") << SIGHUP;
    }
    void anInterruptedRunRemovesItsScratchFolder()
    {
        QFETCH(int, signal);
        const QString design = SampleDesign();
        QTemporaryDir out;
        TSandbox sandbox;
        QProcess cli;
        cli.setProcessEnvironment(sandbox.Environment());
        // As started from a terminal, whatever started the test: a background job ignores SIGINT.
        cli.setChildProcessModifier([signal] { std::signal(signal, SIG_DFL); });
        // Long enough to be interrupted while printing.
        cli.start(InstalledCli(), {QStringLiteral("print"), design, QStringLiteral("--pdf"), out.filePath(QStringLiteral("x.pdf")),
                                   QStringLiteral("--sheets"), QStringLiteral("10000")});
        QVERIFY(cli.waitForStarted());
        // The program's tessaly-cli-* folder in TMPDIR shows printing has begun; only then is the
        // signal sent.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(sandbox.temp.path()).entryList({QStringLiteral("tessaly-cli-*")}, QDir::Dirs).isEmpty(), 30000);
        QCOMPARE(cli.state(), QProcess::Running);
        ::kill(pid_t(cli.processId()), signal);
        QVERIFY(cli.waitForFinished(30000));
        // For a run ended by a signal, QProcess reports CrashExit with the signal number as the
        // exit code.
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit); // the signal ends it, as it would have
        QCOMPARE(cli.exitCode(), signal);
        const QStringList leftovers = sandbox.Leftovers();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(u' ')));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
