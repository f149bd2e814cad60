/*
 * Works out where the house-file dialogs start and what Print to File offers or refuses. It reads
 * the open house file's path from g_HouseFilePath and asks IsUntitled and UntitledInProgramFolder
 * which folder an untitled estimate uses. DocumentsFolder supplies the fallback folder for both
 * the dialogs and the offered report file. LiesIn decides whether the dialog's last name is kept.
 */
#include "shell/HouseFileDialogStart.h"

#include "runtime/files/FileSystem.h"
#include "runtime/forms/App.h"
#include "runtime/forms/CommonDialog.h"
#include "shell/ShellInternal.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace
{

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents location is empty or is not an existing
    // folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool LiesIn(const QString& path, const QString& folder)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    // Both sides go through cleanPath, so "/home/u/" matches "/home/u". A relative name never
    // matches, so a bare name from the dialog is dropped.
    return info.isAbsolute() && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(folder);
}

} // namespace

void SetHouseFileDialogStart(forms::CommonDialog& dialog)
{
    const bool named = !IsUntitled();
    QString folder;
    if (named)
        folder = QFileInfo(g_HouseFilePath).absolutePath();
    else if (UntitledInProgramFolder())
        folder = forms::App::Path();
    else
        folder = DocumentsFolder();
    // The previous name is kept only inside the chosen folder. Otherwise the open file's full path
    // is used, and an untitled estimate gets an empty name.
    const QString last = dialog.FileName();
    QString name;
    if (LiesIn(last, folder))
        name = QDir::fromNativeSeparators(last);
    else if (named)
        name = QFileInfo(g_HouseFilePath).absoluteFilePath();
    dialog.setInitDir(folder);
    dialog.setFileName(name);
}

QString PrintFileOffered(const QString& reportCaption)
{
    // completeBaseName drops only the last suffix, so "house.v2.hse" offers "house.v2.pdf".
    if (IsUntitled()) return DocumentsFolder() + u'/' + reportCaption + u".pdf"_s;
    const QFileInfo house(g_HouseFilePath);
    return house.absolutePath() + u'/' + house.completeBaseName() + u".pdf"_s;
}

QString PrintFileRefusal(const QString& file)
{
    QString why;
    // The open file is compared with isSameFile, so another name of it is refused too. When no
    // file is open, that check is skipped.
    if (shell_internal::IsProgramFile(file))
        why = u"This file is part of "_s + forms::App::Title() + u" itself"_s;
    else if (!g_HouseFilePath.isEmpty() && files::isSameFile(file, g_HouseFilePath))
        why = u"This is the house file you have open"_s;
    if (why.isEmpty()) return {};
    return why + u", so the report is not written over it:\r\n"_s + file +
           u"\r\n\r\nChoose another name for the report."_s;
}
