#include "tests/shell/engine/EngineFixture.h"

#include "estimate/clsHomeData.h"
#include "runtime/ado/Recordset.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Forms.h"
#include "runtime/forms/Screen.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/Trap.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/basNavigation.h"
#include "shell/frmMain.h"
#include "tests/support/Application.h"
#include "tests/support/CloseProgram.h"
#include "tests/support/NavigationRows.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace enginetest
{

namespace
{

int g_serial = 0;

// A plain button with what the engine and InitForm touch of the control's.
class StandInButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool ShowFocus MEMBER m_showFocus)

public:
    using QPushButton::QPushButton;

private:
    // Storage for the ShowFocus property declared with MEMBER, so setProperty("ShowFocus", ...) on
    // this button works without a setter.
    bool m_showFocus = false;
};

// Factory handed to registerStandInWindows, so each load of a page class builds a new window with
// a new serial and hidden copies of every button in PageButtons.
QWidget* makeStandIn(const QString& className)
{
    auto* page = new QWidget();
    page->setObjectName(className);
    page->setProperty("serial", ++g_serial);
    for (const char* name : testsupport::PageButtons) {
        auto* b = new StandInButton(QString::fromLatin1(name), page);
        b->setObjectName(QString::fromLatin1(name));
        b->hide();
        // cmdNavigation and cmdHelp get no Click handler, so clicking them never moves to another
        // page.
        if (qstrcmp(name, "cmdNavigation") == 0 || qstrcmp(name, "cmdHelp") == 0) continue;
        // The connection's context is the page, so it is dropped when the page is deleted.
        // vb::CInt turns the Tag into the target, for example "-1" for Back or "28" for page 28.
        // Errors are reported under the page's class name followed by ".Click".
        QObject::connect(b, &QPushButton::clicked, page, [page, b] {
            vb::guard(page->objectName() + u".Click"_s,
                      [&] { LoadForm(page, vb::CInt(b->property("Tag"))); });
        });
    }
    return page;
}

} // namespace

void registerStandInPages()
{
    testsupport::registerStandInWindows(&makeStandIn);
}

// A null page, or a widget without the property (an invalid QVariant gives 0), yields 0.
int serialOf(const QWidget* page)
{
    return page ? page->property("serial").toInt() : 0;
}

QWidget* button(QWidget* page, const QString& name)
{
    // findChild searches all descendants; a null page gives null instead of a crash.
    return page ? page->findChild<QWidget*>(name) : nullptr;
}

void click(const QString& name)
{
    // qobject_cast gives null for a control that is not a QPushButton, so the assertion fails and
    // prints the name. ASSERT_NE leaves only click(), not the calling test.
    auto* b = qobject_cast<QPushButton*>(button(g_CurrentForm, name));
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
    // Runs after the click so that deleteLater calls made while the engine swapped pages take
    // effect before the test checks anything.
    processDeferred();
}

void EngineTest::SetUpTestSuite()
{
    // Runs once per suite, before any of its tests.
    testsupport::application();
}

void EngineTest::SetUp()
{
    // A fresh folder for every test; the QTemporaryDir removes it when it is reset or destroyed.
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    // Copying stops SetUp on a fatal failure. After that, App::setPath points the program at the
    // copies.
    ASSERT_NO_FATAL_FAILURE(testsupport::copyDataFiles(folder()));
    forms::App::setPath(folder());
    boxes = std::make_unique<forms::ScriptedMessageBoxes>();
    dialogs = std::make_unique<forms::ScriptedFileDialogs>();
    registerStandInPages();
}

void EngineTest::TearDown()
{
    // The program is closed while the scripted boxes and dialogs still exist; they are released
    // only after it.
    testsupport::closeProgram();
    dialogs.reset();
    boxes.reset();
}

void EngineTest::start(const QString& commandLine)
{
    // The command line may be a house file path, as the history test passes; deferred work runs
    // before control returns.
    Main(commandLine);
    processDeferred();
}

namespace
{

void restoreVariable(const char* name, const QByteArray& value)
{
    // isNull tells a variable that was unset from one set to an empty value, so an unset variable
    // is unset again, not set to "".
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

// Both old values are saved before anything is changed. XDG_DATA_HOME is unset, so the data
// folders follow the new HOME.
UserHome::UserHome(const QString& home) : m_home(qgetenv("HOME")), m_dataHome(qgetenv("XDG_DATA_HOME"))
{
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_DATA_HOME");
}

UserHome::~UserHome()
{
    restoreVariable("HOME", m_home);
    restoreVariable("XDG_DATA_HOME", m_dataHome);
}

TemporaryFolderAt::TemporaryFolderAt(const QString& folder) : m_previous(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", QFile::encodeName(folder));
}

TemporaryFolderAt::~TemporaryFolderAt()
{
    restoreVariable("TMPDIR", m_previous);
}

ReadOnlyProgramFolder::ReadOnlyProgramFolder(const QString& folder, const QString& home)
    : m_folder(folder), m_home(home)
{
    // Read and search bits for owner, group and others; no write bit anywhere.
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(m_folder, readable);
    // Root is not stopped by mode bits, so only for root the file layer's ReadOnly fault is
    // installed as well.
    if (getuid() == 0)
        m_fault = std::make_unique<files::FileWriteFault>(m_folder, files::FileWriteFault::ReadOnly);
}

ReadOnlyProgramFolder::~ReadOnlyProgramFolder()
{
    // The fault goes first, and then owner read, write and search bits are given back so the
    // temporary folder can be removed. This is owner-only, not the mode from before. m_home
    // restores HOME after this body, when the members are destroyed.
    m_fault.reset();
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void EngineTest::installFolder() const
{
    // Fails if the build tree mark was not among the copied files. The folder must still count as
    // writable afterwards.
    ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("/" TAVIMOOR_BUILD_TREE_MARK)));
    ASSERT_TRUE(files::isWritableFolder(folder()));
}

QStringList EngineTest::folderEntries() const
{
    // Hidden and system entries are listed; "." and ".." are not.
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString EngineTest::makeHouseFile(const QString& name, double version) const
{
    const QString path = folder() + u'/' + name;
    // Any old file is removed first, because QFile::copy does not overwrite an existing target.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(folder() + u"/Tmplt.cfg"_s, path));
    // Owner read and write, so the copy can be changed whatever mode the template has.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The version goes in as literal text: the default 2 gives "SET Version = 2", and 2.5 gives
    // "SET Version = 2.5".
    exec(path, u"UPDATE [Database] SET Version = "_s + QString::number(version));
    return path;
}

QString EngineTest::makeHouseFileAway() const
{
    // mkdir fails when "away" already exists, so a second call in one test fails this expectation.
    // The seed.tvm made on the way stays in the program folder.
    EXPECT_TRUE(QDir(folder()).mkdir(u"away"_s));
    const QString path = folder() + u"/away/Open.tvm"_s;
    EXPECT_TRUE(QFile::copy(makeHouseFile(u"seed.tvm"_s), path));
    return path;
}

void EngineTest::exec(const QString& dbPath, const QString& sql)
{
    testsupport::execute(dbPath, sql.toUtf8());
}

QList<QVariant> EngineTest::column(const QString& dbPath, const QString& sql)
{
    return testsupport::column(dbPath, sql);
}

QList<int> EngineTest::formIds(const QString& dbPath, const QString& table)
{
    QList<int> ids;
    // Ordered by rowid, so ids come back in the order they were inserted.
    for (const QVariant& v : column(dbPath, u"SELECT Form_ID FROM ["_s + table + u"] ORDER BY rowid"_s))
        ids << v.toInt();
    return ids;
}

QList<int> EngineTest::rows(int which)
{
    // 0 picks the form stack; any other value picks the visited forms.
    return testsupport::formIdRows(which == 0 ? g_rsFormStack.get() : g_rsVisitedForms.get());
}

void EngineTest::go(int formId)
{
    // Continue is reused by rewriting its Tag, so any target can be tried, even 0 or -1.
    QWidget* b = button(g_CurrentForm, u"cmdContinue"_s);
    ASSERT_NE(b, nullptr);
    b->setProperty("Tag", QString::number(formId));
    click(u"cmdContinue"_s);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    // Returns an empty array both for a file that cannot be opened and for an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate makes shorter bytes replace the whole old content. The result of write is not
    // checked.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString foreignSideFileRefusal(const QString& side, const QString& outcome)
{
    // Only the file name of side appears. For example, side "/h/a.tvm-journal" shows as
    // "a.tvm-journal".
    return u"Beside the house file lies \""_s + QFileInfo(side).fileName() +
           u"\", which belongs to another user. A file of that name holds changes that a save left "
           "unfinished, and it is put into the house file only when it is your own or the house file "
           "owner's, so "_s +
           outcome;
}

QString failureCause(SaveCause cause, const QString& link)
{
    // Each cause gives one sentence. The empty string after the switch is reached only by a value
    // outside the enum.
    switch (cause) {
    case SaveCause::Changed:
        return u"The file was changed by another program since it was opened, so it is left as that "
               "program saved it."_s;
    case SaveCause::Busy:
        return u"Another program is saving to the file just now, so nothing was written."_s;
    case SaveCause::Gone:
        return u"The file, or the folder it belongs in, is not there: it may have been moved or deleted."_s;
    case SaveCause::DiskFull:
        return u"The disk is full."_s;
    case SaveCause::NoPermission:
        return u"You do not have permission to write to the file or its folder."_s;
    case SaveCause::NotAFile:
        return u"The name is a folder or another special file, not a house file."_s;
    case SaveCause::ProgramFile:
        return u"The name leads to a file of Tavimoor itself, which is never written, so nothing was written."_s;
    case SaveCause::NoTemplate:
        return u"The program's template \"Tmplt.cfg\", from which every house file is made, is "
               "missing; reinstalling the program brings it back."_s;
    case SaveCause::Other:
        return u"The disk may be full, or the file or its folder may not be written to."_s;
    case SaveCause::NoReplace:
        return u"You do not have permission to replace the file: it belongs to another user, in a "
               "shared folder where only its owner may replace it."_s;
    case SaveCause::ProtectedLink:
        // With an empty link: "The name is a symbolic link that another user made in a shared
        // folder; links there...". With link L: "The name leads through a symbolic link ... shared
        // folder, L; links there...".
        return (link.isEmpty() ? u"The name is"_s : u"The name leads through"_s) +
               u" a symbolic link that another user made in a shared folder"_s +
               (link.isEmpty() ? QString() : u", "_s + link) +
               u"; links there are followed only when they are your own or the folder owner's, so "
               "nothing was written."_s;
    case SaveCause::ForeignSideFile:
        // Here link holds the other user's side file, not a link.
        return foreignSideFileRefusal(link, u"nothing was written."_s);
    case SaveCause::ReadOnlyDisk:
        return u"The disk that holds the file is read-only: nothing can be written to it."_s;
    }
    return {};
}

QString saveFailureMessage(const QString& path, SaveCause cause, const QString& link)
{
    QString advice;
    // Causes that need the same advice share one branch.
    switch (cause) {
    case SaveCause::Changed:
        advice = u"Your answers are still open; Save As keeps them, under this name or another."_s;
        break;
    case SaveCause::Busy:
        advice = u"Your answers are still open; save again in a moment, or under another name."_s;
        break;
    case SaveCause::Gone:
    case SaveCause::Other:
        advice = u"Your answers are still open; save them again, perhaps under another name."_s;
        break;
    case SaveCause::DiskFull:
        advice = u"Your answers are still open; make room on the disk and save them again, or save "
                 "them under another name on another disk."_s;
        break;
    case SaveCause::NoPermission:
    case SaveCause::NoReplace:
    case SaveCause::ProtectedLink:
    case SaveCause::ForeignSideFile:
        advice = u"Your answers are still open; save them under another name, in a folder of your own."_s;
        break;
    case SaveCause::NotAFile:
    case SaveCause::ProgramFile:
        advice = u"Your answers are still open; save them under another name."_s;
        break;
    case SaveCause::NoTemplate:
        advice = u"Your answers are still open."_s;
        break;
    case SaveCause::ReadOnlyDisk:
        advice = u"Your answers are still open; save them under another name on another disk."_s;
        break;
    }
    // Layout: a heading line, the path, a blank line, then the cause and the advice joined by one
    // space. Lines end in CRLF.
    return u"Your house could not be saved to this file:\r\n"_s + path + u"\r\n\r\n"_s +
           failureCause(cause, link) + u' ' + advice;
}

void EngineTest::openByMenu(const QString& path)
{
    // The record is cleared first, so prompts() afterwards shows only this open. No answers the
    // save question, and the dialog returns path.
    boxes->clear();
    boxes->answer(forms::vbNo);
    dialogs->choose(path);
    FileOpen();
}

QStringList EngineTest::prompts() const
{
    QStringList list;
    // Prompts are kept in the order the boxes were shown.
    for (const auto& call : boxes->calls())
        list << call.prompt;
    return list;
}

} // namespace enginetest

#include "EngineFixture.moc"
