/*
 * Button widget that keeps its properties in members and publishes them through setters, a
 * property bag and PropertyChanged signals. Most setters go through storeProperty. It stores the
 * value, runs an optional follow-up such as a style preset, colour derivation or access key, then
 * repaints and emits. InitProperties and ReadProperties fill the members with redraw suspended,
 * using typed bag reads that fall back to defaults, and WriteProperties writes the members with
 * the same defaults. Default-button display follows focus within the button's window, with an
 * Enter shortcut in user mode, and the caption's & sets an Alt access key.
 */
#include "controls/Lustrel.h"

#include "controls/Skip.h"
#include "controls/frmAbout.h"
#include "controls/modColors.h"
#include "controls/modLustrine.h"
#include "runtime/com/PropertyBag.h"
#include "runtime/vb/VbError.h"

#include <QApplication>
#include <QShortcut>

#include <atomic>
#include <limits>

namespace ombLustrel
{

namespace
{

// Live buttons: each constructor adds one, each destructor removes one, and instanceCount reads
// the total.
std::atomic<int> g_instances{0};

// Shared by all buttons; while it is empty, About shows frmAbout.
std::function<void(QWidget*)>& aboutBoxHandler()
{
    static std::function<void(QWidget*)> handler;
    return handler;
}

// Typed reads of stored values: a value of the wrong type or out of range gives the default.
bool isNumber(const QVariant& v)
{
    // Bool counts as a number here, so readString turns a stored bool into text.
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

std::optional<qlonglong> numberOf(const QVariant& v)
{
    // A bool becomes -1 for true and 0 for false.
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    if (isNumber(v)) {
        // Numbers are rounded to the nearest whole value, with halves going to even under the
        // default rounding mode: 2.5 gives 2 and 3.5 gives 4. Values beyond about ±9.2e18 give
        // nothing rather than overflowing qlonglong.
        const double d = v.toDouble();
        if (d < -9.2e18 || d > 9.2e18) return std::nullopt;
        return static_cast<qlonglong>(std::nearbyint(d));
    }
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const QString text = v.toString().trimmed();
        qlonglong n = 0;
        // Text may be decimal, or hexadecimal after a case-insensitive &H prefix. Examples: "&Hff"
        // gives 255, " 42 " gives 42, and "4.2" gives nothing.
        if (text.startsWith(u"&H", Qt::CaseInsensitive))
            n = text.mid(2).toLongLong(&ok, 16);
        else
            n = text.toLongLong(&ok);
        if (ok) return n;
    }
    return std::nullopt;
}

// Falls back to the default unless the value fits in 32 bits signed. Example: "&H80000000" is
// 2147483648, so it gives the default.
int readLong(const com::PropertyBag& bag, const QString& key, int defaultValue)
{
    const auto n = numberOf(bag.ReadProperty(key, defaultValue));
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int>(*n);
}

// Accepts the 16-bit range only; for example, 40000 gives the default.
int readInteger(const com::PropertyBag& bag, const QString& key, int defaultValue)
{
    const auto n = numberOf(bag.ReadProperty(key, defaultValue));
    if (!n || *n < -32768 || *n > 32767) return defaultValue;
    return static_cast<int>(*n);
}

// Accepts both the signed and the unsigned 32-bit form of a colour, from -2147483648 up to
// 0xFFFFFFFF, before casting to OleColor.
com::OleColor readColor(const com::PropertyBag& bag, const QString& key, com::OleColor defaultValue)
{
    const auto n = numberOf(bag.ReadProperty(key, defaultValue));
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > 0xFFFFFFFFll) return defaultValue;
    return static_cast<com::OleColor>(*n);
}

// "True" and "False" in any case are read as text. Other strings must parse as numbers, where any
// non-zero value is true; anything else keeps the default.
bool readBool(const com::PropertyBag& bag, const QString& key, bool defaultValue)
{
    const QVariant v = bag.ReadProperty(key, defaultValue);
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    }
    const auto n = numberOf(v);
    return n ? *n != 0 : defaultValue;
}

// Only text or a number is taken, and a number is returned as its text.
QString readString(const com::PropertyBag& bag, const QString& key, const QString& defaultValue)
{
    const QVariant v = bag.ReadProperty(key, defaultValue);
    if (v.metaType().id() == QMetaType::QString) return v.toString();
    if (isNumber(v)) return v.toString();
    return defaultValue;
}

// A value that is not a picture gives an empty picture, not an error.
com::StdPicture readPicture(const com::PropertyBag& bag, const QString& key)
{
    const auto picture = com::StdPicture::fromVariant(bag.ReadProperty(key));
    return picture ? *picture : com::StdPicture();
}

// A stored font is used whole; a non-empty string only replaces the family of the default font.
QFont readFont(const com::PropertyBag& bag, const QString& key, const QFont& defaultValue)
{
    const QVariant v = bag.ReadProperty(key);
    if (v.metaType().id() == QMetaType::QFont) return v.value<QFont>();
    if (v.metaType().id() == QMetaType::QString && !v.toString().isEmpty()) {
        QFont f = defaultValue;
        f.setFamily(v.toString());
        return f;
    }
    return defaultValue;
}

struct CursorEntry {
    int pointer;
    Qt::CursorShape shape;
};

// ombMousePointerConstants -> pointer shape.
constexpr CursorEntry kCursors[] = {
    {Lustrel::ombArrow, Qt::ArrowCursor},         {Lustrel::ombCrossHair, Qt::CrossCursor},
    {Lustrel::ombIBeam, Qt::IBeamCursor},         {Lustrel::ombIconPointer, Qt::ArrowCursor},
    {Lustrel::ombSizePointer, Qt::SizeAllCursor}, {Lustrel::ombSizeNESW, Qt::SizeBDiagCursor},
    {Lustrel::ombSizeNW, Qt::SizeVerCursor},      {Lustrel::ombSizeNWSE, Qt::SizeFDiagCursor},
    {Lustrel::ombSizeWE, Qt::SizeHorCursor},      {Lustrel::ombUpArrow, Qt::UpArrowCursor},
    {Lustrel::ombHourglass, Qt::WaitCursor},      {Lustrel::ombNoDrop, Qt::ForbiddenCursor},
    {Lustrel::ombArrowHourglass, Qt::BusyCursor}, {Lustrel::ombArrowQuestion, Qt::WhatsThisCursor},
    {Lustrel::ombSizeAll, Qt::SizeAllCursor},
};

} // namespace

// Redraw starts suspended and stays so until InitProperties or ReadProperties clears it. Mouse
// tracking delivers moves without a pressed button. Focus changes are followed only when a
// QApplication exists, and the connection is kept so the destructor can drop it.
Lustrel::Lustrel(QWidget* parent) : QWidget(parent)
{
    ++g_instances;
    m_redrawSuspended = true;
    m_state = StateUp;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover, false);
    setProperty("Tag", QString());
    resize(97, 33);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        m_focusChanges = connect(app, &QApplication::focusChanged, this, &Lustrel::onFocusChanged);
}

Lustrel::~Lustrel()
{
    disconnect(m_focusChanges);
    --g_instances;
}

int Lustrel::instanceCount()
{
    return g_instances.load();
}

// An empty handler brings back frmAbout.
void Lustrel::setAboutBoxHandler(std::function<void(QWidget*)> handler)
{
    aboutBoxHandler() = std::move(handler);
}

// An installed handler replaces the box; otherwise frmAbout runs modally over the button's window.
void Lustrel::About()
{
    if (aboutBoxHandler()) {
        aboutBoxHandler()(this);
        return;
    }
    frmAbout box(window());
    box.exec();
}

// Forces one Redraw of the current state even while redraw is suspended, then restores the flag as
// it was.
void Lustrel::Refresh()
{
    const bool suspended = m_redrawSuspended;
    m_redrawSuspended = false;
    Redraw(m_state);
    m_redrawSuspended = suspended;
}

void Lustrel::changed(const QString& key)
{
    emit PropertyChanged(key);
}

// std::type_identity_t deduces T from member alone, so a uint argument converts to the member's
// type. The order is store, follow-up, repaint, then PropertyChanged, so listeners see the derived
// and repainted state.
template <typename T>
void Lustrel::storeProperty(T& member, std::type_identity_t<T> value, const QString& key,
                            void (Lustrel::*then)())
{
    member = std::move(value);
    if (then) (this->*then)();
    repaintNow();
    changed(key);
}

// internalWinId is 0 while no native window has been made for the widget.
qlonglong Lustrel::hwnd() const
{
    return static_cast<qlonglong>(internalWinId());
}

QFont Lustrel::ambientFont() const
{
    // The parent's font, or the application font when the button has no parent.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// The object name, or "Lustrel" when it has none; WriteProperties compares Caption with this
// value.
QString Lustrel::defaultCaption() const
{
    return objectName().isEmpty() ? QStringLiteral("Lustrel") : objectName();
}

com::OleColor Lustrel::ambientBackColor() const
{
    // Uses the colour of the parent's own background role; without a parent, the application
    // palette's Window colour.
    const QWidget* container = parentWidget();
    const QPalette palette = container ? container->palette() : QApplication::palette();
    return com::fromQColor(palette.color(container ? container->backgroundRole() : QPalette::Window));
}

void Lustrel::setAlignment(int value)
{
    storeProperty(m_alignment, value, QStringLiteral("Alignment"));
}

void Lustrel::setBorderColor(uint value)
{
    storeProperty(m_borderColor, value, QStringLiteral("BorderColor"));
}

// Unlike the storeProperty setters, this also records the value as the container's default, which
// ambientDisplayAsDefault falls back to. It adds or drops the Enter shortcut before repainting.
void Lustrel::setDefault(bool value)
{
    m_default = value;
    m_containerDefault = value;
    changed(QStringLiteral("Default"));
    updateDefaultShortcut();
    repaintNow();
}

void Lustrel::setDropShadow(bool value)
{
    storeProperty(m_dropShadow, value, QStringLiteral("DropShadow"));
}

void Lustrel::setMaskcolor(uint value)
{
    storeProperty(m_maskColor, value, QStringLiteral("MaskColor"));
}

// A value that is not a picture throws before anything changes.
void Lustrel::setMouseIcon(const QVariant& value)
{
    const auto picture = com::StdPicture::fromVariant(value);
    if (!picture) throw vb::VbError::typeMismatch(QStringLiteral("MouseIcon"));
    m_mouseIcon = *picture;
    applyMousePointer();
    changed(QStringLiteral("MouseIcon"));
}

void Lustrel::setMousePointer(int value)
{
    m_mousePointer = value;
    applyMousePointer();
    changed(QStringLiteral("MousePointer"));
}

// ombCustom uses MouseIcon's image, or an arrow when there is no icon. Other values go through
// kCursors, where ombIconPointer shares the arrow and ombSizeAll shares the size-all shape. An
// unknown value unsets the cursor, so the parent's cursor shows.
void Lustrel::applyMousePointer()
{
    if (m_mousePointer == ombCustom) {
        if (!m_mouseIcon.isNone())
            setCursor(QCursor(QPixmap::fromImage(m_mouseIcon.image())));
        else
            setCursor(Qt::ArrowCursor);
        return;
    }
    for (const CursorEntry& entry : kCursors) {
        if (entry.pointer == m_mousePointer) {
            setCursor(entry.shape);
            return;
        }
    }
    unsetCursor();
}

void Lustrel::setPictureAlignment(int value)
{
    storeProperty(m_pictureAlignment, value, QStringLiteral("PictureAlignment"));
}

// Checks run in order. The value must be a picture, or a type mismatch is thrown. Its type must
// then be None, Bitmap or Icon, or an object-defined error is thrown with the property name as
// source. Only after both checks is it stored, repainted and announced.
void Lustrel::setPictureMember(com::StdPicture& member, const QVariant& value, const QString& name)
{
    const auto picture = com::StdPicture::fromVariant(value);
    if (!picture) throw vb::VbError::typeMismatch(name);
    if (picture->type() != com::StdPicture::None && picture->type() != com::StdPicture::Bitmap &&
        picture->type() != com::StdPicture::Icon)
        throw vb::VbError(
            vb::ErrObjectDefined,
            QStringLiteral("Picture, PictureOver, PictureDown, and PictureDisabled Properties must be "
                           "Bitmap or Icon."),
            name);
    storeProperty(member, *picture, name);
}

void Lustrel::setPicture(const QVariant& value)
{
    setPictureMember(m_picture, value, QStringLiteral("Picture"));
}

void Lustrel::setPictureDown(const QVariant& value)
{
    setPictureMember(m_pictureDown, value, QStringLiteral("PictureDown"));
}

void Lustrel::setPictureOver(const QVariant& value)
{
    setPictureMember(m_pictureOver, value, QStringLiteral("PictureOver"));
}

void Lustrel::setPictureDisabled(const QVariant& value)
{
    setPictureMember(m_pictureDisabled, value, QStringLiteral("PictureDisabled"));
}

void Lustrel::setPictureSpacing(int value)
{
    storeProperty(m_pictureSpacing, value, QStringLiteral("PictureSpacing"));
}

void Lustrel::setPictureStyle(int value)
{
    storeProperty(m_pictureStyle, value, QStringLiteral("PictureStyle"));
}

// Sets the layout direction but, unlike the storeProperty setters, does not repaint.
void Lustrel::setRightToLeft(bool value)
{
    m_rightToLeft = value;
    setLayoutDirection(value ? Qt::RightToLeft : Qt::LeftToRight);
    changed(QStringLiteral("RightToLeft"));
}

void Lustrel::setShowFocus(bool value)
{
    storeProperty(m_showFocus, value, QStringLiteral("ShowFocus"));
}

void Lustrel::setShowDefault(bool value)
{
    storeProperty(m_showDefault, value, QStringLiteral("ShowDefault"));
}

void Lustrel::setBorderStyle(int value)
{
    storeProperty(m_borderStyle, value, QStringLiteral("BorderStyle"));
}

namespace
{

struct StylePreset {
    int style;
    int borderStyle;
    bool showFocus;
    bool showDefault;
};

constexpr StylePreset kStylePresets[] = {
    {Lustrel::ombStyleStandard, Lustrel::ombBorderNone, true, true},
    {Lustrel::ombStyleActive, Lustrel::ombBorderNone, false, false},
    {Lustrel::ombStyleWin3x, Lustrel::ombBorderSingle, true, true},
};

} // namespace

// For a known style this overwrites BorderStyle, ShowFocus and ShowDefault; an unknown value
// leaves them as they are. storeProperty then announces only Style, not these three.
void Lustrel::applyStylePreset()
{
    for (const StylePreset& preset : kStylePresets) {
        if (preset.style == m_style) {
            m_borderStyle = preset.borderStyle;
            m_showFocus = preset.showFocus;
            m_showDefault = preset.showDefault;
        }
    }
}

void Lustrel::setStyle(int value)
{
    storeProperty(m_style, value, QStringLiteral("Style"), &Lustrel::applyStylePreset);
}

// A non-empty text marks the tip as the button's own for good. Setting it empty later keeps that
// mark, so toolTipToShow then shows the empty text.
void Lustrel::setToolTipText(const QString& value)
{
    m_toolTipText = value;
    if (!value.isEmpty()) m_ownToolTip = true;
    changed(QStringLiteral("ToolTipText"));
}

QString Lustrel::toolTipToShow() const
{
    if (m_ownToolTip) return m_toolTipText;
    // The container's text; a button whose container has none shows its stored text.
    return toolTip().isEmpty() ? m_toolTipText : toolTip();
}

void Lustrel::setUseMaskColor(bool value)
{
    storeProperty(m_useMaskColor, value, QStringLiteral("UseMaskColor"));
}

void Lustrel::setForeColor(uint value)
{
    storeProperty(m_foreColor, value, QStringLiteral("ForeColor"));
}

void Lustrel::setHighlightColor(uint value)
{
    storeProperty(m_highlightColor, value, QStringLiteral("HighlightColor"));
}

void Lustrel::setShadowColor(uint value)
{
    storeProperty(m_shadowColor, value, QStringLiteral("ShadowColor"));
}

void Lustrel::setDisabledColor(uint value)
{
    storeProperty(m_disabledColor, value, QStringLiteral("DisabledColor"));
}

// Disabling clears the focus and press flags and the shown default, and drops the Enter shortcut.
// Enabling restores none of these, so the default returns only when AmbientChanged or setDefault
// sets it again.
void Lustrel::setEnabledProperty(bool value)
{
    setEnabled(value);
    if (!value) {
        m_hasFocus = false;
        m_spacePressed = false;
        m_mousePressed = false;
        m_default = false;
        updateDefaultShortcut();
    }
    repaintNow();
    changed(QStringLiteral("Enabled"));
}

// CopyFont writes value into a copy of the current font, and that copy becomes the widget font.
void Lustrel::setFontProperty(const QFont& value)
{
    QFont target = font();
    modLustrine::CopyFont(value, target);
    setFont(target);
    repaintNow();
    changed(QStringLiteral("Font"));
}

// Shadow, border and highlight come from Get3DColors for the back colour; the disabled colour
// copies the shadow.
void Lustrel::derive3DColors()
{
    int32_t shadow = 0;
    int32_t border = 0;
    int32_t highlight = 0;
    modColors::Get3DColors(static_cast<int32_t>(m_backColor), shadow, border, highlight);
    m_shadowColor = static_cast<com::OleColor>(shadow);
    m_borderColor = static_cast<com::OleColor>(border);
    m_highlightColor = static_cast<com::OleColor>(highlight);
    m_disabledColor = m_shadowColor;
}

// A new back colour replaces all four 3D colours, but only BackColor is announced.
void Lustrel::setBackColor(uint value)
{
    storeProperty(m_backColor, value, QStringLiteral("BackColor"), &Lustrel::derive3DColors);
}

// Only the first & counts. m_accessKeyPos is the 1-based position of the marked character, or 0
// when there is none. Example: "e&xit" gives position 2, the text "exit" and Alt+X. "Save &" drops
// the & but gets no key.
void Lustrel::updateAccessKey()
{
    const qsizetype amp = m_caption.indexOf(u'&');
    QKeySequence key;
    if (amp < 0) {
        m_captionNoAmp = m_caption;
        m_accessKeyPos = 0;
    } else {
        m_accessKeyPos = static_cast<int>(amp) + 1;
        m_captionNoAmp = m_caption.left(amp) + m_caption.mid(amp + 1);
        if (amp + 1 < m_caption.size())
            key = QKeySequence::fromString(QStringLiteral("Alt+") + m_caption.mid(amp + 1, 1).toUpper());
    }
    // A caption without an access key also drops the previous one.
    if (key == m_accessKey && (m_shortcutId != 0) == !key.isEmpty()) return;
    // Reached when the key changed or its registration is out of step with it. The old grab is
    // released first, so a button never holds two access keys.
    if (m_shortcutId != 0) releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    m_accessKey = key;
    if (!key.isEmpty()) m_shortcutId = grabShortcut(key);
}

void Lustrel::setCaption(const QString& value)
{
    storeProperty(m_caption, value, QStringLiteral("Caption"), &Lustrel::updateAccessKey);
}

// Only values from ombAppearanceFlat to ombAppearance3D are accepted; any other value throws
// before anything is stored.
void Lustrel::setAppearance(int value)
{
    if (value < ombAppearanceFlat || value > ombAppearance3D)
        throw vb::VbError::invalidProperty(QStringLiteral("Appearance"));
    storeProperty(m_appearance, value, QStringLiteral("Appearance"));
}

void Lustrel::updateDefaultShortcut()
{
    // The container's default handling: Enter in the window clicks the default button.
    const bool wanted = m_default && m_userMode && isEnabled();
    // The shortcut exists only for an enabled default button in user mode. It is made once and
    // deleted when no longer wanted, so repeated calls do not stack shortcuts. Return and keypad
    // Enter both trigger it anywhere in the window.
    if (wanted && !m_defaultShortcut) {
        m_defaultShortcut = new QShortcut(this);
        m_defaultShortcut->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        m_defaultShortcut->setContext(Qt::WindowShortcut);
        connect(m_defaultShortcut, &QShortcut::activated, this, [this] { accessKeyPress(); });
    } else if (!wanted && m_defaultShortcut) {
        delete m_defaultShortcut;
        m_defaultShortcut = nullptr;
    }
}

// The focused button shows itself as default. When another button in the same window has focus,
// this one does not. Otherwise the container's remembered default decides.
bool Lustrel::ambientDisplayAsDefault() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == this) return true;
    if (focus && focus->window() == window() && qobject_cast<const Lustrel*>(focus)) return false;
    return m_containerDefault;
}

void Lustrel::onFocusChanged(QWidget*, QWidget* now)
{
    // Only moves inside this button's window change what it shows; leaving the window keeps it.
    if (!m_userMode || !now || now->window() != window()) return;
    // AmbientChanged runs only when what would be shown differs from m_default.
    if (ambientDisplayAsDefault() != m_default) AmbientChanged(QStringLiteral("DisplayAsDefault"));
}

// Only DisplayAsDefault, in any case, is handled. A disabled button clears both its shown default
// and its container default.
void Lustrel::AmbientChanged(const QString& PropertyName)
{
    skip([&] {
        if (PropertyName.compare(u"DisplayAsDefault", Qt::CaseInsensitive) != 0) return;
        if (!isEnabled()) {
            m_default = false;
            m_containerDefault = false;
        } else {
            m_default = ambientDisplayAsDefault();
        }
        updateDefaultShortcut();
        Redraw(m_state);
    });
}

// Switching mode adds or removes the Enter shortcut, which exists only in user mode.
void Lustrel::setUserMode(bool userMode)
{
    m_userMode = userMode;
    updateDefaultShortcut();
    repaintNow();
}

// Sets, with redraw suspended, the defaults that WriteProperties compares against, then schedules
// one repaint. MousePointer, MouseIcon, Default and RightToLeft are not touched here.
void Lustrel::InitProperties()
{
    skip([&] {
        m_redrawSuspended = true;
        m_appearance = ombAppearance3D;
    });
    skip([&] {
        m_caption = defaultCaption();
        updateAccessKey();
    });
    skip([&] { setEnabled(true); });
    skip([&] { setFontProperty(ambientFont()); });
    skip([&] { m_toolTipText.clear(); });
    skip([&] {
        m_backColor = 0x8000000Fu;
        m_foreColor = 0x80000012u;
        m_highlightColor = 0x80000014u;
        m_shadowColor = 0x80000010u;
        m_borderColor = 0x80000015u;
        m_disabledColor = 0x80000011u;
        m_maskColor = 0x00FFFF00u;
        m_useMaskColor = true;
    });
    skip([&] {
        m_picture = m_pictureDown = m_pictureOver = m_pictureDisabled = com::StdPicture();
        m_pictureAlignment = ombPicAlignLeft;
        m_pictureStyle = ombPicStyleNormal;
        m_pictureSpacing = 5;
        m_dropShadow = false;
        m_borderStyle = ombBorderNone;
        m_showFocus = true;
        m_showDefault = true;
        m_style = ombStyleStandard;
        m_alignment = ombAlignCenter;
    });
    m_redrawSuspended = false;
    update();
}

// A null bag reads from an empty one, so every property takes its default.
void Lustrel::ReadProperties(const com::PropertyBag* bagPointer)
{
    static const com::PropertyBag empty;
    const com::PropertyBag& bag = bagPointer ? *bagPointer : empty;
    m_redrawSuspended = true;
    const QString caption = defaultCaption();
    // Caption is read before the Default block runs updateAccessKey, so the Alt key matches the
    // stored caption.
    skip([&] { m_caption = readString(bag, QStringLiteral("Caption"), caption); });
    skip([&] { m_alignment = readLong(bag, QStringLiteral("Alignment"), ombAlignCenter); });
    skip([&] {
        m_default = readBool(bag, QStringLiteral("Default"), false);
        m_containerDefault = m_default;
        updateAccessKey();
    });
    skip([&] { m_toolTipText = readString(bag, QStringLiteral("ToolTipText"), QString()); });
    skip([&] {
        QFont target = font();
        modLustrine::CopyFont(readFont(bag, QStringLiteral("Font"), ambientFont()), target);
        setFont(target);
    });
    skip([&] { setEnabled(readBool(bag, QStringLiteral("Enabled"), true)); });
    skip([&] { m_appearance = readLong(bag, QStringLiteral("Appearance"), ombAppearance3D); });
    skip([&] { m_backColor = readColor(bag, QStringLiteral("BackColor"), 0x8000000Fu); });
    skip([&] { m_foreColor = readColor(bag, QStringLiteral("ForeColor"), 0x80000012u); });
    // When IsSystemColor accepts the back colour, the four 3D colours are derived from it and any
    // stored ones are ignored. Otherwise the stored colours are read.
    if (modColors::IsSystemColor(static_cast<int32_t>(m_backColor))) {
        skip([&] { derive3DColors(); });
    } else {
        skip([&] { m_shadowColor = readColor(bag, QStringLiteral("ShadowColor"), 0x80000010u); });
        skip([&] { m_borderColor = readColor(bag, QStringLiteral("BorderColor"), 0x80000015u); });
        skip([&] { m_highlightColor = readColor(bag, QStringLiteral("HighlightColor"), 0x80000014u); });
        skip([&] { m_disabledColor = readColor(bag, QStringLiteral("DisabledColor"), 0x80000011u); });
    }
    skip([&] { m_maskColor = readColor(bag, QStringLiteral("MaskColor"), 0x00FFFF00u); });
    skip([&] { m_useMaskColor = readBool(bag, QStringLiteral("UseMaskColor"), true); });
    skip([&] { m_picture = readPicture(bag, QStringLiteral("Picture")); });
    skip([&] { m_pictureDown = readPicture(bag, QStringLiteral("PictureDown")); });
    skip([&] { m_pictureOver = readPicture(bag, QStringLiteral("PictureOver")); });
    skip([&] { m_pictureDisabled = readPicture(bag, QStringLiteral("PictureDisabled")); });
    skip([&] { m_pictureAlignment = readLong(bag, QStringLiteral("PictureAlignment"), ombPicAlignLeft); });
    skip([&] { m_pictureStyle = readLong(bag, QStringLiteral("PictureStyle"), ombPicStyleNormal); });
    skip([&] { m_pictureSpacing = readInteger(bag, QStringLiteral("PictureSpacing"), 5); });
    skip([&] { m_showFocus = readBool(bag, QStringLiteral("ShowFocus"), true); });
    skip([&] { m_showDefault = readBool(bag, QStringLiteral("ShowDefault"), true); });
    // Style is stored as read, without applyStylePreset, so the saved BorderStyle, ShowFocus and
    // ShowDefault keep their values.
    skip([&] { m_style = readLong(bag, QStringLiteral("Style"), ombStyleStandard); });
    skip([&] { m_borderStyle = readLong(bag, QStringLiteral("BorderStyle"), ombBorderNone); });
    skip([&] { m_dropShadow = readBool(bag, QStringLiteral("DropShadow"), false); });
    skip([&] { m_mouseIcon = readPicture(bag, QStringLiteral("MouseIcon")); });
    skip([&] { m_mousePointer = readLong(bag, QStringLiteral("MousePointer"), ombArrow); });
    // Applied after both MouseIcon and MousePointer are read, since a custom pointer needs the
    // icon.
    skip([&] { applyMousePointer(); });
    skip([&] {
        m_rightToLeft = readBool(bag, QStringLiteral("RightToLeft"), false);
        setLayoutDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    });
    // Runs last, once Default and Enabled are known, to add or drop the Enter shortcut.
    skip([&] { updateDefaultShortcut(); });
    m_redrawSuspended = false;
    update();
}

// A null bag gets nothing written. Colours are written as unsigned values, with defaults in the
// same form. Pictures and MouseIcon are written without a default, and Enabled comes from the
// widget's own state.
void Lustrel::WriteProperties(com::PropertyBag* bag) const
{
    if (!bag) return;
    auto color = [](com::OleColor c) { return QVariant::fromValue(static_cast<uint>(c)); };
    bag->WriteProperty(QStringLiteral("Caption"), m_caption, defaultCaption());
    bag->WriteProperty(QStringLiteral("Alignment"), m_alignment, int(ombAlignCenter));
    bag->WriteProperty(QStringLiteral("Default"), m_default, false);
    bag->WriteProperty(QStringLiteral("Appearance"), m_appearance, int(ombAppearance3D));
    bag->WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag->WriteProperty(QStringLiteral("Font"), font(), ambientFont());
    bag->WriteProperty(QStringLiteral("ToolTipText"), m_toolTipText, QString());
    bag->WriteProperty(QStringLiteral("BackColor"), color(m_backColor), color(0x8000000Fu));
    bag->WriteProperty(QStringLiteral("ForeColor"), color(m_foreColor), color(0x80000012u));
    bag->WriteProperty(QStringLiteral("HighlightColor"), color(m_highlightColor), color(0x80000014u));
    bag->WriteProperty(QStringLiteral("ShadowColor"), color(m_shadowColor), color(0x80000010u));
    bag->WriteProperty(QStringLiteral("BorderColor"), color(m_borderColor), color(0x80000015u));
    bag->WriteProperty(QStringLiteral("DisabledColor"), color(m_disabledColor), color(0x80000011u));
    bag->WriteProperty(QStringLiteral("MaskColor"), color(m_maskColor), color(0x00FFFF00u));
    bag->WriteProperty(QStringLiteral("UseMaskColor"), m_useMaskColor, true);
    bag->WriteProperty(QStringLiteral("Picture"), m_picture.toVariant());
    bag->WriteProperty(QStringLiteral("PictureDown"), m_pictureDown.toVariant());
    bag->WriteProperty(QStringLiteral("PictureOver"), m_pictureOver.toVariant());
    bag->WriteProperty(QStringLiteral("PictureDisabled"), m_pictureDisabled.toVariant());
    bag->WriteProperty(QStringLiteral("PictureAlignment"), m_pictureAlignment, int(ombPicAlignLeft));
    bag->WriteProperty(QStringLiteral("PictureSpacing"), m_pictureSpacing, 5);
    bag->WriteProperty(QStringLiteral("PictureStyle"), m_pictureStyle, int(ombPicStyleNormal));
    bag->WriteProperty(QStringLiteral("ShowFocus"), m_showFocus, true);
    bag->WriteProperty(QStringLiteral("ShowDefault"), m_showDefault, true);
    bag->WriteProperty(QStringLiteral("BorderStyle"), m_borderStyle, int(ombBorderNone));
    bag->WriteProperty(QStringLiteral("DropShadow"), m_dropShadow, false);
    bag->WriteProperty(QStringLiteral("Style"), m_style, int(ombStyleStandard));
    bag->WriteProperty(QStringLiteral("MouseIcon"), m_mouseIcon.toVariant());
    bag->WriteProperty(QStringLiteral("MousePointer"), m_mousePointer, int(ombArrow));
    bag->WriteProperty(QStringLiteral("RightToLeft"), m_rightToLeft, false);
}

} // namespace ombLustrel
