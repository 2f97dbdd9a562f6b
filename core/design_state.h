#pragma once

#include "fixed4.h"

#include <cstdint>

namespace termiva {

// The one design record of a run (navrh): the values that pass from window to
// window besides the texts of their controls. Everything starts at zero.
struct Navrh {
    Fixed4 krok;                        // h, time step of schedule entry
    Fixed4 maxCasIndex;                 // highest time-label index moved so far
    std::int16_t posledniMnoIndex = 0;  // index of the volume bar moved last
    bool pridanKonec = false;           // zero interval up to the period end appended
    std::int32_t objemCelkem = 0;       // l, total volume of the schedule
    std::int16_t ztraty = 0;            // %, heat losses
    Fixed4 teplotaStudena;              // °C, cold water t1
    Fixed4 teplotaVystupni;             // °C, outlet water t2
    Fixed4 teploVody;                   // kWh, heat of the water without losses
    Fixed4 teploZtrat;                  // kWh, heat losses
    Fixed4 teploCelkem;                 // kWh, teploVody + teploZtrat
    Fixed4 zacOhrevu;                   // h, start of heating
    Fixed4 konOhrevu;                   // h, end of heating
    bool popisekVyzadan = false;        // the printout caption was asked for
};

}  // namespace termiva
