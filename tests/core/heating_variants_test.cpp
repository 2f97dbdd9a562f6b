/*
 * Checks the table of heating windows over a water draw schedule in three ways: against a single
 * design computed for the same window, against numbers written out in the tests, and on small
 * hand-made sets of points. Positions count half hours from the start of the period, so 48 ends a
 * 24 h day, and a window whose end is below its start runs across midnight. The helpers at the top
 * turn one set of settings into the inputs of each calculation path, so that their results can be
 * compared window by window. The later tests cover the choice among windows, the chart axes and
 * typed lengths.
 */
#include "core/axis_step.h"
#include "core/heating_variants.h"

#include "core/design.h"
#include "core/number_format.h"
#include "design_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace termiva {
namespace {

using testing_support::checkedNavrh;
using testing_support::HeaterSettings;
using testing_support::presetSchedule;

// One input for the comparison, kept as the texts a user would enter. Inside this unnamed
// namespace the plain name hides the library's type of the same name, so code that needs the
// library's one has to write termiva::Design.
struct Design {
    std::string name;
    Schedule schedule;
    Navrh navrh;  // what the schedule window leaves: pridanKonec
    HeaterSettings settings;
};

HeaterTexts textsOf(const HeaterSettings& settings)
{
    // Positional, so the order matters: it is the order in which the window test fills its braces
    // for checkParameters, with the window's start and end last. They stay blank because the
    // window is what gets varied.
    return {settings.losses, settings.outlet, settings.cold, settings.totalVolume, "", ""};
}

Design presetDesign(int number, const std::string& periodEnd)
{
    // The total volume is taken from the curve itself, so it agrees with the schedule made from
    // the same number; the other settings keep their defaults.
    return {"předvolba " + std::to_string(number) + " do " + periodEnd, presetSchedule(number, periodEnd), {},
            {.totalVolume = std::to_string(presetCurve(number).total)}};
}

// Entered times with quarters, a gap filled with zero and the appended
// interval up to the period end; losses and temperatures off their defaults.
Design handDesign(const std::string& periodEnd)
{
    // The two empty braces for schedule and navrh are filled below; the last one, for the
    // settings, is replaced as a whole.
    Design design{"ruční rozpis do " + periodEnd, {}, {}, {}};
    design.schedule.periodEnd = periodEnd;
    // Quarter-hour times such as 02,25 fall between the half-hour positions, so windows begin and
    // end inside an interval. The last interval follows periodEnd and so keeps the schedule
    // without a gap for each period tried.
    design.schedule.intervals = {{"00,00", "01,50", "40"},
                                 {"01,50", "02,25", "300"},
                                 {"02,25", "05,75", "25"},
                                 {"05,75", periodEnd, "0"}};
    design.navrh.pridanKonec = true;
    // 365 is the sum of the interval volumes, 40 + 300 + 25 + 0; change one and the other has to
    // follow.
    design.settings = {.totalVolume = "365", .losses = "120", .outlet = "60", .cold = "8"};
    return design;
}

// The design as computeDesign takes it, heated in one block across midnight.
termiva::Design inOneBlock(const Design& design, HeatingBlock block)
{
    // The other way to state a design: numbers and a list of blocks instead of texts with a start
    // and an end. The total volume is not carried over, and fields not set here keep their
    // defaults.
    termiva::Design whole;
    whole.schedule = design.schedule;
    whole.pridanKonec = design.navrh.pridanKonec;
    // std::stoi reads whole numbers and would stop at a comma, so a setting like "7,5" would be
    // cut to 7 here without an error. Keep the settings of the designs whole.
    whole.losses = std::stoi(design.settings.losses);
    whole.outlet = std::stoi(design.settings.outlet);
    whole.cold = std::stoi(design.settings.cold);
    // A single block whose end is below its start stands for the whole window across midnight; it
    // is not split into an evening part and a morning part.
    whole.heatingBlocks = {block};
    return whole;
}

// The central check: the variants are computed for a whole period at once, and each one has to
// give the same texts as a design worked out for that window alone. A shortcut in the shared
// calculation that shifts even the last shown digit fails here.
TEST(HeatingVariants, EveryWindowEqualsTheSingleDesignForIt)
{
    std::vector<Design> designs;
    // Three periods, because the list of windows changes its shape with them: only the 24 h day
    // has windows across midnight, while shorter and longer periods end at their last position.
    for (const std::string periodEnd : {"08,0", "24,0", "48,0"}) {
        for (int number = 1; number <= presetCurveCount; ++number)
            designs.push_back(presetDesign(number, periodEnd));
        designs.push_back(handDesign(periodEnd));
    }
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        const auto variants = computeHeatingVariants(design.schedule, design.navrh, textsOf(design.settings));
        ASSERT_TRUE(variants) << variants.problem().message;
        // The last position is the period's length in half hours, so a window may end on it but
        // not start on it.
        const int last = variants->lastPosition;
        // By start, then by length: a start's windows across midnight (a
        // day of 24 h only) after those that end on its day.
        std::vector<HeatingBlock> windows;
        // The expected list is built apart from the code under test and in the same order, so
        // position i can be compared with position i. With 48 positions a start has 48 - start
        // windows on its day: 48 from midnight, one from 23,5.
        for (int start = 0; start < last; ++start) {
            for (int end = start + 1; end <= last; ++end)
                windows.push_back({start, end});
            // Ends run from 1 to start - 1. An end of 0 is left out because that window is already
            // listed as ending at 48, and an end equal to the start is not listed either. Start 44
            // thus adds the ends 1 to 43.
            for (int end = 1; last == dayHalfHours && end < start; ++end)
                windows.push_back({start, end});
        }
        // Has to come before the loop, which indexes the variants by the expected list; ASSERT
        // leaves the test at once when the sizes differ.
        ASSERT_EQ(variants->variants.size(), windows.size());
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const auto [start, end] = windows[i];
            const HeatingVariant& variant = variants->variants[i];
            ASSERT_EQ(variant.startPosition, start);
            ASSERT_EQ(variant.endPosition, end);
            ASSERT_EQ(variant.acrossMidnight, end < start);
            // Windows across midnight are checked through computeDesign, which takes a heating
            // block; the others go through the texts for start and end further down. The branch
            // ends with continue so that a window is compared by one path.
            if (variant.acrossMidnight) {
                const HeatingBlock block{start, end};
                SCOPED_TRACE(heatingBlockText(block));
                // Compared with a full computation for each window, so the 1081 windows across
                // midnight of a 24 h day cost as many designs for each schedule.
                const auto single = computeDesign(inOneBlock(design, block));
                ASSERT_TRUE(single) << single.problem().message;
                ASSERT_EQ(variant.windowText(), heatingBlockText(block));
                // The length has no counterpart in the single design, so it is derived from the
                // block: 22,0 to 06,0 is 16 half hours, or 80 tenths, shown as "8,0".
                ASSERT_EQ(variant.lengthText(), tenthsText(halfHoursInTenths(block.lengthHalfHours())));
                ASSERT_EQ(variant.energyText(), single->sizing.energyText);
                ASSERT_EQ(variant.volumeText(), single->sizing.volumeText);
                ASSERT_EQ(variant.powerText(), single->sizing.powerText);
                ASSERT_EQ(variant.objemZasobniku, single->sizing.objemZasobniku);
                continue;
            }
            // The heater window's bars as the command line would type them.
            HeaterSettings settings = design.settings;
            // One position is half an hour, 5000 in raw Fixed4 units: position 29 becomes raw
            // 145000 and the text "14,5". Both ends are exact, so no rounding enters the
            // comparison.
            settings.heatStart = formatPattern(Fixed4::fromRaw(start * Fixed4::scale / 2), patterns::halfHour);
            settings.heatEnd = formatPattern(Fixed4::fromRaw(end * Fixed4::scale / 2), patterns::halfHour);
            SCOPED_TRACE(settings.heatStart + " až " + settings.heatEnd);
            // A fresh copy for each window: checkParameters puts the checked settings into it and
            // calculateResult reads them from there, so nothing of one window is carried into the
            // next.
            Navrh navrh = design.navrh;
            // It returns the problem, if there is one, so an empty result means that the texts
            // were accepted. It has to run before calculateResult, which gets the settings through
            // navrh only.
            ASSERT_FALSE(checkParameters(navrh, {settings.losses, settings.outlet, settings.cold,
                                                 settings.totalVolume, settings.heatStart, settings.heatEnd}));
            const auto single = calculateResult(design.schedule, navrh);
            ASSERT_TRUE(single) << single.problem().message;
            ASSERT_EQ(variant.startText(), settings.heatStart);
            ASSERT_EQ(variant.endText(), settings.heatEnd);
            ASSERT_EQ(variant.energyText(), single->sizing.energyText);
            ASSERT_EQ(variant.volumeText(), single->sizing.volumeText);
            ASSERT_EQ(variant.powerText(), single->sizing.powerText);
            ASSERT_EQ(variant.objemZasobniku, single->sizing.objemZasobniku);
        }
    }
}

// Fixed figures for one known window. The comparison above would still pass if both paths went
// wrong in the same way; these numbers would not.
TEST(HeatingVariants, WholeDayOfCurveOne)
{
    const auto variants = computeHeatingVariants(presetSchedule(1), {}, textsOf({}));
    ASSERT_TRUE(variants);
    // Looked up by its positions rather than by its index, so the test does not depend on the
    // order of the list.
    const auto whole = std::find_if(variants->variants.begin(), variants->variants.end(),
                                    [](const HeatingVariant& v) { return v.startPosition == 0 && v.endPosition == 48; });
    // Guards the dereferences below: without the window, whole is the end iterator.
    ASSERT_NE(whole, variants->variants.end());
    EXPECT_EQ(whole->startText(), "00,0");
    EXPECT_EQ(whole->endText(), "24,0");
    EXPECT_EQ(whole->lengthText(), "24,0");
    EXPECT_EQ(whole->energyText(), "E = 356,5kWh");
    EXPECT_EQ(whole->volumeText(), "6812,5  l");
    EXPECT_EQ(whole->powerText(), "31,1 kW");
    // The tenths have to be the rounded number the text shows, not the exact value: 31,1 kW goes
    // with 311. Comparing variants by them makes two windows with the same texts equal.
    EXPECT_EQ(whole->energyTenths, 3565);
    EXPECT_EQ(whole->volumeTenths, 68125);
    EXPECT_EQ(whole->powerTenths, 311);
    // The lowest power of all, so nothing can beat it on both.
    EXPECT_TRUE(whole->onFront);
}

// The smallest period that holds a window: one position, so start 0 and end 1 are the only pair.
// With no rival it has to be on the front.
TEST(HeatingVariants, PeriodOfHalfAnHourHasOneWindow)
{
    Schedule schedule;
    schedule.periodEnd = "00,5";
    schedule.intervals = {{"00,00", "00,50", "100"}};
    const auto variants = computeHeatingVariants(schedule, {}, textsOf({.totalVolume = "100"}));
    ASSERT_TRUE(variants) << variants.problem().message;
    ASSERT_EQ(variants->variants.size(), 1u);
    EXPECT_EQ(variants->variants[0].startText(), "00,0");
    EXPECT_EQ(variants->variants[0].endText(), "00,5");
    EXPECT_TRUE(variants->variants[0].onFront);
}

TEST(HeatingVariants, ProblemsInsteadOfWindows)
{
    // Keeps the intervals of the preset and sets only the period to zero, so that the period is
    // the one thing changed.
    Schedule empty = presetSchedule(1);
    empty.periodEnd = "00,0";
    // The cases fix which message comes back. Equal temperatures, 55 and 55, are refused just as a
    // cold side of 60 over an outlet of 45, since without a difference there is nothing to heat.
    struct Case {
        const char* name;
        Schedule schedule;
        HeaterSettings settings;
        std::string message;
    } cases[] = {
        {"studená teplejší", presetSchedule(1), {.outlet = "45", .cold = "60"},
         std::string(messages::coldNotColderThanOutlet)},
        {"studená stejná", presetSchedule(1), {.outlet = "55", .cold = "55"},
         std::string(messages::coldNotColderThanOutlet)},
        {"perioda nulová", empty, {}, "Perioda odběru vody má nulovou délku, nevejde se do ní žádné okno ohřevu."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto variants = computeHeatingVariants(c.schedule, {}, textsOf(c.settings));
        // A refused input gives a problem, not a list without windows, so a caller has to test the
        // result before reading it.
        ASSERT_FALSE(variants);
        EXPECT_EQ(variants.problem().message, c.message);
    }
}

TEST(HeatingVariants, ZeroTotalHeatGivesZerosEverywhere)
{
    Schedule schedule;
    // Short forms of the times and a volume of zero: the schedule covers the day and is valid, it
    // only draws nothing. Zero heat is thus a result with a flag, not a problem.
    schedule.intervals = {{"0", "24", "0"}};
    const auto variants = computeHeatingVariants(schedule, {}, textsOf({.totalVolume = "0"}));
    ASSERT_TRUE(variants) << variants.problem().message;
    EXPECT_TRUE(variants->zeroTotalHeat);
    for (const HeatingVariant& variant : variants->variants) {
        ASSERT_EQ(variant.volumeText(), "0,0  l");
        ASSERT_EQ(variant.powerText(), "0,0 kW");
        ASSERT_TRUE(variant.onFront);  // none is better than another
    }
}

// Curve 1 as the calculator and the page vary it: across midnight only over
// a day of 24 h.
TEST(HeatingVariants, WindowsAcrossMidnightByPeriod)
{
    // The counts follow from the number of positions n. On the day there are n(n + 1) / 2 windows:
    // 300 for 24, 1176 for 48 and 4656 for 96. A 24 h day adds 46 * 47 / 2 = 1081 across midnight,
    // 2257 in total.
    struct Case {
        const char* periodEnd;
        std::size_t windows;
        std::size_t acrossMidnight;
    } cases[] = {{"12,0", 300, 0}, {"24,0", 2257, 1081}, {"48,0", 4656, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.periodEnd);
        // The qualified name picks the library's function; the plain one is the test fixture's and
        // yields a bare schedule. This one also tells whether the end was appended, and that has
        // to be copied into the design.
        const PresetSchedule preset = termiva::presetSchedule(1, c.periodEnd);
        termiva::Design design;
        design.schedule = preset.schedule;
        design.pridanKonec = preset.pridanKonec;
        const auto variants = computeDesignVariants(design);
        ASSERT_TRUE(variants) << variants.problem().message;
        const auto& all = variants->variants;
        EXPECT_EQ(all.size(), c.windows);
        // count_if returns a signed difference; the cast lets it be compared with the unsigned
        // sizes.
        const auto count = [&](auto which) {
            return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), which));
        };
        EXPECT_EQ(count([](const HeatingVariant& v) { return v.acrossMidnight; }), c.acrossMidnight);
        if (c.acrossMidnight == 0)
            continue;
        // Position 44 is 22,0 and position 12 is 06,0 on the next day, so the length is 12 + 48 -
        // 44 = 16 half hours.
        const auto night = std::find_if(all.begin(), all.end(), [](const HeatingVariant& v) {
            return v.startPosition == 44 && v.endPosition == 12;
        });
        ASSERT_NE(night, all.end());
        EXPECT_TRUE(night->acrossMidnight);
        EXPECT_EQ(night->windowText(), "22,0–06,0");
        EXPECT_EQ(night->lengthPositions(), 16);
        EXPECT_EQ(night->lengthText(), "8,0");
        EXPECT_EQ(night->energyText(), "E = 645,5kWh");
        EXPECT_EQ(night->volumeText(), "12333,4  l");
        EXPECT_EQ(night->powerText(), "93,2 kW");

        // Eight hours: an afternoon window needs the least; of those across
        // midnight the one that ends soonest after it.
        const auto best = bestStartForLength(all, 16);
        ASSERT_TRUE(best);
        EXPECT_EQ(all[*best].windowText(), "14,5–22,5");
        EXPECT_EQ(all[*best].volumeText(), "4145,9  l");
        // With true the search keeps to windows across midnight. The result is an index into the
        // full list in both searches, so it can be used on all directly.
        const auto bestAcross = bestStartForLength(all, 16, true);
        ASSERT_TRUE(bestAcross);
        EXPECT_EQ(all[*bestAcross].windowText(), "16,5–00,5");
        EXPECT_EQ(all[*bestAcross].volumeText(), "6625,0  l");
        // One window for each start: starts 0 to 32 end on their day, 33 windows, and starts 33 to
        // 47 end after midnight, 15 more.
        EXPECT_EQ(count([](const HeatingVariant& v) { return v.lengthPositions() == 16; }), 48u);
    }
}

// Builds a window from only what the front and the search look at. Volume and power are free to
// disagree with the positions, and acrossMidnight stays at its default even when the end is below
// the start.
HeatingVariant point(int start, int end, std::int64_t volumeTenths, std::int64_t powerTenths)
{
    HeatingVariant variant;
    variant.startPosition = start;
    variant.endPosition = end;
    variant.volumeTenths = volumeTenths;
    variant.powerTenths = powerTenths;
    return variant;
}

// A window leaves the front when another is no worse in both power and volume and better in at
// least one. Equal windows do not push each other out, which is why both of the tied ones are
// expected to stay.
TEST(HeatingVariants, FrontOfAHandCheckedSet)
{
    struct Case {
        HeatingVariant variant;
        bool onFront;
    } cases[] = {
        {point(0, 1, 600, 50), true},     // least power
        {point(0, 2, 500, 100), true},    // more power, less volume
        {point(0, 3, 300, 200), true},    // ties with the next: both stand
        {point(1, 2, 300, 200), true},
        {point(1, 3, 400, 200), false},   // same power, more volume
        {point(1, 4, 300, 300), false},   // same volume, more power
        {point(2, 3, 100, 400), true},
        {point(2, 4, 100, 500), false},   // same volume, more power
        {point(3, 4, 700, 40), true},     // least power of all
        {point(3, 5, 650, 60), false},    // beaten by 600 at 50
        {point(4, 5, 0, 900), true},      // no volume at all
    };
    std::vector<HeatingVariant> variants;
    for (const Case& c : cases)
        variants.push_back(c.variant);
    // Marks in place and keeps the order, so variants[i] still belongs to cases[i] below.
    markFront(variants);
    for (std::size_t i = 0; i < variants.size(); ++i)
        EXPECT_EQ(variants[i].onFront, cases[i].onFront) << "window " << i;
    // The line from the least power on; the tie at 300 l and 20 kW drawn once.
    EXPECT_EQ(frontByPower(variants), (std::vector<std::size_t>{8, 0, 1, 2, 6, 10}));
}

// The result is an index into the list given, not a start position: the window 4 to 20 is reported
// as 1. A length that no window has gives nullopt.
TEST(HeatingVariants, BestStartForALength)
{
    const std::vector<HeatingVariant> variants = {
        point(0, 16, 900, 100), point(4, 20, 700, 100), point(6, 22, 700, 100),
        point(8, 24, 800, 100), point(0, 8, 100, 200),
    };
    EXPECT_EQ(bestStartForLength(variants, 16), 1u);  // least volume, the earlier of two
    EXPECT_EQ(bestStartForLength(variants, 8), 4u);
    EXPECT_EQ(bestStartForLength(variants, 3), std::nullopt);
    EXPECT_EQ(bestStartForLength(variants, 16, true), std::nullopt);

    // Across midnight: 22,0–06,0 is 16 half hours long, and beats the day's.
    std::vector<HeatingVariant> withNight = variants;
    // These two land at indexes 5 and 6, after the five windows of the day; the expected numbers
    // below rely on that.
    withNight.push_back(point(44, 12, 600, 100));
    withNight.push_back(point(46, 14, 750, 100));
    // point() does not set the flag, so the windows across midnight have to be marked here before
    // they can be found as such.
    for (std::size_t i = variants.size(); i < withNight.size(); ++i)
        withNight[i].acrossMidnight = true;
    EXPECT_EQ(bestStartForLength(withNight, 16), 5u);
    EXPECT_EQ(bestStartForLength(withNight, 16, true), 5u);
    // With 800 the first night window loses to the day's 700 and also to the other night window's
    // 750, so the two searches now give different answers.
    withNight[5].volumeTenths = 800;  // now the day's 700 wins, the night's best is the other
    EXPECT_EQ(bestStartForLength(withNight, 16), 1u);
    EXPECT_EQ(bestStartForLength(withNight, 16, true), 6u);
}

}  // namespace
}  // namespace termiva

namespace termiva {
namespace {

// The second argument is the number of steps aimed at. 6812,5 over five is 1362,5, which goes up
// to the round 2000; 100 gives exactly 20 and stays. A maximum of zero yields 1, so an axis still
// has a length.
TEST(HeatingVariants, AxisSteps)
{
    const std::pair<double, double> cases[] = {{6812.5, 2000}, {31.1, 10}, {100, 20}, {0.3, 0.1}, {0, 1}, {1e6, 200000}};
    for (const auto& [max, step] : cases)
        EXPECT_DOUBLE_EQ(axisStep(max, 5), step) << max;
}

TEST(HeatingVariants, LogAxes)
{
    // The ends move outwards to the nearest of 1, 2 or 5 times a power of ten: 31,1 goes down to
    // 20 and 1491,5 up to 2000. The ticks are those same numbers in between.
    const auto axis = logAxis(31.1, 1491.5);
    ASSERT_TRUE(axis);
    EXPECT_DOUBLE_EQ(axis->low, 20);
    EXPECT_DOUBLE_EQ(axis->high, 2000);
    const std::vector<double> ticks = {20, 50, 100, 200, 500, 1000, 2000};
    ASSERT_EQ(axis->ticks.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_DOUBLE_EQ(axis->ticks[i], ticks[i]);

    // 50 is itself such a number, so low and high would coincide and the span be zero; the high
    // end moves on to 100.
    const auto one = logAxis(50, 50);  // a single power still spans a step
    ASSERT_TRUE(one);
    EXPECT_DOUBLE_EQ(one->low, 50);
    EXPECT_DOUBLE_EQ(one->high, 100);
    EXPECT_DOUBLE_EQ(logAxis(0.3, 0.3)->low, 0.2);
    EXPECT_FALSE(logAxis(0, 10));  // zero power has no place on it
}

// A fraction is the place along an axis, from 0 at its start to 1 at its end. Values go in as kW
// and litres, whereas the points hold tenths: 311 is 31,1 kW.
TEST(HeatingVariants, ChartScales)
{
    // Powers 31,1 to 1491,5 kW on a logarithmic axis, volumes up to 6812,5 l.
    const VariantsScale scale = variantsScale({point(0, 48, 68125, 311), point(0, 1, 14151, 14915)});
    ASSERT_TRUE(scale.powerLog);
    EXPECT_DOUBLE_EQ(scale.powerFraction(20), 0);
    EXPECT_DOUBLE_EQ(scale.powerFraction(2000), 1);
    // 200 is one of the two decades between 20 and 2000, hence the middle. Logarithms round, so
    // this one is compared with a tolerance.
    EXPECT_NEAR(scale.powerFraction(200), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(scale.maxVolume, 8000);
    EXPECT_DOUBLE_EQ(scale.volumeFraction(6000), 0.75);
    EXPECT_EQ(scale.volumeTicks(), (std::vector<double>{0, 2000, 4000, 6000, 8000}));
    EXPECT_EQ(scale.powerTicks(), scale.powerLog->ticks);

    // No heat: a linear axis from 0 with one step, never a division by zero.
    const VariantsScale none = variantsScale({point(0, 48, 0, 0)});
    EXPECT_FALSE(none.powerLog);
    EXPECT_DOUBLE_EQ(none.powerFraction(0), 0);
    EXPECT_DOUBLE_EQ(none.volumeFraction(0), 0);
    EXPECT_EQ(none.powerTicks(), (std::vector<double>{0, 1}));
}

// Text in hours becomes a count of half hours: 8.5 gives 17. A comma or a point and spaces around
// are accepted; zero, a negative length and quarters such as 8,25 are not.
TEST(HeatingVariants, TypedLengths)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"8", 16}, {"8,0", 16}, {" 8.5 ", 17}, {"0,5", 1}, {"48", 96},
        {"0", std::nullopt}, {"-2", std::nullopt}, {"8,25", std::nullopt}, {"osm", std::nullopt}, {"", std::nullopt},
        {"99999", std::nullopt},
    };
    for (const auto& [text, halfHours] : cases)
        EXPECT_EQ(parseLengthText(text), halfHours) << text;
}

}  // namespace
}  // namespace termiva
