#pragma once

#include "pages/frame/QuestionPage.h"

namespace pages
{

// Page 2: the driveway surface (DrivewayTreatment).
class frm01Driveway : public CodeOptionsPage
{
    Q_OBJECT

public:
    frm01Driveway();

    QList<QRadioButton*> optDriveway;
};

} // namespace pages
