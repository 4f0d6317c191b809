#pragma once

#include <QLabel>

#include "plain_label.h"

namespace widgets {

// One line of text cut with an ellipsis when it is wider than the label. Cut
// at whole words, a list of phones never shows part of a number, which
// would read as another number.
class ElidedLabel final : public PlainLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }
    bool isElided() const { return text() != fullText_; }
    void setWholeWords(bool wholeWords);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString fullText_;
    bool wholeWords_ = false;
};

}  // namespace widgets
