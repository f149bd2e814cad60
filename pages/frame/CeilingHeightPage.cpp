#include "pages/frame/CeilingHeightPage.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QRadioButton>

namespace pages
{

CeilingHeightPage::CeilingHeightPage(const QString& className, const QString& title, const QString& statement,
                                     Getter height, Setter setHeight)
    : InterviewPage(className, title), m_height(height), m_setHeight(setHeight)
{
    lbStatement = addLabel(QStringLiteral("lbStatement"), statement, 1440, 960, 7440, 400);
    optHeight = addOptions(QStringLiteral("optHeight"),
                           {QStringLiteral("8 foot"), QStringLiteral("9 foot"), QStringLiteral("10 foot")},
                           nullptr, 2160, 1680, 2400, 375, 0, 480);
    for (QRadioButton* option : optHeight)
        onClick(option, [this] { CalcForm(); });
}

void CeilingHeightPage::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    for (QRadioButton* option : optHeight)
        InitOptionButton(option);
}

void CeilingHeightPage::Form_Activate()
{
    for (QRadioButton* option : optHeight)
        option->show();
    // A height the page does not offer selects nothing and stays stored.
    selectCode(optHeight, estimate::kCeilingHeights, (HomeData().*m_height)(), true);
}

void CeilingHeightPage::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    storeChosenCode(trap, optHeight, estimate::kCeilingHeights, m_setHeight);
}

} // namespace pages
