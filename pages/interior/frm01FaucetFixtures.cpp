/*
 * Faucet fixture page: a CodeOptionsPage with three finish options whose positions map to the
 * kFixtures codes, read and written through FixtureType and setFixtureType.
 */
#include "pages/interior/frm01FaucetFixtures.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"

namespace pages
{

namespace
{

constexpr int kFixtures[] = {estimate::kChrome, estimate::kBrushedFinish, estimate::kBrass};

} // namespace

frm01FaucetFixtures::frm01FaucetFixtures()
    : CodeOptionsPage(
          QStringLiteral("frm01FaucetFixtures"), QStringLiteral("Faucet Fixtures"),
          QStringLiteral("What type of faucet fixtures do you want?  These fixtures will be used in all "
                         "sinks, showers and bathtubs throughout the house."),
          840, QStringLiteral("optGrade"),
          {QStringLiteral("Chrome"), QStringLiteral("Brushed Finish"), QStringLiteral("Brass")}, kFixtures,
          2040, {&clsHomeData::FixtureType, &clsHomeData::setFixtureType})
{
    // Keeps the shared option list under the name optGrade.
    optGrade = m_options;
}

} // namespace pages
