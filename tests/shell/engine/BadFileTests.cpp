/*
 * Tests how the program refuses house files it cannot use, at start-up and through File > Open,
 * and how it handles saves that fail. badFiles() builds each case as a maker function that writes
 * a file at a path and the refusal text that should follow. The looping tests call TearDown and
 * SetUp for each case so that every case starts from a fresh fixture. They then start the program
 * or open the file, and check the prompts, the global state (g_HouseFilePath, g_CurrentFormID,
 * g_CurrentForm) and that the file's bytes did not change. Write failures come from scoped
 * files::FileWriteFault objects, special files come from FIFO, socket and link helpers, and
 * interrupted saves come from makeHalfSaved.
 */
#include "tests/shell/engine/EngineFixture.h"

#include "estimate/clsHomeData.h"
#include "runtime/ado/FileVfs.h"
#include "runtime/files/FileSystem.h"
#include "runtime/forms/Forms.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/frmMain.h"
#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace enginetest;

namespace
{

// Refusal prefixes. expectedMessage appends the path after the CRLF for cases with withPath set;
// Outdated is a whole message and carries no path.
const QString NotHouseFile = u"This file is not a Tavimoor house file, so it cannot be opened:\r\n"_s;
const QString Damaged = u"This house file is damaged and cannot be opened:\r\n"_s;
const QString NoVersion =
    u"This house file does not say which version of Tavimoor made it, so it cannot be opened:\r\n"_s;
const QString Outdated = u"Outdated Version of File"_s;

// The refusal of a file of a later version, opened as "bad.tvm".
QString newer(const QString& fileVersion)
{
    // Built from the file's version as given and the program's version through vb::CStr. For
    // example, newer("3") gives the text with "File Database Version: 3", then the program's own
    // version. Every case names its file bad.tvm so that this fixed name matches.
    return u"An error occured in the opening the file: <bad.tvm>.\r\nFile Database Version: "_s +
           fileVersion + u"\r\nProgram Database Version: "_s + vb::CStr(ProgramDatabaseVersion) +
           u"\r\n\r\nYou need to install the correct version of the program."_s;
}

// One bad file: how the test makes it and what the program must say. A case without a
// message opens, on page 1.
struct BadFile {
    // Shown by SCOPED_TRACE, and for the notAnswers cases it is also the field's name.
    const char* name;
    // Writes the bad file at path. It takes the fixture so that it can call house() and sql(),
    // which are public in BadHouseFiles for these free lambdas.
    std::function<void(const QString& path, class BadHouseFiles& t)> make;
    QString message; // the refusal ahead of the path; the version messages have no path
    // False only for the version refusals, whose text names the file itself or names none.
    bool withPath = true;
};

// Fixture for the bad-file cases; its public helpers exist for the maker lambdas in badFiles().
class BadHouseFiles : public EngineTest
{
public:
    // Path of the estimate that openGoodEstimate opens; the File > Open tests expect it to survive
    // a refusal.
    QString goodFile() const { return folder() + u"/Good.tvm"_s; }
    void sql(const QString& path, const QString& statements) { exec(path, statements); }
    // Returns the path of a new house file in the test folder, made by the fixture's
    // makeHouseFile.
    QString house(const QString& name) { return makeHouseFile(name); }

protected:
    // The good estimate, open with an unsaved answer on page 10.
    void openGoodEstimate()
    {
        // Makes and starts Good.tvm and moves to page 10. Six bedrooms is then an answer not yet
        // saved, and later checks look for it in memory and in the saved file.
        makeHouseFile(u"Good.tvm"_s);
        start(goodFile());
        go(10);
        g_HomeData->setNumBedrooms(6);
        // Drops the boxes of start-up, so prompts() then holds only what the case itself causes.
        boxes->clear();
    }
    // The top band's total label; it is compared before and after a refused open to show the
    // estimate was not repriced.
    static QString totalText() { return g_frmMain->lblTotalCost()->text(); }
};

// Every case for the refusal tests. A case with an empty message must open and resume on page 1.
std::vector<BadFile> badFiles()
{
    // A good house file changed by one statement.
    auto fromTemplate = [](const QString& statement) {
        // Each call gets its own seed copy. The old file is removed first because QFile::copy does
        // not overwrite an existing file.
        return [statement](const QString& path, BadHouseFiles& t) {
            QFile::remove(path);
            QFile::copy(t.house(u"seed.tvm"_s), path);
            t.sql(path, statement);
        };
    };
    // Puts the literal straight into the SQL: "NULL" stores a null, "'two'" stores text and "1e39"
    // stores a number past a float's range.
    auto version = [&](const char* value) {
        return fromTemplate(u"UPDATE [Database] SET Version = "_s + QString::fromLatin1(value));
    };
    // The cases with {} as the message (page 0, page 30, page 32767 and the smallest and largest
    // answers) must open without a box.
    std::vector<BadFile> cases = {
        {"empty", [](const QString& path, BadHouseFiles&) { writeBytes(path, {}); }, NotHouseFile},
        {"text",
         [](const QString& path, BadHouseFiles&) {
             // About 27 bytes repeated 200 times, some 5400 bytes of plain text, so the file has
             // size but is no database.
             writeBytes(path, QByteArray("Lake house\nthree bedrooms\n").repeated(200));
         },
         NotHouseFile},
        {"truncated",
         [](const QString& path, BadHouseFiles& t) {
             // Keeps the first third of a real house file, so it starts like one and is refused as
             // damaged rather than as not a house file.
             const QByteArray whole = contents(t.house(u"seed.tvm"_s));
             writeBytes(path, whole.left(whole.size() / 3));
         },
         Damaged},
        {"foreign database",
         [](const QString& path, BadHouseFiles& t) {
             // Empties the file, then gives it a table of another program, so it is a database
             // without the house tables.
             writeBytes(path, {});
             t.sql(path, u"CREATE TABLE Customers (Name TEXT); INSERT INTO Customers VALUES ('Ann')"_s);
         },
         NotHouseFile},
        {"missing table", fromTemplate(u"DROP TABLE [Visited Forms]"_s), Damaged},
        {"missing row", fromTemplate(u"DELETE FROM [HouseData]"_s), Damaged},
        {"two rows", fromTemplate(u"INSERT INTO [HouseData] SELECT * FROM [HouseData]"_s), Damaged},
        {"NULL in a number field", fromTemplate(u"UPDATE [HouseData] SET NumBedrooms = NULL"_s), Damaged},
        {"text in a number field", fromTemplate(u"UPDATE [HouseData] SET LotSize = 'large'"_s), Damaged},
        {"number too large", fromTemplate(u"UPDATE [HouseData] SET MainFloorSqFt = 40000"_s), Damaged},
        {"infinite amount", fromTemplate(u"UPDATE [HouseData] SET LotPrice = 1e999"_s), Damaged},
        {"NULL page", fromTemplate(u"INSERT INTO [Form Stack] VALUES (NULL)"_s), Damaged},
        {"version NULL", version("NULL"), NoVersion},
        {"version text", version("'two'"), NoVersion},
        {"version too large", version("1e39"), NoVersion},
        {"no version row", fromTemplate(u"DELETE FROM [Database]"_s), NoVersion},
        {"version 1", version("1"), Outdated, false},
        {"version 3", version("3"), newer(u"3"_s), false},
        // What the next version of the program may change: an earlier file is outdated, a later
        // one needs that program, whatever fields and tables it has; the current version with a
        // field missing is damaged.
        {"earlier version, a field fewer",
         fromTemplate(u"ALTER TABLE [HouseData] DROP COLUMN GardenTub; UPDATE [Database] SET Version = "_s +
                      vb::CStr(ProgramDatabaseVersion - 1)),
         Outdated, false},
        {"earlier version, a table fewer",
         fromTemplate(u"DROP TABLE [Visited Forms]; UPDATE [Database] SET Version = "_s +
                      vb::CStr(ProgramDatabaseVersion - 0.5f)),
         Outdated, false},
        {"earlier version, its record under another table name",
         fromTemplate(u"ALTER TABLE [HouseData] RENAME TO [House]; UPDATE [Database] SET Version = "_s +
                      vb::CStr(ProgramDatabaseVersion - 1)),
         Outdated, false},
        {"later version, its record under another table name",
         fromTemplate(u"ALTER TABLE [HouseData] RENAME TO [House]; UPDATE [Database] SET Version = "_s +
                      vb::CStr(ProgramDatabaseVersion + 1)),
         newer(vb::CStr(ProgramDatabaseVersion + 1)), false},
        {"current version, its record under another table name",
         fromTemplate(u"ALTER TABLE [HouseData] RENAME TO [House]"_s), Damaged},
        {"later version, a field more",
         fromTemplate(
             u"ALTER TABLE [HouseData] ADD COLUMN AddedInALaterVersion BIT; UPDATE [Database] SET Version = "_s +
             vb::CStr(ProgramDatabaseVersion + 1)),
         newer(vb::CStr(ProgramDatabaseVersion + 1)), false},
        {"current version, a field fewer", fromTemplate(u"ALTER TABLE [HouseData] DROP COLUMN GardenTub"_s),
         Damaged},
        {"current version, a field renamed",
         fromTemplate(u"ALTER TABLE [HouseData] RENAME COLUMN GardenTub TO Tub"_s), Damaged},
        {"resume page 0", fromTemplate(u"INSERT INTO [Form Stack] VALUES (0)"_s), {}},
        // The smallest and largest answers the pages give open.
        {"smallest answers",
         fromTemplate(
             u"UPDATE [HouseData] SET MainFloorSqFt = 500, NumBedrooms = 2, NumFullBath = 1, "
             "NumCarGarage = 0, LocationFactor = 0.77, InterestRate = 0, LotPrice = 0, LotSize = 0"_s),
         {}},
        {"largest answers",
         fromTemplate(u"UPDATE [HouseData] SET MainFloorSqFt = 9999, NumBedrooms = 6, NumFullBath = 6, "
                      "NumCarGarage = 4, LocationFactor = 1.32, LotPrice = 9999999, LotSize = 5"_s),
         {}},
        {"resume page 30", fromTemplate(u"INSERT INTO [Form Stack] VALUES (30)"_s), {}},
        {"resume page 32767", fromTemplate(u"INSERT INTO [Form Stack] VALUES (32767)"_s), {}},
    };
    // Answers no page gives: each file is refused as damaged.
    const std::pair<const char*, const char*> notAnswers[] = {
        {"LocationFactor", "-1"}, {"LocationFactor", "0.5"}, {"HouseStyle", "99"}, {"FoundationType", "9"},
        {"DefaultGrade", "7"},    {"HeatType", "8"},         {"RoofPitch", "5"},   {"MainFloorSqFt", "-1800"},
        {"NumCarGarage", "5"},    {"InterestRate", "-1"},    {"Location", "9999"}, {"PrimaryExterior", "'9'"},
    };
    // Each pair becomes a case named after its field. For example, {"HouseStyle", "99"} runs
    // "UPDATE [HouseData] SET HouseStyle = 99", and the quotes in "'9'" reach the SQL as text.
    for (const auto& [field, value] : notAnswers)
        cases.push_back({field,
                         fromTemplate(u"UPDATE [HouseData] SET %1 = %2"_s.arg(QLatin1String(field),
                                                                              QLatin1String(value))),
                         Damaged});
    return cases;
}

// The exact text of the one box a refused case shows.
QString expectedMessage(const BadFile& c, const QString& path)
{
    return c.withPath ? c.message + path : c.message;
}

TEST_F(BadHouseFiles, AtStartUpOneMessageThenAFreshEstimate)
{
    for (const BadFile& c : badFiles()) {
        SCOPED_TRACE(c.name);
        // Reruns the fixture per case so that each starts with a fresh folder, boxes and program
        // state.
        TearDown();
        SetUp();
        const QString path = folder() + u"/bad.tvm"_s;
        c.make(path, *this);
        // The bytes before start-up; a refusal must never write to the file it refuses.
        const QByteArray before = contents(path);

        start(path);

        EXPECT_EQ(contents(path), before);
        ASSERT_TRUE(g_frmMain);
        EXPECT_TRUE(g_frmMain->isVisible());
        // Both an opened case and a refused one end on the welcome page.
        EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
        ASSERT_TRUE(g_CurrentForm);
        EXPECT_EQ(g_CurrentForm->objectName(), u"frm01Welcome"_s);
        // The band shows a dollar figure even after a refusal, never an empty or stale label.
        EXPECT_TRUE(totalText().startsWith(u'$')) << totalText().toStdString();
        // A case with no message opened: no box appears, and the file's name is both the house
        // path and the title.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
            EXPECT_EQ(g_HouseFilePath, path);
            EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor - bad.tvm"_s);
            continue;
        }
        // Exactly one box, with the refusal and nothing after it.
        EXPECT_EQ(prompts(), QStringList({expectedMessage(c, path)}));
        EXPECT_EQ(boxes->calls().front().buttons, forms::vbCritical);
        // A refusal at start-up falls back to a fresh estimate on the working copy, untitled.
        EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());
        EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor"_s);
    }
}

TEST_F(BadHouseFiles, ThroughFileOpenTheOpenEstimateStays)
{
    for (const BadFile& c : badFiles()) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A good estimate with an unsaved answer on page 10 is what a refused open must leave
        // alone.
        openGoodEstimate();
        const QString good = goodFile();
        const QString total = totalText();
        const QString path = folder() + u"/bad.tvm"_s;
        c.make(path, *this);
        const QByteArray before = contents(path);

        // No to "Do you want to save this file?" lets File > Open go ahead without saving.
        boxes->answer(forms::vbNo);
        dialogs->choose(path);
        FileOpen();

        EXPECT_EQ(contents(path), before);
        if (c.message.isEmpty()) {
            EXPECT_EQ(g_HouseFilePath, path);
            EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
            // A file that opens shows only the save question and resumes on page 1.
            EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s}));
            continue;
        }
        EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, expectedMessage(c, path)}));
        // The refused open keeps the good file, its title, the unsaved six bedrooms, page 10 and
        // the total.
        EXPECT_EQ(g_HouseFilePath, good);
        EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor - Good.tvm"_s);
        EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(6));
        EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
        ASSERT_TRUE(g_CurrentForm);
        EXPECT_TRUE(g_CurrentForm->isVisible());
        EXPECT_EQ(totalText(), total);

        // The estimate still saves where it came from.
        boxes->clear();
        // Save still goes to Good.tvm after the refusal, and writes the kept answer and the form
        // stack.
        FileSave();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        const auto saved = column(good, u"SELECT NumBedrooms FROM [HouseData]"_s);
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved.front().toInt(), 6);
        // The stack saved is the start page and page 10, where the estimate stood.
        EXPECT_EQ(formIds(good, u"Form Stack"_s), QList<int>({1, 10}));
    }
}

TEST_F(BadHouseFiles, MissingFileOnTheCommandLineIsReportedThenAFreshEstimate)
{
    const QString path = folder() + u"/gone.tvm"_s;
    // Starts with a name that does not exist; the one box comes from the routine tagged in its
    // text.
    start(path);
    ASSERT_EQ(prompts().size(), 1) << prompts().join(u'\n').toStdString();
    EXPECT_TRUE(prompts().front().contains(u"<basNavigation.Open Home Database File>"_s));
    // The refusal does not create the missing file.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());
    EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
}

// The template and the control database are never opened as a house file, by their own names
// or by a link to either, on the command line or through File > Open, nor saved over through a
// link; they stay as they are.
TEST_F(BadHouseFiles, TheProgramsOwnFilesAreRefusedByAnyName)
{
    // Text for the template and the control database, with the path appended.
    const QString program = u"This file is part of Tavimoor itself and holds no estimate of yours, so it "
                            "cannot be opened as a house file:\r\n"_s;
    struct Name {
        const char* name;
        const char* target; // the program file
        // The hard-link case makes a second name for the same file, so no path or link check on
        // the name alone would find it.
        bool hardLink;      // else a symbolic link, or the file itself when name is the target
    };
    const Name names[] = {
        {"Tmplt.cfg", "Tmplt.cfg", false},
        {"HomeControl.cfg", "HomeControl.cfg", false},
        {"template.tvm", "Tmplt.cfg", true},
        {"template link.tvm", "Tmplt.cfg", false},
        {"control link.tvm", "HomeControl.cfg", false},
    };
    for (const Name& n : names) {
        SCOPED_TRACE(n.name);
        TearDown();
        SetUp();
        const QString target = folder() + u'/' + QLatin1String(n.target);
        const QString path = folder() + u'/' + QLatin1String(n.name);
        // The two plain names are the program files themselves and need no link.
        if (path != target) {
            // ::link makes the hard link; QFile::link makes a symbolic one.
            if (n.hardLink)
                ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
                          0);
            else
                ASSERT_TRUE(QFile::link(target, path));
        }
        // Both program files are read before each case so the end checks can show that neither
        // changed.
        const QByteArray templateBefore = contents(folder() + u"/Tmplt.cfg"_s);
        const QByteArray controlBefore = contents(folder() + u"/HomeControl.cfg"_s);

        start(path);
        EXPECT_EQ(prompts(), QStringList({program + path}));
        EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());

        // A change on page 10 gives File > Open a save question to ask before the refusal.
        boxes->clear();
        go(10);
        g_HomeData->setNumBedrooms(5);
        boxes->answer(forms::vbNo);
        dialogs->choose(path);
        FileOpen();
        EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, program + path}));
        EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());
        // The refused open leaves the estimate on the page it was on.
        EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
        // Save As to a link's name writes nothing through it.
        if (path.endsWith(u".tvm"_s)) {
            boxes->clear();
            dialogs->choose(path);
            FileSaveAs();
            EXPECT_EQ(prompts(), QStringList({saveFailureMessage(path, SaveCause::ProgramFile)}));
            EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());
        }

        EXPECT_EQ(contents(folder() + u"/Tmplt.cfg"_s), templateBefore);
        EXPECT_EQ(contents(folder() + u"/HomeControl.cfg"_s), controlBefore);
    }
}

TEST_F(BadHouseFiles, TheTopBandShowsTheRealTotalOrNothing)
{
    {
        // A main window made without start-up shows no total at all.
        frmMain fresh;
        EXPECT_TRUE(fresh.lblTotalCost()->text().isEmpty());
    }
    start();
    // After start-up the label holds exactly the text TotalCostFigures gives for the record's
    // total.
    EXPECT_EQ(totalText(), TotalCostFigures{double(g_HomeData->CalculateTotal())}.TotalText());
    // A record that cannot be priced leaves no figure behind.
    g_HomeData->rsHouseData().setField(u"NumBedrooms"_s, QVariant());
    // A null bedroom count cannot be priced. UpdateTotalCost throws, and the label must then be
    // empty rather than keep the old figure.
    EXPECT_THROW(UpdateTotalCost(), vb::VbError);
    EXPECT_TRUE(totalText().isEmpty());
}

// Watches a FIFO for a reader: a writer's open that does not wait succeeds only while someone
// has it open for reading, and it lets that reader go on (it reads the end of the file).
class FifoReaderWatch
{
public:
    // The thread polls every millisecond until the destructor stops it.
    explicit FifoReaderWatch(const QString& fifo)
        : m_thread([this, name = QFile::encodeName(fifo)] {
              while (!m_stop) {
                  // A non-blocking write-only open of a FIFO fails while no reader has it open.
                  // Success therefore means a reader exists, and closing it at once lets that
                  // reader see end of file instead of hanging the test.
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      // Once set it stays set, so even a brief open for reading is recorded.
                      m_read = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    // Stops and joins the thread before the members it reads go away.
    ~FifoReaderWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    // Not copyable, since the thread holds this.
    FifoReaderWatch(const FifoReaderWatch&) = delete;
    FifoReaderWatch& operator=(const FifoReaderWatch&) = delete;
    bool opened() const { return m_read; }

private:
    // Both flags are declared before m_thread, so they are set before the thread starts reading
    // them.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_read{false};
    std::thread m_thread;
};

// A name that is no regular file is refused with the one message, at start-up and through
// File > Open, and never opened for reading: the program does not wait on it.
TEST_F(BadHouseFiles, SpecialFilesAreRefusedUnread)
{
    // One special name: how to make it, the refusal expected and the FIFO to watch, if any.
    struct Case {
        const char* name;
        std::function<void(const QString& path, BadHouseFiles& t)> make;
        QString message;
        const char16_t* fifo = nullptr; // the FIFO that must never be read: the name and this
    };
    // Only the FIFO cases set fifo. The first watches the name itself, the others the link's
    // target or the journal beside a good file.
    const Case cases[] = {
        {"FIFO",
         [](const QString& path, BadHouseFiles&) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         NotHouseFile, u""},
        {"socket", [](const QString& path, BadHouseFiles&) { testsupport::makeSocket(path); }, NotHouseFile},
        {"folder", [](const QString& path, BadHouseFiles&) { QDir().mkdir(path); },
         u"This is a folder, not a house file, so it cannot be opened:\r\n"_s},
        {"device", [](const QString& path, BadHouseFiles&) { QFile::link(u"/dev/null"_s, path); },
         NotHouseFile},
        {"link to a FIFO",
         [](const QString& path, BadHouseFiles&) {
             ::mkfifo(QFile::encodeName(path + u".fifo"_s).constData(), 0600);
             // The name is a symbolic link to the FIFO, so the check must look at what the link
             // points to.
             QFile::link(path + u".fifo"_s, path);
         },
         NotHouseFile, u".fifo"},
        {"FIFO as the journal of a good file",
         [](const QString& path, BadHouseFiles& t) {
             // A good file whose journal name is a FIFO, refused as damaged without opening that
             // journal for reading.
             QFile::copy(t.house(u"seed.tvm"_s), path);
             ::mkfifo(QFile::encodeName(path + u"-journal"_s).constData(), 0600);
         },
         Damaged, u"-journal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const QString path = folder() + u"/special.tvm"_s;
        c.make(path, *this);
        // The watch starts before start-up, so a read during start-up or File > Open is both seen
        // and released.
        std::optional<FifoReaderWatch> watch;
        if (c.fifo) watch.emplace(path + QString::fromUtf16(c.fifo));

        start(path);
        EXPECT_EQ(prompts(), QStringList({c.message + path}));
        // Every special name is refused in a box titled File Error.
        EXPECT_EQ(boxes->calls().front().title, u"File Error"_s);
        EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());
        EXPECT_EQ(g_CurrentFormID, vb::Integer(1));

        boxes->clear();
        go(10);
        boxes->answer(forms::vbNo);
        dialogs->choose(path);
        // The same name through File > Open, after a change on page 10 brings up the save
        // question.
        FileOpen();
        EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, c.message + path}));
        EXPECT_EQ(g_HouseFilePath, WorkingCopyPath());
        EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
        // No reader ever opened the FIFO, at start-up or through the menu.
        if (watch) {
            EXPECT_FALSE(watch->opened());
        }
    }
}

// A good house file as a program leaves it that stopped in the middle of a save: written in
// part, with the hot rollback journal beside it that the next writer rolls back.
void makeHalfSaved(const QString& path)
{
    // Works on a copy so that the file and its journal can be copied while the transaction is
    // still open.
    const QString source = path + u".source"_s;
    ASSERT_TRUE(QFile::copy(path, source));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(source).constData(), &db), SQLITE_OK);
    auto run = [&](const char* sql) {
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    // 500 rows of a 500-digit number give the transaction enough pages to outgrow the two-page
    // cache set below.
    run("CREATE TABLE Filler (Text TEXT)");
    run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO Filler SELECT printf('%0500d', i) FROM n");
    // Changed pages spill into the database file before the transaction ends.
    run("PRAGMA cache_size = 2");
    // Changes the house record and every filler row in one transaction. The growing rows force
    // pages out to the file before commit.
    run("BEGIN");
    run("UPDATE [HouseData] SET NumBedrooms = 9");
    run("UPDATE Filler SET Text = upper(Text) || 'x'");
    // The copies taken mid-transaction are the pair a stopped writer leaves: a file written in
    // part and its journal.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(source, path));
    EXPECT_TRUE(QFile::copy(source + u"-journal"_s, path + u"-journal"_s));
    // Rolls back only the source; the copies keep their hot state.
    run("ROLLBACK");
    sqlite3_close(db);
    QFile::remove(source);
    // The copied journal must not start with a zero byte, so it is a journal with content and not
    // a blank one.
    ASSERT_NE(contents(path + u"-journal"_s).left(1), QByteArray(1, '\0'));
}

// Putting such a file right needs write access to it and to its folder: without it, the one
// message says so, and nothing changes on disk.
TEST_F(BadHouseFiles, HalfSavedFileWithoutWriteAccessIsSaidAsSuch)
{
    // The expected refusal when the file needs rolling back but cannot be written.
    const QString needsWriteAccess =
        u"This house file was being saved when a program stopped. Putting it right needs permission "
        "to write to the file and to its folder, which you do not have, so it cannot be opened:\r\n"_s;
    // A name too long for its journal's name to be the name and the suffix as well.
    for (const bool longName : {false, true})
        for (const char* without : {"the file", "the folder", "nothing"}) {
            SCOPED_TRACE(without);
            SCOPED_TRACE(longName ? "long name" : "short name");
            TearDown();
            SetUp();
            QString path = makeHouseFileAway();
            makeHalfSaved(path);
            // A file name of 246 "n"s plus ".tvm" is 250 characters. Adding "-journal" would make
            // it 258, past the usual 255-byte limit, so ado::SideFilePath gives the journal
            // another name.
            if (longName) {
                const QString longPath =
                    QFileInfo(path).absolutePath() + u'/' + QString(246, u'n') + u".tvm"_s;
                ASSERT_TRUE(QFile::rename(path, longPath));
                ASSERT_TRUE(QFile::rename(path + u"-journal"_s, ado::SideFilePath(longPath, u"-journal")));
                path = longPath;
            }
            const QString journalPath = ado::SideFilePath(path, u"-journal");
            const QByteArray file = contents(path);
            const QByteArray journal = contents(journalPath);
            // Denies write either on the file itself or on its folder.
            const QString locked = qstrcmp(without, "the file") == 0 ? path : QFileInfo(path).absolutePath();
            std::optional<files::FileWriteFault> fault;
            if (qstrcmp(without, "nothing") != 0) {
                // Leaves read and execute only, so the folder can still be listed and the file
                // still read.
                ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
                // Root ignores the mode bits.
                fault.emplace(locked, files::FileWriteFault::ReadOnly);
            }

            start(path);
            // With write access the file is rolled back and opens, and the journal is gone.
            if (!fault) {
                // With write access the journal is rolled back and the file opens.
                EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
                EXPECT_EQ(g_HouseFilePath, path);
                EXPECT_FALSE(QFileInfo::exists(journalPath));
                continue;
            }
            // Without write access, one box at start-up; File > Open after it gives the same
            // refusal.
            EXPECT_EQ(prompts(), QStringList({needsWriteAccess + path}));
            EXPECT_TRUE(IsUntitled());
            openByMenu(path);
            EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s, needsWriteAccess + path}));
            EXPECT_TRUE(IsUntitled());
            // Neither the file nor its journal was touched by either refusal.
            EXPECT_EQ(contents(path), file);
            EXPECT_EQ(contents(journalPath), journal);
            // Restores write access so TearDown can clear the folder.
            fault.reset();
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
}

// Putting such a file right is tried first on a copy in the temporary folder: where that copy
// cannot be made (the folder's disk is full), the message says so, not that the file is damaged,
// and nothing changes on disk.
TEST_F(BadHouseFiles, HalfSavedFileWithoutRoomForItsCopyIsSaidAsSuch)
{
    const QString path = makeHouseFileAway();
    makeHalfSaved(path);
    const QByteArray file = contents(path);
    const QByteArray journal = contents(path + u"-journal"_s);
    const QString scratch = folder() + u"/scratch"_s;
    ASSERT_TRUE(QDir().mkdir(scratch));
    {
        // Both scopes end before the checks: the copy for the rollback fails for lack of room, and
        // the folder is back to normal afterwards.
        const TemporaryFolderAt temporary(scratch);
        files::FileWriteFault full(scratch, files::FileWriteFault::DiskFull);
        start(path);
    }
    EXPECT_EQ(prompts(),
              QStringList({u"This house file was being saved when a program stopped. Putting it right "
                           "is tried first on a copy of it, but the copy could not be made in the "
                           "temporary folder (its disk may be full), so it cannot be opened:\r\n"_s +
                           path}));
    // The refusal falls back to an untitled estimate.
    EXPECT_TRUE(IsUntitled());
    EXPECT_EQ(contents(path), file);
    EXPECT_EQ(contents(path + u"-journal"_s), journal);
}

// SQLite never opens a journal or log through a symbolic link, even one of the user's own to
// their own half-saved file's journal: the file is refused with the one message for a damaged
// file, never the error box, and the file and the journal stay as they were.
TEST_F(BadHouseFiles, LinkAsTheJournalIsRefusedPlainly)
{
    for (const char* to : {"the journal moved away", "nowhere"}) {
        SCOPED_TRACE(to);
        TearDown();
        SetUp();
        const QString path = makeHouseFileAway();
        makeHalfSaved(path);
        const QString journal = path + u"-journal"_s;
        const QString moved = path + u".kept"_s;
        // Moves the real journal away and puts a symbolic link at its name, aimed at the moved
        // journal or at a name that does not exist.
        ASSERT_TRUE(QFile::rename(journal, moved));
        ASSERT_TRUE(QFile::link(qstrcmp(to, "nowhere") == 0 ? path + u".gone"_s : moved, journal));
        const QByteArray before = contents(path);
        const QByteArray kept = contents(moved);

        start(path);
        // The link is treated as a damaged file, not as an error inside SQLite.
        EXPECT_EQ(prompts(), QStringList({Damaged + path}));
        EXPECT_TRUE(IsUntitled());
        EXPECT_EQ(contents(path), before);
        // The moved journal is not rolled back or changed through the link.
        EXPECT_EQ(contents(moved), kept);
        EXPECT_TRUE(QFileInfo(journal).isSymLink());
    }
}

// Saves that fail, through the file layer's write-fault seam.
class FailedSaves : public BadHouseFiles
{
protected:
    // Every name in the test folder, hidden ones included and sorted, so a stray temporary file
    // left by a failed save shows up.
    QStringList folderFiles() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The state openGoodEstimate left, checked after a failed save: same file, answer and page,
    // and the connection still open.
    void expectEstimateKept(const QString& path)
    {
        EXPECT_EQ(g_HouseFilePath, path);
        EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(6));
        EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
        ASSERT_TRUE(g_CurrentForm);
        EXPECT_TRUE(g_CurrentForm->isVisible());
        ASSERT_TRUE(g_cnHouse);
        EXPECT_TRUE(g_cnHouse->isOpen());
    }
};

TEST_F(FailedSaves, SaveAsThatFailsLeavesTheTargetAndNoStrayFile)
{
    struct Case {
        const char* name;
        bool targetExists;
        files::FileWriteFault::Kind kind;
        // Bytes the fault allows before the disk reports full; 8192 lets a copy start and then
        // fail part way.
        int64_t room;
        // Puts the fault on the folder, for new files, or on the target file itself.
        bool onFolder;
        SaveCause cause;
    };
    const Case cases[] = {
        {"disk full in the middle of the copy over a file", true, files::FileWriteFault::DiskFull, 8192, true,
         SaveCause::DiskFull},
        {"disk full in the middle of the copy to a new name", false, files::FileWriteFault::DiskFull, 8192,
         true, SaveCause::DiskFull},
        {"read-only target", true, files::FileWriteFault::ReadOnly, 0, false, SaveCause::NoPermission},
        {"read-only folder", false, files::FileWriteFault::ReadOnly, 0, true, SaveCause::NoPermission},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        openGoodEstimate();
        const QString target = folder() + u"/Target.tvm"_s;
        // An existing target holds nine bedrooms, so any partial overwrite would change its bytes.
        if (c.targetExists) {
            makeHouseFile(u"Target.tvm"_s);
            exec(target, u"UPDATE [HouseData] SET NumBedrooms = 9"_s);
        }
        const QByteArray before = contents(target);
        const QStringList files = folderFiles();

        {
            // The fault lasts only for this Save As.
            files::FileWriteFault fault(c.onFolder ? folder() : target, c.kind, c.room);
            dialogs->choose(target);
            FileSaveAs();
        }
        EXPECT_EQ(prompts(), QStringList({saveFailureMessage(target, c.cause)}));
        // A failed Save As leaves an existing target byte for byte and adds no file to the folder.
        EXPECT_EQ(contents(target), before);
        EXPECT_EQ(folderFiles(), files);
        expectEstimateKept(goodFile());

        // With room again the same Save As works.
        boxes->clear();
        dialogs->choose(target);
        FileSaveAs();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(g_HouseFilePath, target);
        EXPECT_EQ(column(target, u"SELECT NumBedrooms FROM [HouseData]"_s).value(0).toInt(), 6);
    }
}

// A name that is a folder, and a program without its template, are said as such.
TEST_F(FailedSaves, SaveAsSaysWhenTheNameIsAFolderOrTheTemplateIsMissing)
{
    openGoodEstimate();
    const QString folderName = folder() + u"/Folder.tvm"_s;
    // A folder with a house file's name.
    ASSERT_TRUE(QDir(folder()).mkdir(u"Folder.tvm"_s));
    dialogs->choose(folderName);
    FileSaveAs();
    EXPECT_EQ(prompts(), QStringList({saveFailureMessage(folderName, SaveCause::NotAFile)}));
    EXPECT_TRUE(QFileInfo(folderName).isDir());
    expectEstimateKept(goodFile());

    boxes->clear();
    // Without the template, Save As to a new name fails with its own cause and writes nothing.
    ASSERT_TRUE(QFile::remove(folder() + u"/Tmplt.cfg"_s));
    const QString target = folder() + u"/New.tvm"_s;
    const QStringList files = folderFiles();
    dialogs->choose(target);
    FileSaveAs();
    EXPECT_EQ(prompts(), QStringList({saveFailureMessage(target, SaveCause::NoTemplate)}));
    EXPECT_EQ(folderFiles(), files);
    expectEstimateKept(goodFile());
}

TEST_F(FailedSaves, SaveAsThatFailsWhileWritingTheCopyKeepsEveryChangeForTheNextSave)
{
    openGoodEstimate();
    const QString target = folder() + u"/Target.tvm"_s;
    const QStringList files = folderFiles();
    {
        // Room for the copy, not for what is then written into it.
        files::FileWriteFault fault(folder(), files::FileWriteFault::DiskFull,
                                    QFileInfo(goodFile()).size() + 100);
        dialogs->choose(target);
        FileSaveAs();
    }
    EXPECT_EQ(prompts(), QStringList({saveFailureMessage(target, SaveCause::DiskFull)}));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(folderFiles(), files);
    expectEstimateKept(goodFile());

    // prompts() still holds the one failure message, so a size of one means this save showed
    // nothing.
    FileSave();
    EXPECT_EQ(prompts().size(), 1);
    EXPECT_EQ(column(goodFile(), u"SELECT NumBedrooms FROM [HouseData]"_s).value(0).toInt(), 6);
    EXPECT_EQ(formIds(goodFile(), u"Form Stack"_s), QList<int>({1, 10}));
}

TEST_F(FailedSaves, ReadOnlyFileStopsExitNewAndOpen)
{
    makeHouseFile(u"Good.tvm"_s);
    // The file is read-only from start-up on, so every save to it fails.
    files::FileWriteFault fault(goodFile(), files::FileWriteFault::ReadOnly);
    start(goodFile());
    go(10);
    g_HomeData->setNumBedrooms(6);
    boxes->clear();
    const QByteArray before = contents(goodFile());

    boxes->answer(forms::vbYes);
    // Yes to saving, then a failed save: FileClose returns false and the program does not exit.
    EXPECT_FALSE(FileClose());
    EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s,
                                      saveFailureMessage(goodFile(), SaveCause::NoPermission)}));
    expectEstimateKept(goodFile());

    boxes->clear();
    boxes->answer(forms::vbYes);
    FileNew();
    boxes->answer(forms::vbYes);
    FileOpen();
    // New and Open each ask to save, and stop when the save fails. That makes four boxes, and Open
    // never reaches its file dialog.
    EXPECT_TRUE(dialogs->calls().empty());
    EXPECT_EQ(prompts().size(), 4);
    expectEstimateKept(goodFile());
    EXPECT_EQ(contents(goodFile()), before);

    // Saved elsewhere, the estimate can go.
    boxes->clear();
    // Save As to a writable name takes the estimate away from the read-only file, and then closing
    // works.
    dialogs->choose(folder() + u"/Elsewhere.tvm"_s);
    FileSaveAs();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
    boxes->answer(forms::vbYes);
    EXPECT_TRUE(FileClose());
    EXPECT_EQ(
        column(folder() + u"/Elsewhere.tvm"_s, u"SELECT NumBedrooms FROM [HouseData]"_s).value(0).toInt(), 6);
}

TEST_F(FailedSaves, UntitledSaveThatFailsStopsExit)
{
    start();
    go(10);
    g_HomeData->setNumBedrooms(6);
    boxes->clear();
    const QString target = folder() + u"/New House.tvm"_s;
    {
        // 4096 bytes of room are too few to save the untitled estimate under the chosen name.
        files::FileWriteFault fault(folder(), files::FileWriteFault::DiskFull, 4096);
        boxes->answer(forms::vbYes);
        dialogs->choose(target);
        EXPECT_FALSE(FileClose());
    }
    EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s,
                                      saveFailureMessage(target, SaveCause::DiskFull)}));
    EXPECT_FALSE(QFileInfo::exists(target));
    expectEstimateKept(WorkingCopyPath());
    // A failed save leaves the window untitled.
    EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor"_s);
}

// Started on a full disk there is no working copy: Save asks for a name, and the message of the
// save that fails names that file.
TEST_F(FailedSaves, SaveAfterAStartOnAFullDiskNamesTheFile)
{
    const QString target = folder() + u"/New House.tvm"_s;
    {
        // No room at all during start-up.
        files::FileWriteFault fault(folder(), files::FileWriteFault::DiskFull, 0);
        start();
        // Start-up made no file of this name in the folder.
        EXPECT_FALSE(QFileInfo::exists(folder() + u"/~092891.tmp"_s));
        boxes->clear();
        dialogs->choose(target);
        FileSave();
    }
    // Save with no file to write to asks for a name, in a dialog titled Save.
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls().front().request.title, u"Save"_s);
    EXPECT_EQ(prompts(), QStringList({saveFailureMessage(target, SaveCause::DiskFull)}));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(FailedSaves, InPlaceSaveThatFailsPartWayKeepsTheFileWhole)
{
    // From no room up to 1 MiB, so some saves fail part way and the last one has room to succeed.
    const int64_t rooms[] = {0, 600, 4700, 9000, 13000, 1 << 20};
    int failed = 0;
    for (int64_t room : rooms) {
        SCOPED_TRACE(room);
        TearDown();
        SetUp();
        makeHouseFile(u"Good.tvm"_s);
        const int bedroomsBefore =
            column(goodFile(), u"SELECT NumBedrooms FROM [HouseData]"_s).value(0).toInt();
        const QByteArray before = contents(goodFile());
        bool saved = false;
        {
            files::FileWriteFault fault(folder(), files::FileWriteFault::DiskFull, room);
            start(goodFile());
            go(10);
            g_HomeData->setNumBedrooms(6);
            boxes->clear();
            boxes->answer(forms::vbYes);
            saved = FileClose();
        }
        // The file is whole: the old answers or the new ones, never a mix or a damaged file. A
        // journal left by the failure is rolled back by the next connection that writes.
        exec(goodFile(), u"SELECT count(*) FROM sqlite_master"_s);
        const auto bedrooms = column(goodFile(), u"SELECT NumBedrooms FROM [HouseData]"_s);
        ASSERT_EQ(bedrooms.size(), 1);
        // A save that succeeded wrote both the answer and the page stack.
        if (saved) {
            EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s}));
            EXPECT_EQ(bedrooms.front().toInt(), 6);
            EXPECT_EQ(formIds(goodFile(), u"Form Stack"_s), QList<int>({1, 10}));
            continue;
        }
        ++failed;
        // One transaction: the file is exactly as before.
        EXPECT_EQ(contents(goodFile()), before);
        EXPECT_EQ(bedrooms.front().toInt(), bedroomsBefore);
        // The stack stays as the file was made, without page 10.
        EXPECT_EQ(formIds(goodFile(), u"Form Stack"_s), QList<int>({1}));
        EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s,
                                          saveFailureMessage(goodFile(), SaveCause::DiskFull)}));
        expectEstimateKept(goodFile());
        // The next save, with room again, writes everything.
        boxes->clear();
        FileSave();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(column(goodFile(), u"SELECT NumBedrooms FROM [HouseData]"_s).value(0).toInt(), 6);
        EXPECT_EQ(formIds(goodFile(), u"Form Stack"_s), QList<int>({1, 10}));
    }
    // At least three sizes fail and at least one succeeds.
    EXPECT_GE(failed, 3);
    EXPECT_LT(failed, int(std::size(rooms)));
}

TEST_F(FailedSaves, TriggerInTheFileDoesNotRunOnSave)
{
    makeHouseFile(u"Good.tvm"_s);
    // A trigger in the file itself would rewrite the version and empty the form stack on any
    // update of the house record.
    exec(goodFile(), u"CREATE TRIGGER Meddle AFTER UPDATE ON [HouseData] BEGIN "
                     "UPDATE [Database] SET Version = 7; DELETE FROM [Form Stack]; END"_s);
    start(goodFile());
    go(10);
    g_HomeData->setNumBedrooms(6);
    FileSave();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
    // The saved version reads 2.0, not the trigger's 7, and the stack and the answer are the
    // program's own.
    EXPECT_EQ(column(goodFile(), u"SELECT Version FROM [Database]"_s).value(0).toDouble(), 2.0);
    EXPECT_EQ(formIds(goodFile(), u"Form Stack"_s), QList<int>({1, 10}));
    EXPECT_EQ(column(goodFile(), u"SELECT NumBedrooms FROM [HouseData]"_s).value(0).toInt(), 6);
}

} // namespace
