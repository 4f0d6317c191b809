#pragma once

#include <QString>
#include <memory>

#include "app/shell/page.h"
#include "screens/user_screen/services/login_state.h"
#include "screens/user_screen/services/sms_gateway.h"
#include "screens/user_screen/services/user_store.h"
#include "user_setup.h"

class QCheckBox;
class QLabel;
class QListView;
class QStackedWidget;
class QTimer;

namespace widgets {
class BusyCover;
class CustomButton;
class CustomTextField;
class CustomToggleButton;
class TextController;
}  // namespace widgets

namespace user {

class OperatorListModel;
class PassTextField;

// The login: tap an operator, then give its password or a one-time code sent
// to its phone. A password is checked on the password service's threads
// under a busy veil; the window answers meanwhile. A login signs the
// operator in, keeps them in the shop record when remembered, and replaces
// every page with the home page.
class ChooseUserScreen final : public app::Page {
    Q_OBJECT
public:
    // The error log's title for a code the SMS gateway did not send; the
    // page shows a text in the interface language instead.
    inline static const QString kSendFailedTitle = QStringLiteral("PayamitoApi -sendMessage error");
    inline static const QString kSendLogTitle = QStringLiteral("ChooseUserScreen - code send log error");

    explicit ChooseUserScreen(const UserSetup& setup, QWidget* parent = nullptr);
    ~ChooseUserScreen() override;

    void choose(int row);
    // 0: the password page, 1: the code page.
    void showTab(int index);
    void setPassword(const QString& password);
    void setRemember(bool remember);
    // "ورود": false when the check stopped it before any work began.
    bool loginWithPassword();
    void sendCode();
    void setCode(const QString& code);
    // "احراز و ورود".
    bool loginWithCode();

    const LoginState& state() const { return state_; }
    OperatorListModel* model() const { return model_; }
    QListView* list() const { return list_; }
    PassTextField* passwordField() const { return passwordField_; }
    widgets::CustomTextField* codeField() const { return codeField_; }
    widgets::CustomButton* sendButton() const { return sendButton_; }
    widgets::CustomButton* codeLoginButton() const { return codeLogin_; }
    QLabel* refusedText() const { return refused_; }
    widgets::BusyCover* busyCover() const { return busy_; }
    bool isChecking() const { return checking_; }

signals:
    // A password check ended without a login (wrong, or failed).
    void loginRefused();

protected:
    void rebuild() override;
    void retranslate() override;

private:
    void build();
    QWidget* makePasswordPage();
    QWidget* makeCodePage();
    void refreshChosen();
    void refreshCodePage();
    void tellNotSent(const SmsGateway::Result& result);
    std::shared_ptr<const model::User> chosenOperator() const;
    void signIn(const std::shared_ptr<const model::User>& user, bool byCode);

    UserSetup setup_;
    UserStore store_;
    LoginState state_;
    SmsGateway* gateway_;
    std::unique_ptr<widgets::TextController> password_;
    std::unique_ptr<widgets::TextController> code_;
    bool remember_ = false;
    bool wrongPassword_ = false;
    bool wrongCode_ = false;
    bool checking_ = false;

    OperatorListModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QLabel* banner_ = nullptr;
    QLabel* chosenName_ = nullptr;
    QWidget* chosenPart_ = nullptr;
    widgets::CustomToggleButton* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    PassTextField* passwordField_ = nullptr;
    QCheckBox* rememberBox_ = nullptr;
    widgets::CustomButton* loginButton_ = nullptr;
    widgets::CustomTextField* codeField_ = nullptr;
    widgets::CustomButton* sendButton_ = nullptr;
    widgets::CustomButton* codeLogin_ = nullptr;
    QLabel* refused_ = nullptr;
    QTimer* tick_ = nullptr;
    widgets::BusyCover* busy_ = nullptr;
};

}  // namespace user
