#pragma once

#include <QMap>
#include <QWidget>
#include <functional>

#include "app/l10n/app_localizations.h"
#include "ink_button.h"

class QScrollArea;

namespace home {

class CardButton;
class SmallCardButton;

// The cards of the home page: two upright picture cards side by side, two
// wide ones below them, then a row of three small icon cards that scrolls
// sideways when it does not fit. The picture cards shrink together, keeping
// their proportions, when the column is narrower than they are.
class HomeCards final : public QWidget {
    Q_OBJECT
public:
    // Gets the index of the tapped card's list (see kPageRoutes).
    using TapHandler = std::function<void(int pageIndex)>;

    static constexpr int kPadding = 20;
    // The narrowest the card column gets beside the panel: the picture cards
    // keep readable titles and the three small cards fit without scrolling.
    static constexpr int kMinimumColumn = 350;

    explicit HomeCards(TapHandler onTap, QWidget* parent = nullptr);

    // The card of the given list.
    InkButton* cardFor(int pageIndex) const;
    // The title of the card of the given list.
    QString titleOf(int pageIndex) const;
    // The titles in the interface language now in use.
    void retranslate();
    // Marks the card of the given list as the chosen one; -1 marks none.
    void markChosen(int pageIndex);
    // The control a tour target points at: "ledgers-key", "bill-key",
    // "wares-key" or "customers-key"; none for any other.
    QWidget* tourTarget(const QString& identify) const { return byTourKey_.value(identify); }
    qreal scale() const { return scale_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CardButton* addCard(app::TextEntry title, const QString& picture, int width, int height, bool upright,
                        const QString& tourKey, int pageIndex);
    static qreal scaleFor(int width);
    int smallRowHeight() const;
    void place();

    TapHandler onTap_;
    CardButton* ledgers_;
    CardButton* bills_;
    CardButton* wares_;
    CardButton* customers_;
    QScrollArea* smallRow_;
    QMap<int, InkButton*> byPage_;
    QMap<int, app::TextEntry> titles_;
    QMap<QString, QWidget*> byTourKey_;
    qreal scale_ = 1;
};

}  // namespace home
