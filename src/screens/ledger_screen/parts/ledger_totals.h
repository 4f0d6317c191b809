#pragma once

#include <QWidget>
#include <vector>

namespace model {
struct Ledger;
}

namespace widgets {
class TextDataField;
}

namespace ledger {

// The totals card of the book-account editor: what was bought, each kind of
// payment, the discounts and taxes, and what is left to pay on a band of the
// balance colour. Every figure includes the account's bills.
class LedgerTotals final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 450;

    explicit LedgerTotals(QWidget* parent = nullptr);

    void refresh(const model::Ledger& ledger);

    // The rows, top to bottom; the last is "قابل پرداخت".
    const std::vector<widgets::TextDataField*>& rows() const { return rows_; }
    QColor payableBand() const { return band_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<widgets::TextDataField*> rows_;
    QWidget* payable_;
    QColor band_;
};

}  // namespace ledger
