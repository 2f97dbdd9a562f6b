#include "schedule.h"

#include "number_parse.h"

#include <cmath>

namespace termiva {

Outcome<Schedule> readSchedule(const ScheduleLabels& labels)
{
    const auto timeLabels = parseDouble(labels.text1);
    if (!timeLabels || *timeLabels < 2 || *timeLabels > 2 * Schedule::maxRows || std::fmod(*timeLabels, 2) != 0)
        return Problem{"Rozpis odběru nemá žádný úplný interval (počet časových údajů „" + labels.text1 + "“)."};
    const int rows = static_cast<int>(*timeLabels / 2) + (labels.pridanKonec ? 1 : 0);
    const auto needed = static_cast<std::size_t>(2 * rows + 1);
    if (labels.cas.size() < needed || labels.spotreba.size() < needed)
        return Problem{"Rozpis odběru má víc intervalů, než kolik má okno řádků."};

    Schedule schedule;
    schedule.periodStart = labels.periodStart;
    schedule.periodEnd = labels.periodEnd;
    schedule.intervals.reserve(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) {
        const auto end = static_cast<std::size_t>(2 * row);
        schedule.intervals.push_back({labels.cas[end - 1], labels.cas[end], labels.spotreba[end]});
    }
    return schedule;
}

}  // namespace termiva
