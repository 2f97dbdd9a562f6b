#include "core/result_layout.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

using namespace result_layout;

TEST(ResultLayout, TableRowsStandWhereTheWindowWasDrawn)
{
    EXPECT_EQ(tableRowTop(1), 4680);
    EXPECT_EQ(tableRowTop(2), 4920);
    EXPECT_EQ(tableRowTop(13), 7560);
    EXPECT_EQ(tableRowTop(14), 7920);
    EXPECT_EQ(tableRowTop(15), 8280);
}

TEST(ResultLayout, LongerTablesGoOnDownward)
{
    EXPECT_EQ(tableRowTop(16), 8640);
    EXPECT_EQ(tableRowTop(19), 9720);
    // The added rows keep the spacing of rows 14 and 15.
    for (int r = 16; r <= 19; ++r)
        EXPECT_EQ(tableRowTop(r) - tableRowTop(r - 1), 360) << r;
}

TEST(ResultLayout, WindowGrowsOnlyForRowsBeyondTheDrawnOnes)
{
    EXPECT_EQ(clientHeight(1), 8805);
    EXPECT_EQ(clientHeight(15), 8805);
    // Row 16 keeps the 270 twips below it that row 15 has.
    EXPECT_EQ(clientHeight(16), 8640 + 255 + 270);
    EXPECT_EQ(clientHeight(19), 9720 + 255 + 270);
}

}  // namespace
}  // namespace termiva
