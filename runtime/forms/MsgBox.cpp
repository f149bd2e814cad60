/*
 * Shows message boxes through a replaceable service, with the style number's low three bits
 * choosing the buttons, bits 0x70 the icon and vbDefaultButton2 the default. MsgBox sends each
 * prompt to messageBoxService(), which is the installed service or the shared QtMessageBoxes.
 * SilentMessageBoxes and ScriptedMessageBoxes install themselves in their constructors. They put
 * the previous service back on destruction, but only if still installed. defaultAnswer is shared
 * by the silent service, the script's unscripted boxes and the Qt box's default button, so all
 * three agree on what "nobody picked" means.
 */
#include "runtime/forms/MsgBox.h"

#include "runtime/forms/App.h"
#include "runtime/forms/WindowFit.h"

#include <QApplication>
#include <QMessageBox>

namespace forms
{

namespace
{

QtMessageBoxes& qtBoxes()
{
    static QtMessageBoxes boxes;
    return boxes;
}

MessageBoxService* g_service = nullptr;

int buttonSet(int buttons)
{
    // For example, 308 (vbYesNo + vbExclamation + vbDefaultButton2) gives 4, which is vbYesNo. The
    // values 1, 2 and 5 fall to the OK-only cases below.
    return buttons & 7;
}

} // namespace

MessageBoxService* setMessageBoxService(MessageBoxService* service)
{
    MessageBoxService* previous = g_service;
    g_service = service;
    return previous;
}

MessageBoxService* messageBoxService()
{
    return g_service ? g_service : &qtBoxes();
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    return messageBoxService()->show(prompt, buttons, title.isEmpty() ? App::Title() : title);
}

int defaultAnswer(int buttons)
{
    switch (buttonSet(buttons)) {
    case vbYesNoCancel:
    case vbYesNo:
        // 308 has bit 256 set, so its default is vbNo. vbDefaultButton2 has no effect on an
        // OK-only box.
        return buttons & vbDefaultButton2 ? vbNo : vbYes;
    default:
        return vbOK;
    }
}

bool isAnswerOf(int buttons, int answer)
{
    switch (buttonSet(buttons)) {
    case vbYesNoCancel:
        return answer == vbYes || answer == vbNo || answer == vbCancel;
    case vbYesNo:
        return answer == vbYes || answer == vbNo;
    default:
        return answer == vbOK;
    }
}

SilentMessageBoxes::SilentMessageBoxes() : m_previous(setMessageBoxService(this)) {}

SilentMessageBoxes::~SilentMessageBoxes()
{
    if (g_service == this) setMessageBoxService(m_previous);
}

int SilentMessageBoxes::show(const QString&, int buttons, const QString&)
{
    return defaultAnswer(buttons);
}

int QtMessageBoxes::show(const QString& prompt, int buttons, const QString& title)
{
    return showQtMessageBox(nullptr, prompt, buttons, title);
}

int showQtMessageBox(QWidget* owner, const QString& prompt, int buttons, const QString& title)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // 308 & 0x70 gives 48, which shows the warning icon. Values other than 16, 48 and 64 show no
    // icon.
    switch (buttons & 0x70) {
    case vbCritical:
        icon = QMessageBox::Critical;
        break;
    case vbExclamation:
        icon = QMessageBox::Warning;
        break;
    case vbInformation:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    QMessageBox box(icon, title, QString(), QMessageBox::NoButton,
                    owner ? owner : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    keepOnScreen(&box);
    // The default button is the answer a box gives when nobody picks one.
    const QMessageBox::StandardButton yesOrNo =
        defaultAnswer(buttons) == vbNo ? QMessageBox::No : QMessageBox::Yes;
    switch (buttonSet(buttons)) {
    case vbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(yesOrNo);
        // Escape gives Cancel only when Cancel is shown.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case vbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(yesOrNo);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    box.exec();
    auto* clicked = box.clickedButton();
    switch (box.standardButton(clicked)) {
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Ok:
        return vbOK;
    default:
        // Closed from the title bar: Cancel where there is one, else the only answer.
        return buttonSet(buttons) == vbYesNoCancel ? vbCancel : buttonSet(buttons) == vbYesNo ? vbNo : vbOK;
    }
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(setMessageBoxService(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    if (g_service == this) setMessageBoxService(m_previous);
}

ScriptedMessageBoxes& ScriptedMessageBoxes::answer(int answer)
{
    m_answers.push_back(answer);
    return *this;
}

void ScriptedMessageBoxes::clear()
{
    m_answers.clear();
    // The queue, its position and the log are reset together, so the next box takes the first
    // newly queued answer.
    m_next = 0;
    m_calls.clear();
}

int ScriptedMessageBoxes::show(const QString& prompt, int buttons, const QString& title)
{
    // An unscripted box gets defaultAnswer, so No for a Yes/No style with vbDefaultButton2, and is
    // logged with scripted false.
    Call call{prompt, buttons, title, defaultAnswer(buttons), false};
    if (m_next < m_answers.size()) {
        call.answer = m_answers[m_next++];
        call.scripted = true;
    }
    m_calls.push_back(call);
    return call.answer;
}

} // namespace forms
