#pragma once

// What the house-file sources of shell/ share (the checks, the saves, the working copy and the
// File menu flows); not for use outside them.

#include "runtime/ado/DatabaseFiles.h"
#include "runtime/ado/FileVfs.h"
#include "shell/ShellInternal.h"
#include "shell/basGlobalVariables.h"

#include <QString>

namespace vb
{
class VbError;
}

namespace house_files
{

using namespace Qt::Literals::StringLiterals;
using shell_internal::FileCheck;
using shell_internal::SaveFailure;

inline QString CrLf()
{
    return u"\r\n"_s;
}

inline QString FileErrorTitle()
{
    return u"File Error"_s;
}

// The journal of a file, which a save writes beside it.
inline QString JournalOf(const QString& file)
{
    return ado::SideFilePath(file, ado::JournalSuffix);
}

// With the checks in HouseFileCheck.cpp.
// Why a link on the way to a file is not followed; `subject` names the name, `outcome` says
// what did not happen.
QString LinkRefusal(const QString& subject, const QString& name, const QString& link, const QString& outcome);
// Why another user's journal or log beside a house file keeps it from being read or written;
// `outcome` says what did not happen.
QString ForeignSideFileRefusal(const QString& sideFile, const QString& outcome);
// The one message for a file that is not opened.
void ReportRefusedFile(const FileCheck& check, const QString& path, const QString& procName);
// Why a file offered for opening did not open.
FileCheck ProblemOpening(const vb::VbError& e, const QString& path);

// With the saves in HouseFileSave.cpp.
// What kept a file from being written, in a sentence; `other` is the link not followed or the
// other user's journal or log.
QString CauseOf(SaveFailure failure, const QString& name, const QString& other = {});
// Why a write into a file failed, as far as the error and the file system tell; `replacing`
// when the write was to put a new file in its place.
SaveFailure FailureOf(const vb::VbError& error, const QString& file, bool replacing = false);
// Saves in place; false after one message, naming the file as the user named it, when the save
// failed.
bool SaveOpenFile(const QString& name = g_HouseFilePath);
// Builds the whole estimate into a fresh copy of the template beside file, which the complete
// copy replaces; throws, leaving the file as it was, when it cannot.
void BuildEstimateInto(const QString& file);
// Saves the estimate under a name: in place where it names the open file, else into a file built
// afresh; false after one message when it could not.
bool SaveAs(const QString& name);

// With the working copy in WorkingCopy.cpp.
// Removes the mark of the kept estimate this run answers for, once the estimate is left.
void ForgetKeptEstimate();
// Keeps the mark of the kept estimate for the next start, as closing after a session ended does.
void LeaveKeptMarkForNextStart();
// The working copy in either of its folders, whichever may be written now.
bool IsWorkingCopyName(const QString& path);

} // namespace house_files
