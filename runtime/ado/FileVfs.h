#pragma once

#include <QAnyStringView>
#include <QString>

#include <optional>

#include <sys/types.h>

struct sqlite3;

// The SQLite file system every connection uses: the system's own, for every path and name the
// file system takes (paths up to PATH_MAX, names up to NAME_MAX with room for the journal's
// suffix), and able to tell which file a connection has open. Nothing in a journal makes it read
// or delete another file: a journal that names a super-journal is refused, and it deletes
// nothing but the journals and logs of the databases open through it.
namespace ado
{

// The registered name of that file system.
const char* fileVfsName();
// The name under which SQLite keeps a side file of a database (its suffix one of
// DatabaseFiles.h): the database's name and the suffix, shortened with a digest of it where it
// would be longer than a name may be.
QString SideFilePath(const QString& database, QAnyStringView suffix);
// Journals and logs: SQLite applies a journal or write-ahead log beside a database only where it
// is the user's own or the database owner's; another user's is never opened, and what reads or
// writes the database then fails.
// Whether the last failure on a connection was such a side file refused.
bool RefusedSideFile(sqlite3* db);
// Journals that are not rolled back: one that names a super-journal, one the user may not write.
// Whether the last failure on a connection was such a journal refused.
bool RefusedSuperJournal(sqlite3* db);
bool RefusedUnwritableJournal(sqlite3* db);
// The side file beside a database that would be refused (the shared memory of a log only beside
// a log); empty when there is none. Follows the database's name through its links. `owner` is
// the owner the database is to have (a file about to be written); its present owner without.
QString ForeignSideFile(const QString& database, std::optional<uid_t> owner = std::nullopt);
// The descriptor through which a connection reads its main database file; -1 when unknown.
int DatabaseDescriptor(sqlite3* db);

} // namespace ado
