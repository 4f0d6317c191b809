/*
 * Checks the list operations behind the picture holders as a table: each row holds a computed
 * ImagesChange and the one expected, and a single parameterised test compares them. Fields left
 * out of an expected row keep their defaults, so a row also proves that nothing else was reported.
 */
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "page_kit/pictures/holders/image_list_tools.h"

using imaging::ImageListTools;
using imaging::ImagesChange;

namespace {

struct ListCase {
    const char* name;
    ImagesChange change;
    ImagesChange expected;
};

class ImageListActions : public ::testing::TestWithParam<ListCase> {};

TEST_P(ImageListActions, ReportWhatTheOwnerKeeps) { EXPECT_EQ(GetParam().change, GetParam().expected); }

const QStringList abc{"A", "B", "C"};

// After a removal the first remaining picture becomes main: B leaves A, B, C and A takes over,
// while A leaves B in charge. Removing A from A, B, A drops one copy, but editing B in B, A, B
// replaces both. An edit that returns the same path must leave deletedImagePath unset, or the
// owner would delete a file still in its list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageListActions,
    ::testing::Values(
        ListCase{"make_main", ImageListTools::makeMain("C"), {.newMainImagePath = "C"}},
        ListCase{"tap_main_again", ImageListTools::makeMain("B"), {.newMainImagePath = "B"}},
        ListCase{"add_to_empty", ImageListTools::add({}, "P"), {.newMainImagePath = "P", .newImageList = QStringList{"P"}}},
        ListCase{"add_second", ImageListTools::add({"A"}, "P"),
                 {.newMainImagePath = "P", .newImageList = QStringList{"A", "P"}}},
        ListCase{"delete_middle_main", ImageListTools::remove(abc, "B"),
                 {.newMainImagePath = "A", .newImageList = QStringList{"A", "C"}, .deletedImagePath = "B"}},
        ListCase{"delete_first_main", ImageListTools::remove(abc, "A"),
                 {.newMainImagePath = "B", .newImageList = QStringList{"B", "C"}, .deletedImagePath = "A"}},
        ListCase{"delete_only_picture", ImageListTools::remove({"A"}, "A"),
                 {.newMainImagePath = std::nullopt, .newImageList = QStringList{}, .deletedImagePath = "A"}},
        ListCase{"delete_removes_first_copy_only", ImageListTools::remove({"A", "B", "A"}, "A"),
                 {.newMainImagePath = "B", .newImageList = QStringList{"B", "A"}, .deletedImagePath = "A"}},
        ListCase{"edit_main", ImageListTools::edit(abc, "B", "E"),
                 {.newMainImagePath = "E", .newImageList = QStringList{"A", "E", "C"}, .deletedImagePath = "B"}},
        ListCase{"edit_replaces_every_copy", ImageListTools::edit({"B", "A", "B"}, "B", "E"),
                 {.newMainImagePath = "E", .newImageList = QStringList{"E", "A", "E"}, .deletedImagePath = "B"}},
        ListCase{"edit_in_place_deletes_nothing", ImageListTools::edit(abc, "B", "B"),
                 {.newMainImagePath = "B", .newImageList = abc, .deletedImagePath = std::nullopt}}),
    case_names::ByName());

}  // namespace
