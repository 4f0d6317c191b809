// Renders a dialog, an alert and each kind of message bar over a sample page
// at three window widths, in Persian and in English, into PNG files.
// Usage: overlay_screenshots OUTPUT_DIR   (under xvfb-run or offscreen)

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/brand.h"
#include "support/screenshot_kit.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_dialog.h"
#include "common/widgets/message_bar.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar_slot.h"

using namespace widgets;
using screenshots::Language;
using screenshots::pick;
using namespace std::chrono_literals;

namespace {

// A coloured header and a few cards, so that the blur behind a card shows.
class SamplePage final : public QWidget {
public:
    // Keeps the language because paintEvent needs it again at each repaint for the texts and the
    // side of the dots.
    explicit SamplePage(const Language& language) : language_(language) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0xF3, 0xF6, 0xF9));
        const QRectF header(0, 0, width(), 110);
        p.fillRect(header, brandGradient(header));
        p.setPen(Qt::white);
        QFont big = font();
        big.setPointSizeF(16);
        big.setBold(true);
        p.setFont(big);
        // In a right-to-left widget the painter mirrors AlignLeft, so the same flag starts Persian
        // text at the right edge and English text at the left.
        p.drawText(header.adjusted(24, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   pick(language_, "کالاها", "Wares"));
        p.setFont(font());
        const QColor accents[] = {QColor(0x43, 0x8F, 0x9F), QColor(0xFF, 0x98, 0x00), QColor(0x4C, 0xAF, 0x50),
                                  QColor(0xE9, 0x1E, 0x63)};
        // Cards are 64 high and 78 apart, which leaves gaps of 14. The last one runs from 130 + 7
        // × 78 = 676 to 740 and so still fits the window height of 760.
        for (int i = 0; i < 8; ++i) {
            const QRectF card(24, 130 + i * 78, width() - 48, 64);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(card, 14, 14);
            // Four colours for eight cards: the fifth starts again with the first.
            p.setBrush(accents[i % 4]);
            // Plain coordinates are not mirrored, so the side is chosen here. At a width of 450
            // the card runs from 24 to 426: the dot covers 374 to 414 in Persian and 36 to 76 in
            // English, 12 from the edge either way.
            const qreal dot = language_.persian ? card.right() - 52 : card.left() + 12;
            p.drawEllipse(QRectF(dot, card.top() + 12, 40, 40));
            p.setPen(QColor(0x21, 0x21, 0x21));
            // The dot ends 12 + 40 = 52 inside the card, so an inset of 64 on both sides clears it
            // in either direction.
            const QRectF text = card.adjusted(64, 0, -64, 0);
            p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                       pick(language_, "کالای نمونه شماره ", "Sample ware no. ") + QString::number(i + 1));
        }
    }

private:
    Language language_;
};

struct Scene {
    // The window is a member, so it closes and takes its children with it when the scene ends. The
    // page becomes its child through the layout and is not deleted separately.
    QWidget window;
    SamplePage* page;

    Scene(const Language& language, int width) : page(new SamplePage(language)) {
        window.setLayoutDirection(language.direction);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        window.resize(width, 760);
        window.show();
        // Set before a bar is shown: with no motion it stands in its final place at once, and an
        // hour on screen outlasts the grab.
        OverlayHost::of(&window)->snackBars().setTiming({.shown = 1h, .motion = 0ms});
    }

    void save(const QString& path) {
        // Pending layout and resize events must be handled first, or the picture could show a card
        // before it has its place.
        QApplication::processEvents();
        window.grab().save(path);
    }
};

// The button has no parent yet; it is passed on to a dialog as one of its actions.
QPushButton* brandButton(const QString& label) {
    auto* button = new QPushButton(label);
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { background: qlineargradient(x1:0, y1:1, x2:1, y2:0,"
                                         " stop:0 #376281, stop:0.5 #438F9F, stop:1 #233857); color: white;"
                                         " border: none; border-radius: 12px; padding: 6px 22px; }"));
    return button;
}

// Returns the dialog unopened. The caller opens it on a scene's window, which decides where it
// appears.
CustomDialog* sampleDialog(const Language& language) {
    auto* body = new QWidget;
    auto* form = new QFormLayout(body);
    form->setSpacing(12);
    auto* name = new QLineEdit(pick(language, "علی رضایی", "Ali Rezaei"));
    auto* phone = new QLineEdit(pick(language, "۰۹۱۲۳۴۵۶۷۸۹", "0912 345 6789"));
    auto* note = new QLabel(pick(language,
                                 "مانده حساب این مشتری ۱۲٬۵۰۰٬۰۰۰ ریال بدهکار است و آخرین خرید او ۳ روز پیش ثبت شده است.",
                                 "This customer owes 12,500,000 rials; the last purchase was three days ago."));
    // Lets the long note break into lines; otherwise its full length would set the width the form
    // asks for.
    note->setWordWrap(true);
    form->addRow(pick(language, "نام", "Name"), name);
    form->addRow(pick(language, "تلفن", "Phone"), phone);
    // A row with a single widget spans both the label and the field column.
    form->addRow(note);
    return new CustomDialog({.title = pick(language, "اطلاعات مشتری", "Customer details"),
                             .body = body,
                             .actions = {brandButton(pick(language, "ذخیره", "Save"))}});
}

CustomAlert* sampleAlert(const Language& language) {
    return new CustomAlert({.question = pick(language, "آیا از حذف این کالا مطمئن هستید؟", "Delete this ware?"),
                            .description = pick(language, "کالای حذف‌شده از فاکتورهای گذشته پاک نمی‌شود.",
                                                "Past bills keep the deleted ware.")});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "overlay_screenshots");
    // Comes after the application object, which Qt's font database needs.
    screenshots::loadFonts();

    // The name becomes part of the file name, so it must be unique: "long" has the same type as
    // "error" and would overwrite its picture under the same name. Its text is there to show how a
    // bar copes with a long message.
    const struct {
        const char* name;
        app::SnackType type;
        const char* persian;
        const char* english;
    } bars[] = {
        {"normal", app::SnackType::normal, "12 پیام تازه دارید", "You have 12 new notices"},
        {"success", app::SnackType::success, "کالا با موفقیت ذخیره شد", "The ware was saved"},
        {"warning", app::SnackType::warning, "موجودی 3 کالا رو به پایان است", "3 wares are running out"},
        {"error", app::SnackType::error, "خطا در ذخیره فاکتور 1042", "Bill 1042 could not be saved"},
        {"long", app::SnackType::error,
         "کد ارسال نشد: سامانه پیامک آن را نپذیرفت. تنظیمات پیامک و اعتبار حساب پیامک را بررسی کنید.",
         "The code was not sent: the SMS gateway did not accept it. Check the SMS settings and the account's credit."},
    };

    for (const Language& language : screenshots::kLanguages) {
        // Cards are built without a parent and take the application's direction until they are
        // opened, so it is set here as well as on the window.
        QApplication::setLayoutDirection(language.direction);
        for (int width : {450, 700, 1200}) {
            // Width and language go into the name so that no picture replaces another. Each pair
            // gives 7 files: a dialog, an alert and five bars.
            const QString suffix = QStringLiteral("-%1-%2.png").arg(width).arg(language.tag);
            {
                // The braces end the scene, with its window and open card, before the next one is
                // built.
                Scene scene(language, width);
                sampleDialog(language)->open(&scene.window);
                scene.save(out.filePath(QStringLiteral("dialog") + suffix));
            }
            {
                Scene scene(language, width);
                sampleAlert(language)->open(&scene.window);
                scene.save(out.filePath(QStringLiteral("alert") + suffix));
            }
            for (const auto& bar : bars) {
                // A fresh window for each bar, so that no earlier bar is still on show or waiting
                // in the picture.
                Scene scene(language, width);
                showSnackBar(&scene.window, pick(language, bar.persian, bar.english), bar.type);
                scene.save(out.filePath(QStringLiteral("snackbar-%1").arg(QLatin1String(bar.name)) + suffix));
            }
        }
    }
    return 0;
}
