#include <gtest/gtest.h>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/layout/page_format.h"
#include "printing/ware_list/simple_pdf_api.h"
#include "ware_list_fixtures.h"

using namespace printing;
namespace fx = ware_list_fixtures;

namespace {

constexpr qreal kBoxWidth = 84 * kPointsPerMm;

QByteArray simpleList(std::vector<model::Ware> wares, model::PrintSettings settings, LayoutTrace* trace = nullptr) {
    return SimplePdfApi(std::move(wares), std::move(settings), invoice_fixtures::shop()).render(trace);
}

std::vector<TraceEntry> lines(const LayoutTrace& trace) {
    std::vector<TraceEntry> found;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(found), [](const TraceEntry& e) { return e.tag == "line"; });
    return found;
}

// One box a line, so the text reads in the order of the boxes.
model::PrintSettings narrow(model::PrintSettings settings) {
    settings.pageSize = "A5";
    return settings;
}

}  // namespace

TEST(SimpleList, BoxesFillLinesFromTheRightAndGroupsComeTogether) {
    // Groups A, B, A print as A, A, B whether headers are drawn or not.
    const std::vector<model::Ware> wares{fx::ware("اول", "الف", 100), fx::ware("دوم", "ب", 200),
                                         fx::ware("سوم", "الف", 300, 50)};
    for (const bool headers : {true, false}) {
        model::PrintSettings settings = fx::portraitA4();
        settings.separateGroups = headers;
        LayoutTrace trace;
        const QString folded = pdf_probe::text(simpleList(wares, narrow(settings)));
        const qsizetype first = folded.indexOf("اول"), second = folded.indexOf("دوم"), third = folded.indexOf("سوم");
        ASSERT_TRUE(first >= 0 && second >= 0 && third >= 0) << folded.toStdString();
        EXPECT_TRUE(first < third && third < second) << headers;
        EXPECT_EQ(pdf_probe::hasWords(folded, "الف"), headers);
        // The discounted ware shows its price after the discount.
        EXPECT_TRUE(pdf_probe::numbers(folded).count("150"));

        simpleList(wares, settings, &trace);

        const std::vector<TraceEntry> found = lines(trace);
        // A right-to-left page: every line starts at the right margin (a portrait A4 page, 10-point margins).
        for (const TraceEntry& line : found) EXPECT_NEAR(line.rect.right(), 210 * 72 / 25.4 - 10, 0.01);
        if (headers) {
            // Header, the two boxes of the first group, header, the box of the second.
            ASSERT_EQ(found.size(), 4u);
            EXPECT_NEAR(found[1].rect.width(), 2 * kBoxWidth, 0.01);
            EXPECT_NEAR(found[3].rect.width(), kBoxWidth, 0.01);
        } else {
            // Two boxes fit across a portrait A4 page; the third wraps.
            ASSERT_EQ(found.size(), 2u);
            EXPECT_NEAR(found[0].rect.width(), 2 * kBoxWidth, 0.01);
        }
    }
}

TEST(SimpleList, LandscapeA3TakesFourBoxesALineAndLongListsGoOnOverPages) {
    model::PrintSettings settings;
    settings.pageSize = "A3";
    settings.pageOrientation = "افقی";
    settings.separateGroups = false;
    LayoutTrace trace;
    const QByteArray pdf = simpleList(fx::wares(300), settings, &trace);
    const std::vector<TraceEntry> found = lines(trace);
    ASSERT_FALSE(found.empty());
    EXPECT_NEAR(found[0].rect.width(), 4 * kBoxWidth, 0.01);
    EXPECT_GT(found.back().page, 0);
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(pdf), "کالای 300"));
}

TEST(SimpleList, NoWaresGivesAPageWithHeaderAndFooterOnly) {
    const QByteArray pdf = simpleList({}, fx::portraitA4());
    EXPECT_EQ(pdf_probe::pageSizes(pdf).size(), 1u);
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(pdf), "فروشگاه تارو"));
}
