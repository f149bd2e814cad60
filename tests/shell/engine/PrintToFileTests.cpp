/*
 * Tests for Print to File on the overview report. A scripted print service answers each print
 * dialog in the order its answers were queued, and it records every dialog it showed. The first
 * test offers, in turn, each file of the program folder and the open house file, by name, by
 * symbolic link and by hard link. Each must be refused with exactly one prompt, left byte for byte
 * as it was, and followed by a second dialog. The second test checks the default name the dialog
 * offers. Each round clears the boxes and the print service, because prompts and recorded calls
 * build up across calls.
 */
#include "tests/shell/engine/EngineFixture.h"

#include "results/basReporting.h"
#include "runtime/report/PrintService.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace enginetest;

namespace
{

class PrintToFile : public EngineTest
{
protected:
    // Builds the exact prompt text, with CRLF line breaks, that the tests compare against. For
    // example, why "X" and file "/f/Tmplt.cfg" give "X, so the report is not written over
    // it:\r\n/f/Tmplt.cfg\r\n\r\nChoose another name for the report.". Any change to the program's
    // wording must be made here as well.
    static QString refusal(const QString& why, const QString& file)
    {
        return why + u", so the report is not written over it:\r\n"_s + file +
               u"\r\n\r\nChoose another name for the report."_s;
    }
    // Looks only at the PDF header, so any report written to the name counts, whatever it
    // contains.
    static bool isPdf(const QString& path) { return contents(path).startsWith("%PDF"); }

    // Each acceptToFile or cancel queues the answer for the next dialog, calls() lists the dialogs
    // shown with the file each one offered, and clear() resets both.
    report::ScriptedPrintService printing;
};

// Print to File never writes over a file the program is made of, nor over the open house file,
// by any name or link: it says so and asks for another name, and prints there.
TEST_F(PrintToFile, NeverWritesOverTheProgramsFilesOrTheOpenHouse)
{
    const QString house = makeHouseFile(u"Lake.tvm"_s);
    // The bytes are plain text, yet the refused list still expects this file to be refused as part
    // of the program.
    writeBytes(folder() + u"/libombLustrel.so"_s, "the button library");
    ASSERT_TRUE(QFile::link(folder() + u"/Tmplt.cfg"_s, folder() + u"/template link.pdf"_s));
    ASSERT_TRUE(QFile::link(house, folder() + u"/house link.pdf"_s));
    // QFile::link makes symbolic links, so POSIX link() is used here for a hard link: the same
    // file under a second name, with no link target to follow.
    ASSERT_EQ(::link(QFile::encodeName(folder() + u"/HomeControl.cfg"_s).constData(),
                     QFile::encodeName(folder() + u"/control hard link.pdf"_s).constData()),
              0);
    start(house);
    const QString program = u"This file is part of Tavimoor itself"_s;
    const QString openHouse = u"This is the house file you have open"_s;
    const std::pair<QString, QString> refused[] = {
        {folder() + u"/Tmplt.cfg"_s, program},
        {folder() + u"/HomeControl.cfg"_s, program},
        {folder() + u"/libombLustrel.so"_s, program},
        {QCoreApplication::applicationFilePath(), program},
        {folder() + u"/template link.pdf"_s, program},
        {folder() + u"/control hard link.pdf"_s, program},
        {house, openHouse},
        {folder() + u"/house link.pdf"_s, openHouse},
    };
    for (const auto& [file, why] : refused) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = contents(file);
        // Removed each round, so isPdf can only pass if this round wrote the file.
        const QString instead = folder() + u"/Overview.pdf"_s;
        QFile::remove(instead);
        boxes->clear();
        printing.clear();
        // The first answer is the refused name and the second the fallback, so a refusal that
        // re-opens the dialog gives exactly two calls.
        printing.acceptToFile(file).acceptToFile(instead);

        results::ShowOverviewReport(true);

        EXPECT_EQ(prompts(), QStringList({refusal(why, file)}));
        EXPECT_EQ(contents(file), before);
        ASSERT_EQ(printing.calls().size(), 2u) << "the print dialog asks again";
        EXPECT_TRUE(isPdf(instead));
    }

    // Cancelled the second time: nothing is written anywhere.
    boxes->clear();
    printing.clear();
    const QByteArray before = contents(house);
    // After the refusal the second dialog is cancelled, so neither name may be written, and the
    // count still shows that the dialog was asked again.
    printing.acceptToFile(house).cancel();
    results::ShowOverviewReport(true);
    EXPECT_EQ(prompts(), QStringList({refusal(openHouse, house)}));
    EXPECT_EQ(contents(house), before);
    EXPECT_EQ(printing.calls().size(), 2u);
}

// Print to File offers "<house name>.pdf" beside a named house file; for an untitled estimate,
// "Construction Overview.pdf" in the documents folder, where the other dialogs start too.
TEST_F(PrintToFile, OffersAFileBesideTheHouseOrInTheDocumentsFolder)
{
    QTemporaryDir home;
    // The expected path below lies in this Documents folder of the temporary home.
    ASSERT_TRUE(QDir(home.path()).mkdir(u"Documents"_s));
    const UserHome user(home.path());
    installFolder();
    const QString house = makeHouseFile(u"Lake House.tvm"_s);
    start(house);
    results::ShowOverviewReport(true);
    ASSERT_EQ(printing.calls().size(), 1u);
    EXPECT_EQ(printing.calls()[0].offeredFile, folder() + u"/Lake House.pdf"_s);

    // Queued answer to any save question that FileNew asks before it makes the untitled estimate.
    boxes->answer(forms::vbNo);
    FileNew();
    ASSERT_TRUE(IsUntitled());
    printing.clear();
    results::ShowOverviewReport(true);
    ASSERT_EQ(printing.calls().size(), 1u);
    EXPECT_EQ(printing.calls()[0].offeredFile, home.path() + u"/Documents/Construction Overview.pdf"_s);
}

} // namespace
