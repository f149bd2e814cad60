/*
 * Starts reading the control database and making a fresh working copy on worker threads, for
 * startup to collect later. Each worker turns any exception into an empty result. A thread that
 * cannot start leaves an invalid future, which the take methods also answer with an empty result.
 * Each take waits for its worker; a second take returns nothing, because get uses up the future.
 */
#include "shell/StartupPrefetch.h"

#include <system_error>

namespace shell_internal
{

namespace
{

// The steps OpenControlDatabase takes, up to the first that fails.
std::optional<ControlDatabase> readControl(const QString& path)
{
    try {
        ControlDatabase control{std::make_unique<ado::Connection>(), std::make_unique<ado::Recordset>()};
        control.connection->setProvider(Provider());
        control.connection->Open(path, ado::OpenMode::ReadOnly);
        control.formDefinition->setCursorLocation(ado::adUseClient);
        control.formDefinition->Open(FormDefinitionQuery(), *control.connection);
        // Detached from the connection, the client-side recordset keeps the rows it has read.
        control.formDefinition->SetActiveConnection(nullptr);
        return control;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<FileCheck> makeWorkingCopy(const QString& templateFile, const QString& workingCopy)
{
    try {
        CopyTemplateAsWorkingCopy(templateFile, workingCopy);
        // A copy that was made is checked on this thread as well, since CheckHouseFile may run on
        // any thread.
        return CheckHouseFile(workingCopy);
    } catch (...) {
        return std::nullopt;
    }
}

// A worker thread's result; none when no thread could be started.
template <typename F> auto startWorker(F&& work) -> std::future<decltype(work())>
{
    try {
        // std::async throws std::system_error when no thread can start; the returned default
        // future is invalid.
        return std::async(std::launch::async, std::forward<F>(work));
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

StartupPrefetch::StartupPrefetch(const QString& controlDatabase, const QString& templateFile,
                                 const QString& workingCopy)
{
    m_control = startWorker([controlDatabase] { return readControl(controlDatabase); });
    // With an empty path no copy is started, and takeWorkingCopy returns nothing.
    if (!workingCopy.isEmpty())
        m_workingCopy =
            startWorker([templateFile, workingCopy] { return makeWorkingCopy(templateFile, workingCopy); });
}

std::optional<ControlDatabase> StartupPrefetch::takeControlDatabase()
{
    return m_control.valid() ? m_control.get() : std::nullopt;
}

std::optional<FileCheck> StartupPrefetch::takeWorkingCopy()
{
    return m_workingCopy.valid() ? m_workingCopy.get() : std::nullopt;
}

} // namespace shell_internal
