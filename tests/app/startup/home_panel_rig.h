#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "route_walk.h"
#include "screens/home_screen/home_cards.h"
#include "screens/home_screen/home_pages.h"
#include "screens/home_screen/home_screen.h"
#include "screens/home_screen/side_page_panel.h"

// The home page over every family and a shop whose ware fills every line of
// its details (a long name, a description, a picture, tags): what the width
// test of the home page's side panel and its screenshots stand on.
namespace home_panel {

inline constexpr int kWareCard = 2;
inline constexpr int kBillCard = 1;

class PanelShop : public route_walk::WalkShop {
    QTemporaryDir pictures_;

public:
    PanelShop() {
        QImage image(600, 450, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient shade(0, 0, 600, 450);
        shade.setColorAt(0, QColor(0xC6, 0x28, 0x28));
        shade.setColorAt(1, QColor(0xFF, 0xB3, 0x00));
        painter.fillRect(image.rect(), shade);
        painter.end();
        const QString picture = pictures_.filePath(QStringLiteral("saffron.png"));
        image.save(picture);

        model::Ware ware = *s.fixture.wareBox.get("w1");
        ware.wareID = "w2";
        ware.wareName = "زعفران سرگل قائنات بسته‌بندی یک مثقالی ممتاز صادراتی";
        ware.serial = "SR-1000-2048-7731";
        ware.description = "برداشت امسال، در جعبهٔ فلزی با درزگیر؛ دور از نور و رطوبت نگه دارید";
        ware.imagePath = picture.toStdString();
        ware.tags = std::vector<std::string>{"ویژه", "هدیه", "پرفروش"};
        ware.sale = 16500000;
        ware.cost = 14250000;
        ware.discount = 5;
        ware.modifiedDate = model::now();
        s.fixture.wareBox.put("w2", std::make_shared<const model::Ware>(ware));
    }
};

// The home page on a shown window of the given size.
inline home::HomeScreen& openHome(PanelShop& shop, QSize size) {
    app::Navigator& navigator = route_walk::openOver(shop, size);
    navigator.replaceAll(home::kHomeRoute);
    QApplication::processEvents();
    return *qobject_cast<home::HomeScreen*>(navigator.currentPage());
}

// The list page of the card, in the side panel when the window has room for
// it, else pushed as a page of its own.
template <class ListPage>
ListPage* chooseCard(home::HomeScreen& home, int card) {
    home.cards()->cardFor(card)->click();
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
    if (home.isPanelShown()) return qobject_cast<ListPage*>(home.sidePanel()->page());
    return qobject_cast<ListPage*>(home.navigator()->currentPage());
}

}  // namespace home_panel
