/*
 * Stores registry-style keys and values in an INI file through QSettings, one group per key under
 * a group named for its root. groupOf turns a root and key path into that group, and encodeName
 * turns each key or value name into its percent-encoded form, so every public call builds the same
 * settings key for the same value. Saving goes through save, which throws ErrRegistrySave on any
 * failure. Reading, listing and deleting report a missing or unreadable key as an empty optional,
 * or simply return. Each call opens the file again and syncs its changes before returning.
 */
#include "controls/Registry.h"

#include "runtime/vb/VbError.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace ombLustrel
{

namespace
{

// Maps a predefined root constant to the group name under which its keys are stored.
struct RootName {
    int32_t root;
    const char* name;
};

constexpr RootName kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},     {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},   {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
};

// Names are stored percent-encoded, so that no name can clash with the file's own syntax; the
// empty value name (a key's default value) is stored as a lone "%", which no encoding gives.
QString encodeName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("%") : QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString decodeName(const QString& stored)
{
    return stored == u"%" ? QString() : QUrl::fromPercentEncoding(stored.toLatin1());
}

[[noreturn]] void saveFailed()
{
    throw vb::VbError(ErrRegistrySave, QStringLiteral("Error in saving to the Registry"),
                      QStringLiteral("Registry"));
}

// Turns a non-text value into the bytes that are stored. A number or Bool becomes 4 bytes, low
// byte first. For example 258 gives 02 01 00 00, true gives 01 00 00 00, and -1 gives FF FF FF FF.
// A number beyond 32 bits keeps only its low 32 bits. Any other type is stored as the Latin-1
// bytes of its text.
QByteArray bytesOf(const QVariant& data)
{
    switch (data.metaType().id()) {
    case QMetaType::QByteArray:
        return data.toByteArray();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool: {
        const auto v = static_cast<uint32_t>(data.toLongLong());
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return out;
    }
    default:
        return data.toString().toLatin1();
    }
}

} // namespace

Registry::Registry(QString storePath) : m_storePath(std::move(storePath))
{
    // An empty path selects the default file, so a default-constructed Registry and one given an
    // empty string use the same store.
    if (m_storePath.isEmpty())
        m_storePath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/ombLustrel/Registry.ini");
}

QString Registry::NormalizeKeyPath(const QString& keyPath)
{
    QString path = keyPath.trimmed();
    auto isSeparator = [](QChar c) { return c == u'/' || c == u'\\'; };
    // Only one separator is removed at each end, the trailing one first. "\\\\a" becomes "\\a",
    // which groupOf then refuses because it splits into an empty step.
    if (!path.isEmpty() && isSeparator(path.back())) path.chop(1);
    if (!path.isEmpty() && isSeparator(path.front())) path.remove(0, 1);
    return path;
}

std::optional<QString> Registry::groupOf(int32_t root, const QString& keyPath)
{
    QString group;
    // An unknown root matches no entry and leaves group empty, which the next line turns into
    // nothing.
    for (const RootName& r : kRoots)
        if (r.root == root) group = QString::fromLatin1(r.name);
    if (group.isEmpty()) return std::nullopt;
    const QString path = NormalizeKeyPath(keyPath);
    if (path.isEmpty()) return group;
    for (const QString& part : path.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        // An empty step ("a\\b") names no key.
        if (part.isEmpty()) return std::nullopt;
        // Each step is encoded on its own, so a step may hold blanks or other characters. For
        // example HKEY_CURRENT_USER with "Software\\My App" gives
        // "HKEY_CURRENT_USER/Software/My%20App".
        group += u'/' + encodeName(part);
    }
    return group;
}

void Registry::save(int32_t root, const QString& keyPath, const QString& valueName,
                    const QVariant& data) const
{
    const auto group = groupOf(root, keyPath);
    if (!group) saveFailed();
    QSettings store(m_storePath, QSettings::IniFormat);
    // A read-only or unreachable file is refused before anything is written. The status check
    // after sync catches a write that fails later.
    if (!store.isWritable()) saveFailed();
    store.setValue(*group + u'/' + encodeName(valueName), data);
    store.sync();
    if (store.status() != QSettings::NoError) saveFailed();
}

std::optional<QVariant> Registry::read(int32_t root, const QString& keyPath, const QString& valueName) const
{
    const auto group = groupOf(root, keyPath);
    if (!group) return std::nullopt;
    const QSettings store(m_storePath, QSettings::IniFormat);
    const QString key = *group + u'/' + encodeName(valueName);
    // A file that cannot be parsed counts as holding no value, the same as a missing key.
    if (store.status() != QSettings::NoError || !store.contains(key)) return std::nullopt;
    return store.value(key);
}

void Registry::SaveRegistrySettingOld(int32_t root, const QString& KeyPath, const QString& ValueName,
                                      const QString& NewData) const
{
    save(root, KeyPath, ValueName, NewData);
}

void Registry::SaveRegistrySetting(int32_t root, const QString& KeyPath, const QString& ValueName,
                                   const QVariant& NewData, int32_t DataType) const
{
    // Every type other than REG_SZ, REG_EXPAND_SZ included, goes through bytesOf, so a
    // REG_EXPAND_SZ text is stored as its Latin-1 bytes.
    if (DataType == REG_SZ)
        save(root, KeyPath, ValueName, NewData.toString());
    else
        save(root, KeyPath, ValueName, bytesOf(NewData));
}

void Registry::DeleteRegistrySetting(int32_t root, const QString& KeyPath,
                                     const std::optional<QString>& ValueName) const
{
    const auto group = groupOf(root, KeyPath);
    if (!group) return;
    QSettings store(m_storePath, QSettings::IniFormat);
    if (ValueName) {
        store.remove(*group + u'/' + encodeName(*ValueName));
    } else {
        // An empty path would select the whole root group, so deleting a root key does nothing.
        if (NormalizeKeyPath(KeyPath).isEmpty()) return; // a root key stays
        store.beginGroup(*group);
        const bool hasSubkeys = !store.childGroups().isEmpty();
        store.endGroup();
        // Removing the group also removes every value stored directly under the key.
        if (!hasSubkeys) store.remove(*group);
    }
    // The status is not checked after the sync, so a failed delete passes unnoticed.
    store.sync();
}

std::optional<QStringList> Registry::namesUnder(int32_t root, const QString& keyPath, Names which) const
{
    const auto group = groupOf(root, keyPath);
    if (!group) return std::nullopt;
    QSettings store(m_storePath, QSettings::IniFormat);
    if (store.status() != QSettings::NoError) return std::nullopt;
    store.beginGroup(*group);
    const QStringList groups = store.childGroups();
    const QStringList keys = store.childKeys();
    // A non-root key with neither subkeys nor values is not in the file at all, so it reads as
    // missing. A root key with nothing in it gives an empty list instead.
    if (groups.isEmpty() && keys.isEmpty() && !NormalizeKeyPath(keyPath).isEmpty()) return std::nullopt;
    QStringList names;
    if (which == Names::Subkeys) {
        for (const QString& g : groups)
            names << decodeName(g);
    } else {
        for (const QString& k : keys) {
            // Only values stored as QString are listed. Values saved through bytesOf come back as
            // byte arrays and are skipped.
            if (store.value(k).metaType().id() == QMetaType::QString) names << decodeName(k);
        }
    }
    return names;
}

std::optional<QStringList> Registry::GetAllRegistrySubkeys(int32_t root, const QString& KeyPath) const
{
    return namesUnder(root, KeyPath, Names::Subkeys);
}

std::optional<QStringList> Registry::GetAllRegistryValueEntries(int32_t root, const QString& KeyPath) const
{
    return namesUnder(root, KeyPath, Names::TextValues);
}

QString Registry::GetRegistrySetting(int32_t root, const QString& KeyPath, const QString& ValueName,
                                     const std::optional<QString>& DefaultData) const
{
    const auto value = read(root, KeyPath, ValueName);
    if (!value) return DefaultData.value_or(QString());
    // Byte values read back as Latin-1 text, the inverse of bytesOf's text case.
    if (value->metaType().id() == QMetaType::QByteArray) return QString::fromLatin1(value->toByteArray());
    const QString text = value->toString();
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    // For example a stored "abc\0def" is returned as "abc".
    return zero < 0 ? text : text.left(zero);
}

QString Registry::GetRegistrySettingOld(int32_t root, const QString& KeyPath, const QString& ValueName,
                                        const std::optional<QString>& DefaultData) const
{
    return GetRegistrySetting(root, KeyPath, ValueName, DefaultData);
}

} // namespace ombLustrel
