#pragma once

// A session manager that lets the program ask or not, and notes what the program told it.
// Header-only, for the tests that link the shell.

#include "shell/SessionEnd.h"

#include <QStringList>

namespace testsupport
{

// How the session starts the program again until the program says otherwise.
inline QStringList defaultRestartCommand()
{
    return {QStringLiteral("Tavimoor"), QStringLiteral("-session"), QStringLiteral("10abc_1700000000_1")};
}

class FakeSession : public SessionEndRequest
{
public:
    explicit FakeSession(bool interaction) : m_interaction(interaction) {}

    bool allowsInteraction() override
    {
        log << QStringLiteral("allowsInteraction");
        return m_interaction;
    }
    void release() override { log << QStringLiteral("release"); }
    void cancel() override { log << QStringLiteral("cancel"); }
    QStringList restartCommand() const override { return restart; }
    void setRestartCommand(const QStringList& command) override { restart = command; }

    QStringList log;
    QStringList restart = defaultRestartCommand();

private:
    bool m_interaction;
};

} // namespace testsupport
