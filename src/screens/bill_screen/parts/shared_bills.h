#pragma once

#include <QObject>
#include <QStringList>
#include <exception>
#include <memory>
#include <vector>

#include "screens/bill_screen/services/prepared_bills.h"
#include "services/record_box.h"
#include "services/shop_data.h"

namespace bill {

// The stored bills searched and sorted, prepared once for the run and then
// followed record by record, so that a bill list opens on bills already
// prepared and finds the orders of its sorts made. A large box is prepared
// on a worker, which start-up sets going once the window is up; a page
// opened before it is done shows its rows when `prepared` is told. More
// changes at once than are prepared when first asked for (a restore) have
// the bills held let go at once and prepared anew on a worker.
// Window's thread only.
class SharedBills final : public QObject {
    Q_OBJECT
public:
    // Up to this many bills are prepared when first asked for; more on a worker.
    static constexpr std::size_t kPreparedAtOnce = 5000;

    // `orders` are the sort labels whose orders are made ahead, the first
    // before the others.
    SharedBills(const services::ShopData& data, QStringList orders, QObject* parent = nullptr);
    ~SharedBills() override;
    SharedBills(const SharedBills&) = delete;
    SharedBills& operator=(const SharedBills&) = delete;

    // Sets the preparing going, unless it is done or under way.
    void prepare();
    // The bills with every change heard so far taken in; none while a worker
    // is preparing them. A small box is prepared here and now.
    const PreparedBills* bills();
    bool isPreparing() const { return preparing_; }

signals:
    // The worker's bills are there.
    void prepared();
    // The worker failed; the next ask prepares again. Recorded here when no
    // page hears it.
    void failed(std::exception_ptr failure);

private:
    using BillPtr = BillSearch::BillPtr;
    std::shared_ptr<const std::vector<BillPtr>> scan() const;
    void take(PreparedBills prepared);
    void foldTexts(std::shared_ptr<const std::vector<BillPtr>> bills);
    void fail(const std::exception_ptr& failure);
    void takeChanges();
    void prepareAnew();

    const services::RecordBox<model::Bill> box_;
    const QStringList orders_;
    std::unique_ptr<PreparedBills> prepared_;
    bool preparing_ = false;
    // The box's changes not yet taken in, each to be applied alone; past a
    // handful the bills are prepared again instead, reading anew only those
    // that changed.
    std::vector<services::RecordChange<model::Bill>> pending_;
    bool rescan_ = false;
    int generation_ = 0;  // counts the preparings anew: a worker's bills of an earlier one are stale
    services::BoxWatch changeWatch_;
};

}  // namespace bill
