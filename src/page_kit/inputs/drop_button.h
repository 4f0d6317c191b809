#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <optional>

namespace widgets {

// The face of a drop list: the chosen entry's label (or the "no item" hint)
// with an arrow that points up while the menu is open, or, in icon-only
// mode, just the icon. Pressing it opens and closes the menu.
class DropButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        int width = 200;
        int height = 35;
        QIcon icon{};  // icon-only mode when given
        qreal elevation = 0;
        qreal radius = 10;
        QColor backgroundColor{255, 255, 255, 138};
        QColor borderColor{0, 0, 0, 115};
        qreal fontSize = 13;
    };

    explicit DropButton(Look look, QWidget* parent = nullptr);

    void setLook(const Look& look);
    // The label of the chosen entry; none shows the hint.
    void setShown(const std::optional<QString>& label);
    void setOpen(bool open);

    bool isIconOnly() const { return !look_.icon.isNull(); }
    bool isOpen() const { return open_; }
    const std::optional<QString>& shownLabel() const { return shown_; }
    // "هیچ آیتمی" or "No Item", in the language of the run.
    static QString hint();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shadowRoom() const;

    Look look_;
    std::optional<QString> shown_;
    bool open_ = false;
};

}  // namespace widgets
