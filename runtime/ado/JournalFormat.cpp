#include "runtime/ado/JournalFormat.h"

#include "runtime/files/FileSystem.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace ado
{

namespace
{

constexpr qint64 LogHeaderSize = 32;
constexpr qint64 LogFrameHeaderSize = 24;
// SQLite reads no journal shorter than the sector of the database's disk, at most this large.
constexpr qint64 LargestSector = 65536;
// The page that holds the lock bytes, never in a journal: a record of it ends the journal.
constexpr qint64 LockByte = 0x40000000;

quint32 bigEndian(const char* bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

bool powerOfTwoIn(quint32 value, quint32 least, quint32 most)
{
    return value >= least && value <= most && (value & (value - 1)) == 0;
}

bool readAll(const ReadAt& read, qint64 offset, char* out, qint64 count)
{
    return offset >= 0 && read(offset, out, count) == count;
}

// A page's checksum in a journal: the header's nonce and every 200th byte from the end.
quint32 pageChecksum(quint32 nonce, const QByteArray& page)
{
    for (qsizetype i = page.size() - 200; i > 0; i -= 200)
        nonce += quint32(static_cast<unsigned char>(page[i]));
    return nonce;
}

// How far SQLite reads a rollback journal: from header to header, each with its page records,
// up to the first record that ends the rollback (page 0, the lock page, a wrong checksum).
qint64 journalLength(const ReadAt& read, qint64 size)
{
    char header[28];
    if (!readAll(read, 0, header, sizeof header)) return 0;
    const quint32 sector = bigEndian(header + 20);
    const quint32 pageSize = bigEndian(header + 24);
    if (!powerOfTwoIn(pageSize, 512, 65536) || !powerOfTwoIn(sector, 32, LargestSector)) return sizeof header;
    const qint64 record = qint64(pageSize) + 8;
    const quint32 lockPage = quint32(LockByte / pageSize) + 1;
    const quint32 pagesBefore = bigEndian(header + 16);
    QByteArray page(pageSize, '\0');
    qint64 reached = 0;
    for (qint64 at = 0;; at = (reached + sector - 1) / sector * sector) {
        if (at + sector > size || !readAll(read, at, header, 16) || std::memcmp(header, JournalMagic, 8) != 0)
            return reached;
        quint32 records = bigEndian(header + 8);
        const quint32 nonce = bigEndian(header + 12);
        // Unknown: as many as the file holds.
        if (records == 0xffffffff) records = quint32(std::min<qint64>((size - sector) / record, 0xfffffffe));
        qint64 offset = at + sector;
        reached = offset;
        for (quint32 r = 0; r < records; ++r) {
            char word[4];
            if (offset + record > size || !readAll(read, offset, word, 4) ||
                !readAll(read, offset + 4, page.data(), pageSize))
                return size;
            const quint32 pageNumber = bigEndian(word);
            const bool checked = pageNumber != 0 && pageNumber != lockPage && pageNumber <= pagesBefore;
            if (checked && !readAll(read, offset + 4 + pageSize, word, 4)) return size;
            offset += record;
            reached = offset;
            if (pageNumber == 0 || pageNumber == lockPage) return reached;
            if (checked && pageChecksum(nonce, page) != bigEndian(word)) return reached;
        }
    }
}

// How far SQLite reads a write-ahead log: the frames of its header's salt, up to the first other.
qint64 logLength(const ReadAt& read, qint64 size)
{
    char header[LogHeaderSize];
    if (!readAll(read, 0, header, LogHeaderSize)) return 0;
    const quint32 pageSize = bigEndian(header + 8);
    if (!powerOfTwoIn(pageSize, 512, 65536)) return LogHeaderSize;
    const qint64 frame = LogFrameHeaderSize + pageSize;
    qint64 offset = LogHeaderSize;
    char frameHeader[LogFrameHeaderSize];
    while (offset + frame <= size && readAll(read, offset, frameHeader, LogFrameHeaderSize) &&
           bigEndian(frameHeader) != 0 && std::memcmp(frameHeader + 8, header + 16, 8) == 0)
        offset += frame;
    return offset;
}

} // namespace

bool NamesSuperJournal(const ReadAt& read, qint64 size)
{
    char end[8];
    return size >= 16 && readAll(read, size - 8, end, 8) && std::memcmp(end, JournalMagic, 8) == 0;
}

JournalReach ReachOf(const ReadAt& read, qint64 size)
{
    JournalReach reach;
    char start[8];
    if (!readAll(read, 0, start, 8)) {
        reach.length = std::max<qint64>(size, 0);
        return reach;
    }
    qint64 length = 0;
    if (std::memcmp(start, JournalMagic, 8) == 0)
        length = journalLength(read, size);
    else if ((bigEndian(start) & ~1u) == LogMagic)
        length = logLength(read, size);
    // A copy shorter than a sector would not be read at all.
    reach.length = std::min(size, std::max(length, LargestSector));
    reach.namesSuperJournal = std::memcmp(start, JournalMagic, 8) == 0 &&
                              (NamesSuperJournal(read, size) || NamesSuperJournal(read, reach.length));
    return reach;
}

JournalReach ReachOf(const QString& sideFile)
{
    const int fd = files::openRegularFile(sideFile);
    if (fd < 0) return {};
    struct stat st;
    JournalReach reach;
    if (::fstat(fd, &st) == 0)
        reach = ReachOf(
            [fd](qint64 offset, char* out, qint64 count) {
                qint64 done = 0;
                while (done < count) {
                    const ssize_t n = ::pread(fd, out + done, size_t(count - done), off_t(offset + done));
                    if (n <= 0) break;
                    done += n;
                }
                return done;
            },
            st.st_size);
    ::close(fd);
    return reach;
}

} // namespace ado
