/*
 * Sends the program's print, preview and page set-up requests to one installed PrintService. When
 * none is installed, a process-wide DeferredPrintService is used, which loads the print library on
 * first use. ChoosePrintDestination repeats the print dialog until the user cancels or picks a
 * destination the rules accept. DeferredPrintService forwards each call to the service made by the
 * library's entry point; the load is tried once and the outcome kept. ScriptedPrintService
 * installs itself when constructed, answers dialogs from a queue of scripted answers, logs every
 * call, and puts the previous service back when destroyed.
 */
#include "runtime/report/PrintService.h"

#include "runtime/forms/App.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/report/PrintLibrary.h"
#include "runtime/report/ReportRenderer.h"

#include <QFileInfo>
#include <QLibrary>

using namespace Qt::Literals::StringLiterals;

namespace report
{

namespace
{

// Not owned; while it is null, printService() falls back to the default service.
PrintService* g_service = nullptr;

// A function-local static, so the default service is built only when printService() is first
// reached without an installed service.
DeferredPrintService& defaultService()
{
    static DeferredPrintService service;
    return service;
}

} // namespace

// Each refusal shows a message box and loops back to show(). For example, if refusal("a.pdf")
// returns a reason, the box appears and the dialog opens again; if the user then picks b.pdf and
// it gets an empty reason, the result is true.
bool ChoosePrintDestination(const PrintFileRules& rules, const std::function<bool()>& show,
                            const std::function<QString()>& chosenFile)
{
    for (;;) {
        if (!show()) return false;
        const QString file = chosenFile();
        // An empty file (a printer was chosen) or rules without a refusal function are never
        // refused.
        const QString refusal = file.isEmpty() || !rules.refusal ? QString() : rules.refusal(file);
        if (refusal.isEmpty()) return true;
        forms::MsgBox(refusal, forms::vbExclamation, u"Print"_s);
    }
}

PrintService* setPrintService(PrintService* service)
{
    // The previous pointer is returned so a caller such as ScriptedPrintService can put it back
    // later.
    PrintService* previous = g_service;
    g_service = service;
    return previous;
}

PrintService* printService()
{
    return g_service ? g_service : &defaultService();
}

DeferredPrintService::DeferredPrintService(QString libraryPath) : m_libraryPath(std::move(libraryPath)) {}

DeferredPrintService::~DeferredPrintService() = default;

PrintService* DeferredPrintService::loaded()
{
    // m_tried limits the load to one attempt. A failed load is not retried; later calls only
    // repeat the message with the stored error.
    if (!m_tried) {
        m_tried = true;
        // Loaded here, with the first use, so that no start of the program loads Qt Print Support.
        const QString path = m_libraryPath.isEmpty()
                                 ? forms::App::Path() + u'/' + QLatin1StringView(PrintLibraryName)
                                 : m_libraryPath;
        QLibrary library(path);
        auto make = library.load()
                        ? reinterpret_cast<MakePrintServiceFn>(library.resolve(MakePrintServiceEntry))
                        : nullptr;
        // m_service owns the object the library's factory made. The QLibrary object going out of
        // scope does not unload the library, so the factory's code stays mapped.
        if (make) m_service.reset(make());
        // The loader's reason names the file; for a missing file it names the last name it tried.
        if (!m_service) m_error = QFileInfo::exists(path) ? library.errorString() : path;
    }
    // This check runs on every call, so each call after a failed load shows the error box again.
    if (!m_service)
        forms::MsgBox(u"The print library could not be loaded:"_s + u"\r\n"_s + m_error, forms::vbCritical,
                      u"Error"_s);
    return m_service.get();
}

bool DeferredPrintService::print(const Report& report, QWidget* owner, const PrintFileRules& rules)
{
    PrintService* service = loaded();
    return service && service->print(report, owner, rules);
}

void DeferredPrintService::preview(const Report& report, QWidget* owner)
{
    if (PrintService* service = loaded()) service->preview(report, owner);
}

bool DeferredPrintService::pageSetup(QWidget* owner)
{
    PrintService* service = loaded();
    return service && service->pageSetup(owner);
}

// The initializer installs this object at construction and remembers whichever service was
// installed before.
ScriptedPrintService::ScriptedPrintService() : m_previous(setPrintService(this)) {}

ScriptedPrintService::~ScriptedPrintService()
{
    // The previous service is restored only while this one is still installed. A service installed
    // later is left in place.
    if (g_service == this) setPrintService(m_previous);
}

ScriptedPrintService& ScriptedPrintService::accept()
{
    m_answers.push_back({true, QString()});
    return *this;
}

ScriptedPrintService& ScriptedPrintService::acceptToFile(const QString& file)
{
    m_answers.push_back({true, file});
    return *this;
}

ScriptedPrintService& ScriptedPrintService::cancel()
{
    m_answers.push_back({false, QString()});
    return *this;
}

void ScriptedPrintService::clear()
{
    m_answers.clear();
    m_next = 0;
    m_calls.clear();
}

bool ScriptedPrintService::nextAnswer(Call& call)
{
    // This takes the next scripted answer, if any. With the queue used up, printed keeps its false
    // value and scripted stays false, so an unscripted dialog counts as cancelled.
    if (m_next < m_answers.size()) {
        const Answer& answer = m_answers[m_next++];
        call.printed = answer.accepted;
        call.file = answer.file;
        call.scripted = true;
    }
    return call.printed;
}

bool ScriptedPrintService::pageSetup(QWidget*)
{
    Call call{Call::Kind::PageSetup, Report(), false, false, QString(), QString()};
    const bool accepted = nextAnswer(call);
    m_calls.push_back(call);
    return accepted;
}

bool ScriptedPrintService::print(const Report& report, QWidget*, const PrintFileRules& rules)
{
    QString file;
    // The same refusal loop as the real service. Each pass through the dialog takes a fresh answer
    // and logs a Call, so a refused file uses up one scripted answer and shows in calls().
    const bool chosen = ChoosePrintDestination(
        rules,
        [&] {
            Call call{Call::Kind::Print, report, false, false, rules.offeredFile, QString()};
            nextAnswer(call);
            file = call.file;
            m_calls.push_back(call);
            return call.printed;
        },
        [&] { return file; });
    if (!chosen) return false;
    // A dialog that chose a printer: the file the test prints to, if any.
    if (file.isEmpty()) file = m_pdfPath;
    // An accepted print with neither a chosen file nor a printTo path still returns true but
    // writes nothing.
    if (!file.isEmpty()) printToPdf(report, file);
    return true;
}

void ScriptedPrintService::preview(const Report& report, QWidget*)
{
    // A preview is logged without consuming a scripted answer.
    m_calls.push_back(Call{Call::Kind::Preview, report, false, false, QString(), QString()});
}

} // namespace report
