/*
 * Lists the reminders for a chosen moment under a day slider, with a button to add one. The moment
 * is the page's own state: choosing a day stores it and rebuilds at once, while changed sources,
 * the add panel and a new language schedule a rebuild for later. Each of these ends in `rebuild`,
 * which gives the moment to the slider and refills the model from the shared sources. Taps and
 * ticks arrive from the delegate as row numbers and are looked up in the model before they reach
 * the actions.
 */
#include "note_list_screen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/date/day_slider.h"
#include "page_kit/lists/list_frame.h"
#include "page_kit/lists/list_view.h"
#include "panels/add_task_panel.h"
#include "parts/reminder_list_delegate.h"
#include "parts/reminder_list_model.h"
#include "services/shop_data.h"

namespace note {

NoteListScreen::NoteListScreen(const NoteSetup& setup, QWidget* parent)
    : app::Page(kNoteListRoute.name(), parent),
      setup_(setup),
      moment_(widgets::nowFrom(setup.clock)),
      actions_(setup, *this, [this] { scheduleRebuild(); }),
      sources_(sharedOrOwn(setup)) {
    connect(sources_.get(), &ToDoSourceCache::changed, this, [this] { scheduleRebuild(); });
    frame_ = new lists::ListFrame(
        *this, {.title = app::AppLocalizations::current().reminderListTitle(),
                .add = widgets::CustomFloatActionButton::Params{.icon = QStringLiteral("note_add"),
                                                                .label = app::AppLocalizations::current().addNote(),
                                                                .onPressed = [this] { openAddTask(); }}});
    slider_ = new widgets::DaySlider(sliderParams(), this);

    model_ = new ReminderListModel(this);
    auto* delegate = new ReminderListDelegate;
    // Rows may differ in height, so the view cannot measure one and reuse it for the others, which
    // makes the batching below matter.
    list_ = lists::makeListView(model_, delegate, {.uniformRows = false, .hover = true});
    // Tens of thousands of past reminders: rows are laid out a batch at a
    // time after the first screenful, not all before the list shows.
    list_->setLayoutMode(QListView::Batched);
    list_->setBatchSize(200);
    // The row is looked up at the moment of the tap, and a row without an item behind it is
    // ignored.
    connect(delegate, &ReminderListDelegate::tapped, this, [this](int row) {
        if (const ToDoItem* item = model_->itemAt(row)) actions_.tap(*item);
    });
    connect(delegate, &ReminderListDelegate::checkChanged, this, [this](int row, bool done) {
        if (const ToDoItem* item = model_->itemAt(row)) actions_.check(*item, done);
    });

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 8, 0, 0);
    column->addWidget(slider_);
    column->addWidget(list_, 1);
    auto* centred = new QHBoxLayout;
    // The side stretches centre the column. While it is below its width limit it takes 100 of 102
    // parts; once the slider and the list reach `kWidth`, the sides share the rest.
    centred->addStretch(1);
    centred->addLayout(column, 100);
    centred->addStretch(1);
    frame_->column()->addLayout(centred, 1);
    slider_->setMaximumWidth(kWidth);
    list_->setMaximumWidth(kWidth);

    rebuild();
}

NoteListScreen::~NoteListScreen() = default;

// Made anew at each rebuild so that it carries the current moment. Of the three dates the slider
// reports, the first alone is used.
widgets::DaySlider::Params NoteListScreen::sliderParams() {
    return {.date = moment_,
            .onChanged = [this](const QDateTime& day, const QDateTime&, const QDateTime&) { setMoment(day); },
            .now = setup_.clock,
            .picker = setup_.picker};
}

// Rebuilds directly instead of scheduling, so the slider and, unless events are awaited, the list
// follow the choice at once.
void NoteListScreen::setMoment(const QDateTime& moment) {
    moment_ = moment;
    rebuild();
}

void NoteListScreen::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    frame_->appBar()->setTitle(texts.reminderListTitle());
    // Starts from the button's present parameters, so its icon and callback survive the change of
    // label.
    auto add = frame_->addButton()->params();
    add.label = texts.addNote();
    frame_->addButton()->setParams(std::move(add));
    // The new label can change the button's width, so it is placed again after the text is set.
    frame_->placeAddButton();
    scheduleRebuild();  // the tiles are made again in the new language
}

void NoteListScreen::rebuild() {
    // Stands before the early return, so the slider shows the chosen day even while the list waits
    // for events.
    slider_->setParams(sliderParams());
    // A write's events are on their way: the list is made once they are here.
    if (sources_->awaitingEvents()) return;
    app::guard(this, QStringLiteral("NoteListScreen - rebuild error"), [this] {
        const ToDoSources& sources = sources_->sources();
        model_->refill([&](ToDoLists& lists) {
            // The bound for past reminders is derived from the chosen moment, not from the clock,
            // so it moves with the selected day.
            ToDoTools::fillToDoLists(moment_, ToDoTools::pastBound(moment_), sources, lists);
        });
    });
}

void NoteListScreen::openAddTask() {
    (new AddTaskPanel(setup_, *this))->open(this, [self = QPointer<NoteListScreen>(this)](const widgets::DialogResult&) {
        // Runs whatever the panel's result was. The guarded pointer covers a panel that closes
        // after the page is gone.
        if (self) self->scheduleRebuild();
    });
}

}  // namespace note
