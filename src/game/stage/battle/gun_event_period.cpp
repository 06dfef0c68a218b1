/*
 * Counts an interval down, fires the event templates when it has run out, and draws the next
 * interval. Events that send waves over time are kept in a list and stepped apart from the
 * countdown, so they go on while the next interval runs. The run count drives the growth of the
 * interval, the choice of events and the end of the period.
 */
#include "game/stage/battle/gun_event_period.h"

#include "game/stage/battle/battle_events.h"

namespace vorn {

namespace {
constexpr char KEY_REMAIN_TICK[] = "T";
constexpr char KEY_RUN_COUNT[] = "C";
}  // namespace

bool GunEventPeriod::is_finished() {
    // Only a period limited by count is marked FINISHED; a one-time period is recognised by its
    // run count and stays in WAIT_NEXT.
    if (_event_time == EVENT_TIME::RUN_COUNT && _run_count >= limit_run_count) _act = ACT::FINISHED;
    return _act == ACT::FINISHED || (_event_time == EVENT_TIME::JUST_ONE_TIME && _run_count > 0);
}

void GunEventPeriod::init(bool increase_run_count) {
    _is_running_event_list.clear();
    _act = ACT::WAIT_NEXT;
    _run_count = 0;
    _save_remain_tick = SAVE_TICK;
    _remain_tick = first_start_tick ? Rng::real(first_start_tick->x, first_start_tick->y) : 0.f;
    if (!first_start_tick) startNewPeriod(!increase_run_count);
}

bool GunEventPeriod::startNewPeriod(bool is_first_run) {
    if (is_finished()) return false;
    // The interval is drawn before the count goes up, so its growth follows the run that has just
    // ended.
    _remain_tick = draw_interval();
    _run_count = is_first_run ? 0 : truncate_to_int(_run_count + 1.);
    if (_event_time == EVENT_TIME::RUN_COUNT && _run_count >= limit_run_count) _act = ACT::FINISHED;
    saveNow();
    return true;
}

float GunEventPeriod::draw_interval() const {
    const float usual = period_tick + increase_tick_per_one_time * static_cast<float>(_run_count);
    // A usual 20 with shares 0.25 and 0.5 gives an interval from 15 to 30.
    const float drawn = usual + Rng::real(-usual * random_range_f.x, usual * random_range_f.y);
    // The upper limit is tested first and wins over the lower one; a period_max of 0 turns each
    // positive draw into 0.
    return drawn > period_max ? period_max : std::max(drawn, period_min);
}

bool GunEventPeriod::runPeriod(float seconds) {
    if (is_finished()) return false;
    _remain_tick -= seconds;
    _save_remain_tick -= seconds;
    // This stays true on later calls until startNewPeriod draws a new interval.
    if (_remain_tick <= 0.f) return true;
    if (_save_remain_tick <= 0.f) saveNow();
    return false;
}

void GunEventPeriod::executeEvent() {
    for (const Ref<GunEvent> event : event_templates_arr) {
        if (event->type() == GunEvent::TYPE::BATTLE) runBattle(event);
    }
}

void GunEventPeriod::runBattle(Ref<GunEvent> event) {
    if (!GunEvent::isExecuteNow(event, _run_count)) return;
    event->executeNow();
    if (event.as<BattleEvent>()->create_type() != BattleEvent::CREATE_TYPE::LONG_TIME) return;
    // An event still running is not listed twice, or it would be stepped twice a frame. The tag
    // identifies it, so events sent in waves need different tags.
    if (isRunningEvent(event->event_tag()) < 0) _is_running_event_list.push_back(event);
}

void GunEventPeriod::runningEvent(float seconds) {
    // Going backwards lets an entry be erased without shifting those still to be visited.
    for (auto index = std::ssize(_is_running_event_list) - 1; index >= 0; --index) {
        const Ref<GunEvent> event = _is_running_event_list[index];
        if (!event || event->run(seconds)) _is_running_event_list.erase(_is_running_event_list.begin() + index);
    }
}

int GunEventPeriod::isRunningEvent(std::string_view tag) const {
    for (int index = 0; index < std::ssize(_is_running_event_list); ++index) {
        const Ref<GunEvent> event = _is_running_event_list[index];
        if (event && event->event_tag() == tag) return index;
    }
    return -1;
}

bool GunEventPeriod::saveNow() {
    _save_remain_tick = SAVE_TICK;
    return record().write({{KEY_REMAIN_TICK, float_text(_remain_tick)}, {KEY_RUN_COUNT, std::to_string(_run_count)}}) &&
           std::ranges::all_of(event_templates_arr, [](Ref<GunEvent> event) { return event->save(); });
}

void GunEventPeriod::tryLoad() {
    std::optional<CounterRecord::Counters> counters = record().read();
    if (!counters) return;
    // A counter that is missing or unreadable leaves the value set by init.
    _remain_tick = parse_float((*counters)[KEY_REMAIN_TICK]).value_or(_remain_tick);
    _run_count = parse_int((*counters)[KEY_RUN_COUNT]).value_or(_run_count);
    for (const Ref<GunEvent> event : event_templates_arr) event->load();
}

bool GunEventPeriod::deleteSaveData() {
    if (!record().erase()) return false;
    for (const Ref<GunEvent> event : event_templates_arr) event->deleteSaveData();
    return true;
}

}  // namespace vorn
