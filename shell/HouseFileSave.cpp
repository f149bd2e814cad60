#include "estimate/clsHomeData.h"
#include "runtime/ado/Connection.h"
#include "runtime/ado/DatabaseFiles.h"
#include "runtime/ado/Recordset.h"
#include "runtime/files/FileSystem.h"
#include "runtime/forms/App.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/vb/Trap.h"
#include "runtime/vb/VbError.h"
#include "shell/HouseFilesInternal.h"
#include "shell/basHouseFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <variant>

#include <unistd.h>

// Saving the estimate: in place in one transaction, or built afresh into a copy of the template
// that replaces the file; why a save failed, and the one message that says so.

using namespace Qt::Literals::StringLiterals;
using namespace shell_internal;
using namespace house_files;

namespace
{

// What kept a file from being written (a sentence, or a function of the name and of the link
// not followed or the other user's journal or log), and what the user may do then.
using CauseText = QString (*)(const QString& name, const QString& other);
struct FailureText {
    SaveFailure failure;
    std::variant<const char16_t*, CauseText> cause;
    const char16_t* advice;
};

constexpr char16_t SaveAsKeeps[] =
    u"Your answers are still open; Save As keeps them, under this name or another.";
constexpr char16_t SaveInAMoment[] =
    u"Your answers are still open; save again in a moment, or under another name.";
constexpr char16_t MakeRoom[] =
    u"Your answers are still open; make room on the disk and save them again, or save "
    u"them under another name on another disk.";
constexpr char16_t OwnFolder[] =
    u"Your answers are still open; save them under another name, in a folder of your own.";
constexpr char16_t OtherDisk[] =
    u"Your answers are still open; save them under another name on another disk.";
constexpr char16_t OtherName[] = u"Your answers are still open; save them under another name.";
constexpr char16_t StillOpen[] = u"Your answers are still open.";
constexpr char16_t SaveAgain[] = u"Your answers are still open; save them again, perhaps under another name.";

QString LinkNotFollowed(const QString& name, const QString& link)
{
    return LinkRefusal(u"The name"_s, name, link, u"nothing was written."_s);
}

QString OtherUsersSideFile(const QString&, const QString& sideFile)
{
    return ForeignSideFileRefusal(sideFile, u"nothing was written."_s);
}

QString OfTheProgram(const QString&, const QString&)
{
    return u"The name leads to a file of "_s + forms::App::Title() +
           u" itself, which is never written, so nothing was written."_s;
}

QString UnwritableJournalBeside(const QString&, const QString& journal)
{
    return u"Beside it lies \""_s + GetFileName(journal) +
           u"\", which a save writes to before the file itself, and you do not have permission "
           "to write to it, so nothing was written."_s;
}

QString DamagedJournalBeside(const QString&, const QString& journal)
{
    return u"Beside it lies \""_s + GetFileName(journal) +
           u"\", which holds changes that a save left unfinished, but it is damaged and is never "
           "put into the file, so nothing was written."_s;
}

// clang-format off
const FailureText FailureTexts[] = {
    // failure                        cause                                                  advice
    {SaveFailure::Changed,            u"The file was changed by another program since it was opened, so it is "
                                      u"left as that program saved it.",                     SaveAsKeeps},
    {SaveFailure::Busy,               u"Another program is saving to the file just now, so nothing was written.",
                                                                                             SaveInAMoment},
    {SaveFailure::Gone,               u"The file, or the folder it belongs in, is not there: it may have been "
                                      u"moved or deleted.",                                  SaveAgain},
    {SaveFailure::DiskFull,           u"The disk is full.",                                  MakeRoom},
    {SaveFailure::NoPermission,       u"You do not have permission to write to the file or its folder.",
                                                                                             OwnFolder},
    {SaveFailure::NoReplace,          u"You do not have permission to replace the file: it belongs to another "
                                      u"user, in a shared folder where only its owner may replace it.",
                                                                                             OwnFolder},
    {SaveFailure::NotAFile,           u"The name is a folder or another special file, not a house file.",
                                                                                             OtherName},
    {SaveFailure::NoTemplate,         u"The program's template \"Tmplt.cfg\", from which every house file is "
                                      u"made, is missing; reinstalling the program brings it back.",
                                                                                             StillOpen},
    {SaveFailure::ProtectedLink,      LinkNotFollowed,                                       OwnFolder},
    {SaveFailure::ForeignSideFile,    OtherUsersSideFile,                                    OwnFolder},
    {SaveFailure::ReadOnlyDisk,       u"The disk that holds the file is read-only: nothing can be written to it.",
                                                                                             OtherDisk},
    {SaveFailure::ProgramFile,        OfTheProgram,                                          OtherName},
    {SaveFailure::UnwritableJournal,  UnwritableJournalBeside,                               OwnFolder},
    {SaveFailure::DamagedJournal,     DamagedJournalBeside,                                  OwnFolder},
    {SaveFailure::Other,              u"The disk may be full, or the file or its folder may not be written to.",
                                                                                             SaveAgain},
};
// clang-format on

const FailureText& TextOf(SaveFailure failure)
{
    const auto row = std::find_if(std::begin(FailureTexts), std::end(FailureTexts),
                                  [&](const FailureText& text) { return text.failure == failure; });
    return row != std::end(FailureTexts) ? *row : FailureTexts[std::size(FailureTexts) - 1];
}

// The one message of a save that failed, naming the file and saying what happened; `other` is
// the link not followed or the other user's journal or log (looked for beside path if not given).
void ReportFailedSave(const QString& path, SaveFailure failure, const QString& other = {})
{
    QString named = other;
    if (named.isEmpty() && failure == SaveFailure::ForeignSideFile) named = ado::ForeignSideFile(path);
    if (named.isEmpty() &&
        (failure == SaveFailure::UnwritableJournal || failure == SaveFailure::DamagedJournal))
        named = JournalOf(files::resolveLinks(path));
    vb::Trap::silent()([&] {
        forms::MsgBox(u"Your house could not be saved to this file:"_s + CrLf() + path + CrLf() + CrLf() +
                          CauseOf(failure, path, named) + u' ' + QString::fromUtf16(TextOf(failure).advice),
                      forms::vbCritical, FileErrorTitle());
    });
}

// Another program's change found where a save was to write.
struct ChangedOnDisk {
    SaveFailure failure;
};

// What became of a connection's file since it last read or wrote it; none while it is unchanged.
std::optional<SaveFailure> ChangeOf(ado::Connection& cn)
{
    switch (cn.diskState()) {
    case ado::DiskState::Unchanged:
        break;
    case ado::DiskState::Changed:
        return SaveFailure::Changed;
    case ado::DiskState::Gone:
        return SaveFailure::Gone;
    }
    return std::nullopt;
}

// Runs the writes as one transaction of the connection: all of them reach the file or, on
// any failure (thrown on), none; the recordsets keep what was not written as pending.
void InOneTransaction(ado::Connection& cn, const std::function<void()>& writes)
{
    cn.BeginTrans();
    try {
        writes();
        cn.CommitTrans();
    } catch (...) {
        cn.RollbackTrans();
        throw;
    }
}

// Writes the whole estimate as it is in memory (answers, page stack, visited pages) into a
// fresh copy of the template, on its own connection; the record and page lists in memory stay
// as they are, pending changes included.
void WriteEstimateInto(ado::Connection& cn)
{
    InOneTransaction(cn, [&] {
        const std::unique_ptr<ado::Recordset> record = HomeData().rsHouseData().Clone();
        ado::Recordset row;
        row.setCursorLocation(ado::adUseClient);
        row.Open(u"Select * from [HouseData]"_s, cn);
        row.MoveFirst();
        for (const QString& name : record->fieldNames())
            if (row.hasField(name)) row.setField(name, record->Field(name));
        row.UpdateBatch(ado::adAffectAll);

        const std::pair<const std::unique_ptr<ado::Recordset>*, QString> lists[] = {
            {&g_rsFormStack, u"Select * from [Form Stack]"_s},
            {&g_rsVisitedForms, u"Select * from [Visited Forms]"_s},
        };
        for (const auto& [list, sql] : lists) {
            const std::unique_ptr<ado::Recordset> rows = Need(*list).Clone();
            ado::Recordset copy;
            copy.setCursorLocation(ado::adUseClient);
            copy.Open(sql, cn);
            while (!(copy.BOF() && copy.EOF())) {
                copy.MoveFirst();
                copy.Delete();
            }
            for (; !rows->EOF(); rows->MoveNext()) {
                copy.AddNew();
                copy.setField(u"Form_ID"_s, rows->Field(u"Form_ID"_s));
                copy.Update();
            }
            copy.UpdateBatch(ado::adAffectAll);
        }
    });
}

// Builds the estimate afresh into a file (the name through its links), replacing what the file
// held, and opens it under the name. The new file is built from the template, never from the
// open file (which may be gone, cut short or overwritten): a copy of the template beside the
// file, the whole estimate written into it, and only the complete copy replaces the file, which
// keeps its permissions (a new file gets the user's umask). On failure (one message) the open
// file and the estimate in memory are untouched, the file is as it was and no temporary file is
// left.
bool SaveCopyAs(const QString& name, const QString& file, bool isOpenFile)
{
    try {
        if (!files::isWritableFile(file) || QFileInfo(file).isDir()) throw vb::VbError::pathFileAccess();
        // The new file is the user's: another user's journal or log beside it would keep it
        // from opening, or be put into it.
        if (const QString side = ado::ForeignSideFile(file, ::geteuid()); !side.isEmpty()) {
            ReportFailedSave(name, SaveFailure::ForeignSideFile, side);
            return false;
        }
        BuildEstimateInto(file);
    } catch (const vb::VbError& e) {
        ReportFailedSave(name, FailureOf(e, file, true));
        return false;
    }
    // A journal or log of the file that was replaced must never be applied to the new one.
    if (isOpenFile) vb::Trap::silent()([] { Need(g_cnHouse).Close(); });
    ado::RemoveSideFiles(file);
    return OpenHomeDatabaseFile(name, true);
}

// Writes the whole estimate into a sound house file in place, in one transaction, whatever
// another program wrote into it, and opens it under the name: every name of the file keeps
// sharing it. On failure (one message) the file is as it was and the estimate stays open.
bool SaveIntoHouseFile(const QString& name, const QString& file)
{
    try {
        ado::Connection cn;
        cn.Open(file);
        WriteEstimateInto(cn);
    } catch (const vb::VbError& e) {
        ReportFailedSave(name, FailureOf(e, file));
        return false;
    }
    return OpenHomeDatabaseFile(name, true);
}

} // namespace

namespace house_files
{

QString CauseOf(SaveFailure failure, const QString& name, const QString& other)
{
    const auto& cause = TextOf(failure).cause;
    if (const auto* text = std::get_if<const char16_t*>(&cause)) return QString::fromUtf16(*text);
    return std::get<CauseText>(cause)(name, other);
}

SaveFailure FailureOf(const vb::VbError& error, const QString& file, bool replacing)
{
    const QFileInfo info(file);
    if (error.number() == vb::ErrForeignSideFile) return SaveFailure::ForeignSideFile;
    if (error.number() == vb::ErrUnwritableJournal) return SaveFailure::UnwritableJournal;
    if (error.number() == vb::ErrDamagedJournal) return SaveFailure::DamagedJournal;
    if (!QFileInfo(info.absolutePath()).isDir()) return SaveFailure::Gone;
    if (error.number() == vb::ErrDiskFull) return SaveFailure::DiskFull;
    if (error.number() == vb::ErrLocked) return SaveFailure::Busy;
    if (info.exists() && !files::isRegularFile(file)) return SaveFailure::NotAFile;
    if (error.number() == vb::ErrNoSuchFile && !files::isRegularFile(TemplatePath()))
        return SaveFailure::NoTemplate;
    if (files::isOnReadOnlyDisk(file)) return SaveFailure::ReadOnlyDisk;
    if (replacing && !files::mayReplaceInFolder(file)) return SaveFailure::NoReplace;
    if (!files::isWritableFolder(info.absolutePath()) || !files::isWritableFile(file))
        return SaveFailure::NoPermission;
    return SaveFailure::Other;
}

bool SaveOpenFile(const QString& name)
{
    std::optional<SaveFailure> failure;
    try {
        failure = SaveInPlace(Need(g_cnHouse), HomeData(), Need(g_rsFormStack), Need(g_rsVisitedForms));
    } catch (const vb::VbError& e) {
        failure = FailureOf(e, g_HouseFilePath);
    }
    if (failure) ReportFailedSave(name, *failure);
    return !failure;
}

void BuildEstimateInto(const QString& file)
{
    files::TemporaryFile temporary(file, ado::DatabaseFamily());
    temporary.copyFrom(TemplatePath());
    {
        ado::Connection copy;
        copy.Open(temporary.path());
        WriteEstimateInto(copy);
    }
    temporary.replaceTarget();
}

// Saves the estimate under a name. The open file's own name (or another name of the same file)
// saves in place: as a save does while the file is as this program left it, else in one
// transaction while it is still a sound house file; a hard link keeps sharing it. Otherwise the
// file the name leads to is built afresh; a symbolic link stays a link. A link that another user
// made in a shared folder is not followed: nothing is written.
bool SaveAs(const QString& name)
{
    QString refusedLink;
    const QString file = files::resolveLinks(name, &refusedLink);
    if (!refusedLink.isEmpty()) {
        ReportFailedSave(name, SaveFailure::ProtectedLink, refusedLink);
        return false;
    }
    if (IsProgramFile(file)) {
        ReportFailedSave(name, SaveFailure::ProgramFile);
        return false;
    }
    ado::Connection* open = g_cnHouse && g_cnHouse->isOpen() ? g_cnHouse.get() : nullptr;
    const bool isOpenFile = open && (name == g_HouseFilePath || open->isFile(file));
    if (!isOpenFile) return SaveCopyAs(name, file, false);
    if (open->diskState() != ado::DiskState::Unchanged) {
        if (CheckHouseFile(file).problem == FileProblem::None) return SaveIntoHouseFile(name, file);
        return SaveCopyAs(name, file, true);
    }
    if (!SaveOpenFile(name)) return false;
    // Under another name of the file, the estimate goes on under that name.
    return name == g_HouseFilePath || OpenHomeDatabaseFile(name, true);
}

} // namespace house_files

namespace shell_internal
{

std::optional<SaveFailure> SaveInPlace(ado::Connection& cn, clsHomeData& record, ado::Recordset& stack,
                                       ado::Recordset& visited)
{
    try {
        InOneTransaction(cn, [&] {
            // No other writer gets in between this look and the writes.
            if (const std::optional<SaveFailure> change = ChangeOf(cn)) throw ChangedOnDisk{*change};
            record.SaveData();
            for (ado::Recordset* rs : {&stack, &visited})
                ado::UpdateBatchThrough(*rs, cn);
        });
    } catch (const ChangedOnDisk& changed) {
        return changed.failure;
    } catch (const vb::VbError& e) {
        if (e.number() == vb::ErrForeignSideFile) return SaveFailure::ForeignSideFile;
        if (e.number() == vb::ErrUnwritableJournal) return SaveFailure::UnwritableJournal;
        if (e.number() == vb::ErrDamagedJournal) return SaveFailure::DamagedJournal;
        // A file cut short or overwritten may fail before it is looked at.
        return ChangeOf(cn).value_or(FailureOf(e, cn.path()));
    }
    return std::nullopt;
}

} // namespace shell_internal
