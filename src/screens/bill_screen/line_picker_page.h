#pragma once

#include <QPointer>
#include <QString>

#include "app/shell/page.h"
#include "screens/bill_screen/services/chosen_lines.h"

class QToolButton;

namespace widgets {
class CustomAlert;
class CustomFloatActionButton;
}  // namespace widgets

namespace bill {

inline const QString kHandBackQuestion = QStringLiteral("آیتم‌های انتخاب شده به فاکتور افزوده شود؟");

// A page that collects bill lines of its own and hands them back when it
// closes: its title bar with a back button, and the floating button
// "افزودن به فاکتور" that closes it handing back the lines (also none). Back
// with no lines closes at once, handing back nothing; with lines it asks
// first: "بله" hands them back, "خیر" hands back nothing, and closing the
// question any other way leaves the page open.
class LinePickerPage : public app::Page {
    Q_OBJECT
public:
    struct Title {
        QString persian;
        QString english;
    };

    LinePickerPage(QString routeName, const Title& title, QWidget* parent = nullptr);
    ~LinePickerPage() override;

    // The back key and the bar's back button; the question, when one is asked.
    widgets::CustomAlert* back();
    void handBack();

    const ChosenLines::Lines& lines() const { return chosen_.lines(); }
    widgets::CustomFloatActionButton* handBackButton() const { return handBack_; }

protected:
    // The page's content, under the title bar.
    void setBody(QWidget* body);

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ChosenLines chosen_;

private:
    void placeButton();

    QToolButton* backButton_;
    widgets::CustomFloatActionButton* handBack_;
    QPointer<widgets::CustomAlert> question_;
};

}  // namespace bill
