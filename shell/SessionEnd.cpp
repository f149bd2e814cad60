/*
 * Bridges the desktop session manager to CommitSessionData. The handler's constructor connects
 * commitDataRequest and its destructor disconnects it. Each request comes wrapped in an adapter
 * that passes every call straight on, so CommitSessionData sees only the abstract
 * SessionEndRequest.
 */
#include "shell/SessionEnd.h"

#include "runtime/vb/Trap.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/frmMain.h"

#include <QGuiApplication>
#include <QSessionManager>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Holds a reference, not a copy: it lives only for the one signal call that makes it, inside which
// the manager lives.
class QtSessionEndRequest : public SessionEndRequest
{
public:
    explicit QtSessionEndRequest(QSessionManager& manager) : m_manager(manager) {}

    bool allowsInteraction() override { return m_manager.allowsInteraction(); }
    void release() override { m_manager.release(); }
    void cancel() override { m_manager.cancel(); }
    QStringList restartCommand() const override { return m_manager.restartCommand(); }
    void setRestartCommand(const QStringList& command) override { m_manager.setRestartCommand(command); }

private:
    QSessionManager& m_manager;
};

} // namespace

void CommitSessionData(SessionEndRequest& session)
{
    vb::guard(u"frmMain.MDIForm_QueryUnload"_s, [&] {
        if (!g_HomeData && !g_cnHouse) return; // closed already
        if (session.allowsInteraction()) {
            if (!FileClose()) {
                // Not released: the session manager hears the end of the question together with
                // the cancel (a release first would tell it to go on).
                session.cancel();
                return;
            }
            // FileClose has answered the save question and released the estimate, so only the main
            // window is left to close.
            session.release();
            if (g_frmMain) g_frmMain->close();
            return;
        }
        // Without interaction the estimate is kept instead. The kept path is appended as the
        // restart command's last argument; an empty path means nothing was kept, and the command
        // stays as it was.
        const QString kept = KeepEstimateInWorkingCopy();
        if (!kept.isEmpty()) session.setRestartCommand(session.restartCommand() << kept);
    });
}

SessionEndHandler::SessionEndHandler()
{
    m_commitData =
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp, [](QSessionManager& manager) {
            QtSessionEndRequest request(manager);
            CommitSessionData(request);
        });
}

SessionEndHandler::~SessionEndHandler()
{
    QObject::disconnect(m_commitData);
}
