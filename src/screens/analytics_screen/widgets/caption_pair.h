#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace analytics {

// Two captions side by side, each a small title over its value ("از تاریخ"
// over a date, " تا تاریخ" over another). With `onTap` the pair reacts to a
// tap, anywhere on it, and to Enter or Space.
class CaptionPair final : public QWidget {
    Q_OBJECT
public:
    CaptionPair(const QString& firstTitle, const QString& secondTitle, QColor valueColor,
                std::function<void()> onTap = {}, QWidget* parent = nullptr);

    void setValues(const QString& first, const QString& second);
    QString firstValue() const;
    QString secondValue() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* first_;
    QLabel* second_;
    std::function<void()> onTap_;
};

}  // namespace analytics
