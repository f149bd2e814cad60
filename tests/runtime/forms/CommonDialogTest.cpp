/*
 * Tests CommonDialog's open and save flow against ScriptedFileDialogs. That fake queues answers
 * with choose, cancel and overwrite, and logs each request together with whether the replace
 * question was asked and its text. Each ShowOpen or ShowSave takes the next queued answer in
 * order, and an empty queue counts as a cancel. ReplaceQuestion builds the replace question's
 * text. The last real-dialog test drives QtFileDialogs through ModalSteps, which act on each modal
 * window as it appears.
 */
#include "runtime/forms/CommonDialog.h"
#include "runtime/vb/VbError.h"
#include "tests/support/ModalBox.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace
{

// The filter is handed to the request unchanged, and its pattern gives the extension added to a
// saved name that has none.
const QString Filter = u"All Tavimoor Files (*.tvm)|*.tvm"_s;

TEST(CommonDialog, OpenReturnsTheChosenPathAndPassesItsSettings)
{
    // The fake is never passed to dlg, so CommonDialog finds the scripted service on its own while
    // this object lives.
    forms::ScriptedFileDialogs dialogs;
    dialogs.choose(u"/tmp/house.tvm"_s);
    forms::CommonDialog dlg;
    dlg.setDialogTitle(u"Open"_s);
    dlg.setFilter(Filter);
    dlg.setInitDir(u"/opt/program"_s);
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName(), u"/tmp/house.tvm"_s);
    // One show makes one request, which carries the title, filter and starting folder set
    // beforehand; its kind tells open from save.
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const forms::FileDialogRequest& r = dialogs.calls()[0].request;
    EXPECT_EQ(r.kind, forms::FileDialogRequest::Kind::Open);
    EXPECT_EQ(r.title, u"Open"_s);
    EXPECT_EQ(r.filter, Filter);
    EXPECT_EQ(r.initDir, u"/opt/program"_s);
}

TEST(CommonDialog, CancelEmptiesTheNameOrRaisesWithCancelError)
{
    forms::ScriptedFileDialogs dialogs;
    // Two cancels are queued: one for ShowSave and one for the ShowOpen that raises, so the third
    // show finds the queue empty.
    dialogs.cancel().cancel();
    forms::CommonDialog dlg;
    dlg.setFileName(u"old.tvm"_s);
    dlg.ShowSave();
    EXPECT_TRUE(dlg.FileName().isEmpty());
    // The name shown at start is the one left from before.
    EXPECT_EQ(dialogs.calls()[0].request.fileName, u"old.tvm"_s);

    // With CancelError set, a cancel raises VbError carrying ErrCancelSelected rather than
    // returning with an empty name.
    dlg.setCancelError(true);
    try {
        dlg.ShowOpen();
        FAIL() << "cancel did not raise";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), forms::ErrCancelSelected);
    }
    // Nothing scripted: the dialog counts as cancelled.
    dlg.setCancelError(false);
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.FileName().isEmpty());
}

TEST(CommonDialog, SaveOverAnExistingFileAsksFirst)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(u"Lake House.tvm"_s);
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    forms::ScriptedFileDialogs dialogs;
    // Three answers in order: the existing file with No to the replace question, the same file
    // with Yes, then a name that does not exist.
    dialogs.choose(existing).overwrite(false);
    dialogs.choose(existing).overwrite(true);
    dialogs.choose(dir.filePath(u"New.tvm"_s));
    forms::CommonDialog dlg;
    dlg.setFilter(Filter);

    dlg.ShowSave();
    EXPECT_TRUE(dlg.FileName().isEmpty()) << "declining the replacement cancels the dialog";
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName(), existing);
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName(), dir.filePath(u"New.tvm"_s));

    ASSERT_EQ(dialogs.calls().size(), 3u);
    // askedOverwrite is set only where the chosen file exists; New.tvm does not, so the third save
    // asks nothing.
    EXPECT_TRUE(dialogs.calls()[0].askedOverwrite);
    EXPECT_TRUE(dialogs.calls()[1].askedOverwrite);
    EXPECT_FALSE(dialogs.calls()[2].askedOverwrite);
}

// A save through a symbolic link replaces the file the link leads to: the question names it.
TEST(CommonDialog, ReplaceQuestionNamesTheFileALinkLeadsTo)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(u"real.tvm"_s);
    const QString link = dir.filePath(u"link.tvm"_s);
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The link points at real, so the question for the link must name both paths.
    ASSERT_TRUE(QFile::link(real, link));

    // For a plain file the question names only the path; for a link it names the link and then the
    // file it leads to.
    EXPECT_EQ(forms::ReplaceQuestion(real), real + u" already exists.\r\nDo you want to replace it?"_s);
    EXPECT_EQ(forms::ReplaceQuestion(link),
              link + u" is a link to "_s + real + u", which already exists.\r\nDo you want to replace it?"_s);
    forms::ScriptedFileDialogs dialogs;
    // No overwrite answer is queued, yet the save still asks because the link's target exists, and
    // the logged question is the link form.
    dialogs.choose(link);
    forms::CommonDialog dlg;
    dlg.setFilter(Filter);
    dlg.ShowSave();
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_TRUE(dialogs.calls()[0].askedOverwrite);
    EXPECT_EQ(dialogs.calls()[0].overwriteQuestion, forms::ReplaceQuestion(link));
}

// The real save dialog asks before it replaces a file, naming it as it is: a name with markup in
// it is not read as markup. No keeps the file and the dialog open.
TEST(CommonDialog, QtSaveDialogAsksInPlainTextBeforeReplacing)
{
    QTemporaryDir dir;
    // The <b> and <i> names would show as bold or italic if read as markup, and the text shown
    // would then differ from ReplaceQuestion's.
    for (const QString& name : {u"<b>y.tvm"_s, u"<i>x.tvm"_s, u"Lake House.tvm"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString existing = dir.filePath(name);
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
        f.close();

        testsupport::BoxText shown;
        // Types the bare name into the dialog's own name field and posts Return, so the dialog
        // itself finds the name taken and asks.
        auto typeName = [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* edit = dialog ? dialog->findChild<QLineEdit*>(u"fileNameEdit"_s) : nullptr;
            if (!edit) return false;
            edit->setFocus();
            QTest::keyClicks(edit, name);
            testsupport::postKeyClick(edit, Qt::Key_Return);
            return true;
        };
        auto cancel = [](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return false;
            dialog->reject();
            return true;
        };
        // The steps answer three modals in order: the file dialog, then the replace box with No,
        // which leaves the dialog open, then a reject of that dialog.
        testsupport::ModalSteps steps({typeName, testsupport::answerBox(shown, QMessageBox::No), cancel});
        const forms::FileDialogRequest request{forms::FileDialogRequest::Kind::Save, u"Save"_s, Filter,
                                               dir.path(), QString()};
        // The reject makes run return no path, and done() checks that all three modals appeared.
        EXPECT_EQ(forms::QtFileDialogs().run(request, nullptr), std::nullopt);
        EXPECT_TRUE(steps.done());
        EXPECT_EQ(shown.format, Qt::PlainText);
        // The box shows the question with LF in place of CR LF, so the expected text is converted
        // before comparing.
        EXPECT_EQ(shown.text, QString(forms::ReplaceQuestion(existing)).replace(u"\r\n"_s, u"\n"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Answering No leaves the existing file's content as written.
        EXPECT_EQ(f.readAll(), "kept");
        f.close();
    }
}

TEST(CommonDialog, SavedNameWithoutExtensionGetsTheFiltersExtension)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(u"plan.tvm"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    forms::ScriptedFileDialogs dialogs;
    // The name has no extension; plan.tvm exists, so the save asks, and the queued No cancels it.
    dialogs.choose(dir.filePath(u"plan"_s)).overwrite(false);
    // An extension in another case counts: other.TVM is kept as chosen and gets no second .tvm.
    dialogs.choose(dir.filePath(u"other.TVM"_s));
    forms::CommonDialog dlg;
    dlg.setFilter(Filter);
    dlg.ShowSave();
    // "plan" means plan.tvm, which exists: the replacement question comes for it.
    EXPECT_TRUE(dialogs.calls()[0].askedOverwrite);
    EXPECT_TRUE(dlg.FileName().isEmpty());
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName(), dir.filePath(u"other.TVM"_s));
}

} // namespace
