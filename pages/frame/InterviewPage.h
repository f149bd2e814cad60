#pragma once

#include "runtime/vb/Integer.h"
#include "runtime/vb/Trap.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pages
{

// The frame every interview and result page is built on: the title, the six navigation
// buttons, the move protocol (validate, CalcForm, LoadForm with the button's Tag), help and
// quick navigation, Enter for Continue, and helpers for the answer controls.
class InterviewPage : public QWidget
{
    Q_OBJECT

public:
    // Page size in twips.
    static constexpr int PageWidth = 9600;
    static constexpr int PageHeight = 7200;

    // layout: which row of buttons the page has.
    enum class ButtonRow { Standard, WelcomeOnly };

    InterviewPage(const QString& className, const QString& title, ButtonRow row = ButtonRow::Standard,
                  QWidget* parent = nullptr);
    ~InterviewPage() override;

    // Runs Form_Load once; the window factory calls it right after construction.
    void load();

    QString className() const { return objectName(); }

    // Takes what the page shows into the record as a move would, for a save: ValidateFormData
    // first (a refusal has told the user and kept the page, the entry selected), then CalcForm.
    // False when an entry was refused. The shell calls it late-bound on the page now shown.
    Q_INVOKABLE bool CommitEntries();

    // Moves a button of the row to another left edge and width (twips), for pages whose row
    // reads differently.
    void placeButton(QWidget* button, int left, int width);

    QLabel* lbPageTitle = nullptr;
    QWidget* cmdBack = nullptr;
    QWidget* cmdContinue = nullptr;
    QWidget* cmdYes = nullptr;
    QWidget* cmdNo = nullptr;
    QWidget* cmdNavigation = nullptr;
    QWidget* cmdHelp = nullptr;

protected:
    virtual void Form_Load();
    virtual void Form_Activate() {}
    // Writes the shown answers into the record. The frame's version only sets the step text.
    virtual void CalcForm();
    // True lets a move happen. The frame's version (the shared default) always does.
    virtual bool ValidateFormData() { return true; }

    virtual void cmdBack_Click();
    virtual void cmdContinue_Click();
    virtual void cmdYes_Click();
    virtual void cmdNo_Click();
    virtual void cmdNavigation_Click();
    virtual void cmdHelp_Click();

    // Which moves save first. A page that stores nothing on a move clears the flags.
    struct MoveRules {
        bool calcOnBack = true;
        bool calcOnForward = true; // Continue, Yes, No
        bool calcOnNavigation = true;
        bool validate = true;
    };
    MoveRules m_moves;

    // The trap of CalcForm ("<class>.CalcForm"), with the step text already set under it.
    vb::Trap beginCalcForm();

    // The frame's moves, for pages that replace a handler but keep the protocol. A move that
    // answers nothing (Back on a page whose question must be answered to go on) skips the check.
    void moveTo(QWidget* button, bool calc, bool validate = true);
    void showQuickNavigation(bool calc);

    // A refused answer: the "Validation Error" box, then the control focused (a text box with its
    // whole entry selected). False, for the page's check to return.
    bool refuse(QWidget* control, const QString& message);

    // A number box read for a move: an emptied box reads 0 and shows it, so a cleared figure is
    // 0 and never the one before (a page that takes no 0 refuses it with its own check); a text
    // that is no number (a "-" left of a figure shown negative) is refused, naming the entry. A
    // box the page does not show is not the user's entry and passes as it is.
    // Every number box is read as ReadTypedNumber reads it, so that what its checks and limits
    // see is what the record gets; this takes a whole number, the other form the box's own
    // reading.
    bool takeNumberEntry(QLineEdit* box, const QString& entryName);
    bool takeNumberEntry(QLineEdit* box, const QString& entryName, const std::function<bool()>& holdsNumber);
    // The whole number a box holds for the record; nothing while it holds none (emptied, no
    // number, a fraction or beyond 16 bits), and the stored answer then stays until a move reads
    // the entry.
    static std::optional<vb::Integer> wholeNumber(const QLineEdit* box);
    // The Single answer a box holds: the stored one while the box shows it as stored (its text
    // has only seven digits), else the number typed; nothing while it holds none.
    static std::optional<float> singleNumber(const QLineEdit* box, float stored);

    // A control of the page now shown, by name (focus in Activate goes through it).
    QWidget* currentControl(const QString& name) const;
    void focusCurrent(const QString& name) const;

    // The picture of a key of the main window's image list into an image control.
    void setPicture(QLabel* image, const QString& key);

    // Answer controls, created hidden (unless said otherwise) at design positions in twips.
    QLabel* addLabel(const QString& name, const QString& caption, int left, int top, int width, int height,
                     bool visible = true, QWidget* container = nullptr);
    QLabel* addImage(const QString& name, int left, int top, int width, int height, bool visible = false);
    QFrame* addFrame(const QString& name, int left, int top, int width, int height);
    QList<QRadioButton*> addOptions(const QString& name, const QStringList& captions, QWidget* container,
                                    int left, int top, int width, int height, int stepX, int stepY);
    QComboBox* addComboBox(const QString& name, int left, int top, int width);
    QCheckBox* addCheckBox(const QString& name, const QString& caption, int left, int top, int width);
    QLineEdit* addTextBox(const QString& name, int left, int top, int width, int maxLength);

    // Click handlers with the runtime's meaning: they run when the value changes, by the user or
    // in code (and for an option, also when the user clicks the one already chosen).
    void onClick(QRadioButton* option, std::function<void()> handler);
    void onClick(QComboBox* combo, std::function<void()> handler);
    void onClick(QCheckBox* check, std::function<void()> handler);

    // GotFocus of a text box: selects from the caret (or, fromStart, from the first character)
    // to the end, so that typing replaces the entry. A click that brings the focus selects the
    // whole entry, as Tab does. A box with a focus proxy (an editable combo box's) takes the
    // focus through it.
    void selectOnFocus(QLineEdit* box, bool fromStart = false);

    // Empties a drop-down list and adds the items, leaving nothing selected and firing nothing.
    static void fillList(QComboBox* combo, const QStringList& items);
    // The whole numbers low..high as list items.
    static QStringList countItems(int low, int high);
    // Selects the item with this text (runs its Click when the selection changes). A text not in
    // the list selects nothing and fires nothing.
    static bool selectItem(QComboBox* combo, const QString& text);

    // Runs a handler at an event boundary under this page's name.
    void guarded(const QString& handler, const std::function<void()>& f);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void onBackClick();
    void onContinueClick();
    void onYesClick();
    void onNoClick();
    void onNavigationClick();
    void onHelpClick();

private:
    QWidget* createButton(const QString& name, int left, int width, const char* slot);
    // A button's face from the main window's shared faces (drawn here without a main window).
    QPixmap buttonFace(const QString& name, QSize size) const;

    ButtonRow m_row;
    bool m_loaded = false;
};

// Builds a page window and runs its load handler.
template <typename Page> QWidget* makePage()
{
    auto* page = new Page();
    page->load();
    return page;
}

} // namespace pages
