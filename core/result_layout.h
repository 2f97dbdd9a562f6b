#pragma once

// Where the result window puts its table, in twips of its inner area. The
// window was drawn for 15 table rows; a longer table (a full schedule cut at
// the heating start and end has up to 19 rows) goes on downward in the
// spacing of its last rows, and the window grows to hold it.
namespace termiva::result_layout {

inline constexpr int drawnRows = 15;            // rows the window's layout has
inline constexpr int drawnClientHeight = 8805;  // height of the inner area as drawn
inline constexpr int rowHeight = 255;

// Top of table row r (1-based): 4680 for row 1, 240 apart to row 13, then
// 7920 and 8280 for rows 14 and 15, and 360 apart from there on.
int tableRowTop(int row);

// Height of the inner area that shows the given number of table rows: the
// drawn height, or taller so that the last row keeps the drawn bottom margin.
int clientHeight(int rows);

}  // namespace termiva::result_layout
