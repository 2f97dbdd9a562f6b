#include "result_layout.h"

namespace termiva::result_layout {
namespace {

constexpr int lastDrawnTop = 8280;  // row 15
constexpr int bottomMargin = drawnClientHeight - lastDrawnTop - rowHeight;

}  // namespace

int tableRowTop(int row)
{
    if (row <= 13)
        return 4680 + 240 * (row - 1);
    if (row == 14)
        return 7920;
    return lastDrawnTop + 360 * (row - drawnRows);
}

int clientHeight(int rows)
{
    if (rows <= drawnRows)
        return drawnClientHeight;
    return tableRowTop(rows) + rowHeight + bottomMargin;
}

}  // namespace termiva::result_layout
