// The one check of a whole design: what it refuses, in which words, and
// which fields it marks, so that every way into a design refuses alike.

#include "core/design.h"
#include "core/design_check.h"
#include "core/design_file.h"
#include "core/preset_curves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace termiva {
namespace {

using Kind = DesignField::Kind;

Design presetDesign(int number, const std::string& periodEnd = "24,0")
{
    Design design;
    PresetSchedule preset = presetSchedule(number, periodEnd);
    design.schedule = preset.schedule;
    design.pridanKonec = preset.pridanKonec;
    design.heatEnd = periodEnd;
    return design;
}

// Rows typed by hand: 0–5, 5–17, 17–20, 20–24.
Design handDesign()
{
    Design design;
    design.schedule.intervals = {{"00,00", "05,00", "0"}, {"05,00", "17,00", "1000"}, {"17,00", "20,00", "8000"},
                                 {"20,00", "24,00", "500"}};
    return design;
}

struct RefusedCase {
    const char* name;
    std::function<void(Design&)> change;
    std::string message;
    std::vector<DesignField> fields;
    // The writer gives blocks the whole period as their window when the one
    // beside them is none, as the heater window does with bars left so.
    bool writerMends = false;
};

class RefusedDesign : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDesign, NamesTheFields)
{
    const RefusedCase& c = GetParam();
    Design design = handDesign();
    c.change(design);
    const auto problem = checkDesign(design);
    ASSERT_TRUE(problem) << c.name;
    EXPECT_EQ(problem->message, c.message) << c.name;
    EXPECT_EQ(problem->fields, c.fields) << c.name;
    const auto text = writeDesignText(design);
    if (c.writerMends)
        EXPECT_NE(text.value().find("začátek ohřevu: 00,00\nkonec ohřevu: 24,0\n"), std::string::npos);
    else
        EXPECT_FALSE(text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDesign,
    ::testing::Values(
        RefusedCase{"losses", [](Design& d) { d.losses = 2600; },
                    "Ztráty 2600 % leží mimo rozsah 0 až 2500 %.", {{Kind::Losses, 0}}},
        RefusedCase{"rows past a shorter period",
                    [](Design& d) {
                        d.schedule.periodEnd = "12,0";
                        d.heatEnd = "12,0";
                    },
                    "2. řádek rozpisu končí v 17,00, za koncem periody 12,0 h. Posuňte konec periody, nebo řádky "
                    "zkraťte.",
                    {{Kind::RowEnd, 1}, {Kind::PeriodEnd, 0}}},
        RefusedCase{"rows that do not follow", [](Design& d) { d.schedule.intervals[2].start = "18,00"; },
                    "3. řádek rozpisu začíná v 18,00, ale předchozí řádek končí v 17,00: řádky musí navazovat.",
                    {{Kind::RowEnd, 1}, {Kind::RowStart, 2}}},
        RefusedCase{"a volume no whole number", [](Design& d) { d.schedule.intervals[1].volume = "10,5"; },
                    "2. řádek rozpisu nemá objem v celých litrech (10,5).", {{Kind::RowVolume, 1}}},
        RefusedCase{"a block of no length across midnight", [](Design& d) { d.heatingBlocks = {{48, 0}, {12, 20}}; },
                    "Blok ohřevu 24,0–00,0 nemá žádnou délku: začátek a konec jsou stejné.",
                    {{Kind::BlockStart, 0}, {Kind::BlockEnd, 0}}},
        RefusedCase{"overlapping blocks", [](Design& d) { d.heatingBlocks = {{44, 12}, {10, 14}}; },
                    "Bloky ohřevu 22,0–06,0 a 05,0–07,0 se překrývají.",
                    {{Kind::BlockStart, 0}, {Kind::BlockEnd, 0}, {Kind::BlockStart, 1}, {Kind::BlockEnd, 1}}},
        RefusedCase{"a window to go back to that ends before it starts",
                    [](Design& d) {
                        d.heatingBlocks = {{44, 12}};
                        d.heatStart = "20,0";
                        d.heatEnd = "06,0";
                    },
                    "Okno ohřevu 20,0 až 06,0 h, ke kterému se vrací „Jedno okno“, začíná až po svém konci.",
                    {{Kind::HeatStart, 0}, {Kind::HeatEnd, 0}},
                    true},
        RefusedCase{"a heating time off the half hours", [](Design& d) { d.heatStart = "06,25"; },
                    "Začátek ohřevu 06,25 h neleží na celé ani půl hodině v periodě 00,00 až 24 h.",
                    {{Kind::HeatStart, 0}}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return "case" + std::to_string(info.index); });

TEST(DesignCheck, PassesWhatEveryWayIntoADesignGives)
{
    EXPECT_FALSE(checkDesign(handDesign()));
    EXPECT_FALSE(checkDesign(Design{presetDesign(1)}));
    // A preset's day runs to 24 h over a shorter period, and warns of it.
    EXPECT_FALSE(checkDesign(presetDesign(1, "12,0")));
    EXPECT_FALSE(checkDesign(presetDesign(3, "48,0")));
    Design night = presetDesign(1);
    night.heatingBlocks = {{44, 12}, {26, 30}};
    EXPECT_FALSE(checkDesign(night));
}

// A block file whose window starts after its end is refused by its line.
TEST(DesignCheck, BlockFileWithAWindowBackwardsIsRefused)
{
    const std::string text = "termiva-navrh 2\nkonec periody: 24,0\nkrok: 0,500\nstudená voda: 10\nvýstupní voda: 55\n"
                             "ztráty: 50\nzačátek ohřevu: 20,0\nkonec ohřevu: 06,0\nohřev v blocích: 22,0–06,0\n"
                             "rozpis:\n0;24;1000\n";
    const auto design = readDesignText(text);
    ASSERT_FALSE(design);
    EXPECT_EQ(design.problem().message, "řádek 7: začátek ohřevu 20,0 není před koncem ohřevu 06,0, ke kterému se od "
                                        "bloků vrací jedno okno");
}

// Heated in blocks over a period shorter than a preset's day, the rows past
// the period have no say: the same heating as one window gives its figures.
TEST(DesignCheck, PresetPastAShortPeriodHeatedInBlocksAsInOneWindow)
{
    struct Case {
        const char* periodEnd;
        std::vector<HeatingBlock> blocks;
        HeatingBlock window;
    };
    for (const Case& c : {Case{"12,0", {{0, 12}, {12, 24}}, {0, 24}}, Case{"2,0", {{0, 2}, {2, 4}}, {0, 4}},
                          Case{"12,0", {{0, 6}, {8, 24}}, {0, 24}}}) {
        const Design design = presetDesign(1, c.periodEnd);
        const auto inBlocks = computeDesign(withHeatingBlocks(design, c.blocks));
        const auto inWindow = computeDesign(withHeatingBlocks(design, {c.window}));
        ASSERT_TRUE(inBlocks && inWindow) << c.periodEnd;
        if (c.blocks[0].end == c.blocks[1].start) {
            EXPECT_EQ(inBlocks->sizing.volumeText, inWindow->sizing.volumeText) << c.periodEnd;
            EXPECT_EQ(inBlocks->sizing.energyText, inWindow->sizing.energyText) << c.periodEnd;
        }
        // Never more than the whole day's heat stored.
        EXPECT_LE(inBlocks->sizing.energieZasobniku, inBlocks->navrh.teploCelkem.toDouble() + 1e-9) << c.periodEnd;
    }
}

}  // namespace
}  // namespace termiva
