#include "runtime/ado/DatabaseFiles.h"

#include "runtime/ado/FileVfs.h"
#include "runtime/ado/JournalFormat.h"
#include "runtime/vb/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace ado
{

namespace
{

QByteArray header()
{
    return QByteArray(HeaderText, sizeof HeaderText);
}

QByteArray bigEndianWord(quint32 word)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(word, bytes.data());
    return bytes;
}

} // namespace

const files::FileFamily& DatabaseFamily()
{
    static const files::FileFamily family = [] {
        // The shared memory index begins with its version (3007000) in the machine's byte order,
        // or nothing yet.
        const quint32 version = 3007000;
        const QByteArray memoryStart(reinterpret_cast<const char*>(&version), sizeof version);
        return files::FileFamily{
            {header()},
            {
                // The journal's header, or the header zeroed at the end of a change.
                {JournalSuffix, {QByteArray(JournalMagic, sizeof JournalMagic), QByteArray(8, '\0')}},
                {LogSuffix, {bigEndianWord(LogMagic), bigEndianWord(LogMagic | 1)}},
                {SharedMemorySuffix, {memoryStart, QByteArray(4, '\0')}},
            }};
    }();
    return family;
}

bool HasDatabaseHeader(const QString& path)
{
    return files::readFileStart(path, sizeof HeaderText) == header();
}

bool KeepsLog(const QString& database)
{
    const QByteArray start = files::readFileStart(database, 20);
    return start.size() == 20 && start.startsWith(header()) && start[18] == 2;
}

SideFiles WhatLiesBeside(const QString& database)
{
    if (const QString foreign = ForeignSideFile(database); !foreign.isEmpty())
        return {Beside::ForeignSideFile, foreign};
    for (const char* suffix : SideSuffixes) {
        const QFileInfo side(SideFilePath(database, suffix));
        if (side.isSymLink() || (side.exists() && !files::isRegularFile(side.filePath())))
            return {Beside::SpecialSideFile, side.filePath()};
    }
    if (!HasDatabaseHeader(database)) return {};
    // A journal whose header was zeroed at the end of its change is not rolled back.
    const QString journal = SideFilePath(database, JournalSuffix);
    const QByteArray start = files::readFileStart(journal, 1);
    if (!start.isEmpty() && start.front() != 0) return {Beside::HotJournal, journal};
    if (const QString log = SideFilePath(database, LogSuffix); QFileInfo::exists(log))
        return {Beside::Log, log};
    return {};
}

bool CopyForRecovery(const QString& database, const QString& copy)
{
    for (const char* suffix : {"", JournalSuffix, LogSuffix}) {
        const QString from = SideFilePath(database, suffix);
        if (!QFileInfo::exists(from)) continue;
        const QString to = copy + QString::fromLatin1(suffix);
        try {
            // A journal or log as far as its records reach: recovery reads no further.
            files::copyToNewFile(from, to, files::CopyKind::Scratch, *suffix ? ReachOf(from).length : -1);
        } catch (const vb::VbError&) {
            return false;
        }
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

void RemoveSideFiles(const QString& database)
{
    for (const char* suffix : SideSuffixes)
        QFile::remove(SideFilePath(database, suffix));
}

} // namespace ado
