#include "estimate/clsHomeData.h"
#include "runtime/ado/Connection.h"
#include "runtime/ado/DatabaseFiles.h"
#include "runtime/ado/JournalFormat.h"
#include "runtime/ado/Recordset.h"
#include "runtime/files/FileSystem.h"
#include "runtime/forms/App.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/Trap.h"
#include "runtime/vb/VbError.h"
#include "shell/HouseFilesInternal.h"
#include "shell/basHouseFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

// Whether a house file may be opened: what lies beside it, its version, tables, record and page
// lists, and the one message for a file that is refused.

using namespace Qt::Literals::StringLiterals;
using namespace shell_internal;
using namespace house_files;

namespace
{

// Every Form_ID of a page list reads as an Integer.
void CheckPageList(ado::Connection& cn, const QString& sql)
{
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(sql, cn);
    for (; !rs.EOF(); rs.MoveNext())
        vb::CInt(rs.Field(u"Form_ID"_s));
}

// A private copy of a house file with the journal or write-ahead log beside it, so that what
// SQLite recovers on opening happens to the copy. Empty when no copy could be made.
QString CopyForCheck(const QString& path, const QTemporaryDir& scratch)
{
    if (!scratch.isValid()) return {};
    const QString copy = scratch.filePath(u"check.tvm"_s);
    return ado::CopyForRecovery(path, copy) ? copy : QString();
}

// Why the hot journal of a save that stopped cannot be rolled back, decided before anything is
// copied; nothing when it is to be tried.
std::optional<FileProblem> RecoveryRefusal(const QString& file, const QString& journal)
{
    if (!(files::isWritableFile(file) && files::isWritableFolder(QFileInfo(file).absolutePath())))
        return files::isOnReadOnlyDisk(file) ? FileProblem::NeedsWritableDisk : FileProblem::NeedsWriteAccess;
    if (!files::isWritableFile(journal)) return FileProblem::UnwritableJournal;
    // A commit across several files, which this program never makes.
    if (ado::ReachOf(journal).namesSuperJournal) return FileProblem::Damaged;
    return std::nullopt;
}

// Whether a file that keeps a write-ahead log is where its log cannot be made beside it: a
// folder the user may not write, a read-only disk.
std::optional<FileProblem> LogProblem(const QString& file)
{
    if (!ado::KeepsLog(file) || files::isWritableFolder(QFileInfo(file).absolutePath())) return std::nullopt;
    return files::isOnReadOnlyDisk(file) ? FileProblem::LogNeedsWritableDisk
                                         : FileProblem::LogNeedsWriteAccess;
}

} // namespace

namespace house_files
{

QString LinkRefusal(const QString& subject, const QString& name, const QString& link, const QString& outcome)
{
    const bool isName = link == name || link.isEmpty();
    return subject + (isName ? u" is"_s : u" leads through"_s) +
           u" a symbolic link that another user made in a shared folder"_s +
           (isName ? QString() : u", "_s + link) +
           u"; links there are followed only when they are your own or the folder owner's, so "_s + outcome;
}

QString ForeignSideFileRefusal(const QString& sideFile, const QString& outcome)
{
    const QString what = sideFile.isEmpty() ? u"a file"_s : u'"' + GetFileName(sideFile) + u'"';
    return u"Beside the house file lies "_s + what +
           u", which belongs to another user. A file of that name holds changes that a save left "
           "unfinished, and it is put into the house file only when it is your own or the house "
           "file owner's, so "_s +
           outcome;
}

void ReportRefusedFile(const FileCheck& check, const QString& path, const QString& procName)
{
    const QString program = forms::App::Title();
    QString text;
    switch (check.problem) {
    case FileProblem::None:
        return;
    case FileProblem::Unopenable:
        vb::reportError(procName, check.error.number(), check.error.description());
        return;
    case FileProblem::Outdated:
        OutdatedVersion();
        return;
    case FileProblem::Newer:
        forms::MsgBox(u"An error occured in the opening the file: <"_s + GetFileName(path) + u">."_s +
                          CrLf() + u"File Database Version: "_s + vb::CStr(check.version) + CrLf() +
                          u"Program Database Version: "_s + vb::CStr(ProgramDatabaseVersion) + CrLf() +
                          CrLf() + u"You need to install the correct version of the program."_s,
                      forms::vbCritical, FileErrorTitle());
        return;
    case FileProblem::NotHouseFile:
        text = u"This file is not a "_s + program + u" house file, so it cannot be opened:"_s;
        break;
    case FileProblem::Damaged:
        text = u"This house file is damaged and cannot be opened:"_s;
        break;
    case FileProblem::UnreadableVersion:
        text = u"This house file does not say which version of "_s + program +
               u" made it, so it cannot be opened:"_s;
        break;
    case FileProblem::Folder:
        text = u"This is a folder, not a house file, so it cannot be opened:"_s;
        break;
    case FileProblem::ProtectedLink:
        text = LinkRefusal(u"This name"_s, path, check.link, u"it cannot be opened:"_s);
        break;
    case FileProblem::NeedsWriteAccess:
        text = u"This house file was being saved when a program stopped. Putting it right needs "
               "permission to write to the file and to its folder, which you do not have, so it "
               "cannot be opened:"_s;
        break;
    case FileProblem::ProgramFile:
        text = u"This file is part of "_s + program +
               u" itself and holds no estimate of yours, so it cannot be opened as a house file:"_s;
        break;
    case FileProblem::NeedsWritableDisk:
        text = u"This house file was being saved when a program stopped. Putting it right needs "
               "writing to the file, but the disk that holds it is read-only, so it cannot be opened:"_s;
        break;
    case FileProblem::NoRoomToRecover:
        text = u"This house file was being saved when a program stopped. Putting it right is tried "
               "first on a copy of it, but the copy could not be made in the temporary folder (its "
               "disk may be full), so it cannot be opened:"_s;
        break;
    case FileProblem::ForeignSideFile:
        text = ForeignSideFileRefusal(check.sideFile, u"the house file cannot be opened:"_s);
        break;
    case FileProblem::Unreadable:
        text = u"You do not have permission to read this house file, or to look into the folder "
               "that holds it, so it cannot be opened:"_s;
        break;
    case FileProblem::UnwritableJournal:
        text = u"This house file was being saved when a program stopped. Putting it right needs "
               "permission to write to \""_s +
               GetFileName(check.sideFile) +
               u"\" beside it, which holds the unfinished save; you do not have it, so the file cannot "
               "be opened:"_s;
        break;
    case FileProblem::LogNeedsWriteAccess:
        text = u"This house file keeps its changes in a log beside it, which is made in its folder "
               "when the file is opened. That needs permission to write to the folder, which you do "
               "not have, so it cannot be opened:"_s;
        break;
    case FileProblem::LogNeedsWritableDisk:
        text = u"This house file keeps its changes in a log beside it, which is made in its folder "
               "when the file is opened, but the disk that holds it is read-only, so it cannot be "
               "opened:"_s;
        break;
    case FileProblem::LinkLoop:
        text = u"This name is a symbolic link that leads round a circle of links and never reaches "
               "a file, so it cannot be opened:"_s;
        break;
    }
    forms::MsgBox(text + CrLf() + path, forms::vbCritical, FileErrorTitle());
}

FileCheck ProblemOpening(const vb::VbError& e, const QString& path)
{
    FileCheck check;
    if (e.number() == vb::ErrForeignSideFile) {
        check.problem = FileProblem::ForeignSideFile;
        check.sideFile = ado::ForeignSideFile(path);
        return check;
    }
    if (e.number() == vb::ErrUnwritableJournal) {
        check.problem = FileProblem::UnwritableJournal;
        check.sideFile = JournalOf(files::resolveLinks(path));
        return check;
    }
    switch (files::reachOf(path)) {
    case files::Reach::LinkLoop:
        check.problem = FileProblem::LinkLoop;
        return check;
    case files::Reach::NoPermission:
        check.problem = FileProblem::Unreadable;
        return check;
    case files::Reach::Readable:
    case files::Reach::Missing:
        break;
    }
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        check.problem = FileProblem::Unopenable;
        check.error = e;
    } else if (const std::optional<FileProblem> log = LogProblem(files::resolveLinks(path))) {
        check.problem = *log;
    } else {
        check.problem = ado::HasDatabaseHeader(path) ? FileProblem::Damaged : FileProblem::NotHouseFile;
    }
    return check;
}

} // namespace house_files

namespace shell_internal
{

FileCheck CheckHouseFile(const QString& path)
{
    FileCheck check;
    const QString file = files::resolveLinks(path, &check.link);
    if (!check.link.isEmpty()) {
        check.problem = FileProblem::ProtectedLink;
        return check;
    }
    if (IsProgramFile(file)) {
        check.problem = FileProblem::ProgramFile;
        return check;
    }
    // A FIFO, socket, device or folder under the name is never opened: reading it could wait for
    // good.
    if (QFileInfo::exists(path) && !files::isRegularFile(path)) {
        check.problem = QFileInfo(path).isDir() ? FileProblem::Folder : FileProblem::NotHouseFile;
        return check;
    }
    // Another user's journal or log is never applied, to the file nor to a copy of it.
    const ado::SideFiles beside = ado::WhatLiesBeside(file);
    switch (beside.what) {
    case ado::Beside::ForeignSideFile:
        check.problem = FileProblem::ForeignSideFile;
        check.sideFile = beside.file;
        return check;
    case ado::Beside::SpecialSideFile:
        check.problem = FileProblem::Damaged;
        return check;
    case ado::Beside::HotJournal:
        if (const std::optional<FileProblem> refusal = RecoveryRefusal(file, beside.file)) {
            check.problem = *refusal;
            if (*refusal == FileProblem::UnwritableJournal) check.sideFile = beside.file;
            return check;
        }
        break;
    case ado::Beside::Log:
    case ado::Beside::Nothing:
        break;
    }
    ado::Connection cn;
    std::optional<QTemporaryDir> scratch;
    try {
        // A journal or log left by a save that failed is recovered as on any open, but in a
        // copy; without one, the file itself is only read, where it lies (a file that keeps a
        // log as it lies, so that no log is made beside it).
        QString copy;
        if (beside.what == ado::Beside::HotJournal || beside.what == ado::Beside::Log) {
            scratch.emplace();
            copy = CopyForCheck(file, *scratch);
            if (copy.isEmpty()) {
                check.problem = FileProblem::NoRoomToRecover;
                return check;
            }
        }
        if (!copy.isEmpty())
            cn.Open(copy);
        else
            cn.Open(path, ado::KeepsLog(file) ? ado::OpenMode::Immutable : ado::OpenMode::ReadOnly);
    } catch (const vb::VbError& e) {
        return ProblemOpening(e, path);
    }
    try {
        ado::Recordset tables;
        tables.setCursorLocation(ado::adUseClient);
        tables.Open(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s, cn);
        QStringList names;
        for (; !tables.EOF(); tables.MoveNext())
            names << vb::CStr(tables.Field(u"name"_s)).toLower();
        int present = 0;
        for (const char16_t* table : {u"housedata", u"database", u"form stack", u"visited forms"})
            present += names.contains(QString::fromUtf16(table)) ? 1 : 0;
        // The version first: a house file of an earlier or later version is told as such,
        // whatever its tables and fields are.
        std::optional<float> version;
        try {
            version = clsHomeData::FileVersion(cn);
        } catch (const vb::VbError&) {
        }
        if (version && *version != ProgramDatabaseVersion) {
            check.version = *version;
            check.problem = *version < ProgramDatabaseVersion ? FileProblem::Outdated : FileProblem::Newer;
            return check;
        }
        if (present < 4) {
            check.problem = present == 0 ? FileProblem::NotHouseFile : FileProblem::Damaged;
            return check;
        }
        ado::Connection control;
        OpenControlForLookUps(control);
        clsHomeData probe(cn, control);
        probe.InitializeData();
        probe.CheckFile();
        CheckPageList(cn, u"Select * from [Form Stack]"_s);
        CheckPageList(cn, u"Select * from [Visited Forms]"_s);
        if (!version) {
            check.problem = FileProblem::UnreadableVersion;
            return check;
        }
        check.version = *version;
    } catch (const vb::VbError&) {
        check.problem = FileProblem::Damaged;
    }
    // A file that keeps a log opens only where the log can be made beside it (or is there).
    if (check.problem == FileProblem::None && LogProblem(file)) {
        try {
            ado::Connection probe;
            probe.Open(path);
        } catch (const vb::VbError&) {
            check.problem = *LogProblem(file);
        }
    }
    return check;
}

} // namespace shell_internal
