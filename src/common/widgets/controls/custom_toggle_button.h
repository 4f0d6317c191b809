#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;

namespace widgets {

// One of several named options as a joined row of toggles; the option whose
// name is the selected name is lit. A press reports the option's index, or
// none when the lit option is pressed again and the row is deselectable.
// The owner stores the choice and sets it back.
class CustomToggleButton final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QStringList names{};
        QStringList labels{};  // shown by position instead of the names; the names stay the values
        std::vector<QWidget*> views{};  // one per name; none: the names as text. The row takes them.
        std::optional<QString> selected{};
        std::function<void(std::optional<int>)> onChanged{};
        int fontSize = 13;
        bool deselectable = false;
        QString labelForm = QStringLiteral("%1");  // each name in the text views, as its %1
    };

    // Option i is lit exactly when its name is the selected one.
    static std::vector<bool> selectionFlags(const QStringList& names, const std::optional<QString>& selected);
    // What a press of option `pressed` reports.
    static std::optional<int> pressResult(const QStringList& names, const std::optional<QString>& selected,
                                          int pressed, bool deselectable);

    explicit CustomToggleButton(Params params, QWidget* parent = nullptr);

    // Rebuilds the options; views given before and not given again are deleted.
    void setParams(Params params);
    void setSelected(const std::optional<QString>& selected);
    const Params& params() const { return params_; }

    // The option's button; it is checked while lit.
    QAbstractButton* option(int index) const;
    int optionCount() const { return static_cast<int>(options_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void refresh();
    void press(int index);

    Params params_;
    std::vector<QAbstractButton*> options_;
};

}  // namespace widgets
