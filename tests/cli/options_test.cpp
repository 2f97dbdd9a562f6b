// The usage text states every parameter's range and default in words; they
// are the ones the calculator, the windows and the design file hold.

#include "cli/options.h"
#include "core/number_format.h"
#include "core/parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace termiva::cli {
namespace {

std::string whole(int value)
{
    return plainText(std::int64_t{value});
}

std::string rangeAndDefault(const parameters::WholeParameter& parameter)
{
    return whole(parameter.min) + " až " + whole(parameter.max) + " (" + whole(parameter.defaultValue) + ")\n";
}

TEST(CliUsage, StatesTheRangesAndDefaultsOfTheParameterTable)
{
    const std::string text(usage);
    for (const std::string& line :
         {"--period-end H     konec periody odběru v hodinách, " + plainText(parameters::shortestPeriod) + " až " +
              plainText(parameters::longestPeriod) + " po půlhodinách (" + plainText(parameters::defaultPeriodEnd) +
              ")\n",
          "--cold C           teplota studené vody ve " + std::string(parameters::cold.unit) + ", " +
              rangeAndDefault(parameters::cold),
          "--outlet C         teplota výstupní vody ve " + std::string(parameters::outlet.unit) + ", " +
              rangeAndDefault(parameters::outlet),
          "--losses P         tepelné ztráty v " + std::string(parameters::losses.unit) + ", " +
              rangeAndDefault(parameters::losses)})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// What the options hold when none is given is the design every front end starts from.
TEST(CliUsage, NoOptionsGiveTheDefaultDesign)
{
    const auto options = parseOptions({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->design, Design{});
}

}  // namespace
}  // namespace termiva::cli
