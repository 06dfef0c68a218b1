#pragma once

#include "game/combat/items/vorn_item.h"

namespace vorn {

/// A timed boost. It only keeps its time, which runs down in stages; the hub applies the effect while some is left.
class VornBuff : public Component {
    COMPONENT(VornBuff, Component)

    ENUM(KIND, UNKNOWN = -1, Eagle, Cheetah, FlackSuit, RomanSoldier, Max);
    ENUM(RET, SUCCESS, FAIL, FULL_TIME, NEED_COIN, NEED_GEM);
    ENUM(DecreaseResult, KeepOff, OffNow, KeepOn);
    using callbackBuffNowCompleted = Callback<void(KIND, int remain_min)>;
    using callbackSaveNow = Callback<void(KIND, int remain_min)>;

    /// A purchase.
    struct NormalType {
        float add_time = 3600.f;  // seconds
        std::vector<ItemNeed> cost;
        FIELDS(add_time, cost)
    };
    /// A reward.
    struct RandomType {
        float add_time = 600.f;  // seconds
        int dice = 0;            // weight among the buffs
        int accumulate_dice = 0;
        FIELDS(add_time, dice)
    };

    static constexpr float full_time = 15300.f;  // the most seconds that a buff holds

    NormalType normal_type;
    RandomType random_type;
    SpriteName sprite_name;
    SpriteName sprite_large;
    SpriteName sprite_gray;
    FIELDS(normal_type, random_type, sprite_name, sprite_large, sprite_gray)

    callbackBuffNowCompleted callback_buffnow_completed_func;  // the time was set or extended, or ran out
    callbackSaveNow callback_just_save_func;                   // another minute has run down

    void init();
    virtual KIND GetKind() const = 0;
    const std::string& buff_name() const { return _buff_name; }

    float remain_time() const { return _remain_time; }
    bool is_active() const { return _remain_time > 0.f; }
    /// Right after a purchase: whether the buff was off before it.
    bool IsNew() const { return _remain_time <= normal_type.add_time; }
    void setRemainMin(int minutes);
    void setRemainSec(float seconds);
    RET AddRandomTypeNow() { return AddRandomTypeNow(random_type.add_time); }
    RET AddRandomTypeNow(float seconds);
    RET tryNormalTypeNow();
    DecreaseResult decrease_remain_Time(float seconds);

    std::string GetUserSeeJustRemainTime() const;
    std::string GetUserSeeShortInfo() const { return own_text("T_"); }
    std::string GetUserSeeDescription() const;
    std::string GetUserSeeReward(float add_time) const;

private:
    /// The strength of the effect as the texts give it: levels or percent.
    virtual int shown_value() const = 0;
    virtual std::string_view gap_before_remain_time() const { return "\n\n"; }
    std::string own_text(std::string_view prefix) const;
    int remain_minutes() const { return ceil_to_int(_remain_time / 60.f); }

    std::string _buff_name;
    float _remain_time = 0.f;
};

class VornBuff_Eagle : public VornBuff {
    COMPONENT(VornBuff_Eagle, VornBuff)

    int aim_add_level = 3;
    FIELDS(aim_add_level)

    KIND GetKind() const override { return KIND::Eagle; }

private:
    int shown_value() const override { return aim_add_level; }
};

class VornBuff_Cheetah : public VornBuff {
    COMPONENT(VornBuff_Cheetah, VornBuff)

    int speed_add_level = 3;
    FIELDS(speed_add_level)

    KIND GetKind() const override { return KIND::Cheetah; }

private:
    int shown_value() const override { return speed_add_level; }
    std::string_view gap_before_remain_time() const override { return "\n"; }
};

class VornBuff_FlackSuit : public VornBuff {
    COMPONENT(VornBuff_FlackSuit, VornBuff)

    float add_hp_factor = 0.2f;
    FIELDS(add_hp_factor)

    KIND GetKind() const override { return KIND::FlackSuit; }

private:
    int shown_value() const override { return round_to_int(add_hp_factor * 100.f); }
};

class VornBuff_Roman : public VornBuff {
    COMPONENT(VornBuff_Roman, VornBuff)

    float add_damage_factor = 0.1f;
    FIELDS(add_damage_factor)

    KIND GetKind() const override { return KIND::RomanSoldier; }

private:
    int shown_value() const override { return round_to_int(add_damage_factor * 100.f); }
};

}  // namespace vorn
