#pragma once

// Where the Open and Save dialogs of house files start, and what Print to File offers and refuses.

#include <QString>

namespace forms
{
class CommonDialog;
}

// Sets the dialog's start folder and name for the house file open now. The folder: the open
// file's; for an untitled estimate the program folder where untitled estimates belong (a build
// tree's), else the user's documents folder (home where there is none). The name: the one the dialog returned
// last when it lies in that folder, else the open file's, else none.
void SetHouseFileDialogStart(forms::CommonDialog& dialog);

// The file Print to File offers for the report of the open house: "<house name>.pdf" beside a
// named house file; for an untitled estimate, "<caption>.pdf" in the user's documents folder.
QString PrintFileOffered(const QString& reportCaption);
// Why Print to File does not write a file: it is one of the program's own files or the open house
// file, by any name or link. Empty when it may be written.
QString PrintFileRefusal(const QString& file);
