/*
 * Implements PrintService with Qt's print, page set-up and preview dialogs. The print and page
 * set-up dialogs share one lazily made high-resolution QPrinter, so the user's choices carry over
 * between calls. print copies the report's caption and orientation onto that printer, runs the
 * destination loop over QPrintDialog and renders through printReport. preview keeps one modeless
 * QPrintPreviewDialog with its own printer, rebuilding it when the owner changes, and redraws it
 * from a shared copy of the latest report. Helper functions size the preview, place it beside the
 * owner's window and pre-fill the Print to File name.
 */
#include "runtime/report/QtPrintService.h"

#include "runtime/forms/WindowFit.h"
#include "runtime/report/ReportRenderer.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace report
{

namespace
{

// The narrowest preview placed beside the owner. With less room than this beside the owner, the
// dialog stays where it opened.
constexpr int MinPreviewWidth = 420;

// Only the document name and orientation are set; paper size and the user's other choices are left
// as they are.
void prepare(QPrinter& printer, const Report& report)
{
    printer.setDocName(report.caption);
    printer.setPageOrientation(report.orientation == Report::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
}

// The width that shows the whole tool bar, without its overflow button.
int toolBarWidth(const QWidget* window)
{
    const auto* bar = window->findChild<QToolBar*>();
    if (!bar) return 0;
    const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
    // The layout's side margins are added because the bar sits inside them.
    return bar->sizeHint().width() + margins.left() + margins.right();
}

// Beside the owner's window where the screen has room for the whole tool bar, so that both stay
// in view; else where it opens, over the owner.
void placeBeside(QWidget* window, QWidget* owner)
{
    if (!owner || !owner->isVisible() || !owner->screen()) return;
    const QRect main = owner->window()->frameGeometry();
    const QRect screen = owner->screen()->availableGeometry();
    const QMargins frame = forms::frameMarginsOf(window);
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // The wider of the free spaces to the right and left of the owner's frame. For example, with
    // the screen spanning x 0..1919 and the owner 200..1100, right is 819, left is 200 and room is
    // 819.
    const int room = std::max(screen.right() - main.right(), main.left() - screen.left());
    if (room < std::max(MinPreviewWidth, toolBarWidth(window)) + frameWidth) return;
    const int width = std::min(window->width(), room - frameWidth);
    const int height = std::min(window->height(), screen.height() - frameHeight);
    // The right side is used when it holds the width plus the frame. Otherwise the left side is
    // used, which must then be the side that gave room.
    const int left = screen.right() - main.right() >= width + frameWidth ? main.right() + 1
                                                                         : main.left() - width - frameWidth;
    window->resize(width, height);
    // The top follows the owner's top, clamped so the frame's bottom stays on the screen.
    window->move(left, std::clamp(main.top(), screen.top(), screen.bottom() + 1 - height - frameHeight));
}

// Print to File offers the file where the printer names none of its own yet (the dialog's own
// offer is the home folder).
void offerFile(QPrintDialog& dialog, const QPrinter& printer, const QString& file)
{
    // A file name the printer already holds from an earlier Print to File is kept. The dialog's
    // field is found by its object name; when no such field exists, nothing is offered.
    if (file.isEmpty() || !printer.outputFileName().isEmpty()) return;
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(file);
}

} // namespace

QtPrintService::QtPrintService() = default;

QtPrintService::~QtPrintService()
{
    // The preview is deleted only while the application object exists. QPointer already reads null
    // if Qt deleted the dialog on close or with its owner.
    if (QCoreApplication::instance()) delete m_preview.data();
}

QPrintPreviewDialog* QtPrintService::previewWindow() const
{
    return m_preview;
}

QPrinter& QtPrintService::printer()
{
    if (!m_printer) {
        // The printer is made on first use with Letter paper. Later calls keep whatever the
        // dialogs changed.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
    }
    return *m_printer;
}

bool QtPrintService::pageSetup(QWidget* owner)
{
    // Page set-up edits the same printer that print uses, so its choices apply to the next print.
    QPageSetupDialog dialog(&printer(), owner);
    dialog.setWindowTitle(QStringLiteral("Page Setup"));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintService::print(const Report& report, QWidget* owner, const PrintFileRules& rules)
{
    // Called for its side effect: m_printer must exist before it is dereferenced below.
    printer();
    prepare(*m_printer, report);
    // Each print starts at all pages rather than a range left over from the previous dialog.
    m_printer->setPrintRange(QPrinter::AllPages);
    const bool chosen = ChoosePrintDestination(
        rules,
        [&] {
            QPrintDialog dialog(m_printer.get(), owner);
            dialog.setWindowTitle(QStringLiteral("Print"));
            offerFile(dialog, *m_printer, rules.offeredFile);
            return dialog.exec() == QDialog::Accepted;
        },
        [&] {
            // Only PDF output counts as a file for the refusal rules. A printer gives an empty
            // name, which the rules never refuse.
            return m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : QString();
        });
    // The result is also false when no page was drawn, for example when the painter could not
    // begin.
    return chosen && printReport(report, *m_printer) > 0;
}

void QtPrintService::preview(const Report& report, QWidget* owner)
{
    // The report is copied into a shared object that the dialog's handler reads through a
    // weak_ptr. The handler therefore draws the latest report, and draws nothing once this service
    // and its copy are gone.
    if (!m_previewed) m_previewed = std::make_shared<Report>();
    *m_previewed = report;
    // A preview opened for a different owner is deleted, so the new one is parented to the current
    // owner.
    if (m_preview && m_preview->parentWidget() != owner) delete m_preview.data();
    if (!m_preview) {
        auto* dialog = new QPrintPreviewDialog(owner);
        // Closing the dialog frees it; m_preview then reads null, and the next call builds a new
        // one.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::NonModal);
        // The preview's own printer starts on Letter too, independent of m_printer.
        dialog->printer()->setPageSize(QPageSize(QPageSize::Letter));
        std::weak_ptr<Report> shown = m_previewed;
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [shown](QPrinter* printer) {
            if (auto r = shown.lock()) printReport(*r, *printer);
        });
        // At least 820 pixels wide, wider if the whole tool bar needs it. The dialog is then kept
        // and fitted on the screen before it is placed beside the owner.
        dialog->resize(std::max(820, toolBarWidth(dialog)), 900);
        forms::keepOnScreen(dialog);
        forms::fitToScreen(dialog);
        placeBeside(dialog, owner);
        // The whole page in view.
        if (auto* fitPage = dialog->findChild<QAction*>(QStringLiteral("fitPageAction"))) fitPage->trigger();
        m_preview = dialog;
    }
    prepare(*m_preview->printer(), report);
    m_preview->setWindowTitle(report.caption);
    // A preview that is already visible is told to repaint, so the new report replaces the old
    // pages.
    if (m_preview->isVisible()) {
        if (auto* pages = m_preview->findChild<QPrintPreviewWidget*>()) pages->updatePreview();
    }
    // Shown, raised and activated every time, so a preview hidden behind other windows comes to
    // the front.
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

} // namespace report
