#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace app {
class UserProvider;
}

namespace widgets {

class CText;
class CustomTextField;
class TextController;

// The input of a price in the shop's currency, with an optional control
// before it and, while the shop keeps an alternative currency with rates, a
// small line under it with the amount in that currency. It follows the
// shop's currency settings; the owner hears of an edit only while the line
// is shown.
class PriceTextField final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        TextController* controller = nullptr;  // none: the field keeps its own text
        std::optional<QString> label{};
        QWidget* leading = nullptr;            // the field takes it
        std::function<void(const QString&)> onChanged{};
        const app::UserProvider* users = nullptr;  // none: a rial shop without rates
    };

    static constexpr int kMaxLength = 17;

    explicit PriceTextField(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    void setParams(Params params);

    CustomTextField* field() const { return field_; }
    QWidget* leading() const { return params_.leading; }
    // The converted amount as the line shows it; none without a line.
    std::optional<QString> conversionText() const;
    CText* conversionLabel() const { return line_; }

private:
    void build();
    void edited(const QString& text);
    void showLine(const std::optional<QString>& text);

    Params params_;
    CustomTextField* field_ = nullptr;
    QPointer<QWidget> leading_;
    CText* line_ = nullptr;
};

}  // namespace widgets
