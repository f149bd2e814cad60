#pragma once

#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/Trap.h"
#include "shell/basGlobalVariables.h"

#include <QLineEdit>
#include <QVariant>

namespace pages
{

// Writes the figure typed into a box. A text that still reads as the stored figure leaves it as it
// is, so the stored value as shown stays exact (its text has only seven digits).
inline void storeTypedFigure(vb::Trap& trap, const QLineEdit* box, float (clsHomeData::*get)() const,
                             void (clsHomeData::*set)(float))
{
    trap([&] {
        const QString text = box->text();
        if (text != vb::CStr((HomeData().*get)())) (HomeData().*set)(vb::CSng(QVariant(text)));
    });
}

} // namespace pages
