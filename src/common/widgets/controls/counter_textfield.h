#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "counter_tools.h"

class QLabel;
class QLineEdit;

namespace widgets {

class FirstTapSelect;
class MiniButton;
class OutsideClickWatcher;

// A number entry with a label above it and up and down arrows at its end.
// The arrows step the value within its bounds; typing is free, and a tap
// elsewhere rewrites the text and brings it back within the bounds without
// reporting a change. A text that holds no number stays, named in red in
// place of the label. The first tap into the entry selects its whole text.
// Digits may be typed in Persian or ASCII; they show in the page's own.
class CounterTextfield final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        bool isDecimal = false;
        bool enabled = true;  // off: neither typing nor stepping
        QString label{};
        std::function<void(const QString&)> onChanged{};  // typed or stepped text
        qreal borderRadius = 20;
        double step = 1;
        double minValue = 0;
        double maxValue = 100;
        std::optional<int> width{};  // none: 200
    };

    static constexpr int kBoxHeight = 40;
    static constexpr int kDefaultWidth = 200;

    explicit CounterTextfield(Params params, QWidget* parent = nullptr);
    ~CounterTextfield() override;

    // A redraw by the owner: the text stays, and the next tap into the entry
    // selects it again.
    void setParams(Params params);
    const Params& params() const { return params_; }

    QString text() const;
    // The error shown in place of the label; none while the text is a number.
    std::optional<QString> error() const;
    void setText(const QString& text);

    void stepUp();
    void stepDown();

    QLineEdit* entry() const { return entry_; }
    MiniButton* upButton() const { return up_; }
    MiniButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void apply();
    void placeRow();
    CounterRange range() const;
    void putStepped(const QString& text);
    void settle();
    void showError();

    Params params_;
    QLabel* label_;
    QWidget* box_;
    QLineEdit* entry_;
    MiniButton* up_;
    MiniButton* down_;
    FirstTapSelect* firstTap_;
    OutsideClickWatcher* outside_;  // active while the entry has the focus
};

}  // namespace widgets
