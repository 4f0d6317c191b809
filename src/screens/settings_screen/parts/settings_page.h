#pragma once

#include <QLocale>
#include <exception>
#include <functional>

#include "app/shell/page.h"
#include "common/widgets/c_scaffold.h"
#include "screens/settings_screen/services/setting_values.h"

class QVBoxLayout;

namespace widgets {
class CustomAppBar;
}

namespace settings {

// The frame the settings pages share: an app bar with a back button and the
// title, over one column 550 wide that scrolls. The page's values live apart
// from its widgets, so a new language builds the content afresh in it.
class SettingsPage : public app::Page {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 550;

    widgets::CustomAppBar* appBar() const { return appBar_; }
    // What the back button and Escape do.
    // Stores the page's values when it stores on leaving; closes the page
    // unless that store failed (it was shown and recorded, and the values
    // typed stay on the page).
    void leave();

protected:
    explicit SettingsPage(QString routeName, QWidget* parent = nullptr);
    // Builds the frame and the content; called by the page once its values are read.
    void build();
    virtual QString title() const = 0;
    // Fills the column with the page's rows.
    virtual void buildRows(QVBoxLayout* column) = 0;
    // Put under the scrolling column (a floating button), which ends above
    // it so that it covers no row, or none.
    virtual QWidget* floatingButton() { return nullptr; }
    virtual widgets::CScaffold::FloatingPlace floatingPlace() const { return widgets::CScaffold::FloatingPlace::centre; }
    // A rebuild after a language change builds the content again.
    void rebuild() override;
    // Builds the content afresh in a later turn: rows whose labels follow a
    // value (a currency's name) changed under them.
    void scheduleBuild();
    // The rows show the values again.
    virtual void refreshRows();

    static QWidget* heading(const QString& text, int pointSize, QWidget* parent);

    // How a page that stores on leaving stores: true once written.
    void setStoreOnLeave(std::function<bool()> store) { storeOnLeave_ = std::move(store); }
    // For the page's destructor: a page removed without `leave` (a
    // navigation that replaced every page) still stores.
    void storeUnlessLeft();
    // A message bar for each typed number a store could not take.
    static void tellKept(const std::vector<KeptNumber>& kept);
    // Records a failed read or write, and shows it while the page is open.
    void report(const std::exception_ptr& error, const QString& title);

private:
    QWidget* content_ = nullptr;
    widgets::CustomAppBar* appBar_ = nullptr;
    QLocale::Language shownLanguage_ = QLocale::AnyLanguage;
    std::function<bool()> storeOnLeave_;
    bool left_ = false;
};

}  // namespace settings
