// The application's start-up as its user waits for it: the real program
// launched with --data-dir on an empty shop, a small one (20,000 wares), a
// large one (100,000 wares and 100,000 bills) and a large one in the shape of
// a real shop (the same with 20,000 customers, 2,000 book accounts carrying
// copies of their bills, bills of 5.6 lines and cheques: about 220 MB of box
// files), to its first window painted and to the home page painted, with the
// split its start-up marks give, and its peak memory against the box files.
// Targets on a quiet core: the first window within 0.5 s for the empty and
// small shops and 1.5 s for the large ones, the peak memory at most twice the
// box files.
// With --felt-walk, the large shop of a real shape is also walked through in
// the application's own window, each input timed until its repaint (felt_walk).
//   startup_bench [--runs N] [--program PATH] [--shops empty,small,large,real] [--felt-walk]
//   (the program built beside it unless given; every shop unless named)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_launch.h"
#include "backup_shop.h"
#include "large_shop.h"
#include "temp_folder.h"
#include "verdicts.h"

namespace {

namespace fs = std::filesystem;

// The splash's own pauses before and after its load, which the home page
// waits out; the first counts from the cover's first paint, so opening the
// boxes takes it up.
constexpr double kBeforeLoadMs = 900;
constexpr double kAfterLoadMs = 1100;
const std::string kHomePainted = "painted /homeScreen";

struct Shop {
    const char* name;
    std::size_t wares;
    std::size_t bills;
    double firstWindowTargetMs;
    bool realShape = false;  // made by bench::writeShopBoxes, the wares and bills counts its own
};

// Each stage's end, in the order start-up passes them, and its column.
struct Stage {
    const char* mark;
    const char* title;
};
const Stage kStages[] = {{"process", "start"},      {"rerun", "rerun"},        {"toolkit", "Qt"},
                         {"first paint", "cover"},   {"boxes open", "boxes"},   {"read models", "models"},
                         {"theme", "theme"},         {"wired", "routes"},       {"window shown", "show"}};

// The folder the application keeps its boxes in under a data folder, and its
// preferences: the intro slider and the guided tour already seen, as on any
// start after the first.
std::string prepare(const std::string& dataDir, const Shop& shop) {
    const std::string boxes = dataDir + "/tarvo/db";
    fs::create_directories(boxes);
    std::ofstream(dataDir + "/tarvo/preferences.ini") << "[General]\nshow-tutorial=true\n";
    if (shop.realShape) bench::writeShopBoxes(generated_shop::ShopSize{}, boxes);
    else if (shop.wares + shop.bills > 0) bench::writeShop(boxes, shop.wares, shop.bills);
    return boxes;
}

double folderMb(const std::string& folder) {
    double bytes = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) bytes += double(entry.file_size());
    return bytes / (1024 * 1024);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The median of the runs' times for a mark, from the launch.
double markMs(const std::vector<startup_bench::Launch>& runs, const std::string& mark) {
    std::vector<double> values;
    for (const startup_bench::Launch& run : runs)
        if (const auto found = run.marks.find(mark); found != run.marks.end()) values.push_back(found->second);
    return median(values);
}

// The median of the runs' memory at a mark, resident then or the most held by then.
double markMb(const std::vector<startup_bench::Launch>& runs, const std::string& mark,
              double startup_bench::Launch::Memory::*which) {
    std::vector<double> values;
    for (const startup_bench::Launch& run : runs)
        if (const auto found = run.memory.find(mark); found != run.memory.end()) values.push_back(found->second.*which);
    return median(values);
}

// One row of the memory table: at each mark, the resident MB then and, after
// a slash, the most held by then.
std::string memoryRow(const char* shop, const std::vector<startup_bench::Launch>& runs) {
    std::string row;
    char cell[64];
    std::snprintf(cell, sizeof cell, "%-6s", shop);
    row += cell;
    const auto cellOf = [&](const std::string& mark) {
        const double now = markMb(runs, mark, &startup_bench::Launch::Memory::residentMb);
        const double peak = markMb(runs, mark, &startup_bench::Launch::Memory::peakMb);
        if (now < 0) std::snprintf(cell, sizeof cell, " %9s", "-");
        else std::snprintf(cell, sizeof cell, " %4.0f/%-4.0f", now, peak);
        row += cell;
    };
    for (const Stage& stage : kStages) cellOf(stage.mark);
    cellOf(kHomePainted);
    return row;
}

}  // namespace

namespace {

int run(int argc, char** argv) {
    bench::flushEachLine();
    bench::printMachineLoad("start");
    int runs = 3;
    std::string program = TARVO_PROGRAM;
    std::string chosen = "empty,small,large,real";
    bool feltWalk = false;
    for (int i = 1; i < argc; ++i) feltWalk = feltWalk || std::strcmp(argv[i], "--felt-walk") == 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
        if (std::strcmp(argv[i], "--shops") == 0) chosen = std::string(",") + argv[i + 1] + ",";
    }
    if (chosen.front() != ',') chosen = "," + chosen + ",";

    const Shop every[] = {{"empty", 0, 0, 500},
                          {"small", 20000, 0, 500},
                          {"large", 100000, 100000, 1500},
                          {"real", 100000, 100000, 1500, true}};
    std::vector<Shop> shops;
    for (const Shop& shop : every)
        if (chosen.find(std::string(",") + shop.name + ",") != std::string::npos) shops.push_back(shop);
    const bench::TempFolder root("tarvo-startup-bench-");
    std::printf("\nmilliseconds after the launch, median of %d starts; each stage column is the time from the "
                "previous mark\n",
                runs);
    std::printf("%-6s %8s", "shop", "box MB");
    for (const Stage& stage : kStages) std::printf(" %7s", stage.title);
    std::printf(" %8s %9s %8s %7s\n", "window", "home", "home-w", "peak MB");

    std::vector<std::string> verdicts, memoryRows;
    std::vector<std::pair<std::string, std::string>> walks;  // each shop with records and its data folder
    int feltStatus = 0;  // the felt walk's: 1 when it missed a target, any other but 0 when it did not run through
    double emptyPeak = -1;  // until the empty shop has run
    for (const Shop& shop : shops) {
        const std::string dataDir = root / shop.name;
        const std::string boxes = prepare(dataDir, shop);
        std::vector<startup_bench::Launch> launches;
        for (int run = 0; run < runs; ++run) launches.push_back(startup_bench::launch(program, dataDir, kHomePainted));
        const double boxMb = folderMb(boxes);

        double peak = 0;
        for (const startup_bench::Launch& launch : launches) peak = std::max(peak, launch.peakMb);
        std::printf("%-6s %8.1f", shop.name, boxMb);
        double previous = 0;
        for (const Stage& stage : kStages) {
            const double at = markMs(launches, stage.mark);
            // A program not run again (the tunable already set) has no such mark.
            if (at < 0) {
                std::printf(" %7s", "-");
                continue;
            }
            std::printf(" %7.0f", at - previous);
            previous = at;
        }
        const double window = markMs(launches, "first paint");
        const double home = markMs(launches, kHomePainted);
        const double waited = kAfterLoadMs + std::max(0.0, kBeforeLoadMs - (markMs(launches, "window shown") - window));
        std::printf(" %8.0f %9.0f %8.0f %7.0f\n", window, home, home - waited, peak);
        if (shop.wares + shop.bills == 0) emptyPeak = peak;
        memoryRows.push_back(memoryRow(shop.name, launches));

        char line[320];
        // The first window is the splash's cover, drawn before the boxes open; the page the user can work on is the
        // home page, which the same target is held to without the splash's own pauses.
        std::snprintf(line, sizeof line, "%-6s first window %6.0f ms: %s; home page less the splash's pauses %6.0f ms: %s",
                      shop.name, window, bench::withinMs(window, shop.firstWindowTargetMs).c_str(), home - waited,
                      bench::withinMs(home - waited, shop.firstWindowTargetMs).c_str());
        std::string verdict = line;
        if (shop.wares + shop.bills > 0) {
            std::snprintf(line, sizeof line, "; peak %.0f MB over %.1f MB of box files = %.2fx: %s of 2x", peak, boxMb,
                          peak / boxMb, bench::verdict(2 * boxMb / peak).c_str());
            verdict += line;
            if (emptyPeak >= 0) {
                std::snprintf(line, sizeof line, " (%.2fx above the empty shop's)", (peak - emptyPeak) / boxMb);
                verdict += line;
            }
        }
        verdicts.push_back(verdict);
        if (shop.wares + shop.bills > 0) walks.emplace_back(shop.name, dataDir);
    }
    std::printf("\nstart: the launch to main(); rerun: to main() again, the program run with the heap on huge pages\n"
                "(for box files of 16 MB and more); "
                "Qt: the application object and its options; cover: the splash's face drawn before the boxes open;\n"
                "boxes: opening every box; models: the read models of the shop; theme: the services, the window and "
                "the fonts;\nroutes: every family's pages; show: the window shown on the splash.\nwindow: the first "
                "paint after the launch; home: the home page painted; home-w: the same without the part of the "
                "splash's\npauses (%.0f ms from the cover's paint, %.0f ms after its load) that opening the boxes did "
                "not take up\n\n",
                kBeforeLoadMs, kAfterLoadMs);
    std::printf("MB of memory at each mark: resident then / the most resident by then (the median of the starts)\n");
    std::printf("%-6s", "shop");
    for (const Stage& stage : kStages) std::printf(" %9s", stage.title);
    std::printf(" %9s\n", "home");
    for (const std::string& row : memoryRows) std::printf("%s\n", row.c_str());
    std::printf("\n");
    for (const std::string& verdict : verdicts) std::printf("%s\n", verdict.c_str());
    std::printf("(targets are for a quiet core; see the machine load)\n");
    // The same program's memory as its user opens every list and editor, on each shop with records.
    for (const auto& [name, dataDir] : walks) {
        std::printf("\n%s shop:", name.c_str());
        // The walk's own verdicts are printed above: 1 is a target missed, anything else a walk that broke off.
        if (const int walked = startup_bench::runBeside(PAGE_WALK_PROGRAM, dataDir); walked != 0 && walked != 1)
            std::printf("%s page walk: did NOT run through\n", name.c_str());
        if (feltWalk && name == "real") feltStatus = startup_bench::runBeside(FELT_WALK_PROGRAM, dataDir);
        if (feltStatus != 0 && feltStatus != 1) std::printf("%s felt walk: did NOT run through\n", name.c_str());
    }
    bench::printMachineLoad("end");
    return feltStatus == 0 || feltStatus == 1 ? feltStatus : 2;
}

}  // namespace

// A launch that fails (a crash of the program) is named, and the shops made
// for the runs are removed on the way out.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
