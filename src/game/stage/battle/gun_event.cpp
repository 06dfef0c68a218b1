/*
 * Counts an event's runs, decides in which runs of its period it takes part, and stores the count.
 */
#include "game/stage/battle/gun_event.h"

namespace vorn {

REGISTER_COMPONENT(GunEvent)

namespace {
constexpr char TK_RC[] = "R";
}

void GunEvent::setCallback(int callback_id, callbackFinishOneTime callback) {
    _callback_id = callback_id;
    _callback_finish_one_time = std::move(callback);
}

bool GunEvent::isExecuteNow(Ref<GunEvent> event, int run_index) {
    const auto [period, phase] = event->_execute_run_idx;
    // With {3, 1} the event takes part in runs 1, 4, 7 and so on.
    return period <= 0 || run_index % period == phase;
}

bool GunEvent::init() {
    _run_count = 0;
    return true;
}

// The sum is made in double, so it cannot overflow an int.
int GunEvent::count_run() { return std::exchange(_run_count, truncate_to_int(_run_count + 1.)); }

bool GunEvent::save() const { return record().write({{TK_RC, std::to_string(_run_count)}}); }

bool GunEvent::load() {
    std::optional<CounterRecord::Counters> counters = record().read();
    // A record without a readable count leaves the present one.
    if (counters) _run_count = parse_int((*counters)[TK_RC]).value_or(_run_count);
    return counters.has_value();
}

}  // namespace vorn
