#pragma once

#include "pages/frame/QuestionPage.h"

namespace pages
{

// A ceiling height of 8, 9 or 10 feet, stored at once in one field of the record.
class CeilingHeightPage : public CodeOptionsPage
{
    Q_OBJECT

public:
    CeilingHeightPage(const QString& className, const QString& title, const QString& statement,
                      Member height);

    QList<QRadioButton*> optHeight;
};

} // namespace pages
