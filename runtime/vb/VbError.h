/*
 * Defines the numeric error codes the runtime raises and VbError, the exception that carries a
 * number, a description and an optional source name. Errors are raised by throwing one of the
 * static factories, each of which pairs a fixed enumerator with its message. Handlers read
 * number() to choose a case. what() gives std::exception handlers a UTF-8 copy of the description,
 * made once at construction.
 */
#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace vb
{

// Error numbers the system relies on.
enum ErrorNumber : int32_t {
    // The underlying type is int32_t, so each enumerator converts implicitly to the int32_t that
    // VbError stores and number() returns.
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrSubscriptOutOfRange = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrNoSuchFile = 53,
    ErrDiskFull = 61,
    ErrPathFileAccess = 75,
    ErrObjectNotSet = 91,
    ErrInvalidNull = 94,
    ErrNoSuchWindowClass = 340,
    ErrInvalidProperty = 380,
    ErrReadOnlyProperty = 383,
    ErrObjectRequired = 424,
    ErrCannotCreateObject = 429,
    ErrNamedArgumentNotFound = 448,
    ErrInvalidPicture = 481,
    ErrNoSuchMember = 438,
    ErrControlNotFound = 730,
    ErrApplicationDefined = 1004,
    ErrBadArguments = 3001,
    ErrNoCurrentRecord = 3021,
    ErrLocked = 3218,
    ErrForeignSideFile = 3051,   // another user's journal or log beside a database, never applied
    ErrDamagedJournal = 3049,    // a journal that names a super-journal, never rolled back
    ErrUnwritableJournal = 3050, // a journal beside a database that the user may not write
    ErrFileNotFound = 3024,
    ErrNotUpdatable = 3251,
    ErrItemNotFound = 3265,
    ErrObjectClosed = 3704,
    ErrConnectionInvalid = 3709,
    ErrCancelSelected = 32755,
    ErrIndexOutOfBounds = 35600,
    ErrElementNotFound = 35601,
    // As unsigned values these constants exceed INT32_MAX. static_cast keeps their 32-bit pattern,
    // so these enumerators are negative int32_t numbers and compare equal to the same pattern
    // returned by number().
    ErrProvider = static_cast<int32_t>(0x80004005u),
    ErrRowConflict = static_cast<int32_t>(0x80040E38u),
    ErrObjectDefined = static_cast<int32_t>(0x800403E8u),
};

// Every failure of the system's own code and of the platform layer is thrown as a VbError.
class VbError : public std::exception
{
public:
    // The description is converted to UTF-8 once here, so what() can return a pointer without
    // allocating. That pointer stays valid as long as this object lives.
    VbError(int32_t number, QString description, QString source = QString())
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)),
          m_what(m_description.toStdString())
    {
    }

    int32_t number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    const char* what() const noexcept override { return m_what.c_str(); }

    // The errors the system raises, each with its one text.
    static VbError invalidCall()
    {
        return VbError(ErrInvalidCall, QStringLiteral("Invalid procedure call or argument"));
    }
    // Each factory returns a new error by value, ready to throw. For example, throw
    // VbError::overflow() raises number 6 with the text "Overflow" and an empty source.
    static VbError overflow() { return VbError(ErrOverflow, QStringLiteral("Overflow")); }
    // The optional source names where the error arose. It is kept apart from the text and read
    // back through source().
    static VbError subscriptOutOfRange(const QString& source = QString())
    {
        return VbError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"), source);
    }
    static VbError divisionByZero() { return VbError(ErrDivisionByZero, QStringLiteral("Division by zero")); }
    static VbError typeMismatch(const QString& source = QString())
    {
        return VbError(ErrTypeMismatch, QStringLiteral("Type mismatch"), source);
    }
    static VbError noSuchFile(const QString& source = QString())
    {
        return VbError(ErrNoSuchFile, QStringLiteral("File not found"), source);
    }
    static VbError diskFull() { return VbError(ErrDiskFull, QStringLiteral("Disk full")); }
    static VbError pathFileAccess()
    {
        return VbError(ErrPathFileAccess, QStringLiteral("Path/File access error"));
    }
    static VbError objectNotSet(const QString& source = QString())
    {
        return VbError(ErrObjectNotSet, QStringLiteral("Object variable or With block variable not set"),
                       source);
    }
    // Unlike the other factories, this one appends its argument to the text instead of storing it
    // as the source. invalidNull("Price") gives 94 with "Invalid use of Null: Price"; an empty
    // argument leaves the bare message.
    static VbError invalidNull(const QString& what = QString())
    {
        return VbError(ErrInvalidNull, what.isEmpty() ? QStringLiteral("Invalid use of Null")
                                                      : QStringLiteral("Invalid use of Null: ") + what);
    }
    static VbError invalidProperty(const QString& source = QString())
    {
        return VbError(ErrInvalidProperty, QStringLiteral("Invalid property value"), source);
    }
    static VbError readOnlyProperty(const QString& source = QString())
    {
        return VbError(ErrReadOnlyProperty, QStringLiteral("Can't assign to read-only property"), source);
    }
    static VbError objectRequired(const QString& source = QString())
    {
        return VbError(ErrObjectRequired, QStringLiteral("Object required"), source);
    }
    static VbError cannotCreateObject(const QString& source = QString())
    {
        return VbError(ErrCannotCreateObject, QStringLiteral("ActiveX component can't create object"),
                       source);
    }
    static VbError noSuchMember(const QString& source = QString())
    {
        return VbError(ErrNoSuchMember, QStringLiteral("Object doesn't support this property or method"),
                       source);
    }
    static VbError namedArgumentNotFound(const QString& source = QString())
    {
        return VbError(ErrNamedArgumentNotFound, QStringLiteral("Named argument not found"), source);
    }
    static VbError invalidPicture(const QString& source = QString())
    {
        return VbError(ErrInvalidPicture, QStringLiteral("Invalid picture"), source);
    }
    // The name is quoted into the description, so controlNotFound("txtAge") reads "Control
    // 'txtAge' not found"; the source stays empty.
    static VbError controlNotFound(const QString& name)
    {
        return VbError(ErrControlNotFound,
                       QStringLiteral("Control '") + name + QStringLiteral("' not found"));
    }
    static VbError applicationDefined(const QString& source = QString())
    {
        return VbError(ErrApplicationDefined, QStringLiteral("Application-defined or object-defined error"),
                       source);
    }
    static VbError noCurrentRecord(const QString& source = QString())
    {
        // The two adjacent literals join into one text, with the space after the first sentence
        // kept.
        return VbError(ErrNoCurrentRecord,
                       QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                      "Requested operation requires a current record."),
                       source);
    }
    // This factory and the two below it take no source, so it is always empty.
    static VbError indexOutOfBounds()
    {
        return VbError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    }
    static VbError cancelSelected()
    {
        return VbError(ErrCancelSelected, QStringLiteral("Cancel was selected."));
    }
    static VbError elementNotFound()
    {
        return VbError(ErrElementNotFound, QStringLiteral("Element not found"));
    }

private:
    int32_t m_number;
    QString m_description;
    QString m_source;
    // m_what is filled from m_description after that string has been moved in. This works only
    // because m_what is declared after m_description; putting it earlier would make the
    // constructor read a string that is not yet constructed.
    std::string m_what;
};

} // namespace vb
