#include "typed_text.h"

namespace termiva {

std::string_view trimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t semicolon = line.find(';');
        fields.push_back(trimBlanks(line.substr(0, semicolon)));
        if (semicolon == std::string_view::npos)
            return fields;
        line.remove_prefix(semicolon + 1);
    }
}

bool isWhole(Fixed4 value)
{
    return value.raw() % Fixed4::scale == 0;
}

bool isHalfHour(Fixed4 value)
{
    return value.raw() % (Fixed4::scale / 2) == 0;
}

}  // namespace termiva
