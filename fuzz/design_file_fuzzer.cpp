// Arbitrary bytes as a design file. The reader must never fault; a refusal is
// one line naming the line or the file's problem; a design it accepts is
// written back to the same text and opens as the same design, and the
// calculation runs on it without fault (the heater window's check may still
// refuse it, as it would in the window).

#include "core/design.h"
#include "core/design_file.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace termiva;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto design = readDesignText(text);
    if (!design) {
        const std::string& message = design.problem().message;
        FUZZ_CHECK((message.starts_with("řádek ") || message.starts_with("soubor ")) &&
                   message.find('\n') == std::string::npos);
        return 0;
    }
    const auto written = writeDesignText(*design);
    FUZZ_CHECK(written.ok());
    const auto again = readDesignText(*written);
    FUZZ_CHECK(again.ok() && again->schedule.intervals == design->schedule.intervals &&
               again->pridanKonec == design->pridanKonec && again->krok == design->krok &&
               again->heatingBlocks == design->heatingBlocks && writeDesignText(*again).value() == *written);

    const auto result = computeDesign(*design);
    if (result)
        FUZZ_CHECK(std::isfinite(result->sizing.energieZasobniku) && std::isfinite(result->sizing.objemZasobniku));
    return 0;
}
