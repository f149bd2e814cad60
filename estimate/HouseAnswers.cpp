#include "estimate/HouseAnswers.h"

#include "estimate/ExteriorCodes.h"
#include "estimate/MonthlyPayments.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/VbError.h"

namespace
{

// The refusal of an answer no page gives.
vb::VbError notAnAnswer(const QString& field, const QString& value)
{
    return vb::VbError(
        vb::ErrInvalidCall,
        QStringLiteral("[HouseData].%1 holds %2, which the interview never stores").arg(field, value));
}

} // namespace

void clsHomeData::CheckAnswers() const
{
    m_rsHouseData->MoveFirst();
    const bool lookUps = m_controlCn.isOpen();
    for (int i = 0; i < static_cast<int>(Field::Count); ++i) {
        const auto f = static_cast<Field>(i);
        const estimate::AnswerRule& rule = estimate::kFieldRules[i];
        bool good = true;
        QString shown;
        switch (rule.kind) {
        case estimate::AnswerKind::Any:
            break;
        case estimate::AnswerKind::Range: {
            const double value = estimate::kHouseDataFields[i].type == estimate::FieldType::Single
                                     ? double(readSingle(f))
                                     : double(readInteger(f).value());
            good = estimate::inRange(rule, value);
            shown = QString::number(value);
            break;
        }
        case estimate::AnswerKind::ExteriorMaterial: {
            shown = readText(f);
            good = shown == estimate::kNoExterior || estimate::exteriorWord(shown).has_value();
            break;
        }
        case estimate::AnswerKind::InterestRate: {
            const float rate = readSingle(f);
            good = estimate::isPayableInterestRate(rate);
            shown = QString::number(rate);
            break;
        }
        case estimate::AnswerKind::Location: {
            const vb::Integer id = readInteger(f);
            shown = QString::number(id.value());
            if (lookUps) {
                auto rs = lookUpLocation(id);
                good = !rs->EOF();
                rs->Close();
            }
            break;
        }
        case estimate::AnswerKind::LocationFactor: {
            const float factor = readSingle(f);
            shown = QString::number(factor);
            if (lookUps && factor != estimate::kNoLocationFactor) {
                ado::Recordset rs;
                rs.Open(QStringLiteral("Select Min([Location Factor]) As Low, Max([Location Factor]) As High "
                                       "from [Locations]"),
                        m_controlCn);
                const QVariant low = rs.Field(QStringLiteral("Low"));
                const QVariant high = rs.Field(QStringLiteral("High"));
                good = !low.isNull() && !high.isNull() && factor >= vb::CSng(low) && factor <= vb::CSng(high);
                rs.Close();
            }
            break;
        }
        }
        if (!good) throw notAnAnswer(fieldName(f), shown);
    }
}
