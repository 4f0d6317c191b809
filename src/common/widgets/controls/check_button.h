#pragma once

#include <QAbstractButton>
#include <QMargins>
#include <functional>

namespace widgets {

// A labelled on/off chip: filled with the brand colour and ticked when on.
// A tap reports the negated value; the owner sets the new one.
class CheckButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        bool value = false;
        std::function<void(bool)> onChanged{};
        QMargins padding{0, 5, 0, 5};
    };

    explicit CheckButton(Params params, QWidget* parent = nullptr);

    bool value() const { return params_.value; }
    void setValue(bool value);
    void setLabel(const QString& label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    Params params_;
};

}  // namespace widgets
