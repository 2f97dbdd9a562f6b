#pragma once

// Where the result window puts its table, in twips of its inner area. The
// window was drawn for 15 table rows one below the other; a longer table (a
// full schedule cut at the heating start and end has up to 19 rows) goes on
// in a second block of columns to the right of the first, under headings of
// its own, so the window keeps its drawn size and stays on a small screen.
namespace termiva::result_layout {

inline constexpr int drawnRows = 15;            // rows of the first block, as the window was drawn
inline constexpr int drawnClientHeight = 8805;  // height of the inner area
inline constexpr int rowHeight = 255;

struct Cell {
    int left = 0;
    int width = 0;
};

// One table row: its top and the places of its start, end and volume.
struct RowPlace {
    int top = 0;
    Cell start;
    Cell end;
    Cell volume;
};

// The headings and the rule above a block of rows.
struct BlockHeading {
    Cell times;   // "časový interval"
    Cell volume;  // "objem   (l)"
    int top = 0;
    int ruleFrom = 0;
    int ruleTo = 0;
    int ruleY = 0;
};

// Row r (1-based). Rows 1 to 15 stand as drawn: tops 4680, 240 apart to row
// 13, then 7920 and 8280. Rows 16 on stand in the second block, level with
// rows 1, 2, ... of the first.
RowPlace tableRow(int row);

// Block 0 is the first, as drawn; block 1 the second, used from row 16.
BlockHeading blockHeading(int block);

}  // namespace termiva::result_layout
