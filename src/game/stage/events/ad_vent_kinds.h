#pragma once

#include "game/prelude.h"
#include "game/stage/events/ad_vent.h"

namespace vorn {

/// A line offered in the talk pop or, with sub type 1, one that a character shouts by itself.
class ADVentTalk : public ADVent {
    COMPONENT(ADVentTalk, ADVent)

    static constexpr int SHOUT_SUB_TYPE = 1;

    TextTag talk_lines_tag;
    float remain_tick = -1.f;       // seconds between two shouts
    float execute_run_tick = -1.f;  // seconds that a shout stays on screen
    FIELDS(talk_lines_tag, remain_tick, execute_run_tick)

    const std::string& talk_lines() const { return _talk_lines; }
    void setTalkLines(std::string text) { _talk_lines = std::move(text); }
    float run_remain_tick() const { return _run_remain_tick; }
    void setRemainRunTick() { _run_remain_tick = remain_tick; }
    void setRemainRunTick(float seconds) { _run_remain_tick = seconds; }
    /// True when the next shout is due.
    bool runTick(float frame_tick);

    void run() override {}

private:
    TYPE own_type() const override { return TYPE::TALK; }

    std::string _talk_lines;
    float _run_remain_tick = 0.f;
};

class ADVentItem : public ADVent {
    COMPONENT(ADVentItem, ADVent)

    ENUM(GIVE_TYPE, UNKNOWN = -1, GIVE = 0, TAKE = 1, DROP = 2);
    using callbackGiveItem = Callback<bool(Ref<ADVentItem>)>;

    callbackGiveItem callback_give_item_func;

    GIVE_TYPE give_type() const { return _give_type; }
    const std::string& item_tag() const { return _item_tag; }
    int quantity() const { return _quantity; }

    void run() override;

private:
    TYPE own_type() const override { return TYPE::ITEM; }

    GIVE_TYPE _give_type = GIVE_TYPE::UNKNOWN;
    std::string _item_tag;
    int _quantity = 0;
    FIELDS(_give_type, _item_tag, _quantity)
};

/// Calls into the game: VornRunner lists the uids.
class ADVentCB : public ADVent {
    COMPONENT(ADVentCB, ADVent)

    using callbackEvent = Callback<bool(Ref<ADVentCB>)>;

    callbackEvent callback_event_func;

    int cb_uid() const { return _cb_uid; }

    void run() override;

private:
    TYPE own_type() const override { return TYPE::CALLBACK; }

    int _cb_uid = -1;
    FIELDS(_cb_uid)
};

class ADVentAi : public ADVent {
    COMPONENT(ADVentAi, ADVent)

    using callbackSetAi = Callback<bool(Ref<ADVentAi>)>;

    struct SetAI {
        ENUM(SET_TYPE, UNKNOWN = -1, GEN = 0, MOVE_WALK = 1, MOVE_TELEPORT = 2, DIE = 3, DISAPPEAR = 4, REVIVAL = 5);

        SET_TYPE _set_type = SET_TYPE::UNKNOWN;
        std::string ai_tag;
        std::vector<Vec3> set_coord;
        int quantity = 0;
        int get_type = 0;
        FIELDS(_set_type, ai_tag, set_coord, quantity, get_type)
    };

    std::vector<SetAI> set_ai_arr;
    FIELDS(set_ai_arr)

    callbackSetAi callback_set_ai_func;

    int set_count() const { return static_cast<int>(set_ai_arr.size()); }
    const SetAI* getSetAi(int idx) const;

    void run() override;

private:
    TYPE own_type() const override { return TYPE::SET_AI; }
};

/// A branch: its children become the success list or the fail list.
class ADVentCheck : public ADVent {
    COMPONENT(ADVentCheck, ADVent)

    ENUM(CHECK_TYPE, UKNOWN = -1, ITEM_HAS = 0, CH_ALIVE = 1, CH_IN_AREA = 2);
    using callbackCheck = Callback<bool(Ref<ADVentCheck>)>;

    struct CheckTarget {
        std::string check_tag;  // of a non-player character, looked up when `go` is empty
        Ref<Object> go;         // carries the item record, or is the character
        int quantity = 0;
        bool is_alive = false;
        std::vector<Vec3> area;  // the x of the first entry is the greatest distance to the player
        FIELDS(check_tag, go, quantity, is_alive, area)
    };

    Wisper whisper_success;
    Wisper whispter_fail;

    callbackCheck callback_check_func;

    CHECK_TYPE check_type() const { return _check_type; }
    std::span<CheckTarget> targets() { return _target; }
    int target_count() const { return static_cast<int>(_target.size()); }
    CheckTarget* getTarget(int idx);
    int success_count() const { return static_cast<int>(_success_list.size()); }
    int fail_count() const { return static_cast<int>(_fail_list.size()); }
    bool check_is_success() const { return _check_is_success; }
    Ref<ADVent> getADVentByIdx(bool is_success, int idx) const;
    void setChildListToCheckState() { _childs = _check_is_success ? _success_list : _fail_list; }

    void run() override { _check_is_success = callback_check_func(this); }

private:
    TYPE own_type() const override { return TYPE::CHECK; }

    CHECK_TYPE _check_type = CHECK_TYPE::UKNOWN;
    std::vector<CheckTarget> _target;
    List _success_list;
    List _fail_list;
    FIELDS(_check_type, _target, _success_list, _fail_list, whisper_success, whispter_fail)

    bool _check_is_success = false;
};

/// Ends a run. Its children are what the character or the area starts with next time.
class ADVentBridge : public ADVent {
    COMPONENT(ADVentBridge, ADVent)

    int run_count = -1;
    FIELDS(run_count)

    int remain_run_count() const { return _remain_run_count; }

    void run() override;

private:
    TYPE own_type() const override { return TYPE::BRIDGE; }

    int _remain_run_count = 0;
};

/// Makes a character follow the player. It acts once, and only as a same-time event.
class ADVentFollow : public ADVent {
    COMPONENT(ADVentFollow, ADVent)

    ENUM(FOLLOW_TYPE, UNKNOWN = -1, PURSUIT_CH = 0);

    FOLLOW_TYPE follow_type = FOLLOW_TYPE::UNKNOWN;
    std::vector<std::string> ai_go_tags;
    std::vector<std::string> follow_go_tags;
    FIELDS(follow_type, ai_go_tags, follow_go_tags)

    void setFollow() { callback_excute_func.take()(this); }
    void run() override { setFollow(); }

private:
    TYPE own_type() const override { return TYPE::FOLLOW; }
};

}  // namespace vorn
