/*
 * Builds the page for setting the custom order of wares and runs its controls. order_ holds the
 * arrangement, model_ presents it as rows, and the list hands its drops to dropRow. Picking a sort
 * key or switching the grouped view lays order_ out by sortKey_, then tells the model, then
 * refreshes the bar, so the controls show the state the model ended up in. Nothing is written to
 * store_ before save, which puts the renumbered wares behind a busy cover and closes the page on
 * success.
 */
#include "sort_ware_screen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/busy_cover.h"
#include "common/widgets/custom_app_bar.h"
#include "page_kit/inputs/drop_list_model.h"
#include "services/ware_sort_key.h"
#include "sort_ware_model.h"
#include "widgets/sort_list_view.h"
#include "widgets/sort_row_delegate.h"

namespace ware {

namespace {

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace

// order_ is declared ahead of model_ in the class, so it is already filled when the model is built
// on it. Keep the two in that order.
SortWareScreen::SortWareScreen(WareRecords wares, WareStore store, QWidget* parent)
    : app::Page(kSortWareRoute.name(), parent),
      store_(std::move(store)),
      order_(std::move(wares)),
      sortKey_(WareSortKey::custom),
      model_(new SortWareModel(order_, this)) {
    setObjectName(QStringLiteral("sortWareScreen"));
    build();
}

SortWareScreen::~SortWareScreen() = default;

void SortWareScreen::build() {
    setLayoutDirection(texts().language() == QLocale::Persian ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    appBar_ = new widgets::CustomAppBar(texts().customSort());
    layout->addWidget(appBar_);

    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(12, 8, 12, 8);
    grouped_ = new widgets::CheckButton({.label = texts().batchDisplay(), .onChanged = [this](bool on) { setGrouped(on); }});
    grouped_->setObjectName(QStringLiteral("groupedView"));
    sortList_ = new widgets::DropListModel({});
    barLayout->addStretch();
    barLayout->addWidget(grouped_);
    barLayout->addWidget(sortList_);
    barLayout->addStretch();
    layout->addWidget(bar);

    list_ = new SortListView([this](int from, int before) { return dropRow(from, before); });
    list_->setObjectName(QStringLiteral("sortList"));
    list_->setModel(model_);
    list_->setItemDelegate(new SortRowDelegate(list_));
    list_->setMaximumWidth(kColumnWidth);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    list_->viewport()->setAutoFillBackground(false);
    auto* body = new QHBoxLayout;
    // Room below the list for the save button.
    body->setContentsMargins(0, 0, 0, widgets::CustomFloatActionButton::kHeight + 24);
    body->addWidget(list_);
    layout->addLayout(body, 1);

    save_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("save"), .label = texts().save(), .onPressed = [this] { save(); }}, this);
    save_->setObjectName(QStringLiteral("saveOrder"));
    busy_ = new widgets::BusyCover(this);
    busy_->setObjectName(QStringLiteral("savingOrder"));
    refreshBar();
}

void SortWareScreen::refreshBar() {
    QStringList labels;
    for (const QString& key : WareSortKey::all) labels.append(app::sortTranslate(key));
    // Items and labels are parallel lists built from WareSortKey::all. The choice comes back as a
    // key, so nothing depends on the translated text.
    sortList_->setParams({.items = QStringList(WareSortKey::all.begin(), WareSortKey::all.end()),
                          .labels = labels,
                          .value = sortKey_,
                          .onChanged = [this](const QString& key) {
                              // Later: the list is rebuilt, and its open menu with it.
                              QTimer::singleShot(0, this, [this, key] { setSortKey(key); });
                          }});
    grouped_->setValue(model_->grouped());
}

void SortWareScreen::retranslate() {
    appBar_->setTitle(texts().customSort());
    grouped_->setLabel(texts().batchDisplay());
    auto save = save_->params();
    save.label = texts().save();
    save_->setParams(std::move(save));
    refreshBar();
    placeSaveButton();  // its width follows its label, its side the direction
}

void SortWareScreen::setSortKey(const QString& key) {
    sortKey_ = key;
    // The order is laid out before the model reloads, so that the reload meets the new arrangement
    // and not the previous one.
    order_.layOut(key);
    model_->reload();
    refreshBar();
}

void SortWareScreen::setGrouped(bool grouped) {
    order_.layOut(sortKey_);
    model_->setGrouped(grouped);
    refreshBar();
}

int SortWareScreen::dropRow(int from, int before) { return model_->dropRow(from, before); }

void SortWareScreen::save() {
    // A second call while a write is pending does nothing. The flag is set before the timer
    // starts, so even a call in the same turn of the event loop is refused.
    if (saving_) return;
    saving_ = true;
    save_->setEnabled(false);
    busy_->showBusy();
    // The write starts from the event loop, after the button's press handler has returned. The
    // page is the timer's context, so a page destroyed before then takes the pending write with
    // it.
    QTimer::singleShot(0, this, [this] {
        const bool saved = app::guard(this, QStringLiteral("خطا در ذخیره ترتیب کالاها"), [this] {
            // renumbered gets a lookup into the store, so it can read a ware as stored at the time
            // of writing rather than the copy the page was opened with.
            store_.putAll(order_.renumbered([this](const std::string& id) { return store_.byId(id); }));
        });
        // These resets run after a failure too: the page is usable again with its order intact,
        // and the user can press save once more.
        saving_ = false;
        busy_->hideBusy();
        save_->setEnabled(true);
        if (saved) closePage();
    });
}

void SortWareScreen::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    placeSaveButton();
}

// The button is in no layout, so it is placed by hand from its size hint, 16 pixels from the
// bottom and from the trailing side. On a page 800 wide a button 120 wide sits at x = 800 - 120 -
// 16 = 664, or at x = 16 when the layout runs right to left.
void SortWareScreen::placeSaveButton() {
    const QSize button = save_->sizeHint();
    const int margin = 16;
    const int x = layoutDirection() == Qt::RightToLeft ? margin : width() - button.width() - margin;
    save_->setGeometry(x, height() - button.height() - margin, button.width(), button.height());
    save_->raise();
}

void SortWareScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Back) return closePage();
    app::Page::keyPressEvent(event);
}

}  // namespace ware
