/*
 * Stacks a price field, with an optional control before it, over a small line that shows the
 * amount converted. The constructor, setParams() and the shop holder's changed signal all run
 * build(), which brings the existing field up to date instead of making another. Typing takes the
 * shorter way through edited(), which replaces just the line.
 */
#include "price_text_field.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/provider/user_provider.h"
#include "common/widgets/brand.h"
#include "common/widgets/c_text.h"
#include "custom_text_field.h"
#include "discard.h"
#include "price_conversion.h"

namespace widgets {

namespace {

constexpr int kLineSize = 10;

}  // namespace

PriceTextField::PriceTextField(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    column->addLayout(row);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    build();
}

void PriceTextField::setParams(Params params) {
    // Has to come before params_ is replaced: afterwards the old holder is no longer known here,
    // and its changes would go on rebuilding this field.
    if (params_.users) disconnect(params_.users, nullptr, this, nullptr);
    params_ = std::move(params);
    build();
}

// Runs many times over, so it inserts the leading control only when it differs, creates the field
// once, and connects with UniqueConnection so that one change does not trigger several builds.
void PriceTextField::build() {
    // The constructor adds the row first, so it is item 0 of the column; the line is appended
    // after it.
    auto* row = static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
    if (leading_ != params_.leading) {
        discard(leading_);
        leading_ = params_.leading;
        if (leading_) row->insertWidget(0, leading_, 0, Qt::AlignVCenter);
    }

    const QString currency = params_.users ? params_.users->currency() : app::UserProvider::Values().mainCurrency;
    CustomTextField::Params field{.label = params_.label,
                                  .controller = params_.controller,
                                  .maxLines = 1,
                                  .maxLength = kMaxLength,
                                  .borderRadius = 10,
                                  .formatter = app::TextFormatter::price,
                                  .onChanged = [this](const QString& text) { edited(text); },
                                  .enabled = true,
                                  .decimalDigits = priceDecimalDigits(currency),
                                  .users = params_.users};
    if (!field_) {
        field_ = new CustomTextField(std::move(field));
        row->addWidget(field_, 1);
    } else {
        field_->setParams(std::move(field));
    }
    // A change of currency, switch or rates builds the field anew.
    if (params_.users)
        connect(params_.users, &app::StateHolder::changed, this, &PriceTextField::build, Qt::UniqueConnection);
    // Comes last because conversionText() reads the text from field_, which must exist by then.
    showLine(conversionText());
}

std::optional<QString> PriceTextField::conversionText() const {
    return params_.users ? conversionLine(*params_.users, field_->text()) : std::nullopt;
}

void PriceTextField::edited(const QString& text) {
    if (!params_.users || !showsConversion(*params_.users)) return;
    showLine(conversionLine(*params_.users, text));
    if (params_.onChanged) params_.onChanged(text);
}

// Replaces the line as a whole; none just removes it. The pointer is cleared so that the next call
// does not delete the old line again.
void PriceTextField::showLine(const std::optional<QString>& text) {
    delete line_;
    line_ = nullptr;
    if (!text) return;
    line_ = new CText({.text = *text, .size = kLineSize, .color = kBrandColor});
    line_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    static_cast<QVBoxLayout*>(layout())->addWidget(line_, 0, Qt::AlignTrailing);
}

}  // namespace widgets
