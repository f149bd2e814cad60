#include "runtime/ado/Connection.h"
#include "runtime/ado/DatabaseFiles.h"
#include "runtime/files/FileSystem.h"
#include "runtime/forms/App.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/vb/Trap.h"
#include "runtime/vb/VbError.h"
#include "shell/HouseFilesInternal.h"
#include "shell/basHouseFiles.h"
#include "shell/basNavigation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

// The working copy "~092891.tmp" that an untitled estimate lives in, made afresh from the
// template, and the estimate kept in it when a desktop session ends.

using namespace Qt::Literals::StringLiterals;
using namespace shell_internal;
using namespace house_files;

QString TemplatePath()
{
    return forms::App::Path() + u"/Tmplt.cfg"_s;
}

namespace
{

const QString& WorkingCopyName()
{
    static const QString name = u"/~092891.tmp"_s;
    return name;
}

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Beside a working copy: the mark that it holds the estimate kept when a desktop session ended.
QString KeptMark(const QString& workingCopy)
{
    return workingCopy + u".kept"_s;
}

// The mark this run answers for: of the kept estimate it resumed, or kept. It goes once the
// estimate is left (another file opened, a new one made, the program closed after its question).
QString g_keptMarkInUse;

// Makes a fresh working copy of the template at path; why not, when it could not be made.
std::optional<SaveFailure> MakeWorkingCopy(const QString& path)
{
    try {
        CopyTemplateAsWorkingCopy(TemplatePath(), path);
        return std::nullopt;
    } catch (const vb::VbError& e) {
        const SaveFailure failure = FailureOf(e, path, true);
        if (failure != SaveFailure::Gone) return failure;
        // Its folder could not be made: what stands in the way.
        QString folder = QFileInfo(path).absolutePath();
        while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
            folder = QFileInfo(folder).absolutePath();
        return QFileInfo(folder).isDir() && !files::isWritableFolder(folder) ? SaveFailure::NoPermission
                                                                             : SaveFailure::Other;
    }
}

// The one message when the working copy could not be made at path: why, and where the new
// estimate was started instead (empty: nowhere).
void ReportNoWorkingCopy(const QString& path, SaveFailure failure, const QString& instead, bool atStart)
{
    QString outcome;
    if (!instead.isEmpty())
        outcome = u"The new house was started in this file instead:"_s + CrLf() + instead;
    else if (atStart)
        outcome = forms::App::Title() + u" cannot start without it, so it ends now."_s;
    else
        outcome = u"The house you had open stays open."_s;
    vb::Trap::silent()([&] {
        forms::MsgBox(u"A new house could not be started in this file:"_s + CrLf() + path + CrLf() + CrLf() +
                          CauseOf(failure, path) + CrLf() + CrLf() + outcome,
                      forms::vbCritical, FileErrorTitle());
    });
}

} // namespace

namespace house_files
{

void ForgetKeptEstimate()
{
    if (g_keptMarkInUse.isEmpty()) return;
    QFile::remove(g_keptMarkInUse);
    g_keptMarkInUse.clear();
}

void LeaveKeptMarkForNextStart()
{
    g_keptMarkInUse.clear();
}

bool IsWorkingCopyName(const QString& path)
{
    return path == forms::App::Path() + WorkingCopyName() || path == DataFolder() + WorkingCopyName();
}

} // namespace house_files

bool IsUntitled()
{
    // Decided when the file was opened; with no file open the estimate has no name either.
    return g_IsNewFile == vb::Integer(-1) || g_HouseFilePath.isEmpty();
}

bool UntitledInProgramFolder()
{
    const QString folder = forms::App::Path();
    return QFileInfo::exists(folder + QStringLiteral("/" TAVIMOOR_BUILD_TREE_MARK)) &&
           files::isWritableFolder(folder);
}

QString WorkingCopyPath()
{
    QString folder = forms::App::Path();
    if (!UntitledInProgramFolder()) {
        folder = DataFolder();
        QDir().mkpath(folder);
    }
    return folder + WorkingCopyName();
}

void shell_internal::CopyTemplateAsWorkingCopy(const QString& templateFile, const QString& workingCopy)
{
    // A journal or log an earlier estimate left there would be put into the fresh copy.
    ado::RemoveSideFiles(workingCopy);
    QFile::remove(KeptMark(workingCopy));
    // A scratch copy: every start and File > New make it afresh, so it need not wait for the disk.
    files::copyFile(templateFile, workingCopy, ado::DatabaseFamily(), files::CopyKind::Scratch);
}

bool shell_internal::OpenNewWorkingCopy(const QString& workingCopy, bool atStart)
{
    const std::optional<SaveFailure> failure = MakeWorkingCopy(workingCopy);
    if (!failure) return OpenHomeDatabaseFile(workingCopy, true);
    // Else in the user's data folder, where the user may write.
    QString instead = DataFolder() + WorkingCopyName();
    if (*failure == SaveFailure::NoTemplate || instead == workingCopy || !QDir().mkpath(DataFolder()) ||
        MakeWorkingCopy(instead))
        instead.clear();
    ReportNoWorkingCopy(workingCopy, *failure, instead, atStart);
    return !instead.isEmpty() && OpenHomeDatabaseFile(instead, true);
}

QString KeepEstimateInWorkingCopy()
{
    if (!g_HomeData || !g_cnHouse || !g_cnHouse->isOpen()) return {};
    {
        // Nobody may be asked: what the page shows goes in as a move takes it, and an entry the
        // page refuses leaves the answer as stored.
        forms::SilentMessageBoxes silent;
        CommitCurrentForm();
    }
    QString kept;
    try {
        if (IsUntitled()) {
            if (SaveInPlace(*g_cnHouse, HomeData(), Need(g_rsFormStack), Need(g_rsVisitedForms))) return {};
            kept = g_HouseFilePath;
        } else {
            kept = WorkingCopyPath();
            BuildEstimateInto(kept);
            // A journal left by an earlier copy must never be applied to this one.
            ado::RemoveSideFiles(kept);
        }
    } catch (...) {
        return {};
    }
    // The next start resumes it.
    if (files::makePrivateFile(KeptMark(kept))) g_keptMarkInUse = KeptMark(kept);
    return kept;
}

bool HasKeptEstimate(const QString& workingCopy)
{
    // Only the user's own: a mark or copy that another user (or a link) put there is none.
    return files::isOwnFile(KeptMark(workingCopy)) && files::isOwnFile(workingCopy);
}

bool ResumeKeptEstimate()
{
    if (!IsUntitled() || g_HouseFilePath.isEmpty() || !HasKeptEstimate(g_HouseFilePath)) return false;
    g_keptMarkInUse = KeptMark(g_HouseFilePath);
    return true;
}
