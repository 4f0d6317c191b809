/*
 * Turns finished benchmark results into a plain-text report on the given stream, measuring nothing
 * itself. Small helpers first make strings of numbers and pad them to fixed widths. On top of them
 * sit writers for one line each: a judged target, a ratio without a verdict, a large-shop figure.
 * The full report prints a table of rates per workload and engine, then worst-case times and file
 * sizes, the large-shop summary, the targets and fixed notes. A shorter report reuses the two
 * large-shop writers alone. No state is kept between calls, so the order of calls is simply the
 * order of the text.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "large_shop_result.h"

namespace bench {

namespace {

// Rounds to the nearest whole number by adding 0.5 and cutting off the fraction, which holds for
// values of zero or more. So 999.5 gives "1,000".
std::string grouped(double value) {
    const std::string digits = std::to_string(static_cast<long long>(value + 0.5));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the count of digits still to come, this one included,
        // is a multiple of three. For 1234567 that is at i = 1 (six left) and i = 4 (three left),
        // giving "1,234,567". The test i > 0 keeps a six-digit number from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string fixed(double value, int decimals) {
    char text[64];
    // snprintf rounds to the asked number of decimals, so 0.456 with two becomes "0.46". It is
    // bounded by the 64-byte buffer: a longer result would be cut, not written past the end.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Counts characters, not bytes, so that "×", "≥" and "—" line up.
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so only the other
    // bytes add 1. "×" is two bytes and "—" three, yet each counts once. The loop variable is
    // unsigned so that the mask works on plain byte values.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string padLeft(const std::string& s, std::size_t width) {
    const std::size_t n = characters(s);
    // Text already at or over the width is returned whole. The test also guards the subtraction,
    // which is unsigned and would wrap round to a huge count of spaces.
    return n >= width ? s : std::string(width - n, ' ') + s;
}

std::string padRight(const std::string& s, std::size_t width) {
    const std::size_t n = characters(s);
    return n >= width ? s : s + std::string(width - n, ' ');
}

// Row heading with the amount of work taken from the scale, so it follows a changed scale by
// itself. The table pads headings to 32 characters; with 100,000 records the W10 heading fills
// exactly that, and a longer one pushes its row to the right.
std::string label(Workload w, const Scale& s) {
    switch (w) {
        case W1: return "W1 " + grouped(s.records) + " puts";
        case W2T: return "W2T " + grouped(s.durablePuts) + " turns of 1 put";
        case W2B: return "W2B " + grouped(s.durablePuts) + " puts, 1 commit";
        case W3: return "W3 reopen " + grouped(s.records) + " records";
        case W4: return "W4 " + grouped(s.gets) + " random gets";
        case W5: return "W5 " + std::to_string(s.scans) + " ordered full scans";
        case W6: return "W6 " + grouped(s.replaces) + " random replaces";
        case W7: return "W7 " + grouped(s.positionalReads) + " positional reads";
        case W8: return "W8 delete all " + grouped(s.records);
        case W9: return "W9 " + grouped(s.records) + " puts, 1 batch";
        case W10: return "W10 delete " + grouped(s.records) + " keys, 1 batch";
        default: return {};
    }
}

// A workload the engine did not run counts as a rate of 0, so such an engine can never win the
// search for the best one in the table.
double rate(const EngineResults& e, Workload w) { return e.workloads[w] ? e.workloads[w]->perSecond() : 0; }

// A negative size stands for "no figure" and prints as a dash; zero is a real size and prints as
// "0 B".
std::string bytes(int64_t n) { return n < 0 ? "—" : grouped(static_cast<double>(n)) + " B"; }

void target(std::ostream& out, const std::string& goal, bool met, const std::string& numbers) {
    // Both verdicts are eight characters wide, so the numbers after them start in the same column.
    // Lines without a verdict put eight spaces there instead; change these widths together.
    out << "  " << padRight(goal, 55) << (met ? "met     " : "MISSED  ") << numbers << "\n";
}

std::string ratioOf(Workload w, const EngineResults& ours, const EngineResults& theirs, const char* unit) {
    // For 300,000 against 100,000 puts this reads "3.00× (300,000 vs 100,000 puts/s)". The "/s" is
    // added here, so callers pass the bare unit.
    return fixed(rate(ours, w) / rate(theirs, w), 2) + "× (" + grouped(rate(ours, w)) + " vs " +
           grouped(rate(theirs, w)) + " " + unit + "/s)";
}

// A target that is a ratio of two engines' rates in one workload.
void ratioTarget(std::ostream& out, const std::string& goal, Workload w, const EngineResults& ours,
                 const EngineResults& theirs, double atLeast, const char* unit) {
    // The verdict uses the unrounded ratio while the text shows two decimals. A ratio of 2.996
    // against a target of 3 is therefore printed as 3.00× and still marked MISSED.
    target(out, goal, rate(ours, w) / rate(theirs, w) >= atLeast, ratioOf(w, ours, theirs, unit));
}

// Two engines' rates side by side, with no target to meet.
void ratioShown(std::ostream& out, const std::string& what, Workload w, const EngineResults& ours,
                const EngineResults& theirs, const char* unit) {
    out << "  " << padRight(what, 55) << "        " << ratioOf(w, ours, theirs, unit) << "\n";
}

// W2T's ratio round by round, the engines having taken turns: its median and spread.
void roundsShown(std::ostream& out, const EngineResults& ours, const EngineResults& theirs) {
    std::vector<double> ratios;
    // Round i of one engine is divided by round i of the other, since those two ran close together
    // in time. If one list is longer, its extra rounds are left out.
    for (std::size_t i = 0; i < ours.durableRounds.size() && i < theirs.durableRounds.size(); ++i)
        ratios.push_back(ours.durableRounds[i] / theirs.durableRounds[i]);
    // With no pair of rounds the line is dropped altogether; the code below reads the first,
    // middle and last elements and needs at least one.
    if (ratios.empty()) return;
    // Sorting puts the lowest ratio in front, the highest at the back and the median in the
    // middle. For an even count the upper of the two middle values is taken: the sixth smallest of
    // ten.
    std::sort(ratios.begin(), ratios.end());
    out << "  " << padRight("  the same round by round, the engines taking turns", 55) << "        median "
        << fixed(ratios[ratios.size() / 2], 2) << "× of " << ratios.size() << " rounds, from " << fixed(ratios.front(), 2)
        << "× to " << fixed(ratios.back(), 2) << "×\n";
}

std::string atRecords(const Scale& scale) {
    std::string text = " at " + grouped(scale.records) + " records";
    // The comparison is with the default Scale, but the 100,000 in the text is written out by
    // hand. Changing the default means changing this text too.
    if (scale.records != Scale{}.records) text += " (the target is set at 100,000)";
    return text;
}

void largeShopSummary(std::ostream& out, const LargeShopResult& shop) {
    const auto open = [&](const LargeShopResult::Open& o) {
        // MB here means a million bytes, not 1024 × 1024. The cast makes the ratio a
        // floating-point division whatever type the peak has: 150,000,000 bytes over 100,000,000
        // on disk gives 1.50×.
        return fixed(o.seconds, 2) + " s, peak " + fixed(o.peakBytes / 1e6, 0) + " MB (" +
               fixed(o.peakBytes / static_cast<double>(shop.bytesOnDisk), 2) + "× the bytes on disk)";
    };
    out << "Large shop: " << grouped(static_cast<double>(shop.wares)) << " wares and "
        << grouped(static_cast<double>(shop.bills)) << " bills, " << fixed(shop.bytesOnDisk / 1e6, 1)
        << " MB on disk. Best of 3 opens, each in a fresh process:\n  heap on huge pages (as the application runs) "
        << open(shop.onHugePages) << "\n  heap on 4 KB pages                             " << open(shop.onSmallPages);
    const auto box = [&](const char* name, double heap, int64_t disk) {
        out << "\n  " << name << " " << fixed(disk / 1e6, 1) << " MB on disk, " << fixed(heap / 1e6, 0)
            << " MB of heap (" << fixed(heap / static_cast<double>(disk), 2) << "×)";
    };
    out << "\nWhat each box holds once open:";
    box("wares", shop.onHugePages.wareHeapBytes, shop.wareBytesOnDisk);
    // The bills' share of the disk is what remains of the total after the wares, so the two boxes
    // add up to the whole. Both heap figures come from the open on huge pages.
    box("bills", shop.onHugePages.billHeapBytes, shop.bytesOnDisk - shop.wareBytesOnDisk);
    out << "\nRecords in memory (bytes, without what they point to):";
    for (const auto& [name, size] : shop.recordSizes) out << " " << name << " " << size;
    out << ".\n";
}

// Judges the huge-page open alone; the one on 4 KB pages appears just in the summary. The time
// limit includes its bound, while the peak must stay strictly below twice the disk size: 100 MB
// for 50 MB on disk is a miss.
void largeShopTargets(std::ostream& out, const Scale& scale, const LargeShopResult& shop) {
    const LargeShopResult::Open& app = shop.onHugePages;
    target(out, "Large shop opens within 1.0 s", app.seconds <= 1.0, fixed(app.seconds, 2) + " s" + atRecords(scale));
    // Gives scale to the line above and has no verdict. An open of 0.80 s beside 0.40 s of reading
    // and checking shows as 2.0× that floor.
    out << "  " << padRight("  beside reading and checking its files alone", 55) << "        "
        << fixed(shop.readAndCheckSeconds, 2) << " s: the open takes " << fixed(app.seconds / shop.readAndCheckSeconds, 1)
        << "× that floor\n";
    target(out, "Large shop peak under 2× its bytes on disk", app.peakBytes < 2.0 * shop.bytesOnDisk,
           fixed(app.peakBytes / 1e6, 0) + " MB for " + fixed(shop.bytesOnDisk / 1e6, 1) + " MB");
}

}  // namespace

// Writes the whole report from results that are already complete. The engines' order in the list
// below fixes the columns, and each later row walks the same list, so a new engine added there
// appears in all the per-engine rows.
void printReport(std::ostream& out, const Scale& scale, const Results& r, const std::string& folder) {
    const std::vector<const EngineResults*> engines = {&r.dorv, &r.sqliteOff, &r.sqliteNormal, &r.sqliteFull, &r.lmdb};
    // The same engines without dorv, as the ratio column sets dorv against the best of the rest.
    // An engine added above must be added here too if it is to count in that ratio.
    const std::vector<const EngineResults*> others = {&r.sqliteOff, &r.sqliteNormal, &r.sqliteFull, &r.lmdb};
    constexpr std::size_t kLabel = 32, kColumn = 15;

    out << "\nStore benchmark at scale " << scale.factor << ": " << grouped(scale.records)
        << " ware-like records, values of " << fixed(r.averageValueBytes, 0)
        << " bytes on average under 36-character UUID keys,\nin " << folder
        << " (same disk as /tmp; removed afterwards).\n\n";

    out << padRight("operations per second", kLabel);
    for (const auto* e : engines) out << padLeft(e->name, kColumn);
    out << padLeft("ratio", 9) << "\n";
    // Relies on the workloads being numbered without gaps from W1 up to kWorkloads. A new one also
    // needs its own case in label(), or its row gets a blank heading.
    for (int w = W1; w < kWorkloads; ++w) {
        const auto workload = static_cast<Workload>(w);
        out << padRight(label(workload, scale), kLabel);
        for (const auto* e : engines) {
            const auto& m = e->workloads[workload];
            // A star marks a sampled rate. The space in its place, and the one after the dash,
            // keep the last digits of a column under each other.
            out << padLeft(m ? grouped(m->perSecond()) + (m->sampled ? "*" : " ") : "— ", kColumn);
        }
        double best = 0;
        for (const auto* e : others) best = std::max(best, rate(*e, workload));
        // Needs a measured rate on both sides, which also keeps the division below from having a
        // zero divisor. With dorv at 300,000 and the others at 100,000 and 150,000, best is
        // 150,000 and the row shows 2.00×.
        const bool comparable = best > 0 && r.dorv.workloads[workload];
        out << padLeft(comparable ? fixed(rate(r.dorv, workload) / best, 2) + "×" : "—", 9) << "\n";
    }
    out << "ratio: dorv ÷ the best other engine in the row.\n\n";

    out << padRight("longest single W6 write", kLabel);
    // These three rows depend on W6 having run: an engine without it gets a dash, not a time that
    // was never measured.
    for (const auto* e : engines)
        out << padLeft(e->workloads[W6] ? fixed(e->longestWriteMs, 2) + " ms " : "— ", kColumn);
    out << "\n" << padRight("longest W6 turn end", kLabel);
    for (const auto* e : engines)
        out << padLeft(e->workloads[W6] ? fixed(e->longestTurnEndMs, 2) + " ms " : "— ", kColumn);
    out << "\n" << padRight("longest W6 turn end, CPU", kLabel);
    for (const auto* e : engines)
        out << padLeft(e->workloads[W6] ? fixed(e->longestTurnEndCpuMs, 2) + " ms " : "— ", kColumn);
    // This single figure lands in the first engine column, under dorv, where it can be read
    // against dorv's W1 rate.
    out << "\n" << padRight("W1 floor: frames, 1 write each", kLabel)
        << padLeft(grouped(r.framesAlone.perSecond()) + " ", kColumn) << "  (puts/s)";
    out << "\n" << padRight("files after W1", kLabel);
    for (const auto* e : engines) out << padLeft(bytes(e->bytesFull) + " ", kColumn);
    out << "\n" << padRight("files after W8", kLabel);
    for (const auto* e : engines) out << padLeft(bytes(e->bytesEmpty) + " ", kColumn);
    const LargeShopResult& shop = r.largeShop;
    out << "\n\n";
    largeShopSummary(out, shop);
    out << "\nTargets:\n";
    ratioTarget(out, "W1 ≥ 3× SQLite WAL OFF, one transaction per put", W1, r.dorv, r.sqliteOff, 3, "puts");
    const double floorRatio = rate(r.dorv, W1) / r.framesAlone.perSecond();
    target(out, "W1 ≥ 0.5× its frames encoded and written, 1 write each", floorRatio >= 0.5,
           fixed(floorRatio, 2) + "× (" + grouped(rate(r.dorv, W1)) + " vs " + grouped(r.framesAlone.perSecond()) +
               " puts/s)");
    ratioTarget(out, "W3 no slower than SQLite loading the decoded records", W3, r.dorv, r.sqliteNormal, 1,
                "records");
    ratioTarget(out, "W4 at least as fast as LMDB", W4, r.dorv, r.lmdb, 1, "gets");
    const double mapRatio = rate(r.dorv, W4) / r.hashMapGets.perSecond();
    target(out, "W4 ≥ 0.5× a hash map of the decoded records", mapRatio >= 0.5,
           fixed(mapRatio, 2) + "× (" + grouped(rate(r.dorv, W4)) + " vs " + grouped(r.hashMapGets.perSecond()) +
               " gets/s)");
    // Judged on wall time, the stricter measure: a put that stays within 16 ms of wall time has
    // used no more than that in CPU. The turn end below is judged on CPU time alone, though the
    // table shows both.
    target(out, "W6 no put over 16 ms (wall, at least its CPU)", r.dorv.longestWriteMs <= 16,
           fixed(r.dorv.longestWriteMs, 2) + " ms" + atRecords(scale));
    target(out, "W6 no turn end over 16 ms of CPU", r.dorv.longestTurnEndCpuMs <= 16,
           fixed(r.dorv.longestTurnEndCpuMs, 2) + " ms" + atRecords(scale));
    // Both rates are dorv's own, so this checks batching against single puts and no other engine
    // enters into it.
    const double batchRatio = rate(r.dorv, W9) / rate(r.dorv, W1);
    target(out, "W9 one batch at least as fast as W1's puts one by one", batchRatio >= 1,
           fixed(batchRatio, 2) + "× (" + grouped(rate(r.dorv, W9)) + " vs " + grouped(rate(r.dorv, W1)) + " puts/s)");
    ratioTarget(out, "W10 batch delete at least as fast as SQLite OFF", W10, r.dorv, r.sqliteOff, 1, "keys");
    largeShopTargets(out, scale, shop);
    out << "\nLike for like (no target; the rows show what the per-turn flush buys and what it costs):\n";
    ratioShown(out, "W2T one put and its flush per turn vs SQLite FULL autocommit", W2T, r.dorv, r.sqliteFull, "puts");
    // Must directly follow the W2T line, because its text begins with "the same" and refers to
    // that ratio.
    roundsShown(out, r.dorv, r.sqliteFull);
    ratioShown(out, "W2B " + grouped(scale.durablePuts) + " puts in one turn vs one SQLite FULL transaction", W2B,
               r.dorv, r.sqliteFull, "puts");

    // Printed exactly as it stands, starting with a line break. The numbers in it, such as 10
    // rounds or 1 read in 100, are plain text and do not follow the code, so a change to how a
    // workload runs has to be made here as well. A closing bracket directly followed by a double
    // quote would end the string early.
    out << R"(
Notes:
  Every engine stores the same bytes, the ware encoded by the store's own writer and adapter,
  and decodes each record it reads with that adapter; dorv hands out the records it holds.
  Every put is one committed write, in the operating system on return: dorv appends one
  frame with one write(); SQLite runs one transaction per put (an upsert into a rowid table
  with a TEXT PRIMARY KEY; WAL, 128 MiB page cache); LMDB one write transaction per put.
  SQLite's automatic WAL checkpoints (every 1000 pages) run inside its puts, with their syncs
  under NORMAL and without under OFF.
  LMDB runs with MDB_NOSYNC everywhere but W2T, where it syncs each commit (its default).
  W1, W6, W8, W9, W10: dorv ends with one event-loop turn, inside the time; the turn queues
      the box's fdatasync on its flushing thread, as in the application, and is not kept
      waiting. So nothing reaches the disk inside dorv's time, and its targets are set
      against SQLite OFF, which syncs nothing either (SQLite NORMAL syncs at each checkpoint).
  W1 floor: what no store keeping the put's promise can beat: each of W1's frames (key,
      value, length and CRC; the same bytes as dorv's file) encoded by the store's own
      writer into one reused buffer and appended with one write() to a fresh file opened
      with the store's flags; no fdatasync, as none is inside dorv's W1 time.
  W2T, W2B: each of dorv's turns ends when the one fdatasync the turn queued on the
      flushing thread is done, inside the time, as SQLite FULL's and LMDB's syncs are
      inside theirs; dorv adds no sync of the bench's own, as the application adds none.
      SQLite OFF and NORMAL make no commit durable, so they have no durable rows; SQLite
      FULL runs only those (its reads are NORMAL's).
  W2T (like for like): every put is durable before the next: dorv ends a turn (one
      fdatasync) after each put; SQLite FULL autocommits each put; LMDB syncs each commit.
      Its puts run in 10 rounds, the engines taking turns in each (in an order that turns
      round): a disk's sync time drifts from second to second, which one engine's run after
      the other's would count as the engines' own difference. The ratio is shown whole, and
      as the median of the rounds' ratios with their spread.
  W2B (like for like): all puts made durable together: dorv in one turn with one flush;
      SQLite FULL in one transaction; LMDB is not run (one put per transaction here).
  W3: from a closed store until every record is decoded in memory, the best of 3 rounds:
      dorv opens its box; SQLite (SELECT key, value) and LMDB (a cursor walk) fill a
      hash map by key. The files are in the page cache for every engine.
  W4: random existing keys; LMDB renews one read transaction per get. Like dorv, the hash
      map holds its records decoded; LMDB decodes each record it gets.
  W5: counted in records visited; dorv Box::values(), SQLite ORDER BY key, LMDB a cursor.
  W6: edited versions of random records, made untimed in batches of 10,000, each batch
      ending its event-loop turn (timed). dorv copies a compaction on a worker thread and
      switches files in a later turn: the switch counts in the longest turn end. Turn ends
      are also timed in CPU time of the calling thread (the flushes and the copy run on
      threads of their own); a put's wall time bounds its CPU time from above.
  Large shop: the application's own ware and bill records (6 lines, 2 payments a bill)
      in two boxes; from closed files to both boxes open; peak = the most resident memory
      the open added (VmHWM after resetting it, minus the resident memory before).
  W7: random positions. dorv getAt in key order; SQLite the rowid trick (rowid = position
      + 1, positions in insertion order: rowids stay 1..n while nothing is deleted); LMDB
      keeps no counts, so a cursor steps MDB_NEXT from the first key to the position:
      * only 1 in 100 of its reads is timed.
  W9, W10: on an empty store, the W1 records as one batch (dorv Box::putAll, SQLite one
      transaction), then every key of them deleted as one batch (dorv Box::deleteAll, SQLite
      one transaction of DELETE ... WHERE key = ?); each ends its turn inside the time.
  W8: counted in records deleted; each engine's own way to empty its store: dorv
      Box::clear() (truncates the file), SQLite DELETE FROM without a WHERE, LMDB mdb_drop.
)";
}

// For a run of the large shop alone: the same summary and targets as in the full report, without
// the engine table and the notes. The scale serves just to name the record count beside the time
// target.
void printLargeShopReport(std::ostream& out, const Scale& scale, const LargeShopResult& shop) {
    out << "\n";
    largeShopSummary(out, shop);
    out << "\nTargets:\n";
    largeShopTargets(out, scale, shop);
}

}  // namespace bench
