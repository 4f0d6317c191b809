#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;

namespace imaging {
class ImagePickerHolder;
}

namespace settings {

// A row of picture slots of a fixed height, side by side: each slot as large
// as its window asks, but never larger than the row's height and its own
// share of the row's width allow, so that in a narrow column the slots
// neither draw over one another nor leave the row.
class PictureSlotsRow final : public QWidget {
public:
    PictureSlotsRow(int height, QWidget* parent = nullptr);

    void add(imaging::ImagePickerHolder* slot);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void bound();

    QHBoxLayout* row_;
    QList<imaging::ImagePickerHolder*> slots_;
};

}  // namespace settings
