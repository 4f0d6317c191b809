#pragma once

#include <QPointer>
#include <QString>

#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "screens/bill_screen/services/chosen_lines.h"

class QToolButton;

namespace widgets {
class CustomAlert;
class CustomAppBar;
class CustomFloatActionButton;
}  // namespace widgets

namespace bill {

// A page that collects bill lines of its own and hands them back when it
// closes: its title bar with a back button, and the floating button
// "افزودن به فاکتور" that closes it handing back the lines (also none). Back
// with no lines closes at once, handing back nothing; with lines it asks
// first: "بله" hands them back, "خیر" hands back nothing, and closing the
// question any other way leaves the page open.
class LinePickerPage : public app::Page {
    Q_OBJECT
public:
    // The page's title, read in the language in use each time it is shown.
    using TitleText = QString (app::AppLocalizations::*)() const;

    LinePickerPage(QString routeName, TitleText title, QWidget* parent = nullptr);
    ~LinePickerPage() override;

    // The back key and the bar's back button; the question, when one is asked.
    widgets::CustomAlert* back();
    void handBack();

    const ChosenLines::Lines& lines() const { return chosen_.lines(); }
    widgets::CustomFloatActionButton* handBackButton() const { return handBack_; }

protected:
    // The page's content, under the title bar; a second body replaces the first.
    void setBody(QWidget* body);
    // The title and the button in the language now in use; a page whose
    // body shows texts of its own calls this from its own.
    void retranslate() override;

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ChosenLines chosen_;

private:
    void placeButton();

    const TitleText title_;
    QToolButton* backButton_;
    widgets::CustomAppBar* appBar_;
    QWidget* body_ = nullptr;
    widgets::CustomFloatActionButton* handBack_;
    QPointer<widgets::CustomAlert> question_;
};

}  // namespace bill
