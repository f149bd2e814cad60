/*
 * Asks up to three yes/no questions: whether to insulate and drywall the garage, finish the
 * basement and finish the bonus room. Form_Activate selects every stored answer and shows only the
 * questions that fit the home. It stacks those from the top design place and focuses the first.
 * CalcForm runs on each click and writes all three answers back.
 */
#include "pages/interior/frm01FinishRooms.h"

#include "estimate/AnswerCodes.h"
#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/forms/Twips.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

frm01FinishRooms::frm01FinishRooms()
    : QuestionPage(QStringLiteral("frm01FinishRooms"), QStringLiteral("Finish Rooms"))
{
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    const Question garage = addQuestion(QStringLiteral("fraGarage"), GarageTop, QStringLiteral("Label1"),
                                        QStringLiteral("Do you want to insulate and drywall the garage?"),
                                        QStringLiteral("optGarage"), yesNo);
    fraGarage = garage.frame;
    Label1 = garage.label;
    optGarage = garage.options;
    const Question basement = addQuestion(
        QStringLiteral("fraBasement"), BasementTop, QStringLiteral("Label2"),
        QStringLiteral("Do you want to finish the basement?"), QStringLiteral("optBasement"), yesNo);
    fraBasement = basement.frame;
    Label2 = basement.label;
    optBasement = basement.options;
    const Question bonus = addQuestion(QStringLiteral("fraBonusRoom"), BonusRoomTop, QStringLiteral("Label3"),
                                       QStringLiteral("Do you want to finish the bonus room?"),
                                       QStringLiteral("optBonusRoom"), yesNo);
    fraBonusRoom = bonus.frame;
    Label3 = bonus.label;
    optBonusRoom = bonus.options;
    // Any button of any group recalculates; the clicked index is not used.
    for (const auto* group : {&optGarage, &optBasement, &optBonusRoom})
        onClicks(*group, [this](int) { CalcForm(); });
}

void frm01FinishRooms::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    for (QLabel* label : {Label1, Label2, Label3})
        InitLabel(label, QuestionLabel);
    for (const auto* group : {&optGarage, &optBasement, &optBonusRoom})
        for (QRadioButton* option : *group)
            InitOptionButton(option);
}

void frm01FinishRooms::Form_Activate()
{
    clsHomeData& home = HomeData();
    // Every question shows its stored answer, shown or not, so that CalcForm writes it back.
    QRadioButton* const answers[] = {selectYesNo(optGarage, home.FinishGarage()),
                                     selectYesNo(optBasement, home.FinishBasement()),
                                     selectYesNo(optBonusRoom, home.FinishBonusRoom())};

    const int foundation = home.FoundationType();
    // The garage question is asked when hasGarage holds for the stored bay count, the basement
    // question unless the foundation is a crawl space or slab, and the bonus room question only
    // when rmBonusRoom is set.
    const bool asked[] = {estimate::hasGarage(home.NumCarGarage()),
                          foundation != estimate::kCrawlSpace && foundation != estimate::kSlab,
                          bool(home.rmBonusRoom())};
    QFrame* const frames[] = {fraGarage, fraBasement, fraBonusRoom};
    // The questions asked stand one under another from the top place, leaving no gap.
    const int tops[] = {GarageTop, BasementTop, BonusRoomTop};
    int shown = 0;
    QRadioButton* focus = nullptr;
    for (int i = 0; i < 3; ++i) {
        frames[i]->setVisible(asked[i]);
        if (!asked[i]) continue;
        // A home with no garage but with a basement and a bonus room puts the basement at
        // GarageTop (960) and the bonus room at BasementTop (2160).
        frames[i]->move(frames[i]->x(), forms::twipsToPixels(tops[shown++]));
        if (shown == 1) focus = answers[i];
    }
    // With no question shown, or no button for the first shown one, focus goes to cmdContinue.
    if (focus)
        focus->setFocus();
    else
        focusCurrent(QStringLiteral("cmdContinue"));
}

void frm01FinishRooms::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    // Hidden questions are stored too, with the answer Form_Activate selected for them.
    storeYesNo(trap, optGarage, [&](bool v) { home.setFinishGarage(v); });
    storeYesNo(trap, optBasement, [&](bool v) { home.setFinishBasement(v); });
    storeYesNo(trap, optBonusRoom, [&](bool v) { home.setFinishBonusRoom(v); });
}

} // namespace pages
