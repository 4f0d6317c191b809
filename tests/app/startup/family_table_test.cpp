#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "app/shell/not_found_page.h"
#include "app/startup/family_table.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/ware_screen/print_routes.h"
#include "support/qt_test_main.h"
#include "support/started_services.h"

namespace {

// Every route name a *_routes.h of the screen families declares, read from
// the sources so that a family added without a row in the table is caught.
QSet<QString> declaredRouteNames() {
    QSet<QString> names;
    const QRegularExpression route(QStringLiteral("Route<.*>\\s+k\\w+\\{\"([^\"]+)\"\\}"));
    const QDir screens(QStringLiteral(TARVO_SOURCE_DIR "/src/screens"));
    for (const QString& family : screens.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(screens.filePath(family));
        for (const QString& header : folder.entryList({QStringLiteral("*_routes.h")}, QDir::Files)) {
            QFile file(folder.filePath(header));
            if (!file.open(QIODevice::ReadOnly)) continue;
            auto matches = route.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) names.insert(matches.next().captured(1));
        }
    }
    return names;
}

bool contains(const app::RouteTable& routes, const QString& name) {
    const QByteArray latin1 = name.toLatin1();
    return routes.contains(app::RouteName(latin1.constData()));
}

}  // namespace

class FamilyTableTest : public QObject {
    Q_OBJECT
private slots:
    void everyRouteOfEveryFamilyIsInTheTable() {
        QSet<QString> inTable;
        for (const app::Family& family : app::families())
            for (const QString& name : family.routeNames()) inTable.insert(name);
        const QSet<QString> declared = declaredRouteNames();
        QVERIFY(declared.size() > 30);
        for (const QString& name : declared) QVERIFY2(inTable.contains(name), qPrintable(name));
    }

    // Every route opens the page its family registered for it or, while
    // there is none, the honest page with its name.
    void everyRouteOpensItsOwnPageOrThePendingPage() {
        StartedServices s;
        app::RouteTable routes;
        app::registerFamilies(routes, s.services);
        QSet<QString> own;
        for (const app::Family& family : app::families()) {
            app::RouteTable registered;
            if (family.registerPages) family.registerPages(registered, s.services);
            for (const QString& name : family.routeNames()) {
                QVERIFY2(contains(routes, name), qPrintable(name));
                if (contains(registered, name)) {
                    own.insert(name);
                    continue;
                }
                const auto page = routes.build(name, {});
                QVERIFY2(qobject_cast<app::NotBuiltPage*>(page.get()), qPrintable(name));
                QCOMPARE(page->routeName(), name);
            }
        }
        // The print family is in the table with its pages.
        QVERIFY(own.contains(print::kPrintSettingsRoute.name()));
        QVERIFY(own.contains(print::kPdfPreviewRoute.name()));
    }
};

TARVO_QTEST(FamilyTableTest)
#include "family_table_test.moc"
