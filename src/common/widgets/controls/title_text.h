#pragma once

#include <QWidget>

class QLabel;

namespace widgets {

// A title at one end of a row and its value at the other, the value two
// pixels larger.
class TitleText final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        QString value{};
        int fontSize = 12;
    };

    explicit TitleText(Params params, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString value() const;

private:
    QLabel* value_;
};

}  // namespace widgets
