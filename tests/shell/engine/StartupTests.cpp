/*
 * Tests how the program starts up, as run through Main or the fixture's start(). They cover where
 * the working copy of the template is made, how a file named on the command line is opened, how
 * missing data files and copies that cannot be made are reported, and that StartupPrefetch reads
 * what Main would read. Each test drives the shell through fixture helpers such as start, FileNew,
 * go and FileSave. It then checks shared globals like g_HouseFilePath, g_IsNewFile,
 * g_CurrentFormID and g_frmMain, along with the prompts that the boxes and dialogs stubs recorded.
 * ReadOnlyProgramFolder, UserHome and FileWriteFault are scoped guards, so a fault lasts only as
 * long as its object.
 */
#include "tests/shell/engine/EngineFixture.h"

#include "estimate/clsHomeData.h"
#include "runtime/files/FileSystem.h"
#include "runtime/forms/Forms.h"
#include "runtime/forms/Screen.h"
#include "runtime/vb/Trap.h"
#include "shell/StartupPrefetch.h"
#include "shell/basErrorHandling.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/basNavigation.h"
#include "shell/frmMain.h"
#include "tests/support/CloseProgram.h"
#include "tests/support/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace enginetest;

namespace
{

// Adds nothing to EngineTest; it only names the suite, so every test here gets the fixture's
// folder and stubs.
class Startup : public EngineTest
{
};

TEST_F(Startup, WithoutArgumentsReplacesAnOldWorkingCopy)
{
    // A file already sits at the working copy's name, and its text differs from the template's, so
    // the content check below proves the file was replaced and not kept.
    const QString working = folder() + u"/~092891.tmp"_s;
    {
        QFile old(working);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an old working copy");
    }
    // No argument means no file on the command line, so start-up must make a fresh working copy.
    start();

    EXPECT_EQ(WorkingCopyPath(), working);
    EXPECT_EQ(contents(working), contents(folder() + u"/Tmplt.cfg"_s));
    EXPECT_EQ(g_HouseFilePath, working);
    // -1 is VB True: the estimate is a new, untitled file.
    EXPECT_EQ(g_IsNewFile, vb::Integer(-1));
    ASSERT_TRUE(g_frmMain);
    EXPECT_TRUE(g_frmMain->isVisible());
    EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor"_s);
    EXPECT_FALSE(forms::Forms::isLoaded(u"frmSplash"_s));
    // The template's stack holds page 1: it is shown, and not pushed again.
    EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
    ASSERT_TRUE(g_CurrentForm);
    EXPECT_EQ(g_CurrentForm->objectName(), u"frm01Welcome"_s);
    EXPECT_EQ(rows(0), QList<int>({1}));
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
    // If any box was shown, the failure message lists its text.
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
}

// A journal that an earlier estimate left beside the working copy (a save of it killed midway)
// is never put into the fresh copy: a plain start and File > New show the template's estimate.
TEST_F(Startup, FreshWorkingCopyIsTheTemplateWhateverJournalLiesBesideIt)
{
    // This first start records the template's figures as the baseline, before any journal is
    // planted.
    start();
    const double templateTotal = g_TotalCost;
    const QVariant templateLotPrice =
        column(WorkingCopyPath(), u"SELECT LotPrice FROM [HouseData]"_s).value(0);
    // One pass restarts the program; the other uses File > New in the program that is still
    // running.
    for (const bool fileNew : {false, true}) {
        SCOPED_TRACE(fileNew ? "File > New" : "plain start");
        // A plain start needs the running program closed first; File > New works on it as it is.
        if (!fileNew) testsupport::closeProgram();
        const QString working = WorkingCopyPath();
        // The journal's updates would change LotPrice, so if LotPrice is unchanged below, the
        // journal was never replayed.
        const QString journal =
            testsupport::plantSideFile(working, "UPDATE [HouseData] SET LotPrice = 999999",
                                       "UPDATE [HouseData] SET NumBedrooms = 9", false);
        // Cleared so that prompts() holds only what this pass showed.
        boxes->clear();
        if (fileNew) {
            // Answers No to the save question, so File > New drops the current estimate without
            // saving it.
            boxes->answer(forms::vbNo);
            FileNew();
        } else {
            start();
        }
        EXPECT_EQ(g_HouseFilePath, working);
        EXPECT_EQ(g_TotalCost, templateTotal);
        EXPECT_EQ(column(working, u"SELECT LotPrice FROM [HouseData]"_s).value(0), templateLotPrice);
        // The journal is removed, not just left unused.
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(prompts(), fileNew ? QStringList({u"Do you want to save this file?"_s}) : QStringList());
    }
}

TEST_F(Startup, QuotedCommandLinePathOpensInPlace)
{
    // The file's data and its form stack both differ from the template's, so the checks below
    // prove this file was the one opened.
    const QString path = makeHouseFile(u"Lake House.tvm"_s);
    exec(path, u"UPDATE [HouseData] SET NumBedrooms = 5"_s);
    exec(path, u"INSERT INTO [Form Stack] (Form_ID) VALUES (10)"_s);

    // The path holds a space and comes wrapped in quotes, the way a shell passes it, so start-up
    // must strip the quotes.
    start(u"\""_s + path + u"\""_s);

    EXPECT_EQ(g_HouseFilePath, path);
    // 0 is VB False: a named file, not an untitled one.
    EXPECT_EQ(g_IsNewFile, vb::Integer(0));
    EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor - Lake House.tvm"_s);
    // Opening a file in place makes no working copy.
    EXPECT_FALSE(QFileInfo::exists(folder() + u"/~092891.tmp"_s));
    EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(5));
    // The last page on the file's stack comes back.
    EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
    // The stack is still exactly {1, 10}: showing page 10 did not push it again.
    EXPECT_EQ(rows(0), QList<int>({1, 10}));
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
}

TEST_F(Startup, MissingFilesAreReportedAndNeverCreated)
{
    struct Case {
        const char* remove;      // data file taken away before start
        const char* commandLine; // relative to the program folder, or empty
        // The procedure that the error box must name between angle brackets.
        const char* procName;
        // Relative to the program folder; the path must still not exist after start-up.
        const char* neverCreated;
    };
    // Case one names a file in a folder that does not exist. Case two takes away the control
    // database.
    const Case cases[] = {
        {nullptr, "nowhere/missing.tvm", "basNavigation.Open Home Database File", "nowhere/missing.tvm"},
        {"HomeControl.cfg", "", "basNavigation.Open Control Database", "HomeControl.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procName);
        // Rebuilds the fixture so each case starts from its initial state. The first pass also
        // redoes the SetUp that gtest has already run.
        TearDown();
        SetUp();
        if (c.remove) QFile::remove(folder() + u'/' + QString::fromLatin1(c.remove));
        // An empty commandLine gives a null QString, which means a start without an argument.
        const QString arg = *c.commandLine ? folder() + u'/' + QString::fromLatin1(c.commandLine) : QString();
        start(arg);

        // This is an ASSERT because front() on an empty list is undefined.
        ASSERT_FALSE(boxes->calls().empty());
        const auto& first = boxes->calls().front();
        EXPECT_TRUE(first.prompt.contains(u"<"_s + QString::fromLatin1(c.procName) + u">"_s))
            << first.prompt.toStdString();
        EXPECT_EQ(first.title, u"Error"_s);
        // Reporting a missing file must not create it as a side effect of opening.
        EXPECT_FALSE(QFileInfo::exists(folder() + u'/' + QString::fromLatin1(c.neverCreated)));
        // Start-up still ends with the main window shown.
        ASSERT_TRUE(g_frmMain);
        EXPECT_TRUE(g_frmMain->isVisible());
        EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
    }
}

// The prefetch hands Main what Main would read itself, and nothing where a step failed, so that
// Main does that step again and reports it.
TEST_F(Startup, PrefetchReadsWhatMainWouldOrNothing)
{
    const QString control = folder() + u"/HomeControl.cfg"_s;
    const QString templateFile = folder() + u"/Tmplt.cfg"_s;
    const QString working = folder() + u"/~092891.tmp"_s;
    {
        // All files are present: both steps succeed.
        shell_internal::StartupPrefetch prefetch(control, templateFile, working);
        // An empty result means the step failed. A filled one carries an open connection and the
        // Form Definition recordset.
        const auto read = prefetch.takeControlDatabase();
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->connection->isOpen());
        QList<QVariant> plan;
        // Walks the recordset to EOF. The order must match Form Definition sorted by Sequence,
        // which is the order Main uses.
        for (ado::Recordset& rs = *read->formDefinition; !rs.EOF(); rs.MoveNext())
            plan << rs.Field(u"Form_ID"_s);
        EXPECT_EQ(plan, column(control, u"SELECT Form_ID FROM [Form Definition] ORDER BY Sequence"_s));
        // The copy step duplicates the template into the working path and reports
        // FileProblem::None when it succeeds.
        const auto check = prefetch.takeWorkingCopy();
        ASSERT_TRUE(check);
        EXPECT_EQ(check->problem, shell_internal::FileProblem::None);
        EXPECT_EQ(contents(working), contents(templateFile));
    }
    {
        // A start on a file of its own makes no working copy.
        QFile::remove(working);
        // An empty working path means no copy is wanted, so the step hands back nothing and writes
        // nothing.
        shell_internal::StartupPrefetch prefetch(control, templateFile, QString());
        EXPECT_FALSE(prefetch.takeWorkingCopy());
        EXPECT_FALSE(QFileInfo::exists(working));
    }
    {
        // With both files gone, both steps hand back nothing, so Main retries them and reports the
        // errors. No working copy is left behind.
        QFile::remove(control);
        QFile::remove(templateFile);
        shell_internal::StartupPrefetch prefetch(control, templateFile, working);
        EXPECT_FALSE(prefetch.takeControlDatabase());
        EXPECT_FALSE(prefetch.takeWorkingCopy());
        EXPECT_FALSE(QFileInfo::exists(working));
    }
}

TEST_F(Startup, WorkingCopyGoesToTheDataFolderWhenTheProgramFolderIsReadOnly)
{
    QTemporaryDir home;
    ReadOnlyProgramFolder readOnly(folder(), home.path());
    // Some users, such as root, can still write to a folder without write permission. The test
    // depends on the folder truly being read-only, so it skips then.
    if (files::isWritableFolder(folder())) GTEST_SKIP() << "the folder stays writable for this user";
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    start();

    EXPECT_EQ(g_HouseFilePath, dataFolder + u"/~092891.tmp"_s);
    EXPECT_EQ(contents(g_HouseFilePath), contents(folder() + u"/Tmplt.cfg"_s));
    // Nothing is written to the read-only program folder.
    EXPECT_FALSE(QFileInfo::exists(folder() + u"/~092891.tmp"_s));
    EXPECT_EQ(g_IsNewFile, vb::Integer(-1));
    EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
}

// Installed, the program folder has no build tree's mark: even where this user may write it (an
// install into the home folder, a program run by root), nothing is written there.
TEST_F(Startup, InstalledProgramKeepsTheWorkingCopyInTheDataFolder)
{
    QTemporaryDir home;
    // Moves the user's home to a temporary folder. The assert below checks that the data folder
    // now lies inside it.
    UserHome user(home.path());
    installFolder();
    // Listed after install and compared at the end, to prove that neither start nor File > New
    // added a file to the program folder.
    const QStringList installed = folderEntries();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    ASSERT_TRUE(dataFolder.startsWith(home.path() + u'/')) << dataFolder.toStdString();
    start();

    const QString working = dataFolder + u"/~092891.tmp"_s;
    EXPECT_EQ(g_HouseFilePath, working);
    EXPECT_EQ(WorkingCopyPath(), working);
    EXPECT_EQ(contents(working), contents(folder() + u"/Tmplt.cfg"_s));
    EXPECT_EQ(g_IsNewFile, vb::Integer(-1));
    EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor"_s);
    // File > New makes the fresh copy there too.
    exec(working, u"UPDATE [HouseData] SET NumBedrooms = 6"_s);
    boxes->answer(forms::vbNo);
    FileNew();
    EXPECT_EQ(g_HouseFilePath, working);
    EXPECT_EQ(contents(working), contents(folder() + u"/Tmplt.cfg"_s));
    EXPECT_EQ(folderEntries(), installed);
    EXPECT_EQ(prompts(), QStringList{u"Do you want to save this file?"_s});
}

// Looked up on every call, so it follows whatever home is in effect at that moment, such as the
// one a UserHome guard has set.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// Builds the expected text: the heading and path, then failureCause's text for the cause, then the
// outcome, with a blank CRLF line between each part.
QString noWorkingCopyMessage(const QString& path, SaveCause cause, const QString& outcome)
{
    return u"A new house could not be started in this file:\r\n"_s + path + u"\r\n\r\n"_s +
           failureCause(cause) + u"\r\n\r\n"_s + outcome;
}

QString startedInstead(const QString& path)
{
    return u"The new house was started in this file instead:\r\n"_s + path;
}

// The working copy cannot be made: one message says why and names the file; the start goes on
// with a fresh estimate in the user's data folder, or the program ends without a window.
TEST_F(Startup, WorkingCopyThatCannotBeMadeIsSaidOnceThenTheDataFolderOrTheEnd)
{
    // Holds one case's guards until the end of the block around Main, so the faults are still in
    // place while deferred work runs.
    struct Blocks {
        std::unique_ptr<ReadOnlyProgramFolder> readOnly;
        std::vector<std::unique_ptr<files::FileWriteFault>> faults;
        // Faults end in the reverse order of their making.
        ~Blocks()
        {
            // std::vector does not fix the order in which it destroys its elements, hence this
            // loop. Because faults is declared after readOnly, it is also emptied before readOnly
            // goes.
            while (!faults.empty())
                faults.pop_back();
        }
    };
    struct Case {
        const char* name;
        std::function<void(const QString& program, const QString& home, Blocks& blocks)> block;
        bool inDataFolder; // the copy that failed: the data folder's, else the program folder's
        // The cause that the single message must give.
        SaveCause cause;
        // True when start-up goes on in the data folder; false when the program ends without a
        // window.
        bool startsInDataFolder;
    };
    // Fallback works only when the program folder's copy fails for a reason that does not also
    // block the data folder. A full disk everywhere, a blocked data folder or a missing template
    // all end the program.
    const Case cases[] = {
        {"a folder at the working copy's name",
         [](const QString& program, const QString&, Blocks&) {
             ASSERT_TRUE(QDir(program).mkdir(u"~092891.tmp"_s));
         },
         false, SaveCause::NotAFile, true},
        {"a full disk under the program folder",
         [](const QString& program, const QString&, Blocks& blocks) {
             blocks.faults.push_back(
                 std::make_unique<files::FileWriteFault>(program, files::FileWriteFault::DiskFull, 0));
         },
         false, SaveCause::DiskFull, true},
        {"a full disk everywhere",
         [](const QString& program, const QString& home, Blocks& blocks) {
             for (const QString& folder : {program, home})
                 blocks.faults.push_back(
                     std::make_unique<files::FileWriteFault>(folder, files::FileWriteFault::DiskFull, 0));
         },
         false, SaveCause::DiskFull, false},
        {"no permission in the program folder nor in the data folder",
         [](const QString& program, const QString& home, Blocks& blocks) {
             blocks.readOnly = std::make_unique<ReadOnlyProgramFolder>(program, home);
             // The data folder must exist before its permissions can be taken away.
             ASSERT_TRUE(QDir().mkpath(dataFolder()));
             ASSERT_TRUE(QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner));
             blocks.faults.push_back(
                 std::make_unique<files::FileWriteFault>(dataFolder(), files::FileWriteFault::ReadOnly));
         },
         true, SaveCause::NoPermission, false},
        {"a folder at the data folder's working copy",
         [](const QString& program, const QString& home, Blocks& blocks) {
             blocks.readOnly = std::make_unique<ReadOnlyProgramFolder>(program, home);
             ASSERT_TRUE(QDir().mkpath(dataFolder() + u"/~092891.tmp"_s));
         },
         true, SaveCause::NotAFile, false},
        {"no template",
         [](const QString& program, const QString&, Blocks&) {
             ASSERT_TRUE(QFile::remove(program + u"/Tmplt.cfg"_s));
         },
         false, SaveCause::NoTemplate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        QTemporaryDir home;
        const UserHome user(home.path());
        bool started = false;
        QString failed;
        {
            Blocks blocks;
            // An ASSERT inside the lambda only returns from the lambda, so this wrapper stops the
            // case when one fails.
            ASSERT_NO_FATAL_FAILURE(c.block(folder(), home.path(), blocks));
            // The data-folder cases depend on the program folder being unwritable.
            if (c.inDataFolder && files::isWritableFolder(folder()))
                GTEST_SKIP() << "the folder stays writable for this user";
            failed = (c.inDataFolder ? dataFolder() : folder()) + u"/~092891.tmp"_s;
            // Main is called directly, not through start(), so its return value can be checked.
            // processDeferred runs its queued work while the guards still hold.
            started = Main(QString());
            processDeferred();
        }
        // Worked out after the guards are gone but while UserHome still holds, so it names the
        // same data folder.
        const QString instead = dataFolder() + u"/~092891.tmp"_s;
        const QString outcome = c.startsInDataFolder ? startedInstead(instead)
                                                     : u"Tavimoor cannot start without it, so it ends now."_s;
        EXPECT_EQ(prompts(), QStringList({noWorkingCopyMessage(failed, c.cause, outcome)}));
        EXPECT_EQ(boxes->calls().front().title, u"File Error"_s);
        EXPECT_EQ(started, c.startsInDataFolder);
        ASSERT_TRUE(g_frmMain);
        EXPECT_EQ(g_frmMain->isVisible(), c.startsInDataFolder);
        EXPECT_FALSE(forms::Forms::isLoaded(u"frmSplash"_s));
        EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
        // When start-up ends, no page, no open house connection and no regular file may remain at
        // the path that failed.
        if (!c.startsInDataFolder) {
            EXPECT_FALSE(g_CurrentForm);
            EXPECT_FALSE(g_cnHouse && g_cnHouse->isOpen());
            EXPECT_FALSE(files::isRegularFile(failed));
            continue;
        }
        EXPECT_EQ(g_HouseFilePath, instead);
        EXPECT_EQ(contents(instead), contents(folder() + u"/Tmplt.cfg"_s));
        EXPECT_TRUE(IsUntitled());
        EXPECT_EQ(g_frmMain->windowTitle(), u"Tavimoor"_s);
        EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
        ASSERT_TRUE(g_CurrentForm);
        EXPECT_TRUE(g_CurrentForm->isVisible());
    }
}

// File > New says the same once, and goes on in the data folder or stays on the open estimate.
TEST_F(Startup, FileNewWithoutAWorkingCopyIsSaidOnce)
{
    QTemporaryDir home;
    const UserHome user(home.path());
    start();
    const QString working = folder() + u"/~092891.tmp"_s;
    ASSERT_EQ(g_HouseFilePath, working);
    // Moves to page 10 so that staying on the open estimate can be seen afterwards.
    go(10);
    boxes->clear();

    // Everything full: the estimate stays as it is.
    {
        // Both the program folder and the home are full. With no place for a copy, File > New must
        // leave the estimate open.
        files::FileWriteFault programFolder(folder(), files::FileWriteFault::DiskFull, 0);
        files::FileWriteFault homeFolder(home.path(), files::FileWriteFault::DiskFull, 0);
        boxes->answer(forms::vbNo);
        FileNew();
    }
    // Only two prompts: the save question, then a single message about the copy.
    EXPECT_EQ(prompts(), QStringList({u"Do you want to save this file?"_s,
                                      noWorkingCopyMessage(working, SaveCause::DiskFull,
                                                           u"The house you had open stays open."_s)}));
    EXPECT_EQ(g_HouseFilePath, working);
    EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
    ASSERT_TRUE(g_CurrentForm);
    EXPECT_TRUE(g_CurrentForm->isVisible());

    // A folder in the way: the new estimate goes to the data folder.
    boxes->clear();
    // A folder now sits at the working copy's name, which gives SaveCause::NotAFile and sends the
    // new estimate to the data folder.
    ASSERT_TRUE(QFile::remove(working));
    ASSERT_TRUE(QDir(folder()).mkdir(u"~092891.tmp"_s));
    boxes->answer(forms::vbNo);
    FileNew();
    const QString instead = dataFolder() + u"/~092891.tmp"_s;
    EXPECT_EQ(prompts(),
              QStringList({u"Do you want to save this file?"_s,
                           noWorkingCopyMessage(working, SaveCause::NotAFile, startedInstead(instead))}));
    EXPECT_EQ(g_HouseFilePath, instead);
    EXPECT_TRUE(IsUntitled());
    EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
}

// The program folder's permissions change after the start, either way: the working copy is still
// untitled, and Save asks for a name.
TEST_F(Startup, UntitledIsDecidedWhenTheWorkingCopyIsMade)
{
    // Each pass swaps the folder's permission after start-up, in one direction or the other.
    // Untitled must follow the state at start-up, not the state later.
    for (bool readOnlyAtStart : {true, false}) {
        SCOPED_TRACE(readOnlyAtStart ? "the folder becomes writable" : "the folder becomes read-only");
        TearDown();
        SetUp();
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        auto readOnly = std::make_unique<ReadOnlyProgramFolder>(folder(), home.path());
        // The read-only state must really hold; otherwise the test is skipped.
        if (files::isWritableFolder(folder())) GTEST_SKIP() << "the folder stays writable for this user";
        if (!readOnlyAtStart) readOnly.reset();
        start();
        const QString workingCopy = g_HouseFilePath;
        EXPECT_EQ(g_IsNewFile, vb::Integer(-1));
        if (readOnlyAtStart)
            readOnly.reset();
        else
            readOnly = std::make_unique<ReadOnlyProgramFolder>(folder(), home.path());

        go(10);
        g_HomeData->setNumBedrooms(6);
        const QString name = elsewhere.filePath(u"Saved.tvm"_s);
        // The dialogs stub picks this path for the next Save dialog.
        dialogs->choose(name);
        FileSave();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        // Exactly one Save dialog: FileSave asked for a name because the copy is untitled,
        // whichever way the folder changed.
        ASSERT_EQ(dialogs->calls().size(), 1u);
        EXPECT_EQ(dialogs->calls().front().request.title, u"Save"_s);
        EXPECT_EQ(g_HouseFilePath, name);
        EXPECT_EQ(g_IsNewFile, vb::Integer(0));
        EXPECT_EQ(column(name, u"SELECT NumBedrooms FROM [HouseData]"_s), QList<QVariant>({6}));
        // Saving under a new name leaves the working copy just as the template made it.
        EXPECT_EQ(contents(workingCopy), contents(folder() + u"/Tmplt.cfg"_s));
        readOnly.reset();
    }
}

TEST_F(Startup, ErrorHandlerShowsProcedureStepAndErrorThenResetsThePointer)
{
    g_CurrentStep = u"Calculate Form Data"_s;
    forms::Screen::setMousePointer(forms::vbHourglass);
    // Arguments are the procedure name, the error number and the description. The message quotes
    // g_CurrentStep as its Line Info.
    ErrorHandler(u"frm01Garage.CalcForm"_s, -2147217900, u"Syntax error"_s);

    ASSERT_EQ(boxes->calls().size(), 1u);
    const auto& box = boxes->calls().front();
    EXPECT_EQ(box.prompt, u"An error occured in the following procedure: <frm01Garage.CalcForm>.\r\n"
                          "Line Info: Calculate Form Data\r\n"
                          "-2147217900 - Syntax error\r\n\r\n"
                          "Please report this error to Technical Support."_s);
    EXPECT_EQ(box.buttons, forms::vbCritical + forms::vbOKOnly);
    EXPECT_EQ(box.title, u"Error"_s);
    // The handler turns the hourglass set above back into the default pointer.
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
}

TEST_F(Startup, TrappedProcedureReportsAndGoesOn)
{
    start();
    boxes->clear();
    g_CurrentStep = u"Before"_s;
    int after = 0;
    // Each call through the trap runs its lambda. An error thrown inside is reported under the
    // trap's name, and the next call still runs.
    vb::Trap trap(u"basNavigation.Main"_s);
    trap([] { throw vb::VbError(13, u"Type mismatch"_s); });
    trap([&] { after = 1; });

    // The second call ran even though the first one threw.
    EXPECT_EQ(after, 1);
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_TRUE(boxes->calls().front().prompt.startsWith(
        u"An error occured in the following procedure: <basNavigation.Main>.\r\nLine Info: Before\r\n13 - Type mismatch"_s));
}

} // namespace
