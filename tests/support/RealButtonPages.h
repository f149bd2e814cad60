#pragma once

#include "controls/EntryPoints.h"
#include "runtime/com/ComponentRegistry.h"
#include "shell/basGlobalVariables.h"
#include "shell/frmMain.h"
#include "tests/support/PageHarness.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace pagetest
{

// The pages with the real buttons of the control library, in the active main window, as the
// user has them. The binary links the library's code.
class RealButtonPages : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(DllRegisterServer(&com::ComponentRegistry::instance()), 0); }
    static void TearDownTestSuite() { registerStandInButton(); }

    void SetUp() override { ASSERT_TRUE(activateMainWindow()); }

    // A control's name for messages: its object name, else its class.
    static QString nameOf(const QWidget* w)
    {
        if (!w) return QStringLiteral("(nothing)");
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    }
};

} // namespace pagetest
