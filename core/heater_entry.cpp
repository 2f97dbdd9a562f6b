#include "heater_entry.h"

#include "fixed4.h"
#include "number_format.h"
#include "schedule_entry.h"

#include <cstdint>

namespace termiva::heater_entry {

std::string lossesText(int position)
{
    return plainText(std::int64_t{10} * position);
}

std::string temperatureText(int position)
{
    return plainText(std::int64_t{position});
}

std::optional<HalfHourLimits> heatingLimits(std::string_view periodStartText, std::string_view periodEndText)
{
    const Fixed4 halfHour = Fixed4::fromRaw(Fixed4::scale / 2);
    const auto min = schedule_entry::stepsIn(periodStartText, halfHour);
    const auto max = schedule_entry::stepsIn(periodEndText, halfHour);
    if (!min || !max)
        return std::nullopt;
    return HalfHourLimits{*min, *max};
}

}  // namespace termiva::heater_entry
