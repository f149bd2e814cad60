/*
 * Property page that edits one button's settings through late-bound property reads and writes. The
 * General widget places labels, lists, line edits and check boxes at twip positions, then widens
 * the label column to fit its captions. SelectionChanged fills the lists and loads every field
 * from the first selected object while m_loading holds back the Changed flag. After that, user
 * edits raise Changed, and ApplyChanges writes all fields back. Picking a style asks, through
 * StyleQuestionBox or an installed StyleQuestion, whether to apply that style's border, focus and
 * default presets.
 */
#include "controls/General.h"

#include "controls/Skip.h"
#include "runtime/com/LateBound.h"
#include "runtime/com/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace ombLustrel
{

namespace
{

// Result codes that done() ends the question with; askStyleQuestion and cboStyle_Click compare
// against them.
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
// Where the labels and the fields start, in twips: the labels fill the column between.
constexpr int LabelLeft = 120;
// FieldLeft - LabelLeft gives every label a starting width of 1440 twips; fitLabelColumn may widen
// it later.
constexpr int FieldLeft = 1560;

// One handler is shared by every page in the process; it stays empty until setStyleQuestion
// installs one.
General::StyleQuestion& styleQuestion()
{
    static General::StyleQuestion question;
    return question;
}

// An installed handler's answer is returned unchanged. For the built-in box, any exec result other
// than kAnswerYes is folded into kAnswerNo.
int askStyleQuestion(QWidget* page, const QString& prompt)
{
    if (styleQuestion()) return styleQuestion()(page, prompt);
    StyleQuestionBox box(page, prompt);
    return box.exec() == kAnswerYes ? kAnswerYes : kAnswerNo;
}

// Items of a list: item n is "n - name", so an item's position is its value.
void fill(QComboBox* list, const QStringList& suffixes)
{
    // Clearing first keeps repeated loads from stacking items. Example: the suffix " -
    // ombStyleWin3x" at n = 2 gives the item "2 - ombStyleWin3x".
    list->clear();
    for (int n = 0; n < suffixes.size(); ++n)
        list->addItem(QString::number(n) + suffixes[n]);
}

// The leading number of a text, as a floating value; 0 when there is none.
double leadingNumber(const QString& text)
{
    // Scans an optional sign, then digits, then an optional point and more digits, and converts
    // only that prefix. Example: " 12.5px" trims to "12.5px", end stops at 4, and 12.5 comes back.
    // For "abc" or "-" the prefix is empty or a bare sign, which fails to convert, so the result
    // is 0.
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit())
            ++end;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

// The labels' column as wide as the longest caption in the page's font, with a small gap before
// the fields; everything beside the labels moves right by the same amount.
void fitLabelColumn(QWidget* page, const QList<QLabel*>& labels)
{
    // Needs at least one label. The first label's width stands for the whole column. The column
    // grows to the widest caption plus 60 twips and never shrinks.
    const int column = labels.first()->width();
    int needed = column;
    for (const QLabel* l : labels)
        needed = std::max(needed, l->sizeHint().width() + com::twipsToPixels(60));
    // Nothing moves when every caption already fits.
    const int shift = needed - column;
    if (shift <= 0) return;
    // Direct children only. Labels in the list get the new width, and every other widget slides
    // right by shift. For a widget that is not a QLabel the cast gives null, which the list never
    // holds, so that widget moves.
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (labels.contains(qobject_cast<QLabel*>(w)))
            w->resize(needed, w->height());
        else
            w->move(w->x() + shift, w->y());
    }
    // The page's minimum width grows by the same shift, so the moved fields still fit.
    page->setMinimumWidth(page->minimumWidth() + shift);
}

} // namespace

// Lays out the warning icon, the prompt, the hidden help text and a Yes/No/Help button box in a
// grid. The prompt is plain text, so markup in it is shown as written.
StyleQuestionBox::StyleQuestionBox(QWidget* parent, const QString& prompt) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ombLustrel"));
    auto* icon = new QLabel(this);
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(extent));
    auto* text = new QLabel(prompt, this);
    text->setTextFormat(Qt::PlainText);
    m_helpText = new QLabel(QStringLiteral("No help is installed for these buttons. Yes gives the border, "
                                           "focus and default settings that belong to the style you "
                                           "chose; No leaves them as they are."),
                            this);
    m_helpText->setObjectName(QStringLiteral("helpText"));
    m_helpText->setWordWrap(true);
    m_helpText->hide();
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Help, this);
    m_yes = buttons->button(QDialogButtonBox::Yes);
    m_no = buttons->button(QDialogButtonBox::No);
    m_help = buttons->button(QDialogButtonBox::Help);
    // Yes is the default button, so Enter answers Yes.
    m_yes->setDefault(true);
    // A help button of a button box neither accepts nor rejects.
    connect(m_yes, &QPushButton::clicked, this, [this] { done(kAnswerYes); });
    connect(m_no, &QPushButton::clicked, this, [this] { done(kAnswerNo); });
    // Help only reveals the explanation; the dialog stays open and gives no answer.
    connect(buttons, &QDialogButtonBox::helpRequested, m_helpText, &QLabel::show);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1);
    layout->addWidget(m_helpText, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // The fixed size constraint lets the dialog grow to take in the help text when it appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wrapped help text is held to the larger of the prompt's width and 300 pixels.
    m_helpText->setMaximumWidth(std::max(text->sizeHint().width(), 300));
}

// Escape or closing the window ends the question with kAnswerNo instead of QDialog's 0.
void StyleQuestionBox::reject()
{
    done(kAnswerNo);
}

// Replaces the shared handler for every page; an empty function brings back the built-in box.
void General::setStyleQuestion(StyleQuestion question)
{
    styleQuestion() = std::move(question);
}

// The helper lambdas place each control at twip coordinates, in rows 360 twips apart and 315 twips
// tall. Line edits report edits and get this page as their event filter. Check boxes report both
// clicks and state changes, and setChanged collapses these into one signal.
General::General(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("General"));
    auto label = [&](const QString& name, const QString& caption, int top) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setGeometry(com::twipsRect(LabelLeft, top, FieldLeft - LabelLeft, 315));
        return l;
    };
    auto text = [&](const QString& name, int top, int width) {
        auto* t = new QLineEdit(this);
        t->setObjectName(name);
        t->setGeometry(com::twipsRect(FieldLeft, top, width, 315));
        connect(t, &QLineEdit::textChanged, this, &General::markChanged);
        t->installEventFilter(this);
        return t;
    };
    auto list = [&](const QString& name, int top) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setGeometry(com::twipsRect(FieldLeft, top, 3255, 315));
        return c;
    };
    auto check = [&](const QString& name, const QString& caption, int left, int top) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        c->setGeometry(com::twipsRect(left, top, 1620, 315));
        connect(c, &QCheckBox::clicked, this, &General::markChanged);
        connect(c, &QCheckBox::stateChanged, this, &General::markChanged);
        return c;
    };

    lblCaption = label(QStringLiteral("lblCaption"), QStringLiteral("&Caption:"), 120);
    txtCaption = text(QStringLiteral("txtCaption"), 120, 3255);
    lblStyle = label(QStringLiteral("lblStyle"), QStringLiteral("&Style:"), 480);
    cboStyle = list(QStringLiteral("cboStyle"), 480);
    lblAppearance = label(QStringLiteral("lblAppearance"), QStringLiteral("&Appearance:"), 840);
    cboAppearance = list(QStringLiteral("cboAppearance"), 840);
    lblBorderStyle = label(QStringLiteral("lblBorderStyle"), QStringLiteral("&Border Style:"), 1200);
    cboBorderStyle = list(QStringLiteral("cboBorderStyle"), 1200);
    lblAlignment = label(QStringLiteral("lblAlignment"), QStringLiteral("A&lignment:"), 1560);
    cboAlignment = list(QStringLiteral("cboAlignment"), 1560);
    lblTag = label(QStringLiteral("lblTag"), QStringLiteral("&Tag:"), 1920);
    txtTag = text(QStringLiteral("txtTag"), 1920, 3255);
    chkShowFocus = check(QStringLiteral("chkShowFocus"), QStringLiteral("Show&Focus"), FieldLeft, 2280);
    chkShowDefault = check(QStringLiteral("chkShowDefault"), QStringLiteral("Show&Default"), 3240, 2280);
    chkEnabled = check(QStringLiteral("chkEnabled"), QStringLiteral("&Enabled"), FieldLeft, 2640);
    chkUseMaskColor = check(QStringLiteral("chkUseMaskColor"), QStringLiteral("&UseMaskColor"), 3240, 2640);
    chkDropShadow = check(QStringLiteral("chkDropShadow"), QStringLiteral("Dr&opShadow"), FieldLeft, 3000);
    lblPictureAlignment =
        label(QStringLiteral("lblPictureAlignment"), QStringLiteral("&Picture Alignment:"), 3360);
    cboPictureAlignment = list(QStringLiteral("cboPictureAlignment"), 3360);
    lblPictureSpacing = label(QStringLiteral("lblPictureSpacing"), QStringLiteral("P&icture Spacing:"), 3720);
    txtPictureSpacing = text(QStringLiteral("txtPictureSpacing"), 3720, 1005);
    lblPictureStyle = label(QStringLiteral("lblPictureStyle"), QStringLiteral("Pictu&re Style:"), 4080);
    cboPictureStyle = list(QStringLiteral("cboPictureStyle"), 4080);

    // Buddies let each label's & key move focus to its field.
    const QList<QPair<QLabel*, QWidget*>> buddies{{lblCaption, txtCaption},
                                                  {lblStyle, cboStyle},
                                                  {lblAppearance, cboAppearance},
                                                  {lblBorderStyle, cboBorderStyle},
                                                  {lblAlignment, cboAlignment},
                                                  {lblTag, txtTag},
                                                  {lblPictureAlignment, cboPictureAlignment},
                                                  {lblPictureSpacing, txtPictureSpacing},
                                                  {lblPictureStyle, cboPictureStyle}};
    for (const auto& [l, w] : buddies)
        l->setBuddy(w);

    const QList<QWidget*> tabOrder{txtCaption,        cboStyle,        cboAppearance, cboBorderStyle,
                                   cboAlignment,      txtTag,          chkShowFocus,  chkShowDefault,
                                   chkEnabled,        chkUseMaskColor, chkDropShadow, cboPictureAlignment,
                                   txtPictureSpacing, cboPictureStyle};
    // Chains the fields pairwise into tab order.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The other lists mark the page changed on both a user choice and an index change. The style
    // list goes to cboStyle_Click instead, and only on activated, which Qt emits for user choices
    // but not for setCurrentIndex.
    for (QComboBox* c : {cboAppearance, cboBorderStyle, cboAlignment, cboPictureAlignment, cboPictureStyle}) {
        connect(c, &QComboBox::activated, this, &General::markChanged);
        connect(c, &QComboBox::currentIndexChanged, this, &General::markChanged);
    }
    connect(cboStyle, &QComboBox::activated, this, &General::cboStyle_Click);

    // Runs after all children exist, because fitLabelColumn shifts every child present at that
    // time.
    setMinimumSize(com::twipsToPixels(4935), com::twipsToPixels(4515));
    fitLabelColumn(this, {lblCaption, lblStyle, lblAppearance, lblBorderStyle, lblAlignment, lblTag,
                          lblPictureAlignment, lblPictureSpacing, lblPictureStyle});
}

// Edits made while SelectionChanged loads values do not count as changes.
void General::markChanged()
{
    if (!m_loading) setChanged(true);
}

// Emits ChangedChanged only on a real change, so repeated marks send a single signal.
void General::setChanged(bool changed)
{
    if (m_changed == changed) return;
    m_changed = changed;
    emit ChangedChanged(changed);
}

// QPointer entries turn null when a selected object is destroyed. The page reloads right away.
void General::setSelectedControls(const QList<QObject*>& controls)
{
    m_selected.clear();
    for (QObject* c : controls)
        m_selected.append(c);
    SelectionChanged();
}

// Destroyed objects are left out, so the result may be shorter than what was set.
QList<QObject*> General::SelectedControls() const
{
    QList<QObject*> out;
    for (const QPointer<QObject>& c : m_selected)
        if (c) out.append(c.data());
    return out;
}

void General::SelectAllText(QLineEdit* box)
{
    box->setSelection(0, static_cast<int>(box->text().size()));
}

// m_loading stays set until the end, so the text and index changes made here neither mark the page
// changed nor ask the style question. button is null when nothing is selected or the first
// selection is gone.
void General::SelectionChanged()
{
    m_loading = true;
    QObject* button = m_selected.isEmpty() ? nullptr : m_selected.first().data();
    // Lists are refilled before indexFrom runs, because indexFrom checks each stored value against
    // the list's item count.
    skip([&] {
        fill(cboStyle, {QStringLiteral(" - ombStyleStandard"), QStringLiteral(" - ombStyleActive"),
                        QStringLiteral(" - ombStyleWin3x")});
    });
    skip([&] {
        fill(cboAppearance, {QStringLiteral(" - ombAppearanceFlat"), QStringLiteral(" - ombAppearance3D")});
    });
    skip([&] {
        fill(cboBorderStyle, {QStringLiteral(" - ombBorderNone"), QStringLiteral(" - ombBorderSingle")});
    });
    skip([&] {
        fill(cboPictureAlignment,
             {QStringLiteral(" - ombPicAlignLeft"), QStringLiteral(" - ombPicAlignRight"),
              QStringLiteral(" - ombPicAlignCenter"), QStringLiteral(" - ombPicAlignTop"),
              QStringLiteral(" - ombPicAlignBottom")});
    });
    skip([&] {
        fill(cboPictureStyle,
             {QStringLiteral(" - ombPicStyleNormal"), QStringLiteral(" - ombPicStyleMono"),
              QStringLiteral(" - ombPicStylePopup"), QStringLiteral(" - ombPicStyleStatic")});
    });
    skip([&] {
        fill(cboAlignment, {QStringLiteral(" - ombAlignLeft"), QStringLiteral(" - ombAlignRight"),
                            QStringLiteral(" - ombAlignCenter")});
    });
    auto get = [&](const char* name) { return com::getProperty(button, QString::fromLatin1(name)); };
    skip([&] { txtCaption->setText(get("Caption").toString()); });
    skip([&] { txtPictureSpacing->setText(get("PictureSpacing").toString()); });
    skip([&] { txtTag->setText(get("Tag").toString()); });
    // Text is set first and then fully selected.
    skip([&] { SelectAllText(txtCaption); });
    skip([&] { SelectAllText(txtPictureSpacing); });
    skip([&] { SelectAllText(txtTag); });
    auto checkFrom = [&](QCheckBox* box, const char* name) {
        skip([&] { box->setChecked(get(name).toBool()); });
    };
    checkFrom(chkUseMaskColor, "UseMaskColor");
    checkFrom(chkEnabled, "Enabled");
    checkFrom(chkShowDefault, "ShowDefault");
    checkFrom(chkShowFocus, "ShowFocus");
    checkFrom(chkDropShadow, "DropShadow");
    // A value outside the list leaves it with no selection (-1). Examples: Style 3 against three
    // items, or any negative value.
    auto indexFrom = [&](QComboBox* list, const char* name) {
        skip([&] {
            const int value = get(name).toInt();
            list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
        });
    };
    indexFrom(cboStyle, "Style");
    indexFrom(cboAppearance, "Appearance");
    indexFrom(cboBorderStyle, "BorderStyle");
    indexFrom(cboPictureAlignment, "PictureAlignment");
    indexFrom(cboPictureStyle, "PictureStyle");
    indexFrom(cboAlignment, "Alignment");
    m_loading = false;
}

// Writes every field to the first selected object, whether or not it was edited. A list with no
// selection writes -1. PictureSpacing goes through leadingNumber, so "12abc" writes 12.0 and an
// empty box writes 0. Style is written before ShowDefault, ShowFocus and BorderStyle, so a target
// whose Style setter resets those still ends with the page's values.
void General::ApplyChanges()
{
    QObject* button = m_selected.isEmpty() ? nullptr : m_selected.first().data();
    auto set = [&](const char* name, const QVariant& value) {
        skip([&] { com::setProperty(button, QString::fromLatin1(name), value); });
    };
    set("Caption", txtCaption->text());
    set("PictureSpacing", leadingNumber(txtPictureSpacing->text()));
    set("Tag", txtTag->text());
    set("UseMaskColor", chkUseMaskColor->isChecked());
    set("Enabled", chkEnabled->isChecked());
    set("Style", cboStyle->currentIndex());
    set("ShowDefault", chkShowDefault->isChecked());
    set("ShowFocus", chkShowFocus->isChecked());
    set("Appearance", cboAppearance->currentIndex());
    set("BorderStyle", cboBorderStyle->currentIndex());
    set("PictureAlignment", cboPictureAlignment->currentIndex());
    set("PictureStyle", cboPictureStyle->currentIndex());
    set("Alignment", cboAlignment->currentIndex());
    set("DropShadow", chkDropShadow->isChecked());
}

// Ignored while loading. Whatever the answer, the page is marked changed, because the style itself
// changed.
void General::cboStyle_Click()
{
    if (m_loading) return;
    const int answer = askStyleQuestion(this, QStringLiteral("Set all default settings for this style?"));
    if (answer == kAnswerYes) {
        struct Preset {
            int border;
            bool focus;
            bool showDefault;
        };
        // The same presets as the button's own Style.
        static constexpr Preset presets[] = {{0, true, true}, {0, false, false}, {1, true, true}};
        // The preset is chosen by list position. Example: index 2 with Yes sets border 1 and
        // checks ShowFocus and ShowDefault, and these setters also mark the page changed. A
        // position outside 0..2 leaves the fields alone.
        const int index = cboStyle->currentIndex();
        if (index >= 0 && index < 3) {
            cboBorderStyle->setCurrentIndex(presets[index].border);
            chkShowFocus->setChecked(presets[index].focus);
            chkShowDefault->setChecked(presets[index].showDefault);
        }
    }
    setChanged(true);
}

bool General::eventFilter(QObject* watched, QEvent* event)
{
    // Focus leaving any filtered line edit selects its whole text again.
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) SelectAllText(box);
    }
    // For txtPictureSpacing, clipboard and undo shortcuts and keys without text pass through. Of
    // typed characters, only digits and the five listed control codes reach the box. Anything else
    // beeps and is consumed by returning true.
    if (watched == txtPictureSpacing && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
            key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo))
            return false;
        const QString text = key->text();
        if (text.isEmpty()) return false; // movement and editing keys
        const char16_t c = text.at(0).unicode();
        const bool allowed = (c >= u'0' && c <= u'9') || c == 3 || c == 8 || c == 22 || c == 24 || c == 26;
        if (!allowed) {
            QApplication::beep();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ombLustrel
