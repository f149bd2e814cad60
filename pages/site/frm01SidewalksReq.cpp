/*
 * Asks in three stacked frames whether sidewalks are required, then the lot's front width and
 * whether it is a corner lot. The width and corner frames are shown only while sidewalks are
 * required. Form_Activate restores all three answers from HomeData. A click on any Yes or No runs
 * CalcForm, which stores the sidewalk answer. On Yes, it also stores the width and the corner
 * answer. On No, it hides the two frames and clears the corner flag. When no sidewalk answer is
 * chosen, it stores only the corner answer.
 */
#include "pages/site/frm01SidewalksReq.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/forms/Twips.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace pages
{

namespace
{

// Both Yes/No groups share these captions, so Yes is the first option and No the second.
const QStringList kYesNo = {QStringLiteral("Yes"), QStringLiteral("No")};

} // namespace

frm01SidewalksReq::frm01SidewalksReq()
    : InterviewPage(QStringLiteral("frm01SidewalksReq"), QStringLiteral("Sidewalk Systems"))
{
    fraSidewalk = addFrame(QStringLiteral("fraSidewalk"), 1440, 960, 7440, 960);
    Label1 = addLabel(QStringLiteral("Label1"),
                      QStringLiteral("Will you be required to install sidewalks in front of your home?"), 0,
                      0, 7440, 400, true, fraSidewalk);
    optSidewalk =
        addOptions(QStringLiteral("optSidewalk"), kYesNo, fraSidewalk, 720, 480, 1200, 375, 1440, 0);

    fraWidth = addFrame(QStringLiteral("fraWidth"), 1440, 2040, 7440, 960);
    lbStatement = addLabel(QStringLiteral("lbStatement"),
                           QStringLiteral("What is the width of your lot across the front?"), 0, 0, 7440, 400,
                           true, fraWidth);
    lbData1 =
        addLabel(QStringLiteral("lbData1"), QStringLiteral("Feet"), 720, 480, 1080, 375, true, fraWidth);
    txtData1 = addTextBox(QStringLiteral("txtData1"), 1800, 480, 1095, estimate::kSizeDigits);
    // The text box is moved into fraWidth, so the geometry that follows is relative to that frame.
    txtData1->setParent(fraWidth);
    txtData1->setGeometry(forms::twipsRect(1800, 480, 1095, 375));
    // Changing a widget's parent leaves it hidden in Qt, so show is needed here.
    txtData1->show();
    selectOnFocus(txtData1);

    fraCorner = addFrame(QStringLiteral("fraCorner"), 1440, 3120, 7440, 960);
    Label2 = addLabel(QStringLiteral("Label2"), QStringLiteral("Do you have a corner lot?"), 0, 0, 7440, 400,
                      true, fraCorner);
    optCorner = addOptions(QStringLiteral("optCorner"), kYesNo, fraCorner, 720, 480, 1200, 375, 1440, 0);

    for (QRadioButton* option : optSidewalk)
        onClick(option, [this] { CalcForm(); });
    for (QRadioButton* option : optCorner)
        onClick(option, [this] { CalcForm(); });
    // Tab moves from the last sidewalk option to the width and then to the first corner option,
    // instead of following creation order.
    setTabOrder(optSidewalk.last(), txtData1);
    setTabOrder(txtData1, optCorner.first());
}

void frm01SidewalksReq::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(Label1, QuestionLabel);
    InitLabel(lbStatement, QuestionLabel);
    InitLabel(lbData1, DataLabel);
    InitLabel(Label2, QuestionLabel);
    // One loop over the joined lists styles the options of both groups.
    for (QRadioButton* option : optSidewalk + optCorner)
        InitOptionButton(option);
    InitTextBox(txtData1);
    InstallKeyFilter(txtData1, FilterNumericKey);
}

void frm01SidewalksReq::Form_Activate()
{
    clsHomeData& home = HomeData();
    fraSidewalk->show();
    // The width goes in first: the Yes below stores it.
    txtData1->setText(vb::CStr(home.LotWidth()));
    txtData1->setCursorPosition(0); // the first focus selects the whole entry
    // Without sidewalks, both follow-up frames start hidden, so neither the width nor the corner
    // question is visible.
    const bool required = home.SidewalksRequired();
    selectYesNo(optSidewalk, required, true);
    fraWidth->setVisible(required);
    fraCorner->setVisible(required);
    selectYesNo(optCorner, home.CornerLot());
}

void frm01SidewalksReq::storeCornerLot(vb::Trap& trap)
{
    // The corner answer is stored through storeYesNo as a bool.
    storeYesNo(trap, optCorner, [](bool v) { HomeData().setCornerLot(v); });
}

bool frm01SidewalksReq::ValidateFormData()
{
    // Only a width on show is the user's: with no sidewalks it is not asked.
    return takeNumberEntry(txtData1, QStringLiteral("Lot width"));
}

void frm01SidewalksReq::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    // The answer is empty when neither sidewalk option is checked; that case takes the last
    // branch.
    const std::optional<bool> required = chosenYesNo(trap, optSidewalk);
    // Yes reveals the follow-up frames and stores the width and the corner answer with it. A click
    // on Yes therefore also stores whatever width is typed.
    if (required == true) {
        trap([&] { home.setSidewalksRequired(true); });
        fraWidth->show();
        fraCorner->show();
        // A width being typed again (the box emptied) is taken by the move.
        if (const auto feet = wholeNumber(txtData1)) trap([&] { home.setLotWidth(*feet); });
        storeCornerLot(trap);
    } else if (required == false) {
        trap([&] { home.setSidewalksRequired(false); });
        fraWidth->hide();
        // No clears the corner flag, so a hidden corner answer cannot remain set.
        trap([&] { home.setCornerLot(false); });
        fraCorner->hide();
    } else {
        storeCornerLot(trap);
    }
}

} // namespace pages
