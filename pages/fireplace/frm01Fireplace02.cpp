/*
 * Asks whether the fireplace is prefabricated or masonry and, for a prefabricated one, whether it
 * has a brick external chase. Each option group stores into the home record through CalcForm as
 * soon as it is clicked, and a style click also shows or hides the chase question. Form_Activate
 * shows both questions and selects the stored answers.
 */
#include "pages/fireplace/frm01Fireplace02.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

namespace
{

// Maps option index to answer code in caption order: Prefabricated at 0, Masonry at 1.
constexpr int kStyles[] = {estimate::kPrefabricatedFireplace, estimate::kMasonryFireplace};

} // namespace

frm01Fireplace02::frm01Fireplace02()
    : QuestionPage(QStringLiteral("frm01Fireplace02"), QStringLiteral("Type of Fireplace"))
{
    const Question style =
        addQuestion(QStringLiteral("fraStyle"), 960, QStringLiteral("Label1"),
                    QStringLiteral("What type of fireplace do you want?"), QStringLiteral("optStyle"),
                    {QStringLiteral("Prefabricated"), QStringLiteral("Masonry")}, 2160);
    fraStyle = style.frame;
    Label1 = style.label;
    optStyle = style.options;
    const Question chase =
        addQuestion(QStringLiteral("fraChase"), 2160, QStringLiteral("Label2"),
                    QStringLiteral("Do you want a brick external chase?"), QStringLiteral("optChase"),
                    {QStringLiteral("Yes"), QStringLiteral("No")});
    fraChase = chase.frame;
    Label2 = chase.label;
    optChase = chase.options;
    onClicks(optStyle, [this](int index) { optStyle_Click(index); });
    onClicks(optChase, [this](int) { CalcForm(); });
}

void frm01Fireplace02::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(Label1, QuestionLabel);
    InitLabel(Label2, QuestionLabel);
    for (const auto* group : {&optStyle, &optChase})
        for (QRadioButton* option : *group)
            InitOptionButton(option);
}

void frm01Fireplace02::Form_Activate()
{
    // Both frames are shown before the stored answers are selected, so the chase question stays
    // visible unless a style Click for masonry hides it again.
    fraStyle->show();
    fraChase->show();
    selectCode(optStyle, kStyles, HomeData().FireplaceStyle(), true);
    selectYesNo(optChase, HomeData().ExternalChase());
}

// Clicking Masonry, Index 1, gives kMasonryFireplace, so the chase frame is hidden before CalcForm
// stores the new style.
void frm01Fireplace02::optStyle_Click(int Index)
{
    // Only a prefabricated fireplace has a chase to brick.
    fraChase->setVisible(kStyles[Index] == estimate::kPrefabricatedFireplace);
    CalcForm();
}

void frm01Fireplace02::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    storeChosenCode(trap, optStyle, kStyles, &clsHomeData::setFireplaceStyle);
    // Stored for both types, also while the question is hidden.
    storeYesNo(trap, optChase, [&](bool v) { home.setExternalChase(v); });
}

} // namespace pages
