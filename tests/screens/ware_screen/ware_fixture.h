#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/overlay_host.h"
#include "model/ware.h"
#include "screens/ware_screen/services/ware_store.h"
#include "support/shared_store.h"
#include "services/shop_data.h"
#include "support/screen_fixture.h"
#include "support/test_store.h"

// The boxes and shop data of a screen fixture, a documents folder of its
// own (so pictures land there), the error box, the shared groups, and a
// shown window to open dialogs over.
class WareFixture {
public:
    WareFixture() : store(std::make_unique<ware::WareStore>(screen.data().boxes().box(services::kWareBox))) {
        shared_store::putShop(model::Shop{});
        app::AppPaths::setDocumentsRoot(documents_.path());
    }
    ~WareFixture() {
        window_.reset();
        QApplication::processEvents();
    }

    ware::WarePtr add(const std::string& name, const std::string& group, std::vector<std::string> tags = {}) {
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
        screen.wareBox.put(*ware.wareID, std::make_shared<const model::Ware>(ware));
        return screen.wareBox.get(*ware.wareID);
    }
    ware::WarePtr stored(const std::string& name) const { return store->byId("id-" + name); }
    dorv::Box<model::Ware>& wareBox() { return screen.wareBox; }
    const services::ShopData& data() const { return screen.data(); }
    // The index as the application's would be once it heard of the puts so far.
    const services::WareIndex& freshIndex() {
        index_ = std::make_unique<services::WareIndex>(store->box());
        return *index_;
    }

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

    ScreenFixture screen;
    test_store::RecordedErrors errors;
    app::WareProvider& groups = screen.wares;
    std::unique_ptr<ware::WareStore> store;
    bool closed = false;
    std::any result;

private:
    QTemporaryDir documents_;
    std::unique_ptr<services::WareIndex> index_;
    std::unique_ptr<QWidget> window_;
};
