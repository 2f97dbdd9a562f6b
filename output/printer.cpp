#include "output/printer.h"

#include "output/printing.h"

#include <QBuffer>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>

// For the types and constants alone: the functions come from the library
// loaded on the first printout (Cups below).
#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace termiva::output {
namespace {

// The longest one exchange with the print server may take. A server that
// answers at all answers within milliseconds; one that has stopped would
// otherwise hold the printout for a minute or more.
constexpr int patienceMs = 5000;

// libcups maps gnutls, Kerberos, Avahi and a dozen more libraries with it:
// loaded at the first printout instead of at every start of the program.
// Kept loaded to the end, as its own threads and handlers may outlive a job.
struct Cups {
#define TERMIVA_CUPS_FUNCTIONS(X)                                                                                   \
    X(cupsCancelDestJob)                                                                                           \
    X(cupsCopyDestInfo)                                                                                            \
    X(cupsCreateDestJob)                                                                                           \
    X(cupsEncryption)                                                                                              \
    X(cupsFindDestDefault)                                                                                         \
    X(cupsFinishDestDocument)                                                                                      \
    X(cupsFreeDestInfo)                                                                                            \
    X(cupsFreeDests)                                                                                               \
    X(cupsGetDestMediaByName)                                                                                      \
    X(cupsGetNamedDest)                                                                                            \
    X(cupsGetOption)                                                                                               \
    X(cupsServer)                                                                                                  \
    X(cupsStartDestDocument)                                                                                       \
    X(cupsWriteRequestData)                                                                                        \
    X(httpClose)                                                                                                   \
    X(httpConnect2)                                                                                                \
    X(httpSetTimeout)                                                                                              \
    X(ippFindAttribute)                                                                                            \
    X(ippGetCollection)                                                                                            \
    X(ippGetInteger)                                                                                               \
    X(ippGetString)                                                                                                \
    X(ippPort)
#define TERMIVA_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    TERMIVA_CUPS_FUNCTIONS(TERMIVA_CUPS_POINTER)
#undef TERMIVA_CUPS_POINTER
};

// The library's functions, or null when the system has no libcups (or one
// without a function this program calls): no printing is possible then.
const Cups* cups()
{
    static const std::optional<Cups> loaded = []() -> std::optional<Cups> {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Cups functions;
        bool complete = true;
#define TERMIVA_CUPS_RESOLVE(name)                                                                                  \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, #name));                              \
    complete = complete && functions.name;
        TERMIVA_CUPS_FUNCTIONS(TERMIVA_CUPS_RESOLVE)
#undef TERMIVA_CUPS_RESOLVE
        if (!complete)
            return std::nullopt;
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}

// What a printout needs from the print server, shared by the thread that
// talks to the server and the window that waits for it: a thread that
// outlives its wait still finds everything it uses, and frees it last.
struct PrintServer {
    http_t* http = nullptr;
    cups_dest_t* printer = nullptr;
    cups_dinfo_t* info = nullptr;
    cups_size_t page = {};
    QDeadlineTimer deadline;
    std::atomic<bool> done = false;
    // What went wrong, when the server answered; written before `done`.
    PrintFailure failure = PrintFailure::Unknown;

    PrintServer() = default;
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;
    ~PrintServer()
    {
        if (info)
            cups()->cupsFreeDestInfo(info);
        if (printer)
            cups()->cupsFreeDests(1, printer);
        if (http)
            cups()->httpClose(http);
    }
};

// libcups asks this whenever the server has been silent for a second: 0
// gives the exchange up.
int stillPatient(http_t*, void* data)
{
    return static_cast<PrintServer*>(data)->deadline.hasExpired() ? 0 : 1;
}

// Runs one exchange with the server on a thread of its own, while the
// windows go on drawing themselves. The exchange gives itself up at the
// deadline; the wait ends a little later in any case, should a call of
// libcups not ask stillPatient.
bool talkToServer(const std::shared_ptr<PrintServer>& server, std::function<bool(PrintServer&)> exchange)
{
    server->deadline = QDeadlineTimer(patienceMs);
    server->done = false;
    auto ok = std::make_shared<std::atomic<bool>>(false);
    std::thread([server, ok, exchange = std::move(exchange)] {
        *ok = exchange(*server);
        server->done = true;
    }).detach();

    const QDeadlineTimer givenUp(patienceMs + 2000);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (server->done || givenUp.hasExpired())
            loop.quit();
    });
    poll.start(20);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (server->done && *ok)
        return true;
    // A server that stopped answering gives up at the deadline, whatever the call.
    setPrintFailure(!server->done || server->deadline.hasExpired() ? PrintFailure::NoAnswer : server->failure);
    return false;
}

// The paper the queue prints on unless told otherwise: the user's own choice
// for the queue (lpoptions: media, or a PPD's PageSize), else the queue's
// default (media-default, which a PPD's DefaultPageSize gives; or the size
// in media-col-default). cupsGetDestMediaDefault is not asked: without a
// "media" option of the user's it takes US Letter whatever the queue says.
cups_size_t defaultPaper(const PrintServer& server)
{
    cups_size_t page = {};
    const cups_dest_t& printer = *server.printer;
    for (const char* option : {"media", "PageSize"}) {
        const char* name = cups()->cupsGetOption(option, printer.num_options, printer.options);
        if (name && cups()->cupsGetDestMediaByName(server.http, server.printer, server.info, name, 0, &page))
            return page;
    }
    if (ipp_attribute_t* media = cups()->cupsFindDestDefault(server.http, server.printer, server.info, "media")) {
        const char* name = cups()->ippGetString(media, 0, nullptr);
        if (name && cups()->cupsGetDestMediaByName(server.http, server.printer, server.info, name, 0, &page))
            return page;
    }
    if (ipp_attribute_t* media = cups()->cupsFindDestDefault(server.http, server.printer, server.info, "media-col")) {
        ipp_t* size = cups()->ippGetCollection(cups()->ippFindAttribute(cups()->ippGetCollection(media, 0), "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
        ipp_attribute_t* width = size ? cups()->ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER) : nullptr;
        ipp_attribute_t* length = size ? cups()->ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER) : nullptr;
        if (width && length && cups()->ippGetInteger(width, 0) > 0 && cups()->ippGetInteger(length, 0) > 0) {
            page.width = cups()->ippGetInteger(width, 0);
            page.length = cups()->ippGetInteger(length, 0);
            return page;
        }
    }
    // A queue that names no paper at all: A4, as Czech offices use.
    page = {};
    page.width = 21000;
    page.length = 29700;
    return page;
}

bool findDefaultPrinter(PrintServer& server)
{
    int cancel = 0;
    server.http = cups()->httpConnect2(cups()->cupsServer(), cups()->ippPort(), nullptr, AF_UNSPEC, cups()->cupsEncryption(), 1, patienceMs, &cancel);
    if (!server.http) {
        server.failure = PrintFailure::NoServer;
        return false;
    }
    cups()->httpSetTimeout(server.http, 1.0, stillPatient, &server);
    server.printer = cups()->cupsGetNamedDest(server.http, nullptr, nullptr);
    if (!server.printer) {
        server.failure = PrintFailure::NoPrinter;
        return false;
    }
    server.info = cups()->cupsCopyDestInfo(server.http, server.printer);
    if (!server.info)
        return false;
    server.page = defaultPaper(server);
    return server.page.width > 0 && server.page.length > 0;
}

bool sendJob(PrintServer& server, const QByteArray& title, const QByteArray& pdf)
{
    int job = 0;
    server.failure = PrintFailure::Refused;
    if (cups()->cupsCreateDestJob(server.http, server.printer, server.info, &job, title.constData(), 0, nullptr) !=
        IPP_STATUS_OK)
        return false;
    const bool sent = cups()->cupsStartDestDocument(server.http, server.printer, server.info, job, title.constData(),
                                            CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                      cups()->cupsWriteRequestData(server.http, pdf.constData(), static_cast<size_t>(pdf.size())) ==
                          HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write, so that the
    // server closes the job; a job left half sent is cancelled.
    const bool finished = cups()->cupsFinishDestDocument(server.http, server.printer, server.info) == IPP_STATUS_OK;
    if (sent && finished)
        return true;
    cups()->cupsCancelDestJob(server.http, server.printer, job);
    return false;
}

// The queue's paper as a page size, a standard one by its own name where the
// size is near it (a PPD's A4 is 209,9 x 297,04 mm), so that the job names
// the paper the queue expects.
QPageSize paperOf(const cups_size_t& page)
{
    return QPageSize(QSizeF(page.width, page.length) / 100, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// Paints the pages of a printout on a writer set to the queue's paper.
using PdfMaking = std::function<bool(QPdfWriter& writer, const cups_size_t& page)>;

// A PDF of the queue's paper, its pages made by `make`: vectors and text,
// as the printer's filters expect. Empty when the making fails.
QByteArray pdfOn(const cups_size_t& page, const QString& title, const PdfMaking& make)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(u"Termiva"_s);
        writer.setTitle(title);
        writer.setPageSize(paperOf(page));
        if (!make(writer, page))
            return {};
    }
    return pdf;
}

// A wait cursor over every window while the printout is on its way.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The PDF for the queue's paper sent to the default printer, with the same
// bounded waits for every exchange.
bool printOnDefaultPrinter(const QString& title, const PdfMaking& make)
{
    const WaitCursor waiting;
    if (!cups()) {
        setPrintFailure(PrintFailure::NoPrintSystem);
        return false;
    }
    const auto server = std::make_shared<PrintServer>();
    if (!talkToServer(server, findDefaultPrinter))
        return false;
    const QByteArray pdf = pdfOn(server->page, title, make);
    if (pdf.isEmpty())
        return false;
    const QByteArray name = title.toUtf8();
    return talkToServer(server, [name, pdf](PrintServer& s) { return sendJob(s, name, pdf); });
}

}  // namespace

bool printPageOnDefaultPrinter(const QString& title, const PagePainting& paint)
{
    // One page inside the margins the printer can print (1 cm at least;
    // cups_size_t counts in hundredths of a millimetre).
    return printOnDefaultPrinter(title, [&paint](QPdfWriter& writer, const cups_size_t& page) {
        // A printer that reports no margins (a PDF queue) still gets a
        // white edge: what the page shows is the window, not a cut of it.
        constexpr int leastMargin = 1000;
        const QMarginsF margins(std::max(page.left, leastMargin), std::max(page.top, leastMargin),
                                std::max(page.right, leastMargin), std::max(page.bottom, leastMargin));
        writer.setPageMargins(margins / 100, QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paint(painter);
        return painter.end();
    });
}

bool printDocumentOnDefaultPrinter(const QString& title, const PagePainter& paint)
{
    // On the queue's paper; the document places itself on it and sets its
    // own margins, and the printer gets it as the PDF a saved one is.
    return printOnDefaultPrinter(title, [&paint](QPdfWriter& writer, const cups_size_t&) { return paint(writer); });
}

}  // namespace termiva::output
