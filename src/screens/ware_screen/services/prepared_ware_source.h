#pragma once

#include <QFuture>
#include <QObject>
#include <memory>
#include <vector>

#include "key_column.h"
#include "prepared_wares.h"
#include "services/box_watch.h"
#include "services/record_box.h"

namespace services {
class ShopData;
}

namespace ware {

// Puts each change into the wares and their keys, both by position: a ware
// saved takes its key's place or a new one, a ware deleted leaves.
void applyChanges(KeyColumn& keys, PreparedWares& wares,
                  const std::vector<services::RecordChange<model::Ware>>& changes);

// The stored wares prepared for the ware pickers, one for the whole program:
// prepared from the ware index on first need, then kept current ware by ware
// from the box's changes, so that one ware saved never makes 100,000 wares
// prepared again. The changes of one turn are applied together on the next;
// a burst of many (an import, a restore) prepares the wares anew from the
// index instead. Every part a filter or sort reads is made on a worker once
// the wares are first shown. It must not outlive the ShopData.
class PreparedWareSource final : public QObject {
    Q_OBJECT
public:
    explicit PreparedWareSource(const services::ShopData& data, QObject* parent = nullptr);
    ~PreparedWareSource() override;

    // The wares as of the last change applied. A position read from them
    // holds until `changed`.
    const PreparedWares& wares();
    // How many times the wares were prepared whole.
    int preparations() const { return preparations_; }

signals:
    // Changes were applied: positions read before no longer hold, and a
    // reader filters again before it paints.
    void changed();

private:
    void prepare();
    void apply();
    // Waits for the worker: nothing may change the wares while it reads them.
    void settle();

    const services::ShopData& data_;
    std::unique_ptr<PreparedWares> prepared_;
    KeyColumn keys_;  // by position
    QFuture<void> preparing_;
    std::vector<services::RecordChange<model::Ware>> pending_;
    bool prepareAnew_ = false;  // more changes came than are worth applying one by one
    services::BoxWatch watch_;
    int preparations_ = 0;
};

}  // namespace ware
