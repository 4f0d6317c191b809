#include "print_settings_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/navigator.h"
#include "common/widgets/custom_app_bar.h"
#include "printing/output/picture_problems.h"
#include "services/box_table.h"
#include "services/shop_data.h"
#include "services/shop_record.h"
#include "screens/ware_screen/print/services/print_tools.h"

namespace print {

namespace {

const std::pair<const char*, const char*> kTypeLabels[] = {
    {"custom", "سفارشی"}, {"simple", "ساده"}, {"ticket", "اتیکت"}, {"catalog", "کاتالوگ"}, {"catalog2", "کاتالوگ ۲"}};

// Which show-field switches each print type has, in the page's order.
struct FieldSwitch {
    const char* key;
    int label;  // -1: the fixed label; 0 to 2: the sale price of that number
    const char* fixed;
    QStringList types;
};
const FieldSwitch kFieldSwitches[] = {
    {"cost", -1, "قیمت خرید", {"custom"}},
    {"sale", 0, "", {"custom", "catalog", "catalog2", "catalog3"}},
    {"sale2", 1, "", {"custom", "catalog2"}},
    {"sale3", 2, "", {"custom", "catalog2"}},
    {"serial", -1, "سریال", {"custom", "ticket", "catalog", "catalog2", "catalog3"}},
    {"des", -1, "توضیحات", {"custom", "catalog", "catalog2", "catalog3"}},
    {"count", -1, "تعداد", {"custom"}},
};

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    return label;
}

}  // namespace

PrintSettingsPage::PrintSettingsPage(PrintRequest request, const PrintSetup& setup, printing::PdfApi::Opener open,
                                     app::PathPicker chooseFolder, QWidget* parent)
    : Page(kPrintSettingsRoute.name(), parent),
      request_(std::move(request)),
      setup_(setup),
      opener_(std::move(open)),
      chooseFolder_(std::move(chooseFolder)) {
    try {
        settings_ = PrintTools::load(setup_.data.boxes().box(services::kPrintSettingsBox));
    } catch (...) {
        app::ErrorHandler::errorManger(this, std::current_exception(),
                                       {.route = QStringLiteral("PrintScreen _loadSettings error"), .title = kSaveFailed});
    }
    build();
    showSettings();
}

PrintSettingsPage::~PrintSettingsPage() { watcher_.waitForFinished(); }

QPushButton* PrintSettingsPage::actionButton(Action action) const { return actions_[size_t(action)]; }

void PrintSettingsPage::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new widgets::CustomAppBar(kTitle, {}, widgets::CustomAppBar::Corners::square, 60, this));

    auto* strip = new QWidget(this);
    auto* buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(12, 8, 12, 8);
    const std::pair<Action, QString> labels[] = {{Action::preview, QStringLiteral("پیش‌نمایش")},
                                                  {Action::share, QStringLiteral("اشتراک‌گذاری")},
                                                  {Action::open, QStringLiteral("چاپ")}};
    actions_.resize(3);
    for (const auto& [action, label] : labels) {
        auto* button = new QPushButton(label, strip);
        button->setMinimumHeight(40);
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
        actions_[size_t(action)] = button;
    }
    // In reading order: print, share, preview.
    for (const Action action : {Action::open, Action::share, Action::preview}) buttons->addWidget(actions_[size_t(action)], 1);
    busy_ = new QLabel(QStringLiteral("در حال ساخت فایل…"), strip);
    busy_->hide();
    buttons->addWidget(busy_);
    layout->addWidget(strip);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    if (request_.subGroup == ware::kSelectedGroup)
        column->addWidget(new QLabel(QStringLiteral("انتخاب شده: %1 ").arg(request_.wares.size()), body));

    column->addWidget(heading(QStringLiteral("تنظیمات عمومی"), body));
    auto* form = new QGridLayout();
    const auto row = [&](int r, const QString& label, QWidget* field) {
        form->addWidget(new QLabel(label, body), r, 0);
        form->addWidget(field, r, 1);
    };
    printType_ = new QComboBox(body);
    for (const auto& [key, label] : kTypeLabels) printType_->addItem(QString::fromUtf8(label), QString::fromLatin1(key));
    orientation_ = new QComboBox(body);
    orientation_->addItems({QStringLiteral("عمودی"), QStringLiteral("افقی")});
    fileName_ = new QLineEdit(body);
    fileName_->setMaxLength(35);
    pageSize_ = new QComboBox(body);
    pageSize_->addItems({"A4", "A5", "A3"});
    textScale_ = new QDoubleSpinBox(body);
    textScale_->setRange(0.5, 3);
    textScale_->setSingleStep(0.1);
    textScale_->setDecimals(2);
    row(0, QStringLiteral("قالب چاپ"), printType_);
    row(1, QStringLiteral("جهت صفحه"), orientation_);
    row(2, QStringLiteral("نام فایل خروجی"), fileName_);
    row(3, QStringLiteral("اندازه برگه"), pageSize_);
    row(4, QStringLiteral("بزرگنمایی متن"), textScale_);
    column->addLayout(form);

    auto* switches = new QGridLayout();
    int slot = 0;
    addSwitch(switches, slot, QStringLiteral("نمایش هدر"), &model::PrintSettings::showHeader, true);
    addSwitch(switches, slot, QStringLiteral("نمایش پاورقی"), &model::PrintSettings::showFooter, true);
    addSwitch(switches, slot, QStringLiteral("نمایش دسته ای"), &model::PrintSettings::separateGroups, true);
    addSwitch(switches, slot, QStringLiteral("گروهها در صفحات جداگانه"), &model::PrintSettings::separatePagesForGroups, false);
    addSwitch(switches, slot, QStringLiteral("نمایش تاریخ روز حاضر"), &model::PrintSettings::showCurrentDate, true);
    addSwitch(switches, slot, QStringLiteral("نمایش حاشیه هدر"), &model::PrintSettings::showHeaderBorder, true);
    addSwitch(switches, slot, QStringLiteral("نمایش تصاویر با حاشیه گرد"), &model::PrintSettings::isCircle, true);
    addSwitch(switches, slot, QStringLiteral("رنگ متن روشن (برای پس‌زمینه تیره)"), &model::PrintSettings::useBrightText, false);
    addSwitch(switches, slot, QStringLiteral("رنگ متن هدر روشن"), &model::PrintSettings::headerTextBright, false);
    column->addLayout(switches);

    column->addWidget(heading(QStringLiteral("نمایش فیلدها"), body));
    fieldSwitches_ = new QWidget(body);
    new QGridLayout(fieldSwitches_);
    column->addWidget(fieldSwitches_);

    column->addWidget(heading(QStringLiteral("ابعاد هر آیتم (mm)"), body));
    auto* sizes = new QGridLayout();
    itemHeight_ = new QSpinBox(body);
    itemHeight_->setRange(0, 800);
    itemHeight_->setSingleStep(10);
    itemWidth_ = new QSpinBox(body);
    itemWidth_->setRange(0, 1000);
    itemWidth_->setSingleStep(10);
    sizes->addWidget(new QLabel(QStringLiteral("ارتفاع"), body), 0, 0);
    sizes->addWidget(itemHeight_, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("عرض"), body), 0, 2);
    sizes->addWidget(itemWidth_, 0, 3);
    column->addLayout(sizes);

    column->addWidget(heading(QStringLiteral("عرض ستون\u200Cها"), body));
    auto* widths = new QGridLayout();
    for (int c = 0; c < 9; ++c) {
        auto* field = new QLineEdit(body);
        field->setPlaceholderText(QStringLiteral("ستون %1").arg(c + 1));
        connect(field, &QLineEdit::textEdited, this, [this, c](const QString& text) {
            model::IndexedReals table = settings_.columnWidths.value_or(model::IndexedReals{});
            PrintTools::setColumnWidth(table, c, text);
            settings_.columnWidths = table;
            store();
        });
        widths->addWidget(field, c / 3, c % 3);
        columns_.push_back(field);
    }
    column->addLayout(widths);

    auto* reset = new QPushButton(QStringLiteral("بازگردانی تنظیمات پیش‌فرض"), body);
    connect(reset, &QPushButton::clicked, this, &PrintSettingsPage::resetSettings);
    column->addWidget(reset);
    column->addStretch(1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    connect(printType_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        settings_.printType = printType_->currentData().toString().toStdString();
        rebuildFieldSwitches();
        store();
    });
    connect(orientation_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (filling_) return;
        settings_.pageOrientation = text.toStdString();
        store();
    });
    connect(pageSize_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (filling_) return;
        settings_.pageSize = text.toStdString();
        store();
    });
    connect(fileName_, &QLineEdit::textEdited, this, [this] { store(); });
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{textScale_, itemHeight_, itemWidth_})
        connect(box, &QAbstractSpinBox::editingFinished, this, [this] { store(); });
    connect(textScale_, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!filling_) store();
    });
    connect(itemHeight_, &QSpinBox::valueChanged, this, [this] {
        if (!filling_) store();
    });
    connect(itemWidth_, &QSpinBox::valueChanged, this, [this] {
        if (!filling_) store();
    });
    connect(&watcher_, &QFutureWatcher<Outcome>::finished, this, [this] { afterGenerate(pending_); });
}

void PrintSettingsPage::addSwitch(QGridLayout* grid, int& slot, const QString& label,
                                  std::optional<bool> model::PrintSettings::*field, bool none) {
    auto* check = new QCheckBox(label, this);
    connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
        if (filling_) return;
        settings_.*field = on;
        store();
    });
    switches_.push_back({check, field, none});
    grid->addWidget(check, slot / 2, slot % 2);
    ++slot;
}

void PrintSettingsPage::rebuildFieldSwitches() {
    auto* grid = static_cast<QGridLayout*>(fieldSwitches_->layout());
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    printing::SaleLabels labels;
    app::guard(this, kSaveFailed, [&] {
        if (auto shop = services::storedShop(setup_.data.boxes().box(services::kShopBox)))
            labels = printing::SaleLabels::of(*shop);
    });
    const QString type = QString::fromStdString(settings_.printType.value_or(""));
    int slot = 0;
    for (const FieldSwitch& field : kFieldSwitches) {
        if (!field.types.contains(type)) continue;
        const QString label = field.label < 0 ? QString::fromUtf8(field.fixed) : labels.names[size_t(field.label)];
        bool shown = false;
        for (const auto& [key, on] : settings_.showMap.value_or(model::PrintSettings::defaultShowMap()))
            if (key == field.key) shown = on;
        auto* check = new QCheckBox(label, fieldSwitches_);
        check->setChecked(shown);
        connect(check, &QCheckBox::toggled, this, [this, key = std::string(field.key)](bool on) {
            model::FlagMap map = settings_.showMap.value_or(model::PrintSettings::defaultShowMap());
            for (auto& [name, flag] : map)
                if (name == key) flag = on;
            settings_.showMap = map;
            store();
        });
        grid->addWidget(check, slot / 3, slot % 3);
        ++slot;
    }
}

void PrintSettingsPage::showSettings() {
    filling_ = true;
    const int type = printType_->findData(QString::fromStdString(settings_.printType.value_or("")));
    printType_->setCurrentIndex(std::max(0, type));
    orientation_->setCurrentIndex(settings_.pageOrientation.value_or("عمودی") == "عمودی" ? 0 : 1);
    pageSize_->setCurrentIndex(std::max(0, pageSize_->findText(QString::fromStdString(settings_.pageSizeName()))));
    fileName_->setText(QString::fromStdString(settings_.fileName.value_or("")));
    textScale_->setValue(settings_.textScale.value_or(1.0));
    itemHeight_->setValue(int(settings_.containerHeight.value_or(0)));
    itemWidth_->setValue(int(settings_.containerWidth.value_or(0)));
    const model::IndexedReals widths = settings_.columnWidths.value_or(model::IndexedReals{});
    for (int c = 0; c < 9; ++c) {
        const auto found = widths.find(c);
        columns_[size_t(c)]->setText(found == widths.end() ? QString() : QString::number(found->second));
    }
    for (const SwitchField& s : switches_) s.check->setChecked((settings_.*s.field).value_or(s.none));
    rebuildFieldSwitches();
    filling_ = false;
}

void PrintSettingsPage::store() {
    settings_.textScale = textScale_->value();
    settings_.fileName = fileName_->text().toStdString();
    settings_.containerHeight = double(itemHeight_->value());
    settings_.containerWidth = double(itemWidth_->value());
    app::guard(this, kSaveFailed, [this] {
        auto box = setup_.data.boxes().box(services::kPrintSettingsBox);
        PrintTools::save(box, settings_);
    });
}

void PrintSettingsPage::resetSettings() {
    settings_ = model::PrintSettings{};
    showSettings();
    app::guard(this, kSaveFailed, [this] {
        auto box = setup_.data.boxes().box(services::kPrintSettingsBox);
        PrintTools::save(box, settings_);
    });
}

void PrintSettingsPage::run(Action action) {
    if (isBusy()) return;
    ware::WareQuery query;
    query.sortKey = QString::fromStdString(settings_.sortItem.value_or("modifiedDate"));
    query.group = request_.subGroup.isEmpty() ? ware::kEveryGroup : request_.subGroup;
    query.allGroupsValue = app::AppLocalizations::current().all();
    std::vector<model::Ware> wares;
    printing::InvoiceShop shop;
    printing::SaleLabels labels;
    const bool ready = app::guard(this, kGenerateFailed, [&] {
        wares = PrintTools::documentWares(request_.wares, query, settings_.separateGroups.value_or(true));
        shop = printing::InvoiceShop::from(setup_.users, app::AppLocalizations::current());
        if (auto stored = services::storedShop(setup_.data.boxes().box(services::kShopBox)))
            labels = printing::SaleLabels::of(*stored);
    });
    if (!ready) return;
    pending_ = action;
    for (QPushButton* button : actions_) button->setEnabled(false);
    busy_->show();
    // The worker gets copies of everything: the page may change while it runs.
    watcher_.setFuture(QtConcurrent::run([settings = settings_, wares = std::move(wares), shop, labels]() mutable {
        try {
            return Outcome{PrintTools::generate(settings, std::move(wares), shop, labels), nullptr};
        } catch (...) {
            return Outcome{std::nullopt, std::current_exception()};
        }
    }));
}

void PrintSettingsPage::afterGenerate(Action action) {
    for (QPushButton* button : actions_) button->setEnabled(true);
    busy_->hide();
    const Outcome outcome = watcher_.result();
    if (!outcome.pdf) {
        lastFile_.reset();
        app::ErrorHandler::errorManger(this, outcome.error,
                                       {.route = QStringLiteral("PrintScreen _generatePdfFile error"),
                                        .showSnackbar = true,
                                        .title = kGenerateFailed});
        emit documentFinished();
        return;
    }
    lastFile_ = outcome.pdf->path;
    printing::recordPictureProblems(outcome.pdf->problems, this);
    switch (action) {
    case Action::preview:
        if (app::Navigator* nav = navigator()) nav->push(kPdfPreviewRoute, *lastFile_);
        break;
    case Action::share:
        if (const std::optional<QString> folder = chooseFolder_())
            app::guard(this, kShareFailed, [&] { PrintTools::copyInto(*lastFile_, *folder); });
        break;
    case Action::open: printing::PdfApi::openFile(lastFile_, this, opener_); break;
    }
    emit documentFinished();
}

}  // namespace print
