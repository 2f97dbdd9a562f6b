/*
 * Turns a household, given as persons and flats or as counts of doses, into the litres of one day
 * and spreads them over the intervals of a percentage profile. Typed text takes the longer path:
 * the fields are read one by one, then the shares, and the numbers go on to the same calculation
 * that callers with ready numbers use. That calculation checks ranges, the day's total and the
 * profile before it splits anything. The first fault ends the work and comes back as a Problem
 * tied to an input field. Nothing is shared between calls; the remaining functions put inputs and
 * results into Czech sentences.
 */
#include "demand.h"

#include "number_format.h"
#include "typed_text.h"
#include "typed_value.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace termiva::demand {
namespace {

// Both bounds belong to the range, and nullopt means the value passes. The index tells apart
// fields of the same kind, such as the shares of several intervals.
std::optional<Problem> rangeProblem(const parameters::WholeParameter& parameter, std::int64_t value,
                                    DesignField::Kind kind, int index = 0)
{
    if (value >= parameter.min && value <= parameter.max)
        return std::nullopt;
    const std::string unit = parameter.unit.empty() ? "" : " " + std::string(parameter.unit);
    return fieldProblem(std::string(parameter.what) + " " + std::to_string(value) + unit + " leží mimo rozsah " +
                            std::to_string(parameter.min) + " až " + std::to_string(parameter.max) + unit + ".",
                        {{kind, index}});
}

// Takes the litres in 64 bits so that a product or sum can be judged before it is narrowed to 32
// bits. Exactly largestVolume still passes.
std::optional<Problem> dayProblem(std::int64_t litres, DesignField::Kind kind, int index = 0)
{
    if (litres <= parameters::largestVolume)
        return std::nullopt;
    return fieldProblem("Denní potřeba vody " + std::to_string(litres) + " l je víc než " +
                            std::to_string(parameters::largestVolume) + " l, s kolika program počítá.",
                        {{kind, index}});
}

// A field read as a value typed over a bar's label is read; a refusal names
// the field.
Outcome<int> readTyped(std::string_view text, const typed_value::WholeRange& range, DesignField::Kind kind,
                       int index = 0)
{
    auto value = typed_value::wholeValue(text, range);
    if (!value) {
        Problem problem = value.problem();
        // wholeValue is given no field, so the field is attached here, replacing whatever the
        // problem carried.
        problem.fields = {{kind, index}};
        return problem;
    }
    return value;
}

Outcome<int> readTyped(std::string_view text, const parameters::WholeParameter& parameter, DesignField::Kind kind)
{
    return readTyped(text, {parameter.min, parameter.max, 1, parameter.what, parameter.unit}, kind);
}

// Checks each share by itself and stops at the first one refused. Whether the shares add up to 100
// is left to profileProblem, which runs later inside byPersons or byDoses.
Outcome<Profile> readTypedShares(const std::array<std::string, intervalCount>& typed)
{
    Profile profile;
    for (std::size_t i = 0; i < intervalCount; ++i) {
        const auto percent = readTyped(typed[i], {0, 100, 1, "Podíl intervalu", "%"}, DesignField::Kind::ProfileShare,
                                       static_cast<int>(i));
        if (!percent)
            return percent.problem();
        profile.percent[i] = *percent;
    }
    return profile;
}

// The building or the doses read: the shares typed, then the day they give.
template <typename Read, typename DayOf>
Outcome<Read> withDay(Read read, const std::array<std::string, intervalCount>& shares, DayOf dayOf)
{
    // The shares are read only after the caller's own fields have passed, so a fault in the
    // persons or the doses is reported before one in the profile.
    const auto profile = readTypedShares(shares);
    if (!profile)
        return profile.problem();
    // Must be stored before dayOf runs, which receives it as read.profile.
    read.profile = *profile;
    auto day = dayOf(read, read.profile);
    if (!day)
        return day.problem();
    read.day = *day;
    return read;
}

// Hundredths as the table writes them: 10980 is "109,80".
std::string hundredthsText(std::int64_t hundredths)
{
    // The conversion stays in whole raw units, with no double in between.
    return formatPattern(Fixed4::fromRaw(hundredths * (Fixed4::scale / 100)), "0.00");
}

// Picks the Czech plural: 1 osoba, 3 osoby, 5 osob. Zero takes the last form too, and so does 22,
// since only 2 to 4 count as few.
std::string counted(int count, std::string_view one, std::string_view few, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : count >= 2 && count <= 4 ? few : many);
}

}  // namespace

std::optional<Problem> profileProblem(const Profile& profile)
{
    // Ranges come before the sum, because shares of 150 and -50 would also add up to 100.
    for (std::size_t i = 0; i < intervalCount; ++i)
        if (profile.percent[i] < 0 || profile.percent[i] > 100)
            return fieldProblem("Podíl " + std::to_string(profile.percent[i]) + " % v intervalu " +
                                    std::to_string(profileHours[i]) + " až " + std::to_string(profileHours[i + 1]) +
                                    " h leží mimo rozsah 0 až 100 %.",
                                {{DesignField::Kind::ProfileShare, static_cast<int>(i)}});
    const int sum = std::accumulate(profile.percent.begin(), profile.percent.end(), 0);
    // A wrong sum belongs to no single interval; the problem points to the last one.
    if (sum != 100)
        return fieldProblem("Podíly intervalů dávají dohromady " + std::to_string(sum) + " %, mají dát 100 %.",
                            {{DesignField::Kind::ProfileShare, static_cast<int>(intervalCount) - 1}});
    return std::nullopt;
}

// Splits by largest remainder, so that the rows add up to exactly the day's litres. With 101 l and
// shares of 50, 30 and 20 % the whole parts are 50, 30 and 20 with remainders 50, 30 and 20; the
// one litre left goes to the first, giving 51, 30 and 20. Needs litres of zero or more and a
// profile that profileProblem accepts.
std::array<std::int32_t, intervalCount> splitDay(std::int32_t litres, const Profile& profile)
{
    std::array<std::int32_t, intervalCount> rows{};
    std::array<std::int64_t, intervalCount> remainders{};
    std::int64_t left = litres;
    for (std::size_t i = 0; i < intervalCount; ++i) {
        // The product can be a hundred times the day's litres, hence 64 bits.
        const std::int64_t share = std::int64_t{litres} * profile.percent[i];
        rows[i] = static_cast<std::int32_t>(share / 100);
        remainders[i] = share % 100;
        left -= rows[i];
    }
    // Fewer litres are left over than there are intervals: each goes to the
    // largest remainder not yet served, the earlier interval on a tie.
    std::array<bool, intervalCount> served{};
    // Shares that sum to 100 keep the leftover below intervalCount, so the search finds an
    // unserved interval in each round. With a smaller sum, best could stay at intervalCount, which
    // is no valid index.
    for (; left > 0; --left) {
        std::size_t best = intervalCount;
        for (std::size_t i = 0; i < intervalCount; ++i)
            if (!served[i] && (best == intervalCount || remainders[i] > remainders[best]))
                best = i;
        served[best] = true;
        ++rows[best];
    }
    return rows;
}

std::optional<Problem> personsProblem(const Persons& persons)
{
    using Kind = DesignField::Kind;
    if (auto problem = rangeProblem(parameters::persons, persons.persons, Kind::Persons))
        return problem;
    if (auto problem = rangeProblem(parameters::litresPerPerson, persons.litresPerPerson, Kind::LitresPerPerson))
        return problem;
    if (auto problem = rangeProblem(parameters::flats, persons.flats, Kind::Flats))
        return problem;
    // Widened before multiplying, so the day's limit is tested on the true product.
    const std::int64_t byPersons = std::int64_t{persons.persons} * persons.litresPerPerson;
    const std::int64_t byFlats = std::int64_t{persons.flats} * parameters::litresPerFlat;
    // Checking the larger product is enough, as the smaller then fits too. The problem names the
    // field that decides the day; on a tie that is the persons.
    return byFlats > byPersons ? dayProblem(byFlats, Kind::Flats) : dayProblem(byPersons, Kind::Persons);
}

Outcome<DayDemand> byPersons(const Persons& persons, const Profile& profile)
{
    if (auto problem = personsProblem(persons))
        return *problem;
    if (auto problem = profileProblem(profile))
        return *problem;
    // These repeat products that personsProblem has already formed in 64 bits and held to
    // largestVolume, so its check has to stay ahead of them.
    const std::int32_t byPersons = persons.persons * persons.litresPerPerson;
    const std::int32_t byFlats = persons.flats * parameters::litresPerFlat;
    DayDemand day;
    // Flats decide only when they need strictly more; equal needs count as persons.
    day.basis = byFlats > byPersons ? Basis::flats : Basis::persons;
    day.litres = std::max(byPersons, byFlats);
    day.rows = splitDay(day.litres, profile);
    return day;
}

Outcome<DayDemand> byDoses(const DoseCounts& counts, const Profile& profile)
{
    std::int64_t litres = 0;
    std::int64_t heat = 0;
    std::optional<int> over;  // the activity that took the day over the largest volume
    for (std::size_t i = 0; i < doses.size(); ++i) {
        if (counts[i] < 0 || counts[i] > largestDoseCount)
            return fieldProblem("Počet dávek " + std::to_string(counts[i]) + " (" + activityText(doses[i]) +
                                    ") leží mimo rozsah 0 až " + std::to_string(largestDoseCount) + ".",
                                {{DesignField::Kind::DoseCount, static_cast<int>(i)}});
        litres += std::int64_t{counts[i]} * doses[i].litres;
        heat += std::int64_t{counts[i]} * doses[i].heatHundredths;
        // Keeps the first activity at which the running sum passes the limit. The loop still goes
        // on, so that the message states the whole day's litres and a later count out of range is
        // reported first.
        if (!over && litres > parameters::largestVolume)
            over = static_cast<int>(i);
    }
    // The fallback index 0 is never shown: without an activity in over, the litres are within the
    // limit and no problem arises.
    if (auto problem = dayProblem(litres, DesignField::Kind::DoseCount, over.value_or(0)))
        return *problem;
    if (auto problem = profileProblem(profile))
        return *problem;
    DayDemand day;
    day.basis = Basis::doses;
    day.litres = static_cast<std::int32_t>(litres);
    day.heatHundredths = heat;
    day.rows = splitDay(day.litres, profile);
    return day;
}

Outcome<PersonsDay> readTypedPersons(const TypedPersons& typed)
{
    using Kind = DesignField::Kind;
    PersonsDay result;
    const auto persons = readTyped(typed.persons, parameters::persons, Kind::Persons);
    if (!persons)
        return persons.problem();
    const auto litres = readTyped(typed.litresPerPerson, parameters::litresPerPerson, Kind::LitresPerPerson);
    if (!litres)
        return litres.problem();
    // A blank flats field means no flats, while persons and litres per person go to readTyped even
    // when blank.
    const auto flats = isBlank(typed.flats) ? Outcome<int>(0) : readTyped(typed.flats, parameters::flats, Kind::Flats);
    if (!flats)
        return flats.problem();
    result.persons = {*persons, *litres, *flats};
    return withDay(std::move(result), typed.shares,
                   [](const auto& read, const Profile& profile) { return byPersons(read.persons, profile); });
}

Outcome<DosesDay> readTypedDoses(const TypedDoses& typed)
{
    DosesDay result;
    for (std::size_t i = 0; i < doses.size(); ++i) {
        const std::string what = "Počet dávek (" + activityText(doses[i]) + ")";
        // A blank count stands for zero, so only the activities that occur need filling in.
        const auto count = isBlank(typed.counts[i]) ? Outcome<int>(0)
                                                  : readTyped(typed.counts[i], {0, largestDoseCount, 1, what, ""},
                                                              DesignField::Kind::DoseCount, static_cast<int>(i));
        if (!count)
            return count.problem();
        result.counts[i] = *count;
        // The litres of this activity alone; byDoses forms the day's sum from the counts itself.
        result.litres[i] = *count * doses[i].litres;
    }
    return withDay(std::move(result), typed.shares,
                   [](const auto& read, const Profile& profile) { return byDoses(read.counts, profile); });
}

std::string activityText(const Dose& dose)
{
    return dose.group.empty() ? std::string(dose.name) : std::string(dose.group) + " – " + std::string(dose.name);
}

std::string doseText(const Dose& dose)
{
    return std::to_string(dose.litres) + " l, " + hundredthsText(dose.heatHundredths) + " kWh";
}

// Lists only nonzero counts, by the dose's key rather than its full name. With all counts zero the
// text is "dávky: žádné".
std::string dosesText(const DoseCounts& counts)
{
    std::string text;
    for (std::size_t i = 0; i < doses.size(); ++i)
        if (counts[i] != 0)
            text += (text.empty() ? "" : ", ") + std::to_string(counts[i]) + "× " + std::string(doses[i].key);
    return "dávky: " + (text.empty() ? std::string("žádné") : text);
}

// For 4 persons at 40 l and 2 flats this gives "4 osoby po 40 l, 2 byty"; without flats the part
// after the comma is dropped.
std::string personsText(const Persons& persons)
{
    std::string text = counted(persons.persons, "osoba", "osoby", "osob") + " po " +
                       std::to_string(persons.litresPerPerson) + " l";
    if (persons.flats > 0)
        text += ", " + counted(persons.flats, "byt", "byty", "bytů");
    return text;
}

// The basis comes from day, but both products are worked out again from persons, so day must be
// the result for these same persons.
std::string basisText(const Persons& persons, const DayDemand& day)
{
    const std::string byPersons = counted(persons.persons, "osoba", "osoby", "osob") + " × " +
                                  std::to_string(persons.litresPerPerson) + " l = " +
                                  std::to_string(std::int64_t{persons.persons} * persons.litresPerPerson) + " l";
    // Without flats there is nothing to compare, and the sentence is just the multiplication.
    if (persons.flats == 0 && day.basis == Basis::persons)
        return byPersons + ".";
    const std::string byFlats = counted(persons.flats, "byt", "byty", "bytů") + " × " +
                                std::to_string(parameters::litresPerFlat) + " l = " +
                                std::to_string(std::int64_t{persons.flats} * parameters::litresPerFlat) + " l";
    if (day.basis == Basis::flats)
        return "Rozhodují byty: " + byFlats + " (víc než " + byPersons + ").";
    // Also covers a tie, where the flats' minimum equals the persons' need.
    return "Rozhodují osoby: " + byPersons + " (nejméně " + byFlats + ").";
}

std::string personsDayText(const Persons& persons, const DayDemand& day)
{
    return basisText(persons, day) + " Celkem " + std::to_string(day.litres) + " l za den.";
}

std::string dosesDayText(const DayDemand& day)
{
    // Of the two calculations only byDoses sets the heat; a day without it reads 0,00 kWh here.
    return "Celkem " + std::to_string(day.litres) + " l za den, teplo v dávkách " +
           hundredthsText(day.heatHundredths.value_or(0)) + " kWh.";
}

}  // namespace termiva::demand
