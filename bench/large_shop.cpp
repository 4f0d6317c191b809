/*
 * Builds a shop of generated wares and bills on disk and measures how long opening it takes and
 * how much memory it needs. runLargeShop drives it: writeShop fills both boxes, readAndCheck times
 * a bare pass over the files, and openInFreshProcess starts this program again for each measured
 * open. In that child, openLargeShopOnce opens the boxes and prints one line of numbers, which
 * travels back through a pipe to be parsed and folded into the result. Records are computed from
 * their index alone, so the same counts give the same contents on each run.
 */
#include "large_shop.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <stdexcept>
#include <vector>

#include "dorv/crc32.h"
#include "dorv/dorv_impl.h"
#include "model/bill.h"
#include "model/record_adapters.h"
#include "model/ware.h"

namespace bench {

namespace {

// Governs both the file check and the opens for each heap setting, so one run starts 2 * 3 = 6
// processes. The result's field comments speak of three and must change with it.
constexpr int kRounds = 3;
constexpr int kLinesPerBill = 6;
const model::DateTime kDate{1710930909120000, false};

// The id of the `n`th record of a kind in the form the application gives
// every new record (a time-based UUID), as a shop it made holds them.
std::string uuidOf(int kind, std::size_t n) {
    // The index fills the first group and the kind the second, so ids differ as long as one of
    // them does: n = 255 with kind 1 gives 000000ff-0001-11ef-8a1b-0242ac120002.
    char text[48];
    std::snprintf(text, sizeof text, "%08zx-%04x-11ef-8a1b-0242ac120002", n, kind);
    return text;
}

// Lines and payments add their position to the base, so six lines use 0x100 to 0x105 and two
// payments 0x200 and 0x201. More than 256 lines to a bill would run into the payment kinds.
enum IdKind { kWareId, kCustomerId, kBillId, kLineId = 0x100, kPaymentId = 0x200 };

// A ware as the ware screen saves one.
std::shared_ptr<const model::Ware> makeWare(std::size_t i) {
    auto w = std::make_shared<model::Ware>();
    w->wareName = "کالای شماره " + std::to_string(i);
    w->unit = "عدد";
    w->category = "گروه " + std::to_string(i % 40);
    w->description = "توضیح کوتاه برای کالای " + std::to_string(i);
    // Cost and sale share one remainder, which keeps the sale price 500 above the cost: ware 12345
    // has remainder 3345, so it costs 4345 and sells at 4845.
    w->cost = static_cast<int64_t>(1000 + i % 9000);
    w->sale = static_cast<int64_t>(1500 + i % 9000);
    w->quantity = static_cast<int64_t>(i % 300);
    w->date = kDate;
    w->modifiedDate = kDate;
    w->wareID = uuidOf(kWareId, i);
    w->serial = std::to_string(6260000000000 + i);
    w->tags = std::vector<std::string>{"برچسب", "tag" + std::to_string(i % 17)};
    return w;
}

// Each varying field uses i % 20000, so bills 5 and 20005 carry the same customer, id included, as
// returning customers would.
model::User customer(std::size_t i) {
    model::User u;
    u.name = "مشتری";
    u.lastName = "شماره " + std::to_string(i % 20000);
    u.userType = "customer";
    u.phone = "0912" + std::to_string(1000000 + i % 20000);
    u.createDate = kDate;
    u.modifiedDate = kDate;
    u.userId = uuidOf(kCustomerId, i % 20000);
    return u;
}

// A sale bill of a few lines and two payments, about 1.7 KB stored.
std::shared_ptr<const model::Bill> makeBill(std::size_t i) {
    auto b = std::make_shared<model::Bill>();
    b->customer = customer(i);
    b->billDate = kDate;
    b->billId = uuidOf(kBillId, i);
    b->billNumber = static_cast<int64_t>(i);
    b->type = "sale";
    b->description = "فاکتور فروش";
    b->modifiedDate = kDate;
    b->deliveryDate = kDate;
    std::vector<model::Purchase> lines;
    for (int l = 0; l < kLinesPerBill; ++l) {
        model::Purchase p;
        // A bill names six neighbouring ware numbers, wrapping at 100000: bill 20000 starts at
        // 140000 % 100000 and names wares 40000 to 40005.
        p.wareName = "کالای شماره " + std::to_string((i * 7 + l) % 100000);
        p.unit = "عدد";
        p.sale = static_cast<int64_t>(1500 + l * 100);
        p.quantity = static_cast<int64_t>(1 + l);
        p.cost = 1000.0 + l;
        p.purchaseId = uuidOf(kLineId + l, i);
        p.modifiedDate = kDate;
        p.createDate = kDate;
        p.userName = "admin";
        lines.push_back(std::move(p));
    }
    b->purchases = std::move(lines);
    std::vector<model::Payment> payments(2);
    for (std::size_t p = 0; p < payments.size(); ++p) {
        payments[p].method = p == 0 ? "cash" : "card";
        payments[p].amount = static_cast<int64_t>(5000 + p);
        payments[p].paymentId = uuidOf(kPaymentId + static_cast<int>(p), i);
        payments[p].deliveryDate = kDate;
    }
    b->payments = std::move(payments);
    return b;
}

std::unique_ptr<dorv::DorvImpl> makeRoot(const std::shared_ptr<dorv::ManualExecutor>& executor) {
    auto root = std::make_unique<dorv::DorvImpl>();
    root->init(executor);
    model::registerRecordAdapters(*root);
    return root;
}

// Resident and peak resident memory of this process, in bytes.
int64_t statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon makes the whole field name match, not just the beginning of a longer one.
    const std::string prefix = std::string(field) + ":";
    // The kernel gives the value in kB; stoll skips the blanks before the number and stops at the
    // unit, so 2048 kB becomes 2097152. A field that is not found gives -1.
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
    return -1;
}


// Little-endian. Each byte is widened to unsigned before its shift, since shifting a promoted int
// by 24 could reach the sign bit.
uint32_t u32At(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Reads a box file whole and checks each frame as an open does before it
// decodes one; gives how many frames were sound.
std::size_t readAndCheck(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t frames = 0;
    // A frame's length counts the whole frame, including its own four bytes and the CRC in the
    // last four: a length of 20 means a CRC over the first 16 bytes. The minimum of 8 is tested
    // first, so that length - 4 cannot wrap and the loop always advances. The first bad frame ends
    // the count, and whatever follows it is not looked at.
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const uint32_t length = u32At(bytes.data() + at);
        if (length < 8 || length > bytes.size() - at ||
            dorv::Crc32::compute(bytes.data(), at, length - 4) != u32At(bytes.data() + at + length - 4))
            break;
        ++frames;
        at += length;
    }
    return frames;
}

}  // namespace

namespace {

// Runs this program again to open the shop in `dir` once, and reads back
// the line it prints: seconds, peak bytes, wares, bills. `hugePages` runs
// it with glibc's heap on transparent huge pages, as the application runs.
std::string openInFreshProcess(const std::string& dir, bool hugePages) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("benchmark: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "/proc/self/exe", option = std::string(kOpenOption);
    std::string folder = dir;
    char* argv[] = {self.data(), option.data(), folder.data(), nullptr};
    std::vector<char*> env;
    // glibc reads its tunables when a process starts, so they must be in the child's environment.
    // An inherited setting is dropped in both modes, otherwise the small-page runs could take it
    // over.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0) env.push_back(*e);
    std::string tunable = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
    if (hugePages) env.push_back(tunable.data());
    env.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end before reading; while it stays open, read would never
    // report the end of the output.
    close(out[1]);
    std::string line;
    char chunk[256];
    // Reads to the end before waiting for the child, so the child cannot block on a full pipe
    // while the parent waits for its exit. A failed spawn skips both the read and the waitpid
    // below.
    for (ssize_t n; !failed && (n = read(out[0], chunk, sizeof chunk)) > 0;) line.append(chunk, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("benchmark: the opening process failed");
    return line;
}

}  // namespace

void writeShop(const std::string& dir, std::size_t wareCount, std::size_t billCount) {
    const auto executor = std::make_shared<dorv::ManualExecutor>();
    {
        auto root = makeRoot(executor);
        auto wares = root->openBox<model::Ware>("ware_db", dir);
        auto bills = root->openBox<model::Bill>("bill_db", dir);
        for (std::size_t i = 0; i < std::max(wareCount, billCount); ++i) {
            if (i < wareCount) wares.put(uuidOf(kWareId, i), makeWare(i));
            if (i < billCount) bills.put(uuidOf(kBillId, i), makeBill(i));
            // Runs the queued work after every 1000 indexes, at most 2000 puts, so the queue does
            // not grow with the size of the shop.
            if (i % 1000 == 999) executor->runAll();
        }
        executor->runAll();
    }
    // The root and the box handles are gone by now; this runs anything their destruction left on
    // the executor, which outlives them.
    executor->runAll();
}

int openLargeShopOnce(const std::string& dir) {
    const auto executor = std::make_shared<dorv::ManualExecutor>();
    const int64_t before = statusBytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    auto root = makeRoot(executor);
    // Taken after makeRoot, so the root's own allocations are not counted as the ware box's,
    // though the clock above does include them.
    const std::size_t heapBefore = mallinfo2().uordblks;
    std::optional<dorv::DorvImpl::SharedOpens> sharing(std::in_place, *root);  // as the application's start-up
    auto wares = root->openBox<model::Ware>("ware_db", dir);
    const std::size_t heapWithWares = mallinfo2().uordblks;
    auto bills = root->openBox<model::Bill>("bill_db", dir);
    // Ended before the clock stops, so its cost belongs to the open. Any heap change it causes
    // falls into the bill box's share, because that reading comes afterwards.
    sharing.reset();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // VmHWM is the highest resident size in the process's whole life, so it catches memory already
    // released again. That is also why each process may measure only one open.
    const int64_t peak = statusBytes("VmHWM");
    const std::size_t heapWithBills = mallinfo2().uordblks;
    // runLargeShop reads these six values back in exactly this order; change both together.
    std::printf("%.6f %lld %zu %zu %zu %zu\n", seconds, static_cast<long long>(peak - before), wares.length(),
                bills.length(), heapWithWares - heapBefore, heapWithBills - heapWithWares);
    return 0;
}

LargeShopResult runLargeShop(const std::string& dir, const Scale& scale) {
    LargeShopResult result;
    result.recordSizes = {{"Ware", sizeof(model::Ware)},         {"Bill", sizeof(model::Bill)},
                          {"Purchase", sizeof(model::Purchase)}, {"Payment", sizeof(model::Payment)},
                          {"User", sizeof(model::User)}};
    writeShop(dir, scale.records, scale.records);
    const std::string wareFile = dir + "/ware_db.dorv";
    const std::string billFile = dir + "/bill_db.dorv";
    result.wareBytesOnDisk = static_cast<int64_t>(std::filesystem::file_size(wareFile));
    result.bytesOnDisk = result.wareBytesOnDisk + static_cast<int64_t>(std::filesystem::file_size(billFile));

    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t frames = readAndCheck(wareFile) + readAndCheck(billFile);
        result.readAndCheckSeconds = std::min(
            result.readAndCheckSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Each put has its own id and should leave one frame, so 100,000 records of each kind must
        // give 200,000 frames. Any other count means the timing covered the wrong data.
        if (frames != 2 * scale.records) throw std::runtime_error("benchmark check failed: the shop's files hold other frames");
    }

    // Each open in a process of its own, as the application opens the shop:
    // a heap that just freed a shop of records would time its allocator,
    // not the open.
    for (const bool hugePages : {false, true}) {
        LargeShopResult::Open& open = hugePages ? result.onHugePages : result.onSmallPages;
        for (int round = 0; round < kRounds; ++round) {
            std::istringstream line(openInFreshProcess(dir, hugePages));
            double seconds = 0, peak = 0, wareHeap = 0, billHeap = 0;
            std::size_t wares = 0, bills = 0;
            // A short or malformed line fails the same way as a wrong count, so a partial open
            // never enters the figures.
            if (!(line >> seconds >> peak >> wares >> bills >> wareHeap >> billHeap) || wares != scale.records ||
                bills != scale.records)
                throw std::runtime_error("benchmark check failed: the large shop opened with records missing");
            // Time keeps its lowest value and memory its highest, each on its own, so they may
            // come from different rounds: 0.9 s with 300 MB and 0.8 s with 310 MB give 0.8 s and
            // 310 MB.
            open.seconds = std::min(open.seconds, seconds);
            open.peakBytes = std::max(open.peakBytes, peak);
            open.wareHeapBytes = std::max(open.wareHeapBytes, wareHeap);
            open.billHeapBytes = std::max(open.billHeapBytes, billHeap);
            result.wares = wares;
            result.bills = bills;
        }
    }
    return result;
}

}  // namespace bench
