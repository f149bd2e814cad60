/*
 * Sets up a three-option ceiling height question of 8, 9 and 10 feet, coded by
 * estimate::kCeilingHeights and stored in whichever record field the caller passes.
 */
#include "pages/frame/CeilingHeightPage.h"

#include "estimate/HouseSizes.h"

namespace pages
{

CeilingHeightPage::CeilingHeightPage(const QString& className, const QString& title, const QString& statement,
                                     Member height)
    : CodeOptionsPage(className, title, statement, 400, QStringLiteral("optHeight"),
                      {QStringLiteral("8 foot"), QStringLiteral("9 foot"), QStringLiteral("10 foot")},
                      estimate::kCeilingHeights, 1680, height, 2400, 480)
{
    optHeight = m_options;
}

} // namespace pages
