#pragma once

#include <QString>
#include <QStringList>

namespace customer {

// The orders the customer list offers, by the labels its sort menu shows.
enum class CustomerSort { createDate, modifiedDate, alphabet, score, none };

namespace sort_labels {
inline const QString kCreateDate = QStringLiteral("تاریخ ثبت");
inline const QString kModifiedDate = QStringLiteral("تاریخ ویرایش");
inline const QString kAlphabet = QStringLiteral("حروف الفبا");
inline const QString kScore = QStringLiteral("امتیاز");
}  // namespace sort_labels

// The labels in the order the menu lists them.
inline QStringList customerSortLabels() {
    return {sort_labels::kCreateDate, sort_labels::kModifiedDate, sort_labels::kAlphabet, sort_labels::kScore};
}

// Any other label keeps the box order.
CustomerSort customerSortOf(const QString& label);

}  // namespace customer
