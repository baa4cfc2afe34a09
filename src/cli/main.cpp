// tessaly-cli: the program's own reader, writer, objects and painting, without a window.
#include "app/version.h"
#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "format/streamdump.h"
#include "layouts/layoutstream.h"
#include "layouts/templatefile.h"
#include "merge/delimitedtext.h"
#include "merge/mergesource.h"
#include "merge/listrun.h"
#include "objects/barcodes/symbologies.h"
#include "objects/common/objectkinds.h"
#include "platform/configreport.h"
#include "platform/pictureloader.h"
#include "platform/preferences.h"
#include "platform/printers.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "platform/screen.h"
#include "platform/wholefile.h"
#include "printing/reportprinter.h"
#include "printing/sheetjob.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <variant>

namespace {

constexpr int kUsageError = 2;
constexpr int kReadError = 1;
// A reader that stops reading (head) closes the output: no fault of ours, so the run ends
// quietly, with success, instead of being killed by SIGPIPE or telling of a broken pipe.
constexpr int kReaderGone = 0;

volatile std::sig_atomic_t outputClosed = 0;

extern "C" void NoteClosedOutput(int)
{
    outputClosed = 1; // the write then fails with EPIPE, and the run winds down through Fail
}

const char *kUsage =
    "usage: tessaly-cli new OUT.qx\n"
    "       tessaly-cli dump FILE.qx\n"
    "       tessaly-cli resave IN.qx OUT.qx\n"
    "       tessaly-cli render FILE.qx OUT.png [--zoom Z]\n"
    "       tessaly-cli templates\n"
    "       tessaly-cli barcodes\n"
    "       tessaly-cli info\n"
    "       tessaly-cli print FILE.qx (--pdf OUT.pdf | --printer NAME) [--sheets N] [--positions LIST]\n"
    "                         [--nudge TOP,LEFT,VERT,HORZ] [--data (FILE.csv | -)] [--delimiter (, | ; | tab)]\n"
    "                         [--no-header] [--records LIST] [--copies N | --copies-from FIELD]\n"
    "       tessaly-cli fields (FILE.csv | -) [--delimiter (, | ; | tab)] [--no-header]\n";

int Usage()
{
    std::fputs(kUsage, stderr);
    return kUsageError;
}

// The tool reports its own errors; Qt's warnings (a painter that could not begin on an output
// that cannot be written, the session's environment) would only repeat them in other words.
void QuietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int Fail(const QString &message)
{
    if (outputClosed) return kReaderGone;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return kReadError;
}

// The design panel keeps scratch files, so a run that makes one gives it a temporary folder of
// its own, removed however the run ends: when it returns, or on an interrupt, hang-up or
// termination. A signal handler may only hand the signal on, through a pipe; a thread removes
// the folder and then lets the signal end the program as it would have. One lock keeps the
// folder from being made or removed while the thread is at work.
std::mutex scratchLock;
QString scratchPath;
int signalPipe[2] = {-1, -1};

extern "C" void HandOnSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &number, 1);
    errno = saved;
}

void RemoveScratchOnSignals()
{
    if (signalPipe[0] >= 0 || pipe2(signalPipe, O_CLOEXEC) != 0) return;
    std::thread([] {
        unsigned char number = 0;
        ssize_t got = 0;
        do got = read(signalPipe[0], &number, 1);
        while (got < 0 && errno == EINTR);
        if (got != 1) return;
        const std::lock_guard lock(scratchLock);
        if (!scratchPath.isEmpty()) QDir(scratchPath).removeRecursively();
        std::signal(number, SIG_DFL);
        std::raise(number);
    }).detach();
    struct sigaction action = {};
    action.sa_handler = HandOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before = {};
        // A signal ignored from the start (nohup, a background job) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

class TScratchFolder
{
public:
    TScratchFolder()
    {
        RemoveScratchOnSignals();
        const std::lock_guard lock(scratchLock);
        folder_.emplace();
        scratchPath = folder_->path();
        OverrideProgramFolder(scratchPath);
    }
    ~TScratchFolder()
    {
        const std::lock_guard lock(scratchLock);
        OverrideProgramFolder(QString());
        scratchPath.clear();
        folder_.reset();
    }
    TScratchFolder(const TScratchFolder &) = delete;
    TScratchFolder &operator=(const TScratchFolder &) = delete;

private:
    std::optional<QTemporaryDir> folder_;
};

QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw TStreamError(QStringLiteral("Cannot open file %1").arg(path));
    return file.readAll();
}

QString LayoutJson(const LabelLayout &l)
{
    const QStringList fields = {
        QStringLiteral("\"TemplateName\": ") + JsonString(l.TemplateName),
        QStringLiteral("\"LabelHeight\": ") + JsonNumber(l.LabelHeight),
        QStringLiteral("\"LabelWidth\": ") + JsonNumber(l.LabelWidth),
        QStringLiteral("\"NumberAcross\": %1").arg(l.NumberAcross),
        QStringLiteral("\"NumberDown\": %1").arg(l.NumberDown),
        QStringLiteral("\"TopMargin\": ") + JsonNumber(l.TopMargin),
        QStringLiteral("\"LeftMargin\": ") + JsonNumber(l.LeftMargin),
        QStringLiteral("\"HorizontalPitch\": ") + JsonNumber(l.HorizontalPitch),
        QStringLiteral("\"VerticalPitch\": ") + JsonNumber(l.VerticalPitch),
        QStringLiteral("\"PageWidth\": ") + JsonNumber(l.PageWidth),
        QStringLiteral("\"PageHeight\": ") + JsonNumber(l.PageHeight),
        QStringLiteral("\"HorizontalGutter\": ") + JsonNumber(l.HorizontalGutter),
        QStringLiteral("\"VerticalGutter\": ") + JsonNumber(l.VerticalGutter),
        QStringLiteral("\"PrinterType\": ") + JsonString(l.PrinterType),
        QStringLiteral("\"PaperSize\": ") + JsonString(l.PaperSize),
        QStringLiteral("\"LabelShape\": ") + JsonString(l.LabelShape),
        QStringLiteral("\"Category\": ") + JsonString(l.Category),
        QStringLiteral("\"ArtName\": ") + JsonString(l.ArtName),
    };
    return u'{' + fields.join(QStringLiteral(", ")) + u'}';
}

// The data source as the file stores it (its path relative to the design where it was).
QString SourceJson(const TMergeSource &s)
{
    const QStringList fields = {
        QStringLiteral("\"Path\": ") + JsonString(s.path),
        QStringLiteral("\"Delimiter\": ") + JsonString(s.delimiter),
        QStringLiteral("\"FirstRowNames\": ") + QLatin1String(s.firstRowNames ? "true" : "false"),
        QStringLiteral("\"Records\": ") + JsonString(s.records),
        QStringLiteral("\"Copies\": %1").arg(s.copies),
        QStringLiteral("\"CopiesColumn\": ") + JsonString(s.copiesColumn),
        QStringLiteral("\"DropEmptyLines\": ") + QLatin1String(s.dropEmptyLines ? "true" : "false"),
    };
    return u'{' + fields.join(QStringLiteral(", ")) + u'}';
}

int Dump(const QString &path)
{
    TStreamReader reader(ReadWholeFile(path));
    QString json = QStringLiteral("{\"objects\": ") + DumpObjectList(reader);
    json += QStringLiteral(", \"layout\": ") + LayoutJson(ReadLayout(reader));
    if (const std::optional<TMergeSource> source = ReadMergeSource(reader))
        json += QStringLiteral(", \"source\": ") + SourceJson(*source);
    std::printf("%s}\n", qPrintable(json));
    return 0;
}

// A design read as the program opens it: objects on a panel of the layout's size.
struct TLoadedDesign
{
    TScratchFolder scratch; // first: the panel names its scratch files when it is made
    QWidget owner;
    TZTessalyPanel32 *panel = new TZTessalyPanel32(&owner);
    LabelLayout layout = DefaultLayout().ToRecord();
    TMergeSource source;

    explicit TLoadedDesign(const QString &path)
    {
        if (!QFile::exists(path)) throw TStreamError(QStringLiteral("Cannot open file %1").arg(path));
        TZLabelObjectFiler().LoadFromFile(&owner, *panel, layout, path, &source);
        if (const QString problem = LabelSizeProblem(layout); !problem.isEmpty())
            throw TStreamError(QStringLiteral("The layout of %1 cannot be used: %2").arg(path, problem));
        const TLayoutFields fields = TLayoutFields::FromRecord(layout);
        panel->resize(LabelSizeInPixels(fields.LabelHeight, fields.LabelWidth, ScreenPixelsPerInch()));
        if (const auto shape = ShapeFromCode(fields.LabelShape)) panel->SetShape(*shape);
        panel->AttachAllObjects();
    }
};

int Resave(const QString &in, const QString &out)
{
    TLoadedDesign design(in);
    design.panel->RemoveOutsideObjects();
    TZLabelObjectFiler().SaveToFile(*design.panel, out, design.layout, design.source);
    return 0;
}

int Render(const QString &in, const QString &out, float zoom)
{
    TLoadedDesign design(in);
    design.panel->SetDrawOutline(true);
    design.panel->SetZoom(zoom);
    const QSize size = design.panel->size();
    if (qint64(size.width()) * size.height() > kMostPicturePixels)
        return Fail(QStringLiteral("Cannot render %1: the picture would be %2 x %3 pixels; the largest is %4 megapixels")
                        .arg(in)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMostPicturePixels / 1'000'000));
    design.panel->grab(); // a first paint lets display text fit itself to its letters
    const QImage picture = design.panel->grab().toImage();
    // Put in place only when written whole: a full disk leaves no partial picture behind.
    // Encoded first, so that only the file's own write can fail, and it says why.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return Fail(QStringLiteral("Cannot write file %1: the picture could not be encoded").arg(out));
    if (QString reason; !SaveWholeFile(out, png, &reason)) return Fail(QStringLiteral("Cannot write file %1: %2").arg(out, reason));
    return 0;
}

// One line per catalogue entry, in file order: name, size, labels across and down, paper.
int Templates(const QString &catalogue)
{
    if (!QFile::exists(catalogue)) return Fail(QStringLiteral("Cannot open file %1").arg(catalogue));
    const TTemplateFile file = ReadTemplateFile(catalogue);
    auto number = [](double v) { return QString::number(v, 'g', 15); };
    for (const LabelLayout &t : file.templates) {
        if (outputClosed) return kReaderGone;
        std::printf("%s\t%sx%s\t%dx%d\t%s\n", qPrintable(t.TemplateName), qPrintable(number(t.LabelWidth)),
                    qPrintable(number(t.LabelHeight)), t.NumberAcross, t.NumberDown, qPrintable(t.PaperSize));
    }
    return file.error.isEmpty() ? 0 : Fail(file.error);
}

struct TPrintRequest
{
    QString file, pdf, printer;
    int sheets = 1;
    QString positions;
    std::optional<QList<int>> nudge; // top, left, vertical, horizontal in 1/32 inch
    // A list to print from: these override the design's own source, field by field.
    QString data; // "-": standard input
    std::optional<QString> delimiter, records, copiesFrom;
    std::optional<int> copies;
    bool noHeader = false;
};

// The value of --delimiter: ",", ";" or "tab".
std::optional<char> DelimiterOption(const QString &value)
{
    if (value == QStringLiteral(",")) return ',';
    if (value == QStringLiteral(";")) return ';';
    if (value == QStringLiteral("tab")) return '\t';
    return std::nullopt;
}

// "1,5-8,30": 1-based positions, counted row by row across the sheet. An error says what is wrong.
std::variant<QList<bool>, QString> ParsePositions(const QString &list, int count)
{
    QList<bool> selected(count, list.isEmpty());
    if (list.isEmpty()) return selected;
    for (const QString &part : list.split(u',')) {
        const QStringList ends = part.split(u'-');
        bool ok1 = false, ok2 = true;
        const int first = ends[0].trimmed().toInt(&ok1);
        const int last = ends.size() == 2 ? ends[1].trimmed().toInt(&ok2) : first;
        if (ends.size() > 2 || !ok1 || !ok2)
            return QStringLiteral("\"%1\" is not a position or a range of positions").arg(part);
        for (const int p : {first, last})
            if (p < 1 || p > count) return QStringLiteral("position %1 is not on the sheet (1-%2)").arg(p).arg(count);
        if (first > last) return QStringLiteral("the range %1 runs backwards").arg(part);
        for (int p = first; p <= last; ++p) selected[p - 1] = true;
    }
    return selected;
}

std::optional<TPrintRequest> ParsePrint(const QStringList &args)
{
    TPrintRequest r;
    if (args.size() < 2) return std::nullopt;
    r.file = args[1];
    for (int i = 2; i < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--no-header")) {
            r.noHeader = true;
            --i; // a switch without a value
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const QString option = args[i], value = args[i + 1];
        bool ok = true;
        if (option == QStringLiteral("--pdf")) r.pdf = value;
        else if (option == QStringLiteral("--data")) r.data = value;
        else if (option == QStringLiteral("--delimiter")) {
            const std::optional<char> delimiter = DelimiterOption(value);
            if (delimiter) r.delimiter = QString(QLatin1Char(*delimiter));
            ok = delimiter.has_value();
        } else if (option == QStringLiteral("--records")) r.records = value;
        else if (option == QStringLiteral("--copies")) r.copies = value.toInt(&ok);
        else if (option == QStringLiteral("--copies-from")) r.copiesFrom = value;
        else if (option == QStringLiteral("--printer")) r.printer = value;
        else if (option == QStringLiteral("--sheets")) r.sheets = value.toInt(&ok);
        else if (option == QStringLiteral("--positions")) r.positions = value;
        else if (option == QStringLiteral("--nudge")) {
            QList<int> values;
            for (const QString &n : value.split(u',')) {
                bool good = false;
                values << n.trimmed().toInt(&good);
                ok = ok && good;
            }
            if (values.size() != 4) ok = false;
            r.nudge = values;
        } else return std::nullopt;
        if (!ok) return std::nullopt;
    }
    if (r.pdf.isEmpty() == r.printer.isEmpty() || r.sheets < 1 || r.sheets > 10000) return std::nullopt;
    if (r.copies && r.copiesFrom) return std::nullopt;
    return r;
}

int Print(const TPrintRequest &request, const TPreferences &preferences)
{
    TLoadedDesign design(request.file);
    const LabelLayout &layout = design.layout;
    if (const QString problem = LayoutProblem(layout); !problem.isEmpty())
        return Fail(QStringLiteral("Cannot print %1: %2").arg(request.file, problem));
    const auto selected = ParsePositions(request.positions, layout.LabelsPerPage());
    if (const QString *problem = std::get_if<QString>(&selected)) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return kUsageError;
    }
    const QList<int> nudge = request.nudge.value_or(QList<int>{preferences.TopMarginNudge, preferences.LeftMarginNudge,
                                                               preferences.VerticalSpacing, preferences.HorizontalSpacing});
    TSheetJob job = MakeSheetJob(layout, {nudge[0], nudge[1], nudge[2], nudge[3]}, std::get<QList<bool>>(selected),
                                 request.sheets, false);

    // The list: the design's own source, or the one given, with the options given.
    TMergeSource source = design.source;
    if (!request.data.isEmpty())
        source.path = request.data == QStringLiteral("-") ? request.data : QFileInfo(request.data).absoluteFilePath();
    if (request.delimiter) source.delimiter = *request.delimiter;
    if (request.noHeader) source.firstRowNames = false;
    if (request.records) source.records = *request.records;
    if (request.copies) source.copies = *request.copies;
    if (request.copiesFrom) source.copiesColumn = *request.copiesFrom;
    std::optional<TListRun> list;
    std::optional<TMergeScope> merging;
    if (!source.IsEmpty()) {
        list.emplace(source);
        if (!list->Problem().isEmpty()) return Fail(list->Problem());
        merging.emplace(list->Record());
        job.nextRecord = [&] { return list->Next(); };
    }
    if (!request.printer.isEmpty() && !InstalledPrinters().names.contains(request.printer))
        return Fail(MissingPrinterMessage(request.printer));
    TReportPrinter report(request.pdf.isEmpty() ? request.printer : PdfOutputName(), request.pdf);
    PrepareOutput(report, layout);
    design.panel->ResetAllCounters();
    design.panel->SetPrinting(true);
    QStringList problems;
    try {
        report.Execute({}, [&](TReportPrinter &r) { problems = PrintLabelSheets(r, *design.panel, job); });
    } catch (const std::runtime_error &error) {
        return Fail(QString::fromStdString(error.what()));
    }
    if (list) problems = list->Notes() + problems;
    for (const QString &problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    return 0;
}

struct TFieldsRequest
{
    QString file; // "-": standard input
    TDelimitedOptions options;
};

std::optional<TFieldsRequest> ParseFields(const QStringList &args)
{
    if (args.size() < 2) return std::nullopt;
    TFieldsRequest r{args[1], {}};
    for (int i = 2; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--no-header")) {
            r.options.header = false;
        } else if (args[i] == QStringLiteral("--delimiter") && i + 1 < args.size()) {
            const std::optional<char> delimiter = DelimiterOption(args[++i]);
            if (!delimiter) return std::nullopt;
            r.options.delimiter = *delimiter;
        } else {
            return std::nullopt;
        }
    }
    return r;
}

// One line each, tab-separated: the delimiter, the encoding, the number of records, then every
// field with its column number. Columns past the header's, which some records have, are named by
// their number. Standard input is read once, as it comes.
int Fields(const TFieldsRequest &request)
{
    QFile file;
    const bool standardInput = request.file == QStringLiteral("-");
    const QString source = standardInput ? QStringLiteral("standard input") : QStringLiteral("file %1").arg(request.file);
    if (!standardInput) file.setFileName(request.file);
    if (!(standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
        return Fail(QStringLiteral("Cannot open %1: %2").arg(source, file.errorString()));
    TDelimitedTextReader reader(file, request.options);
    const qint64 records = reader.Error().isEmpty() ? reader.CountRemaining() : -1;
    if (records < 0) return Fail(QStringLiteral("Cannot read %1: %2").arg(source, reader.Error()));
    if (file.error() != QFileDevice::NoError) return Fail(QStringLiteral("Cannot read %1: %2").arg(source, file.errorString()));
    const char *delimiter = reader.Delimiter() == ',' ? "comma" : reader.Delimiter() == ';' ? "semicolon" : "tab";
    std::printf("delimiter\t%s\nencoding\t%s\nrecords\t%lld\n", delimiter, qPrintable(EncodingName(reader.Encoding())),
                static_cast<long long>(records));
    QStringList names = reader.FieldNames();
    for (qsizetype column = names.size() + 1; column <= reader.WidestRecord(); ++column) names << QString::number(column);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (outputClosed) return kReaderGone;
        std::printf("field\t%lld\t%s\n", static_cast<long long>(i + 1), names[i].toUtf8().constData());
    }
    // A field's name ends at the first "}", so a text cannot name this one; its number reaches it.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].contains(u'}'))
            std::fprintf(stderr, "Field %lld's name \"%s\" holds \"}\": a text reaches it as ${%lld}\n", static_cast<long long>(i + 1),
                         names[i].toUtf8().constData(), static_cast<long long>(i + 1));
    return 0;
}

// One line a symbology, tab-separated: the identifier a design's Symbology holds, then its name;
// the common ones first.
int Barcodes()
{
    for (const TSymbology &symbology : Symbologies()) {
        if (outputClosed) return kReaderGone;
        std::printf("%s\t%s\n", qPrintable(symbology.id), symbology.name.toUtf8().constData());
    }
    return 0;
}

int New(const QString &out)
{
    const QByteArray bytes = TZLabelObjectFiler::LabelFileBytes({}, DefaultLayout().ToRecord());
    if (QString reason; !SaveWholeFile(out, bytes, &reason))
        return Fail(QStringLiteral("Cannot create file %1: %2").arg(out, reason));
    return 0;
}

int Run(int argc, char *argv[])
{
    // No window is shown; the offscreen platform serves wherever no display is. The report of
    // "info" describes the user's screen, so it takes the display when there is one.
    const bool describesTheScreen = argc == 2 && qstrcmp(argv[1], "info") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", describesTheScreen ? "xcb;offscreen" : "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QApplication app(argc, argv);
    const QString catalogue = DataFolder() + QStringLiteral("QXTPL.dat");
    TPreferences preferences; // the fine-tuning offsets of the program's own preferences
    const QString iniPath = PreferencesPathToRead(); // read, never written: no folder is made for it
    preferences.Load(TProfileFile(iniPath));
    RegisterLabelObjectClasses();
    // A name the file system's encoding cannot carry into a string would open or write another
    // file than the one meant.
    for (int i = 1; i < argc; ++i)
        if (QFile::encodeName(QFile::decodeName(argv[i])) != QByteArray(argv[i]))
            return Fail(QStringLiteral("Cannot use the name %1: it is not text in the file system's encoding (UTF-8)")
                            .arg(QFile::decodeName(argv[i])));
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return Usage();
    const QString command = args[0];
    if (args.size() == 1 && (command == QStringLiteral("--help") || command == QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        if (command == QStringLiteral("new") && args.size() == 2) return New(args[1]);
        if (command == QStringLiteral("templates") && args.size() == 1) return Templates(catalogue);
        if (command == QStringLiteral("barcodes") && args.size() == 1) return Barcodes();
        if (command == QStringLiteral("info") && args.size() == 1) {
            const QStringList report = ConfigurationReport(kProgramTitle, kProgramVersion, CurrentEnvironment(), preferences,
                                                           iniPath, QDate::currentDate());
            std::fputs(qPrintable(report.join(u'\n') + u'\n'), stdout);
            return 0;
        }
        if (command == QStringLiteral("print")) {
            const std::optional<TPrintRequest> request = ParsePrint(args);
            return request ? Print(*request, preferences) : Usage();
        }
        if (command == QStringLiteral("fields")) {
            const std::optional<TFieldsRequest> request = ParseFields(args);
            return request ? Fields(*request) : Usage();
        }
        if (command == QStringLiteral("dump") && args.size() == 2) return Dump(args[1]);
        if (command == QStringLiteral("resave") && args.size() == 3) return Resave(args[1], args[2]);
        if (command == QStringLiteral("render") && (args.size() == 3 || args.size() == 5)) {
            float zoom = 1.0f;
            if (args.size() == 5) {
                bool ok = false;
                zoom = args[4].toFloat(&ok);
                if (args[3] != QStringLiteral("--zoom") || !ok || !(zoom >= 0.1f && zoom <= 10.0f)) return Usage();
            }
            return Render(args[1], args[2], zoom);
        }
    } catch (const TStreamError &error) {
        return Fail(error.Message());
    }
    return Usage();
}

// What was written to standard output reaches it, or the run fails saying why (a full disk).
int Finish(int status)
{
    if (std::fflush(stdout) != 0 && !outputClosed && status == 0)
        return Fail(QStringLiteral("Cannot write the output: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    struct sigaction action = {};
    action.sa_handler = NoteClosedOutput;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    return Finish(Run(argc, argv));
}
