/*
 * Checks the coordinates of the result table's rows and block headings as plain numbers, with no
 * window opened. The first block is pinned to exact positions, while the rows after it are checked
 * by relation: level with the first block, to its right and clear of the labels beyond.
 */
#include "core/result_layout.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

using namespace result_layout;

TEST(ResultLayout, TableRowsStandWhereTheWindowWasDrawn)
{
    // The rows are not evenly spaced. Rows 1 to 13 fit a pitch of 240 (4680 + 12 * 240 = 7560),
    // but rows 14 and 15 each stand 360 below the one before, so a single pitch for the whole
    // table fails here.
    EXPECT_EQ(tableRow(1).top, 4680);
    EXPECT_EQ(tableRow(2).top, 4920);
    EXPECT_EQ(tableRow(13).top, 7560);
    EXPECT_EQ(tableRow(14).top, 7920);
    EXPECT_EQ(tableRow(15).top, 8280);
    for (int r = 1; r <= drawnRows; ++r) {
        EXPECT_EQ(tableRow(r).start.left, 720);
        EXPECT_EQ(tableRow(r).end.left, 1320);
        EXPECT_EQ(tableRow(r).volume.left, 2160);
        EXPECT_EQ(tableRow(r).volume.width, 1455);
    }
}

TEST(ResultLayout, LongerTablesGoOnInASecondBlockBesideTheFirst)
{
    const BlockHeading first = blockHeading(0);
    const BlockHeading second = blockHeading(1);
    EXPECT_GT(second.ruleFrom, first.ruleTo);  // two rules, not one run together
    EXPECT_LT(second.ruleTo, 6720);            // clear of "Objem"
    for (int r = 16; r <= 30; ++r) {
        const RowPlace row = tableRow(r);
        EXPECT_EQ(row.top, tableRow(r - drawnRows).top) << r;
        EXPECT_GT(row.start.left, first.ruleTo) << r;
        // The start column may overlap the end column by up to 15, but the end column must stop at
        // the volume's left edge.
        EXPECT_LE(row.start.left + row.start.width, row.end.left + 15) << r;
        EXPECT_LE(row.end.left + row.end.width, row.volume.left) << r;
        // Clear of "Objem" (6720) and of the storage volume's label (6600).
        EXPECT_LE(row.volume.left + row.volume.width, 6600) << r;
        EXPECT_LE(row.top + rowHeight, drawnClientHeight) << r;
    }
    // The headings stand over their columns.
    const RowPlace row = tableRow(16);
    EXPECT_EQ(second.times.left, row.start.left);
    EXPECT_NEAR(second.volume.left + second.volume.width / 2, row.volume.left + row.volume.width / 2, 60);
}

}  // namespace
}  // namespace termiva
