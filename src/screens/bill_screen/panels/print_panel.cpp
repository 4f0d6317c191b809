/*
 * Shows a dialog that turns its own copy of a bill into a printed page, a PDF, a picture or text.
 * Printing and viewing share printPdf(), which renders on a worker and finishes in a callback that
 * may run after the dialog is gone. The other three buttons close the dialog with a Leaving value;
 * show() receives it and goAway() opens the matching page. That page's closing calls show() again
 * with the same bill and frame, so the chosen frame lasts through the round trip.
 */
#include "print_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/print/invoice_shop_of.h"
#include "app/constants/print_templates.h"
#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "app/provider/user_provider.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/dynamic_button.h"
#include "common/widgets/wrap_layout.h"
#include "page_kit/inputs/drop_list_model.h"
#include "print_job.h"
#include "printing/output/picture_problems.h"
#include "app/print/print_services.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/label_font.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/settings_screen/settings_routes.h"
#include "common/jobs/run_then_callback.h"

namespace bill {

namespace {

const QColor kIndigo{0x3F, 0x51, 0xB5};
const QColor kGreenAccent{0x00, 0xC8, 0x53};

widgets::DynamicButton* documentButton(const QString& label, const QString& icon, const QColor& iconColor) {
    return new widgets::DynamicButton({.icon = icon,
                                       .label = label,
                                       .backgroundColor = Qt::white,
                                       .iconColor = iconColor,
                                       .width = 108,
                                       .iconSize = 20,
                                       .textColor = QColor(0, 0, 0, 222),
                                       .fontSize = 13,
                                       .borderColor = QColor(0, 0, 0, 40)});
}

// An already finished future, for button actions that must return one but have nothing to wait
// for.
QFuture<void> done() { return QtFuture::makeReadyFuture(); }

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace

// The dialog base wants its body and header button at construction, before this class's own
// members exist. So the widgets are made first, carried in this struct to the private constructor,
// and only then stored as members.
struct PrintPanel::Parts {
    QWidget* body;
    widgets::DropListModel* frames;
    widgets::DynamicButton* print;
    widgets::DynamicButton* view;
    widgets::DynamicButton* picture;
    widgets::DynamicButton* text;
    widgets::ActionButton* settings;
};

// Makes the widgets without any handlers, since there is no panel yet for them to call; wire() and
// refreshFrames() add those later. The body and the settings button have no parent here, and the
// dialog base receives both.
PrintPanel::Parts PrintPanel::makeParts() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(14);

    auto* frameRow = new QHBoxLayout;
    frameRow->addWidget(widgets::formLabel(texts().printFrameRow(), 14, colors::kMuted, body));
    frameRow->addStretch();
    auto* frames = new widgets::DropListModel(
        {.items = app::printTemplateList(), .labels = app::printTemplateNames(), .width = 140, .height = 35}, body);
    frameRow->addWidget(frames);
    column->addLayout(frameRow);

    column->addWidget(widgets::formLabel(texts().printAndShowFinal(), 14, colors::kMuted, body));
    auto* buttons = new QWidget(body);
    auto* wrap = new widgets::WrapLayout(8, buttons);
    auto* print = documentButton(texts().finalPrint(), QStringLiteral("print"), kIndigo);
    auto* view = documentButton(texts().view(), QStringLiteral("picture_as_pdf"), colors::kRedAccent);
    auto* picture = documentButton(texts().viewPicture(), QStringLiteral("image"), kGreenAccent);
    auto* text = documentButton(texts().viewText(), QStringLiteral("notes"), colors::kOrangeAccent);
    for (QWidget* button : {print, view, picture, text}) wrap->addWidget(button);
    column->addWidget(buttons);

    auto* settings = new widgets::ActionButton({.icon = QStringLiteral("settings"),
                                                .label = texts().settings(),
                                                .backgroundColor = colors::kTeal,
                                                .height = 32});
    return {body, frames, print, view, picture, text, settings};
}

// A frame passed in is used as it is, without the check against the known frames that startFrame()
// gives the stored one.
PrintPanel::PrintPanel(model::Bill bill, app::Page& context, Setup setup, std::optional<QString> frame,
                       QWidget* parent)
    : PrintPanel(makeParts(), std::move(bill), context, setup,
                 frame ? *frame : startFrame(setup.users.values().printTemplate), parent) {}

PrintPanel::PrintPanel(Parts parts, model::Bill bill, app::Page& context, Setup setup, QString frame,
                       QWidget* parent)
    : CustomDialog({.width = kWidth, .title = texts().viewAndPrint(), .headerButton = parts.settings, .body = parts.body}, parent),
      bill_(std::move(bill)),
      context_(&context),
      setup_(std::move(setup)),
      frame_(std::move(frame)),
      frames_(parts.frames),
      print_(parts.print),
      view_(parts.view),
      picture_(parts.picture),
      text_(parts.text),
      settings_(parts.settings) {
    setObjectName(QStringLiteral("printPanel"));
    wire();
    refreshFrames();
}

PrintPanel::~PrintPanel() = default;

// Attaches the handlers by copying each button's parameters, changing the action and setting them
// back, so that the label, icon and colours from makeParts() stay.
void PrintPanel::wire() {
    const auto withAction = [](widgets::DynamicButton* button, std::function<QFuture<void>()> action) {
        auto params = button->params();
        params.onPressed = std::move(action);
        button->setParams(params);
    };
    // Reads the frame at the moment of the click, so a later choice in the list needs no new
    // wiring.
    withAction(print_, [this] { return printPdf(frame_); });
    withAction(view_, [this] { return printPdf(frame_, true); });
    // The comma closes the panel first and then returns the finished future, which needs nothing
    // from the panel.
    withAction(picture_, [this] { return showPicture(), done(); });
    withAction(text_, [this] { return showText(), done(); });
    auto settings = settings_->params();
    settings.onPressed = [this] { openSettings(); };
    settings_->setParams(settings);
}

// Puts the current frame into the drop list and attaches its change handler. The constructor and
// chooseFrame() both end here, so the list and the stored frame agree.
void PrintPanel::refreshFrames() {
    auto params = frames_->params();
    params.value = frame_;
    params.onChanged = [this](const QString& key) { chooseFrame(key); };
    frames_->setParams(params);
}

void PrintPanel::chooseFrame(const QString& key) {
    frame_ = key;
    refreshFrames();
}

QFuture<void> PrintPanel::printPdf(const QString& key, bool isView) {
    // The panel may close while the invoice is made: what comes after answers
    // to the page, and a failure is recorded whether or not the panel is open.
    const QPointer<PrintPanel> self(this);
    // Copied into a local so that the callback can reach the page without going through the panel.
    const QPointer<app::Page> page = context_;
    // Reads the exception being handled, so it may be called only from inside a catch block. The
    // page may already be null by then.
    const auto record = [page] {
        app::ErrorHandler::errorManger(page.data(), std::current_exception(),
                                       {.showSnackbar = true, .title = kErrorTitle});
    };
    QFuture<printing::InvoicePdf> rendering;
    // Catches what fails before the worker takes over, such as copying the bill or collecting the
    // shop's data. A failure in the rendering itself surfaces in the callback below.
    try {
        rendering = renderInvoice(bill_, app::invoiceShopOf(setup_.users),
                                  key);
    } catch (...) {
        record();
        return done();
    }
    // Made on a worker, perhaps before the continuation is attached: jobs::thenCallback, not QFuture::then.
    return jobs::thenCallback(rendering, qApp, [self, page, record, isView, open = setup_.open,
                                                    users = &setup_.users](QFuture<printing::InvoicePdf> rendered) {
        // The callback holds a copy of the opener but only the address of the user provider, so
        // the provider must outlive the job.
        try {
            // Rethrows here whatever the generator threw on the worker, which brings it to the
            // catch below.
            const printing::InvoicePdf pdf = rendered.result();
            // Comes before the split between viewing and printing, so picture problems are also
            // noted for a print that is then dropped.
            printing::recordPictureProblems(pdf.problems, app::reportTo(page.data()));
            // Leaves before the panel check: closing the panel during rendering stops a print, but
            // the PDF still opens.
            if (isView) return printing::PdfApi::openFile(printing::PdfApi::saveUni8File(pdf.bytes), app::reportTo(page.data()), open);
            // A closed panel may not be destroyed yet, so a live pointer alone does not prove that
            // it is open. The page is tested too because it is dereferenced next.
            if (!self || self->isClosed() || !page) return;
            app::PrintServices(*page, *users, pdf.bytes).printPriority();
        } catch (...) {
            record();
        }
    });
}

// Only closes the panel and says where to go. The frame travels along because the panel that
// returns later is a new object.
void PrintPanel::showPicture() { closeWith(Leaving{Away::picture, frame_}); }

void PrintPanel::showText() { closeWith(Leaving{Away::text, frame_}); }

void PrintPanel::openSettings() { closeWith(Leaving{Away::settings, frame_}); }

// The callback keeps its own copies of the bill and setup, as it must serve after the panel has
// closed. The copied setup still refers to the same user provider.
PrintPanel* PrintPanel::show(app::Page& context, model::Bill bill, Setup setup, std::optional<QString> frame) {
    auto* panel = new PrintPanel(bill, context, setup, std::move(frame));
    panel->open(&context, [page = QPointer<app::Page>(&context), bill, setup](const widgets::DialogResult& result) {
        // The pointer form of any_cast gives null for an empty result or one of another type, so
        // an ordinary close leads nowhere.
        if (const auto* leaving = std::any_cast<Leaving>(&result)) goAway(page, bill, setup, *leaving);
    });
    return panel;
}

void PrintPanel::goAway(const QPointer<app::Page>& context, const model::Bill& bill, const Setup& setup,
                        const Leaving& leaving) {
    app::Navigator* navigator = context ? context->navigator() : nullptr;
    if (!navigator) return;
    // Runs when the opened page closes, by which time the page underneath may be gone. It shows
    // the same copy of the bill and does not look it up again: a user who picked another frame and
    // viewed the picture returns to that frame, not to the shop's default.
    const auto comeBack = [context, bill, setup, frame = leaving.frame] {
        if (context) show(*context, bill, setup, frame);
    };
    switch (leaving.to) {
        case Away::picture:
            navigator->push(invoice::kInvoicePictureRoute, bill, comeBack);
            return;
        case Away::text:
            navigator->push(invoice::kInvoiceTextRoute, bill, comeBack);
            return;
        case Away::settings:
            // Only the settings page is opened through the role check. When goTo() returns false
            // the panel is brought back at once, since it has already closed.
            if (!app::goTo(*navigator, setup.users, settings::kSettingRoute, app::NoArgument{}, true, comeBack))
                comeBack();
            return;
    }
}

}  // namespace bill
