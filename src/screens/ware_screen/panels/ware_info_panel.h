#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/widgets/modal_card.h"
#include "model/shop.h"
#include "screens/ware_screen/services/prepared_wares.h"

namespace ware {

class WareActions;

// The label and value rows of a ware's details, in order. Labels are keys:
// a repeated label stays at the place of the first and shows the last value.
using InfoMap = std::vector<std::pair<QString, std::optional<QString>>>;

// The details of one ware: its picture, name, description, price badge,
// the delete and edit buttons and its tags over the label and value rows.
// Both forms show it: the dialog of narrow windows and the side panel.
class WareInfoView final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        WarePtr ware;
        model::Shop shop;          // the shop's own sale price labels
        QString currency;          // the symbol beside the price
        WareActions* actions = nullptr;
        std::function<void()> onDeleted{};
        bool alignStart = false;   // the side panel's header column
    };

    explicit WareInfoView(Params params, QWidget* parent = nullptr);

    static InfoMap infoMap(const model::Ware& ware, const model::Shop& shop);
    const WarePtr& ware() const { return params_.ware; }
    void deleteWare();
    void editWare();

private:
    QWidget* header();

    Params params_;
};

// The details as a dialog over the blurred page: a card 550 by 700 with a
// red close mark; a tap outside it closes it.
class WareInfoPanel final : public widgets::ModalCard {
    Q_OBJECT
public:
    explicit WareInfoPanel(WareInfoView::Params params, QWidget* parent = nullptr);

    WareInfoView* view() const { return view_; }
    int preferredWidth() const override { return 550; }

private:
    WareInfoView* view_;
};

// The details as a white card beside the list of a wider window.
class InfoPanelDesktop final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 550;

    InfoPanelDesktop(WareInfoView::Params params, QWidget* parent = nullptr);

    WareInfoView* view() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WareInfoView* view_;
};

}  // namespace ware
