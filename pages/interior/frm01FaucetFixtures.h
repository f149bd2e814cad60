#pragma once

#include "pages/frame/QuestionPage.h"

namespace pages
{

// Page 38: the finish of the faucet fixtures (FixtureType).
class frm01FaucetFixtures : public CodeOptionsPage
{
    Q_OBJECT

public:
    frm01FaucetFixtures();

    QList<QRadioButton*> optGrade;
};

} // namespace pages
