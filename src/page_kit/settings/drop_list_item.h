#pragma once

#include <QStringList>
#include <optional>

#include "page_kit/settings/bound_controls.h"
#include "page_kit/settings/field.h"

namespace settings_kit {

// A settings row choosing one of a few values, each shown by its label when
// labels are given. A value that is not among the items shows the first.
class DropListItem final : public Field {
    Q_OBJECT
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 30;

    struct Params {
        QString label{};
        Binding<QString> value{};
        QStringList items{};
        std::optional<QStringList> labels{};
        Edited onChanged{};  // after the value is set
        int width = kWidth;  // wider for labels longer than a word or two
    };

    explicit DropListItem(Params params, QWidget* parent = nullptr);
    widgets::DropListModel* list() const { return list_; }

private:
    DropListItem(const QString& label, Bound<widgets::DropListModel> bound, QWidget* parent);
    widgets::DropListModel* list_;
};

}  // namespace settings_kit
