#pragma once

#include <QPointer>
#include <QTimer>
#include <optional>
#include <string>

#include "app/shell/page.h"
#include "app/shell/route.h"
#include "page_kit/lists/list_page_parts.h"
#include "panels/ware_info_panel.h"
#include "ware_actions.h"
#include "ware_list_model.h"
#include "ware_selection.h"
#include "ware_setup.h"

class QLabel;
class QVBoxLayout;

namespace widgets {
class CategorySlider;
class CheckButton;
class IconSwitcher;
class TextController;
}  // namespace widgets

namespace ware {

class InfoPanelDesktop;

// The catalogue of every stored ware in one of three styles, narrowed by
// group, tag and search and ordered by a sort key. A tap shows a ware (a
// dialog on narrow windows, a side panel on wider ones), a double tap edits
// it, a long press starts a selection that the action bar works on. Opened
// with a key it is a picker: a tap closes it with the ware. The list follows
// the ware box, rebuilt once per event-loop turn however many changes came.
class WareListScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kListWidth = 550;

    WareListScreen(const WareSetup& setup, std::optional<app::PageKey> key, QWidget* parent = nullptr);
    ~WareListScreen() override;

    // The sort key every ware list of this run shares.
    static QString& sortItem();

    // The gestures on the ware of a row.
    void tap(int row);
    void longPress(int row);
    void doubleTap(int row);
    // The back key: empties a selection first.
    bool back();

    void chooseGroupOrTag(const QString& value, bool isTag);
    void setSearch(const QString& text);
    void setSort(const QString& key);
    void clearSelection();
    void tapGroupChip(const QString& group);
    void tapTagChip(const QString& tag);
    void deleteSelection();
    // The bulk edit panel over these wares, scoped to the group (or "selected").
    void openActionsPanel(const WareList& wares, const QString& subGroup);
    // The print page over the shown wares and the group, or over the
    // selection as "selected"; each ware as stored at the moment of the tap.
    void printShown();
    void printSelection();
    void closeSidePanel();

    WareListModel* model() const { return model_; }
    QListView* listView() const { return list_; }
    const WareSelection& selection() const { return selection_; }
    const std::string& shownId() const { return shownId_; }
    QString style() const;
    QString countText() const;
    bool showsPlaceholder() const;
    InfoPanelDesktop* sidePanel() const;
    QWidget* actionBar() const { return actionBar_; }
    widgets::CustomFloatActionButton* addButton() const;
    widgets::CategorySlider* chooser() const { return chooser_; }
    widgets::CustomSearchBar* searchBar() const { return searchBar_; }
    widgets::IconSwitcher* styleSwitch() const { return styleSwitch_; }
    const std::vector<widgets::CheckButton*>& chips() const { return chips_; }

protected:
    void rebuild() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildChooserAndSearch(QVBoxLayout* layout);
    void buildBody(QVBoxLayout* layout);
    QWidget* buildList();
    QWidget* buildActionBar();
    void rebuildChips();
    void applyStyle(const QString& style);
    void refreshMarks();
    void refreshSidePanel();
    void fitGrid();
    void requery();
    void showWare(const WarePtr& ware);
    WareInfoView::Params infoParams(const WarePtr& ware);
    QString currency() const;
    WareList selectedWares() const;

    // Whether a ware changed since the last rebuild.
    bool waresChanged_ = false;
    services::BoxWatch changeWatch_;
    // What the chooser and the chips were last built from.
    std::pair<QStringList, QStringList> chooserLists_;
    QString chooserSelected_, chooserSearched_;
    std::pair<std::vector<std::string>, QStringList> chipLists_;

    WareSetup setup_;
    std::optional<app::PageKey> key_;
    WareActions actions_;
    WareSelection selection_;
    std::string shownId_;
    QString group_;
    std::optional<QString> tag_;
    std::optional<QString> search_;
    QString chooserSearch_;
    QString appliedStyle_;

    WareListModel* model_;
    WareTileDelegate* delegate_;
    std::unique_ptr<widgets::TextController> searchText_;
    widgets::CategorySlider* chooser_ = nullptr;
    widgets::CustomSearchBar* searchBar_ = nullptr;
    widgets::IconSwitcher* styleSwitch_ = nullptr;
    QLabel* count_ = nullptr;
    lists::ListFrame* frame_ = nullptr;
    QListView* list_ = nullptr;
    lists::ListStack* listPart_ = nullptr;
    std::optional<lists::DetailsSlot> details_;
    const model::Ware* sideWare_ = nullptr;
    QWidget* actionBar_ = nullptr;
    QWidget* chipStrip_ = nullptr;
    std::vector<widgets::CheckButton*> chips_;
    std::vector<std::pair<std::string, bool>> chipKeys_;  // value, is a tag
    QLabel* selectedCount_ = nullptr;
    QTimer pressTimer_;
    QTimer tapTimer_;
    int pressedRow_ = -1;
    int tappedRow_ = -1;
    bool suppressClick_ = false;
};

}  // namespace ware
