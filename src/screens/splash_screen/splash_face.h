#pragma once

#include <QWidget>

class QLabel;

namespace splash {

class ScaledPicture;

// The splash's look: the marks and the version over the brand gradient. The
// splash page shows it, and so does the cover start-up puts up before the
// boxes are open, so the two read as one screen.
class SplashFace final : public QWidget {
    Q_OBJECT

public:
    explicit SplashFace(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitMarks();

    ScaledPicture* logo_;
    ScaledPicture* name_;
    ScaledPicture* maker_;
    QLabel* version_;
};

}  // namespace splash
