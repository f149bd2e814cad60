#pragma once

// The end of the desktop session (logging out, shutting down) for the open estimate.

#include <QMetaObject>
#include <QStringList>

// What the session manager offers the program while the session ends.
class SessionEndRequest
{
public:
    virtual ~SessionEndRequest() = default;
    // Whether the program may ask the user now; the session manager may make it wait its turn.
    virtual bool allowsInteraction() = 0;
    // The program is done asking and the session's end may go on.
    virtual void release() = 0;
    // Calls the session's end off.
    virtual void cancel() = 0;
    // How the session starts the program again when it restores the session.
    virtual QStringList restartCommand() const = 0;
    virtual void setRestartCommand(const QStringList& command) = 0;
};

// The session's end as closing the main window: where the session lets the program ask, the
// question "Do you want to save this file?"; Yes saves and No goes on, both closing the window;
// Cancel, a closed Save dialog or a save that failed call the session's end off. Where it may not
// ask, the answers are kept in the working copy, never in the user's file, and the session starts
// the program again on that copy.
void CommitSessionData(SessionEndRequest& session);

// Answers the session manager's requests to commit data while it lives. Needs a QGuiApplication.
class SessionEndHandler
{
public:
    SessionEndHandler();
    ~SessionEndHandler();
    SessionEndHandler(const SessionEndHandler&) = delete;
    SessionEndHandler& operator=(const SessionEndHandler&) = delete;

private:
    QMetaObject::Connection m_commitData;
};
