/*
 * Checks the one row of a house file's [HouseData] table. CheckData checks the row count and that
 * every field reads as its declared type. CheckAnswers checks that each answer is one the
 * interview can store, by the rules in kFieldRules. CheckFile does both. All three run the single
 * walk in checkFields. Location answers are compared with [Locations] only while the control
 * connection is open.
 */
#include "estimate/HouseAnswers.h"

#include "estimate/ExteriorCodes.h"
#include "estimate/MonthlyPayments.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/VbError.h"

#include <exception>

namespace
{

// The refusal of an answer no page gives.
vb::VbError notAnAnswer(const QString& field, const QString& value)
{
    // For example "[HouseData].NumFloors holds 4, which the interview never stores".
    return vb::VbError(
        vb::ErrInvalidCall,
        QStringLiteral("[HouseData].%1 holds %2, which the interview never stores").arg(field, value));
}

// A field as the walk reads it: numbers widened to double, text as it stands.
struct ReadValue {
    // Integer and Single fields land here; Boolean fields leave both members unset.
    double number = 0;
    QString text;
};

} // namespace

void clsHomeData::CheckData() const
{
    checkRowCount();
    checkFields(true, false);
}

// The row count is not checked here, and fields whose rule is Any are not read at all.
void clsHomeData::CheckAnswers() const
{
    checkFields(false, true);
}

void clsHomeData::CheckFile() const
{
    checkRowCount();
    checkFields(true, true);
}

void clsHomeData::checkRowCount() const
{
    // Both an empty table and one with two or more rows are refused, with the count in the
    // message.
    if (m_rsHouseData->RecordCount() != 1)
        throw vb::VbError(vb::ErrNoCurrentRecord,
                          QStringLiteral("[HouseData] holds %1 rows").arg(m_rsHouseData->RecordCount()));
}

// One walk over the fields. A field that does not read as its type throws at once; the first
// refused answer (or failed look-up) is kept and thrown once every field has read, so a file is
// told damaged by the same fault whichever checks the walk makes. After a refusal no further
// answer is judged.
void clsHomeData::checkFields(bool types, bool answers) const
{
    // Every read in the walk takes the current record, so the walk starts on the only row.
    m_rsHouseData->MoveFirst();
    // Without the control database, Location and LocationFactor answers are accepted as they
    // stand.
    const bool lookUps = m_controlCn.isOpen();
    std::exception_ptr refused;
    for (int i = 0; i < static_cast<int>(Field::Count); ++i) {
        const auto f = static_cast<Field>(i);
        const estimate::AnswerRule& rule = estimate::kFieldRules[i];
        const bool judge = answers && !refused;
        // Once an answer is refused and only answers are being checked, every later field is
        // skipped without being read.
        if (!types && !(judge && rule.kind != estimate::AnswerKind::Any)) continue;

        ReadValue value;
        switch (estimate::kHouseDataFields[i].type) {
        case estimate::FieldType::Integer:
            // readInteger throws here for a value that is not a 16-bit integer. That throw happens
            // outside the try, so it ends the walk at once.
            value.number = double(readInteger(f).value());
            break;
        case estimate::FieldType::Single:
            value.number = double(readSingle(f));
            break;
        case estimate::FieldType::Boolean:
            // Read only so that a value which is not a Boolean throws.
            readBoolean(f);
            break;
        case estimate::FieldType::Text:
            value.text = readText(f);
        }
        if (!judge) continue;

        // Anything thrown while judging, a failed recordset call included, is caught and kept
        // instead of ending the walk.
        try {
            bool good = true;
            QString shown;
            switch (rule.kind) {
            case estimate::AnswerKind::Any:
                break;
            case estimate::AnswerKind::Range:
                good = estimate::inRange(rule, value.number);
                shown = QString::number(value.number);
                break;
            case estimate::AnswerKind::ExteriorMaterial:
                shown = value.text;
                good = shown == estimate::kNoExterior || estimate::exteriorWord(shown).has_value();
                break;
            case estimate::AnswerKind::InterestRate: {
                // A Single was widened from float, so converting it back gives exactly the stored
                // value.
                const float rate = float(value.number);
                good = estimate::isPayableInterestRate(rate);
                shown = QString::number(rate);
                break;
            }
            case estimate::AnswerKind::Location: {
                // Integer fields are 16-bit, so this cast gives back the stored id exactly.
                const vb::Integer id(static_cast<int16_t>(value.number));
                shown = QString::number(id.value());
                if (lookUps) {
                    auto rs = lookUpLocation(id);
                    // An empty result means no row of [Locations] has that id.
                    good = !rs->EOF();
                    rs->Close();
                }
                break;
            }
            case estimate::AnswerKind::LocationFactor: {
                const float factor = float(value.number);
                shown = QString::number(factor);
                // The factor 1.0 of a location without a row is accepted without a look-up.
                if (lookUps && factor != estimate::kNoLocationFactor) {
                    ado::Recordset rs;
                    rs.Open(
                        QStringLiteral("Select Min([Location Factor]) As Low, Max([Location Factor]) As High "
                                       "from [Locations]"),
                        m_controlCn);
                    const QVariant low = rs.Field(QStringLiteral("Low"));
                    const QVariant high = rs.Field(QStringLiteral("High"));
                    // An empty [Locations] gives null bounds, and then every factor other than 1.0
                    // is refused.
                    good = !low.isNull() && !high.isNull() && factor >= vb::CSng(low) &&
                           factor <= vb::CSng(high);
                    rs.Close();
                }
                break;
            }
            }
            if (!good) throw notAnAnswer(fieldName(f), shown);
        } catch (...) {
            // Only the first refusal is kept, because judge stays false after it.
            refused = std::current_exception();
        }
    }
    // The kept exception is thrown as it was caught, as a VbError from notAnAnswer or whatever the
    // look-up raised.
    if (refused) std::rethrow_exception(refused);
}
