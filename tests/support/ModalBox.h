#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace testsupport
{

// A box as a real message box is for the windows behind it: modal while it is up, it takes the
// release of a mouse button pressed before it came, and is closed.
inline void showAndCloseModalBox(const QString& title = QString())
{
    QWidget box;
    box.setWindowTitle(title);
    box.setWindowModality(Qt::ApplicationModal);
    box.resize(200, 100);
    box.show();
    QCoreApplication::processEvents();
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, {10, 10});
    box.close();
    QCoreApplication::processEvents();
}

// Works the real modal windows that come up while a call runs, one step after another: each step
// gets the modal window now up and says whether it is done with it. A step that opens the next
// modal window posts the event that opens it (a timer does not fire in the event loop of its own
// handler). Windows still up after ten seconds are closed, so that the call returns; done() then
// stays false.
class ModalSteps
{
public:
    using Step = std::function<bool(QWidget*)>;

    explicit ModalSteps(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(10);
    }

    bool done() const { return m_next == m_steps.size(); }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_deadline.hasExpired()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else if (modal)
                modal->close();
            return;
        }
        if (!modal || done() || !modal->isVisible()) return;
        if (m_steps[m_next](modal)) ++m_next;
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_timer;
    QDeadlineTimer m_deadline{10000};
};

// Presses a key on a widget through the event queue, as a step that opens a window does.
inline void postKeyClick(QWidget* widget, Qt::Key key)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// The text of a real message box as its label holds it, and how the label reads it.
struct BoxText {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

inline BoxText boxText(const QMessageBox* box)
{
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return {};
    return {label->text(), label->textFormat()};
}

// A step: reads the message box up into `shown` and presses `button`; waits while another
// window is up.
inline ModalSteps::Step answerBox(BoxText& shown, QMessageBox::StandardButton button)
{
    return [&shown, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        shown = boxText(box);
        if (QAbstractButton* pressed = box->button(button)) QTest::mouseClick(pressed, Qt::LeftButton);
        return true;
    };
}

} // namespace testsupport
