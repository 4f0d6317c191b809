/*
 * Builds a whole set of application services in memory around one screen fixture, for tests that
 * need what start-up would provide.
 */
#pragma once

#include "app/app_services.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/note_screen/note_routes.h"
#include "services/memory_secure_store.h"
#include "support/screen_fixture.h"

// The services start-up hands the families, over a screen fixture's boxes.
struct StartedServices {
    ScreenFixture fixture;
    app::BillProvider bills;
    app::FilterProvider filter;
    app::SettingProvider settings;
    app::ValueProvider values;
    const services::PasswordService passwords;
    services::SecureStorageService secureStore{[] { return std::make_unique<services::MemorySecureStore>(); }};
    // Members are built in the order they are declared, so this one stays last: its initialiser
    // uses the fixture, the providers and the secure store above it.
    app::AppServices services{fixture.data(), fixture.users, fixture.wares, bills, filter, settings, values,
                              passwords, secureStore, bill::makePreparedWares(fixture.data()), bill::makeSharedBills(fixture.data()),
                              note::makeReminderSources(fixture.data()), analytics::makeSeriesKeeper(fixture.data())};
};
