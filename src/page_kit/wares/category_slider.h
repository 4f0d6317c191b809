#pragma once

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QListWidget;

namespace app {
class WareProvider;
}

namespace widgets {

class CustomIconButton;
class FloatingPanel;
class LabelTile;

// The strip that chooses which part of the catalogue a ware list shows: a
// searchable drop-down of tags and groups, then a chip per tag, then a chip
// per group with "همه" (every group, "All" in English) first. It keeps no choice of its own:
// the owner passes the chosen value and the drop-down's search text at each
// rebuild and hears of choices through the callbacks. Tags and groups come
// from the ware provider, which must outlive it; the strip follows it.
class CategorySlider final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString selected{};  // the chosen tag, else the chosen group
        QString search{};    // the drop-down's search text
        std::function<void(const QString& value, bool isTag)> onSelect{};
        std::function<void(const QString& text)> onSearch{};  // "" when the drop-down closes
    };
    struct Entry {
        QString value;
        bool isTag = false;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr int kHeight = 30;
    static constexpr int kMenuWidth = 280;
    static constexpr int kMenuHeight = 700;
    static constexpr int kEntryHeight = 30;

    CategorySlider(const app::WareProvider& wares, Params params, QWidget* parent = nullptr);
    ~CategorySlider() override;

    void setParams(Params params);
    const Params& params() const { return params_; }

    // "همه" and the provider's groups, in order.
    QStringList groups() const;
    // The drop-down's entries: the tags whose text contains the search, then
    // the groups that do and are no such tag, each compared without case.
    static std::vector<Entry> entries(const QStringList& groups, const QStringList& tags, const QString& search);

    const std::vector<LabelTile*>& chips() const { return chips_; }
    CustomIconButton* searchButton() const { return searchButton_; }
    // The open drop-down's parts; none while it is closed.
    QLineEdit* menuSearchField() const;
    QListWidget* menuList() const;
    bool isMenuOpen() const;

    void openMenu();
    // Picks the entry of that value as a tap in the menu does.
    void pick(const QString& value);
    void closeMenu();

private:
    void rebuildChips();
    void fillMenu(const QString& search);
    void menuClosed();

    const app::WareProvider& wares_;
    Params params_;
    QHBoxLayout* row_;
    CustomIconButton* searchButton_;
    std::vector<LabelTile*> chips_;
    std::vector<Entry> chipEntries_;  // what each chip stands for
    QLocale::Language chipsLanguage_ = QLocale::AnyLanguage;  // of the chips' labels
    QPointer<FloatingPanel> menu_;
    QPointer<QLineEdit> searchField_;
    QPointer<QListWidget> list_;
};

}  // namespace widgets
