#pragma once

#include "pages/frame/InterviewPage.h"

#include <array>
#include <optional>

class QComboBox;

namespace results
{

// Result page 4: the monthly cost of a 30-year loan on the estimate for 5, 10 and 20 percent
// down at the chosen interest rate, which the page stores in the record.
class frm10Payments : public pages::InterviewPage
{
    Q_OBJECT

public:
    frm10Payments();
    ~frm10Payments() override;

    using Column = std::array<QLabel*, 3>;
    Column lbPrice{}, lbDwnPmt{}, lbLoanAmt{}, lbPandI{}, lbTaxes{}, lbHome{}, lbPMI{}, lbPayment{};
    QLabel* lbIntRate2 = nullptr;
    QLabel* lbIntRate3 = nullptr;
    QComboBox* cmbInterest = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void CalcForm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool ValidateFormData() override;

private:
    // The rate the box holds, read once for the store and every figure: the stored one while the
    // box shows it, else the typed one; nothing, with the message why, for a rate the payments
    // cannot use.
    std::optional<double> boxRate(QString& refusal) const;
    // The stored rate in the box again, as the rate last taken.
    void showStoredRate();

    // The rate text CalcForm last took: Enter or leaving the box takes a text that differs.
    QString m_takenRate;
};

} // namespace results
