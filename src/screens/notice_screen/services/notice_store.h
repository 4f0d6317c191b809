#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/notice.h"
#include "services/shop_data.h"
#include "services/write_batch.h"

namespace notice {

using NoticePtr = std::shared_ptr<const model::Notice>;

// The notices as this family writes them: the only writer of "notice_db".
// Each write is one batch and throws, with nothing changed, when it fails.
class NoticeStore {
public:
    explicit NoticeStore(const services::ShopData& data) : box_(data.boxes().box(services::kNoticeBox)) {}
    explicit NoticeStore(services::RecordBox<model::Notice> box) : box_(std::move(box)) {}

    // For reading the stored notices and following their changes.
    const services::RecordBox<model::Notice>& notices() const { return box_; }

    // Each under its `noticeId`.
    void putAll(const std::vector<model::Notice>& notices) { write(notices, {}); }
    // The notices put and the ids removed as one commit.
    void write(const std::vector<model::Notice>& puts, const std::vector<std::string>& removed) {
        std::vector<services::RecordBox<model::Notice>::Entry> entries;
        entries.reserve(puts.size());
        for (const auto& notice : puts)
            entries.emplace_back(notice.noticeId.value_or(""), std::make_shared<const model::Notice>(notice));
        services::WriteBatch batch;
        batch.putAll(box_, entries);
        batch.removeAll(box_, std::vector<dorv::Key>(removed.begin(), removed.end()));
        batch.commit();
    }

private:
    services::RecordBox<model::Notice> box_;
};

}  // namespace notice
