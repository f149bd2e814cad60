#include "tests/shell/engine/EngineFixture.h"

#include "estimate/clsHomeData.h"
#include "runtime/files/FileSystem.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "tests/support/SideFiles.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace enginetest;

namespace
{

constexpr uid_t Stranger = 4242;
constexpr uid_t Nobody = 65534;
// The exit status of a child that could not set itself up as the test needs.
constexpr int CannotSetUp = 126;

void chownTo(const QString& path, uid_t owner)
{
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), owner, owner), 0) << path.toStdString();
}

void chmodTo(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// What another user leaves beside a house file to change it: their answers (a lot price of
// 999999, two bedrooms) in the journal or log of a copy of it.
QString plantSideFile(const QString& path, bool writeAheadLog)
{
    return testsupport::plantSideFile(path, "UPDATE [HouseData] SET LotPrice = 999999, NumBedrooms = 2",
                                      "UPDATE [HouseData] SET NumBedrooms = 9", writeAheadLog);
}

// Runs work in a copy of this process; its exit status (CannotSetUp when the child could not be
// set up), -1 when it did not end by itself.
int inChild(const std::function<int()>& work)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

bool becomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

// In a child: a fresh small disk mounted at `disk`, in a mount namespace of the child's own.
bool mountPrivateDisk(const QString& disk)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=4m") == 0;
}

// That disk mounted read-only from now on.
bool makeDiskReadOnly(const QString& disk)
{
    return ::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
           0;
}

// A fresh temporary folder (TMPDIR) in a folder, counting the bytes written into it meanwhile.
class CountedTemporaryFolder
{
public:
    explicit CountedTemporaryFolder(const QString& folder)
        : m_scratch(makeFolder(folder + QStringLiteral("/scratch"))), m_temporary(m_scratch),
          m_counter(m_scratch, files::FileWriteFault::DiskFull, Room)
    {
    }
    int64_t written() const { return Room - m_counter.room(); }

private:
    static constexpr int64_t Room = int64_t(1) << 40;
    static QString makeFolder(const QString& path)
    {
        EXPECT_TRUE(QDir().mkdir(path));
        return path;
    }

    QString m_scratch;
    TemporaryFolderAt m_temporary;
    files::FileWriteFault m_counter;
};

class SideFiles : public EngineTest
{
protected:
    // A folder of root's that every user may look into.
    static void openToAll(const QTemporaryDir& base)
    {
        ASSERT_TRUE(base.isValid());
        chmodTo(base.path(), 0755);
    }
    // The message that refuses a house file for another user's journal or log beside it.
    static QString refusal(const QString& side, const QString& path)
    {
        return foreignSideFileRefusal(side, u"the house file cannot be opened:\r\n"_s + path);
    }
    static QVariant field(const QString& path, const char* name)
    {
        return testsupport::houseField(path, QString::fromLatin1(name));
    }
    // Whether the prompts are as expected; prints them where not (for a child process).
    bool said(const QStringList& expected) const
    {
        if (prompts() == expected) return true;
        std::fprintf(stderr, "said:\n%s\nexpected:\n%s\n", qPrintable(prompts().join(u'\n')),
                     qPrintable(expected.join(u'\n')));
        return false;
    }
};

// A journal or log beside a house file is applied only when it is the user's or the file
// owner's. Another user's is never applied: at the open (start-up and File > Open) the file is
// refused with a message naming it, and where it appears after the open, the next save is
// refused in the same words; the file is left exactly as it was.
TEST_F(SideFiles, AnotherUsersJournalOrLogIsNeverApplied)
{
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user are made as root";
    for (const bool writeAheadLog : {false, true}) {
        SCOPED_TRACE(writeAheadLog ? "write-ahead log" : "rollback journal");
        {
            SCOPED_TRACE("at the open");
            TearDown();
            SetUp();
            const QString path = makeHouseFile(u"victim.tvm"_s);
            const QByteArray before = contents(path);
            const QString side = plantSideFile(path, writeAheadLog);
            chownTo(side, Stranger);
            const QByteArray sideBefore = contents(side);

            start(path);
            EXPECT_EQ(prompts(), QStringList({refusal(side, path)}));
            EXPECT_TRUE(IsUntitled());
            openByMenu(path);
            EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, refusal(side, path)}));
            EXPECT_TRUE(IsUntitled());
            EXPECT_EQ(contents(path), before);
            EXPECT_EQ(contents(side), sideBefore);
        }
        {
            SCOPED_TRACE("after the open");
            TearDown();
            SetUp();
            const QString path = makeHouseFile(u"victim.tvm"_s);
            const QVariant lotPrice = field(path, "LotPrice");
            start(path);
            go(10);
            g_HomeData->setNumBedrooms(6);
            boxes->clear();
            const QByteArray before = contents(path);
            const QString side = plantSideFile(path, writeAheadLog);
            chownTo(side, Stranger);
            const QByteArray sideBefore = contents(side);

            FileSave();
            EXPECT_EQ(prompts(), QStringList({saveFailureMessage(path, SaveCause::ForeignSideFile, side)}));
            EXPECT_EQ(contents(path), before);
            EXPECT_EQ(contents(side), sideBefore);
            EXPECT_EQ(g_HouseFilePath, path);
            EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(6));

            // Once it is gone, the save goes into the file as it was.
            boxes->clear();
            ASSERT_TRUE(QFile::remove(side));
            FileSave();
            EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
            EXPECT_EQ(field(path, "NumBedrooms").toInt(), 6);
            EXPECT_EQ(field(path, "LotPrice"), lotPrice);
        }
    }
}

// Save As onto a name with another user's journal or log beside it writes nothing: the new file
// would be the user's, so the journal or log would keep it from opening (where the user cannot
// remove it) or be put into it. Said in the words of a save refused for it.
TEST_F(SideFiles, SaveAsBesideAnotherUsersJournalOrLogWritesNothing)
{
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user are made as root";
    for (const bool writeAheadLog : {false, true})
        for (const bool targetExists : {false, true}) {
            SCOPED_TRACE(writeAheadLog ? "write-ahead log" : "rollback journal");
            SCOPED_TRACE(targetExists ? "onto a house file" : "a new name");
            TearDown();
            SetUp();
            const QString target = makeHouseFile(u"target.tvm"_s);
            const QString side = plantSideFile(target, writeAheadLog);
            chownTo(side, Stranger);
            if (!targetExists) {
                ASSERT_TRUE(QFile::remove(target));
            }
            const QByteArray before = contents(target);
            const QByteArray sideBefore = contents(side);
            start();
            go(10);
            g_HomeData->setNumBedrooms(6);
            boxes->clear();
            boxes->answer(forms::vbYes);
            dialogs->choose(target);
            FileSaveAs();
            EXPECT_EQ(prompts(), QStringList({saveFailureMessage(target, SaveCause::ForeignSideFile, side)}));
            EXPECT_EQ(QFileInfo::exists(target), targetExists);
            EXPECT_EQ(contents(target), before);
            EXPECT_EQ(contents(side), sideBefore);
            EXPECT_TRUE(IsUntitled());
            EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(6));
        }
}

// The file owner's journal or log is theirs to apply: a file of another user with its owner's
// journal or log opens with it applied.
TEST_F(SideFiles, TheFileOwnersJournalOrLogIsApplied)
{
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user are made as root";
    for (const bool writeAheadLog : {false, true}) {
        SCOPED_TRACE(writeAheadLog ? "write-ahead log" : "rollback journal");
        TearDown();
        SetUp();
        const QString path = makeHouseFile(u"theirs.tvm"_s);
        const QString side = plantSideFile(path, writeAheadLog);
        chownTo(path, Stranger);
        chownTo(side, Stranger);
        start(path);
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(g_HouseFilePath, path);
        EXPECT_EQ(g_HomeData->LotPrice(), 999999.0f);
    }
}

// In a shared folder of root's, the user cannot remove another user's journal beside their
// file: every open says so plainly, never with the error box.
TEST_F(SideFiles, JournalTheUserCannotRemoveIsSaidAtEveryOpen)
{
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users are made as root";
    QTemporaryDir base;
    openToAll(base);
    const QString shared = base.filePath(u"shared"_s);
    ASSERT_TRUE(QDir().mkdir(shared));
    chmodTo(shared, 01777);
    const QString path = shared + u"/victim.tvm"_s;
    ASSERT_TRUE(QFile::copy(makeHouseFile(u"victim.tvm"_s), path));
    const QString side = plantSideFile(path, false);
    chownTo(path, Nobody);
    chmodTo(path, 0644);
    chownTo(side, Stranger);
    chmodTo(side, 0644);
    const QByteArray before = contents(path);
    // The program folder, with the template every house file is made from, is readable to all.
    chmodTo(folder(), 0755);
    start();

    const int status = inChild([&] {
        if (!becomeNobody()) return CannotSetUp;
        bool ok = true;
        for (int open = 0; open < 2; ++open) {
            openByMenu(path);
            ok = said({u"Do you want to save this file?"_s, refusal(side, path)}) && ok;
        }
        return ok ? 0 : 1;
    });
    if (status == CannotSetUp) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(status, 0) << "the open as nobody said otherwise (above)";
    EXPECT_EQ(contents(path), before);
    EXPECT_TRUE(QFileInfo::exists(side));
}

// A file the user may not read, links that go round in a circle and a read-only disk are each
// said as such, never with the error box.
TEST_F(SideFiles, LinkLoopIsSaidAsSuch)
{
    const QString a = folder() + u"/a.tvm"_s;
    const QString b = folder() + u"/b.tvm"_s;
    ASSERT_EQ(::symlink("a.tvm", QFile::encodeName(b).constData()), 0);
    ASSERT_EQ(::symlink("b.tvm", QFile::encodeName(a).constData()), 0);
    const QString loop =
        u"This name is a symbolic link that leads round a circle of links and never reaches a "
        "file, so it cannot be opened:\r\n"_s +
        a;
    start(a);
    EXPECT_EQ(prompts(), QStringList({loop}));
    EXPECT_TRUE(IsUntitled());
    openByMenu(a);
    EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, loop}));
    EXPECT_TRUE(IsUntitled());
}

TEST_F(SideFiles, FileTheUserMayNotReadIsSaidAsSuch)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another user is made as root";
    QTemporaryDir base;
    openToAll(base);
    const QString unreadable = base.filePath(u"private.tvm"_s);
    ASSERT_TRUE(QFile::copy(makeHouseFile(u"private.tvm"_s), unreadable));
    chmodTo(unreadable, 0600);
    const QString closed = base.filePath(u"closed"_s);
    ASSERT_TRUE(QDir().mkdir(closed));
    chmodTo(closed, 0700);
    const QString inClosed = closed + u"/house.tvm"_s;
    ASSERT_TRUE(QFile::copy(makeHouseFile(u"house.tvm"_s), inClosed));
    chmodTo(folder(), 0755);
    start();

    const int status = inChild([&] {
        if (!becomeNobody()) return CannotSetUp;
        bool ok = true;
        for (const QString& path : {unreadable, inClosed}) {
            openByMenu(path);
            ok = said({u"Do you want to save this file?"_s,
                       u"You do not have permission to read this house file, or to look into the folder that "
                       "holds it, so it cannot be opened:\r\n"_s +
                           path}) &&
                 IsUntitled() && ok;
        }
        return ok ? 0 : 1;
    });
    if (status == CannotSetUp) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(status, 0) << "the open as nobody said otherwise (above)";
}

// A house file on a disk mounted read-only opens; a save into it, or Save As onto that disk,
// says the disk is read-only, and so does the open of a half-saved file there, which cannot be
// put right. The disk is mounted in a mount namespace of a child's own.
TEST_F(SideFiles, ReadOnlyDiskIsSaidAsSuch)
{
    const QString disk = folder() + u"/disk"_s;
    ASSERT_TRUE(QDir().mkdir(disk));
    const QString seed = makeHouseFile(u"seed.tvm"_s);
    const int status = inChild([&] {
        if (!mountPrivateDisk(disk)) return CannotSetUp;
        const QString path = disk + u"/house.tvm"_s;
        const QString halfSaved = disk + u"/half.tvm"_s;
        if (!QFile::copy(seed, path) || !QFile::copy(seed, halfSaved)) return CannotSetUp;
        plantSideFile(halfSaved, false);
        if (!makeDiskReadOnly(disk)) return CannotSetUp;
        start(path);
        bool ok = said({}) && g_HouseFilePath == path;
        go(10);
        g_HomeData->setNumBedrooms(6);
        FileSave();
        ok = said({saveFailureMessage(path, SaveCause::ReadOnlyDisk)}) && ok;
        boxes->clear();
        const QString other = disk + u"/other.tvm"_s;
        dialogs->choose(other);
        FileSaveAs();
        ok = said({saveFailureMessage(other, SaveCause::ReadOnlyDisk)}) && ok;
        openByMenu(halfSaved);
        ok = said({u"Do you want to save this file?"_s,
                   u"This house file was being saved when a program stopped. Putting it right needs writing "
                   "to the file, but the disk that holds it is read-only, so it cannot be opened:\r\n"_s +
                       halfSaved}) &&
             ok;
        return ok && g_HomeData->NumBedrooms() == vb::Integer(6) ? 0 : 1;
    });
    if (status == CannotSetUp) GTEST_SKIP() << "cannot mount a disk";
    EXPECT_EQ(status, 0) << "the program said otherwise (above)";
}

// Opening a house file without a journal or log beside it writes nothing: no copy of it goes to
// the temporary folder, however large the file, also where the file keeps a write-ahead log
// (made so by another program) and has none beside it yet.
TEST_F(SideFiles, OpeningWritesNoCopy)
{
    for (const bool keepsLog : {false, true}) {
        SCOPED_TRACE(keepsLog ? "keeps a write-ahead log" : "rollback journal");
        TearDown();
        SetUp();
        const QString path = makeHouseFile(u"large.tvm"_s);
        if (keepsLog) {
            exec(path, u"PRAGMA journal_mode = WAL"_s);
            ASSERT_FALSE(QFileInfo::exists(path + u"-wal"_s));
        }
        ASSERT_TRUE(QFile::resize(path, qint64(1) << 30));
        const CountedTemporaryFolder temporary(folder());
        start(path);
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(g_HouseFilePath, path);
        EXPECT_EQ(temporary.written(), 0) << "bytes written into the temporary folder";
    }
}

// A journal that names a super-journal (a commit across several files, which this program never
// makes) is refused as damaged before anything is rolled back: the file it names survives,
// however long the name, and the house file and its journal stay as they were.
TEST_F(SideFiles, JournalNamingASuperJournalIsRefusedAsDamaged)
{
    for (const bool longName : {false, true}) {
        SCOPED_TRACE(longName ? "a name longer than SQLite's buffers" : "a file of the user's");
        TearDown();
        SetUp();
        const QString precious = folder() + u"/precious.txt"_s;
        const QString path = makeHouseFile(u"team.tvm"_s);
        const QString journal = plantSideFile(path, false);
        // A super-journal lists the journals of its commit, this one among them.
        writeBytes(precious, QFile::encodeName(journal) + '\0');
        const QByteArray named = longName
                                     ? (QFile::encodeName(folder()) + '/' + QByteArray(4112, 'p')).left(4112)
                                     : QFile::encodeName(precious);
        testsupport::appendSuperJournal(journal, named);
        const QByteArray file = contents(path);
        const QByteArray journalBefore = contents(journal);
        const QByteArray preciousBefore = contents(precious);
        const QString damaged = u"This house file is damaged and cannot be opened:\r\n"_s + path;

        start(path);
        EXPECT_EQ(prompts(), QStringList({damaged}));
        EXPECT_TRUE(IsUntitled());
        openByMenu(path);
        EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, damaged}));
        EXPECT_EQ(contents(precious), preciousBefore);
        EXPECT_EQ(contents(path), file);
        EXPECT_EQ(contents(journal), journalBefore);
    }
}

// A journal made large by a hole (1 GiB in 12 KB on the disk) beside the user's own file: the
// journal is copied for the check only as far as its records reach, and where the file cannot be
// put right the open is refused before anything is copied.
TEST_F(SideFiles, SparseJournalIsCopiedOnlyAsFarAsItsRecordsReach)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "the user may write the file" : "the user may not write the file");
        TearDown();
        SetUp();
        const QString path = makeHouseFile(u"own.tvm"_s);
        const QString journal = plantSideFile(path, false);
        ASSERT_TRUE(QFile::resize(journal, qint64(1) << 30));
        const CountedTemporaryFolder temporary(folder());
        std::optional<files::FileWriteFault> readOnly;
        if (!writable) readOnly.emplace(path, files::FileWriteFault::ReadOnly);

        start(path);
        if (writable) {
            EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
            EXPECT_EQ(g_HouseFilePath, path);
            EXPECT_EQ(g_HomeData->LotPrice(), 999999.0f);
            EXPECT_LT(temporary.written(), int64_t(1) << 20) << "bytes written into the temporary folder";
        } else {
            EXPECT_EQ(
                prompts(),
                QStringList({u"This house file was being saved when a program stopped. Putting it right "
                             "needs permission to write to the file and to its folder, which you do not "
                             "have, so it cannot be opened:\r\n"_s +
                             path}));
            EXPECT_EQ(temporary.written(), 0) << "bytes written into the temporary folder";
        }
    }
}

// A file that keeps a write-ahead log, where the log cannot be made beside it (a read-only disk,
// a folder the user may not write), is refused in plain words, never with the error box.
TEST_F(SideFiles, LogThatCannotBeMadeIsSaidAsSuch)
{
    const QString seed = makeHouseFile(u"seed.tvm"_s);
    exec(seed, u"PRAGMA journal_mode = WAL"_s);
    const QString opening =
        u"This house file keeps its changes in a log beside it, which is made in its folder "
        "when the file is opened"_s;
    {
        SCOPED_TRACE("a read-only disk");
        const QString disk = folder() + u"/disk"_s;
        ASSERT_TRUE(QDir().mkdir(disk));
        const int status = inChild([&] {
            if (!mountPrivateDisk(disk)) return CannotSetUp;
            const QString path = disk + u"/house.tvm"_s;
            if (!QFile::copy(seed, path) || !makeDiskReadOnly(disk)) return CannotSetUp;
            start(path);
            const bool ok = said({opening +
                                  u", but the disk that holds it is read-only, so it cannot be "
                                  "opened:\r\n"_s +
                                  path});
            return ok && IsUntitled() ? 0 : 1;
        });
        if (status == CannotSetUp) GTEST_SKIP() << "cannot mount a disk";
        EXPECT_EQ(status, 0) << "the program said otherwise (above)";
    }
    if (::geteuid() != 0) return;
    {
        SCOPED_TRACE("a folder the user may not write");
        QTemporaryDir base;
        openToAll(base);
        const QString path = base.filePath(u"house.tvm"_s);
        ASSERT_TRUE(QFile::copy(seed, path));
        chmodTo(path, 0666);
        chmodTo(folder(), 0755);
        start();
        const int status = inChild([&] {
            if (!becomeNobody()) return CannotSetUp;
            openByMenu(path);
            const bool ok = said({u"Do you want to save this file?"_s,
                                  opening +
                                      u". That needs permission to write to the folder, which you do not "
                                      "have, so it cannot be opened:\r\n"_s +
                                      path});
            return ok && IsUntitled() ? 0 : 1;
        });
        if (status == CannotSetUp) GTEST_SKIP() << "cannot become nobody";
        EXPECT_EQ(status, 0) << "the open as nobody said otherwise (above)";
    }
}

// A journal of the file owner's that the user may not write, put beside the file while it is
// open (empty, or holding a save that stopped): Save names it, and does not call the file changed
// by another program; an open of the file with the stopped save beside it names it too.
TEST_F(SideFiles, JournalTheUserMayNotWriteIsNamed)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a user other than root is needed";
    QTemporaryDir base;
    openToAll(base);
    const QString own = base.filePath(u"own"_s);
    ASSERT_TRUE(QDir().mkdir(own));
    chownTo(own, Nobody);
    const QString path = own + u"/house.tvm"_s;
    ASSERT_TRUE(QFile::copy(makeHouseFile(u"house.tvm"_s), path));
    chownTo(path, Nobody);
    chmodTo(path, 0644);
    // A save that stopped, of another copy of the file.
    const QString other = base.filePath(u"other.tvm"_s);
    ASSERT_TRUE(QFile::copy(path, other));
    const QString stopped = plantSideFile(other, false);
    chmodTo(stopped, 0644);
    chmodTo(folder(), 0755);
    start();
    const QString journal = path + u"-journal"_s;

    const int status = inChild([&] {
        if (!becomeNobody()) return CannotSetUp;
        openByMenu(path);
        bool ok = said({u"Do you want to save this file?"_s}) && g_HouseFilePath == path;
        const QByteArray before = contents(path);
        for (const bool hot : {false, true}) {
            boxes->clear();
            go(10);
            g_HomeData->setNumBedrooms(hot ? 5 : 6);
            if (hot ? !QFile::copy(stopped, journal) : !QFile(journal).open(QIODevice::WriteOnly))
                return CannotSetUp;
            if (::chmod(QFile::encodeName(journal).constData(), 0444) != 0) return CannotSetUp;
            FileSave();
            ok =
                said({u"Your house could not be saved to this file:\r\n"_s + path +
                      u"\r\n\r\nBeside it lies \"house.tvm-journal\", which a save writes to before the file "
                      "itself, and you do not have permission to write to it, so nothing was written. Your "
                      "answers are still open; save them under another name, in a folder of your own."_s}) &&
                ok;
            ok = contents(path) == before && ok;
            if (!hot) QFile::remove(journal);
        }
        openByMenu(path);
        ok =
            said(
                {u"Do you want to save this file?"_s,
                 u"This house file was being saved when a program stopped. Putting it right needs permission "
                 "to write to \"house.tvm-journal\" beside it, which holds the unfinished save; you do not "
                 "have it, so the file cannot be opened:\r\n"_s +
                     path}) &&
            ok;
        return ok ? 0 : 1;
    });
    if (status == CannotSetUp) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(status, 0) << "the program as nobody said otherwise (above)";
}

} // namespace
