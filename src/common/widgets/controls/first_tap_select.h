#pragma once

#include <QObject>

class QWidget;

namespace widgets {

// The first tap on a field after it was built, or after the keyboard left
// it, selects the field's whole text so that typing replaces it; later taps
// place the cursor as usual. Works on a line or a multi-line editor.
class FirstTapSelect final : public QObject {
    Q_OBJECT
public:
    explicit FirstTapSelect(QWidget* editor);

    void arm() { armed_ = true; }
    bool isArmed() const { return armed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* editor_;
    bool armed_ = true;
};

}  // namespace widgets
