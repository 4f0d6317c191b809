#pragma once

#include <QIcon>
#include <QToolButton>

namespace widgets {

// The round button at the top of a card that closes it without a result.
class CloseButton final : public QToolButton {
public:
    CloseButton(const QIcon& icon, const QColor& hover, QWidget* parent = nullptr);
};

}  // namespace widgets
