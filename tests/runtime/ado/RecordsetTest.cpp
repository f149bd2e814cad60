/*
 * Tests a database layer over SQLite, end to end. Connection opens a file, and Recordset loads
 * query results into rows that it moves through, searches with Find, edits and writes back in
 * batches through UpdateBatch; failures surface as vb::VbError numbers. The fixture builds a fresh
 * file from kSchema with execRaw, outside the layer, and reads results back through a separate
 * read-only connection. Most edits use detached recordsets: a client cursor with no active
 * connection, reattached only to save. Later tests cover how a connection tracks its file
 * (diskState, isFile), refusing another user's journal or log, the permissions given to a journal,
 * refusing journals that name a super-journal, and what the layer's file VFS lets SQLite open or
 * delete.
 */
#include "runtime/ado/Recordset.h"
#include "runtime/ado/Connection.h"
#include "runtime/ado/FileVfs.h"
#include "runtime/ado/JournalFormat.h"
#include "runtime/files/FileSystem.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/VbError.h"
#include "tests/support/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using ado::Connection;
using namespace Qt::Literals::StringLiterals;
using ado::Recordset;

namespace
{

// Returns the VbError number f throws, or 0 when f returns normally; exceptions of any other type
// pass through to the caller.
int32_t errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// Runs SQL straight on a file, outside the layer under test.
void execRaw(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec runs each statement of sql in turn and stops at the first error, whose text it
    // allocates into message; sqlite3_free releases it and accepts null.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Form Stack holds a duplicate 5 and an index on Form_ID, so tests can tell row order from index
// order. O'Fallon carries a doubled quote. Strict's NOT NULL makes a batch fail on demand.
// HouseData's LotPrice is declared SINGLE but stores the integer 25000, and its Notes is NULL.
const char* const kSchema = R"(
CREATE TABLE [Form Stack] (Form_ID SMALLINT);
CREATE INDEX FormStackId ON [Form Stack](Form_ID);
INSERT INTO [Form Stack] VALUES (1), (5), (7), (5);
CREATE TABLE [Form Definition] (Form_ID SMALLINT PRIMARY KEY, [Section Name] TEXT, Visible BIT);
INSERT INTO [Form Definition] VALUES (1, 'Welcome', -1), (16, 'Basement', -1), (43, 'Fireplaces', 0);
CREATE TABLE [HouseData] (NumBedrooms SMALLINT, AC BIT, InterestRate REAL, LotPrice SINGLE,
                          PrimaryExterior TEXT, Location INTEGER, Notes TEXT);
INSERT INTO [HouseData] VALUES (3, 0, 6.5, 25000, '1', 7, NULL);
CREATE TABLE [Locations] (LocationID SMALLINT, State TEXT, City TEXT, [Location Factor] REAL);
INSERT INTO [Locations] VALUES (1, 'Ohio', 'Akron', 0.95), (2, 'Ohio', 'O''Fallon', 1.05);
CREATE TABLE Strict (Form_ID SMALLINT NOT NULL);
INSERT INTO Strict VALUES (1), (2);
)";

// Members are destroyed in reverse order of declaration, so cn closes before dir removes the
// folder holding its file.
class RecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("house.tvm"));
        execRaw(path, kSchema);
        cn.Open(path);
    }

    // Reads field from every row as an integer through a fresh read-only connection. The values
    // therefore come from the file, not from cn or any recordset's pending state.
    QList<qlonglong> column(const QString& sql, const QString& field)
    {
        Connection fresh;
        fresh.Open(path, ado::OpenMode::ReadOnly);
        Recordset rs;
        rs.Open(sql, fresh);
        QList<qlonglong> out;
        while (!rs.EOF()) {
            out << rs.Field(field).toLongLong();
            rs.MoveNext();
        }
        return out;
    }
    QList<qlonglong> stack()
    {
        return column(QStringLiteral("Select * from [Form Stack]"), QStringLiteral("Form_ID"));
    }

    // With a client cursor the rows stay in memory after the connection is dropped. Edits pile up
    // as pending changes until save writes them.
    std::unique_ptr<Recordset> detached(const QString& sql)
    {
        auto rs = std::make_unique<Recordset>();
        rs->setCursorLocation(ado::adUseClient);
        rs->Open(sql, cn);
        rs->SetActiveConnection(nullptr);
        return rs;
    }
    // If UpdateBatch throws, the detach below is skipped and the recordset stays attached to cn.
    void save(Recordset& rs)
    {
        rs.SetActiveConnection(&cn);
        rs.UpdateBatch(ado::adAffectAll);
        rs.SetActiveConnection(nullptr);
    }

    QTemporaryDir dir;
    QString path;
    Connection cn;
};

} // namespace

TEST(Connection, MissingFileIsAnErrorAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("HomeControl.cfg"));
    // In both modes a missing file raises ErrFileNotFound with the path in the description, and
    // the connection stays closed.
    for (auto mode : {ado::OpenMode::ReadWrite, ado::OpenMode::ReadOnly}) {
        Connection cn;
        try {
            cn.Open(missing, mode);
            FAIL() << "opened a missing file";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::ErrFileNotFound);
            EXPECT_TRUE(e.description().contains(missing)) << e.description().toStdString();
        }
        EXPECT_FALSE(cn.isOpen());
        EXPECT_EQ(cn.State(), ado::adStateClosed);
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    // The folder stays empty, so no database or side file was created for the missing name.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(Connection, BackslashPathsNameTheSameFile)
{
    QTemporaryDir dir;
    execRaw(dir.filePath(QStringLiteral("HomeControl.cfg")), "CREATE TABLE t (x SMALLINT);");
    Connection cn;
    // A backslash separator names the same file as a slash.
    cn.Open(dir.path() + QStringLiteral("\\HomeControl.cfg"), ado::OpenMode::ReadOnly);
    EXPECT_TRUE(cn.isOpen());
    // Opening a missing name on a connection that is already open still raises and creates
    // nothing.
    EXPECT_EQ(errorOf([&] { cn.Open(dir.path() + QStringLiteral("\\Tmplt.cfg")); }), vb::ErrFileNotFound);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Tmplt.cfg"))));
}

TEST(Connection, FileThatIsNotADatabaseIsAnError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.tvm"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' carry no SQLite header, which the layer reports as a provider error.
    f.write(QByteArray(4096, 'x'));
    f.close();
    Connection cn;
    EXPECT_EQ(errorOf([&] { cn.Open(path); }), vb::ErrProvider);
    EXPECT_FALSE(cn.isOpen());
}

TEST_F(RecordsetTest, ReadOnlyConnectionRefusesWrites)
{
    Connection ro;
    ro.Open(path, ado::OpenMode::ReadOnly);
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [Form Stack]"), ro);
    // A pending delete and a pending add, both kept after the failed write: 4 − 1 + 1 = 4 rows.
    rs.MoveLast();
    rs.Delete();
    rs.AddNew();
    rs.setField(QStringLiteral("Form_ID"), 9);
    try {
        rs.UpdateBatch();
        FAIL() << "wrote through a read-only connection";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrProvider);
        EXPECT_TRUE(e.description().contains(QStringLiteral("readonly"))) << e.description().toStdString();
    }
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7, 5}));
    EXPECT_EQ(rs.RecordCount(), 4); // pending changes are kept
}

TEST_F(RecordsetTest, ValuesComeBackByDeclaredType)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [HouseData]"), cn);
    // The declared column type decides the QVariant type. SMALLINT, BIT and INTEGER come back as
    // LongLong; REAL and SINGLE come back as Double even when the stored value is an integer; TEXT
    // comes back as QString.
    const struct {
        const char* field;
        int type;
    } cases[] = {
        {"NumBedrooms", QMetaType::LongLong},
        {"AC", QMetaType::LongLong},
        {"InterestRate", QMetaType::Double},
        {"LotPrice", QMetaType::Double}, // 25000 is stored as an integer
        {"PrimaryExterior", QMetaType::QString},
        {"Location", QMetaType::LongLong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rs.Field(QString::fromLatin1(c.field)).typeId(), c.type) << c.field;
    }
    // SQL NULL comes back as an invalid QVariant.
    EXPECT_FALSE(rs.Field(QStringLiteral("Notes")).isValid());
    EXPECT_EQ(rs.Field(QStringLiteral("numbedrooms")).toLongLong(), 3);
    EXPECT_EQ(rs.fieldNames().size(), 7);
}

TEST_F(RecordsetTest, UpdateBatchRoundTrip)
{
    auto rs = detached(QStringLiteral("Select * from [HouseData]"));
    // short, bool, float and QString values are all accepted; a bool true reads back in memory as
    // −1.
    rs->setField(QStringLiteral("NumBedrooms"), QVariant::fromValue<short>(4));
    rs->setField(QStringLiteral("AC"), true);
    rs->setField(QStringLiteral("InterestRate"), 6.13f);
    rs->setField(QStringLiteral("PrimaryExterior"), QStringLiteral("3"));
    // Quotes, a semicolon and a statement-like tail must come back exactly as written.
    rs->setField(QStringLiteral("Notes"), QStringLiteral("O'Brien's \"lot\"; DROP TABLE x"));
    EXPECT_EQ(rs->Field(QStringLiteral("AC")).toLongLong(), -1); // in memory as in the file
    save(*rs);

    Recordset back;
    back.Open(QStringLiteral("Select * from [HouseData]"), cn);
    EXPECT_EQ(back.RecordCount(), 1);
    EXPECT_EQ(back.Field(QStringLiteral("NumBedrooms")).toLongLong(), 4);
    EXPECT_EQ(back.Field(QStringLiteral("AC")).toLongLong(), -1);
    // Compared as float because 6.13f widened to double is not the double 6.13.
    EXPECT_EQ(float(back.Field(QStringLiteral("InterestRate")).toDouble()), 6.13f);
    EXPECT_EQ(back.Field(QStringLiteral("PrimaryExterior")).toString(), QStringLiteral("3"));
    EXPECT_EQ(back.Field(QStringLiteral("Notes")).toString(),
              QStringLiteral("O'Brien's \"lot\"; DROP TABLE x"));
    EXPECT_EQ(back.Field(QStringLiteral("Location")).toLongLong(), 7); // untouched field

    // A second save after further changes writes only those.
    rs->setField(QStringLiteral("NumBedrooms"), 5);
    // The second save writes only the new NumBedrooms; AC keeps the −1 from the first save.
    save(*rs);
    back.Open(QStringLiteral("Select * from [HouseData]"), cn);
    EXPECT_EQ(back.Field(QStringLiteral("NumBedrooms")).toLongLong(), 5);
    EXPECT_EQ(back.Field(QStringLiteral("AC")).toLongLong(), -1);
}

TEST_F(RecordsetTest, FormStackKeepsRowsAndOrder)
{
    // Each scenario starts from [1,5,7,5]; the index on Form_ID must not reorder the rows.
    const struct {
        const char* name;
        std::function<void(Recordset&)> edit;
        QList<qlonglong> expected;
    } cases[] = {
        {"pop the last row",
         [](Recordset& rs) {
             rs.MoveLast();
             rs.Delete();
         },
         {1, 5, 7}},
        {"pop twice",
         [](Recordset& rs) {
             rs.MoveLast();
             rs.Delete();
             rs.MoveLast();
             // After the first delete, MoveLast skips the deleted row and lands on the 7.
             EXPECT_EQ(rs.Field(QStringLiteral("Form_ID")).toLongLong(), 7);
             rs.Delete();
         },
         {1, 5}},
        {"delete the first 5 from the middle",
         [](Recordset& rs) {
             rs.MoveFirst();
             // From the first row, Find stops on the first 5, at position 1.
             rs.Find(QStringLiteral("Form_ID=5"));
             rs.Delete();
         },
         {1, 7, 5}},
        {"push two",
         [](Recordset& rs) {
             for (int id : {12, 3}) {
                 rs.AddNew();
                 rs.setField(QStringLiteral("Form_ID"), id);
                 rs.Update();
             }
         },
         {1, 5, 7, 5, 12, 3}},
        {"pop then push",
         [](Recordset& rs) {
             rs.MoveLast();
             rs.Delete();
             rs.AddNew();
             rs.setField(QStringLiteral("Form_ID"), 2);
             rs.Update();
         },
         {1, 5, 7, 2}},
        {"a new row deleted before saving",
         [](Recordset& rs) {
             // A row added and deleted before any save leaves nothing to write.
             rs.AddNew();
             rs.setField(QStringLiteral("Form_ID"), 9);
             rs.Delete();
         },
         {1, 5, 7, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves into the file, so the table is reset outside the layer before the next
        // case.
        execRaw(path, "DELETE FROM [Form Stack]; INSERT INTO [Form Stack] VALUES (1), (5), (7), (5);");
        auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
        c.edit(*rs);
        save(*rs);
        EXPECT_EQ(stack(), c.expected);
        // The in-memory count matches the rows left in the file.
        EXPECT_EQ(rs->RecordCount(), c.expected.size());
        // Saving again with nothing pending changes nothing.
        save(*rs);
        EXPECT_EQ(stack(), c.expected);
    }
}

// A row added and then saved can later be deleted from the file. The two deletes remove the 9 and
// then the last 5, leaving 1, 5, 7.
TEST_F(RecordsetTest, SavedNewRowsCanBeDeletedLater)
{
    auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
    rs->AddNew();
    rs->setField(QStringLiteral("Form_ID"), 9);
    rs->Update();
    save(*rs);
    rs->MoveLast();
    EXPECT_EQ(rs->Field(QStringLiteral("Form_ID")).toLongLong(), 9);
    rs->Delete();
    rs->MoveLast();
    rs->Delete();
    save(*rs);
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7}));
}

TEST_F(RecordsetTest, FindSearchesForwardFromTheCurrentRow)
{
    auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
    rs->MoveFirst();
    rs->Find(QStringLiteral("Form_ID=5"));
    // Positions are zero-based; in 1, 5, 7, 5 the first 5 is at 1.
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->Find(QStringLiteral("Form_ID=5")); // the current row counts
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    rs->MoveNext();
    // Blanks around "=" are allowed. From position 2 the next 5 is at 3.
    rs->Find(QStringLiteral("Form_ID = 5"));
    EXPECT_EQ(rs->AbsolutePosition(), 3);
    // Find never wraps round: a match only behind the cursor leaves it at EOF, where reading a
    // field raises ErrNoCurrentRecord.
    rs->Find(QStringLiteral("Form_ID=7")); // behind the current row
    EXPECT_TRUE(rs->EOF());
    EXPECT_EQ(errorOf([&] { rs->Field(QStringLiteral("Form_ID")); }), vb::ErrNoCurrentRecord);
    rs->MoveFirst();
    rs->Find(QStringLiteral("Form_ID=99"));
    EXPECT_TRUE(rs->EOF());

    auto defs = detached(QStringLiteral("Select * from [Form Definition] Order By Form_ID"));
    // Text compares without regard to case, so 'basement' finds "Basement", Form_ID 16.
    defs->Find(QStringLiteral("[Section Name]='basement'"));
    ASSERT_FALSE(defs->EOF());
    EXPECT_EQ(defs->Field(QStringLiteral("Form_ID")).toLongLong(), 16);
    // An unknown field raises ErrItemNotFound; a criterion with no "=" raises ErrBadArguments.
    EXPECT_EQ(errorOf([&] { defs->Find(QStringLiteral("NoSuchField=1")); }), vb::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { defs->Find(QStringLiteral("Form_ID")); }), vb::ErrBadArguments);
}

// The forms of a criterion: a plain or bracketed name, blanks around "=" and the value, quoted
// text with a doubled quote, a number; anything else is refused.
TEST_F(RecordsetTest, FindCriterionForms)
{
    // Ordered by id, Akron is row 0 and O'Fallon row 1.
    auto places = detached(QStringLiteral("Select * from [Locations] Order By LocationID"));
    const struct {
        const char* criterion;
        int row; // -1: no match (EOF)
    } found[] = {
        {"LocationID=2", 1},
        {"  LocationID  =  2  ", 1},
        {"locationid=1", 0},
        {"[Location Factor]=1.05", 1},
        {" [Location Factor] = 0.95 ", 0},
        {"City='O''Fallon'", 1},
        {"City = 'akron'", 0},
        {"State='Ohio'", 0},
        {"City='Dayton'", -1},
        {"LocationID=3", -1},
    };
    for (const auto& c : found) {
        places->MoveFirst();
        places->Find(QString::fromLatin1(c.criterion));
        if (c.row < 0)
            EXPECT_TRUE(places->EOF()) << c.criterion;
        else
            EXPECT_EQ(places->AbsolutePosition(), c.row) << c.criterion;
    }
    // A missing name or value, a bare name, an unquoted word or an empty string is a malformed
    // criterion.
    for (const char* bad :
         {"LocationID", "=2", "LocationID=", "LocationID=two", "[Location Factor]", "", "City=Akron"}) {
        places->MoveFirst();
        EXPECT_EQ(errorOf([&] { places->Find(QString::fromLatin1(bad)); }), vb::ErrBadArguments) << bad;
    }
    places->MoveFirst();
    // An unclosed bracket is reported as an unknown field, not as a malformed criterion.
    EXPECT_EQ(errorOf([&] { places->Find(QStringLiteral("[Location=1")); }), vb::ErrItemNotFound);
}

TEST_F(RecordsetTest, NoCurrentRecordAndUnknownField)
{
    Recordset rs;
    // The bound 99 matches no row, so the cursor is at BOF and EOF at once.
    rs.Open(QStringLiteral("Select * from [Form Stack] Where Form_ID = ?"), cn, {99});
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EOF());
    try {
        rs.Field(QStringLiteral("Form_ID"));
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrNoCurrentRecord);
        EXPECT_TRUE(e.description().contains(QStringLiteral("BOF or EOF")));
    }
    // On an empty result, moving and writing raise ErrNoCurrentRecord as reading does.
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), vb::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveLast(); }), vb::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.setField(QStringLiteral("Form_ID"), 1); }), vb::ErrNoCurrentRecord);

    // Reopening the same object replaces the empty result with all four rows.
    rs.Open(QStringLiteral("Select * from [Form Stack]"), cn);
    EXPECT_EQ(errorOf([&] { rs.Field(QStringLiteral("FormID")); }), vb::ErrItemNotFound);
    EXPECT_FALSE(rs.BOF());
    // MovePrevious from the first row goes to BOF; a second MovePrevious raises.
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }), vb::ErrNoCurrentRecord);
    // MoveNext from the last row goes to EOF, and MovePrevious comes back to the last row, the
    // second 5.
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), vb::ErrNoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(rs.Field(QStringLiteral("Form_ID")).toLongLong(), 5);
    // A deleted current row is gone until the cursor moves.
    rs.Delete();
    EXPECT_EQ(errorOf([&] { rs.Field(QStringLiteral("Form_ID")); }), vb::ErrNoCurrentRecord);
    // With the last 5 deleted, MoveLast lands on the 7.
    rs.MoveLast();
    EXPECT_EQ(rs.Field(QStringLiteral("Form_ID")).toLongLong(), 7);
}

// The clone sees the original's edits and deletes but keeps its own position, which is 0 while the
// original is at the last row. Closing the original leaves the clone open with the 3 remaining
// rows.
TEST_F(RecordsetTest, CloneSharesRowsNotTheCursor)
{
    auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
    auto clone = rs->Clone();
    rs->MoveLast();
    EXPECT_EQ(clone->AbsolutePosition(), 0);
    rs->setField(QStringLiteral("Form_ID"), 42);
    clone->MoveLast();
    EXPECT_EQ(clone->Field(QStringLiteral("Form_ID")).toLongLong(), 42);
    clone->Delete();
    EXPECT_EQ(rs->RecordCount(), 3);
    rs->Close();
    EXPECT_TRUE(clone->isOpen());
    EXPECT_EQ(clone->RecordCount(), 3);
}

TEST_F(RecordsetTest, FailedBatchRollsBackAndKeepsPendingRows)
{
    auto rs = detached(QStringLiteral("Select * from Strict"));
    rs->MoveFirst();
    rs->Delete();
    rs->AddNew(); // Form_ID left empty: violates NOT NULL
    // The recordset stays attached, so the retry below needs no reattach.
    rs->SetActiveConnection(&cn);
    try {
        rs->UpdateBatch();
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("NOT NULL"))) << e.description().toStdString();
    }
    // The failed batch wrote nothing, not even the delete: the file still holds 1, 2.
    EXPECT_EQ(column(QStringLiteral("Select * from Strict"), QStringLiteral("Form_ID")),
              (QList<qlonglong>{1, 2}));

    rs->setField(QStringLiteral("Form_ID"), 3);
    // The pending delete and the now-complete new row go together, giving 2, 3.
    rs->UpdateBatch();
    EXPECT_EQ(column(QStringLiteral("Select * from Strict"), QStringLiteral("Form_ID")),
              (QList<qlonglong>{2, 3}));
}

TEST_F(RecordsetTest, BatchesInOneTransactionReachTheFileTogetherOrNotAtAll)
{
    auto stackRows = detached(QStringLiteral("Select * from [Form Stack]"));
    auto strict = detached(QStringLiteral("Select * from Strict"));
    stackRows->AddNew();
    stackRows->setField(QStringLiteral("Form_ID"), 9);
    strict->AddNew(); // Form_ID left empty: violates NOT NULL
    // Wraps both saves in one transaction. On failure it detaches both recordsets, since save's
    // own detach was skipped by the throw, and rolls back before rethrowing.
    auto bothInOne = [&] {
        cn.BeginTrans();
        try {
            save(*stackRows);
            save(*strict);
            cn.CommitTrans();
        } catch (...) {
            stackRows->SetActiveConnection(nullptr);
            strict->SetActiveConnection(nullptr);
            cn.RollbackTrans();
            throw;
        }
    };
    // Strict's NOT NULL fails the second save, and the rollback also undoes the first save's 9.
    EXPECT_EQ(errorOf(bothInOne), vb::ErrProvider);
    EXPECT_FALSE(cn.inTransaction());
    // The first batch went with the second, and its row is still pending.
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7, 5}));

    strict->setField(QStringLiteral("Form_ID"), 3);
    // With Strict's row completed, both batches land: 9 in Form Stack and 3 in Strict.
    bothInOne();
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7, 5, 9}));
    EXPECT_EQ(column(QStringLiteral("Select * from Strict"), QStringLiteral("Form_ID")),
              (QList<qlonglong>{1, 2, 3}));
    // Written once: nothing is pending any more.
    bothInOne();
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7, 5, 9}));
}

TEST(Connection, RelativeNameBeginningWithFileIsAFileName)
{
    QTemporaryDir dir;
    // Two files are made: one literally named "file:uri.tvm" with table t, and "uri.tvm" with
    // table other. Reading t proves the relative name was opened as a file name.
    execRaw(dir.filePath(QStringLiteral("file:uri.tvm")), "CREATE TABLE t (x SMALLINT);");
    execRaw(dir.filePath(QStringLiteral("uri.tvm")), "CREATE TABLE other (x SMALLINT);");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Connection cn;
    cn.Open(QStringLiteral("file:uri.tvm"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT name FROM sqlite_master"), cn);
    EXPECT_EQ(rs.Field(QStringLiteral("name")).toString(), QStringLiteral("t"));
    // Restores the working directory for the tests that follow.
    QDir::setCurrent(previous);
}

TEST_F(RecordsetTest, RowChangedBehindTheRecordsetIsAConflict)
{
    // The edits are 8 on the last row and 2 on the first. A fresh table numbers its rows 1 to 4 in
    // insertion order, so rowid 4 is the last row, deleted behind the recordset.
    auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
    rs->MoveLast();
    rs->setField(QStringLiteral("Form_ID"), 8);
    rs->MoveFirst();
    rs->setField(QStringLiteral("Form_ID"), 2);
    execRaw(path, "DELETE FROM [Form Stack] WHERE _rowid_ = 4");
    rs->SetActiveConnection(&cn);
    EXPECT_EQ(errorOf([&] { rs->UpdateBatch(); }), vb::ErrRowConflict);
    // The change of the first row to 2 was undone along with the rest, so the file shows only the
    // outside delete.
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7})); // the first change was rolled back
}

TEST_F(RecordsetTest, WritingBackNeedsAConnectionAndOneTable)
{
    auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
    rs->MoveFirst();
    rs->setField(QStringLiteral("Form_ID"), 2);
    // A detached recordset cannot write: ErrConnectionInvalid.
    EXPECT_EQ(errorOf([&] { rs->UpdateBatch(); }), vb::ErrConnectionInvalid);

    Recordset states;
    // A DISTINCT result maps to no single table row, so writing its one Ohio row back raises
    // ErrNotUpdatable.
    states.Open(QStringLiteral("Select Distinct State from [Locations] Order By State"), cn);
    EXPECT_EQ(states.RecordCount(), 1);
    states.setField(QStringLiteral("State"), QStringLiteral("Iowa"));
    EXPECT_EQ(errorOf([&] { states.UpdateBatch(); }), vb::ErrNotUpdatable);
}

TEST_F(RecordsetTest, ParametersAndBracketedNames)
{
    Recordset rs;
    // Values bind to the "?" placeholders in order, so the apostrophe needs no quoting.
    rs.Open(QStringLiteral("Select * from [Locations] Where State = ? AND [City] = ?"), cn,
            {QStringLiteral("Ohio"), QStringLiteral("O'Fallon")});
    ASSERT_EQ(rs.RecordCount(), 1);
    // Field names containing blanks are looked up without brackets and without regard to case.
    EXPECT_DOUBLE_EQ(rs.Field(QStringLiteral("Location Factor")).toDouble(), 1.05);
    EXPECT_DOUBLE_EQ(rs.Field(QStringLiteral("location factor")).toDouble(), 1.05);

    // Pasted into the text, the apostrophe is an engine error that carries the engine's message.
    try {
        rs.Open(QStringLiteral("Select * from [Locations] Where City = 'O'Fallon'"), cn);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::ErrProvider);
        EXPECT_TRUE(e.description().contains(QStringLiteral("syntax error")))
            << e.description().toStdString();
    }
    // A failed Open leaves the recordset closed, its earlier rows gone.
    EXPECT_FALSE(rs.isOpen());
    try {
        rs.Open(QStringLiteral("Select * from [No Such Table]"), cn);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("no such table")))
            << e.description().toStdString();
    }
    // Fewer values than placeholders raises ErrBadArguments.
    EXPECT_EQ(errorOf([&] { rs.Open(QStringLiteral("Select * from [Locations] Where State = ?"), cn); }),
              vb::ErrBadArguments);
}

TEST_F(RecordsetTest, BooleanTrueIsStoredAsMinusOne)
{
    // Ordered by id, the last row is 43, whose Visible is 0. A true written back is stored as −1.
    auto rs = detached(QStringLiteral("Select * from [Form Definition] Order By Form_ID"));
    rs->MoveLast();
    rs->setField(QStringLiteral("Visible"), true);
    save(*rs);
    EXPECT_EQ(column(QStringLiteral("Select Visible from [Form Definition] Where Form_ID = 43"),
                     QStringLiteral("Visible")),
              (QList<qlonglong>{-1}));
}

namespace
{

TEST_F(RecordsetTest, CodeStoredInTheFileNeverRuns)
{
    // A trigger that would empty Form Stack and log to Log, and a view, are planted in the file
    // outside the layer.
    execRaw(path, "CREATE TABLE Log (n INTEGER);"
                  "CREATE TRIGGER Meddle AFTER UPDATE ON [HouseData] BEGIN "
                  "  DELETE FROM [Form Stack]; INSERT INTO Log VALUES (1); END;"
                  "CREATE VIEW Peek AS SELECT * FROM [HouseData];");
    // This local connection hides the fixture's cn.
    Connection cn;
    cn.Open(path);
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [HouseData]"), cn);
    rs.setField(QStringLiteral("NumBedrooms"), 5);
    rs.UpdateBatch();
    // The update went through, yet the trigger's effects never appear, and opening the view raises
    // some error.
    EXPECT_EQ(stack(), (QList<qlonglong>{1, 5, 7, 5}));
    Recordset log;
    log.Open(QStringLiteral("Select * from Log"), cn);
    EXPECT_EQ(log.RecordCount(), 0);
    Recordset view;
    EXPECT_NE(errorOf([&] { view.Open(QStringLiteral("Select * from Peek"), cn); }), 0);
}

} // namespace

namespace
{

// One write of this connection's own, through a transaction as a save makes it.
void writeOwn(Connection& cn, Recordset& rs, int formId)
{
    // Does what save does, inside a transaction. On any failure it detaches the recordset and
    // rolls back before rethrowing, so the connection is not left in a transaction.
    cn.BeginTrans();
    rs.AddNew();
    rs.setField(QStringLiteral("Form_ID"), formId);
    rs.SetActiveConnection(&cn);
    try {
        rs.UpdateBatch(ado::adAffectAll);
        cn.CommitTrans();
    } catch (...) {
        rs.SetActiveConnection(nullptr);
        cn.RollbackTrans();
        throw;
    }
    rs.SetActiveConnection(nullptr);
}

} // namespace

TEST_F(RecordsetTest, ConnectionNoticesWhatElseHappensToItsFile)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> happen;
        ado::DiskState state;
    };
    const Case cases[] = {
        {"another connection commits",
         [](const QString& path) {
             Connection other;
             other.Open(path);
             Recordset rs;
             rs.setCursorLocation(ado::adUseClient);
             rs.Open(QStringLiteral("Select * from [Form Stack]"), other);
             rs.SetActiveConnection(nullptr);
             // A second connection commits a row of its own.
             writeOwn(other, rs, 30);
         },
         ado::DiskState::Changed},
        {"replaced by another file under its name",
         [](const QString& path) {
             // The name now leads to a copy: the same bytes in a different file.
             const QString copy = path + QStringLiteral(".new");
             ASSERT_TRUE(QFile::copy(path, copy));
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QFile::rename(copy, path));
         },
         ado::DiskState::Changed},
        {"cut short by a plain write",
         [](const QString& path) {
             QFile f(path);
             // The file is cut to 2048 bytes outside SQLite.
             ASSERT_TRUE(f.resize(2048));
         },
         ado::DiskState::Changed},
        {"removed", [](const QString& path) { QFile::remove(path); }, ado::DiskState::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh file, because earlier cases replace or remove it.
        cn.Close();
        QFile::remove(path);
        execRaw(path, kSchema);
        cn.Open(path);
        auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
        // Its own writes and what other connections only read leave it unchanged.
        writeOwn(cn, *rs, 9);
        writeOwn(cn, *rs, 10);
        // 4 rows plus 9 and 10 make 6, read through another connection, which only reads.
        EXPECT_EQ(column(QStringLiteral("Select * from [Form Stack]"), QStringLiteral("Form_ID")).size(), 6);
        EXPECT_EQ(cn.diskState(), ado::DiskState::Unchanged);

        c.happen(path);
        EXPECT_EQ(cn.diskState(), c.state);
        // Found once, the change stays found, whatever this connection writes after it.
        errorOf([&] { writeOwn(cn, *rs, 11); });
        EXPECT_NE(cn.diskState(), ado::DiskState::Unchanged);
    }
}

// isFile goes by the file itself, not by its name. A hard link and a symbolic link lead to the
// open file; a byte-identical copy does not; a missing name is false.
TEST_F(RecordsetTest, ConnectionKnowsItsFileUnderOtherNames)
{
    const QString hard = dir.filePath(QStringLiteral("hard.tvm"));
    const QString soft = dir.filePath(QStringLiteral("soft.tvm"));
    const QString other = dir.filePath(QStringLiteral("other.tvm"));
    ASSERT_TRUE(QFile::link(path, soft));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    ASSERT_TRUE(QFile::copy(path, other));
    EXPECT_TRUE(cn.isFile(path));
    EXPECT_TRUE(cn.isFile(hard));
    EXPECT_TRUE(cn.isFile(soft));
    EXPECT_FALSE(cn.isFile(other));
    EXPECT_FALSE(cn.isFile(dir.filePath(QStringLiteral("missing.tvm"))));
}

// The file a connection has open is the one it read, whatever its name leads to by now.
TEST_F(RecordsetTest, ConnectionKnowsTheFileItHasOpenAfterItsNameIsReplaced)
{
    struct stat open, named;
    // At first the descriptor SQLite holds and the name lead to the same inode.
    ASSERT_EQ(::fstat(ado::DatabaseDescriptor(cn.handle()), &open), 0);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &named), 0);
    EXPECT_EQ(open.st_ino, named.st_ino);
    const QString other = dir.filePath(QStringLiteral("other.tvm"));
    ASSERT_TRUE(QFile::copy(path, other));
    // rename puts the copy under the name in one step. The connection still holds the old inode,
    // so the name no longer leads to its file and the state is Changed.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_FALSE(cn.isFile(path));
    EXPECT_EQ(cn.diskState(), ado::DiskState::Changed);
    // A null handle has no descriptor and gives −1.
    EXPECT_EQ(ado::DatabaseDescriptor(nullptr), -1);
}

TEST_F(RecordsetTest, FullDiskIsErrorDiskFull)
{
    cn.Close();
    files::FileWriteFault fault(dir.path(), files::FileWriteFault::DiskFull, 0);
    cn.Open(path);
    auto rs = detached(QStringLiteral("Select * from [Form Stack]"));
    rs->AddNew();
    rs->setField(QStringLiteral("Form_ID"), 9);
    // Both a plain save and a save inside a transaction raise ErrDiskFull, and the failed
    // transaction is not left open.
    EXPECT_EQ(errorOf([&] { save(*rs); }), vb::ErrDiskFull);
    EXPECT_EQ(errorOf([&] { writeOwn(cn, *rs, 10); }), vb::ErrDiskFull);
    EXPECT_FALSE(cn.inTransaction());
}

namespace
{

// The bytes of a file; empty when it cannot be read.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened for reading.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A journal or write-ahead log of another user beside a database is never applied: the open
// fails with error 3051, as does the first transaction after one appears beside an open
// connection, and the file stays as it was; the connection does not take it for a change of
// the file and goes on once it is gone. A name too long for its side file's name to be the
// name and the suffix is no way round.
TEST(Connection, AnotherUsersJournalOrLogIsNeverApplied)
{
    // Handing the side file to another owner needs root.
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user are made as root";
    const char* const change = "UPDATE [Form Stack] SET Form_ID = 99";
    const char* const further = "UPDATE [Form Stack] SET Form_ID = 98";
    for (const bool writeAheadLog : {false, true})
        for (const bool longName : {false, true}) {
            SCOPED_TRACE(writeAheadLog ? "write-ahead log" : "rollback journal");
            SCOPED_TRACE(longName ? "long name" : "short name");
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            // 250 characters plus "-journal" or "-wal" passes the common 255-byte limit on a file
            // name.
            const QString path = dir.filePath(longName ? QString(250, u'n') : QStringLiteral("house.tvm"));
            // Made under a short name, which its side files fit.
            const QString shortName = dir.filePath(QStringLiteral("short.tvm"));
            // The database is made under a short name and then renamed, so SQLite can make it even
            // when the long name is used.
            execRaw(shortName, kSchema);
            ASSERT_TRUE(QFile::rename(shortName, path));
            const QByteArray before = bytesOf(path);
            // Plants a side file made on a copy under the short name, moves it to the path the
            // layer gives for path's journal or log, hands it to uid and gid 4242, and returns
            // where it lies.
            const auto plant = [&] {
                EXPECT_TRUE(QFile::copy(path, shortName));
                const QString made = testsupport::plantSideFile(shortName, change, further, writeAheadLog);
                const QString side = ado::SideFilePath(path, writeAheadLog ? u"-wal" : u"-journal");
                EXPECT_TRUE(QFile::rename(made, side));
                QFile::remove(shortName);
                EXPECT_EQ(::chown(QFile::encodeName(side).constData(), 4242, 4242), 0);
                return side;
            };

            const QString side = plant();
            EXPECT_EQ(ado::ForeignSideFile(path), side);
            Connection cn;
            // The open is refused and the database file is left byte for byte as it was.
            EXPECT_EQ(errorOf([&] { cn.Open(path); }), vb::ErrForeignSideFile);
            EXPECT_EQ(bytesOf(path), before);
            ASSERT_TRUE(QFile::remove(side));
            EXPECT_EQ(ado::ForeignSideFile(path), QString());

            cn.Open(path);
            plant();
            // A side file that appears while the connection is open makes the next BeginTrans
            // fail, without marking the file as changed.
            EXPECT_EQ(errorOf([&] { cn.BeginTrans(); }), vb::ErrForeignSideFile);
            EXPECT_EQ(cn.diskState(), ado::DiskState::Unchanged);
            EXPECT_EQ(bytesOf(path), before);
            ASSERT_TRUE(QFile::remove(side));
            // Once the side file is gone, transactions work again and the file keeps its contents.
            cn.BeginTrans();
            cn.CommitTrans();
            EXPECT_EQ(cn.diskState(), ado::DiskState::Unchanged);
            EXPECT_NE(QFileInfo(path).size(), 0);
        }
}

// The journal of a change holds the file's former contents: it gets the file's group, and where
// that may not be handed on, its group may not read it. In a folder that hands its own group on
// to what is made there, SQLite's own file system would leave it open to that group, and would
// open an empty journal left there to it as well. Run as "nobody", who may hand on its own
// group only.
TEST(Connection, JournalIsNeverOpenToAGroupTheFileKeepsOut)
{
    if (::geteuid() != 0) GTEST_SKIP() << "the folder's group is set as root";
    // 65534 is taken as the uid and gid of "nobody"; 4242 owns the folder and 4243 is a group
    // nobody is outside.
    const uid_t nobody = 65534;
    const gid_t folderGroup = 4242;
    const gid_t otherGroup = 4243;
    struct Case {
        const char* name;
        bool longName;
        bool emptyJournalLeft; // as a save killed before its first write leaves it
        gid_t fileGroup;
        mode_t expected; // the journal's group and permissions
        gid_t expectedGroup;
    };
    // A file in nobody's own group gets a 0640 journal in that group. A file in another group gets
    // a 0600 journal in the folder's inherited group.
    const Case cases[] = {
        {"own group", false, false, nobody, 0640, nobody},
        {"own group, long name", true, false, nobody, 0640, nobody},
        {"own group, an empty journal left", false, true, nobody, 0640, nobody},
        {"a group of another", false, false, otherGroup, 0600, folderGroup},
        {"a group of another, long name", true, false, otherGroup, 0600, folderGroup},
        {"a group of another, an empty journal left", false, true, otherGroup, 0600, folderGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Lets nobody reach the folder inside the temporary directory.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QByteArray folderName = QFile::encodeName(folder);
        ASSERT_EQ(::chown(folderName.constData(), nobody, folderGroup), 0);
        // The set-group-ID bit 02000 makes files created in the folder take its group 4242.
        ASSERT_EQ(::chmod(folderName.constData(), 02755), 0);
        const QString path = folder + u'/' + (c.longName ? QString(250, u'n') : QStringLiteral("house.tvm"));
        const QString shortName = folder + QStringLiteral("/short.tvm");
        execRaw(shortName, kSchema);
        ASSERT_TRUE(QFile::rename(shortName, path));
        const QByteArray file = QFile::encodeName(path);
        ASSERT_EQ(::chown(file.constData(), nobody, c.fileGroup), 0);
        ASSERT_EQ(::chmod(file.constData(), 0640), 0);
        const QByteArray journal = QFile::encodeName(ado::SideFilePath(path, u"-journal"));
        if (c.emptyJournalLeft) {
            // O_EXCL creates the file fresh. The empty 0600 journal is given the folder's group,
            // as a save killed early would leave it.
            const int fd = ::open(journal.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(fd, 0);
            ::close(fd);
            ASSERT_EQ(::chown(journal.constData(), nobody, folderGroup), 0);
        }

        // Flushes stdio so buffered output is not written twice, once by the child and once by the
        // parent.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            const gid_t own = nobody;
            // Supplementary groups and the gid are dropped before the uid, since after setuid the
            // process can no longer change them. Exit 126 means the switch failed, and the parent
            // skips.
            if (::setgroups(1, &own) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(126);
            Connection cn;
            cn.Open(path);
            // BEGIN and an UPDATE without COMMIT keep the journal on disk, so its mode and group
            // can be read.
            if (sqlite3_exec(cn.handle(), "BEGIN; UPDATE [Form Stack] SET Form_ID = 9;", nullptr, nullptr,
                             nullptr) != SQLITE_OK)
                ::_exit(125);
            struct stat st;
            if (::stat(journal.constData(), &st) != 0) ::_exit(124);
            std::fprintf(stderr, "journal %o group %u\n", unsigned(st.st_mode & 0777), unsigned(st.st_gid));
            const bool sound = (st.st_mode & 0777) == c.expected && st.st_gid == c.expectedGroup;
            sqlite3_exec(cn.handle(), "COMMIT;", nullptr, nullptr, nullptr);
            ::_exit(sound ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 126) GTEST_SKIP() << "cannot become nobody";
        // Exit 124 or 125 means the journal or update step failed; exit 1 means the mode or group
        // differs from the printed line.
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the journal's group or permissions (above)";
    }
}

namespace
{

// A database of one value, 1, whose rollback journal (stopped midway) or log, beside it, makes
// the value 2; `pageSize` for the journal's record.
QString makeDatabase(const QString& path, bool writeAheadLog, int pageSize = 4096)
{
    // The page size takes effect because it is set before the first table is made. Returns the
    // planted side file's path.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray setUp = "PRAGMA page_size = " + QByteArray::number(pageSize) +
                             "; CREATE TABLE T (x INTEGER); INSERT INTO T VALUES (1);";
    EXPECT_EQ(sqlite3_exec(db, setUp.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return testsupport::plantSideFile(path, "UPDATE T SET x = 2", "UPDATE T SET x = 3", writeAheadLog);
}

// Opens through the layer, which recovers from any side file beside the database, and reads x as
// an Integer.
int valueOf(const QString& path)
{
    ado::Connection cn;
    cn.Open(path);
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(u"SELECT x FROM T"_s, cn);
    return vb::CInt(rs.Field(u"x"_s)).value();
}

sqlite3_vfs* fileVfs()
{
    return sqlite3_vfs_find(ado::fileVfsName());
}

} // namespace

// A journal that ends with the name of a super-journal is never rolled back: the file it names
// is neither read nor deleted, whatever the name's length, and the file and the journal stay as
// they were.
TEST(Journal, JournalNamingASuperJournalIsRefusedAndNothingIsDeleted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Written below to list the journal, so a rollback that followed the super-journal would reach
    // it.
    const QString precious = dir.filePath(u"precious.txt"_s);
    // The longest name SQLite took before; under the sanitizers it overran a page's buffer.
    const QByteArray longName = QFile::encodeName(dir.path()) + '/' + QByteArray(4112, 'p');
    // Two cases: the precious file's own path, and a name 4112 bytes long.
    for (const QByteArray& named : {QFile::encodeName(precious), longName.left(4112)}) {
        SCOPED_TRACE(named.size());
        const QString path = dir.filePath(u"team.db"_s);
        // Each round starts in an empty folder.
        for (const QString& old : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(old));
        const QString journal = makeDatabase(path, false);
        testsupport::appendSuperJournal(journal, named);
        // A super-journal lists the journals it commits, this one among them.
        QFile keep(precious);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        // A super-journal lists journal names, each ending in a NUL byte.
        keep.write(QFile::encodeName(journal) + '\0');
        keep.close();
        const QByteArray file = bytesOf(path);
        const QByteArray journalBefore = bytesOf(journal);
        const QByteArray preciousBefore = bytesOf(precious);

        ado::Connection cn;
        // The open fails with ErrDamagedJournal; the precious file, the database and the journal
        // are left byte for byte, and ReachOf reports the super-journal name.
        EXPECT_EQ(errorOf([&] { cn.Open(path); }), vb::ErrDamagedJournal);
        EXPECT_EQ(bytesOf(precious), preciousBefore);
        EXPECT_EQ(bytesOf(path), file);
        EXPECT_EQ(bytesOf(journal), journalBefore);
        EXPECT_TRUE(ado::ReachOf(journal).namesSuperJournal);
    }
}

// The file layer opens no super-journal and deletes nothing but the journals and logs of the
// databases open through it.
TEST(Journal, FileLayerDeletesOnlyTheSideFilesOfOpenDatabases)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString precious = folder + u"/precious.txt"_s;
    QFile keep(precious);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("keep me");
    keep.close();
    sqlite3_vfs* vfs = fileVfs();
    ASSERT_NE(vfs, nullptr);
    const QByteArray preciousName = QFile::encodeName(precious);

    // xOpen fills a caller-supplied block of szOsFile bytes; zeroing it keeps pMethods null unless
    // the open sets it, and xClose is called only when it is set.
    std::unique_ptr<char[]> space(new char[size_t(vfs->szOsFile)]());
    auto* file = reinterpret_cast<sqlite3_file*>(space.get());
    int out = 0;
    // Opening any file as a super-journal is refused, and so is deleting a file that is no side
    // file.
    EXPECT_NE(vfs->xOpen(vfs, preciousName.constData(), file,
                         SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_READONLY, &out),
              SQLITE_OK);
    if (file->pMethods) file->pMethods->xClose(file);
    EXPECT_NE(vfs->xDelete(vfs, preciousName.constData(), 0), SQLITE_OK);
    EXPECT_EQ(bytesOf(precious), QByteArray("keep me"));

    // A journal of a database open here, and one of a database that is not.
    const QString path = folder + u"/open.db"_s;
    makeDatabase(path, false);
    // Drops the journal makeDatabase left, so the open below finds a plain database; the copy is
    // made from that state.
    QFile::remove(path + u"-journal"_s);
    const QString closed = folder + u"/closed.db"_s;
    ASSERT_TRUE(QFile::copy(path, closed));
    ado::Connection cn;
    cn.Open(path);
    // Leaves an empty journal beside both databases.
    for (const QString& database : {path, closed}) {
        QFile journal(database + u"-journal"_s);
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.close();
    }
    // Only the journal of the database open through the layer may be deleted.
    EXPECT_EQ(vfs->xDelete(vfs, QFile::encodeName(path + u"-journal"_s).constData(), 0), SQLITE_OK);
    EXPECT_FALSE(QFileInfo::exists(path + u"-journal"_s));
    EXPECT_NE(vfs->xDelete(vfs, QFile::encodeName(closed + u"-journal"_s).constData(), 0), SQLITE_OK);
    EXPECT_TRUE(QFileInfo::exists(closed + u"-journal"_s));
    cn.Close();
    // After Close, even that database's log may not be deleted.
    EXPECT_NE(vfs->xDelete(vfs, QFile::encodeName(path + u"-wal"_s).constData(), 0), SQLITE_OK);
}

// A journal or log is read only as far as its records reach: a copy cut there recovers the same
// as the whole, however large the file is made by a hole or by what lies past its records.
TEST(Journal, ReachEndsWithTheRecords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        bool writeAheadLog;
        int pageSize;
        qint64 tail; // bytes of hole past the records
    };
    const Case cases[] = {
        {"journal", false, 4096, 0},
        {"journal, small pages", false, 512, 0},
        {"journal with a hole of 1 GiB", false, 4096, qint64(1) << 30},
        {"journal, small pages, hole", false, 512, qint64(1) << 30},
        {"log", true, 4096, 0},
        {"log with a hole of 1 GiB", true, 4096, qint64(1) << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + u".db"_s);
        const QString side = makeDatabase(path, c.writeAheadLog, c.pageSize);
        // The side file's size before any padding is where its records end.
        const qint64 records = QFileInfo(side).size();
        const QString suffix = c.writeAheadLog ? u"-wal"_s : u"-journal"_s;
        const QString whole = path + u".whole"_s;
        const QString cut = path + u".cut"_s;
        for (const QString& copy : {whole, cut}) {
            ASSERT_TRUE(QFile::copy(path, copy));
            ASSERT_TRUE(QFile::copy(side, copy + suffix));
        }
        // Grows the whole copy's side file by a hole of tail bytes past the records.
        ASSERT_TRUE(QFile::resize(whole + suffix, records + c.tail));

        const ado::JournalReach reach = ado::ReachOf(whole + suffix);
        EXPECT_FALSE(reach.namesSuperJournal);
        EXPECT_GT(reach.length, 0);
        // Whatever the hole, the reach stays within the records or 65536 bytes, whichever is
        // larger.
        EXPECT_LE(reach.length, std::max<qint64>(records, 65536));
        // A copy cut at the reach recovers 2, as the whole does, and both databases end
        // byte-identical.
        ASSERT_TRUE(QFile::resize(cut + suffix, reach.length));
        EXPECT_EQ(valueOf(whole), 2);
        EXPECT_EQ(valueOf(cut), 2);
        EXPECT_EQ(bytesOf(cut), bytesOf(whole));
    }
}
