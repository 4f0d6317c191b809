#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>

#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "model/ware.h"
#include "screens/ware_screen/ware_store.h"
#include "services/box_names.h"
#include "services/dorv_boxes.h"
#include "support/test_store.h"

// The ware and shop boxes in a folder of their own (the documents folder
// too, so pictures land there), the error box, the shared groups, and a
// shown window to open dialogs over.
class WareFixture {
public:
    WareFixture() {
        namespace names = services::box_names;
        wares_ = boxes_.open<model::Ware>(names::kWares);
        shops_ = boxes_.open<model::Shop>(names::kShop);
        services::DorvBoxes::putShop(model::Shop{});
        app::AppPaths::setDocumentsRoot(boxes_.path(QStringLiteral("documents")));
        store = std::make_unique<ware_screen::WareStore>(wares_);
    }
    ~WareFixture() {
        window_.reset();
        QApplication::processEvents();
    }

    ware_screen::WarePtr add(const std::string& name, const std::string& group, std::vector<std::string> tags = {}) {
        model::Ware ware;
        ware.wareName = name;
        ware.unit = "piece";
        ware.category = group;
        ware.cost = 10;
        ware.sale = 20;
        ware.quantity = 3;
        ware.date = model::now();
        ware.wareID = "id-" + name;
        if (!tags.empty()) ware.tags = std::move(tags);
        wares_.put(*ware.wareID, std::make_shared<const model::Ware>(ware));
        return wares_.get(*ware.wareID);
    }
    ware_screen::WarePtr stored(const std::string& name) const { return store->byId("id-" + name); }
    dorv::Box<model::Ware>& wareBox() { return wares_; }

    QWidget& window(int width = 700, int height = 800) {
        if (!window_) {
            window_ = std::make_unique<QWidget>();
            window_->resize(width, height);
            window_->show();
            QApplication::processEvents();
        }
        return *window_;
    }
    widgets::ModalCard* topCard() { return widgets::OverlayHost::of(&window())->topModal(); }

    // Opens the card over the window and keeps what it closes with.
    void open(widgets::ModalCard* card) {
        closed = false;
        result.reset();
        card->open(&window(), [this](const widgets::DialogResult& r) {
            closed = true;
            result = r;
        });
        QApplication::processEvents();
    }
    // Lets the closing card leave the screen and its callback run.
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    test_store::RecordedErrors errors;
    app::WareProvider groups;
    std::unique_ptr<ware_screen::WareStore> store;
    bool closed = false;
    std::any result;

private:
    test_store::TempBoxes boxes_;
    dorv::Box<model::Ware> wares_;
    dorv::Box<model::Shop> shops_;
    std::unique_ptr<QWidget> window_;
};
