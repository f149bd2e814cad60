#include "shell/basHouseFiles.h"

#include "estimate/clsHomeData.h"
#include "runtime/ado/Connection.h"
#include "runtime/ado/Recordset.h"
#include "runtime/files/FileSystem.h"
#include "runtime/forms/App.h"
#include "runtime/forms/CommonDialog.h"
#include "runtime/forms/Forms.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/Trap.h"
#include "runtime/vb/VbError.h"
#include "shell/HouseFileDialogStart.h"
#include "shell/HouseFilesInternal.h"
#include "shell/basGlobalVariables.h"
#include "shell/basNavigation.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QWidget>

#include <optional>

// Opening a house file and the File menu flows; the checks, the saves and the working copy
// have sources of their own.

using namespace Qt::Literals::StringLiterals;
using namespace shell_internal;
using namespace house_files;

namespace
{

// The main window's common dialog; a spare one while there is no main window.
forms::CommonDialog& HouseFileDialog()
{
    static forms::CommonDialog spare;
    return g_frmMain ? g_frmMain->dlgCommonDialog() : spare;
}

void SetMainCaption(const QString& caption)
{
    if (g_frmMain) g_frmMain->setWindowTitle(caption);
}

const QString& HouseFileFilter()
{
    static const QString filter = u"All Tavimoor Files (*.tvm)|*.tvm"_s;
    return filter;
}

void UnloadCurrentForm()
{
    if (g_CurrentForm && !IsMainWindow(g_CurrentForm)) forms::Forms::unload(g_CurrentForm);
}

// New, Open and Exit go on only after Yes (saved) or No.
bool SaveQuestionLetsGoOn(vb::Integer answer)
{
    return answer.value() == forms::vbYes || answer.value() == forms::vbNo;
}

// The Save dialog of the main window's common dialog; empty when cancelled. The name gets
// ".tvm" unless it already ends in exactly that.
QString ShowSaveDialog(const QString& title)
{
    forms::CommonDialog& dialog = HouseFileDialog();
    dialog.setDialogTitle(title);
    dialog.setCancelError(false);
    dialog.setFilter(HouseFileFilter());
    SetHouseFileDialogStart(dialog);
    dialog.ShowSave();
    QString name = dialog.FileName();
    if (name.isEmpty()) return {};
    if (name.right(4) != u".tvm"_s) {
        name += u".tvm"_s;
        // The dialog confirmed the name it returned, not the one the extension made.
        if (QFileInfo::exists(name) && name != g_HouseFilePath) {
            const int answer =
                forms::MsgBox(forms::ReplaceQuestion(name), forms::vbYesNo + forms::vbExclamation, title);
            if (answer != forms::vbYes) return {};
        }
    }
    return name;
}

// Rows of a page history that name no page of the plan go, and so does a row that repeats the
// one before it once they are gone: no Back reaches a page that is not there. A history left
// without a page holds the first page, which the file opens on. The next save writes it so.
void DropUnknownPages(ado::Recordset& stack)
{
    std::optional<vb::Integer> kept;
    // A history of any length names only a few pages: each is looked up once.
    QHash<int16_t, bool> known;
    const auto isKnown = [&known](vb::Integer id) {
        const auto found = known.constFind(id.value());
        return found != known.cend() ? *found : *known.insert(id.value(), IsKnownPage(id));
    };
    const int formId = stack.FieldIndex(u"Form_ID"_s);
    if (!(stack.BOF() && stack.EOF())) stack.MoveFirst();
    while (!stack.EOF()) {
        const vb::Integer id = vb::CInt(stack.Field(formId));
        if (!isKnown(id) || (kept && id == *kept))
            stack.Delete();
        else
            kept = id;
        // With its last row gone the history has no row to move from.
        if (!stack.EOF()) stack.MoveNext();
    }
    if (kept) return;
    stack.AddNew();
    stack.setField(u"Form_ID"_s, 1);
    stack.Update();
}

// Opens the file and shows its last page; with a check, a file that failed it is refused.
bool OpenHouseFile(const QString& FilePath, const FileCheck* check)
{
    const QString procName = u"basNavigation.Open Home Database File"_s;
    vb::Trap trap(procName);
    g_CurrentStep = u"Open House Database Connection"_s;
    const bool CheckVersion = check != nullptr;
    if (CheckVersion) {
        // A file is checked before anything of the open estimate changes.
        if (check->problem != FileProblem::None) {
            trap([&] { ReportRefusedFile(*check, FilePath, procName); });
            return false;
        }
        trap([&] { UnloadCurrentForm(); });
    }

    const QString previous = g_HouseFilePath;
    // A change to the open file by another program must not be forgotten if it is opened again.
    bool previousChanged = false;
    vb::Trap::silent()([&] {
        previousChanged =
            Need(g_cnHouse).isOpen() && Need(g_cnHouse).diskState() != ado::DiskState::Unchanged;
    });
    trap([&] {
        if (Need(g_cnHouse).State() != ado::adStateClosed) Need(g_cnHouse).Close();
    });
    trap([&] { Need(g_cnHouse).setProvider(Provider()); });
    bool opened = false;
    try {
        Need(g_cnHouse).Open(FilePath);
        opened = true;
    } catch (const vb::VbError& e) {
        // What took the file's place since it was checked is said as a check says it.
        const FileCheck problem = ProblemOpening(e, FilePath);
        const bool refusedJournal = e.number() == vb::ErrDamagedJournal;
        if (!refusedJournal &&
            (problem.problem == FileProblem::Unopenable || problem.problem == FileProblem::Damaged ||
             problem.problem == FileProblem::NotHouseFile))
            trap([&] { throw e; });
        else
            trap([&] { ReportRefusedFile(problem, FilePath, procName); });
    }
    if (!opened) {
        // The estimate stays on the file it came from.
        if (!previous.isEmpty() && previous != FilePath)
            vb::Trap::silent()([&] {
                Need(g_cnHouse).Open(previous);
                if (previousChanged) Need(g_cnHouse).keepChangeFound();
            });
        return false;
    }
    g_HouseFilePath = FilePath;
    ForgetKeptEstimate();
    // What a save that was killed left beside the file goes.
    vb::Trap::silent()(
        [&] { files::removeLeftoverTemporaries(files::resolveLinks(FilePath), ado::DatabaseFamily()); });

    if (IsWorkingCopyName(FilePath)) {
        trap([&] { SetMainCaption(forms::App::Title()); });
        g_IsNewFile = -1;
    } else {
        trap([&] { SetMainCaption(forms::App::Title() + u" - "_s + GetFileName(FilePath)); });
        g_IsNewFile = 0;
    }

    if (CheckVersion) {
        trap([&] { HomeData().InitializeData(); });
        trap([&] {
            if (Need(g_rsFormStack).State() != ado::adStateClosed) Need(g_rsFormStack).Close();
        });
        trap([&] { Need(g_rsFormStack).Open(u"Select * from [Form Stack]"_s, Need(g_cnHouse)); });
        trap([&] { Need(g_rsFormStack).SetActiveConnection(nullptr); });
        trap([&] { DropUnknownPages(Need(g_rsFormStack)); });
        trap([&] {
            if (Need(g_rsVisitedForms).State() != ado::adStateClosed) Need(g_rsVisitedForms).Close();
        });
        trap([&] { Need(g_rsVisitedForms).Open(u"Select * from [Visited Forms]"_s, Need(g_cnHouse)); });
        trap([&] { Need(g_rsVisitedForms).SetActiveConnection(nullptr); });
    }

    g_CurrentStep = u"Load Appropriate Form"_s;
    g_CurrentFormID = 0;
    bool empty = true;
    vb::Integer last = 1;
    trap([&] {
        empty = !Need(g_rsFormStack).isOpen() || (Need(g_rsFormStack).BOF() && Need(g_rsFormStack).EOF());
    });
    if (!empty) {
        if (!trap([&] {
                Need(g_rsFormStack).MoveLast();
                last = vb::CInt(Need(g_rsFormStack).Field(u"Form_ID"_s));
            }))
            last = 1;
    }
    if (!IsKnownPage(last)) last = 1;
    LoadForm(MainWindowWidget(), last);
    return true;
}

} // namespace

bool OpenHomeDatabaseFile(QString FilePath, bool CheckVersion)
{
    if (!CheckVersion) return OpenHouseFile(FilePath, nullptr);
    return OpenCheckedHomeDatabaseFile(FilePath, CheckHouseFile(FilePath));
}

bool shell_internal::OpenCheckedHomeDatabaseFile(const QString& FilePath, const FileCheck& check)
{
    return OpenHouseFile(FilePath, &check);
}

vb::Integer SaveHomeDatabaseFile(bool NoPrompt)
{
    vb::Trap trap(u"basNavigation.Save Home Database File"_s);
    int answer = 0;
    if (NoPrompt)
        answer = forms::vbYes;
    else
        trap([&] {
            answer = forms::MsgBox(u"Do you want to save this file?"_s,
                                   forms::vbYesNoCancel + forms::vbExclamation);
        });

    if (answer == forms::vbYes) {
        // Yes to the question saves what the page shows (File Save and Save As took it already);
        // a refused entry stops whatever waited on the save.
        if (!NoPrompt && !CommitCurrentForm()) return static_cast<int16_t>(forms::vbCancel);
        // A save that fails answers Cancel: whatever waited on it stops.
        if (IsUntitled()) {
            QString newName;
            trap([&] { newName = ShowSaveDialog(u"Save"_s); });
            if (newName.isEmpty()) return 0;
            if (!SaveAs(newName)) return static_cast<int16_t>(forms::vbCancel);
        } else if (!SaveOpenFile()) {
            return static_cast<int16_t>(forms::vbCancel);
        }
    }
    return static_cast<int16_t>(answer);
}

void OutdatedVersion()
{
    vb::Trap::silent()([] { forms::MsgBox(u"Outdated Version of File"_s, forms::vbCritical); });
}

QString GetFileName(const QString& Path)
{
    const QString path = Path.trimmed();
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    if (slash < 0) return path;
    return path.mid(slash + 1);
}

void FileNew()
{
    vb::guard(u"frmMain.mnuFileNew_Click"_s, [] {
        g_CurrentStep = u"File New"_s;
        if (!SaveQuestionLetsGoOn(SaveHomeDatabaseFile(false))) return;
        // Without a fresh working copy the open estimate stays as it is.
        OpenNewWorkingCopy(WorkingCopyPath(), false);
    });
}

void FileOpen()
{
    vb::guard(u"frmMain.mnuFileOpen_Click"_s, [] {
        if (!SaveQuestionLetsGoOn(SaveHomeDatabaseFile(false))) return;
        forms::CommonDialog& dialog = HouseFileDialog();
        dialog.setDialogTitle(u"Open"_s);
        dialog.setCancelError(false);
        dialog.setFilter(HouseFileFilter());
        SetHouseFileDialogStart(dialog);
        dialog.ShowOpen();
        const QString name = dialog.FileName();
        if (name.isEmpty()) return;
        // The current page goes only once the file is accepted.
        OpenHomeDatabaseFile(name, true);
    });
}

void FileSave()
{
    vb::guard(u"frmMain.mnuFileSave_Click"_s, [] {
        g_CurrentStep = u"File Save"_s;
        if (!CommitCurrentForm()) return;
        if (IsUntitled()) {
            const QString name = ShowSaveDialog(u"Save"_s);
            if (name.isEmpty()) return;
            SaveAs(name);
            return;
        }
        SaveHomeDatabaseFile(true);
    });
}

void FileSaveAs()
{
    vb::guard(u"frmMain.mnuFileSaveAs_Click"_s, [] {
        g_CurrentStep = u"File Save As"_s;
        if (!CommitCurrentForm()) return;
        const QString name = ShowSaveDialog(u"Save As"_s);
        if (name.isEmpty()) return;
        SaveAs(name);
    });
}

bool FileClose()
{
    bool close = true;
    vb::guard(u"frmMain.MDIForm_QueryUnload"_s, [&] {
        if (!g_HomeData && !g_cnHouse) return; // already closed
        if (!SaveQuestionLetsGoOn(SaveHomeDatabaseFile(false))) {
            close = false;
            return;
        }
        ForgetKeptEstimate();
        ReleaseProgramState();
    });
    return close;
}

void shell_internal::ReleaseProgramState()
{
    LeaveKeptMarkForNextStart();
    // Pages, quick navigation, preview and help go with the main window.
    for (const QString& name : forms::Forms::loadedClasses()) {
        QWidget* window = forms::Forms::instance(name);
        if (!IsMainWindow(window)) forms::Forms::unload(window);
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!IsMainWindow(window) && window->isVisible()) window->close();
    g_CurrentForm = nullptr;

    vb::Trap trap = vb::Trap::silent();
    trap([] {
        if (g_rsFormStack) g_rsFormStack->Close();
    });
    g_rsFormStack.reset();
    trap([] {
        if (g_rsFormDefinition) g_rsFormDefinition->Close();
    });
    g_rsFormDefinition.reset();
    trap([] {
        if (g_rsVisitedForms) g_rsVisitedForms->Close();
    });
    g_rsVisitedForms.reset();
    trap([] {
        if (g_cnHouse) g_cnHouse->Close();
    });
    g_HomeData.reset();
    g_cnHouse.reset();
    trap([] {
        if (g_cnControl) g_cnControl->Close();
    });
    g_cnControl.reset();
}
