/*
 * Styles the program's pages and their controls, and guards what the user may enter into numeric
 * text boxes. The Init functions set the current step, throw when given no widget, and apply Arial
 * (substituted once per run when it is missing), a point size, a weight and a colour; InitForm
 * also places the current page in the main window. InstallKeyFilter attaches an EntryGuard child
 * to a line edit. The guard holds the entry limit and judges typed, pasted, dropped and committed
 * text through a KeyFilter, which FilterAccepts applies one character at a time. ReadTypedNumber
 * reads the numbers such boxes hold, and FormatCurrencyColumn shows amounts in aligned columns.
 */
#include "shell/basStyleControl.h"

#include "runtime/com/LateBound.h"
#include "runtime/forms/Twips.h"
#include "runtime/vb/Format.h"
#include "runtime/vb/VbError.h"
#include "shell/basGlobalVariables.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace
{

// A text box's own limit when nothing else limits it.
constexpr int MaxTextLength = 32767;
// &H800000: the pages' dark blue.
const QColor PageBlue(0x00, 0x00, 0x80);

// Checks only once per run: when Arial is not installed, the listed fonts that are installed
// become its substitutes, so every font set to Arial here finds a face.
void substituteArial()
{
    static bool done = false;
    if (done) return;
    done = true;
    if (QFontDatabase::families().contains(u"Arial"_s, Qt::CaseInsensitive)) return;
    QStringList present;
    for (const QString& family : {u"Liberation Sans"_s, u"Arimo"_s, u"Nimbus Sans"_s, u"DejaVu Sans"_s,
                                  u"FreeSans"_s, u"Noto Sans"_s})
        if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) present << family;
    // When none of the listed families is present, no substitution is registered and Qt's own font
    // matching decides.
    if (!present.isEmpty()) QFont::insertSubstitutions(u"Arial"_s, present);
}

// Always sets the family to Arial; a point size of 0 or less keeps the widget's size, and an empty
// bold keeps its weight.
void setFont(QWidget* target, int pointSize, std::optional<bool> bold)
{
    QFont font = target->font();
    substituteArial();
    font.setFamily(u"Arial"_s);
    if (pointSize > 0) font.setPointSize(pointSize);
    if (bold) font.setBold(*bold);
    target->setFont(font);
}

// Window text, text and button text all take the colour, so labels, edits and buttons show it
// alike.
void setForeColor(QWidget* target, const QColor& color)
{
    QPalette palette = target->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    target->setPalette(palette);
}

// &H80000008: the system's window-text colour.
QColor windowTextColor()
{
    return QApplication::palette().color(QPalette::Text);
}

void require(const QWidget* target)
{
    if (!target) throw vb::VbError::objectNotSet();
}

// Guards what the user puts into a text box: a typed character the filter changes is
// swallowed, and pasted, dropped or middle-click text with any such character is refused as a
// whole; typing and pasting stop at the box's maximum length. Text the program puts into the
// box is never judged or cut, so a value shows whole and the filter holds whatever it shows.
class EntryGuard : public QObject
{
public:
    // The guard is a child of the box, so it is deleted with the box; its object name is how
    // guardOf finds it again.
    EntryGuard(KeyFilter filter, QLineEdit* edit, int limit)
        : QObject(edit), m_filter(filter), m_edit(edit), m_limit(limit)
    {
        setObjectName(u"EntryGuard"_s);
        edit->installEventFilter(this);
        // Numeric entries need no composed input; what an input method commits is filtered too.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    int limit() const { return m_limit; }

    // Whether text may take the place of the selection (or go in at the caret).
    bool accepts(const QString& text) const
    {
        if (!FilterAccepts(m_filter, text)) return false;
        // Counts what remains once the selection is replaced. Example: with a limit of 5 and text
        // "1234" with "34" selected, 2 characters are kept, so "567" (2+3=5) is accepted and
        // "5678" is not.
        const qsizetype kept = m_edit->text().size() - m_edit->selectedText().size();
        return text.isEmpty() || kept + text.size() <= m_limit;
    }

    void paste(const QString& text)
    {
        if (accepts(text)) m_edit->insert(text);
    }

protected:
    // Returning true keeps an event from the box; returning false lets the box handle it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return refusesDrop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QClipboard* clipboard = QGuiApplication::clipboard();
            // Only a middle click released inside the box, on a system with a selection clipboard,
            // is taken over; every other release reaches the box.
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
                !m_edit->rect().contains(mouse->position().toPoint()))
                return false;
            // Deselecting first makes the text go in at the caret rather than over a selection,
            // and returning true stops the box from pasting it unfiltered.
            m_edit->deselect();
            paste(clipboard->text(QClipboard::Selection));
            return true;
        }
        case QEvent::InputMethod:
            return !accepts(static_cast<QInputMethodEvent*>(event)->commitString());
        default:
            return false;
        }
    }

private:
    bool keyPress(QKeyEvent* key)
    {
        if (key->matches(QKeySequence::Paste)) {
            paste(QGuiApplication::clipboard()->text());
            return true;
        }
        // Other shortcuts (copy, cut, undo, select all) and keys without a character go their own way.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        // Only printable characters are judged, so editing keys reach the box even when the filter
        // would refuse them.
        QString typed;
        for (QChar c : key->text()) {
            const char16_t code = c.unicode();
            if (code >= 0x20 && code != 0x7f) typed += c; // not Enter, Tab, Esc, Backspace, Delete
        }
        // A key with no printable character passes; a key whose characters the filter or the limit
        // refuses is swallowed.
        return !typed.isEmpty() && !accepts(typed);
    }

    // The box's own menu, whose Paste goes through the filter.
    void contextMenu(QPoint globalPos)
    {
        QMenu* menu = m_edit->createStandardContextMenu();
        const QString clipboard = QGuiApplication::clipboard()->text();
        // Only an action whose connection to the box's paste can be removed, in either connection
        // style, is rewired; every other action keeps its own behaviour.
        for (QAction* action : menu->actions()) {
            // The menu's Paste is the action wired to the box's paste.
            if (!QObject::disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste())) &&
                !QObject::disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste))
                continue;
            action->setObjectName(u"edit-paste"_s);
            QObject::connect(action, &QAction::triggered, this,
                             [this] { paste(QGuiApplication::clipboard()->text()); });
            // A Paste that the box had disabled stays disabled; otherwise it is enabled only when
            // the current clipboard text would be accepted.
            action->setEnabled(action->isEnabled() && accepts(clipboard));
        }
        // The menu deletes itself once closed, because popup returns at once.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(globalPos);
    }

    bool refusesDrop(QDropEvent* drop) const
    {
        // Text moved within the box is the box's own.
        if (drop->source() == m_edit || !drop->mimeData()->hasText()) return false;
        const QString text = drop->mimeData()->text();
        // Unlike accepts, this length check counts the box's whole current text, selection
        // included. A refused drop is ignored and consumed, so the box never inserts it.
        if (FilterAccepts(m_filter, text) && m_edit->text().size() + text.size() <= m_limit) return false;
        drop->ignore();
        return true;
    }

    KeyFilter m_filter;
    QLineEdit* m_edit;
    int m_limit;
};

// Only a direct child named "EntryGuard" that really is an EntryGuard counts; a null box has none.
EntryGuard* guardOf(const QLineEdit* edit)
{
    return edit ? dynamic_cast<EntryGuard*>(
                      edit->findChild<QObject*>(u"EntryGuard"_s, Qt::FindDirectChildrenOnly))
                : nullptr;
}

} // namespace

QFont StyleFont(int pointSize, bool bold)
{
    substituteArial();
    QFont font(u"Arial"_s, pointSize);
    font.setBold(bold);
    return font;
}

void InitForm()
{
    g_CurrentStep = u"Initialize Form"_s;
    QWidget* page = g_CurrentForm.data();
    require(page);
    frmMain* main = g_frmMain.data();
    require(main);
    main->adoptPage(page);
    // A page that was never resized takes its size hint first, so the centring below uses a real
    // width.
    if (!page->testAttribute(Qt::WA_Resized)) page->adjustSize();
    // Centred across the main window's page area at its top; a page wider than that area gets a
    // negative x.
    page->move((main->pageArea()->width() - page->width()) / 2, 0);
    // Every page except the welcome page must have a cmdNavigation button; without one an error is
    // thrown after the page has already been placed.
    if (g_CurrentFormID != vb::Integer(1)) {
        QWidget* navigation = page->findChild<QWidget*>(u"cmdNavigation"_s);
        if (!navigation) throw vb::VbError::noSuchMember();
        com::setProperty(navigation, u"ShowFocus"_s, true);
    }
}

void InitLabel(QWidget* Target, vb::Integer Style)
{
    g_CurrentStep = u"Initialize Label"_s;
    require(Target);
    struct LabelStyle {
        int16_t style;
        bool bold;
        int pointSize;
        int leftTwips; // -1: unchanged
        int topTwips;
    };
    // Sizes are in points and positions in twips, where -1 keeps that coordinate. Example: a
    // PageTitleLabel moves to 720 twips left and 260 twips down, converted by twipsToPixels.
    static constexpr LabelStyle styles[] = {
        {PageTitleLabel, true, 18, 720, 260},  {QuestionLabel, false, 12, -1, -1},
        {StatementLabel, false, 12, 1440, -1}, {EmphasisLabel, true, 12, 1440, -1},
        {DataLabel, true, 12, -1, -1},         {SmallPrintLabel, false, 10, -1, -1},
    };
    for (const LabelStyle& s : styles) {
        if (s.style != Style.value()) continue;
        setFont(Target, s.pointSize, s.bold);
        setForeColor(Target, PageBlue);
        QPoint pos = Target->pos();
        if (s.leftTwips >= 0) pos.setX(forms::twipsToPixels(s.leftTwips));
        if (s.topTwips >= 0) pos.setY(forms::twipsToPixels(s.topTwips));
        Target->move(pos);
        if (s.style == PageTitleLabel) {
            // The title is left-aligned.
            if (auto* label = qobject_cast<QLabel*>(Target))
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return;
    }
    // A style that is not in the table gets only Arial, keeping its size, weight and colour.
    setFont(Target, 0, std::nullopt);
}

void InitOptionButton(QWidget* Target)
{
    g_CurrentStep = u"Initialize Option Button"_s;
    require(Target);
    setFont(Target, 12, std::nullopt);
    setForeColor(Target, PageBlue);
}

void InitTextBox(QWidget* Target)
{
    g_CurrentStep = u"Initialize Text Box"_s;
    require(Target);
    setFont(Target, 12, true);
    setForeColor(Target, windowTextColor());
}

void InitComboBox(QWidget* Target)
{
    g_CurrentStep = u"Initialize Combo Box"_s;
    require(Target);
    // A drop-down list: the user picks, never types.
    if (auto* combo = qobject_cast<QComboBox*>(Target)) combo->setEditable(false);
    setFont(Target, 12, true);
    setForeColor(Target, windowTextColor());
}

QVariant FilterNumericKey(vb::Integer KeyAscii)
{
    const int16_t key = KeyAscii.value();
    // Digits and 8 (Backspace) come back as themselves; any other key comes back as 1, which
    // FilterAccepts treats as a refusal.
    if ((key >= '0' && key <= '9') || key == 8) return QVariant(int(key));
    return QVariant(1);
}

QVariant FilterDecimalKey(vb::Integer KeyAscii)
{
    // Allows digits, Backspace and '.', with no limit on how many points are typed.
    if (KeyAscii.value() == '.') return QVariant(int('.'));
    return FilterNumericKey(KeyAscii);
}

bool FilterAccepts(KeyFilter Filter, const QString& text)
{
    for (QChar c : text) {
        const char16_t code = c.unicode();
        // Codes above 0x7fff would turn negative as a 16-bit key, so they are refused before the
        // call. A character passes only if the filter returns it unchanged: with FilterDecimalKey
        // "12.5" passes, but with FilterNumericKey its '.' comes back as 1 and the text is
        // refused. Empty text passes.
        if (code > 0x7fff) return false;
        if (Filter(vb::Integer(static_cast<int16_t>(code))).toInt() != code) return false;
    }
    return true;
}

std::optional<double> ReadTypedNumber(const QString& text)
{
    // Takes an optional leading '-', digits and at most one point, with at least one digit: "-.5"
    // reads as -0.5, while "", "-", "." and "1,000" give nothing.
    const bool negative = text.startsWith(u'-');
    bool digit = false, point = false, large = false;
    std::string plain;
    plain.reserve(size_t(text.size()));
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digit = true;
            // Records a nonzero digit before the point, which tells an overflow apart from an
            // underflow below.
            large = large || (!point && c != u'0');
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
        plain += char(c);
    }
    if (!digit) return std::nullopt;
    // Digits and a point only, read without the locale.
    double value = 0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    // A value outside double's range becomes infinity when its integer part has a nonzero digit
    // and 0 otherwise; for example, a point followed by 400 zeros and a 1 reads as 0.
    if (error == std::errc::result_out_of_range)
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return negative ? -value : value;
}

void InstallKeyFilter(QLineEdit* Target, KeyFilter Filter)
{
    require(Target);
    if (!Filter) return;
    // The box's maximum length becomes the guard's, which limits typing only.
    const int limit = MaxEntryLength(Target);
    delete guardOf(Target);
    new EntryGuard(Filter, Target, limit);
    // The box's own maximum is raised to 32767, so text the program sets is never cut and only the
    // guard limits the user.
    if (Target->maxLength() != MaxTextLength) {
        // Setting the length sets the text again, which moves the caret to the end.
        const int caret = Target->cursorPosition();
        Target->setMaxLength(MaxTextLength);
        Target->setCursorPosition(caret);
    }
}

int MaxEntryLength(const QLineEdit* Target)
{
    // A guarded box reports the guard's limit, an unguarded box its own maximum length, and a null
    // box 0.
    if (const EntryGuard* guard = guardOf(Target)) return guard->limit();
    return Target ? Target->maxLength() : 0;
}

QString FormatCurrencyColumn(int32_t Amount)
{
    struct Band {
        int32_t above;
        const char16_t* pattern;
    };
    // The first band the amount is above picks a pattern whose leading spaces keep the column
    // aligned; amounts of 9 and below, negatives included, take the last pattern through its
    // sentinel. Example: 1234 is not above 9999 but is above 999, so it gets "$  #,##0.00".
    static constexpr Band bands[] = {
        {99999, u"$###,##0.00"}, {9999, u"$ ##,##0.00"},
        {999, u"$  #,##0.00"},   {99, u"$    ##0.00"},
        {9, u"$     #0.00"},     {std::numeric_limits<int32_t>::min(), u"$      0.00"},
    };
    for (const Band& band : bands)
        if (Amount > band.above || band.above == std::numeric_limits<int32_t>::min())
            return vb::Format(double(Amount), QString::fromUtf16(band.pattern));
    return {};
}
