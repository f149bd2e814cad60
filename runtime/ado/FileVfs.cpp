#include "runtime/ado/FileVfs.h"

#include "runtime/ado/DatabaseFiles.h"
#include "runtime/ado/JournalFormat.h"
#include "runtime/ado/WrappedVfs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ado
{

namespace
{

// Our own file control: the descriptor behind a file, into an int.
constexpr int DescriptorControl = 0x54564d01;

// A last part of a path that is longer than a name may be (a side file of a long name) gets
// the start of it, a digest of the whole and its side-file suffix with a full stop for its
// dash: SQLite's own file system reads the database's name off a side file's name up to the
// dash, which this name cannot hold.
QByteArray fitName(const QByteArray& name)
{
    if (name.size() <= NAME_MAX) return name;
    QByteArray suffix;
    for (const char* s : SideSuffixes)
        if (name.endsWith(s)) suffix = '.' + QByteArray(s + 1);
    const QByteArray digest = QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(16);
    qsizetype keep = NAME_MAX - 1 - digest.size() - suffix.size();
    // Whole characters of UTF-8.
    while (keep > 0 && (uchar(name[keep]) & 0xc0) == 0x80)
        --keep;
    return name.left(keep) + '~' + digest + suffix;
}

QByteArray fitPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + fitName(path.mid(slash + 1));
}

// A name as the system's file system takes it: the last part fitted, and a path too long for
// SQLite's own file system reached through a descriptor of its folder, which lives as long as
// this does. Padded with zero bytes on both sides, as SQLite's file names are.
class SystemName
{
public:
    SystemName(const char* name, int longest)
    {
        if (!name) return;
        QByteArray path = fitPath(QByteArray(name));
        const qsizetype slash = path.lastIndexOf('/');
        if (path.size() >= longest && slash > 0) {
            m_folder = ::open(path.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder >= 0) path = "/proc/self/fd/" + QByteArray::number(m_folder) + path.mid(slash);
        }
        m_name = QByteArray(4, '\0') + path + QByteArray(4, '\0');
        m_changed = path != name;
    }
    ~SystemName()
    {
        if (m_folder >= 0) ::close(m_folder);
    }
    SystemName(const SystemName&) = delete;
    SystemName& operator=(const SystemName&) = delete;

    // SQLite's own name when nothing needed changing (it carries SQLite's parameters after it).
    const char* name(const char* original) const { return m_changed ? m_name.constData() + 4 : original; }

private:
    QByteArray m_name;
    int m_folder = -1;
    bool m_changed = false;
};

// A side file holds what its database holds: where its group is not the database's (a folder
// that hands on its group, or the user's own group), the group may not read it.
void keepFromOtherGroup(int fd, const struct stat& database)
{
    struct stat made;
    if (::fstat(fd, &made) == 0 && made.st_gid != database.st_gid && (made.st_mode & S_IRWXG))
        ::fchmod(fd, made.st_mode & 0777 & ~mode_t(S_IRWXG));
}

// Makes a side file, private until it has the owner and group of its database (as far as they
// may be handed on), then with the database's permissions. SQLite's own file system makes it
// with the permissions alone, open to the group it happens to get.
void makeSideFile(const char* systemName, const struct stat& database)
{
    const int fd = ::open(systemName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat made;
    if (::fstat(fd, &made) == 0 && made.st_size == 0) {
        // As SQLite does: the owner only where it may be handed on; the group where it may.
        if (::fchown(fd, database.st_uid, database.st_gid) != 0 &&
            ::fchown(fd, uid_t(-1), database.st_gid) != 0) {
            // Neither may be handed on: the group is kept out below.
        }
        ::fchmod(fd, database.st_mode & 0777);
        keepFromOtherGroup(fd, database);
    }
    ::close(fd);
}

using wrapped::base;

// What a refused side file makes an open fail with: SQLite's "cannot open" with a detail of our
// own, which SQLite hands back unchanged.
constexpr int ForeignSideFileCode = SQLITE_CANTOPEN | (0x54 << 8);
// A journal that names a super-journal: rolling it back would have SQLite read, and delete, the
// file it names.
constexpr int SuperJournalCode = SQLITE_CANTOPEN | (0x55 << 8);
// A journal the user may not write, which SQLite would take read-only.
constexpr int UnwritableJournalCode = SQLITE_CANTOPEN | (0x56 << 8);

// The main databases open through this file system, by SQLite's names of them: SQLite deletes
// nothing but their journals and logs.
class OpenDatabases
{
public:
    void add(const char* name)
    {
        const QMutexLocker lock(&m_mutex);
        m_names.insert(QByteArray(name));
    }
    void remove(const QByteArray& name)
    {
        const QMutexLocker lock(&m_mutex);
        if (const auto it = m_names.find(name); it != m_names.end()) m_names.erase(it);
    }
    bool holdsSideFile(const QByteArray& name)
    {
        for (const char* suffix : SideSuffixes) {
            if (!name.endsWith(suffix)) continue;
            const QMutexLocker lock(&m_mutex);
            return m_names.count(name.left(name.size() - qsizetype(std::strlen(suffix)))) > 0;
        }
        return false;
    }

private:
    QMutex m_mutex;
    std::multiset<QByteArray> m_names;
};

// Never destroyed: connections that static objects hold close after the end of main.
OpenDatabases& openDatabases()
{
    static auto* databases = new OpenDatabases;
    return *databases;
}

// A journal or log is applied to a database only when it is the user's own or the database
// owner's; a link counts by its own owner and by that of the file it leads to.
bool mayApply(const struct stat& side, const struct stat* target, uid_t databaseOwner)
{
    const auto allowed = [&](uid_t owner) { return owner == ::geteuid() || owner == databaseOwner; };
    return allowed(side.st_uid) && (!target || allowed(target->st_uid));
}

// Whether a side file may be applied to the database (the system's names); true when there is
// none. `found` tells whether there is one and what it is.
bool sideFileAllowed(const char* side, uid_t databaseOwner, struct stat* found = nullptr)
{
    struct stat st;
    if (::lstat(side, &st) != 0) {
        if (found) found->st_ino = 0;
        return true;
    }
    if (found) *found = st;
    struct stat target;
    const bool isLink = S_ISLNK(st.st_mode);
    if (isLink && ::stat(side, &target) != 0) return mayApply(st, nullptr, databaseOwner);
    return mayApply(st, isLink ? &target : nullptr, databaseOwner);
}

// The start of the system file system's file, which has stayed the same through its versions.
struct SystemFileStart {
    const sqlite3_io_methods* methods;
    sqlite3_vfs* vfs;
    void* inode;
    int descriptor;
};

// Our file: the system file system's file follows it in the same allocation.
struct File {
    wrapped::File file;
    sqlite3_vfs* realVfs;
    SystemName* name;
    int descriptor;       // of a main database file, once checked against its name at open; else -1
    QByteArray* database; // SQLite's name of a main database file while it is open
};

// The descriptor of the system file system's file, where its first fields show it is one of that
// file system's and the descriptor leads to the very file the name does; -1 otherwise.
int checkedDescriptor(const File& file, const char* name)
{
    const auto* start = reinterpret_cast<const SystemFileStart*>(file.file.real);
    if (start->vfs != file.realVfs) return -1;
    struct stat open;
    struct stat named;
    if (::fstat(start->descriptor, &open) != 0 || !S_ISREG(open.st_mode) || ::stat(name, &named) != 0 ||
        open.st_dev != named.st_dev || open.st_ino != named.st_ino)
        return -1;
    return start->descriptor;
}

int xClose(sqlite3_file* f)
{
    File* file = reinterpret_cast<File*>(f);
    const int rc = file->file.real->pMethods ? file->file.real->pMethods->xClose(file->file.real) : SQLITE_OK;
    delete file->name;
    file->name = nullptr;
    if (file->database) openDatabases().remove(*file->database);
    delete file->database;
    file->database = nullptr;
    f->pMethods = nullptr;
    return rc;
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    const File* file = reinterpret_cast<File*>(f);
    if (op == DescriptorControl) {
        if (file->descriptor < 0) return SQLITE_NOTFOUND;
        *static_cast<int*>(arg) = file->descriptor;
        return SQLITE_OK;
    }
    return file->file.real->pMethods->xFileControl(file->file.real, op, arg);
}

// The methods of a file, of the version of the file beneath (1 to 3).
const sqlite3_io_methods* methodsOf(int version)
{
    static const auto make = [](int v) {
        sqlite3_io_methods m = wrapped::forwardingMethods(v);
        m.xClose = xClose;
        m.xFileControl = xFileControl;
        return m;
    };
    static const sqlite3_io_methods methods[3] = {make(1), make(2), make(3)};
    return &methods[std::clamp(version, 1, 3) - 1];
}

// The database a journal or log belongs to, as the system tells it; none when it cannot be told.
std::optional<struct stat> databaseOf(sqlite3_filename sideFile, int longest)
{
    const char* database = sqlite3_filename_database(sideFile);
    if (!database || !*database) return std::nullopt;
    const SystemName system(database, longest);
    struct stat st;
    if (::stat(system.name(database), &st) != 0) return std::nullopt;
    return st;
}

// Whether a journal or log (and, beside a log, the shared memory SQLite keeps with it) may be
// applied to its database, whose owner is `owner`. `before` tells what lay under the side file's
// name.
bool sideFilesAllowed(sqlite3_filename name, const char* systemName, int flags, int longest, uid_t owner,
                      struct stat* before)
{
    if (!sideFileAllowed(systemName, owner, before)) return false;
    if (!(flags & SQLITE_OPEN_WAL)) return true;
    const QByteArray memory = QByteArray(sqlite3_filename_database(name)) + SharedMemorySuffix;
    const SystemName systemMemory(memory.constData(), longest);
    return sideFileAllowed(systemMemory.name(memory.constData()), owner);
}

// After the open: the file opened is the one looked at, or a new empty one.
bool openedAsLookedAt(const File& file, const struct stat& before, uid_t databaseOwner)
{
    const auto* start = reinterpret_cast<const SystemFileStart*>(file.file.real);
    struct stat open;
    if (start->vfs != file.realVfs || ::fstat(start->descriptor, &open) != 0) return true;
    // One made just now: empty, and this user's or the database owner's, as SQLite makes it.
    if (before.st_ino == 0) return open.st_size == 0 && mayApply(open, nullptr, databaseOwner);
    return open.st_dev == before.st_dev && open.st_ino == before.st_ino &&
           mayApply(open, nullptr, databaseOwner);
}

// Why a journal SQLite opened to roll it back may not be used: it names a super-journal, or
// the user may not write it; SQLITE_OK when it may.
int journalRefusal(sqlite3_file* journal, int flags, int outFlags)
{
    if ((flags & SQLITE_OPEN_READWRITE) && (outFlags & SQLITE_OPEN_READONLY)) return UnwritableJournalCode;
    sqlite3_int64 size = 0;
    if (journal->pMethods->xFileSize(journal, &size) != SQLITE_OK) return SQLITE_OK;
    const ReadAt read = [journal, size](qint64 offset, char* out, qint64 count) -> qint64 {
        count = std::min(count, qint64(size) - offset);
        if (count <= 0 || journal->pMethods->xRead(journal, out, int(count), offset) != SQLITE_OK) return 0;
        return count;
    };
    return NamesSuperJournal(read, size) ? SuperJournalCode : SQLITE_OK;
}

int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<File*>(f);
    file->file.base.pMethods = nullptr;
    file->file.real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->realVfs = base(vfs);
    file->database = nullptr;
    // No commit spans several files here: a super-journal is never read, nor deleted.
    if (flags & SQLITE_OPEN_SUPER_JOURNAL) return SQLITE_CANTOPEN;
    const int longest = base(vfs)->mxPathname;
    // SQLite's own file system keeps the name it is given while the file is open.
    file->name = new SystemName(name, longest);
    const bool sideFile = name && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL));
    // Without a database to apply it to, SQLite fails on its own.
    std::optional<struct stat> database;
    if (sideFile) database = databaseOf(name, longest);
    struct stat before {
    };
    if (database &&
        !sideFilesAllowed(name, file->name->name(name), flags, longest, database->st_uid, &before)) {
        delete file->name;
        file->name = nullptr;
        return ForeignSideFileCode;
    }
    // A new side file (or an empty one left) is made ready here, with the database's owner and
    // group: SQLite's own file system cannot read the database's name off a shortened name.
    if (database && (flags & SQLITE_OPEN_CREATE)) makeSideFile(file->name->name(name), *database);
    int opened = 0;
    int rc = base(vfs)->xOpen(base(vfs), file->name->name(name), file->file.real, flags, &opened);
    if (outFlags) *outFlags = opened;
    file->descriptor = -1;
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_JOURNAL) && file->file.real->pMethods) {
        if (const int refusal = journalRefusal(file->file.real, flags, opened); refusal != SQLITE_OK) {
            file->file.real->pMethods->xClose(file->file.real);
            file->file.real->pMethods = nullptr;
            rc = refusal;
        }
    }
    // Another user's file may have taken the name meanwhile.
    if (rc == SQLITE_OK && database && file->file.real->pMethods) {
        if (!openedAsLookedAt(*file, before, database->st_uid)) {
            file->file.real->pMethods->xClose(file->file.real);
            file->file.real->pMethods = nullptr;
            rc = ForeignSideFileCode;
        } else {
            // SQLite gives a side file it finds empty its database's permissions again.
            const auto* start = reinterpret_cast<const SystemFileStart*>(file->file.real);
            if (start->vfs == file->realVfs) keepFromOtherGroup(start->descriptor, *database);
        }
    }
    if (file->file.real->pMethods) {
        file->file.base.pMethods = methodsOf(file->file.real->pMethods->iVersion);
        if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB)) {
            file->descriptor = checkedDescriptor(*file, file->name->name(name));
            if (name) {
                file->database = new QByteArray(name);
                openDatabases().add(name);
            }
        }
    } else {
        delete file->name;
        file->name = nullptr;
    }
    return rc;
}
int xDelete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    // Only the journal or log of a database open here: never a file a journal names.
    if (!name || !openDatabases().holdsSideFile(QByteArray(name))) return SQLITE_IOERR_DELETE;
    const SystemName system(name, base(vfs)->mxPathname);
    return base(vfs)->xDelete(base(vfs), system.name(name), syncDir);
}
int xAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out)
{
    const SystemName system(name, base(vfs)->mxPathname);
    return base(vfs)->xAccess(base(vfs), system.name(name), flags, out);
}

// A folder reached through a descriptor of it, kept for as long as the process runs: SQLite
// keeps a name made from it for as long as it has the database open, and names its journal after
// it. One descriptor a folder; -1 when the folder cannot be opened.
int heldFolder(const QByteArray& folder)
{
    // Never destroyed, as the descriptors are never closed.
    static auto* mutex = new QMutex;
    static auto& held = *new std::map<QByteArray, int>;
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const QMutexLocker lock(mutex);
    struct stat opened;
    struct stat kept;
    const auto it = held.find(folder);
    if (it != held.end() && ::fstat(fd, &opened) == 0 && ::fstat(it->second, &kept) == 0 &&
        opened.st_dev == kept.st_dev && opened.st_ino == kept.st_ino) {
        ::close(fd);
        return it->second;
    }
    // A folder that took the name of another stays reached under its own; the other's
    // descriptor stays open for the connections that use it.
    held[folder] = fd;
    return fd;
}

// The full path of a file with the links of its folders and of itself followed, for paths
// longer than SQLite's own file system takes: where it is longer than SQLite's names may be,
// the file in a descriptor of its folder.
int longFullPathname(const char* name, int n, char* out)
{
    QByteArray path(name);
    if (!path.startsWith('/')) {
        char folder[PATH_MAX];
        if (!::getcwd(folder, sizeof folder)) return SQLITE_CANTOPEN;
        path = QByteArray(folder) + '/' + path;
    }
    for (int links = 0; links < 100; ++links) {
        const qsizetype slash = path.lastIndexOf('/');
        char* folder = ::realpath(slash == 0 ? "/" : path.left(slash).constData(), nullptr);
        if (!folder) return SQLITE_CANTOPEN;
        QByteArray realFolder(folder);
        std::free(folder);
        if (!realFolder.endsWith('/')) realFolder += '/';
        QByteArray file = realFolder + path.mid(slash + 1);
        struct stat st;
        if (::lstat(file.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            char target[PATH_MAX];
            const ssize_t length = ::readlink(file.constData(), target, sizeof target);
            if (length <= 0 || length >= ssize_t(sizeof target)) return SQLITE_CANTOPEN;
            const QByteArray next(target, length);
            path = next.startsWith('/') ? next : realFolder + next;
            continue;
        }
        // Room for the longest side-file suffix too.
        if (file.size() + LongestSideSuffix >= n) {
            const int held = heldFolder(realFolder);
            if (held < 0) return SQLITE_CANTOPEN;
            file = "/proc/self/fd/" + QByteArray::number(held) + '/' + path.mid(slash + 1);
        }
        if (file.size() >= n) return SQLITE_CANTOPEN;
        std::memcpy(out, file.constData(), size_t(file.size()) + 1);
        return SQLITE_OK;
    }
    return SQLITE_CANTOPEN;
}

int xFullPathname(sqlite3_vfs* vfs, const char* name, int n, char* out)
{
    // Room for the longest side-file suffix inside SQLite's own file system.
    if (int(std::strlen(name)) + LongestSideSuffix < base(vfs)->mxPathname) {
        const int rc = base(vfs)->xFullPathname(base(vfs), name, n, out);
        if ((rc == SQLITE_OK || rc == SQLITE_OK_SYMLINK) && int(std::strlen(out)) + LongestSideSuffix < n)
            return rc;
    }
    return longFullPathname(name, n, out);
}
sqlite3_vfs* registered()
{
    static sqlite3_vfs* vfs = [] {
        static sqlite3_vfs v{};
        // Names as long as SQLite's own file system's (SQLite's pager reads a name of up to this
        // length into a page): a longer path is reached through a descriptor of its folder.
        wrapped::forwardSystemCalls(v, sqlite3_vfs_find(nullptr), "tavimoor-files", int(sizeof(File)));
        v.xOpen = xOpen;
        v.xDelete = xDelete;
        v.xAccess = xAccess;
        v.xFullPathname = xFullPathname;
        sqlite3_vfs_register(&v, 0);
        return &v;
    }();
    return vfs;
}

} // namespace

const char* fileVfsName()
{
    return registered()->zName;
}

QString SideFilePath(const QString& database, QAnyStringView suffix)
{
    return QFile::decodeName(fitPath(QFile::encodeName(database) + QFile::encodeName(suffix.toString())));
}

bool RefusedSideFile(sqlite3* db)
{
    return db && sqlite3_extended_errcode(db) == ForeignSideFileCode;
}

bool RefusedSuperJournal(sqlite3* db)
{
    return db && sqlite3_extended_errcode(db) == SuperJournalCode;
}

bool RefusedUnwritableJournal(sqlite3* db)
{
    return db && sqlite3_extended_errcode(db) == UnwritableJournalCode;
}

QString ForeignSideFile(const QString& name, std::optional<uid_t> owner)
{
    // Beside the file itself, as SQLite looks for them.
    const QString canonical = QFileInfo(name).canonicalFilePath();
    const QString database = canonical.isEmpty() ? name : canonical;
    struct stat st;
    if (owner)
        st.st_uid = *owner;
    else if (::stat(QFile::encodeName(database).constData(), &st) != 0)
        return {};
    for (const char* suffix : SideSuffixes) {
        const QString side = SideFilePath(database, suffix);
        // The shared memory of a log is used only with the log.
        if (std::strcmp(suffix, SharedMemorySuffix) == 0 &&
            !QFileInfo::exists(SideFilePath(database, LogSuffix)))
            continue;
        if (!sideFileAllowed(QFile::encodeName(side).constData(), st.st_uid)) return side;
    }
    return {};
}

int DatabaseDescriptor(sqlite3* db)
{
    int descriptor = -1;
    if (!db || sqlite3_file_control(db, "main", DescriptorControl, &descriptor) != SQLITE_OK) return -1;
    return descriptor;
}

} // namespace ado
