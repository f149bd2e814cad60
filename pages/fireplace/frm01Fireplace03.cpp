/*
 * Asks whether the fireplace facing and hearth are brick or stone, and stores the choice in the
 * home record each time an option is clicked. Form_Activate shows the options and selects the
 * stored face.
 */
#include "pages/fireplace/frm01Fireplace03.h"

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

// Brick sits at index 0 and Stone at 1, as the captions run.
constexpr int kFaces[] = {estimate::kBrickFace, estimate::kStoneFace};

// Design caption of the title: the doubled ampersand shows as one.
QString designCaption(const QString& caption)
{
    // The title "Fireplace Facing && Hearth" becomes "Fireplace Facing & Hearth".
    return QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}
} // namespace

frm01Fireplace03::frm01Fireplace03()
    : QuestionPage(QStringLiteral("frm01Fireplace03"),
                   designCaption(QStringLiteral("Fireplace Facing && Hearth")))
{
    Label1 =
        addLabel(QStringLiteral("Label1"),
                 QStringLiteral("Choose which material you want to use for the facing and hearth of your "
                                "fireplace."),
                 1440, 960, 7440, 840);
    // The group is given no question label or text, because Label1 above carries the statement;
    // the returned label is not kept.
    const Question face =
        addQuestion(QStringLiteral("fraStyle"), 2040, QString(), QString(), QStringLiteral("optStyle"),
                    {QStringLiteral("Brick"), QStringLiteral("Stone")});
    fraStyle = face.frame;
    optStyle = face.options;
    onClicks(optStyle, [this](int) { CalcForm(); });
}

void frm01Fireplace03::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(Label1, StatementLabel);
    for (QRadioButton* option : optStyle)
        InitOptionButton(option);
}

void frm01Fireplace03::Form_Activate()
{
    fraStyle->show();
    selectCode(optStyle, kFaces, HomeData().FireplaceFace(), true);
}

void frm01Fireplace03::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    storeChosenCode(trap, optStyle, kFaces, &clsHomeData::setFireplaceFace);
}

} // namespace pages
