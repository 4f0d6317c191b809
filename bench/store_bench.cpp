// Does the same work on the record store, SQLite and LMDB and prints one
// table of operations per second with the store's targets.
//
//   store_bench [--scale FACTOR]     FACTOR 0.1 gives a quick run
//   store_bench --large-shop [--scale FACTOR]   only the large shop's open

#include <cstdlib>
#include <iostream>
#include <string>

#include "dorv_engine.h"
#include "large_shop.h"
#include "lmdb_engine.h"
#include "report.h"
#include "sqlite_engine.h"
#include "scale_option.h"
#include "temp_folder.h"
#include "ware_codec.h"
#include "workload_runner.h"


namespace {

// The sampled keys and the workload runner share this seed, so runs at the same scale start from
// the same one.
constexpr uint64_t kSeed = 20240601;

// Encodes at most the first 1000 wares and averages where each encoding ends, so the cost stays
// bounded at any scale. It needs at least one key, since the sum is divided by their number.
double averageValueBytes(const bench::WareCodec& codec, std::size_t records) {
    const auto keys = bench::uuidKeys(std::min<std::size_t>(records, 1000), kSeed);
    double total = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
        total += static_cast<double>(codec.encode(bench::makeWare(keys[i], i)).position());
    return total / static_cast<double>(keys.size());
}

// Takes `--large-shop` out of the arguments; whether it was there.
bool takeLargeShopOption(int& argc, char** argv) {
    bool found = false;
    // Kept arguments are moved down over the removed one, and argv[0] stays put. With
    // `--large-shop --scale 0.1`, argc goes from 4 to 3 and argv[1] becomes `--scale`; entries
    // past the new argc are leftovers.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--large-shop")
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench;
    // Handled before any option parsing, so that this call opens the one shop it is given and its
    // result becomes the exit status.
    if (argc == 3 && std::string(argv[1]) == kOpenOption) return openLargeShopOnce(argv[2]);
    // Has to run before parseScale, which then gets an argument list without this flag.
    const bool largeShopOnly = takeLargeShopOption(argc, argv);
    const Scale scale = Scale::times(parseScale(argc, argv, "store_bench", 10));
    try {
        // Declared ahead of every engine, so it is destroyed after them, also when an exception
        // unwinds to the catch below.
        const TempFolder folder("store-bench-");
        if (largeShopOnly) {
            printLargeShopReport(std::cout, scale, runLargeShop(folder / "shop", scale));
            return 0;
        }
        const WareCodec codec;
        WorkloadRunner runner(scale, kSeed);
        Results results;
        results.averageValueBytes = averageValueBytes(codec, scale.records);
        std::cerr << "Running in " << folder.path() << "\n";
        {
            // The block ends this engine's life before the next one opens the same `dorv` folder
            // under another name.
            DorvEngine engine(folder / "dorv", "wares");
            runner.runMain(engine, results.dorv);
        }
        results.framesAlone = runner.writeFramesAlone(codec, folder / "frames");
        results.hashMapGets = runner.getFromHashMap();
        std::cerr << "  frames alone: " << results.framesAlone.seconds << " s\n";
        {
            DorvEngine engine(folder / "dorv", "batched_wares");
            runner.runBatches(engine, results.dorv);
        }
        {
            SqliteEngine engine(folder / "normal.db", SqliteEngine::Sync::Normal, codec);
            runner.runMain(engine, results.sqliteNormal);
        }
        {
            SqliteEngine engine(folder / "batched.db", SqliteEngine::Sync::Normal, codec);
            runner.runBatches(engine, results.sqliteNormal);
        }
        {
            SqliteEngine engine(folder / "off.db", SqliteEngine::Sync::Off, codec);
            runner.runPuts(engine, results.sqliteOff);
        }
        {
            SqliteEngine engine(folder / "off-batched.db", SqliteEngine::Sync::Off, codec);
            runner.runBatches(engine, results.sqliteOff);
        }
        {
            LmdbEngine engine(folder / "lmdb", false, codec);
            runner.runMain(engine, results.lmdb);
        }
        {
            // All three engines stay open together because runDurable takes them in one call. Full
            // sync has its own SQLite results, while the other two add to the results their
            // earlier runs used.
            DorvEngine dorv(folder / "dorv", "durable_wares", DorvEngine::Turn::synced);
            SqliteEngine full(folder / "full.db", SqliteEngine::Sync::Full, codec);
            LmdbEngine lmdb(folder / "lmdb-synced", true, codec);
            runner.runDurable({{&dorv, &results.dorv}, {&full, &results.sqliteFull}, {&lmdb, &results.lmdb}});
        }
        std::cerr << "  large shop\n";
        results.largeShop = runLargeShop(folder / "shop", scale);
        // The table goes to standard output only once every workload has finished; progress and
        // errors go to standard error.
        printReport(std::cout, scale, results, folder.path());
    } catch (const std::exception& e) {
        std::cerr << "store_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
