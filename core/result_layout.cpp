#include "result_layout.h"

namespace termiva::result_layout {
namespace {

// The second block sits between the first and "Objem" at 6720: its volume
// column is narrower than the first's, which has room to spare.
constexpr int secondBlockLeft = 3960;

}  // namespace

RowPlace tableRow(int row)
{
    if (row > drawnRows) {
        const int top = tableRow(row - drawnRows).top;
        return {top, {secondBlockLeft, 615}, {secondBlockLeft + 600, 615}, {secondBlockLeft + 1440, 1095}};
    }
    int top = 4680 + 240 * (row - 1);
    if (row == 14)
        top = 7920;
    else if (row == 15)
        top = 8280;
    return {top, {720, 615}, {1320, 615}, {2160, 1455}};
}

BlockHeading blockHeading(int block)
{
    if (block == 0)
        return {{720, 1215}, {2520, 855}, 4320, 600, 3720, 4560};
    // Centred over its volume column as the first block's heading is.
    return {{secondBlockLeft, 1215}, {secondBlockLeft + 1560, 855}, 4320, secondBlockLeft - 120, secondBlockLeft + 2640,
            4560};
}

}  // namespace termiva::result_layout
