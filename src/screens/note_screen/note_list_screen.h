#pragma once

#include <QDateTime>
#include <memory>

#include "app/shell/page.h"
#include "common/widgets/date/day_slider.h"
#include "note_routes.h"
#include "page_kit/lists/list_page_parts.h"
#include "parts/reminder_actions.h"
#include "parts/shared_reminders.h"

namespace note {

class ReminderListModel;

// The reminders of a chosen day and every past one, worked out afresh from
// the bills, book accounts, notes and wares whenever one of their boxes
// changes, once per turn of the event loop. The chosen moment starts now;
// the arrows move it a day and keep its time, the picker sets 00:00 of the
// day; the past list reaches seven hours beyond it.
class NoteListScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kWidth = 500;

    explicit NoteListScreen(const NoteSetup& setup, QWidget* parent = nullptr);
    ~NoteListScreen() override;

    const QDateTime& moment() const { return moment_; }
    void setMoment(const QDateTime& moment);
    // The floating button: the note dialog, and a rebuild when it closes.
    void openAddTask();

    ReminderListModel* model() const { return model_; }
    QListView* list() const { return list_; }
    widgets::DaySlider* daySlider() const { return slider_; }
    const ReminderActions& actions() const { return actions_; }

protected:
    void rebuild() override;
    void retranslate() override;

private:
    widgets::DaySlider::Params sliderParams();

    NoteSetup setup_;
    QDateTime moment_;
    ReminderActions actions_;
    std::shared_ptr<ToDoSourceCache> sources_;
    lists::ListFrame* frame_;
    widgets::DaySlider* slider_;
    QListView* list_;
    ReminderListModel* model_;
};

}  // namespace note
