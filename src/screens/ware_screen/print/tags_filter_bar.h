#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

namespace widgets {
class CheckButton;
}

namespace print {

// The tag chips of the print page: one per tag of every stored ware, on when
// its tag is selected. It keeps no selection of its own: a tap hands the
// page a new list and the page passes it back. No tags, no bar.
class TagsFilterBar final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QStringList selected{};
        std::function<QStringList()> allTags{};  // read anew at each redraw
        std::function<void(const QStringList&)> onChanged{};
    };

    explicit TagsFilterBar(Params params, QWidget* parent = nullptr);

    // Redraws with the page's selection.
    void setParams(Params params);
    const std::vector<widgets::CheckButton*>& chips() const { return chips_; }

    // The selection after a tap on the tag: taken out when in it, else added at the end.
    static QStringList toggled(QStringList selected, const QString& tag);

private:
    void rebuild();

    Params params_;
    QLabel* heading_;
    QWidget* chipBox_;
    std::vector<widgets::CheckButton*> chips_;
};

}  // namespace print
