/*
 * Lays out one caption and one value label for each cost group, then fills the values from the
 * home record each time the page is shown. Groups fill the left column first, eleven rows down,
 * and then the right one. The value labels are found again by the name they were given here, so
 * the layout and the filling have to agree on each group's value label name.
 */
#include "results/frm10Totals.h"

#include "results/CostGroups.h"
#include "results/TableLabel.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>

namespace results
{

namespace
{

// Two columns of eleven rows, 480 twips apart from the top of the first.
constexpr int kRowsPerColumn = 11;
// Row i is placed at kFirstTop + (i % 11) * kRowStep in column i / 11; for example, group 13 goes
// in the right column at 960 + 2 * 480 = 1920.
constexpr int kFirstTop = 960;
constexpr int kRowStep = 480;
constexpr int kRowHeight = 375;
struct Column {
    int captionLeft, captionWidth, valueLeft, valueWidth;
};
constexpr Column kColumns[] = {{960, 2880, 3960, 1440}, {5640, 2040, 7740, 1440}};

// The font is always bold; only its point size differs between captions and values.
void styleBreakoutLabel(QLabel* label, qreal pointSize)
{
    QFont font = StyleFont(12, true);
    font.setPointSizeF(pointSize);
    styleTableLabel(label, font);
}

} // namespace

frm10Totals::frm10Totals() : InterviewPage(QStringLiteral("frm10Totals"), QStringLiteral("Cost Breakouts"))
{
    // Back and Navigation leave without CalcForm; nothing is validated.
    m_moves.calcOnBack = false;
    m_moves.calcOnNavigation = false;
    m_moves.validate = false;

    const auto& groups = costGroups();
    for (int i = 0; i < int(groups.size()); ++i) {
        const Column& col = kColumns[i / kRowsPerColumn];
        const int top = kFirstTop + (i % kRowsPerColumn) * kRowStep;
        const QString valueName = QString::fromUtf16(groups[i].valueLabel);
        QLabel* caption = addLabel(valueName + QStringLiteral("Caption"), groups[i].captionText(),
                                   col.captionLeft, top, col.captionWidth, kRowHeight);
        styleBreakoutLabel(caption, 12);
        QLabel* value =
            addLabel(valueName, QStringLiteral("$"), col.valueLeft, top, col.valueWidth, kRowHeight);
        // Values are slightly smaller than captions and read "$" until Form_Activate writes the
        // amount.
        styleBreakoutLabel(value, 9.75);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frm10Totals::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
}

void frm10Totals::Form_Activate()
{
    const clsHomeData& home = HomeData();
    for (const CostGroup& group : costGroups()) {
        // A value label that is not found, or is not a QLabel, is skipped, and its formatted
        // amount is discarded.
        const QString text = formatBreakout(group.amount(home));
        if (auto* label = qobject_cast<QLabel*>(currentControl(QString::fromUtf16(group.valueLabel))))
            label->setText(text);
    }
    focusCurrent(QStringLiteral("cmdContinue"));
}

} // namespace results
