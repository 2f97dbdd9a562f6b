/*
 * Checks the sizing of a storage tank and its heating power from a table of heat demand. Each test
 * passes a table and its parameters to sizeStorage; the tables come from buildResultTable or,
 * where round numbers help, from handTable. The expected figures follow one path: a straight
 * supply line over the heating hours, the demand summed up to each row end, a raise of the line by
 * the deficit that counts the most steps of 0,25 kWh, and the largest excess then left as the
 * storage energy.
 */
#include "core/storage_sizing.h"

#include "core/deficit_steps.h"
#include "core/number_parse.h"
#include "design_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace termiva {
namespace {

using testing_support::checkedNavrh;
using testing_support::HeaterSettings;
using testing_support::presetSchedule;

struct ExpectedSizingRow {
    double soucetOdberu;
    double dodavka;
    // Whole steps of 0,25 kWh with the rest dropped: 678,1743 - 621,4781 = 56,6962 kWh counts 226,
    // not 227.
    int krokyDeficitu;
    // Supply plus raise minus demand, empty for a row that ends before the heating start.
    std::optional<double> ostnavsude;
};

// Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one.
Sizing sizedCurve1(const HeaterSettings& settings)
{
    const Navrh navrh = checkedNavrh(settings);
    const auto table = buildResultTable(presetSchedule(1), navrh);
    EXPECT_TRUE(table);
    auto sizing = sizeStorage(*table, navrh);
    EXPECT_TRUE(sizing);
    return *sizing;
}

// The ASSERTs guard the indexing and the dereference, but they leave only this function: the
// calling test goes on with its own checks.
void expectRows(const Sizing& sizing, const std::vector<ExpectedSizingRow>& expected)
{
    ASSERT_EQ(sizing.rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        EXPECT_NEAR(sizing.rows[r].soucetOdberu, expected[r].soucetOdberu, 5e-5);
        EXPECT_NEAR(sizing.rows[r].dodavka, expected[r].dodavka, 5e-5);
        EXPECT_EQ(sizing.rows[r].krokyDeficitu, expected[r].krokyDeficitu);
        ASSERT_EQ(sizing.rows[r].ostnavsude.has_value(), expected[r].ostnavsude.has_value());
        if (expected[r].ostnavsude) {
            EXPECT_NEAR(*sizing.rows[r].ostnavsude, *expected[r].ostnavsude, 5e-5);
        }
    }
}

TEST(StorageSizing, HeatingTheWholePeriod)
{
    // The power is the total over the heating hours, 745,7737 / 24 = 31,0739 kW. Row 2 ends with
    // the largest excess: 528,2564 + 56,6963 - 228,4204 gives the storage energy, within rounding.
    const Sizing sizing = sizedCurve1({});
    expectRows(sizing, {{51.7898, 155.3695, 0, 160.2759},
                        {228.4204, 528.2564, 0, 356.5322},
                        {678.1743, 621.4781, 226, 0.0},
                        {745.7737, 745.7737, 0, 56.6963}});
    EXPECT_NEAR(sizing.posunDodavky, 56.6963, 5e-5);
    EXPECT_EQ(sizing.radekPosunu, 3);
    EXPECT_NEAR(sizing.energieZasobniku, 356.5322, 5e-5);
    EXPECT_EQ(sizing.radekEnergie, 2);
    EXPECT_NEAR(sizing.objemZasobniku, 6812.5, 5e-2);
    EXPECT_NEAR(sizing.vykonOhrevu, 31.0739, 5e-5);
    EXPECT_EQ(sizing.energyText, "E = 356,5kWh");
    EXPECT_EQ(sizing.volumeText, "6812,5  l");
    EXPECT_EQ(sizing.powerText, "31,1 kW");
    EXPECT_FALSE(sizing.zeroTotalHeat);
}

TEST(StorageSizing, HeatingFromSixToTwentyTwo)
{
    // Sixteen heating hours give 745,7737 / 16 = 46,6109 kW. Heating start and end become row ends
    // of their own, hence six rows instead of four. At hour 5 the line stands at (5 - 6) *
    // 46,6109, below zero.
    const Sizing sizing = sizedCurve1({.heatStart = "06,0", .heatEnd = "22,0"});
    expectRows(sizing, {{51.7898, -46.6109, 0, std::nullopt},  // ends before the heating start
                        {66.5073, 0.0, 266, 0.0},
                        {228.4204, 512.7194, 0, 350.8063},
                        {678.1743, 652.5520, 102, 40.8850},
                        {711.9740, 745.7737, 0, 100.3070},
                        {745.7737, 838.9954, 0, 159.7290}});  // after the heating end: no say in E
    // The row ending at 6 raises the line, though 20 also lies below it.
    EXPECT_NEAR(sizing.posunDodavky, 66.5073, 5e-5);
    // The deficit at 20 is 678,1743 - 652,5520 = 25,6223 kWh, or 102 steps, against 266 at 6.
    EXPECT_EQ(sizing.radekPosunu, 2);
    EXPECT_NEAR(sizing.energieZasobniku, 350.8063, 5e-5);
    EXPECT_EQ(sizing.energyText, "E = 350,8kWh");
    EXPECT_EQ(sizing.volumeText, "6703,1  l");
    EXPECT_EQ(sizing.powerText, "46,6 kW");
}

// A hand-made table: rows of water heat only, losses 0, so the demand at each
// row end is exactly the sum of the given heats.
struct HandTable {
    ResultTable table;
    Navrh navrh;
};

// Each row starts where the one before ended. The total is given apart from the heats and sets the
// slope of the supply line, so it has to equal their sum for the line to meet the demand at 24.
HandTable handTable(const std::vector<std::pair<std::string, double>>& rowEndsAndHeats, double total,
                    std::string heatStart = "00,00", std::string heatEnd = "24,0")
{
    HandTable hand;
    hand.table.delkaPeriody = 24;
    std::string start = "0";
    for (const auto& [end, heat] : rowEndsAndHeats) {
        hand.table.rows.push_back({start, end, "0", heat, 0, 0, 0, *parseFixed4(end)});
        start = end;
    }
    hand.navrh.teplotaStudena = Fixed4::fromInt(10);
    hand.navrh.teplotaVystupni = Fixed4::fromInt(55);
    hand.navrh.teploCelkem = *Fixed4::fromDouble(total);
    hand.navrh.zacOhrevu = *parseFixed4(heatStart);
    hand.navrh.konOhrevu = *parseFixed4(heatEnd);
    return hand;
}

TEST(StorageSizing, FirstOfEqualCountsRaisesTheLine)
{
    // Supply 1 kWh per hour. Deficits 3,10 and 3,20 kWh both count 12 steps.
    const HandTable hand = handTable({{"6", 9.10}, {"12", 6.10}, {"24", 8.80}}, 24);
    const auto sizing = sizeStorage(hand.table, hand.navrh);
    ASSERT_TRUE(sizing);
    EXPECT_EQ(sizing->rows[0].krokyDeficitu, 12);
    EXPECT_EQ(sizing->rows[1].krokyDeficitu, 12);
    // 3,10 / 0,25 = 12,4 and 3,20 / 0,25 = 12,8 both drop to 12, so the later row does not win
    // although its exact deficit is larger.
    EXPECT_EQ(sizing->radekPosunu, 1);
    EXPECT_NEAR(sizing->posunDodavky, 3.10, 1e-12);
}

TEST(StorageSizing, DemandNowhereReachingTheLineDoesNotRaiseIt)
{
    const HandTable hand = handTable({{"12", 5.0}, {"24", 19.0}}, 24);
    const auto sizing = sizeStorage(hand.table, hand.navrh);
    ASSERT_TRUE(sizing);
    // Row numbers count from 1, so 0 means that no row raised the line.
    EXPECT_EQ(sizing->radekPosunu, 0);
    EXPECT_EQ(sizing->posunDodavky, 0);
    EXPECT_NEAR(sizing->energieZasobniku, 7.0, 1e-12);  // 12 - 5 at noon
}

TEST(StorageSizing, DeficitBelowOneStepDoesNotRaiseTheLine)
{
    const HandTable hand = handTable({{"12", 12.2}, {"24", 11.8}}, 24);
    const auto sizing = sizeStorage(hand.table, hand.navrh);
    ASSERT_TRUE(sizing);
    EXPECT_EQ(sizing->rows[0].krokyDeficitu, 0);
    EXPECT_EQ(sizing->posunDodavky, 0);
}

// Beyond 12500 kWh every deficit counts the same 50000 steps: the largest
// exact deficit raises the line, or it would stay below a later, larger one
// by any amount.
TEST(StorageSizing, DeficitsBeyondTheCapRaiseByTheLargestExactDeficit)
{
    struct Case {
        HandTable hand;
        int row;
        double raise;
    };
    // In the first case the deficits are about 13412 and 12925 kWh, so row 1 wins; in the second
    // 13308 and 15217, so row 2 does. Taking the first of equal counts would fail the second case.
    const Case cases[] = {
        {handTable({{"1", 14000.0}, {"2", 100.0}, {"24", 1.0}}, 14101), 1, 14000.0 - 14101.0 / 24},
        {handTable({{"1", 14000.0}, {"2", 2600.0}, {"24", 1.0}}, 16601), 2, 16600.0 - 2 * 16601.0 / 24},
    };
    for (const Case& c : cases) {
        const auto sizing = sizeStorage(c.hand.table, c.hand.navrh);
        ASSERT_TRUE(sizing);
        EXPECT_EQ(sizing->rows[0].krokyDeficitu, maxDeficitSteps);
        EXPECT_EQ(sizing->rows[1].krokyDeficitu, maxDeficitSteps);
        EXPECT_EQ(sizing->radekPosunu, c.row);
        EXPECT_NEAR(sizing->posunDodavky, c.raise, 1e-9);
    }
}

TEST(StorageSizing, NoExcessMeansNoStorage)
{
    // Demand exactly on the supply line at every row end.
    const HandTable hand = handTable({{"12", 12.0}, {"24", 12.0}}, 24);
    const auto sizing = sizeStorage(hand.table, hand.navrh);
    ASSERT_TRUE(sizing);
    EXPECT_EQ(sizing->energieZasobniku, 0);
    // A row with an excess of exactly 0 is not named as the source of the energy.
    EXPECT_EQ(sizing->radekEnergie, 0);
    EXPECT_EQ(sizing->objemZasobniku, 0);
    EXPECT_EQ(sizing->energyText, "E = 0,0kWh");
    EXPECT_EQ(sizing->volumeText, "0,0  l");
}

TEST(StorageSizing, NoHeatAtAllIsReportedNotDividedBy)
{
    Schedule schedule;
    schedule.intervals = {{"00,00", "24,00", "0"}};
    const Navrh navrh = checkedNavrh({.totalVolume = "0"});
    const auto table = buildResultTable(schedule, navrh);
    ASSERT_TRUE(table);
    const auto sizing = sizeStorage(*table, navrh);
    ASSERT_TRUE(sizing);
    EXPECT_TRUE(sizing->zeroTotalHeat);
    EXPECT_EQ(sizing->energyText, "E = 0,0kWh");
    EXPECT_EQ(sizing->volumeText, "0,0  l");
    EXPECT_EQ(sizing->powerText, "0,0 kW");
}

TEST(StorageSizing, RefusesWhatTheParameterCheckRefuses)
{
    // Equal start and end leave no heating hours to spread the total over.
    HandTable hand = handTable({{"24", 1.0}}, 1, "06,0", "06,0");
    EXPECT_FALSE(sizeStorage(hand.table, hand.navrh));
    hand = handTable({{"24", 1.0}}, 1);
    // handTable sets 10 and 55 degrees; making them equal leaves no temperature difference to turn
    // energy into litres.
    hand.navrh.teplotaStudena = hand.navrh.teplotaVystupni;
    EXPECT_FALSE(sizeStorage(hand.table, hand.navrh));
}

}  // namespace
}  // namespace termiva
