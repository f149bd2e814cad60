#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What SQLite reads of a rollback journal or write-ahead log when it recovers a database from it.
namespace ado
{

// The start of a journal's header, and the end of a super-journal record.
inline constexpr char JournalMagic[8] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
// A log's first word, big-endian; the lowest bit gives the byte order of its checksums.
inline constexpr quint32 LogMagic = 0x377f0682;

// Reads up to `count` bytes at `offset` into `out`; the number read, fewer at the end of the file.
using ReadAt = std::function<qint64(qint64 offset, char* out, qint64 count)>;

struct JournalReach {
    // How many bytes from the start recovery reads: past them a copy may stop and recover the same.
    qint64 length = 0;
    // The journal ends with the name of a super-journal (a commit across several databases),
    // or would where a copy stops.
    bool namesSuperJournal = false;
};

// The reach of a journal or log (told apart by its start) of `size` bytes.
JournalReach ReachOf(const ReadAt& read, qint64 size);
// The same for the file at path; nothing for a file that cannot be read.
JournalReach ReachOf(const QString& sideFile);
// Whether a rollback journal of `size` bytes ends with the name of a super-journal.
bool NamesSuperJournal(const ReadAt& read, qint64 size);

} // namespace ado
