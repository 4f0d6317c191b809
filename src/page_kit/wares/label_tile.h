#pragma once

#include <QAbstractButton>
#include <QColor>
#include <functional>

namespace widgets {

// One chip of the group and tag chooser: its label in white on its colour,
// more rounded while it is the chosen one.
class LabelTile final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        std::function<void()> onTap{};
        bool unchosen = true;
        QColor chosenColor{};
        QColor unchosenColor{};
    };

    explicit LabelTile(Params params, QWidget* parent = nullptr);

    const Params& params() const { return params_; }
    bool isChosen() const { return !params_.unchosen; }
    void setUnchosen(bool unchosen);
    QColor currentColor() const { return params_.unchosen ? params_.unchosenColor : params_.chosenColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    Params params_;
};

}  // namespace widgets
