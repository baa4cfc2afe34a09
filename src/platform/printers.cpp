/*
 * Finds the print destinations and tracks which one print runs use. The list comes from a provider
 * set by tests when there is one; otherwise the system queues are used, and they are asked for
 * only when a short probe of the print spooler gets an answer. The PDF output is appended to the
 * system list whether or not the spooler answers. The probe's result is reused for ten seconds by
 * SpoolerState, which also picks the wording of MissingPrinterMessage. The chosen printer name and
 * its set-up options live in function-local statics written by SetSelectedPrinter and read by
 * SelectedPrinter and ChosenPrinterOptions.
 */
#include "platform/printers.h"

#include "platform/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPrinterInfo>
#include <QTcpSocket>
#include <memory>

namespace {

// A function-local static, so it exists before its first use; an empty function means the system
// list is used.
std::function<TPrinterList()> &Provider()
{
    static std::function<TPrinterList()> provider;
    return provider;
}

// Milliseconds for connecting, for waiting for the first reply byte, and for reusing one probe
// result.
constexpr int kSpoolerConnectMs = 2000, kSpoolerAnswerMs = 3000, kSpoolerMemoryMs = 10000;

TSpoolerState AskSpooler();

// Where the spooler listens, as its client library finds it: CUPS_SERVER, else the local socket,
// else the local port.
std::unique_ptr<QIODevice> ConnectToSpooler()
{
    // The environment variable wins; the per-user client.conf is tried before the system one, and
    // the first ServerName line found ends the search.
    QString server = qEnvironmentVariable("CUPS_SERVER");
    for (const QString &conf : {QDir::homePath() + QStringLiteral("/.cups/client.conf"), QStringLiteral("/etc/cups/client.conf")}) {
        if (!server.isEmpty()) break;
        QFile file(conf);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        while (!file.atEnd() && server.isEmpty()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // mid(11) drops the eleven characters of "ServerName ", so "ServerName printhost:8631"
            // gives "printhost:8631".
            if (line.startsWith(QStringLiteral("ServerName "), Qt::CaseInsensitive)) server = line.mid(11).trimmed();
        }
    }
    if (server.isEmpty() && QFileInfo::exists(QStringLiteral("/run/cups/cups.sock"))) server = QStringLiteral("/run/cups/cups.sock");
    // A value starting with a slash is a socket path, whether it came from the variable, a conf
    // file or the default socket.
    if (server.startsWith(u'/')) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(server);
        if (!socket->waitForConnected(kSpoolerConnectMs)) return nullptr;
        return socket;
    }
    QString host = server.isEmpty() ? QStringLiteral("localhost") : server.section(u':', 0, 0);
    // "printhost:8631" gives host printhost and port 8631; without a colon the port is 631, and an
    // unparsable port (toUShort gives 0) becomes 631 on the connect line.
    const quint16 port = server.contains(u':') ? server.section(u':', 1).toUShort() : 631;
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(host, port ? port : 631);
    if (!socket->waitForConnected(kSpoolerConnectMs)) return nullptr;
    return socket;
}

TPrinterList SystemPrinters()
{
    TPrinterList list;
    // A spooler that is stopped, or hung (it takes the connection and never answers), would keep
    // the window or a scripted print waiting for minutes inside the queue look-up.
    if (SpoolerState() == TSpoolerState::Answering) {
        list.names = QPrinterInfo::availablePrinterNames();
        list.defaultName = QPrinterInfo::defaultPrinterName();
    }
    // Appended after the queues, so the PDF output is the last name.
    list.names << PdfOutputName();
    // Without a default queue the PDF output serves as the default destination.
    if (list.defaultName.isEmpty()) list.defaultName = PdfOutputName();
    return list;
}

} // namespace

namespace {
// The name last chosen through SetSelectedPrinter; empty until then, and not checked against the
// list here.
QString &ChosenPrinter()
{
    static QString name;
    return name;
}
// The options that belong to ChosenPrinter(); the two are always replaced together.
std::optional<TPrinterOptions> &ChosenOptions()
{
    static std::optional<TPrinterOptions> options;
    return options;
}
} // namespace

TPrinterOptions TPrinterOptions::From(const QPrinter &printer)
{
    return {printer.copyCount(), printer.collateCopies(), printer.duplex(), printer.colorMode(), printer.paperSource()};
}

void TPrinterOptions::ApplyTo(QPrinter &printer) const
{
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    printer.setDuplex(duplex);
    printer.setColorMode(colorMode);
    printer.setPaperSource(paperSource);
}

void SetSelectedPrinter(const QString &name, const std::optional<TPrinterOptions> &options)
{
    ChosenPrinter() = name;
    ChosenOptions() = options;
}

std::optional<TPrinterOptions> ChosenPrinterOptions(const QString &name)
{
    // Options come back only for the name they were chosen with; any other name gets none.
    if (name != ChosenPrinter()) return std::nullopt;
    return ChosenOptions();
}

QString SelectedPrinter()
{
    // A chosen name that is not listed, or none chosen yet, yields the list's default; the chosen
    // name itself is kept, so it is used again once that queue is listed.
    const TPrinterList printers = InstalledPrinters();
    if (printers.names.contains(ChosenPrinter())) return ChosenPrinter();
    return printers.defaultName;
}

void SetSelectedPrinter(const QString &name)
{
    // Choosing the same name again keeps its dialog options; a different name drops them.
    if (name != ChosenPrinter()) SetSelectedPrinter(name, std::nullopt);
}

QString PdfOutputName()
{
    return QStringLiteral("PDF file");
}

void SetPrinterListProvider(std::function<TPrinterList()> provider)
{
    Provider() = std::move(provider);
}

TPrinterList InstalledPrinters()
{
    // An exception thrown by a provider passes through to the caller; CheckPrinters catches it.
    return Provider() ? Provider()() : SystemPrinters();
}

TSpoolerState SpoolerState()
{
    // One answer serves the commands of the next few seconds, so a hung spooler costs one wait.
    static QElapsedTimer asked;
    static TSpoolerState known = TSpoolerState::Answering;
    // The first call always probes, because the timer starts invalid.
    if (asked.isValid() && asked.elapsed() < kSpoolerMemoryMs) return known;
    known = AskSpooler();
    // The ten seconds count from the end of the probe, which can itself take about five seconds:
    // two to connect and three to answer.
    asked.start();
    return known;
}

namespace {

TSpoolerState AskSpooler()
{
    const std::unique_ptr<QIODevice> spooler = ConnectToSpooler();
    // Failing to connect within two seconds counts as a stopped spooler.
    if (!spooler) return TSpoolerState::NotRunning;
    // Any answer to a plain request will do: the spooler is alive.
    spooler->write("GET / HTTP/1.0\r\nHost: localhost\r\n\r\n");
    QElapsedTimer clock;
    clock.start();
    // Each wait gets only the time left, so the loop ends after about three seconds in all, even
    // when waitForReadyRead returns early without data.
    while (spooler->bytesAvailable() == 0 && clock.elapsed() < kSpoolerAnswerMs)
        spooler->waitForReadyRead(int(kSpoolerAnswerMs - clock.elapsed()));
    return spooler->bytesAvailable() > 0 ? TSpoolerState::Answering : TSpoolerState::NotAnswering;
}

} // namespace

QString MissingPrinterMessage(const QString &name)
{
    // May run a probe, unless one finished within the last ten seconds.
    switch (SpoolerState()) {
    case TSpoolerState::NotRunning: return QStringLiteral("The print service is not running");
    case TSpoolerState::NotAnswering: return QStringLiteral("The print service does not answer");
    case TSpoolerState::Answering: break;
    }
    // Only when the spooler answers is the missing queue itself named as the cause.
    return QStringLiteral("No printer named %1").arg(name);
}

bool CheckPrinters(bool report)
{
    TPrinterList printers;
    try {
        printers = InstalledPrinters();
    } catch (...) {
        return false;
    }
    // With the system list this cannot be empty, since the PDF output is always added; an empty
    // list comes only from a provider.
    if (printers.names.isEmpty()) {
        if (report)
            ShowInfo(QStringLiteral("There are no installed printers.\r\nUnable to perform printer related operations"));
        return false;
    }
    if (printers.defaultName.isEmpty()) {
        if (report)
            ShowInfo(QStringLiteral("There is no default printer selected.\r\nUnable to perform printer related operations"));
        return false;
    }
    return true;
}
