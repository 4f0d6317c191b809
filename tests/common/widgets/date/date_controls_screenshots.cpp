// Renders the day and month sliders, the date-range box in its states and
// both Jalali pickers at four window widths, in a Persian and an English
// window, into PNG files.
// Usage: date_controls_screenshots OUTPUT_DIR   (under xvfb-run or offscreen)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/l10n/language_switch.h"
#include "common/time/jalali.h"
#include "common/widgets/brand.h"
#include "common/widgets/date/custom_date_range_picker.h"
#include "common/widgets/date/day_slider.h"
#include "common/widgets/date/jalali_calendar.h"
#include "common/widgets/date/jalali_picker_dialogs.h"
#include "common/widgets/date/month_slider.h"
#include "common/widgets/overlay_host.h"
#include "support/screenshot_kit.h"

using namespace widgets;

namespace {

// A fixed clock gives the same today, and so the same pictures, on every run.
const QDateTime kNow(QDate(2023, 10, 7), QTime(10, 30));  // 15 Mehr 1402

QDateTime fixedNow() { return kNow; }

using screenshots::settle;

// The label has no parent yet; the layout it is added to hands it to the page.
QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: #5F6B76; font-size: 12px; padding: 8px 8px 0 8px;"));
    return label;
}

// With dates the box shows 2 to 7 October 2023, which is 10 to 15 Mehr 1402. Without them both
// ends stay unset, which gives the box its empty look.
CustomDateRangePicker* rangeBox(const QString& title, bool withDates, bool active, bool withSwitch) {
    CustomDateRangePicker::Params params{.title = title, .isActive = active, .now = fixedNow};
    if (withDates) {
        params.startDate = kNow.addDays(-5);
        params.endDate = kNow;
    }
    // The callback can be empty, because its mere presence makes the box show a switch.
    if (withSwitch) params.onActiveChanged = [](bool) {};
    return new CustomDateRangePicker(params);
}

// A page of every control on the light page colour.
QWidget* controlsPage(Qt::LayoutDirection direction) {
    // The page is returned without a parent, so the caller owns it, and the controls go with it.
    auto* page = new QWidget;
    page->setLayoutDirection(direction);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xF9));
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);
    column->addWidget(heading(QStringLiteral("DaySlider: today, yesterday, another day")));
    // All three sliders share one clock, so they differ only in their distance from today: 7
    // October, 6 October and, 40 days back, 28 August.
    column->addWidget(new DaySlider({.date = kNow, .now = fixedNow}));
    column->addWidget(new DaySlider({.date = kNow.addDays(-1), .now = fixedNow}));
    column->addWidget(new DaySlider({.date = kNow.addDays(-40), .now = fixedNow}));
    column->addWidget(heading(QStringLiteral("MonthSlider")));
    column->addWidget(new MonthSlider({.date = kNow, .now = fixedNow}));
    column->addWidget(heading(QStringLiteral("CustomDateRangePicker: active with switch / without switch and dates")));
    column->addWidget(rangeBox(QStringLiteral("انتخاب محدوده تاریخ ایجاد شده"), true, true, true));
    column->addWidget(rangeBox(QStringLiteral("انتخاب محدوده زمانی "), false, true, false));
    column->addWidget(heading(QStringLiteral("inactive, with and without dates")));
    column->addWidget(rangeBox(QStringLiteral("انتخاب محدوده تاریخ سررسید"), true, false, true));
    column->addWidget(rangeBox(QStringLiteral("انتخاب محدوده تاریخ سررسید"), false, false, true));
    column->addStretch();
    return page;
}

// A page behind the pickers, so that the blur behind the card shows.
class SamplePage final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xF3, 0xF6, 0xF9));
        const QRectF header(0, 0, width(), 110);
        p.fillRect(header, brandGradient(header));
        p.setRenderHint(QPainter::Antialiasing);
        // The cards are 64 high and start every 78 pixels, leaving gaps of 14. The ninth starts at
        // 130 + 8 * 78 = 754 and ends at 818, just inside the window's height of 820.
        for (int i = 0; i < 9; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(24, 130 + i * 78, width() - 48, 64), 14, 14);
        }
    }
};

struct Scene {
    QWidget window;

    // The page is shown and settled before any picker opens, so the picker meets a window that
    // already has its final size and something to blur.
    Scene(Qt::LayoutDirection direction, int width) {
        window.setLayoutDirection(direction);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new SamplePage);
        window.resize(width, 820);
        window.show();
        settle(30);
    }

    // Looks the calendar up in the window's child tree, since the dialog objects in main are
    // temporaries that are gone after their statement. The result is null until a picker is open.
    JalaliCalendar* calendar() { return window.findChild<JalaliCalendar*>(); }

    // Lets pending layout and animation steps run first, so that the picture shows the state after
    // the last action.
    void save(const QString& path) {
        settle(60);
        window.grab().save(path);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Fonts can be registered only once the application object exists, and they have to be there
    // before the first text is laid out.
    screenshots::loadFonts();
    const QDir out = screenshots::outputFolder(argc, argv, "date_controls_screenshots");
    for (const screenshots::Language& language : screenshots::kLanguages) {
        // Applied before any widget of this round is built, so that they all start out in this
        // language. The layout direction is not taken from here but passed to each window.
        app::LanguageSwitch::apply(language.tag);
        for (const int width : {450, 500, 700, 1200}) {
            // Each pair of language and width writes five pictures, told apart by this suffix:
            // with the tag fa and a width of 450 the first is controls-fa-450.png.
            const QString suffix = QStringLiteral("-%1-%2.png").arg(language.tag).arg(width);
            std::unique_ptr<QWidget> page(controlsPage(language.direction));
            page->resize(width, 820);
            page->show();
            settle(450);
            // The first button takes the keyboard; its ring is not part of the look.
            if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
            page->grab().save(out.filePath(QStringLiteral("controls") + suffix));

            {
                // Each scene lives in its own block, so its window and picker are destroyed before
                // the next one opens.
                Scene scene(language.direction, width);
                // The first two dates bound the choice and the third is selected at the start. It
                // is 20 Mehr while the clock says 15 Mehr, so the selected day and today are
                // different days in the picture.
                JalaliDatePickerDialog(&scene.window, fixedNow)
                    .pick({1375, 8, 1}, {1450, 9, 1}, {1402, 7, 20}, [](auto) {});
                scene.save(out.filePath(QStringLiteral("date-picker") + suffix));
            }
            {
                Scene scene(language.direction, width);
                JalaliRangePickerDialog(&scene.window, fixedNow)
                    .pick({1385, 8, 1}, {1450, 9, 1}, {{1402, 7, 10}, {1402, 7, 15}}, [](auto) {});
                scene.save(out.filePath(QStringLiteral("range-picker") + suffix));
                // Goes on with the same open picker: one tap on a day after the full range of 10
                // to 15 Mehr, then a second picture.
                scene.calendar()->tapDay({1402, 7, 27});
                scene.save(out.filePath(QStringLiteral("range-picker-first-day") + suffix));
            }
            {
                Scene scene(language.direction, width);
                // The selected day lies in the same month as the earliest allowed one, 1 Aban
                // 1375, so this picture shows the calendar at the lower end of its range.
                JalaliDatePickerDialog(&scene.window, fixedNow)
                    .pick({1375, 8, 1}, {1450, 9, 1}, {1375, 8, 3}, [](auto) {});
                scene.save(out.filePath(QStringLiteral("date-picker-first-month") + suffix));
            }
        }
    }
    return 0;
}
