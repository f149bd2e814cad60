#pragma once

#include "pages/frame/CeilingHeightPage.h"

namespace pages
{

// Page 24: the ceiling height of the basement.
class frm01BasementHeight : public CeilingHeightPage
{
    Q_OBJECT

public:
    frm01BasementHeight();
};

} // namespace pages
