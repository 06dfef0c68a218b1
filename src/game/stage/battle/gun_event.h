#pragma once

#include "game/prelude.h"
#include "game/stage/battle/counter_record.h"

namespace vorn {

/// Something that a `GunEventPeriod` fires. It remembers how often it has run, under its tag.
class GunEvent : public Component {
    COMPONENT(GunEvent, Component)

    static constexpr std::string_view SAVE_TAG = "GETV_";
    using callbackFinishOneTime = Callback<void(const std::string& tag, int callback_id, int run_count)>;
    ENUM(TYPE, UNKNOWN, BATTLE);

    const std::string& event_tag() const { return _event_tag; }
    virtual TYPE type() const { return TYPE::UNKNOWN; }
    std::array<int, 2> execute_run_idx() const { return _execute_run_idx; }
    int limited_run_count() const { return _limited_run_count; }
    int run_count() const { return _run_count; }
    void setRunCount(int count) { _run_count = count; }
    void setCallback(int callback_id, callbackFinishOneTime callback);

    /// Whether the event takes part in that run of its period.
    static bool isExecuteNow(Ref<GunEvent> event, int run_index);

    bool init();
    virtual bool executeNow() = 0;
    /// True when the event has finished.
    virtual bool run(float seconds) = 0;

    /// Empty without a tag; the others are then false.
    std::string getSaveTAG() const { return record().key(); }
    bool isExistSaveData() const { return record().exists(); }
    bool deleteSaveData() { return record().erase() && init(); }
    bool save() const;
    bool load();

protected:
    bool is_used_up() const { return _limited_run_count > 0 && _run_count >= _limited_run_count; }
    /// Gives the number of earlier runs.
    int count_run();

private:
    CounterRecord record() const { return {SAVE_TAG, _event_tag}; }

    std::string _event_tag;
    std::array<int, 2> _execute_run_idx{};  // takes part in every nth run, at this phase; n = 0 is always
    int _limited_run_count = -1;            // 0 or less is no limit
    FIELDS(_event_tag, _execute_run_idx, _limited_run_count)

    callbackFinishOneTime _callback_finish_one_time;
    int _callback_id = -1;
    int _run_count = 0;
};

}  // namespace vorn
