#pragma once

#include "outcome.h"
#include "parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// From the building to the day's draws: a day's volume of 55 °C water from
// the persons (and flats) or from counts of doses, spread over the four
// intervals of a daily profile in whole litres.
namespace termiva::demand {

// The four intervals of a day's profile, in whole hours: 0–5, 5–17, 17–20,
// 20–24 h.
inline constexpr std::array<int, 5> profileHours = {0, 5, 17, 20, 24};
inline constexpr std::size_t intervalCount = 4;

// The shares of the day's volume in each interval, in whole percent adding up
// to 100.
struct Profile {
    std::array<int, intervalCount> percent{};
    friend bool operator==(const Profile&, const Profile&) = default;
};

// Dwellings: 0 %, 35 %, 50 %, 15 %.
inline constexpr Profile residentialProfile{{0, 35, 50, 15}};

// The shares typed in whole percent, each 0 to 100, adding up to 100; the
// problem says which does not.
std::optional<Problem> profileProblem(const Profile& profile);

// The building as the designer counts it. Flats 0: none given.
struct Persons {
    int persons = parameters::persons.defaultValue;
    int litresPerPerson = parameters::litresPerPerson.defaultValue;
    int flats = 0;
    friend bool operator==(const Persons&, const Persons&) = default;
};

// What the day's volume was taken from.
enum class Basis : std::uint8_t { persons, flats, doses };

// One activity of the table of doses: its volume of 55 °C water and its heat
// as the table gives them.
struct Dose {
    std::string_view key;    // the calculator's name of it, "sprcha"
    std::string_view group;  // the table's group of activities, "Mytí osob"; none for one alone
    std::string_view name;   // the activity within its group, "sprcha"
    int litres = 0;
    int heatHundredths = 0;  // kWh × 100
};
inline constexpr std::array<Dose, 8> doses = {{
    {"ruce", "Mytí osob", "umyvadlo, mytí rukou", 2, 10},
    {"umyvadlo", "Mytí osob", "umyvadlo, mytí těla", 10, 52},
    {"sprcha", "Mytí osob", "sprcha", 25, 132},
    {"vana", "Mytí osob", "vana", 40, 210},
    {"vana1600", "Mytí osob", "vana (délka vany 1600 mm)", 80, 420},
    {"vydej", "Mytí nádobí", "pouze výdej jídel, na jedno jídlo", 1, 5},
    {"vareni", "Mytí nádobí", "vaření + výdej, na jedno jídlo", 2, 10},
    {"uklid", "", "Mytí podlahy + úklid, na 100 m²", 20, 105},
}};
using DoseCounts = std::array<int, doses.size()>;
// The most doses of one activity a day the counts take.
inline constexpr int largestDoseCount = 1'000'000;

// A day's volume and its rows.
struct DayDemand {
    std::int32_t litres = 0;
    Basis basis = Basis::persons;
    // The heat of the doses as the table gives it (kWh × 100); doses only.
    std::optional<std::int64_t> heatHundredths;
    std::array<std::int32_t, intervalCount> rows{};
};

// The day's volume spread over the profile in whole litres that add up to
// it exactly: each interval gets the whole litres of its share, and the
// litres left over go one each to the intervals with the largest remainders,
// the earlier interval first where remainders are equal.
std::array<std::int32_t, intervalCount> splitDay(std::int32_t litres, const Profile& profile);

// persons × litres per person, or flats × 200 l where that is more; equal,
// the persons. A value out of its range, or a day above the largest volume,
// is a problem naming its field.
Outcome<DayDemand> byPersons(const Persons& persons, const Profile& profile);

// The doses' volumes summed, and their heats.
Outcome<DayDemand> byDoses(const DoseCounts& counts, const Profile& profile);

// The persons' values out of their ranges, or a day above the largest volume.
std::optional<Problem> personsProblem(const Persons& persons);

// The window's and the page's fields as typed: whole numbers in digits,
// the flats blank for none.
struct TypedPersons {
    std::string persons;
    std::string litresPerPerson;
    std::string flats;
    std::array<std::string, intervalCount> shares;
};
struct PersonsDay {
    Persons persons;
    Profile profile;
    DayDemand day;
};
// Each field read as a value typed over a bar's label is read, then the day;
// a refusal names its field.
Outcome<PersonsDay> readTypedPersons(const TypedPersons& typed);

// The doses a day of each activity of the table, in its order, as typed: a
// whole number in digits, blank for none; and the four shares.
struct TypedDoses {
    std::array<std::string, doses.size()> counts;
    std::array<std::string, intervalCount> shares;
};
struct DosesDay {
    DoseCounts counts{};
    // Each activity's litres a day: its count × its dose.
    std::array<std::int32_t, doses.size()> litres{};
    Profile profile;
    DayDemand day;
};
// Read as readTypedPersons reads, then the day; a refusal names its field,
// a day above the largest volume the activity that took it over.
Outcome<DosesDay> readTypedDoses(const TypedDoses& typed);

// The activity with its group: "Mytí osob – sprcha".
std::string activityText(const Dose& dose);

// One dose as the table gives it: "25 l, 1,32 kWh".
std::string doseText(const Dose& dose);

// The doses in words, as a schedule's source: "80× sprcha, 2× vana".
std::string dosesText(const DoseCounts& counts);

// The building in words, as a schedule's source: "12 osob po 82 l, 3 byty".
std::string personsText(const Persons& persons);

// The Czech line that says what the day's volume came from:
// "12 osob × 82 l = 984 l (víc než 3 byty × 200 l = 600 l)".
std::string basisText(const Persons& persons, const DayDemand& day);

// The line under the window's and the page's rows: what decided and the
// day, "12 osob × 82 l = 984 l. Celkem 984 l za den."
std::string personsDayText(const Persons& persons, const DayDemand& day);
// The doses' day and their heat as the table gives it: "Celkem 2080 l za
// den, teplo v dávkách 109,80 kWh."
std::string dosesDayText(const DayDemand& day);

}  // namespace termiva::demand
