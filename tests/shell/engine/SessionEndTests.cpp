#include "tests/shell/engine/EngineFixture.h"

#include "estimate/clsHomeData.h"
#include "shell/SessionEnd.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/frmMain.h"
#include "tests/support/CloseProgram.h"
#include "tests/support/FakeSession.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace enginetest;

namespace
{

const QStringList DefaultRestart = testsupport::defaultRestartCommand();
using testsupport::FakeSession;

class SessionEnd : public EngineTest
{
protected:
    int bedroomsIn(const QString& path) const
    {
        const auto values = column(path, u"SELECT NumBedrooms FROM [HouseData]"_s);
        return values.isEmpty() ? -1 : values.front().toInt();
    }
    int templateBedrooms() const { return bedroomsIn(folder() + u"/Tmplt.cfg"_s); }
};

constexpr int Answered = 6;

// Where it may ask, the session's end asks as closing the window does: Yes saves and No goes on,
// both closing the estimate and the window; Cancel, a closed Save dialog or a failed save call the
// session's end off and leave the estimate open.
TEST_F(SessionEnd, AsksTheSaveQuestionWhereTheSessionAllowsIt)
{
    enum class File { Named, Untitled, NamedThatGoes };
    struct Case {
        const char* what;
        File file;
        int answer;
        bool goesOn;
        bool saved;
    };
    const Case cases[] = {
        {"Yes saves and goes on", File::Named, forms::vbYes, true, true},
        {"No goes on without saving", File::Named, forms::vbNo, true, false},
        {"Cancel calls the logout off", File::Named, forms::vbCancel, false, false},
        {"a save that fails calls the logout off", File::NamedThatGoes, forms::vbYes, false, false},
        {"a closed Save dialog calls the logout off", File::Untitled, forms::vbYes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_NE(templateBedrooms(), Answered);
        QString path;
        if (c.file == File::Named) path = makeHouseFile(u"Lake.tvm"_s);
        if (c.file == File::NamedThatGoes) path = makeHouseFileAway();
        start(path);
        ASSERT_EQ(g_HouseFilePath, path.isEmpty() ? WorkingCopyPath() : path);
        g_HomeData->setNumBedrooms(Answered);
        if (c.file == File::NamedThatGoes) {
            ASSERT_TRUE(QDir(folder() + u"/away"_s).removeRecursively());
        }
        if (c.file == File::Untitled) dialogs->cancel();
        boxes->answer(c.answer);

        FakeSession session(true);
        CommitSessionData(session);

        ASSERT_GE(prompts().size(), 1);
        EXPECT_EQ(prompts().front(), u"Do you want to save this file?"_s);
        EXPECT_EQ(session.log, QStringList({u"allowsInteraction"_s, c.goesOn ? u"release"_s : u"cancel"_s}));
        EXPECT_EQ(session.restart, DefaultRestart);
        if (c.file == File::Named) {
            EXPECT_EQ(bedroomsIn(path), c.saved ? Answered : templateBedrooms());
        }
        if (c.goesOn) {
            EXPECT_FALSE(g_HomeData);
            EXPECT_FALSE(g_cnHouse);
            EXPECT_FALSE(g_frmMain && g_frmMain->isVisible());
        } else {
            ASSERT_TRUE(g_HomeData);
            EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(Answered));
            EXPECT_TRUE(g_frmMain && g_frmMain->isVisible());
        }
    }
}

// Where it may not ask, nothing is asked and the user's file is not written: the answers and the
// pages go into the working copy, which the session starts the program on again.
TEST_F(SessionEnd, KeepsTheAnswersInTheWorkingCopyWithoutAQuestion)
{
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named file" : "untitled");
        TearDown();
        SetUp();
        const QString path = named ? makeHouseFile(u"Lake.tvm"_s) : QString();
        start(path);
        go(10);
        g_HomeData->setNumBedrooms(Answered);

        FakeSession session(false);
        CommitSessionData(session);

        EXPECT_TRUE(prompts().isEmpty());
        EXPECT_EQ(session.log, QStringList({u"allowsInteraction"_s}));
        EXPECT_EQ(session.restart, QStringList(DefaultRestart) << WorkingCopyPath());
        EXPECT_EQ(bedroomsIn(WorkingCopyPath()), Answered);
        EXPECT_EQ(formIds(WorkingCopyPath(), u"Form Stack"_s), rows(0));
        if (named) {
            EXPECT_EQ(bedroomsIn(path), templateBedrooms());
        }
        // The estimate stays open as it was, should the session go on after all.
        ASSERT_TRUE(g_HomeData);
        EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(Answered));
        EXPECT_EQ(g_HouseFilePath, named ? path : WorkingCopyPath());
    }
}

// The program started again on the kept copy, as the session does, resumes it as the untitled
// estimate: its answers, on its page.
TEST_F(SessionEnd, TheKeptCopyOpensAsTheUntitledEstimate)
{
    start(makeHouseFile(u"Lake.tvm"_s));
    go(10);
    g_HomeData->setNumBedrooms(Answered);
    FakeSession session(false);
    CommitSessionData(session);
    testsupport::closeProgram();

    start(session.restart.last());
    EXPECT_TRUE(IsUntitled());
    ASSERT_TRUE(g_HomeData);
    EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(Answered));
    EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
}

// Where the desktop does not start the program again, the next start without a file finds the
// kept estimate: it opens it with one line that says so, as often as the program is stopped
// without its question, and never makes a fresh copy over it. Left (File > New, or closed after
// the question), it is gone, and the next start is fresh again.
TEST_F(SessionEnd, TheNextPlainStartResumesTheKeptEstimateUntilItIsLeft)
{
    const QString resumed =
        u"The house you had open when your last session ended was kept: here it is again, "
        "untitled until you save it."_s;
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named file" : "untitled");
        TearDown();
        SetUp();
        start(named ? makeHouseFile(u"Lake.tvm"_s) : QString());
        go(10);
        g_HomeData->setNumBedrooms(Answered);
        FakeSession session(false);
        CommitSessionData(session);
        for (int again = 0; again < 2; ++again) {
            testsupport::endProgramUnasked();
            boxes->clear();
            start();
            EXPECT_EQ(prompts(), QStringList({resumed}));
            EXPECT_TRUE(IsUntitled());
            ASSERT_TRUE(g_HomeData);
            EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(Answered));
            EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
        }
        boxes->clear();
        boxes->answer(forms::vbNo);
        FileNew();
        EXPECT_EQ(bedroomsIn(WorkingCopyPath()), templateBedrooms());
        testsupport::endProgramUnasked();
        boxes->clear();
        start();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(templateBedrooms()));
    }

    // Closed after the question, with No: the next start is fresh.
    TearDown();
    SetUp();
    start();
    g_HomeData->setNumBedrooms(Answered);
    FakeSession session(false);
    CommitSessionData(session);
    testsupport::closeProgram();
    start();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
    EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(templateBedrooms()));
}

// The mark of a kept estimate is the user's alone: made afresh, private and never through a link
// (a link planted beside the working copy is replaced, the file it leads to left alone); a mark
// or working copy that is a link or another user's is no kept estimate, and a plain start makes
// a fresh copy.
TEST_F(SessionEnd, OnlyTheUsersOwnKeptEstimateIsResumed)
{
    const QString victim = folder() + u"/Precious.txt"_s;
    start();
    const QString mark = WorkingCopyPath() + u".kept"_s;
    writeBytes(victim, "kept apart");
    ASSERT_TRUE(QFile::link(victim, mark));
    const mode_t mask = ::umask(022);
    g_HomeData->setNumBedrooms(Answered);
    FakeSession session(false);
    CommitSessionData(session);
    ::umask(mask);
    EXPECT_EQ(contents(victim), QByteArray("kept apart"));
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(mark).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    testsupport::endProgramUnasked();

    const auto plantedBy = [&](const QString& planted) {
        if (planted == u"link"_s) {
            QFile::remove(mark);
            return QFile::link(victim, mark);
        }
        // Another user's file: made as root.
        return ::lchown(QFile::encodeName(planted).constData(), 4242, 4242) == 0;
    };
    const std::pair<QString, QString> cases[] = {
        {u"a link as the mark"_s, u"link"_s},
        {u"another user's mark"_s, mark},
        {u"another user's working copy"_s, WorkingCopyPath()},
    };
    for (const auto& [what, planted] : cases) {
        SCOPED_TRACE(what.toStdString());
        if (planted != u"link"_s && ::geteuid() != 0) continue;
        const QString workingCopy = WorkingCopyPath();
        exec(workingCopy, u"UPDATE [HouseData] SET NumBedrooms = %1"_s.arg(Answered));
        writeBytes(mark, {});
        ASSERT_TRUE(plantedBy(planted));
        boxes->clear();
        start();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        ASSERT_TRUE(g_HomeData);
        EXPECT_EQ(g_HomeData->NumBedrooms(), vb::Integer(templateBedrooms()));
        EXPECT_EQ(contents(victim), QByteArray("kept apart"));
        testsupport::endProgramUnasked();
        QFile::remove(mark);
    }
}

} // namespace
