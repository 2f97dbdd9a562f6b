#include "cli/input_number.h"

#include "core/number_parse.h"

#include <algorithm>

namespace termiva::cli {

std::optional<Fixed4> parseUserNumber(std::string_view text)
{
    std::string withComma(text);
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    return parseFixed4(withComma);
}

std::string_view trimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

bool isWhole(Fixed4 value)
{
    return value.raw() % Fixed4::scale == 0;
}

bool isHalfHour(Fixed4 value)
{
    return value.raw() % (Fixed4::scale / 2) == 0;
}

}  // namespace termiva::cli
