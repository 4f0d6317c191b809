#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace widgets {

// A label and a tappable value on one row: "شماره فاکتور:" and the number.
class TitleButton final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        std::optional<QString> alternativeTitle{};  // shown instead of the title when given
        QString value{};
        std::function<void()> onTap{};
        std::optional<int> width{};                 // none: as wide as the content
    };

    explicit TitleButton(Params params, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString shownTitle() const;
    QPushButton* valueButton() const { return value_; }

private:
    Params params_;
    QLabel* title_;
    QPushButton* value_;
};

}  // namespace widgets
