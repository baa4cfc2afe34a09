// tessaly-cli: the program's own reader, writer, objects and painting, without a window.
#include "design/zlabelfiler.h"
#include "design/zqxpanel32.h"
#include "format/streamdump.h"
#include "layouts/layoutstream.h"
#include "layouts/templatefile.h"
#include "objects/objectkinds.h"
#include "platform/programfolder.h"
#include "platform/screen.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kUsageError = 2;
constexpr int kReadError = 1;

const char *kUsage =
    "usage: tessaly-cli new OUT.qx\n"
    "       tessaly-cli dump FILE.qx\n"
    "       tessaly-cli resave IN.qx OUT.qx\n"
    "       tessaly-cli render FILE.qx OUT.png [--zoom Z]\n"
    "       tessaly-cli templates\n";

int Usage()
{
    std::fputs(kUsage, stderr);
    return kUsageError;
}

int Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return kReadError;
}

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

int Dump(const QString &path)
{
    TStreamReader reader(ReadWholeFile(path));
    const QString objects = DumpObjectList(reader);
    const QString layout = LayoutJson(ReadLayout(reader));
    std::printf("{\"objects\": %s, \"layout\": %s}\n", qPrintable(objects), qPrintable(layout));
    return 0;
}

// A design read as the program opens it: objects on a panel of the layout's size.
struct TLoadedDesign
{
    QWidget owner;
    TZTessalyPanel32 *panel = new TZTessalyPanel32(&owner);
    LabelLayout layout = DefaultLayout().ToRecord();

    explicit TLoadedDesign(const QString &path)
    {
        if (!QFile::exists(path)) throw TStreamError(QStringLiteral("Cannot open file %1").arg(path));
        TZLabelObjectFiler().LoadFromFile(&owner, *panel, layout, path);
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
    TZLabelObjectFiler().SaveToFile(*design.panel, out, design.layout);
    return 0;
}

int Render(const QString &in, const QString &out, float zoom)
{
    TLoadedDesign design(in);
    design.panel->SetDrawOutline(true);
    design.panel->SetZoom(zoom);
    if (!design.panel->grab().toImage().save(out, "PNG")) return Fail(QStringLiteral("Cannot create file %1").arg(out));
    return 0;
}

// One line per catalogue entry, in file order: name, size, labels across and down, paper.
int Templates(const QString &catalogue)
{
    if (!QFile::exists(catalogue)) return Fail(QStringLiteral("Cannot open file %1").arg(catalogue));
    const TTemplateFile file = ReadTemplateFile(catalogue);
    auto number = [](double v) { return QString::number(v, 'g', 15); };
    for (const LabelLayout &t : file.templates)
        std::printf("%s\t%sx%s\t%dx%d\t%s\n", qPrintable(t.TemplateName), qPrintable(number(t.LabelWidth)),
                    qPrintable(number(t.LabelHeight)), t.NumberAcross, t.NumberDown, qPrintable(t.PaperSize));
    return file.error.isEmpty() ? 0 : Fail(file.error);
}

int New(const QString &out)
{
    QSaveFile file(out);
    const QByteArray bytes = TZLabelObjectFiler::LabelFileBytes({}, DefaultLayout().ToRecord());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(QStringLiteral("Cannot create file %1").arg(out));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // No window is shown; the offscreen platform serves wherever no display is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString catalogue = ProgramFolder() + QStringLiteral("QXTPL.dat");
    // The design panel keeps its scratch files in the program folder; these runs use their own.
    QTemporaryDir scratch;
    OverrideProgramFolder(scratch.path());
    RegisterLabelObjectClasses();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return Usage();
    const QString command = args[0];
    try {
        if (command == QStringLiteral("new") && args.size() == 2) return New(args[1]);
        if (command == QStringLiteral("templates") && args.size() == 1) return Templates(catalogue);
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
