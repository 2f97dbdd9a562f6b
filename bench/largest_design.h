#pragma once

// The largest design the windows can hold, for the benchmarks: sixteen
// intervals and the appended one, both heating times cutting an interval,
// and 30000 l drawn within one hour so that the demand runs more than
// 12500 kWh ahead of the supply.

#include "core/design_state.h"
#include "core/heat_demand.h"
#include "core/schedule.h"

#include <stdexcept>
#include <string>

namespace termiva::bench {

struct LargestDesign {
    Schedule schedule;
    Navrh navrh;

    LargestDesign()
    {
        const char* volumes[] = {"100", "50", "50", "0",   "200", "20", "30000", "1000",
                                 "300", "0",  "10", "200", "400", "7",  "300",   "100"};
        for (int k = 0; k < 16; ++k) {
            const std::string start = (k < 10 ? "0" : "") + std::to_string(k) + ",50";
            const std::string end = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1) + ",50";
            schedule.intervals.push_back({start, end, volumes[k]});
        }
        schedule.intervals.front().start = "00,00";
        schedule.intervals.push_back({"16,50", "24,0", "0"});
        const auto problem = checkParameters(navrh, HeaterTexts{"2500", "160", "5", "32767", "03,0", "20,0"});
        if (problem)
            throw std::runtime_error(problem->message);
    }
};

}  // namespace termiva::bench
