#pragma once

#include <QPointer>

#include "common/widgets/modal_card.h"
#include "picture.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QSlider;

namespace widgets {
class ActionButton;
class Spinner;
class ToggleSwitch;
}  // namespace widgets

namespace imaging {

class ComparisonPane;
class ImageCompressionDialog;

// The card of the image compression dialog: a spinner while the dialog
// prepares; then the header band with the title and the close button, the
// warning, the picture and its compressed preview side by side with their
// sizes, the compression settings, and the "ویرایش" and "تأیید" buttons. It
// shows the dialog's values and hands every change of a control to it.
class ImageCompressionCard final : public widgets::ModalCard {
    Q_OBJECT
public:
    explicit ImageCompressionCard(ImageCompressionDialog& dialog, QWidget* parent = nullptr);

    int preferredWidth() const override { return 500; }

    QAbstractButton* closeButton() const { return closeButton_; }
    widgets::ToggleSwitch* compressionSwitch() const { return switch_; }
    QSlider* qualitySlider() const { return slider_; }
    QLabel* qualityLabel() const { return qualityLabel_; }
    QLineEdit* widthField() const { return widthField_; }
    QLineEdit* heightField() const { return heightField_; }
    widgets::ActionButton* editButton() const { return editButton_; }
    widgets::ActionButton* confirmButton() const { return confirmButton_; }
    ComparisonPane* originalPane() const { return original_; }
    ComparisonPane* previewPane() const { return preview_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeBody();
    QWidget* makeWarning();
    QWidget* makeComparison();
    QWidget* makeControls();
    QWidget* makeFooter();
    void refresh();
    void fitComparisonToWindow();

    ImageCompressionDialog& dialog_;
    QWidget* preparing_;
    QWidget* header_;
    QWidget* body_;
    QWidget* footer_;
    QAbstractButton* closeButton_ = nullptr;
    QWidget* comparison_ = nullptr;
    ComparisonPane* original_ = nullptr;
    ComparisonPane* preview_ = nullptr;
    widgets::ToggleSwitch* switch_ = nullptr;
    QWidget* qualityRow_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* qualityLabel_ = nullptr;
    QWidget* sizeRow_ = nullptr;
    QLineEdit* widthField_ = nullptr;
    QLineEdit* heightField_ = nullptr;
    widgets::ActionButton* editButton_ = nullptr;
    widgets::ActionButton* confirmButton_ = nullptr;
    std::optional<QByteArray> shownPreview_;
    QPointer<QWidget> watchedWindow_;
};

}  // namespace imaging
