#pragma once

#include "runtime/vb/Integer.h"
#include "runtime/vb/Trap.h"

#include <QList>

#include <optional>
#include <span>

class QRadioButton;
class clsHomeData;

namespace pages
{

// An option group showing a stored answer: the option at a place in the group stands for the
// code at the same place in codes. Selecting an option runs its Click, as the user's choice does.

// Selects the option of a stored code and, when asked, gives it the focus; a code no option
// stands for selects nothing. Returns the option selected, if any.
QRadioButton* selectCode(const QList<QRadioButton*>& options, std::span<const int> codes, int code,
                         bool focus = false);

// The place of the chosen option, read through the trap; nothing while none is chosen.
std::optional<int> chosenIndex(vb::Trap& trap, const QList<QRadioButton*>& options);

// The code of the chosen option, read through the trap; nothing while none is chosen.
std::optional<int> chosenCode(vb::Trap& trap, const QList<QRadioButton*>& options,
                              std::span<const int> codes);

// Stores the code of the chosen option through the trap; with none chosen nothing is stored.
template <typename Set>
void storeChosenCode(vb::Trap& trap, const QList<QRadioButton*>& options, std::span<const int> codes, Set set)
{
    if (const std::optional<int> code = chosenCode(trap, options, codes)) trap([&] { set(*code); });
}
// The same into a field of the record.
void storeChosenCode(vb::Trap& trap, const QList<QRadioButton*>& options, std::span<const int> codes,
                     void (clsHomeData::*set)(vb::Integer));

// A Yes/No group: the first option is Yes.
inline constexpr int kYesNoCodes[] = {1, 0};

inline QRadioButton* selectYesNo(const QList<QRadioButton*>& options, bool value, bool focus = false)
{
    return selectCode(options, kYesNoCodes, value ? 1 : 0, focus);
}

// Yes or No as chosen, read through the trap; nothing while neither is chosen.
inline std::optional<bool> chosenYesNo(vb::Trap& trap, const QList<QRadioButton*>& options)
{
    const std::optional<int> code = chosenCode(trap, options, kYesNoCodes);
    if (!code) return std::nullopt;
    return *code != 0;
}

template <typename Set> void storeYesNo(vb::Trap& trap, const QList<QRadioButton*>& options, Set set)
{
    storeChosenCode(trap, options, kYesNoCodes, [&](int code) { set(code != 0); });
}

} // namespace pages
