/*
 * An interview page asks for the exterior's primary material and, when that is brick, its brick
 * configuration and a secondary material, each question in its own frame. Form_Activate fills the
 * three lists with display words and restores the selections from the shared clsHomeData; the
 * click handlers show or hide the configuration and secondary frames; ValidateFormData checks the
 * brick answers; CalcForm writes the choices back as record codes. Codes and display words are
 * converted through the estimate word lookups, with empty text standing for an unknown one.
 */
#include "pages/exterior/frm01Exterior.h"

#include "estimate/ExteriorCodes.h"
#include "estimate/clsHomeData.h"
#include "runtime/forms/Twips.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace pages
{

namespace
{

using estimate::kBrick;

// The lists in the order they show them; the words are the record's.
constexpr QStringView kPrimary[] = {estimate::kVinyl, estimate::kWood, estimate::kAluminum, kBrick,
                                    estimate::kStucco};
constexpr QStringView kSecondary[] = {estimate::kVinyl, estimate::kWood, estimate::kAluminum};
constexpr int kConfigurations[] = {estimate::kFrontOnly, estimate::kFrontAndSides, estimate::kPartialBrick,
                                   estimate::kMainFloorOnly, estimate::kFullBrick};

// Display word of a material code, or an empty string when the lookup has none.
QString word(QStringView code)
{
    return estimate::exteriorWord(code).value_or(QString());
}

QString word(int configuration)
{
    return estimate::brickConfigurationWord(configuration).value_or(QString());
}

// Computed once at static initialization; every brick test on the page compares list text against
// these.
const QString kBrickText = word(kBrick);
const QString kFullBrick = word(estimate::kFullBrick);

// Display words in array order, so each list shows its items as the arrays give them.
template <typename T, size_t N> QStringList texts(const T (&items)[N])
{
    QStringList list;
    for (const T& item : items)
        list << word(item);
    return list;
}

// The code of a shown material; empty when the text is none of the list's.
template <size_t N> QString codeOf(const QStringView (&items)[N], const QString& text)
{
    for (QStringView item : items)
        if (text == word(item)) return item.toString();
    return QString();
}

// The shown text of a stored material code; empty when the code is none of the list's.
template <size_t N> QString textOf(const QStringView (&items)[N], const QString& code)
{
    for (QStringView item : items)
        if (code == item) return word(item);
    return QString();
}

// -1 marks text that is no configuration; CalcForm then leaves the stored configuration unchanged.
int configurationOf(const QString& text)
{
    for (int item : kConfigurations)
        if (text == word(item)) return item;
    return -1;
}

QString configurationText(int code)
{
    for (int item : kConfigurations)
        if (code == item) return word(item);
    return QString();
}

} // namespace

// The three question frames stack down the page at tops 960, 2280 and 3600; Form_Activate and the
// click handlers decide which of them are shown.
frm01Exterior::frm01Exterior()
    : InterviewPage(QStringLiteral("frm01Exterior"), QStringLiteral("Exterior Treatment"))
{
    fraPrimary = addQuestionFrame(QStringLiteral("fraPrimary"), 960, QStringLiteral("lbStatement4"),
                                  QStringLiteral("What material do you want to use for your exterior?"),
                                  QStringLiteral("lbData3"), QStringLiteral("Material"),
                                  QStringLiteral("cmbPrimary"), lbStatement4, lbData3, cmbPrimary);
    fraConfiguration = addQuestionFrame(
        QStringLiteral("fraConfiguration"), 2280, QStringLiteral("lbStatement2"),
        QStringLiteral("What is your brick configuration?"), QStringLiteral("lbData1"),
        QStringLiteral("Configuration"), QStringLiteral("cmbBrick"), lbStatement2, lbData1, cmbBrick);
    fraSecondary = addQuestionFrame(QStringLiteral("fraSecondary"), 3600, QStringLiteral("lbStatement3"),
                                    QStringLiteral("What do you want to use as your secondary material?"),
                                    QStringLiteral("lbData2"), QStringLiteral("Material"),
                                    QStringLiteral("cmbSecondary"), lbStatement3, lbData2, cmbSecondary);
    setTabOrder(cmbPrimary, cmbBrick);
    setTabOrder(cmbBrick, cmbSecondary);
    onClick(cmbPrimary, [this] { cmbPrimary_Click(); });
    onClick(cmbBrick, [this] { cmbBrick_Click(); });
    // The secondary material is stored by the next CalcForm.
}

// Builds one question: a frame with a statement label across its top, a caption label and a combo
// box, handing the three controls back through the reference arguments. The combo box is made by
// addComboBox and then moved into the frame; show() is needed because reparenting a widget in Qt
// leaves it hidden.
QFrame* frm01Exterior::addQuestionFrame(const QString& frameName, int top, const QString& statementName,
                                        const QString& statement, const QString& dataName,
                                        const QString& caption, const QString& listName,
                                        QLabel*& statementLabel, QLabel*& dataLabel, QComboBox*& list)
{
    QFrame* frame = addFrame(frameName, 1440, top, 7440, 1200);
    statementLabel = addLabel(statementName, statement, 0, 0, 7440, 400, true, frame);
    dataLabel = addLabel(dataName, caption, 720, 640, 1920, 375, true, frame);
    list = addComboBox(listName, 0, 0, 2640);
    list->setParent(frame);
    list->setGeometry(forms::twipsRect(2760, 600, 2640, 420));
    list->show();
    return frame;
}

void frm01Exterior::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    for (QLabel* label : {lbStatement4, lbStatement2, lbStatement3})
        InitLabel(label, QuestionLabel);
    for (QLabel* label : {lbData3, lbData1, lbData2})
        InitLabel(label, DataLabel);
    for (QComboBox* list : {cmbPrimary, cmbBrick, cmbSecondary})
        InitComboBox(list);
}

void frm01Exterior::Form_Activate()
{
    // The lists are filled on each activation before the record's values are selected in them.
    fillList(cmbPrimary, texts(kPrimary));
    fillList(cmbBrick, texts(kConfigurations));
    fillList(cmbSecondary, texts(kSecondary));
    fraPrimary->show();

    clsHomeData& home = HomeData();
    const vb::Integer configuration = home.BrickConfiguration();
    if (configuration.value() == estimate::kNoBrick) {
        // Without a brick configuration the house is not brick: a code "3" (or any code the list
        // does not know) shows as Vinyl.
        QString primary = textOf(kPrimary, home.ExteriorPrimary());
        if (primary.isEmpty() || primary == kBrickText) primary = word(estimate::kVinyl);
        selectItem(cmbPrimary, primary);
    } else {
        // Any stored configuration other than kNoBrick shows brick, whatever the stored primary
        // code is.
        selectItem(cmbPrimary, kBrickText);
        fraConfiguration->show();
        // A configuration the list does not know selects nothing; validation then asks for one.
        const QString text = configurationText(configuration);
        if (!text.isEmpty()) {
            selectItem(cmbBrick, text);
            // Full brick has no secondary material, so its frame stays hidden.
            if (text != kFullBrick) fraSecondary->show();
        }
        selectItem(cmbSecondary, textOf(kSecondary, home.ExteriorSecondary()));
    }
    focusCurrent(QStringLiteral("cmbPrimary"));
}

void frm01Exterior::cmbPrimary_Click()
{
    // Any non-brick material hides both brick questions; nothing reaches the record until CalcForm
    // runs.
    if (cmbPrimary->currentText() != kBrickText) {
        fraConfiguration->hide();
        fraPrimary->show();
        fraSecondary->hide();
        return;
    }
    fraConfiguration->show();
    fraSecondary->setVisible(cmbBrick->currentText() != kFullBrick);
}

void frm01Exterior::cmbBrick_Click()
{
    fraSecondary->setVisible(cmbBrick->currentText() != kFullBrick);
    // Unlike a primary change, a configuration change is written to the record at once.
    CalcForm();
}

bool frm01Exterior::refuseList(const QString& listName, const QString& message)
{
    return refuse(currentControl(listName), message);
}

bool frm01Exterior::ValidateFormData()
{
    // Only brick asks more: a configuration, and a secondary material unless the configuration is
    // full brick.
    if (cmbPrimary->currentText() != kBrickText) return true;
    if (cmbBrick->currentText().isEmpty())
        return refuseList(QStringLiteral("cmbBrick"),
                          QStringLiteral("You need to select a brick configuration."));
    if (cmbBrick->currentText() != kFullBrick && cmbSecondary->currentText().isEmpty())
        return refuseList(QStringLiteral("cmbSecondary"),
                          QStringLiteral("You need to select a secondary material."));
    return true;
}

void frm01Exterior::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    const QString primary = cmbPrimary->currentText();
    if (primary == kBrickText) {
        const int configuration = configurationOf(cmbBrick->currentText());
        if (configuration > 0) trap([&] { home.setBrickConfiguration(vb::Integer(configuration)); });
        trap([&] { home.setExteriorPrimary(kBrick.toString()); });
        trap([&] {
            // Reads the stored configuration back, so a configuration kept from before decides
            // whether the secondary is cleared.
            if (home.BrickConfiguration().value() == estimate::kFullBrick) {
                home.setExteriorSecondary(estimate::kNoExterior.toString());
                return;
            }
            const QString secondary = codeOf(kSecondary, cmbSecondary->currentText());
            // An empty or unknown secondary leaves the stored one as it was.
            if (!secondary.isEmpty()) home.setExteriorSecondary(secondary);
        });
        return;
    }
    // A non-brick primary clears the configuration and the secondary; an unknown primary text
    // leaves the stored primary code unchanged.
    trap([&] { home.setBrickConfiguration(estimate::kNoBrick); });
    const QString code = codeOf(kPrimary, primary);
    if (!code.isEmpty()) trap([&] { home.setExteriorPrimary(code); });
    trap([&] { home.setExteriorSecondary(estimate::kNoExterior.toString()); });
}

} // namespace pages
