#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/l10n/app_localizations.h"

class QLabel;

namespace analytics {

// Two captions side by side, each a small title over its value ("از تاریخ"
// over a date, " تا تاریخ" over another). The titles are texts of the
// interface language and follow a switch of it. With `onTap` the pair reacts
// to a tap, anywhere on it, and to Enter or Space.
class CaptionPair final : public QWidget {
    Q_OBJECT
public:
    CaptionPair(app::TextEntry firstTitle, app::TextEntry secondTitle, QColor valueColor,
                std::function<void()> onTap = {}, QWidget* parent = nullptr);

    void setValues(const QString& first, const QString& second);
    QString firstValue() const;
    QString secondValue() const;
    QStringList titles() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showTitles();

    app::TextEntry firstTitle_;
    app::TextEntry secondTitle_;
    QLabel* firstTitleLabel_;
    QLabel* secondTitleLabel_;
    QLabel* first_;
    QLabel* second_;
    std::function<void()> onTap_;
};

}  // namespace analytics
