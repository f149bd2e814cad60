#pragma once

class QFont;
class QLabel;

namespace results
{

// A label of a result page's table: dark blue on white, on one line, in the font given.
void styleTableLabel(QLabel* label, const QFont& font);

} // namespace results
