/*
 * Builds a list page's app bar, search bar and floating add button into the page and keeps the
 * query the page lists by. Typing and sort choices go through setSearch() and setSortLabel(),
 * which update the query before calling onQuery, so the page finds the new values in query(). An
 * event filter on the page places the add button again on each resize and show, then calls
 * onLayout.
 */
#include "list_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shell/page.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/floating_place.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"

namespace lists {

ListFrame::ListFrame(app::Page& page, Params params)
    : QObject(&page),
      page_(page),
      params_(std::move(params)),
      query_(params_.search ? params_.search->sortLabel : QString()),
      searchText_(std::make_unique<widgets::TextController>()) {
    build();
    page_.installEventFilter(this);
}

ListFrame::~ListFrame() = default;

void ListFrame::build() {
    // The app bar leads with the page's back button while the page can be left.
    if (params_.onBack) page_.setBackAction(params_.onBack);
    QList<QWidget*> actions = params_.actions;
    if (const auto& search = params_.search) {
        searchBar_ = new widgets::CustomSearchBar(
            {.controller = searchText_.get(),
             .hint = search->hint,
             .onChanged = [this](const QString& text) { setSearch(text); },
             .sortValue = query_.sortLabel(),
             .onSort = [this](const QString& label) { setSortLabel(label); },
             .sortValues = search->sortValues,
             .sortLabels = search->sortLabels});
        actions << searchBar_;
    }
    appBar_ = new widgets::CustomAppBar(params_.title, actions);

    column_ = new QVBoxLayout(&page_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(appBar_);

    // The button is a child of the page but not in the column, so it floats over the body and
    // placeAddButton() has to position it.
    if (params_.add) addButton_ = new widgets::CustomFloatActionButton(*params_.add, &page_);
}

QHBoxLayout* ListFrame::addBody(QWidget* listColumn, QMargins margins) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(margins);
    row->setSpacing(kBodySpacing);
    // Stretch, list and stretch take indexes 0, 1 and 2, so a panel inserted at 2 lands right
    // after the list. With stretch 0 the outer two yield to the list and take up room only once it
    // reaches a maximum width, which centres it.
    row->addStretch(0);
    row->addWidget(listColumn, 1);
    row->addStretch(0);
    column_->addWidget(body, 1);
    return row;
}

void ListFrame::setSearch(const QString& text) {
    query_.setSearch(text);
    // A search set from code must be carried into the field; the controller's change is not a
    // user's edit and does not come back here through onChanged.
    if (searchText_->text() != text) searchText_->setText(text);
    if (params_.onQuery) params_.onQuery();
}

void ListFrame::setSortLabel(const QString& label) {
    // A sort chosen while typing ends the typing.
    if (QWidget* focused = page_.focusWidget(); focused && searchBar_->isAncestorOf(focused)) focused->clearFocus();
    // The query goes first, since refreshSearchBar() reads the label from it.
    query_.setSortLabel(label);
    refreshSearchBar();
    if (params_.onQuery) params_.onQuery();
}

void ListFrame::refreshSearchBar() {
    // The parameters are copied, changed and set again, so the hint, the callbacks and the rest
    // stay as they were.
    auto params = searchBar_->params();
    params.sortValue = query_.sortLabel();
    searchBar_->setParams(std::move(params));
}

void ListFrame::placeAddButton() {
    // addAbove is asked at each placing, so its answer may change over time; without it the room
    // is 0.
    if (addButton_) widgets::placeAtStartBottom(*addButton_, params_.addAbove ? params_.addAbove() : 0);
}

void ListFrame::setTexts(const Texts& texts) {
    appBar_->setTitle(texts.title);
    if (searchBar_) {
        auto search = searchBar_->params();
        search.hint = texts.hint;
        // Only the shown labels change; the sort values and the query's own label stay, so the
        // chosen sort survives a switch of language.
        search.sortLabels = texts.sortLabels;
        searchBar_->setParams(std::move(search));
    }
    if (addButton_) {
        auto add = addButton_->params();
        add.label = texts.add;
        addButton_->setParams(std::move(add));
        // A new label can change the button's size, and with it the right position.
        placeAddButton();
    }
}

bool ListFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &page_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        placeAddButton();
        if (params_.onLayout) params_.onLayout();
    }
    // The base filter returns false, so the page still handles the event itself.
    return QObject::eventFilter(watched, event);
}

}  // namespace lists
