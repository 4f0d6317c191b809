#pragma once

#include "common/widgets/custom_dialog.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/notice_screen/services/notice_store.h"

class QLabel;

namespace app {
class UiContext;
}

namespace notice {

class NoticePicture;

// A notice opened: its picture with the date over it, its title, its text
// and, when it has one, the button to its link. Everything from the service
// is shown as plain text; the link opens only for http and https.
class NoticeDetailPanel final : public widgets::CustomDialog {
    Q_OBJECT
public:
    inline static const QString kLinkFailed = QStringLiteral("Could not open this url!");

    NoticeDetailPanel(const NoticeSetup& setup, app::UiContext& context, const model::Notice& notice,
                      QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* contentLabel() const { return content_; }
    QLabel* dateLabel() const { return date_; }
    // None without a link.
    QAbstractButton* linkButton() const { return link_; }
    NoticePicture* picture() const { return picture_; }

    // The link button's press.
    void openLink();

private:
    NoticeSetup setup_;
    app::UiContext& context_;
    QString address_;
    NoticePicture* picture_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* content_ = nullptr;
    QAbstractButton* link_ = nullptr;
};

}  // namespace notice
