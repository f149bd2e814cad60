#pragma once

// A journal or write-ahead log beside a database, as a program that stopped midway, or another
// user, leaves it. Header-only, so that the tests of the lowest layers may use it without
// linking the test support library.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace testsupport
{

// Makes a copy of the database at path with `change` made to it and, beside path, either the
// copy's rollback journal of `further` (a change of the same rows) stopped midway or its
// write-ahead log of `change`. Applied to the database, either puts the copy's changed rows into
// it. Returns the side file.
inline QString plantSideFile(const QString& path, const char* change, const char* further, bool writeAheadLog)
{
    const QString source = path + QStringLiteral(".theirs");
    QFile::remove(source);
    EXPECT_TRUE(QFile::copy(path, source));
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(source).constData(), &db), SQLITE_OK);
    auto run = [&](const char* sql) {
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    const QString suffix = writeAheadLog ? QStringLiteral("-wal") : QStringLiteral("-journal");
    if (writeAheadLog) {
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA wal_autocheckpoint = 0");
        run(change);
    } else {
        run(change);
        run("CREATE TABLE Filler (Text TEXT)");
        run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
            "INSERT INTO Filler SELECT printf('%0500d', i) FROM n");
        // Changed pages spill into the file before the change ends.
        run("PRAGMA cache_size = 2");
        run("BEGIN");
        run(further);
        run("UPDATE Filler SET Text = upper(Text) || 'x'");
    }
    const QString side = path + suffix;
    QFile::remove(side);
    EXPECT_TRUE(QFile::copy(source + suffix, side));
    if (!writeAheadLog) run("ROLLBACK");
    sqlite3_close(db);
    QFile::remove(source);
    EXPECT_GT(QFileInfo(side).size(), 0);
    return side;
}

// Appends to a rollback journal the record SQLite writes at the end of the journal of a commit
// across several databases: the lock page's number (of 4096-byte pages), the name of the
// super-journal, the name's length and checksum, and the journal's magic.
inline void appendSuperJournal(const QString& journal, const QByteArray& name)
{
    const auto bigEndian = [](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    quint32 checksum = 0;
    for (const char c : name)
        checksum += quint32(static_cast<unsigned char>(c));
    QFile f(journal);
    ASSERT_TRUE(f.open(QIODevice::Append));
    const QByteArray record = bigEndian(0x40000000 / 4096 + 1) + name + bigEndian(quint32(name.size())) +
                              bigEndian(checksum) + QByteArray::fromHex("d9d505f920a163d7");
    ASSERT_EQ(f.write(record), record.size());
}

} // namespace testsupport
