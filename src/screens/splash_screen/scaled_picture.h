#pragma once

#include <QPixmap>
#include <QWidget>

namespace splash {

// A picture drawn as large as its box allows, its proportions kept, centred.
class ScaledPicture final : public QWidget {
    Q_OBJECT

public:
    // `assetName` as the application names it, e.g. "assets/icons/tarvo-white.png".
    explicit ScaledPicture(const QString& assetName, QWidget* parent = nullptr);

    const QString& assetName() const { return assetName_; }
    bool isLoaded() const { return !picture_.isNull(); }
    // Width over height; 1 for a picture that could not be read.
    qreal aspectRatio() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString assetName_;
    QPixmap picture_;
    QPixmap scaled_;     // the picture as last painted
    QSizeF scaledFor_;  // the device pixels it was scaled to
};

}  // namespace splash
