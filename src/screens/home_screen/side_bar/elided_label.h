#pragma once

#include <QLabel>

#include "common/widgets/plain_label.h"

namespace side_bar {

// One line of text cut with an ellipsis when it is wider than the label.
class ElidedLabel final : public widgets::PlainLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }
    bool isElided() const { return text() != fullText_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString fullText_;
};

}  // namespace side_bar
