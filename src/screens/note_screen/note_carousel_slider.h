#pragma once

#include <QDateTime>
#include <functional>
#include <vector>

#include "app/shell/page.h"
#include "note_routes.h"
#include "parts/reminder_actions.h"
#include "parts/shared_reminders.h"

class QAbstractButton;
class QLabel;

namespace widgets {
class CarouselTurn;
}

namespace note {

class ToDoTile;

// Today's reminders on the home page: a looping carousel that turns by
// itself every three seconds, its middle page larger than its neighbours,
// or a short text when there is nothing to remind; under it the way to the
// reminder list. It follows the same four boxes as the list, rebuilding
// once per turn of the event loop. It sits inside the home page but is a
// page of its own, so that it follows its boxes like one.
class NoteCarouselSlider final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kHeight = 100;
    static constexpr int kTurnMs = 3000;
    static constexpr int kTransitionMs = 800;

    // `onBack` runs when the reminder list closes or the role check refuses it.
    NoteCarouselSlider(const NoteSetup& setup, std::function<void()> onBack, QWidget* parent = nullptr);
    ~NoteCarouselSlider() override;

    int count() const { return int(items_.size()); }
    int currentIndex() const;
    // The tile of the middle page; none without reminders.
    ToDoTile* currentTile() const;
    QLabel* emptyLabel() const { return empty_; }
    QAbstractButton* showAllButton() const { return showAll_; }

    // Turns to the next page, as the timer does.
    void advance();
    void openList();

protected:
    void rebuild() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void fillTiles();

    NoteSetup setup_;
    std::function<void()> onBack_;
    ReminderActions actions_;
    std::shared_ptr<ToDoSourceCache> sources_;
    ToDoList items_;
    QWidget* stage_;
    std::vector<ToDoTile*> tiles_;  // the pages before, at and after the middle
    QLabel* empty_;
    QAbstractButton* showAll_;
    widgets::CarouselTurn* turn_;
};

}  // namespace note
