#include "pages/foundation/frm01Foundation.h"

#include "pages/frame/OptionGroup.h"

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

constexpr int kFoundationTypes[] = {estimate::kSlab, estimate::kCrawlSpace};

} // namespace

frm01Foundation::frm01Foundation()
    : InterviewPage(QStringLiteral("frm01Foundation"), QStringLiteral("Foundation"))
{
    lbStatement = addLabel(QStringLiteral("lbStatement"),
                           QStringLiteral("What type of foundation do you want?"), 1440, 960, 7440, 400);
    fraFoundation = addFrame(QStringLiteral("fraFoundation"), 2160, 1680, 3000, 1080);
    optFoundation =
        addOptions(QStringLiteral("optFoundation"), {QStringLiteral("Slab"), QStringLiteral("Crawl Space")},
                   fraFoundation, 0, 0, 2880, 375, 0, 480);
    for (QRadioButton* option : optFoundation)
        onClick(option, [this] { CalcForm(); });
}

void frm01Foundation::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    for (QRadioButton* option : optFoundation)
        InitOptionButton(option);
}

void frm01Foundation::Form_Activate()
{
    fraFoundation->show();
    // Any other type (a basement) selects nothing.
    selectCode(optFoundation, kFoundationTypes, HomeData().FoundationType(), true);
}

// A house without a basement stands on a slab or a crawl space: going on without either would
// leave the basement the house had before priced.
bool frm01Foundation::ValidateFormData()
{
    if (GetSelectedOption(optFoundation) >= 0) return true;
    return refuse(optFoundation.front(), QStringLiteral("You need to select a type of foundation."));
}

// Back answers nothing: it returns to the basement question, which still holds the basement.
void frm01Foundation::cmdBack_Click()
{
    moveTo(cmdBack, m_moves.calcOnBack, false);
}

void frm01Foundation::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    storeChosenCode(trap, optFoundation, kFoundationTypes, &clsHomeData::setFoundationType);
}

} // namespace pages
