/*
 * Backs a house record with two disconnected ADO recordsets: the [HouseData] row holding the
 * answers and the [Database] row holding the file version. InitializeData must open them before
 * any read. Generated getters and setters go through typed helpers that find the column by name
 * once per layout, convert VB-style and throw on NULL. While a computation scope is open, these
 * helpers keep each value tagged with the row generation. Every write calls forget, which moves
 * both generations on, and SaveData sends the edited row back.
 */
#include "estimate/clsHomeData.h"

#include "estimate/AnswerCodes.h"
#include "estimate/CostCategories.h"
#include "estimate/HouseAnswers.h"

#include "runtime/vb/Conversions.h"
#include "runtime/vb/VbError.h"

#include <cmath>
#include <iterator>

namespace
{

// Builds the name table once, on first use, from kHouseDataFields; index is a Field's ordinal.
const QString& columnName(int index)
{
    static const auto names = [] {
        std::array<QString, estimate::kHouseDataFieldCount> n;
        for (size_t i = 0; i < n.size(); ++i) {
            const std::u16string_view name = estimate::kHouseDataFields[i].name;
            n[i] = QString::fromUtf16(name.data(), qsizetype(name.size()));
        }
        return n;
    }();
    return names[static_cast<size_t>(index)];
}

// [Database].Version of an open [Database] recordset; throws when it is null or not a Single.
float versionOf(const ado::Recordset& rs)
{
    const QVariant v = rs.Field(QStringLiteral("Version"));
    if (v.isNull()) throw vb::VbError::invalidNull(QStringLiteral("Version"));
    return vb::CSng(v);
}

} // namespace

QString clsHomeData::fieldName(Field f)
{
    return columnName(static_cast<int>(f));
}

// Only creates the two recordsets with client-side cursors; nothing opens until InitializeData. An
// empty step callback is allowed, since step checks it.
clsHomeData::clsHomeData(ado::Connection& houseCn, ado::Connection& controlCn,
                         std::function<void(const QString&)> setCurrentStep)
    : m_houseCn(houseCn), m_controlCn(controlCn), m_setCurrentStep(std::move(setCurrentStep))
{
    step(QStringLiteral("Create Recordsets for Initializing the House Class"));
    m_rsHouseData = std::make_unique<ado::Recordset>();
    m_rsHouseData->setCursorLocation(ado::adUseClient);
    m_rsDatabase = std::make_unique<ado::Recordset>();
    m_rsDatabase->setCursorLocation(ado::adUseClient);
}

clsHomeData::~clsHomeData()
{
    // Closing a recordset that was never opened is harmless here.
    for (auto* rs : {m_rsDatabase.get(), m_rsHouseData.get()}) {
        try {
            // Errors from Close are swallowed, so the destructor never throws.
            if (rs->State() != ado::adStateClosed) rs->Close();
        } catch (...) {
        }
    }
}

void clsHomeData::step(const QString& text) const
{
    if (m_setCurrentStep) m_setCurrentStep(text);
}

void clsHomeData::InitializeData()
{
    step(QStringLiteral("Open Recordset for Initializing the House Class"));
    // Forgetting first means no value kept from the previous row is used again, even if an open
    // below throws.
    forget();
    // Both close first: after a failed load nothing of the previous file is left to read.
    if (m_rsHouseData->State() != ado::adStateClosed) m_rsHouseData->Close();
    if (m_rsDatabase->State() != ado::adStateClosed) m_rsDatabase->Close();
    m_rsHouseData->Open(QStringLiteral("Select * from [HouseData]"), m_houseCn);
    // Detaching the connection leaves the recordset on its own copy; SaveData's UpdateBatchThrough
    // sends edits back over m_houseCn.
    m_rsHouseData->SetActiveConnection(nullptr);
    m_rsDatabase->Open(QStringLiteral("Select * from [Database]"), m_houseCn);
    m_rsDatabase->SetActiveConnection(nullptr);
}

void clsHomeData::SaveData()
{
    step(QStringLiteral("Save Recordset for the House Class"));
    ado::UpdateBatchThrough(*m_rsHouseData, m_houseCn);
}

float clsHomeData::DBVersion() const
{
    // Needs the [Database] recordset opened by InitializeData.
    return versionOf(*m_rsDatabase);
}

float clsHomeData::FileVersion(ado::Connection& houseCn)
{
    // Reads the version of any house file through its own recordset, leaving this record's
    // recordsets untouched.
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(QStringLiteral("Select * from [Database]"), houseCn);
    return versionOf(rs);
}

// A new outermost computation: derived values start afresh, field values only when the row
// reads differently now.
void clsHomeData::beginComputation() const
{
    // m_generation moves every time, but m_rowGeneration only when rowStamp differs from the last
    // stamp seen. Fields kept under an unchanged row therefore stay valid into the next
    // computation.
    ++m_generation;
    const ado::Recordset::RowStamp stamp = m_rsHouseData->rowStamp();
    if (!(stamp == m_rowStamp)) {
        m_rowStamp = stamp;
        ++m_rowGeneration;
    }
}

void clsHomeData::forget() const
{
    // Moves both generations at once, whatever the row stamp says.
    ++m_generation;
    ++m_rowGeneration;
}

// The field's ordinal in the loaded row, looked up by name once per load.
int clsHomeData::column(Field f) const
{
    const quint64 layout = m_rsHouseData->layout();
    // A zero layout never counts as a match, so each call with it clears the cache and looks the
    // name up again; -1 marks a column not yet looked up.
    if (layout == 0 || layout != m_columnsLayout) {
        m_columns.fill(-1);
        m_columnsLayout = layout;
    }
    int& index = m_columns[static_cast<size_t>(f)];
    if (index < 0) index = m_rsHouseData->FieldIndex(fieldName(f));
    return index;
}

// Reads one field of the current row; inside a computation the typed value is kept.
template <typename T, typename Convert>
T clsHomeData::fetchField(Field f, T Slot::*member, Convert convert) const
{
    const QVariant v = m_rsHouseData->Field(column(f));
    if (v.isNull()) throw vb::VbError::invalidNull(fieldName(f));
    const T value = convert(v);
    // Outside a scope the value is only returned; inside, it goes into the field's slot member,
    // stamped with the current row generation.
    if (m_scopeDepth > 0) {
        Slot& slot = m_memo[static_cast<size_t>(f)];
        slot.*member = value;
        slot.generation = m_rowGeneration;
    }
    return value;
}

vb::Integer clsHomeData::fetchInteger(Field f) const
{
    // CInt's result is kept as its int16_t value in Slot::i.
    return fetchField<int16_t>(f, &Slot::i, [](const QVariant& v) { return vb::CInt(v).value(); });
}

float clsHomeData::fetchSingle(Field f) const
{
    return fetchField<float>(f, &Slot::f, [](const QVariant& v) { return vb::CSng(v); });
}

bool clsHomeData::fetchBoolean(Field f) const
{
    return fetchField<bool>(f, &Slot::b, [](const QVariant& v) { return vb::CBool(v); });
}

QString clsHomeData::readText(Field f) const
{
    // Text is read back from the kept slot when one is there, before fetching again.
    const Slot* slot = kept(f);
    return slot ? slot->t : fetchField<QString>(f, &Slot::t, [](const QVariant& v) { return vb::CStr(v); });
}

void clsHomeData::writeInteger(Field f, vb::Integer v)
{
    // forget comes before setField, so nothing kept from the old value is read after the write.
    forget();
    m_rsHouseData->setField(column(f), QVariant(qlonglong(v.value())));
}

void clsHomeData::writeSingle(Field f, float v)
{
    // The file would hold NULL for it, and every later read would fail.
    if (!std::isfinite(v)) throw vb::VbError::overflow();
    forget();
    m_rsHouseData->setField(column(f), QVariant(double(v)));
}

void clsHomeData::writeBoolean(Field f, bool v)
{
    forget();
    // True is stored as -1 and false as 0, VB's Boolean values.
    m_rsHouseData->setField(column(f), QVariant(qlonglong(v ? -1 : 0)));
}

void clsHomeData::writeText(Field f, const QString& v)
{
    forget();
    m_rsHouseData->setField(column(f), QVariant(v));
}

void clsHomeData::setFoundationType(vb::Integer vData)
{
    writeInteger(Field::FoundationType, vData);
    // Writes the type first; for crawl space or slab it then clears the basement area and its
    // finish through their setters.
    if (vData.value() == estimate::kCrawlSpace || vData.value() == estimate::kSlab) {
        setBasementSqFt(0);
        setFinishBasement(false);
    }
}

void clsHomeData::setrmBonusRoom(bool vData)
{
    // Turning the room off clears its finish and area before the flag itself is written.
    if (!vData) {
        setFinishBonusRoom(false);
        setBonusRoomSqFt(0);
    }
    writeBoolean(Field::BonusRoom, vData);
}

void clsHomeData::setStyle(vb::Integer vData)
{
    writeInteger(Field::HouseStyle, vData);
    int16_t floors = 0;
    // Reads the style back through Style(), so the stored value decides; a code not listed leaves
    // NumFloors as it was.
    switch (Style().value()) {
    case estimate::kRanch:
        floors = 1;
        break;
    case estimate::kStoryAndAHalf:
    case estimate::kTwoStory:
        floors = 2;
        break;
    case estimate::kTwoAndAHalfStory:
    case 5: // offered by no page
        floors = 3;
        break;
    default:
        return;
    }
    writeInteger(Field::NumFloors, floors);
}

std::unique_ptr<ado::Recordset> clsHomeData::lookUpLocation(vb::Integer id) const
{
    auto rs = std::make_unique<ado::Recordset>();
    // The ID goes in as a bound parameter on the control connection, and callers close the result.
    rs->Open(QStringLiteral("Select * from [Locations] Where LocationID=?"), m_controlCn,
             {QVariant(qlonglong(id.value()))});
    return rs;
}

void clsHomeData::setLocation(vb::Integer vData)
{
    auto rs = lookUpLocation(vData);
    // An unknown location takes kNoLocationFactor. A NULL factor throws before anything is
    // written, and the ID itself is written last.
    if (rs->EOF()) {
        setLocationFactor(estimate::kNoLocationFactor);
    } else {
        const QVariant factor = rs->Field(QStringLiteral("Location Factor"));
        if (factor.isNull()) throw vb::VbError::invalidNull(QStringLiteral("Location Factor"));
        setLocationFactor(vb::CSng(factor));
    }
    rs->Close();
    writeInteger(Field::Location, vData);
}

QString clsHomeData::LocationName() const
{
    auto rs = lookUpLocation(Location());
    // The result is a single space when the location is not found; a NULL city or state becomes
    // empty around the ", ".
    QString name = QStringLiteral(" ");
    if (!rs->EOF()) {
        const QVariant city = rs->Field(QStringLiteral("City"));
        const QVariant state = rs->Field(QStringLiteral("State"));
        name = (city.isNull() ? QString() : vb::CStr(city)) + QStringLiteral(", ") +
               (state.isNull() ? QString() : vb::CStr(state));
    }
    rs->Close();
    return name;
}

vb::Integer clsHomeData::HouseConfiguration() const
{
    return derived<vb::Integer>(Derived::HouseConfiguration, [&]() -> vb::Integer {
        // Thresholds on the footprint: 3500 gives 3, exactly 2000 gives 1, anything above 5000
        // gives 5.
        const int16_t area = CalculateSquareFt(2).value();
        if (area > 5000) return 5;
        if (area > 4000) return 4;
        if (area > 3000) return 3;
        if (area > 2000) return 2;
        return 1;
    });
}

int32_t clsHomeData::CalculateTotal() const
{
    // One scope covers the whole total, so every category reads within a single computation; no
    // rooms gives 0 before any category is priced.
    const ComputeScope scope(*this);
    if (NumRooms().value() <= 0) return 0;
    double total = 0;
    for (const CostCategory& category : kCostCategories)
        total += (this->*category.method)();
    total += double(LotPrice());
    // Summed in double with the lot price, then converted once by CLng.
    return vb::CLng(total);
}

// Expands the field list into one getter per field, each calling its type's read helper. Setters
// are generated only for Plain fields, since Own and ReadOnly expand to nothing.
#define TAVIMOOR_FIELD_READ(field, property, type, write, rule)                                              \
    TAVIMOOR_FIELD_TYPE_##type clsHomeData::property() const                                                 \
    {                                                                                                        \
        return read##type(Field::field);                                                                     \
    }
#define TAVIMOOR_FIELD_WRITE(field, property, type, write, rule)                                             \
    TAVIMOOR_FIELD_WRITE_##write(field, property, type)
#define TAVIMOOR_FIELD_WRITE_Plain(field, property, type)                                                    \
    void clsHomeData::set##property(TAVIMOOR_FIELD_PARAM_##type vData)                                       \
    {                                                                                                        \
        write##type(Field::field, vData);                                                                    \
    }
#define TAVIMOOR_FIELD_WRITE_Own(field, property, type)
#define TAVIMOOR_FIELD_WRITE_ReadOnly(field, property, type)
TAVIMOOR_HOUSE_DATA_FIELDS(TAVIMOOR_FIELD_READ)
TAVIMOOR_HOUSE_DATA_FIELDS(TAVIMOOR_FIELD_WRITE)
