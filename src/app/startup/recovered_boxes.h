#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A box whose damaged part the store cut off while opening it, after keeping
// the cut bytes in a side file.
struct RecoveredBox {
    QString box;      // the box's name, as the store folds it ("shop_db")
    QString keptIn;   // the side file holding the cut bytes
    qint64 bytes = 0;
};

// Listens to the store's notices while it lives (install it around opening
// the boxes) and keeps the boxes it recovered. Every notice is still printed.
class RecoveryWatch {
public:
    RecoveryWatch();
    ~RecoveryWatch();
    RecoveryWatch(const RecoveryWatch&) = delete;
    RecoveryWatch& operator=(const RecoveryWatch&) = delete;

    const std::vector<RecoveredBox>& recovered() const { return recovered_; }

    // The recovery one notice of the store reports; none for any other notice.
    static std::optional<RecoveredBox> read(const std::string& notice);

private:
    std::vector<RecoveredBox> recovered_;
};

// What the user is told, in words: which data was affected and where its
// bytes were kept.
QString recoveredBoxesTitle(QLocale::Language language);
QString recoveredBoxesMessage(const std::vector<RecoveredBox>& boxes, QLocale::Language language);

// One error entry per recovered box.
void recordRecoveredBoxes(const std::vector<RecoveredBox>& boxes);

}  // namespace app
