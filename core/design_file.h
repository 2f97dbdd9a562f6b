#pragma once

#include "design.h"
#include "outcome.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace termiva {

// A design file keeps a whole design (design.h), so that opening a saved
// design shows the same table, chart and results.
//
// The file is UTF-8 text, one item a line:
//
//   termiva-navrh 1
//   konec periody: 24,0
//   krok: 0,500
//   studená voda: 10
//   výstupní voda: 55
//   ztráty: 50
//   začátek ohřevu: 00,00
//   konec ohřevu: 24,0
//   rozpis:
//   0;5;0
//   5;17;1000
//   21,25;24,0;0;doplněno
//
// "#" starts a comment, blank lines are ignored, the keys may come in any
// order before "rozpis:". The last row may carry "doplněno": the interval of
// no draw up to the period end that closing the schedule appends.
//
// A design heated in tariff blocks has the header "termiva-navrh 2" and one
// more line, the blocks as the heater window names them:
//
//   ohřev v blocích: 22,0–06,0; 13,0–15,0
//
// ("22-6; 13-15" reads as well). The heating start and end lines stay: they
// are the window the heater window's bars return to. A design with the one
// window is written as version 1, so that earlier builds open it; a
// version-1 file with the blocks line is read all the same.
inline constexpr int designFormatVersion = 1;
inline constexpr int designBlocksFormatVersion = 2;
inline constexpr std::string_view designFileExtension = ".tuv";
inline constexpr std::string_view designMimeType = "application/x-termiva-navrh";

// Sixteen rows and their comments take a few kilobytes; reading stops here,
// so that a wrong file of gigabytes costs nothing.
inline constexpr std::size_t maxDesignFileBytes = 64 * 1024;

// The file's text. The design is checked first as reading would check it, so
// that nothing is written which could not be opened again.
Outcome<std::string> writeDesignText(const Design& design);

// Reads and checks a file's text. A problem names the line, in Czech:
// "řádek 7: konec 4 je dřív než začátek 5".
Outcome<Design> readDesignText(std::string_view text);

// The same from a file on disk ("-" is standard input); a problem starts
// with the file's name.
Outcome<Design> readDesignFile(const std::string& path);

}  // namespace termiva
