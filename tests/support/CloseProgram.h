#pragma once

#include "runtime/forms/Forms.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/forms/Screen.h"
#include "shell/ShellInternal.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/frmMain.h"

#include <QCoreApplication>

namespace testsupport
{

// Deletes the main window of a program whose house file is closed, unloads every window and
// forgets the page now shown.
inline void forgetProgram()
{
    delete g_frmMain.data();
    for (const QString& name : forms::Forms::loadedClasses())
        forms::Forms::unload(forms::Forms::instance(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    g_CurrentForm = nullptr;
    g_CurrentFormID = 0;
    g_HouseFilePath.clear();
    g_IsNewFile = 0;
    g_CurrentStep.clear();
    forms::Screen::setMousePointer(forms::vbDefault);
}

// Ends the program a test started: closes the house file answering No to the save question,
// then forgets the program.
inline void closeProgram()
{
    {
        forms::ScriptedMessageBoxes closing;
        closing.answer(forms::vbNo);
        if (g_cnHouse && g_cnHouse->State() != ado::adStateClosed) FileClose();
    }
    forgetProgram();
}

// Ends the program as the end of a session does when it stops it: nothing is asked or written.
inline void endProgramUnasked()
{
    shell_internal::ReleaseProgramState();
    forgetProgram();
}

} // namespace testsupport
