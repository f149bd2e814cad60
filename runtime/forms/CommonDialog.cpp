/*
 * Runs the program's file open and save dialogs through a replaceable service. CommonDialog::show
 * packs its properties into a FileDialogRequest and passes it to fileDialogService(), which is the
 * installed service or, when none is installed, one shared QtFileDialogs. Its answer comes back as
 * FileName, and a cancel clears it. QtFileDialogs turns off Qt's own overwrite prompt and asks
 * ReplaceQuestion in a plain-text box instead. ScriptedFileDialogs installs itself for its
 * lifetime and replays queued replies and overwrite answers.
 */
#include "runtime/forms/CommonDialog.h"

#include "runtime/files/FileSystem.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/vb/VbError.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace forms
{

namespace
{

QtFileDialogs& qtDialogs()
{
    static QtFileDialogs dialogs;
    return dialogs;
}

// The installed service, not owned; nullptr means the Qt dialogs.
FileDialogService* g_service = nullptr;

// "Description|*.a;*.b|..." -> "Description (*.a *.b);;..."
QStringList qtFilters(const QString& filter)
{
    // Pairs are read two at a time, so a trailing description with no patterns is dropped. For
    // example, "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log)" and "All (*.*)".
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        QString description = parts[i];
        // A description that already shows its patterns in parentheses is kept as written.
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        result << description;
    }
    return result;
}

// The extension of the first pattern, when it is a plain "*.ext".
QString defaultSuffix(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2) return {};
    static const QRegularExpression plain(QStringLiteral("^\\*\\.(\\w+)$"));
    // "Text|*.txt;*.log" gives "txt", while "*.*" or "*.t?t" give an empty string because the
    // pattern must be a star, a dot and word characters only.
    const auto match = plain.match(parts[1].split(QLatin1Char(';')).value(0).trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

// The save dialog adds the filter's extension to a name that has none, as Qt's does.
QString withDefaultSuffix(const QString& path, const QString& suffix)
{
    // "report" with "txt" becomes "report.txt", and "report.csv" stays as it is.
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + suffix;
}

// Qt's file dialog, asking the program's own question before a save replaces a file: Qt's own
// reads the name as markup, and names a symbolic link rather than the file the link leads to,
// which the save replaces.
class ReplaceAskingDialog : public QFileDialog
{
public:
    ReplaceAskingDialog(QWidget* owner, const QString& title) : QFileDialog(owner, title)
    {
        // Qt's own confirmation is off so that the question in accept() is the only one.
        setOption(DontConfirmOverwrite, true);
    }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        const QFileInfo info(chosen);
        // Only a save to an existing file that is not a folder asks. Returning without calling the
        // base accept() keeps the dialog open for another choice.
        if (acceptMode() == AcceptSave && !chosen.isEmpty() && info.exists() && !info.isDir()) {
            // ReplaceQuestion ends its line with CRLF, and the Qt box is given LF.
            const QString question =
                ReplaceQuestion(chosen).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // Default button 2 makes No the default, so Enter or closing the box leaves the file
            // alone.
            if (showQtMessageBox(this, question, vbYesNo + vbExclamation + vbDefaultButton2, windowTitle()) !=
                vbYes)
                return;
        }
        QFileDialog::accept();
    }
};

} // namespace

QString ReplaceQuestion(const QString& path)
{
    const QString file = files::resolveLinks(path);
    // The link wording is used only when the path is a symbolic link and resolving it gives a
    // different path.
    const QString exists =
        QFileInfo(path).isSymLink() && file != path
            ? path + QStringLiteral(" is a link to ") + file + QStringLiteral(", which already exists.")
            : path + QStringLiteral(" already exists.");
    return exists + QStringLiteral("\r\nDo you want to replace it?");
}

FileDialogService* setFileDialogService(FileDialogService* service)
{
    FileDialogService* previous = g_service;
    g_service = service;
    return previous;
}

FileDialogService* fileDialogService()
{
    // With no service installed, the static Qt instance is used for the life of the program.
    return g_service ? g_service : &qtDialogs();
}

std::optional<QString> QtFileDialogs::run(const FileDialogRequest& request, QWidget* owner)
{
    ReplaceAskingDialog dialog(owner, request.title);
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtFilters(request.filter);
    // With no usable pair in the filter, the dialog keeps Qt's own filter.
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // An empty suffix leaves save names without an added extension.
    if (save) dialog.setDefaultSuffix(defaultSuffix(request.filter));
    if (!request.initDir.isEmpty()) dialog.setDirectory(request.initDir);
    if (!request.fileName.isEmpty()) {
        // A FileName may be written with backslashes. Its folder becomes the starting directory
        // only when InitDir is empty, and only the bare name is preselected.
        const QFileInfo info(QDir::fromNativeSeparators(request.fileName));
        if (request.initDir.isEmpty() && info.isAbsolute()) dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first();
}

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(setFileDialogService(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    // The previous service is restored only while this one is still installed, so a service
    // installed later is not replaced.
    if (g_service == this) setFileDialogService(m_previous);
}

ScriptedFileDialogs& ScriptedFileDialogs::choose(const QString& path)
{
    m_replies.emplace_back(path);
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::cancel()
{
    m_replies.emplace_back(std::nullopt);
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::overwrite(bool replace)
{
    m_overwrites.push_back(replace);
    return *this;
}

std::optional<QString> ScriptedFileDialogs::run(const FileDialogRequest& request, QWidget*)
{
    // The result starts as nullopt, so a run with no reply left counts as a cancel. Every run is
    // logged, scripted or not.
    Call call{request, std::nullopt, false, QString()};
    if (m_next < m_replies.size()) call.result = m_replies[m_next++];
    if (call.result && request.kind == FileDialogRequest::Kind::Save)
        call.result = withDefaultSuffix(*call.result, defaultSuffix(request.filter));
    if (call.result && request.kind == FileDialogRequest::Kind::Save && QFile::exists(*call.result)) {
        call.askedOverwrite = true;
        call.overwriteQuestion = ReplaceQuestion(*call.result);
        // An overwrite answer is used up only when the file exists. If none is queued, the answer
        // is yes.
        const bool replace = m_nextOverwrite < m_overwrites.size() ? m_overwrites[m_nextOverwrite++] : true;
        if (!replace) call.result.reset();
    }
    m_calls.push_back(call);
    return call.result;
}

void CommonDialog::ShowOpen()
{
    show(FileDialogRequest::Kind::Open);
}
void CommonDialog::ShowSave()
{
    show(FileDialogRequest::Kind::Save);
}

void CommonDialog::show(FileDialogRequest::Kind kind)
{
    const FileDialogRequest request{kind, m_title, m_filter, m_initDir, m_fileName};
    const std::optional<QString> chosen = fileDialogService()->run(request, m_owner);
    if (!chosen) {
        // FileName is cleared before the throw, so it is empty after a cancel even when
        // CancelError raises.
        m_fileName.clear();
        if (m_cancelError) throw vb::VbError::cancelSelected();
        return;
    }
    m_fileName = *chosen;
}

} // namespace forms
