/*
 * Asks for the quality grade of the house and shows a description of the chosen grade. The
 * constructor places four option buttons and a description label in twips and sends every click to
 * CalcForm. Form_Load styles the labels and buttons, and Form_Activate shows them and reselects
 * the stored default grade. CalcForm turns the chosen position into a grade code through kGrades
 * and stores it, then shows the text at the same position in kDescriptions. The captions, kGrades
 * and kDescriptions must therefore keep one order.
 */
#include "pages/house/frm01DefaultGrade.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QRadioButton>

namespace pages
{

namespace
{

// Grade codes in caption order: option i stores kGrades[i], so the third option, Premium, stores
// estimate::kPremium.
constexpr int kGrades[] = {estimate::kEconomy, estimate::kAverage, estimate::kPremium, estimate::kLuxury};

// The description of each grade.
const char16_t* const kDescriptions[] = {
    u"This selection will provide an economy class residence. Materials and workmanship will satisfy minimum "
    u"building codes. Low construction costs is more desirable than distinctive features. These house "
    u"designs "
    u"are usually little more than rectangular in shape.",
    u"This selection will provide an average class residence from standard plans. Typically there is little "
    u"or "
    u"no deviation from the builders plans. Materials and workmanship will often exceed the minimum building "
    u"codes. There are usually special features that make the home distinctive.",
    u"This selection will provide a custom class residence from designer plans, which can be modified to "
    u"provide a distinctive design. Material and workmanship are above average with attention to "
    u"construction "
    u"details. ",
    u"This selection will provide a luxury class residence from an architect's plans for a specific owner. "
    u"There are many special features. Primary attention is placed on the owner's comfort and pleasure.",
};

} // namespace

frm01DefaultGrade::frm01DefaultGrade()
    : InterviewPage(QStringLiteral("frm01DefaultGrade"), QStringLiteral("Quality of House"))
{
    lbStatement =
        addLabel(QStringLiteral("lbStatement"),
                 QStringLiteral("What is the quality you want to use for this house?"), 1440, 960, 7440, 400);
    // Left empty here; Form_Load sets its text.
    lbStatement1 = addLabel(QStringLiteral("lbStatement1"), QString(), 1440, 1440, 7440, 1200);
    // With no frame as parent, the buttons sit on the page itself in one column, 480 twips apart.
    optGrade = addOptions(QStringLiteral("optGrade"),
                          {QStringLiteral("Economy"), QStringLiteral("Average"), QStringLiteral("Premium"),
                           QStringLiteral("Luxury")},
                          nullptr, 1440, 2880, 1800, 375, 0, 480);
    // Not styled: the design font, Arial 12 regular.
    lbDescription = addLabel(QStringLiteral("lbDescription"), QStringLiteral("General Description"), 3600,
                             2880, 5280, 2880, false);
    for (QRadioButton* option : optGrade)
        onClick(option, [this] { CalcForm(); });
}

void frm01DefaultGrade::Form_Load()
{
    lbStatement1->setText(QStringLiteral(
        "Quality choices here will effect construction costs of the entire house.  Some of the "
        "costs that are adjusted based on quality selection are floor coverings, cabinets, and "
        "appliances."));
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(lbStatement1, StatementLabel);
    for (QRadioButton* option : optGrade)
        InitOptionButton(option);
}

void frm01DefaultGrade::Form_Activate()
{
    for (QRadioButton* option : optGrade)
        option->show();
    lbDescription->show();
    // A grade outside the list selects nothing and leaves the general description.
    selectCode(optGrade, kGrades, HomeData().DefaultGrade(), true);
}

void frm01DefaultGrade::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    const std::optional<int> i = chosenIndex(trap, optGrade);
    // With no option chosen, nothing is stored and the description is left as it was.
    if (!i) return;
    trap([&] { HomeData().setDefaultGrade(kGrades[*i]); });
    // The same index picks the text, so index 3 shows the luxury description.
    trap([&] { lbDescription->setText(QString::fromUtf16(kDescriptions[*i])); });
}

} // namespace pages
