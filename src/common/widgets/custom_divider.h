#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace widgets {

// "همه یادآور‌های گذشته" between two thin rules: where the past reminders
// begin in the note list.
class CustomDivider final : public QWidget {
    Q_OBJECT
public:
    static const QString kLabel;

    explicit CustomDivider(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
};

// A plain rule of the given height (20 when none), 1 thick, in the colour
// (black at 12 % when none), indented at both ends by a seventh of the
// window's width; made as a child of `context`.
QWidget* customDivider(QWidget* context, std::optional<QColor> color = {}, std::optional<int> height = {});

}  // namespace widgets
