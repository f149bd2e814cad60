#pragma once

#include "runtime/files/FileSystem.h"

#include <QString>

// The files SQLite keeps for a database: the database file, which begins with its header, and
// the side files beside it, named by the database's name and a suffix.
namespace ado
{

// The rollback journal of a change, the write-ahead log and the log's shared-memory index.
inline constexpr char JournalSuffix[] = "-journal";
inline constexpr char LogSuffix[] = "-wal";
inline constexpr char SharedMemorySuffix[] = "-shm";
inline constexpr const char* SideSuffixes[] = {JournalSuffix, LogSuffix, SharedMemorySuffix};
inline constexpr int LongestSideSuffix = int(sizeof JournalSuffix - 1);

// The first 16 bytes of every database file, its closing zero among them.
inline constexpr char HeaderText[16] = "SQLite format 3";

// A database and its side files by how they begin, for the temporary files that hold databases.
const files::FileFamily& DatabaseFamily();

// Whether the file begins with a database header.
bool HasDatabaseHeader(const QString& path);
// Whether the database keeps a write-ahead log (its header's read version is 2), which opening
// makes beside it.
bool KeepsLog(const QString& database);

// What lies beside a database file that opening it reads, the first of these that holds.
enum class Beside {
    Nothing,
    ForeignSideFile, // another user's journal or log, which is never applied (`file` names it)
    SpecialSideFile, // a side file that is a symbolic link (SQLite never opens one) or no plain
                     // file (SQLite would wait on a FIFO there)
    HotJournal,      // the journal of a change that stopped midway, which opening rolls back
    Log,             // a write-ahead log, which opening puts into the database
};
struct SideFiles {
    Beside what = Beside::Nothing;
    QString file; // the side file it is about
};
SideFiles WhatLiesBeside(const QString& database);

// Copies a database to `copy` (a name not in use), with the journal and log beside it as far as
// recovery reads them, each readable and writable by the user alone: opening the copy recovers
// what opening the database would. False when a copy could not be made.
bool CopyForRecovery(const QString& database, const QString& copy);

// Removes the journal, log and shared memory beside a database.
void RemoveSideFiles(const QString& database);

} // namespace ado
