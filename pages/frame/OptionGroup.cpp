/*
 * Ties an option group to stored codes by position. selectCode checks the option at a code's place
 * in codes. chosenIndex and chosenCode read the selection back through the caller's trap, and
 * storeChosenCode writes the chosen code into the record.
 */
#include "pages/frame/OptionGroup.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QRadioButton>

#include <algorithm>

namespace pages
{

QRadioButton* selectCode(const QList<QRadioButton*>& options, std::span<const int> codes, int code,
                         bool focus)
{
    const auto place = std::find(codes.begin(), codes.end(), code);
    const qsizetype index = place - codes.begin();
    // A code absent from codes, or a code whose place lies past the last option, selects nothing
    // and returns null.
    if (place == codes.end() || index >= options.size()) return nullptr;
    QRadioButton* option = options[index];
    option->setChecked(true);
    if (focus) option->setFocus();
    return option;
}

std::optional<int> chosenIndex(vb::Trap& trap, const QList<QRadioButton*>& options)
{
    // Starts at -1, so a read that never assigns inside the trap also counts as no choice.
    vb::Integer index = -1;
    trap([&] { index = GetSelectedOption(options); });
    if (index < 0) return std::nullopt;
    return int(index);
}

std::optional<int> chosenCode(vb::Trap& trap, const QList<QRadioButton*>& options, std::span<const int> codes)
{
    const std::optional<int> index = chosenIndex(trap, options);
    if (!index || std::size_t(*index) >= codes.size()) return std::nullopt;
    return codes[*index];
}

void storeChosenCode(vb::Trap& trap, const QList<QRadioButton*>& options, std::span<const int> codes,
                     void (clsHomeData::*set)(vb::Integer))
{
    storeChosenCode(trap, options, codes, [set](int code) { (HomeData().*set)(code); });
}

} // namespace pages
