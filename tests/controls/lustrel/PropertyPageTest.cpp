/*
 * Tests the General property page over a selection of two Lustrel buttons. Opening the page loads
 * the fields from the first button, and ApplyChanges writes the page back to it while the second
 * keeps its values. The style-preset question goes through a hook that the Page fixture replaces
 * with a recorder. StyleQuestionBox tests check the help button and the answers, and the layout
 * test checks label widths at two font sizes.
 */
#include "LustrelTestSupport.h"

#include "controls/General.h"
#include "tests/support/ModalBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace lustreltest;
using ombLustrel::General;
using ombLustrel::Lustrel;
using ombLustrel::StyleQuestionBox;

namespace
{

// The hook and the properties are set before setSelectedControls, because the page reads its
// fields from the first control at that point.
struct Page : testing::Test {
    Lustrel first;
    Lustrel second;
    General page;
    QStringList asked;
    // 6 is the result of the Yes button and 7 of No, as the StyleQuestionBox test below shows.
    int answer = 6;
    void SetUp() override
    {
        first.InitProperties();
        second.InitProperties();
        first.setCaption(QStringLiteral("&Back"));
        first.setProperty("Tag", QStringLiteral("-1"));
        General::setStyleQuestion([this](QWidget*, const QString& prompt) {
            asked << prompt;
            return answer;
        });
        page.setSelectedControls({&first, &second});
    }
    // Clearing the static hook keeps the recorder, which captures this fixture, from outliving it.
    void TearDown() override { General::setStyleQuestion({}); }
    // Looks a child up by object name; it returns null if no child has that name.
    template <class T> T* child(const char* name) { return page.findChild<T*>(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(Page, OpeningShowsTheFirstButtonWithoutMarkingChanged)
{
    // Loading the fields must not count as a change. The caption is shown with its & as written.
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(child<QLineEdit>("txtCaption")->text(), QStringLiteral("&Back"));
    EXPECT_EQ(child<QLineEdit>("txtTag")->text(), QStringLiteral("-1"));
    EXPECT_EQ(child<QLineEdit>("txtPictureSpacing")->text(), QStringLiteral("5"));
    EXPECT_EQ(child<QComboBox>("cboStyle")->itemText(0), QStringLiteral("0 - ombStyleStandard"));
    EXPECT_EQ(child<QComboBox>("cboAlignment")->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>("chkShowFocus")->isChecked());
}

TEST_F(Page, ApplyWritesTheFirstButtonAndCheckBoxesWinOverPresets)
{
    // Only the leading digits are applied, so "12ab" becomes 12.
    child<QLineEdit>("txtPictureSpacing")->setText(QStringLiteral("12ab"));
    child<QComboBox>("cboStyle")->setCurrentIndex(1);
    child<QCheckBox>("chkShowFocus")->setChecked(true);
    child<QCheckBox>("chkShowDefault")->setChecked(true);
    // Index -1 is not accepted as an appearance, so the first button keeps 3D. The other fields
    // are still written.
    child<QComboBox>("cboAppearance")->setCurrentIndex(-1); // rejected by the button; the rest applies
    EXPECT_TRUE(page.Changed());
    page.ApplyChanges();
    EXPECT_EQ(first.PictureSpacing(), 12);
    EXPECT_EQ(first.Style(), Lustrel::ombStyleActive);
    EXPECT_TRUE(first.ShowFocus());
    EXPECT_TRUE(first.ShowDefault());
    EXPECT_EQ(first.Appearance(), Lustrel::ombAppearance3D);
    // The second selected button keeps its default spacing, since only the first is written.
    EXPECT_EQ(second.PictureSpacing(), 5);
}

TEST_F(Page, StyleQuestion)
{
    auto* style = child<QComboBox>("cboStyle");
    // Answer No (7): the question is asked, but the check boxes keep their values.
    answer = 7;
    style->setCurrentIndex(1);
    emit style->activated(1);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Set all default settings for this style?")});
    EXPECT_TRUE(page.Changed());
    EXPECT_TRUE(child<QCheckBox>("chkShowFocus")->isChecked());
    answer = 6;
    // Answer Yes (6): the style's presets clear ShowFocus and ShowDefault.
    emit style->activated(1);
    EXPECT_FALSE(child<QCheckBox>("chkShowFocus")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkShowDefault")->isChecked());
}

TEST(StyleQuestionBox, HelpKeepsTheQuestionOpenAndAnswersNothing)
{
    struct Case {
        const char* press; // after Help
        int answer;
    } cases[] = {{"Yes", 6}, {"No", 7}, {"Escape", 7}};
    for (const Case& c : cases) {
        QWidget page;
        const QString prompt = QStringLiteral("Set all default settings for <b>this</b> style?");
        StyleQuestionBox box(&page, prompt);
        int plainPrompts = 0;
        for (const QLabel* label : box.findChildren<QLabel*>())
            plainPrompts += label->text() == prompt && label->textFormat() == Qt::PlainText ? 1 : 0;
        EXPECT_EQ(plainPrompts, 1) << "the question is shown as plain text";
        int answered = 0;
        QObject::connect(&box, &QDialog::finished, [&](int result) { answered = result; });
        box.show();
        EXPECT_FALSE(box.helpText()->isVisible());
        // Help is clicked twice. The box stays open with no result, and its help text stays
        // visible.
        QTest::mouseClick(box.helpButton(), Qt::LeftButton);
        QTest::mouseClick(box.helpButton(), Qt::LeftButton);
        EXPECT_TRUE(box.isVisible()) << c.press;
        EXPECT_EQ(answered, 0) << c.press;
        EXPECT_TRUE(box.helpText()->isVisible());
        EXPECT_TRUE(box.helpText()->text().startsWith(QStringLiteral("No help is installed")));
        const QString press = QString::fromLatin1(c.press);
        if (press == u"Yes") QTest::mouseClick(box.yesButton(), Qt::LeftButton);
        if (press == u"No") QTest::mouseClick(box.noButton(), Qt::LeftButton);
        // Escape finishes the box with 7, the same result as No.
        if (press == u"Escape") QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_EQ(answered, c.answer) << c.press;
        EXPECT_FALSE(box.isVisible()) << c.press;
    }
}

// Each label shows its whole caption before its field, in the usual font and in a large one.
TEST(PropertyPageLayout, EveryLabelShowsItsWholeCaptionBeforeItsField)
{
    // Restores the application font when the test ends, even when an ASSERT returns early.
    struct KeepFont {
        const QFont usual = QApplication::font();
        ~KeepFont() { QApplication::setFont(usual); }
    } kept;
    for (const qreal scale : {1.0, 1.6}) {
        QFont font = kept.usual;
        font.setPointSizeF(kept.usual.pointSizeF() * scale);
        QApplication::setFont(font);
        General page;
        // At its minimum size the page gives each label the least room.
        page.resize(page.minimumSize());
        page.show();
        const QList<QLabel*> labels = page.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 9);
        for (const QLabel* label : labels) {
            SCOPED_TRACE(label->text().toStdString() + " at " + std::to_string(scale));
            ASSERT_TRUE(label->buddy());
            EXPECT_GE(label->width(), label->sizeHint().width());
            // The comparison is strict, so some gap must remain between a label's text and its
            // field.
            EXPECT_LT(label->x() + label->sizeHint().width(), label->buddy()->x());
            EXPECT_LE(label->buddy()->geometry().right(), page.width());
        }
    }
}
