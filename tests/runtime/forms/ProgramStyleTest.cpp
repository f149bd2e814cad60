#include "runtime/forms/ProgramStyle.h"
#include "tests/support/FocusRing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{

// The program's style while it lives, and the style before it again after.
struct ProgramStyleInstalled {
    ProgramStyleInstalled() { forms::installProgramStyle(); }
    ~ProgramStyleInstalled() { QApplication::setStyle(QStyleFactory::create(previous)); }
    ProgramStyleInstalled(const ProgramStyleInstalled&) = delete;
    ProgramStyleInstalled& operator=(const ProgramStyleInstalled&) = delete;

    const QString previous = QApplication::style()->name();
};

// The menu bar's overflow picture is made once, when the overflow button is first drawn.
TEST(ProgramStyle, OverflowPictureMadeOnceWhenFirstDrawn)
{
    const ProgramStyleInstalled installed;
    // Installing it again keeps the one installed.
    forms::installProgramStyle();
    auto* style = dynamic_cast<forms::ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    {
        QMainWindow window;
        for (const QString& title : {u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Window"_s, u"&Help"_s})
            window.menuBar()->addMenu(title)->addAction(u"Item"_s);
        window.resize(600, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* overflow = window.menuBar()->findChild<QToolButton*>(u"qt_menubar_ext_button"_s);
        ASSERT_NE(overflow, nullptr);
        window.grab();
        EXPECT_FALSE(overflow->isVisible());
        EXPECT_EQ(style->deferredIconsMade(), 0);

        // Too narrow for its menus: the button shows, and its picture is made for its first paint.
        window.resize(120, 300);
        QTest::qWait(50);
        ASSERT_TRUE(overflow->isVisible());
        window.grab();
        EXPECT_EQ(style->deferredIconsMade(), 1);
        window.grab();
        EXPECT_EQ(style->deferredIconsMade(), 1);

        const std::unique_ptr<QStyle> plain(QStyleFactory::create(installed.previous));
        const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        EXPECT_EQ(overflow->icon().pixmap(QSize(16, 16)).toImage(), expected.pixmap(QSize(16, 16)).toImage());
        EXPECT_EQ(overflow->icon().availableSizes(), expected.availableSizes());
        EXPECT_EQ(style->deferredIconsMade(), 1);
    }
    // Every other picture comes straight from the style.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(installed.previous));
    EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(QSize(32, 32)).toImage(),
              plain->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(QSize(32, 32)).toImage());
}

// Message boxes and dialogs show their buttons without pictures.
TEST(ProgramStyle, DialogButtonsWithoutPictures)
{
    const ProgramStyleInstalled installed;
    {
        QMessageBox box(QMessageBox::Information, u"Title"_s, u"Text"_s,
                        QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QList<QAbstractButton*> all = box.buttons();
        all += buttons.buttons();
        ASSERT_EQ(all.size(), 7);
        for (const QAbstractButton* button : all)
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        EXPECT_FALSE(box.iconPixmap().isNull()) << "the message's own picture stays";
    }
}

// Qt's own boxes too (the file dialog's questions about the file it names) show their text as
// plain text under the program's style.
TEST(ProgramStyle, MessageBoxesShowPlainText)
{
    const ProgramStyleInstalled installed;
    {
        const QString text = u"Are you sure you want to delete '<b>y.tvm'?"_s;
        QMessageBox box(QMessageBox::Question, u"Delete"_s, text, QMessageBox::Yes | QMessageBox::No);
        box.show();
        const auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), text);
        box.close();
    }
}

// The application's window icon is made once, when it is first asked for, not when it is set or
// a window shows (offscreen nothing asks for it).
TEST(DeferredIcon, MadeOnceWhenFirstAskedFor)
{
    int made = 0;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(forms::deferredIcon([&] {
        ++made;
        return QIcon(picture);
    }));
    {
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(made, 0);
    }
    const QIcon icon = QApplication::windowIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(made, 1);
    QApplication::setWindowIcon(previous);
}

// Every kind of input control shows a ring 2 pixels wide as soon as it has the
// focus, set in code, with no key pressed; its pixels contrast 3:1 with the same pixels without
// the focus, and it goes round everything the control draws.
TEST(ProgramStyle, FocusedControlsShowARingWithoutAKey)
{
    const ProgramStyleInstalled installed;
    struct Kind {
        const char* name;
        int height;
        std::function<QWidget*(QWidget*)> make;
    };
    const Kind kinds[] = {
        {"line edit", 26, [](QWidget* p) { return new QLineEdit(u"1400"_s, p); }},
        {"drop-down list", 26,
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItems({u"Idaho"_s, u"Nebraska"_s});
             return c;
         }},
        {"editable combo box", 26,
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             c->addItems({u"7.0"_s, u"7.5"_s});
             return c;
         }},
        {"spin box", 26, [](QWidget* p) { return new QSpinBox(p); }},
        {"list", 80,
         [](QWidget* p) {
             auto* l = new QListWidget(p);
             l->addItems({u"Kitchen"_s, u"Office"_s});
             return l;
         }},
        {"text box", 80, [](QWidget* p) { return new QPlainTextEdit(u"Two Story"_s, p); }},
        {"option button", 26, [](QWidget* p) { return new QRadioButton(u"Concrete"_s, p); }},
        {"check box", 26, [](QWidget* p) { return new QCheckBox(u"Corner lot"_s, p); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        window.setAutoFillBackground(true);
        QWidget* control = kind.make(&window);
        control->setGeometry(10, 10, 180, kind.height);
        auto* other = new QLineEdit(&window);
        other->setGeometry(10, 120, 100, 26);
        window.resize(200, 160);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QRect area = control->geometry();
        const QImage plain = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
        ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
        const QImage focused = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const std::string fault = testsupport::ringFault(focused, plain, 2);
        EXPECT_TRUE(fault.empty()) << fault;
    }
}

// The current row of a drop-down list's popup carries the ring: the row leaves room for it on
// every side and the text stands inside, so that the ring never cuts the text at any scale.
TEST(ProgramStyle, DropDownRowsHoldTheirTextInsideTheRing)
{
    const ProgramStyleInstalled installed;
    const int ringInset = forms::ProgramStyle::FocusRingWidth + 1;
    for (const int points : {10, 12, 16}) {
        SCOPED_TRACE(points);
        QWidget window;
        auto* combo = new QComboBox(&window);
        QFont font(u"Arial"_s, points);
        font.setBold(true);
        combo->setFont(font);
        combo->addItems({u"Kansas City"_s, u"Saint Louis"_s, u"Springfield"_s});
        combo->setGeometry(10, 10, 250, 32);
        window.resize(300, 200);
        window.show();
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible());
        const QModelIndex first = view->model()->index(0, 0);
        const QRect row = view->visualRect(first);
        EXPECT_GE(row.height(), QFontMetrics(view->font()).height() + 2 * ringInset);

        QStyleOptionViewItem item;
        item.initFrom(view);
        item.rect = row;
        item.font = view->font();
        item.text = first.data().toString();
        item.features |= QStyleOptionViewItem::HasDisplay;
        item.state |= QStyle::State_HasFocus | QStyle::State_Selected;
        const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        EXPECT_TRUE(row.adjusted(ringInset, ringInset, -ringInset, -ringInset).contains(text))
            << "row " << row.x() << "," << row.y() << " " << row.width() << "x" << row.height() << ", text "
            << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
        combo->hidePopup();
    }
}

// A scroll bar shows where the view is: a handle darker than its track by 3:1, at the top of
// the track at the top and at its end at the end; with nothing to scroll, the track alone.
TEST(ProgramStyle, ScrollBarHandleIsDarkerThanItsTrack)
{
    const ProgramStyleInstalled installed;
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(orientation == Qt::Vertical ? "vertical" : "horizontal");
        QScrollBar bar(orientation);
        bar.resize(orientation == Qt::Vertical ? QSize(16, 200) : QSize(200, 16));
        bar.setRange(0, 100);
        bar.setPageStep(50);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = orientation;
        option.minimum = 0;
        option.maximum = 100;
        option.pageStep = 50;
        option.sliderPosition = option.sliderValue = 0;
        const QRect groove =
            bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
        // The middle of the track's first and last quarter, along the bar's middle.
        const auto along = [&](double at) {
            return orientation == Qt::Vertical
                       ? QPoint(groove.center().x(), groove.top() + int(groove.height() * at))
                       : QPoint(groove.left() + int(groove.width() * at), groove.center().y());
        };
        const auto pixel = [&](QPoint p) { return bar.grab().toImage().pixel(p); };
        for (int value : {0, 100}) {
            SCOPED_TRACE(value);
            bar.setValue(value);
            QApplication::processEvents();
            const QRgb handle = pixel(along(value == 0 ? 0.125 : 0.875));
            const QRgb track = pixel(along(value == 0 ? 0.875 : 0.125));
            EXPECT_LT(testsupport::luminance(handle), testsupport::luminance(track));
            EXPECT_GE(testsupport::contrast(handle, track), 3.0);
        }
        bar.setRange(0, 0);
        QApplication::processEvents();
        EXPECT_EQ(pixel(along(0.125)), pixel(along(0.875))) << "a handle with nothing to scroll";
    }
}

} // namespace
