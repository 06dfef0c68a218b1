#pragma once

#include "game/prelude.h"
#include "game/stage/battle/counter_record.h"

namespace vorn {

class GunEvent;

/// Counts down a random interval after which battle events are due, and remembers its progress under its tag.
///
/// Its owner calls `runPeriod` and `runningEvent` each frame, and when the first answers true, `executeEvent` and then
/// `startNewPeriod(false)`.
class GunEventPeriod {
public:
    static constexpr float SAVE_TICK = 60.f;
    static constexpr std::string_view EVENT_SAVE_KEY_PREFIX = "PERIOD_";
    ENUM(EVENT_TIME, JUST_ONE_TIME, MAINTAIN, RUN_COUNT);
    ENUM(ACT, NONE, WAIT_NEXT, FINISHED);

    bool always_run = false;
    /// The range of the first interval; without one it is like the others.
    std::optional<Vec2> first_start_tick = Vec2();
    std::string period_tag;
    float period_tick = 0.f;
    float period_max = 0.f, period_min = 0.f;
    Vec2 random_range_f;  // how much shorter and longer an interval may be, as shares of it
    float increase_tick_per_one_time = 0.f;
    int limit_run_count = 0;
    std::vector<Ref<GunEvent>> event_templates_arr;
    EVENT_TIME _event_time = EVENT_TIME::JUST_ONE_TIME;  // how often the period runs
    FIELDS(always_run, first_start_tick, period_tag, period_tick, period_max, period_min, random_range_f,
           increase_tick_per_one_time, limit_run_count, event_templates_arr, _event_time)

    float remain_tick() const { return _remain_tick; }
    EVENT_TIME event_time() const { return _event_time; }
    ACT act() const { return _act; }
    bool is_not_started() const { return _act == ACT::NONE; }
    bool is_finished();

    void init(bool increase_run_count);
    /// False when the period is over for good.
    bool startNewPeriod(bool is_first_run);
    /// True when the interval has run out.
    bool runPeriod(float seconds);

    void executeEvent();
    void runBattle(Ref<GunEvent> event);
    /// Steps the events that are still sending waves.
    void runningEvent(float seconds);
    /// The index among those, or -1.
    int isRunningEvent(std::string_view tag) const;

    /// These three act on the events' records too.
    bool saveNow();
    void tryLoad();
    bool deleteSaveData();

private:
    CounterRecord record() const { return {EVENT_SAVE_KEY_PREFIX, period_tag}; }
    float draw_interval() const;

    float _remain_tick = 0.f;
    float _save_remain_tick = 0.f;
    int _run_count = 0;
    ACT _act = ACT::NONE;
    std::vector<Ref<GunEvent>> _is_running_event_list;
};

}  // namespace vorn
