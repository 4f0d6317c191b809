#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>
#include <functional>
#include <optional>

namespace widgets {

// What an empty list or a picture that failed to load shows: an icon and a
// message centred in a box of the given height.
class EmptyHolder final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString message{};
        QIcon icon{};
        std::optional<QColor> color{};  // none: black at 38 %
        int height = 300;
        int iconSize = 30;
        int textSize = 10;
        std::function<void()> onTap{};
    };

    explicit EmptyHolder(Params params, QWidget* parent = nullptr);

    QColor color() const;
    const QString& message() const { return params_.message; }
    // The page's language changed under it.
    void setMessage(const QString& message);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Params params_;
};

}  // namespace widgets
