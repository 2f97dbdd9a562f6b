// Arbitrary bytes as a schedule file. The first byte picks the period end in
// half hours, 1 + byte % 96 ('/' is 24 h), the rest is the file's text. The
// reader must never fault; a refusal is one line naming the file, and a
// schedule it accepts is one the calculation can run with the defaults of
// termiva-calc.

#include "cli/schedule_file.h"
#include "core/design.h"
#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace termiva;

constexpr std::string_view fileName = "fuzz.txt";

// The period end as --period-end gives it.
cli::PeriodEnd periodEndFrom(std::uint8_t byte)
{
    const Fixed4 value = Fixed4::fromRaw((1 + byte % 96) * (Fixed4::scale / 2));
    return {value, formatPattern(value, patterns::halfHour)};
}

Fixed4 time(const std::string& text)
{
    const auto value = parseFixed4(text);
    FUZZ_CHECK(value);
    return *value;
}

void checkSchedule(const cli::LoadedSchedule& loaded, const cli::PeriodEnd& periodEnd)
{
    const auto& intervals = loaded.schedule.intervals;
    FUZZ_CHECK(!intervals.empty() && intervals.size() <= static_cast<std::size_t>(Schedule::maxRows) + 1);
    FUZZ_CHECK(loaded.schedule.periodEnd == periodEnd.text);

    // Intervals follow one another from the period start to its end.
    Fixed4 previousEnd = time(loaded.schedule.periodStart);
    int total = 0;
    for (const ScheduleInterval& interval : intervals) {
        const Fixed4 start = time(interval.start);
        const Fixed4 end = time(interval.end);
        FUZZ_CHECK(start == previousEnd && start <= end && end <= periodEnd.value);
        previousEnd = end;

        const auto litres = parseInt32(interval.volume);
        FUZZ_CHECK(litres && *litres >= 0 && *litres <= parameters::largestVolume &&
                   parseDouble(interval.volume) == static_cast<double>(*litres));
        total += *litres;
    }
    FUZZ_CHECK(previousEnd == periodEnd.value);
    FUZZ_CHECK(total == loaded.objemCelkem);
    if (loaded.pridanKonec)
        FUZZ_CHECK(intervals.back().end == periodEnd.text && intervals.back().volume == "0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const cli::PeriodEnd periodEnd = periodEndFrom(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto loaded = cli::parseScheduleText(text, fileName, periodEnd);
    if (!loaded) {
        const std::string& message = loaded.problem().message;
        FUZZ_CHECK(message.starts_with(std::string(fileName) + ":") && message.find('\n') == std::string::npos);
        return 0;
    }
    checkSchedule(*loaded, periodEnd);

    Navrh navrh;
    navrh.objemCelkem = loaded->objemCelkem;
    navrh.pridanKonec = loaded->pridanKonec;
    const std::string totalVolume = plainText(std::int64_t{loaded->objemCelkem});
    const HeaterTexts defaults{"50", "55", "10", totalVolume, loaded->schedule.periodStart, periodEnd.text};
    FUZZ_CHECK(!checkParameters(navrh, defaults));
    // An accepted schedule holds only numbers within the period: nothing is
    // left that the calculation may refuse.
    const auto result = calculateResult(loaded->schedule, navrh);
    FUZZ_CHECK(result.ok() && std::isfinite(result->sizing.energieZasobniku) && result->sizing.energieZasobniku >= 0);
    return 0;
}
