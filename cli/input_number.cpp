/*
 * Turns each point into a comma before parseFixed4 reads the text: "1.5" becomes "1,5".
 */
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

}  // namespace termiva::cli
