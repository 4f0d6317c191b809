#pragma once

#include <QPointer>
#include <QWidget>

class QBoxLayout;

namespace lists {

// Where a list page shows the record it was tapped on: a side panel beside
// the list on a window that is not narrow (isNarrow) while the page has the
// room the two need side by side, else the page's narrow form (a dialog, a
// row opened in place). The slot holds the side panel; the page decides
// what it shows.
class DetailsSlot {
public:
    struct Place {
        QBoxLayout* layout = nullptr;  // the row beside the list
        int at = -1;                   // its place in the row; -1: the end
        int stretch = 1;
        QWidget* holder = nullptr;     // shown only while a panel is, when given
        int room = 0;                  // the page width the list and a panel need; 0: any
    };

    DetailsSlot(QWidget& page, Place place) : page_(page), place_(place) {}

    // Whether a side panel may show now.
    bool wide() const;
    QWidget* panel() const { return panel_; }
    template <class Panel>
    Panel* panel() const {
        return static_cast<Panel*>(panel_.data());
    }
    // The panel in the slot, in place of any before it.
    void put(QWidget* panel);
    // The panel goes, later: it may be the one whose button is running now.
    void clear();

private:
    QWidget& page_;
    Place place_;
    QPointer<QWidget> panel_;
};

}  // namespace lists
