#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace widgets {

// The label/value rows of a details dialog or side panel, in the order given,
// each an InfoPanelRow.
class LabelValueRows final : public QWidget {
    Q_OBJECT
public:
    using Rows = QList<QPair<QString, QString>>;

    explicit LabelValueRows(const Rows& rows, QWidget* parent = nullptr);

    // The value shown beside the label; empty when there is no such row.
    QString valueOf(const QString& label) const;

private:
    Rows rows_;
};

}  // namespace widgets
