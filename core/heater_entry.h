#pragma once

#include <optional>
#include <string>
#include <string_view>

// The arithmetic of the heater parameters window: scroll positions become the
// parameter texts, and the demand period becomes the heating bars' limits.
// The window itself only moves texts.
namespace termiva::heater_entry {

// Losses in percent move in steps of ten: position 1 is "10", 250 is "2500".
std::string lossesText(int position);

// A temperature bar's position is the temperature in whole °C: 55 is "55".
std::string temperatureText(int position);

// Where each bar stands for a parameter text, as an opened design has it:
// the nearest position, ties away from zero ("55" % is position 6 of the
// losses bar, whose steps are ten); 0 when the text holds no number.
int lossesPosition(std::string_view lossesText);
int temperaturePosition(std::string_view temperatureText);
int heatingTimePosition(std::string_view timeText);  // in half hours

// The limits of a heating start or end bar: the period in half hours.
struct HalfHourLimits {
    int min = 0;
    int max = 0;
    friend bool operator==(const HalfHourLimits&, const HalfHourLimits&) = default;
};

// Each period text parsed, divided by 0,5 h and rounded to even, whatever
// the entry step of the schedule: "00,00" to "24,0" gives 0 to 48. Empty when
// a text holds no number or a limit lies beyond 16 bits.
std::optional<HalfHourLimits> heatingLimits(std::string_view periodStartText, std::string_view periodEndText);

}  // namespace termiva::heater_entry
