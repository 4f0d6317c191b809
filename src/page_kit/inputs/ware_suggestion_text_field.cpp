/*
 * Offers stored wares under a name field while the user types. Each edit runs suggest(), which
 * refills the list from the index and opens, resizes or closes the panel by the number of hits. A
 * click or Enter leads to choose(), which writes the name back and reports the ware. The keyboard
 * stays in the editor, so an event filter there hands the arrow keys to the list while the panel
 * is open.
 */
#include "ware_suggestion_text_field.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "custom_text_field.h"
#include "floating_panel.h"
#include "suggestion_list.h"
#include "text_controller.h"

namespace widgets {

namespace {

constexpr int kPanelInset = 4;

}  // namespace

WareSuggestionTextField::WareSuggestionTextField(const services::WareIndex& wares, Params params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), wares_(wares) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    field_ = new CustomTextField({.label = app::AppLocalizations::current().wareName(),
                                  .controller = params_.controller,
                                  .maxLines = 1,
                                  .maxLength = params_.maxLength,
                                  .borderRadius = 10,
                                  .onChanged = [this](const QString& text) {
                                      // The list is refilled before the owner is told, so
                                      // suggestions() already fits the new text inside onChanged.
                                      suggest(text);
                                      if (params_.onChanged) params_.onChanged(text);
                                  }});
    column->addWidget(field_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    list_ = new SuggestionList(this);
    // Until the panel takes it as content, the list is a plain child of this widget and would show
    // up over the field.
    list_->hide();
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    field_->editor()->installEventFilter(this);
}

// The panel lives on the window; it may be the one reporting right now.
WareSuggestionTextField::~WareSuggestionTextField() {
    if (panel_) panel_->deleteLater();
}

const services::WareList& WareSuggestionTextField::suggestions() const { return list_->suggestions()->wares(); }

FloatingPanel* WareSuggestionTextField::panel() const { return panel_; }

SuggestionList* WareSuggestionTextField::list() const { return list_; }

bool WareSuggestionTextField::isPanelOpen() const { return panel_ && panel_->isOpen(); }

// Made on the first opening, when the field is in its window.
void WareSuggestionTextField::openPanel(int rows) {
    if (!panel_) {
        panel_ = new FloatingPanel(field_->frame(), {.radius = 8, .elevation = 4, .gradient = false, .inset = kPanelInset});
        panel_->setContent(list_);
    }
    // Three rows need 3 * 36 + 2 * 4 = 116; six would need 224, so the panel stops at 200 and the
    // list scrolls.
    panel_->open(field_->frame()->width(), std::min(rows * SuggestionDelegate::kRowHeight + 2 * kPanelInset, kPanelHeight));
    list_->scrollToTop();
}

void WareSuggestionTextField::suggest(const QString& text) {
    list_->suggestions()->setWares(wares_.withNameContaining(text));
    const int rows = list_->model()->rowCount();
    if (rows > 0)
        openPanel(rows);
    else if (panel_)
        panel_->close();
}

void WareSuggestionTextField::choose(int row) {
    const WareList& shown = suggestions();
    if (row < 0 || row >= int(shown.size())) return;
    // The entry is copied out because `shown` refers to the model's own list, which a new search
    // set off by the calls below would replace.
    const auto ware = shown[row];
    // Setting the controller does not count as a user's edit, so suggest() does not run and open
    // the panel again for the chosen name.
    field_->controller()->setText(ware->wareName ? QString::fromStdString(*ware->wareName) : QString());
    if (panel_) panel_->close();
    if (params_.onSelected) params_.onSelected(ware);
    field_->editor()->setFocus(Qt::OtherFocusReason);
}

bool WareSuggestionTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_->editor()) return false;
    // With the panel closed every key goes on to the editor as usual.
    if (event->type() != QEvent::KeyPress || !isPanelOpen()) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down:
        list_->step(1);
        return true;
    case Qt::Key_Up:
        list_->step(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no row marked, Enter is left to the editor; a new search clears the mark, so typing
        // after an arrow key needs another arrow before Enter chooses.
        if (!list_->currentIndex().isValid()) return false;
        choose(list_->currentIndex().row());
        return true;
    default:
        return false;
    }
}

}  // namespace widgets
