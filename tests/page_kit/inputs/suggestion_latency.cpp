// Measures how long one keystroke takes in the ware name field with 100,000
// stored wares: the scan of the ware index, the list model and the panel;
// and how long the index takes to build and to follow a change.
// Usage: suggestion_latency   (offscreen or under xvfb-run)

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdio>

#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "input_test_support.h"
#include "ware_store.h"

using namespace widgets;

namespace {

const char* const kWords[] = {"Blue", "Red", "Green", "Pen", "Pencil", "Eraser", "Book", "دفتر", "مداد", "خودکار",
                              "کتاب\u200Cخانه", "Ruler", "Glue", "Paper", "Clip", "Stapler"};

std::string wareName(int i) {
    constexpr int kCount = int(std::size(kWords));
    return std::string(kWords[i % kCount]) + " " + kWords[(i / kCount) % kCount] + " " + std::to_string(i);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    constexpr int kWares = 100000;
    WareStore store;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kWares; ++i) store.put(std::to_string(i), wareName(i));
    std::printf("stored %d wares in %lld ms\n", kWares, static_cast<long long>(timer.elapsed()));

    timer.restart();
    const services::WareIndex index(store.box());
    std::printf("ware index built in %lld ms\n", static_cast<long long>(timer.elapsed()));

    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* field = new WareSuggestionTextField(index, {});
    column->addWidget(field, 0, Qt::AlignTop);
    window.resize(400, 400);
    QLineEdit* line = field->field()->lineEditor();
    timer.restart();
    showActive(window);
    line->setFocus();
    std::printf("field shown and entered in %lld ms\n", static_cast<long long>(timer.elapsed()));

    // From every ware (one letter) down to a handful.
    const QString typed = QStringLiteral("pen 12");
    for (const QChar c : typed) {
        timer.restart();
        typeText(line, QString(c));
        QApplication::processEvents();
        std::printf("typed \"%s\": %zu suggestions in %lld ms\n", line->text().toUtf8().constData(),
                    field->suggestions().size(), static_cast<long long>(timer.elapsed()));
    }
    timer.restart();
    for (int i = 0; i < 10; ++i) index.withNameContaining(QStringLiteral("pen"));
    std::printf("index scan alone: %.1f ms\n", timer.elapsed() / 10.0);
    timer.restart();
    for (int i = 0; i < 10; ++i) {
        index.groups();
        index.tags();
    }
    std::printf("groups and tags: %.3f ms\n", timer.elapsed() / 10.0);
    timer.restart();
    for (int i = 0; i < 1000; ++i) store.put(std::to_string(i), wareName(i + 1));
    QApplication::processEvents();
    std::printf("1000 renames stored and followed in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
