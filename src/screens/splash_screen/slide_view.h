#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

namespace splash {

class ScaledPicture;

// One intro slide: a title, a picture and a description on white. Narrow
// windows stack them; wide ones set the picture beside the words.
class SlideView final : public QWidget {
    Q_OBJECT

public:
    // `picture`: an asset name. The words come with setWords.
    explicit SlideView(const QString& picture, QWidget* parent = nullptr);

    QString title() const;
    QString description() const;
    // The words in the language in use.
    void setWords(const QString& title, const QString& description);
    const ScaledPicture& picture() const { return *picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool wide);
    void fitToWidth();

    QGridLayout* grid_;
    QLabel* title_;
    ScaledPicture* picture_;
    QLabel* description_;
    QWidget* words_;  // title over description, beside the picture when wide
    QWidget* above_;
    QWidget* below_;
    bool wide_ = false;
};

}  // namespace splash
