#pragma once

#include <QValidator>

namespace widgets {

// The digits typed into a number entry shown at once in the page's own
// script (Persian on a Persian page, ASCII in English), whichever script
// they came in; an entry of amounts shows its decimal point as the page
// writes it too. It refuses nothing: a text that holds no number stays, for
// the field to name.
class ShownDigitsValidator final : public QValidator {
    Q_OBJECT
public:
    enum class Point { asTyped, shown };

    explicit ShownDigitsValidator(Point point, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    Point point_;
};

}  // namespace widgets
