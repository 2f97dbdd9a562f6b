#include "report_texts.h"

#include "number_format.h"

namespace termiva {

std::string reportEnergyText(const Sizing& sizing)
{
    return formatPattern(sizing.energieZasobniku, "#####0.0") + " kWh";
}

std::string reportVolumeText(const Sizing& sizing)
{
    return formatPattern(sizing.objemZasobniku, "#########0.0") + " l";
}

std::string reportPowerText(const Sizing& sizing)
{
    return formatPattern(sizing.vykonOhrevu, "#########0.0") + " kW";
}

std::string reportHeatText(Fixed4 heat)
{
    return formatPattern(heat, patterns::totalHeat);
}

}  // namespace termiva
