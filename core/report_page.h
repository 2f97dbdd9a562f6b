#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace termiva {

// A page of the calculation report as plain drawing instructions, in points
// (1/72 inch) from the top-left corner of an A4 portrait page. The layout is
// decided here, without a painter; the program only draws what it is given.
namespace report_page {
inline constexpr double width = 595.28;   // A4, 210 mm
inline constexpr double height = 841.89;  // A4, 297 mm
}  // namespace report_page

// The faces of the report, all Liberation Sans.
enum class TextStyle {
    Title,    // 16 pt bold
    Caption,  // 12 pt bold: the user's caption
    Heading,  // 10,5 pt bold
    Body,     // 9 pt
    Strong,   // 9 pt bold: a result
    Small,    // 7,5 pt: axis values, table, footer
    SmallStrong,  // 7,5 pt bold: table headings
};

struct TextLook {
    double size = 9;  // points
    bool bold = false;
};

TextLook textLook(TextStyle style);

// How wide a text is drawn in a style, in points; the program measures with
// the face it draws, a test with a model of it.
using TextWidth = std::function<double(std::string_view text, TextStyle style)>;

enum class TextAlign { Left, Centre, Right };

struct PagePoint {
    double x = 0;
    double y = 0;
};

// A text on its baseline: x is its left edge, centre or right edge.
struct PageText {
    PagePoint at;
    std::string text;
    TextStyle style = TextStyle::Body;
    TextAlign align = TextAlign::Left;
    bool onWhite = false;  // drawn over a white box, for a text over lines
};

enum class LineStyle {
    Rule,    // thin black rule
    Axis,    // the chart's axes and ticks
    Grid,    // light grey guides of the axis values
    Guide,   // dotted grey: a row's time down to the axis
    Demand,  // the cumulative demand, black and thick
    Supply,  // the raised supply line, purple and thick
    Gap,     // the storage energy E between the two
};

struct PageLine {
    PagePoint from;
    PagePoint to;
    LineStyle style = LineStyle::Rule;
};

struct PagePolyline {
    std::vector<PagePoint> points;
    LineStyle style = LineStyle::Demand;
};

struct ReportPage {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PagePolyline> polylines;
};

// The box a text covers, its left and right edges, from its width.
struct TextSpan {
    double left = 0;
    double right = 0;
};
TextSpan textSpan(const PageText& text, const TextWidth& width);

// The box a text's letters cover, from the top of its capitals to the
// bottom of its descenders.
struct PageBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
PageBox textBox(const PageText& text, const TextWidth& width);

// The text cut to `room` points with "…" where it is cut, at its end or,
// with `keepEnd`, at its start; whole when it fits. The cut is found by
// bisection: a few measurements, however long the text.
std::string elideText(const std::string& text, double room, TextStyle style, const TextWidth& width, bool keepEnd);

// The text in lines of at most `room` points, broken after a space where
// one allows it, inside a word only where the word alone is wider; every
// letter kept. One line when it fits; none for an empty text.
std::vector<std::string> wrapText(const std::string& text, double room, TextStyle style, const TextWidth& width);

// The longest caption a report takes, in letters, wherever it is typed:
// two lines of a page's width, and a name of the file that it proposes
// stays within what file systems take.
inline constexpr std::size_t maxCaptionLength = 200;

// The letters (code points) of a UTF-8 text.
std::size_t letterCount(std::string_view text);

}  // namespace termiva
