// Heating in tariff blocks: the blocks a design may have, and the sizing
// against a supply that rises in each block and runs flat between them.

#include "core/design.h"
#include "core/heating_blocks.h"
#include "core/number_format.h"
#include "core/preset_curves.h"

#include <gtest/gtest.h>

#include <random>

namespace termiva {
namespace {

Design presetDesign(int number, std::string_view periodEnd = "24,0")
{
    const PresetSchedule preset = presetSchedule(number, periodEnd);
    Design design;
    design.schedule = preset.schedule;
    design.pridanKonec = preset.pridanKonec;
    return design;
}

Design inBlocks(Design design, std::vector<HeatingBlock> blocks)
{
    design.heatingBlocks = std::move(blocks);
    return design;
}

struct Figures {
    std::string energy;
    std::string volume;
    std::string power;
    friend bool operator==(const Figures&, const Figures&) = default;
};

Figures figuresOf(const Design& design)
{
    const auto result = computeDesign(design);
    EXPECT_TRUE(result) << result.problem().message;
    if (!result)
        return {};
    return {result->sizing.energyText, result->sizing.volumeText, result->sizing.powerText};
}

TEST(HeatingBlocks, TextsAndTypedBlocks)
{
    const std::vector<HeatingBlock> blocks{{44, 12}, {26, 30}};
    EXPECT_EQ(heatingBlocksText(blocks), "22,0–06,0; 13,0–15,0");
    EXPECT_EQ(heatingHoursText(blocks), "10,0");

    for (const auto& [typed, block] : {std::pair{"22-6", HeatingBlock{44, 12}}, {"22,0–06,0", {44, 12}},
                                        {" 6.5 - 13 ", {13, 26}}, {"0-24", {0, 48}}}) {
        const auto parsed = parseHeatingBlock(typed);
        ASSERT_TRUE(parsed) << typed << ": " << parsed.problem().message;
        EXPECT_EQ(*parsed, block) << typed;
    }
    for (const char* typed : {"22", "22-", "6,25-8", "-1-5", "a-b", "22-6-8"})
        EXPECT_FALSE(parseHeatingBlock(typed)) << typed;

    const auto parsed = parseHeatingBlocks(heatingBlocksText(blocks));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, blocks);
}

TEST(HeatingBlocks, LayoutsThatAreRefused)
{
    struct Case {
        std::vector<HeatingBlock> blocks;
        int period;
        std::string message;
    };
    const std::vector<Case> cases{
        {{}, 48, "Zadejte aspoň jeden blok ohřevu."},
        {{{0, 2}, {4, 6}, {8, 10}, {12, 14}, {16, 18}}, 48, "Ohřev lze rozdělit nejvýš do 4 bloků."},
        {{{12, 12}}, 48, "Blok ohřevu 06,0–06,0 nemá žádnou délku: začátek a konec jsou stejné."},
        {{{40, 50}}, 48, "Blok ohřevu 20,0–25,0 leží mimo periodu odběru 00,00–24,0."},
        {{{20, 4}}, 24,
         "Blok ohřevu 10,0–02,0: začátek ohřevu by měl být dřív, než konec ohřevu. Přes půlnoc lze ohřívat jen při "
         "periodě 24 hodin."},
        {{{44, 12}, {10, 14}}, 48, "Bloky ohřevu 22,0–06,0 a 05,0–07,0 se překrývají."},
        {{{0, 12}, {46, 2}}, 48, "Bloky ohřevu 00,0–06,0 a 23,0–01,0 se překrývají."},
    };
    for (const Case& c : cases) {
        const auto problem = checkHeatingBlocks(c.blocks, c.period);
        ASSERT_TRUE(problem) << heatingBlocksText(c.blocks);
        EXPECT_EQ(problem->message, c.message);
    }
    // Touching blocks do not overlap, and a 48 h period holds blocks after 24 h.
    EXPECT_FALSE(checkHeatingBlocks({{0, 12}, {12, 20}, {44, 0}}, 48));
    EXPECT_FALSE(checkHeatingBlocks({{60, 80}}, 96));

    // A design with refused blocks fails the check as the heater window's does.
    const auto result = computeDesign(inBlocks(presetDesign(1), {{12, 12}}));
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.problem().failedCheck);
}

TEST(HeatingBlocks, OneBlockWithinThePeriodIsTheOneWindow)
{
    Design window = presetDesign(1);
    window.heatStart = "06,0";
    window.heatEnd = "22,0";
    const auto expected = computeDesign(window);
    const auto result = computeDesign(inBlocks(presetDesign(1), {{12, 44}}));
    ASSERT_TRUE(expected && result);
    EXPECT_EQ(result->sizing.energyText, "E = 350,8kWh");
    EXPECT_EQ(result->sizing.energyText, expected->sizing.energyText);
    EXPECT_EQ(result->sizing.volumeText, expected->sizing.volumeText);
    EXPECT_EQ(result->sizing.powerText, expected->sizing.powerText);
    ASSERT_EQ(result->table.pocetRadku(), expected->table.pocetRadku());
    for (int r = 0; r < result->table.pocetRadku(); ++r)
        EXPECT_EQ(result->table.rows[r].volume, expected->table.rows[r].volume);
    EXPECT_TRUE(result->heatingBlocks.empty());

    // And it is kept as that window, so that its file stays as it was.
    const Design kept = withHeatingBlocks(presetDesign(1), {{12, 44}});
    EXPECT_EQ(kept.heatStart, "06,0");
    EXPECT_EQ(kept.heatEnd, "22,0");
    EXPECT_TRUE(kept.heatingBlocks.empty());
    EXPECT_EQ(withHeatingBlocks(presetDesign(1), {{44, 12}}).heatingBlocks.size(), 1U);
}

TEST(HeatingBlocks, TwoBlocksCheckedByHand)
{
    // 0–6 h and 13–15 h: 8 h at 745,7737 / 8 kWh an hour. No row's demand
    // reaches the line, so it is not raised; the largest excess is at 15 h:
    // 745,7737 − 198,9803 = 546,7934 kWh.
    const auto result = computeDesign(inBlocks(presetDesign(1), {{26, 30}, {0, 12}}));
    ASSERT_TRUE(result) << result.problem().message;
    EXPECT_EQ(result->sizing.energyText, "E = 546,8kWh");
    EXPECT_EQ(result->sizing.volumeText, "10447,9  l");
    EXPECT_EQ(result->sizing.powerText, "93,2 kW");
    EXPECT_DOUBLE_EQ(result->sizing.posunDodavky, 0);

    std::vector<std::string> rows;
    for (const ResultRow& row : result->table.rows)
        rows.push_back(row.start + "–" + row.end + " " + row.volume);
    EXPECT_EQ(rows, (std::vector<std::string>{"0–5 0", "5–6 83,3", "6–13 583,3", "13–15 166,7", "15–17 166,7",
                                              "17–20 8000", "20–24 500"}));
    EXPECT_NEAR(result->sizing.rows[3].soucetOdberu, 198.9803, 1e-4);

    // The supply line rises in both blocks, is flat between them and after
    // the last to the period's end.
    ASSERT_EQ(result->chart.supply.size(), 5U);
    EXPECT_DOUBLE_EQ(result->chart.supply[4].hours, 24);
    EXPECT_EQ(result->chart.supply[4].heat, result->chart.supply[3].heat);
    EXPECT_EQ(result->chart.supply[1].heat, result->chart.supply[2].heat);
    EXPECT_DOUBLE_EQ(result->chart.supply[1].hours, 6);
    EXPECT_DOUBLE_EQ(result->chart.supply[2].hours, 13);
    EXPECT_NEAR(result->chart.supply[3].heat, 745.7737, 1e-9);
    EXPECT_EQ(result->heatingBlocks, (std::vector<HeatingBlock>{{0, 12}, {26, 30}}));
}

TEST(HeatingBlocks, AcrossMidnightIsTheDayStartedAtTheBlock)
{
    // A day heated 22–6 h against the same day typed from 22 h on and
    // heated 0–8 h.
    Design night = presetDesign(1);
    night.schedule.intervals = {{"0", "5", "0"},     {"5", "6", "83"},    {"6", "17", "917"},
                                {"17", "20", "8000"}, {"20", "22", "250"}, {"22", "24", "250"}};
    night.heatingBlocks = {{44, 12}};
    Design rotated = night;
    rotated.heatingBlocks.clear();
    rotated.schedule.intervals = {{"0", "2", "250"},  {"2", "7", "0"},      {"7", "8", "83"},
                                  {"8", "19", "917"}, {"19", "22", "8000"}, {"22", "24", "250"}};
    rotated.heatStart = "00,0";
    rotated.heatEnd = "08,0";

    const auto expected = computeDesign(rotated);
    const auto result = computeDesign(night);
    ASSERT_TRUE(expected && result) << (result ? expected.problem().message : result.problem().message);
    EXPECT_EQ(result->sizing.energyText, expected->sizing.energyText);
    EXPECT_EQ(result->sizing.volumeText, expected->sizing.volumeText);
    EXPECT_EQ(result->sizing.powerText, expected->sizing.powerText);
    // The table keeps the clock: the day starts at 22 h.
    EXPECT_EQ(result->table.rows.front().start, "22");
    EXPECT_EQ(result->table.rows.front().end, "24");
    EXPECT_EQ(result->table.rows[1].start, "0");
    EXPECT_EQ(result->dayStart, 44);

    // Preset 1 as it comes, 22–6: the 20–24 h row is cut at 22 h.
    const Figures figures = figuresOf(inBlocks(presetDesign(1), {{44, 12}}));
    EXPECT_EQ(figures, (Figures{"E = 645,5kWh", "12333,4  l", "93,2 kW"}));
}

// A schedule in half hours over 24 h, its blocks, and the same day started
// k half hours later, k a boundary of its rows.
struct RandomDay {
    std::vector<int> bounds;  // half hours, 0 .. 48
    std::vector<int> litres;
    std::vector<HeatingBlock> blocks;
};

Design designOf(const RandomDay& day, int shift)
{
    Design design;
    design.losses = 30;
    const auto n = day.litres.size();
    std::size_t first = 0;
    while (day.bounds[first] != shift)
        ++first;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (first + k) % n;
        const int from = (day.bounds[i] - shift + dayHalfHours) % dayHalfHours;
        const int to = from + day.bounds[i + 1] - day.bounds[i];
        design.schedule.intervals.push_back({formatPattern(Fixed4::fromRaw(from * 5000), patterns::scheduleTime),
                                             formatPattern(Fixed4::fromRaw(to * 5000), patterns::scheduleTime),
                                             std::to_string(day.litres[i])});
    }
    for (const HeatingBlock& block : day.blocks)
        design.heatingBlocks.push_back({(block.start - shift + dayHalfHours) % dayHalfHours,
                                        (block.end - shift + dayHalfHours) % dayHalfHours});
    return design;
}

TEST(HeatingBlocks, StorageDoesNotDependOnWhereTheDayStarts)
{
    std::mt19937 random(20261214);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int compared = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        RandomDay day;
        day.bounds = {0};
        while (day.bounds.back() < dayHalfHours && day.bounds.size() < 17)
            day.bounds.push_back(std::min(dayHalfHours, day.bounds.back() + uniform(1, 10)));
        day.bounds.back() = dayHalfHours;
        for (std::size_t i = 0; i + 1 < day.bounds.size(); ++i)
            day.litres.push_back(uniform(0, 2) == 0 ? 0 : uniform(1, 150) * 10);
        // Up to four blocks in free half hours, some across midnight.
        std::vector<bool> taken(dayHalfHours, false);
        for (int b = uniform(1, 4); b > 0; --b) {
            const int start = uniform(0, dayHalfHours - 1);
            const int length = uniform(1, 12);
            bool free = true;
            for (int h = 0; h < length; ++h)
                free = free && !taken[static_cast<std::size_t>((start + h) % dayHalfHours)];
            if (!free)
                continue;
            for (int h = 0; h < length; ++h)
                taken[static_cast<std::size_t>((start + h) % dayHalfHours)] = true;
            day.blocks.push_back({start, (start + length) % dayHalfHours});
        }
        const auto base = computeDesign(designOf(day, 0));
        ASSERT_TRUE(base) << base.problem().message;
        for (std::size_t i = 1; i + 1 < day.bounds.size(); ++i) {
            const auto shifted = computeDesign(designOf(day, day.bounds[i]));
            ASSERT_TRUE(shifted) << shifted.problem().message;
            // The raise is quantised to whole 0,25 kWh steps, so the two days
            // may differ by less than one step.
            EXPECT_NEAR(shifted->sizing.energieZasobniku, base->sizing.energieZasobniku, 0.25)
                << "attempt " << attempt << ", started at " << day.bounds[i] << ", blocks "
                << heatingBlocksText(day.blocks);
            EXPECT_EQ(shifted->sizing.powerText, base->sizing.powerText);
            ++compared;
        }
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace termiva
