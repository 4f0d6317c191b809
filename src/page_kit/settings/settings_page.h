#pragma once

#include <QFuture>
#include <QList>
#include <QLocale>
#include <exception>

#include "app/shell/page.h"
#include "common/widgets/c_scaffold.h"

class QVBoxLayout;

namespace widgets {
class BusyCover;
class CustomAppBar;
}  // namespace widgets

namespace settings_kit {

// A page that edits stored values: it reads them (`load`), writes them
// (`store`), says whether leaving it writes them, and tells when they are
// edited (`changed`). Its frame is an app bar with the title over one column
// that scrolls. The values live apart from the widgets, so a new language
// builds the content afresh over the same values.
class SettingsPage : public app::Page {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 550;

    // Reads the stored values into the page; a failed read is reported and
    // the page shows what its values hold then.
    void load();
    // Writes the page's values. True once written; a failure is shown and
    // recorded, and the values typed stay on the page.
    bool store();
    // Whether leaving the page writes its values; otherwise only the page's
    // own save does, and leaving drops the edits.
    virtual bool storesOnLeave() const { return false; }
    // Edited since the values were last read or written.
    bool isModified() const { return modified_; }

    widgets::CustomAppBar* appBar() const { return appBar_; }
    // What the back button and Escape do: stores first when the page stores
    // on leaving, and closes it unless that store failed.
    virtual void leave();

signals:
    // The values on the page were edited.
    void changed();

protected:
    explicit SettingsPage(QString routeName, QWidget* parent = nullptr);
    // Builds the frame and the content afresh and shows the values in it;
    // called by the page once its values are read.
    void build();
    virtual QString title() const = 0;
    // Fills the column with the page's rows. A row added with a stretch
    // takes the spare height; otherwise the rows stand at the top.
    virtual void buildRows(QVBoxLayout* column) = 0;
    virtual int columnWidth() const { return kColumnWidth; }
    // The actions at the end of the app bar; by default a back button that leaves.
    virtual QList<QWidget*> appBarActions();
    // A strip under the app bar that stays while the column scrolls (tabs, a
    // busy line), or none.
    virtual QWidget* header() { return nullptr; }
    // A bar under the scrolling column (the chosen entry's actions), or
    // none. The column ends above it while it shows.
    virtual QWidget* footer() { return nullptr; }
    // Put under the scrolling column (a floating button), which ends above
    // it so that it covers no row, or none.
    virtual QWidget* floatingButton() { return nullptr; }
    virtual widgets::CScaffold::FloatingPlace floatingPlace() const { return widgets::CScaffold::FloatingPlace::centre; }

    // How the values are read and written, for `load` and `store`.
    virtual void readValues() {}
    virtual bool writeValues() { return true; }
    // Called as the values are edited.
    void markChanged();

    // A rebuild after a language change builds the content again; otherwise
    // the rows show the values again.
    void rebuild() override;
    // Builds the content afresh in a later turn: rows whose labels follow a
    // value (a currency's name) changed under them.
    void scheduleBuild();
    // The rows show the values again.
    virtual void refreshRows();

    // The page takes no taps while `work` runs, and shows that it is busy.
    void holdWhile(const QFuture<void>& work);

    static QWidget* heading(const QString& text, int pointSize, QWidget* parent);

    // For the page's destructor: a page removed without `leave` (a
    // navigation that replaced every page) still stores.
    void storeUnlessLeft();
    // Records a failed read or write, and shows it while the page is open.
    void report(const std::exception_ptr& error, const QString& title);

private:
    QWidget* content_ = nullptr;
    widgets::CustomAppBar* appBar_ = nullptr;
    widgets::BusyCover* busy_ = nullptr;
    QLocale::Language shownLanguage_ = QLocale::AnyLanguage;
    bool modified_ = false;
    bool left_ = false;
};

}  // namespace settings_kit
