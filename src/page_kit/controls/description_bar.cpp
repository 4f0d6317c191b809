/*
 * Shows the saved snippets of one tag as chips and lets the user pick, save and remove them. The
 * row is not edited in place: the users holder's changed signal runs rebuild, which reads the list
 * afresh. Saving writes the shop record first and then tells the holder, while removal goes
 * through the holder alone. The bar keeps references to the holder and the shop settings, so both
 * must outlive it.
 */
#include "description_bar.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "common/widgets/controls/context_of.h"
#include "common/widgets/material_icon.h"
#include "page_kit/inputs/text_controller.h"
#include "description_tools.h"
#include "snippet_chip.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

// The shop record takes the whole list; it is written before the page shows
// the change, so a snippet that was not stored never appears saved.
void storeSnippets(services::ShopSettings& shop, const std::vector<dorv::Map>& snippets) {
    // Throwing here keeps saveText from reaching addDescription.
    if (!shop.stored()) throw std::runtime_error("shop_db holds no shop record at key 0");
    shop.update([&snippets](model::Shop& record) { record.descriptions = snippets; });
}

}  // namespace

DescriptionBar::DescriptionBar(Params params, SnippetStore store, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), store_(std::move(store)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the strip grow to the viewport's width, where the stretch at the end of the row keeps
    // the chips together at the start.
    scroll->setWidgetResizable(true);
    scroll->setFixedHeight(44);
    strip_ = new QWidget(scroll);
    chipRow_ = new QHBoxLayout(strip_);
    chipRow_->setContentsMargins(2, 4, 2, 4);
    chipRow_->setSpacing(6);
    scroll->setWidget(strip_);
    row->addWidget(scroll, 1);

    save_ = new QToolButton(this);
    save_->setIcon(widgets::materialIcon(QStringLiteral("add_box"), QColor(0x00, 0x96, 0x88)));
    save_->setIconSize(QSize(28, 28));
    save_->setAutoRaise(true);
    save_->setToolTip(widgets::plainToolTip(app::AppLocalizations::current().saveSnippet()));
    connect(save_, &QToolButton::clicked, this, &DescriptionBar::saveText);
    row->addWidget(save_);

    connect(&store_.users, &app::UserProvider::changed, this, &DescriptionBar::rebuild);
    rebuild();
}

QList<QAbstractButton*> DescriptionBar::chips() const {
    QList<QAbstractButton*> out;
    // The trailing stretch has no widget, so the cast gives null and it is left out.
    for (int i = 0; i < chipRow_->count(); ++i)
        if (auto* chip = qobject_cast<QAbstractButton*>(chipRow_->itemAt(i)->widget())) out.push_back(chip);
    return out;
}

void DescriptionBar::rebuild() {
    while (QLayoutItem* item = chipRow_->takeAt(0)) {
        // A rebuild can be set off from within a chip's own signal, as a long press changes the
        // list, so the chip is destroyed later, from the event loop. Deleting the layout item
        // alone leaves its widget alive.
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    // Sorted before the list is read below, so the chips follow the new order.
    store_.users.sortDescription(params_.tag);
    for (const dorv::Map& snippet :
         DescriptionTools::shownSnippets(store_.users.values().descriptions, params_.tag, params_.isPrivate)) {
        auto* chip = new SnippetChip(DescriptionTools::valueOf(snippet), strip_);
        connect(chip, &SnippetChip::tapped, this, [this, text = chip->text()] {
            if (params_.onChoose) params_.onChoose(text);
        });
        // The snippet is captured by value, because the loop's reference does not outlive this
        // pass.
        connect(chip, &SnippetChip::longPressed, this, [this, snippet] { removeSnippet(snippet); });
        chipRow_->addWidget(chip);
    }
    chipRow_->addStretch();
}

void DescriptionBar::saveText() {
    if (!params_.controller) return;
    const auto snippet = DescriptionTools::snippetToSave(store_.users.values().descriptions, params_.controller->text(),
                                                         params_.tag, params_.isPrivate);
    if (!snippet) return;
    app::guard(widgets::contextOf(this), app::AppLocalizations::current().snippetNotSaved(), [&] {
        // A copy, so the holder's list stays as it was if storing throws.
        auto snippets = store_.users.values().descriptions;
        snippets.push_back(*snippet);
        storeSnippets(store_.shop, snippets);
        store_.users.addDescription(*snippet);
    });
}

void DescriptionBar::removeSnippet(const dorv::Map& snippet) {
    app::guard(widgets::contextOf(this), app::AppLocalizations::current().snippetNotRemoved(),
               [&] { store_.users.removeDescription(snippet); });
}

}  // namespace widgets
