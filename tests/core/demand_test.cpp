/*
 * Checks how a day's hot water need becomes a design, starting from persons, flats or counted
 * doses. The need in litres is split into four whole-litre rows by a percentage profile; the rows
 * then become a schedule, which is sized, written to a design file and read back. Refusals are
 * compared word for word together with the field they point at, so a changed limit or wording
 * shows up here. The tests share no state: each builds its own designs and tables of cases, and
 * designFor takes persons to a finished design where a test needs one.
 */
#include "core/demand.h"
#include "core/design_check.h"
#include "core/design_editor.h"
#include "core/design_file.h"
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <numeric>

namespace termiva {
namespace {

using demand::Basis;
using Rows = std::array<std::int32_t, demand::intervalCount>;

// Takes the persons through the same two steps for each caller: the day is split over the
// residential profile, then laid over a base design. The persons are handed to fromDemand beside
// the day, so the design also remembers what its rows came from; the file test relies on that.
Design designFor(const demand::Persons& persons, int losses)
{
    Design base;
    // The losses are the one value set here. The 10 and 55 °C that the expected figures rest on
    // are the defaults of Design, so a changed default changes those figures too.
    base.losses = losses;
    const auto day = demand::byPersons(persons, demand::residentialProfile);
    EXPECT_TRUE(day) << day.problem().message;
    auto design = edit::fromDemand(base, *day, persons);
    EXPECT_TRUE(design) << design.problem().message;
    return *design;
}

TEST(Demand, PublishedExamples)
{
    // 4 persons × 82 l from 10 to 55 °C with 30 % losses: 22,32 kWh a day.
    const auto family = computeDesign(designFor({4, 82, 0}, 30));
    ASSERT_TRUE(family) << family.problem().message;
    // The losses are added on top of the heat in the water: 22,32 kWh is 1,3 times about 17,17 kWh
    // for 328 l.
    EXPECT_EQ(formatPattern(family->navrh.teploCelkem, patterns::totalHeat), "22,32 kWh");

    // 12 persons over the residential profile, heated evenly over the day,
    // 70 % losses: 984 l as 0 / 344 / 492 / 148 l and E about 19,3 kWh (a
    // drawing read by eye gives 19,0 kWh, 0,363 m³ and 3,65 kW).
    const Design twelve = designFor({12, 82, 0}, 70);
    std::vector<std::string> volumes;
    for (const ScheduleInterval& row : twelve.schedule.intervals)
        volumes.push_back(row.volume);
    // The shares of 984 l are 0, 344,4, 492 and 147,6 l. Rounded down they give 983 l, and the
    // missing litre goes to the largest remainder, 0,6, which makes 148. The empty night row stays
    // in the schedule.
    EXPECT_EQ(volumes, (std::vector<std::string>{"0", "344", "492", "148"}));
    EXPECT_EQ(twelve.schedule.intervals.front().start, "00,00");
    EXPECT_EQ(twelve.schedule.intervals.back().end, "24,00");
    // The last row already ends at 24,00, so no closing interval had to be appended.
    EXPECT_FALSE(twelve.pridanKonec);
    const auto result = computeDesign(twelve);
    ASSERT_TRUE(result) << result.problem().message;
    // The texts are compared character by character, so the missing space before kWh and the two
    // spaces before l are part of what is held.
    EXPECT_EQ(result->sizing.energyText, "E = 19,3kWh");
    EXPECT_EQ(result->sizing.volumeText, "369,0  l");
    // 984 l with 70 % losses need about 87,6 kWh; spread over 24 hours that is 3,65 kW, shown as
    // 3,6.
    EXPECT_EQ(result->sizing.powerText, "3,6 kW");
}

TEST(Demand, PersonsFlatsAndDosesSplitExactly)
{
    demand::DoseCounts showers{};
    showers[2] = 80;  // a hostel: 80 showers a day
    demand::DoseCounts mixed{};
    // Each activity has its own litres per dose, so the counts differ to show that each is
    // multiplied by its own: 3 × 2, 1 × 10, 1 × 25, 1 × 40, 1 × 80, 7 × 1, 3 × 2 and 2 × 20 make
    // 214 l.
    mixed = {3, 1, 1, 1, 1, 7, 3, 2};
    const demand::Profile evening{{0, 0, 0, 100}};
    // Four equal shares: 3 l give 0,75 l to each row, so all the remainders tie and the three
    // litres go to the first three rows.
    const demand::Profile thirds{{25, 25, 25, 25}};
    struct Case {
        Outcome<demand::DayDemand> day;
        std::int32_t litres;
        Basis basis;
        Rows rows;
    };
    // A flat counts for 200 l, so 2 flats outweigh 4 × 82 = 328 l but tie with 5 × 80 = 400 l. The
    // large cases stand at the limit of 1000000 l: 12195 × 82 = 999990 l fits, and a day of
    // exactly 1000000 l is still accepted.
    const Case cases[] = {
        {demand::byPersons({1, 82, 0}, demand::residentialProfile), 82, Basis::persons, {0, 29, 41, 12}},
        {demand::byPersons({12, 82, 0}, demand::residentialProfile), 984, Basis::persons, {0, 344, 492, 148}},
        // Flats win where they need more; a tie stays with the persons.
        {demand::byPersons({4, 82, 2}, demand::residentialProfile), 400, Basis::flats, {0, 140, 200, 60}},
        {demand::byPersons({5, 80, 2}, demand::residentialProfile), 400, Basis::persons, {0, 140, 200, 60}},
        {demand::byPersons({500, 82, 200}, demand::residentialProfile), 41000, Basis::persons, {0, 14350, 20500, 6150}},
        {demand::byPersons({30, 82, 200}, demand::residentialProfile), 40000, Basis::flats, {0, 14000, 20000, 6000}},
        // Remainders 0,33 / 0,67 / 0,... : the largest first, equal ones the earlier first.
        {demand::byPersons({1, 3, 0}, thirds), 3, Basis::persons, {1, 1, 1, 0}},
        {demand::byPersons({1, 1, 0}, demand::residentialProfile), 1, Basis::persons, {0, 0, 1, 0}},
        {demand::byPersons({1, 7, 0}, demand::residentialProfile), 7, Basis::persons, {0, 2, 4, 1}},
        {demand::byPersons({12195, 82, 0}, evening), 999990, Basis::persons, {0, 0, 0, 999990}},
        {demand::byPersons({1'000'000, 1, 5000}, demand::residentialProfile), 1'000'000, Basis::persons,
         {0, 350000, 500000, 150000}},
        {demand::byDoses(showers, demand::residentialProfile), 2000, Basis::doses, {0, 700, 1000, 300}},
        {demand::byDoses(mixed, demand::residentialProfile), 6 + 10 + 25 + 40 + 80 + 7 + 6 + 40, Basis::doses,
         {0, 75, 107, 32}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.day) << c.litres << ": " << c.day.problem().message;
        EXPECT_EQ(c.day->litres, c.litres);
        EXPECT_EQ(c.day->basis, c.basis) << c.litres;
        EXPECT_EQ(c.day->rows, c.rows) << c.litres;
        EXPECT_EQ(std::accumulate(c.day->rows.begin(), c.day->rows.end(), std::int64_t{0}), c.litres);
    }
    // The doses' heat as the table gives it: 80 showers of 1,32 kWh.
    EXPECT_EQ(demand::byDoses(showers, demand::residentialProfile)->heatHundredths, 80 * 132);

    // Every day from 0 to a few thousand litres over an uneven profile adds up.
    const demand::Profile uneven{{7, 33, 41, 19}};
    // The split is called directly, without the checks on persons or doses, so a day of 0 l can be
    // tried as well.
    for (std::int32_t litres = 0; litres < 5000; ++litres) {
        const Rows rows = demand::splitDay(litres, uneven);
        ASSERT_EQ(std::accumulate(rows.begin(), rows.end(), std::int32_t{0}), litres) << litres;
        // Both sides are in hundredths of a litre, which keeps the comparison in whole numbers: no
        // row may be more than one litre from its exact share. For 180 l at 7 % the share is 12,6
        // l and the row 13, so the difference is 1300 - 1260 = 40.
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_LE(std::abs(rows[i] * 100 - std::int64_t{litres} * uneven.percent[i]), 100) << litres;
    }
}

TEST(Demand, RefusalsNameTheirField)
{
    using Kind = DesignField::Kind;
    demand::DoseCounts negative{};
    negative[4] = -1;
    demand::DoseCounts tooMany{};
    // One bath past the limit, since 12500 × 80 l is exactly 1000000 l.
    tooMany[4] = 12501;  // 12501 baths of 80 l
    struct Case {
        Outcome<demand::DayDemand> day;
        std::string message;
        DesignField field;
    };
    // Shares that do not add up to 100 are reported at the last one, index 3, as no single share
    // is at fault. The shares with -5 do add up to 100, so it is the range check that refuses
    // them. 12196 persons are within their own range, but their 1000072 l are not, and that is
    // reported at the persons.
    const Case cases[] = {
        {demand::byPersons({0, 82, 0}, demand::residentialProfile), "Počet osob 0 leží mimo rozsah 1 až 1000000.",
         {Kind::Persons, 0}},
        {demand::byPersons({4, 1001, 0}, demand::residentialProfile),
         "Potřeba vody na osobu 1001 l leží mimo rozsah 1 až 1000 l.", {Kind::LitresPerPerson, 0}},
        {demand::byPersons({4, 82, 5001}, demand::residentialProfile), "Počet bytů 5001 leží mimo rozsah 0 až 5000.",
         {Kind::Flats, 0}},
        {demand::byPersons({12196, 82, 0}, demand::residentialProfile),
         "Denní potřeba vody 1000072 l je víc než 1000000 l, s kolika program počítá.", {Kind::Persons, 0}},
        {demand::byPersons({4, 82, 4}, {{0, 35, 50, 16}}), "Podíly intervalů dávají dohromady 101 %, mají dát 100 %.",
         {Kind::ProfileShare, 3}},
        {demand::byPersons({4, 82, 4}, {{-5, 40, 50, 15}}), "Podíl -5 % v intervalu 0 až 5 h leží mimo rozsah 0 až 100 %.",
         {Kind::ProfileShare, 0}},
        {demand::byDoses(negative, demand::residentialProfile),
         "Počet dávek -1 (Mytí osob – vana (délka vany 1600 mm)) leží mimo rozsah 0 až 1000000.",
         {Kind::DoseCount, 4}},
        // The day too large stands at the activity that took it over.
        {demand::byDoses(tooMany, demand::residentialProfile),
         "Denní potřeba vody 1000080 l je víc než 1000000 l, s kolika program počítá.", {Kind::DoseCount, 4}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.day) << c.message;
        EXPECT_EQ(c.day.problem().message, c.message);
        // The whole list is compared, so a second field marked by the same refusal would fail too.
        EXPECT_EQ(c.day.problem().fields, std::vector<DesignField>{c.field}) << c.message;
    }
}

// The window's and the page's doses as typed: blank is none, and every
// refusal stands at its field.
TEST(Demand, DosesTypedAsInTheirFields)
{
    using Kind = DesignField::Kind;
    const std::array<std::string, demand::intervalCount> residential = {"0", "35", "50", "15"};
    // Counts left off the end of a list are empty strings, which read as no doses, so a case below
    // need only spell out the counts up to the one it tests.
    const auto typed = [&](std::array<std::string, demand::doses.size()> counts,
                           std::array<std::string, demand::intervalCount> shares) {
        return demand::readTypedDoses({std::move(counts), std::move(shares)});
    };

    // 80 showers and 2 baths over the evening alone: 2080 l, 80 × 1,32 + 2 × 2,10 kWh.
    const auto hostel = typed({"", "", "80", " 2 ", "", "", "", ""}, {"0", "0", "100", "0"});
    ASSERT_TRUE(hostel) << hostel.problem().message;
    // Spaces around a typed number are ignored: the 2 was typed with one on each side.
    EXPECT_EQ(hostel->counts, (demand::DoseCounts{0, 0, 80, 2, 0, 0, 0, 0}));
    EXPECT_EQ(hostel->litres, (std::array<std::int32_t, 8>{0, 0, 2000, 80, 0, 0, 0, 0}));
    EXPECT_EQ(hostel->day.litres, 2080);
    EXPECT_EQ(hostel->day.rows, (Rows{0, 0, 2080, 0}));
    // Heat is held in whole hundredths of a kWh: 80 × 132 + 2 × 210 = 10980, written as 109,80.
    EXPECT_EQ(hostel->day.heatHundredths, 10980);
    EXPECT_EQ(demand::dosesDayText(hostel->day), "Celkem 2080 l za den, teplo v dávkách 109,80 kWh.");
    // Each activity once, the profile typed unevenly: the split still adds up.
    const auto once = typed({"1", "1", "1", "1", "1", "1", "1", "1"}, {"7", "33", "41", "19"});
    ASSERT_TRUE(once) << once.problem().message;
    EXPECT_EQ(once->day.litres, 180);
    // The shares of 180 l are 12,6, 59,4, 73,8 and 34,2 l. Rounded down they give 178 l, so two
    // litres are left over; they go to the remainders 0,8 and 0,6, giving 74 and 13.
    EXPECT_EQ(once->day.rows, (Rows{13, 59, 74, 34}));
    EXPECT_EQ(demand::dosesDayText(once->day), "Celkem 180 l za den, teplo v dávkách 9,44 kWh.");
    // No doses at all: a day of nothing, as a schedule of pauses.
    const auto none = typed({}, residential);
    ASSERT_TRUE(none) << none.problem().message;
    EXPECT_EQ(none->day.rows, (Rows{0, 0, 0, 0}));
    EXPECT_EQ(demand::dosesDayText(none->day), "Celkem 0 l za den, teplo v dávkách 0,00 kWh.");
    EXPECT_EQ(demand::doseText(demand::doses[4]), "80 l, 4,20 kWh");
    EXPECT_EQ(demand::doseText(demand::doses[5]), "1 l, 0,05 kWh");

    struct Case {
        std::array<std::string, demand::doses.size()> counts;
        std::array<std::string, demand::intervalCount> shares;
        std::string message;
        DesignField field;
    };
    // An empty share is refused, unlike an empty count. The share of 101 is reported for its range
    // at its own field, before the sum of 151 is looked at.
    const Case cases[] = {
        {{"", "", "8,5"}, residential, "„8,5“ není celé číslo: zadejte číslicemi 0 až 1000000.", {Kind::DoseCount, 2}},
        {{"", "", "", "", "", "", "", "1000001"}, residential,
         "Počet dávek (Mytí podlahy + úklid, na 100 m²) „1000001“ leží mimo rozsah: zadejte 0 až 1000000.",
         {Kind::DoseCount, 7}},
        // 500 000 l of washing bodies, then 12 501 baths take the day over.
        {{"", "50000", "", "", "12501"}, residential,
         "Denní potřeba vody 1500080 l je víc než 1000000 l, s kolika program počítá.", {Kind::DoseCount, 4}},
        {{"", "", "80"}, {"0", "35", "50", "16"}, "Podíly intervalů dávají dohromady 101 %, mají dát 100 %.",
         {Kind::ProfileShare, 3}},
        {{"", "", "80"}, {"0", "", "50", "15"}, "„“ není celé číslo: zadejte číslicemi 0 až 100 %.",
         {Kind::ProfileShare, 1}},
        {{"", "", "80"}, {"0", "35", "101", "15"}, "Podíl intervalu „101“ leží mimo rozsah: zadejte 0 až 100 %.",
         {Kind::ProfileShare, 2}},
        // A count refused before a share: the fields in the window's order.
        {{"x"}, {"0", "35", "50", "16"}, "„x“ není celé číslo: zadejte číslicemi 0 až 1000000.", {Kind::DoseCount, 0}},
    };
    for (const Case& c : cases) {
        const auto read = typed(c.counts, c.shares);
        ASSERT_FALSE(read) << c.message;
        EXPECT_EQ(read.problem().message, c.message);
        EXPECT_EQ(read.problem().fields, std::vector<DesignField>{c.field}) << c.message;
    }
}

TEST(Demand, WhatDecidedIsSaid)
{
    // The day is worked out from the same persons that the text describes, so the two cannot
    // disagree.
    const auto said = [](const demand::Persons& persons) {
        return demand::basisText(persons, *demand::byPersons(persons, demand::residentialProfile));
    };
    // Without flats there is nothing to compare, so the sentence gives just the product. The cases
    // also cover the Czech plural forms: 1 osoba, 4 osoby, 12 osob and 1 byt, 2 byty, 5 bytů.
    EXPECT_EQ(said({12, 82, 0}), "12 osob × 82 l = 984 l.");
    EXPECT_EQ(said({4, 82, 2}), "Rozhodují byty: 2 byty × 200 l = 400 l (víc než 4 osoby × 82 l = 328 l).");
    EXPECT_EQ(said({30, 82, 1}), "Rozhodují osoby: 30 osob × 82 l = 2460 l (nejméně 1 byt × 200 l = 200 l).");
    EXPECT_EQ(demand::personsText({1, 82, 5}), "1 osoba po 82 l, 5 bytů");
}

// The persons go into the file only when given: every other file stays as
// it was. Read back, they are the same, and the one check refuses bad ones
// on their line.
TEST(Demand, DesignFileKeepsThePersons)
{
    const Design design = designFor({500, 82, 200}, 50);
    const auto text = writeDesignText(design);
    ASSERT_TRUE(text) << text.problem().message;
    // The text searched for runs on to the next line, which fixes the place of the persons
    // directly before the schedule.
    EXPECT_NE(text->find("\nosoby: 500 po 82 l; bytů 200\nrozpis:\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("\n05,00;17,00;14350\n17,00;20,00;20500\n20,00;24,00;6150\n"), std::string::npos) << *text;
    const auto read = readDesignText(*text);
    ASSERT_TRUE(read) << read.problem().message;
    EXPECT_EQ(*read, design);

    Design without = design;
    without.persons.reset();
    EXPECT_EQ(writeDesignText(without)->find("osoby"), std::string::npos);

    // Rows edited after the persons keep them: the rows are what is calculated.
    const auto edited = edit::setRowVolume(design, 1, "15000");
    // Rows count from 0, so this is the row from 05,00 to 17,00. The rows now add up to 41650 l
    // while the persons still stand for 41000 l, and that is allowed.
    ASSERT_TRUE(edited) << edited.problem().message;
    EXPECT_EQ(edited->persons, design.persons);

    const std::string head = "termiva-navrh 1\nkonec periody: 24\nkrok: 0,5\nstudená voda: 10\nvýstupní voda: 55\n"
                             "ztráty: 50\nzačátek ohřevu: 0\nkonec ohřevu: 24\n";
    const std::string rows = "rozpis:\n0;24;984\n";
    const auto twelve = readDesignText(head + "osoby: 12 po 82 l\n" + rows);
    ASSERT_TRUE(twelve) << twelve.problem().message;
    EXPECT_EQ(twelve->persons, (demand::Persons{12, 82, 0}));
    // A line of the wrong form is answered with its text and the accepted forms. One that can be
    // read goes through the same limits as typed persons and gets their wording: 13000 × 82 l is
    // refused although the schedule holds just 984 l.
    const std::pair<std::string, std::string> bad[] = {
        {"osoby: 12\n", "řádek 9: osoby: „12“ neodpovídá tvaru „12 po 82 l“ nebo „12 po 82 l; bytů 3“"},
        {"osoby: 12 po 82,5 l\n", "řádek 9: osoby: „12 po 82,5 l“ neodpovídá tvaru „12 po 82 l“ nebo „12 po 82 l; bytů 3“"},
        {"osoby: 12 po 82 l; 3\n", "řádek 9: osoby: „12 po 82 l; 3“ neodpovídá tvaru „12 po 82 l“ nebo „12 po 82 l; bytů 3“"},
        {"osoby: 0 po 82 l\n", "řádek 9: Počet osob 0 leží mimo rozsah 1 až 1000000."},
        {"osoby: 13000 po 82 l\n", "řádek 9: Denní potřeba vody 1066000 l je víc než 1000000 l, s kolika program počítá."},
    };
    for (const auto& [line, message] : bad) {
        const auto refused = readDesignText(head + line + rows);
        ASSERT_FALSE(refused) << line;
        EXPECT_EQ(refused.problem().message, message);
    }
}

}  // namespace
}  // namespace termiva
