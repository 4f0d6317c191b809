/*
 * Shows the operators as a list and signs the chosen one in, by password or by a code sent to
 * their phone. The choice and the state of the code live in state_, and the widgets are redrawn
 * from it: refreshChosen draws the chosen operator's part and goes on to refreshCodePage, which
 * draws the code page and runs the countdown timer. A password is checked asynchronously under the
 * busy cover and its verdict comes back in a callback, while a code is checked at once. Both ways
 * end in signIn, which sets the user and then replaces this page with the home page.
 */
#include "choose_user_screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "common/jobs/run_then_callback.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/busy_cover.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/lists/list_view.h"
#include "parts/operator_list_model.h"
#include "parts/user_tile_delegate.h"
#include "screens/home_screen/home_routes.h"
#include "services/password_service.h"
#include "user_routes.h"
#include "widgets/pass_text_field.h"
#include "common/widgets/plain_label.h"
#include "user_texts.h"

namespace user {

namespace {

constexpr int kCardWidth = 500;
constexpr int kListHeight = 600;

// A password that is present but empty counts as none, the same as a missing one.
bool hasPassword(const model::User& user) { return user.password && !user.password->empty(); }

// Seconds are padded to two digits and minutes are not: 65 gives 65 / 60 = 1 and 65 % 60 = 5, so
// "1:05". The digits are then put through shownDigits for display.
QString minutesAndSeconds(int seconds) {
    return app::shownDigits(QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

}  // namespace

ChooseUserScreen::ChooseUserScreen(const UserSetup& setup, QWidget* parent)
    : app::Page(kChooseUserRoute.name(), parent),
      setup_(setup),
      store_(setup.data),
      state_(setup.codes),
      gateway_(new SmsGateway(setup.sms, setup.smsPassword, this)),
      password_(std::make_unique<widgets::TextController>()),
      code_(std::make_unique<widgets::TextController>()) {
    setObjectName(QStringLiteral("chooseUserScreen"));
    // Comes before rebuild, which fills model_ and touches the buttons, fields and timer that are
    // made here.
    build();
    watch(setup_.data.operators().box());
    rebuild();
}

// The code and the typed password go with the page.
ChooseUserScreen::~ChooseUserScreen() {
    password_->setText(QString());
    code_->setText(QString());
}

// Makes the widgets once; later changes go through retranslate, rebuild and the refresh methods.
// The timer and the busy cover are made last, so nothing called from here may reach
// refreshCodePage, which uses tick_.
void ChooseUserScreen::build() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("loginCard"));
    card->setMaximumWidth(kCardWidth);
    card->setStyleSheet(QStringLiteral("#loginCard { background: white; border-radius: 20px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    banner_ = new widgets::PlainLabel(texts().chooseOperatorAndSignIn(), card);
    auto* banner = banner_;
    banner->setObjectName(QStringLiteral("loginBanner"));
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700; color: %1;").arg(widgets::kBrandColor.name()));
    column->addWidget(banner);

    chosenPart_ = new QWidget(card);
    auto* chosenColumn = new QVBoxLayout(chosenPart_);
    chosenColumn->setContentsMargins(0, 0, 0, 0);
    chosenColumn->setSpacing(8);
    chosenName_ = new widgets::PlainLabel(chosenPart_);
    chosenName_->setObjectName(QStringLiteral("chosenOperator"));
    chosenName_->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600;"));
    chosenColumn->addWidget(chosenName_);
    tabs_ = new widgets::CustomToggleButton({.names = {texts().signInWithPassword(), texts().signInWithCode()},
                                             .selected = texts().signInWithPassword(),
                                             .onChanged = [this](std::optional<int> index) {
                                                 // A toggle that reports no index leaves the shown
                                                 // page as it is.
                                                 if (index) showTab(*index);
                                             }});
    chosenColumn->addWidget(tabs_);
    pages_ = new QStackedWidget(chosenPart_);
    pages_->addWidget(makePasswordPage());
    pages_->addWidget(makeCodePage());
    chosenColumn->addWidget(pages_);
    chosenPart_->hide();
    column->addWidget(chosenPart_);
    // Needs both tabs_ and pages_, so it runs after the two pages have been added; it also gives
    // the hidden page its ignored size from the start.
    showTab(0);

    model_ = new OperatorListModel(this);
    list_ = lists::makeListView(model_, new UserTileDelegate(this), {.name = QStringLiteral("loginOperators")});
    // At least two operators stay in view however small the window is; past the maximum height the
    // list scrolls.
    list_->setMinimumHeight(UserTileDelegate::kHeight * 2);
    list_->setMaximumHeight(kListHeight);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    column->addWidget(list_, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 24, 12, 24);
    layout->addStretch();
    // The stretch of 100 against none at the sides lets the card take the width first. Once it
    // reaches kCardWidth, the rest goes to the two sides and keeps it centred.
    layout->addWidget(card, 100);
    layout->addStretch();
    // Without this Qt would not paint the palette's Window brush set below as the page's
    // background.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setBrush(QPalette::Window, widgets::brandGradient(QRectF(0, 0, 1200, 900)));
    setPalette(background);

    // Only made here, not started: refreshCodePage starts it while a countdown runs and stops it
    // at zero.
    tick_ = new QTimer(this);
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, [this] { refreshCodePage(); });
    busy_ = new widgets::BusyCover(this);
}

QWidget* ChooseUserScreen::makePasswordPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The validator cannot check the password itself, since the verdict comes later from another
    // thread. It only reports wrongPassword_, so the callback of loginWithPassword sets that flag
    // and validates again to show the message. A change of the text clears the flag.
    passwordField_ = new PassTextField({.controller = password_.get(),
                                        .label = texts().signInPassword(),
                                        .validator = [this](const QString&) -> std::optional<QString> {
                                            if (wrongPassword_) return texts().wrongPassword();
                                            return std::nullopt;
                                        }});
    connect(password_.get(), &widgets::TextController::textChanged, this, [this] { wrongPassword_ = false; });
    column->addWidget(passwordField_);
    auto* rememberRow = new QHBoxLayout;
    rememberBox_ = new QCheckBox(texts().rememberSignIn(), page);
    rememberBox_->setObjectName(QStringLiteral("rememberLogin"));
    connect(rememberBox_, &QCheckBox::toggled, this, [this](bool on) { remember_ = on; });
    rememberRow->addWidget(rememberBox_);
    rememberRow->addStretch();
    column->addLayout(rememberRow);
    loginButton_ = new widgets::CustomButton(
        {.label = texts().signIn(), .onPressed = [this] { loginWithPassword(); }, .height = 42});
    loginButton_->setObjectName(QStringLiteral("passwordLogin"));
    column->addWidget(loginButton_, 0, Qt::AlignHCenter);
    return page;
}

QWidget* ChooseUserScreen::makeCodePage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    sendButton_ = new widgets::CustomButton(
        {.label = texts().sendCode(), .onPressed = [this] { sendCode(); }, .width = 110, .height = 34, .fontSize = 13});
    sendButton_->setObjectName(QStringLiteral("sendCode"));
    // Works like the password field: the validator reports wrongCode_, which loginWithCode sets
    // after a failed check and a change of the text clears. The send button sits inside the field
    // as its suffix and doubles as the countdown display.
    codeField_ = new widgets::CustomTextField({.label = texts().sentCode(),
                                               .controller = code_.get(),
                                               .maxLength = 11,
                                               .suffix = sendButton_,
                                               .formatter = app::TextFormatter::number,
                                               .isRequired = true,
                                               .validator = [this](const QString&) -> std::optional<QString> {
                                                   if (wrongCode_) return texts().wrongCode();
                                                   return std::nullopt;
                                               }});
    connect(code_.get(), &widgets::TextController::textChanged, this, [this] { wrongCode_ = false; });
    column->addWidget(codeField_);
    refused_ = new widgets::PlainLabel(texts().badOperatorPhone(), page);
    refused_->setObjectName(QStringLiteral("phoneRefused"));
    refused_->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    refused_->hide();
    column->addWidget(refused_);
    codeLogin_ = new widgets::CustomButton(
        {.label = texts().verifyAndSignIn(), .onPressed = [this] { loginWithCode(); }, .height = 42});
    codeLogin_->setObjectName(QStringLiteral("codeLogin"));
    // Stays hidden until refreshCodePage finds that a code was sent.
    codeLogin_->hide();
    column->addWidget(codeLogin_, 0, Qt::AlignHCenter);
    return page;
}

// Relabels the existing widgets instead of making them anew, so the typed text, the chosen
// operator and a running countdown stay. Each widget's parameters are read, changed in one place
// and set back whole, which keeps callbacks and sizes.
void ChooseUserScreen::retranslate() {
    banner_->setText(texts().chooseOperatorAndSignIn());
    auto tabs = tabs_->params();
    tabs.names = {texts().signInWithPassword(), texts().signInWithCode()};
    tabs_->setParams(std::move(tabs));
    // Must follow the new tab names, because showTab selects a tab by its text in the current
    // language.
    showTab(pages_->currentIndex());
    const auto relabel = [](widgets::CustomTextField* field, const QString& label) {
        auto params = field->params();
        params.label = label;
        field->setParams(std::move(params));
    };
    relabel(passwordField_->field(), texts().signInPassword());
    relabel(codeField_, texts().sentCode());
    rememberBox_->setText(texts().rememberSignIn());
    for (const auto& [button, label] : {std::pair{loginButton_, texts().signIn()}, std::pair{codeLogin_, texts().verifyAndSignIn()}}) {
        auto params = button->params();
        params.label = label;
        button->setParams(std::move(params));
    }
    refused_->setText(texts().badOperatorPhone());
    // Gives the name line and the send button their new texts. The send button is not relabelled
    // above because its label may be the countdown. With nobody chosen both are hidden, and the
    // next choice refreshes them.
    refreshChosen();
}

// Reloads the list from the store, then redraws the chosen part, since the chosen operator's
// record may have changed or gone as well.
void ChooseUserScreen::rebuild() {
    app::guard(this, QStringLiteral("ChooseUserScreen - rebuild error"), [this] { model_->setOperators(store_.operators()); });
    refreshChosen();
}

// Only the id is kept between calls and the record is looked up each time, so callers work with
// the operator as now stored. Null means there is nobody to sign in, and each caller must check
// for it.
std::shared_ptr<const model::User> ChooseUserScreen::chosenOperator() const {
    if (state_.chosen().empty()) return nullptr;
    return store_.operatorById(state_.chosen());
}

void ChooseUserScreen::choose(int row) {
    // A row outside the list is ignored, because operatorAt is called with it next.
    if (row < 0 || row >= model_->rowCount()) return;
    state_.choose(model_->operatorAt(row)->userId.value_or(""));
    // What was typed for the previous operator must not carry over to the one now chosen.
    password_->setText(QString());
    code_->setText(QString());
    refreshChosen();
}

// Draws everything that depends on the choice. The list is told first, even when no operator is
// found, so its mark follows the state before the early return hides the rest.
void ChooseUserScreen::refreshChosen() {
    model_->setChosen(state_.chosen());
    const auto user = chosenOperator();
    chosenPart_->setVisible(user != nullptr);
    if (!user) return;
    chosenName_->setText(texts().chosenOperator() + QString::fromStdString(user->name.value_or("")));
    const bool withPassword = hasPassword(*user);
    // For an operator without a password the field goes and the sign-in button stands alone at a
    // width of 250; otherwise the button has no set width.
    passwordField_->setVisible(withPassword);
    auto params = loginButton_->params();
    params.width = withPassword ? std::optional<int>() : std::optional<int>(250);
    loginButton_->setParams(params);
    refreshCodePage();
}

// The shown page alone sets the height, so the short code page leaves no gap.
void ChooseUserScreen::showTab(int index) {
    pages_->setCurrentIndex(index);
    // A stacked widget takes the largest size among its pages but leaves out those with an ignored
    // policy. With index 1, the password page is ignored in height and the code page alone counts.
    for (int i = 0; i < pages_->count(); ++i)
        pages_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                         i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // The policies changed on the pages, so the layouts around the stack are told to ask for its
    // size again.
    pages_->updateGeometry();
    // The toggle is selected by text, not by index, so this text must equal one of the names it
    // was given.
    tabs_->setSelected(index == 0 ? texts().signInWithPassword() : texts().signInWithCode());
}

void ChooseUserScreen::setPassword(const QString& password) { password_->setText(password); }

// Goes through the box, whose toggled signal updates remember_, so the two cannot differ.
void ChooseUserScreen::setRemember(bool remember) { rememberBox_->setChecked(remember); }

// True means that the sign-in was done or that a check has begun, not that the password was right.
// The outcome of a check comes later: signIn on a match, loginRefused on a mismatch or an error.
bool ChooseUserScreen::loginWithPassword() {
    const auto user = chosenOperator();
    // checking_ stays set until the callback runs, so a second press cannot start another check
    // beside the first.
    if (!user || checking_) return false;
    if (!hasPassword(*user)) {
        signIn(user, false);
        return true;
    }
    // Cleared before validating; otherwise the refusal of the last attempt would fail the field
    // and the same text could not be tried again.
    wrongPassword_ = false;
    if (!passwordField_->field()->validate()) return false;
    checking_ = true;
    // The strings are copied here because the hashing runs on another thread, which must not touch
    // the widgets.
    const QString stored = QString::fromStdString(*user->password);
    const QString typed = password_->text();
    // About a second of hashing: on the service's threads, the page veiled
    // and the window answering.
    const auto verdict = setup_.passwords.run([typed, stored](const services::PasswordHasher& hasher) {
        const auto checked = hasher.verify(typed, stored);
        // A match that needs a rehash is hashed anew in the same job, while the typed password is
        // at hand and the page is still veiled. An empty string tells the callback that there is
        // nothing to replace.
        const QString rehash = checked == services::PasswordHasher::Verdict::MatchNeedsRehash ? hasher.hash(typed)
                                                                                               : QString();
        return std::make_pair(checked, rehash);
    });
    busy_->holdWhile(QFuture<void>(verdict));
    using Answer = std::pair<services::PasswordHasher::Verdict, QString>;
    jobs::thenCallback(verdict, this, [this, user, stored](const QFuture<Answer>& done) {
        checking_ = false;
        // Starts as a mismatch, so an answer that could not be read never counts as a match.
        Answer answer{services::PasswordHasher::Verdict::Mismatch, {}};
        // result() rethrows an exception thrown by the job, so it is read inside the guard; a
        // failure there ends the attempt as refused.
        if (!app::guard(this, texts().operatorSignInFailed(), [&] { answer = done.result(); })) {
            emit loginRefused();
            return;
        }
        if (answer.first == services::PasswordHasher::Verdict::Mismatch) {
            wrongPassword_ = true;
            passwordField_->field()->validate();
            emit loginRefused();
            return;
        }
        if (!answer.second.isEmpty())
            app::guard(this, texts().operatorSignInFailed(), [&] {
                store_.replacePassword(user->userId.value_or(""), stored, answer.second);
            });
        // Looked up again after the replacement, so that the signed-in user is the record as now
        // stored, with the new hash if one was written.
        signIn(store_.operatorById(user->userId.value_or("")) ? store_.operatorById(user->userId.value_or("")) : user,
               false);
    });
    return true;
}

// beginSend decides whether a code may go out, and only the send case reaches the gateway. The
// other cases tell the operator why, except busy, which changes nothing and returns without a
// redraw.
void ChooseUserScreen::sendCode() {
    const auto user = chosenOperator();
    if (!user) return;
    const LoginState::Send send = state_.beginSend(user->phone);
    switch (send.kind) {
        case LoginState::Send::Kind::busy:
            return;
        case LoginState::Send::Kind::noPhone:
            app::ErrorHandler::errorManger(this, std::make_exception_ptr(std::runtime_error("the operator has no phone")),
                                           {.showSnackbar = true, .title = texts().codeNotSent()});
            break;
        case LoginState::Send::Kind::refused:
            // No message pops up here: the red line on the code page is shown by refreshCodePage
            // when the state's result is refused.
            break;
        case LoginState::Send::Kind::capped:
            app::showSnackBar(*this, texts().codeCapReached(), app::SnackType::error);
            break;
        case LoginState::Send::Kind::send: {
            // Kept from the moment of sending, because another operator may be chosen before the
            // gateway answers; sendEnded is told whom the code was for.
            const std::string operatorId = state_.chosen();
            gateway_->send(send.phone, send.code, setup_.sms.loginTemplate, this,
                           [this, operatorId](const SmsGateway::Result& result) {
                               app::guard(this, kSendLogTitle, [&] {
                                   state_.sendEnded(result.outcome == SmsGateway::Outcome::sent, operatorId);
                               });
                               if (result.outcome != SmsGateway::Outcome::sent) tellNotSent(result);
                               // Runs for success and failure alike, to end the loading look of
                               // the button and show what the state now allows.
                               refreshCodePage();
                           });
            break;
        }
    }
    // Shows the sending state at once, without waiting for the gateway's answer.
    refreshCodePage();
}

// The log keeps the technical title and the reason; the page says, in the
// interface language, what the owner can check.
void ChooseUserScreen::tellNotSent(const SmsGateway::Result& result) {
    app::ErrorHandler::errorManger(this, result.error, {.title = kSendFailedTitle});
    app::showSnackBar(*this,
                      result.outcome == SmsGateway::Outcome::unreachable ? texts().codeGatewayUnreachable()
                                                                         : texts().codeGatewayRefused(),
                      app::SnackType::error);
}

// Draws the code page from state_ alone, so it can be called at any time after build. It runs on
// each tick, after each step of sending and when the choice changes.
void ChooseUserScreen::refreshCodePage() {
    // Read once, so that the label and the timer go by the same value: with 75 left the button
    // shows 1:15 and the timer runs, with 0 the send label returns and the timer stops.
    const int left = state_.countdown();
    auto params = sendButton_->params();
    params.isLoading = state_.isSending();
    params.label = left > 0 ? minutesAndSeconds(left) : texts().sendCode();
    sendButton_->setParams(params);
    sendButton_->setEnabled(state_.canSend());
    const auto result = state_.codeResult();
    codeLogin_->setVisible(result == LoginState::CodeResult::sent);
    refused_->setVisible(result == LoginState::CodeResult::refused);
    // Starting an active timer would begin its second anew, so a refresh between two ticks would
    // delay the next one.
    if (left > 0 && !tick_->isActive()) tick_->start();
    if (left == 0) tick_->stop();
}

void ChooseUserScreen::setCode(const QString& code) { code_->setText(code); }

// Unlike the password way, this gives its final verdict at once: the code is checked against
// state_ without a job or a cover. False also covers nobody chosen and a field that does not
// validate.
bool ChooseUserScreen::loginWithCode() {
    const auto user = chosenOperator();
    if (!user) return false;
    wrongCode_ = false;
    if (!codeField_->validate()) return false;
    if (state_.checkCode(code_->text()) != OneTimeCode::Verdict::match) {
        wrongCode_ = true;
        // Validated a second time so that the field shows the message, now that wrongCode_ is set.
        codeField_->validate();
        refreshCodePage();
        return false;
    }
    signIn(user, true);
    return true;
}

// The common end of both ways in. The user is set first, and only when that succeeded are the
// typed secrets cleared and the page left; after a failure the page stays with its text, ready for
// another try.
void ChooseUserScreen::signIn(const std::shared_ptr<const model::User>& user, bool byCode) {
    const bool done = app::guard(this, texts().operatorSignInFailed(), [&] {
        // The remember box stands on the password page, so the way of signing in is passed along
        // with its value and remembered() settles the result from both.
        setup_.users.setUser(*user, LoginState::remembered(byCode, remember_));
    });
    if (!done) return;
    password_->setText(QString());
    code_->setText(QString());
    navigator()->replaceAll(home::kHomeRoute);
}

}  // namespace user
