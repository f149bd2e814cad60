/*
 * Tests MsgBox against ScriptedMessageBoxes. That fake is the message box service while it lives,
 * answers from a queue in order, and logs each box's prompt, buttons, title and whether it was
 * scripted. Once the queue runs out a box answers its default button, and the same default is
 * checked on the real QtMessageBoxes by pressing Return through ModalSteps. Further cases cover
 * which answers belong to a button set, plain-text display in the real box, and the hourglass
 * pointer in Screen.
 */
#include "runtime/forms/MsgBox.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Screen.h"
#include "tests/support/ModalBox.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace
{

TEST(MsgBox, ScriptedAnswersComeInOrderAndEveryBoxIsLogged)
{
    forms::ScriptedMessageBoxes boxes;
    // Two answers for three boxes, so the third box gets its unscripted default.
    boxes.answer(forms::vbNo).answer(forms::vbCancel);

    EXPECT_EQ(forms::MsgBox(u"Save changes?"_s, forms::vbYesNoCancel + forms::vbExclamation, u"Save"_s),
              forms::vbNo);
    EXPECT_EQ(forms::MsgBox(u"Again?"_s, forms::vbYesNoCancel), forms::vbCancel);
    // vbYes is the first button of vbYesNo, the default when vbDefaultButton2 is absent.
    EXPECT_EQ(forms::MsgBox(u"Unscripted"_s, forms::vbYesNo + forms::vbCritical), forms::vbYes);

    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[0].prompt, u"Save changes?"_s);
    // The buttons are logged as the plain sum of the flags passed, 51 for this pair.
    EXPECT_EQ(boxes.calls()[0].buttons, 51);
    EXPECT_EQ(boxes.calls()[0].title, u"Save"_s);
    // An empty title shows the program's title.
    EXPECT_EQ(boxes.calls()[1].title, forms::App::Title());
    EXPECT_TRUE(boxes.calls()[1].scripted);
    EXPECT_FALSE(boxes.calls()[2].scripted);
    // pending counts queued answers not yet used, and both were used.
    EXPECT_EQ(boxes.pending(), 0);
}

// An unscripted box answers what Enter answers in the real one: its default button, the first
// unless vbDefaultButton2 makes it the second.
TEST(MsgBox, UnscriptedBoxAnswersItsDefaultButton)
{
    struct Case {
        int buttons;
        int answer;
    };
    const Case cases[] = {
        {forms::vbOKOnly, forms::vbOK},
        {forms::vbOKOnly + forms::vbInformation, forms::vbOK},
        {forms::vbYesNoCancel, forms::vbYes},
        {forms::vbYesNo + forms::vbExclamation, forms::vbYes},
        {forms::vbYesNo + forms::vbDefaultButton2, forms::vbNo},
        {forms::vbYesNoCancel + forms::vbExclamation + forms::vbDefaultButton2, forms::vbNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        {
            // Each case's fake lives in an inner scope, so it is gone before the real box below is
            // shown.
            forms::ScriptedMessageBoxes boxes;
            EXPECT_EQ(forms::MsgBox(u"x"_s, c.buttons), c.answer);
        }
        // The single step presses Return on whatever modal comes, which takes its default button.
        testsupport::ModalSteps steps({[](QWidget* modal) {
            QTest::keyClick(modal, Qt::Key_Return);
            return true;
        }});
        EXPECT_EQ(forms::QtMessageBoxes().show(u"x"_s, c.buttons, u"Title"_s), c.answer);
        EXPECT_TRUE(steps.done());
    }
}

TEST(MsgBox, AnswersBelongToTheirButtonSet)
{
    // Cancel belongs to Yes/No/Cancel whatever icon flag is added, while answers outside the set
    // are refused.
    EXPECT_TRUE(forms::isAnswerOf(forms::vbYesNoCancel + forms::vbCritical, forms::vbCancel));
    EXPECT_FALSE(forms::isAnswerOf(forms::vbYesNo, forms::vbCancel));
    EXPECT_FALSE(forms::isAnswerOf(forms::vbOKOnly, forms::vbYes));
}

TEST(MsgBox, FakeRestoresThePreviousServiceWhenItGoes)
{
    forms::ScriptedMessageBoxes outer;
    {
        forms::ScriptedMessageBoxes inner;
        // A new fake becomes the current service, and destroying it puts back the one before, so
        // fakes nest like a stack.
        EXPECT_EQ(forms::messageBoxService(), &inner);
    }
    EXPECT_EQ(forms::messageBoxService(), &outer);
}

// The real box shows names from files as they are, markup and all, and gives the button pressed.
TEST(MsgBox, QtBoxShowsItsTextAsPlainText)
{
    struct Case {
        QString prompt;
        int buttons;
        QMessageBox::StandardButton pressed;
        int answer;
    };
    const Case cases[] = {
        {u"An error occured in the opening the file: <<i>x.tvm>."_s, forms::vbCritical, QMessageBox::Ok,
         forms::vbOK},
        {u"<b>y.tvm already exists.\r\nDo you want to replace it?"_s, forms::vbYesNo + forms::vbExclamation,
         QMessageBox::No, forms::vbNo},
        {u"<p>Do you want to save this file?</p>"_s, forms::vbYesNoCancel + forms::vbExclamation,
         QMessageBox::Yes, forms::vbYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        testsupport::BoxText shown;
        // answerBox records the box's text and format in shown and presses the given button, which
        // comes back as the matching vb answer.
        testsupport::ModalSteps steps({testsupport::answerBox(shown, c.pressed)});
        EXPECT_EQ(forms::QtMessageBoxes().show(c.prompt, c.buttons, u"Title"_s), c.answer);
        EXPECT_TRUE(steps.done());
        EXPECT_EQ(shown.format, Qt::PlainText);
        // The text shown matches the prompt character for character, markup included.
        EXPECT_EQ(shown.text, c.prompt);
    }
}

TEST(Screen, HourglassSetsAndClearsTheOverrideCursor)
{
    // vbHourglass sets an override cursor of Qt::WaitCursor, and mousePointer reads back the value
    // last set.
    forms::Screen::setMousePointer(forms::vbHourglass);
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Setting it twice stacks nothing.
    forms::Screen::setMousePointer(forms::vbHourglass);
    // A single vbDefault clears the override completely, which is what shows the second hourglass
    // stacked nothing.
    forms::Screen::setMousePointer(forms::vbDefault);
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
