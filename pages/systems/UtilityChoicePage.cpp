/*
 * Builds a two-option utility question from a Design: a frame holding a question label and two
 * options, each option standing for the code at the same index in design.codes. Form_Activate
 * checks the option whose code matches the stored value read through design.get. CalcForm stores
 * the checked option's code through design.set. Clicks store immediately only when
 * design.storeOnClick is set.
 */
#include "pages/systems/UtilityChoicePage.h"

#include "pages/frame/OptionGroup.h"

#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

UtilityChoicePage::UtilityChoicePage(const Design& design)
    : InterviewPage(QString::fromUtf16(design.className), QString::fromUtf16(design.title)), m_design(design)
{
    m_frame = addFrame(QString::fromUtf16(design.frameName), 1440, 960, 7440, 1560);
    // The question label is always named "Label1", whatever the Design says.
    m_question = addLabel(QStringLiteral("Label1"), QString::fromUtf16(design.question), 0, 0, 7440, 400,
                          true, m_frame);
    m_options = addOptions(QString::fromUtf16(design.optionName),
                           {QString::fromUtf16(design.captions[0]), QString::fromUtf16(design.captions[1])},
                           m_frame, 720, 600, 3000, 375, 0, 540);
    // Without storeOnClick, no click handler is attached, so clicking an option stores nothing by
    // itself.
    if (design.storeOnClick) {
        for (QRadioButton* option : m_options)
            onClick(option, [this] { CalcForm(); });
    }
}

void UtilityChoicePage::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(m_question, QuestionLabel);
    for (QRadioButton* option : m_options)
        InitOptionButton(option);
}

void UtilityChoicePage::Form_Activate()
{
    m_frame->show();
    // The value read through design.get is matched against design.codes; codes[0] checks the first
    // caption's option.
    selectCode(m_options, m_design.codes, (HomeData().*m_design.get)(), true);
}

void UtilityChoicePage::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    storeChosenCode(trap, m_options, m_design.codes, m_design.set);
}

} // namespace pages
