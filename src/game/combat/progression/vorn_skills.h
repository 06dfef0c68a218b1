#pragma once

#include "game/combat/progression/vorn_skill.h"

namespace vorn {

/// A skill whose value also depends on the weapon, the buffs or the costumes, so that the hub works it out. Without
/// the hook, `calculateSpec` changes nothing.
class CalculatedSkill : public VornSkill {
    COMPONENT(CalculatedSkill, VornSkill)

    using callbackCalculateSpec = Callback<float()>;

    callbackCalculateSpec callback_calculate_spce_func;

    float GetSpecFinalValue() const override { return _spec_calculated; }
    /// The value's place on its bar, 0 to 1.
    float GetBarValue() const { return _bar_ui_value; }

protected:
    /// Asks the hook, and places the answer on a bar of that start and length. False without a hook.
    bool fetch_spec(float bar_start = 0.f, float bar_length = 1.f);

    float _spec_calculated = 0.f;

private:
    float _bar_ui_value = 0.f;
};

/// The value is the hit chance, on the scale of MAX_DICE.
class VornSkill_AIM : public CalculatedSkill {
    COMPONENT(VornSkill_AIM, CalculatedSkill)

    float MAX_DICE = 1.f;
    FIELDS(MAX_DICE)

    KIND GetKind() const override { return KIND::AIM; }
    std::string GetUserSeeFinalString() const override;
    void calculateSpec() { fetch_spec(); }
    bool IsMissPerOneShot() const { return Rng::real(0.f, MAX_DICE) > _spec_calculated; }

private:
    void on_level_changed() override { calculateSpec(); }
};

/// The value is the reload time in seconds.
class VornSkill_RELOAD : public CalculatedSkill {
    COMPONENT(VornSkill_RELOAD, CalculatedSkill)

    static constexpr float MIN_RELOAD = 0.01f;
    static constexpr float MAX_RELOAD = 6.f;

    KIND GetKind() const override { return KIND::LOAD_MAGAZINE; }
    std::string GetUserSeeFinalString() const override;
    void calculateSpec() { fetch_spec(MIN_RELOAD, MAX_RELOAD - MIN_RELOAD); }

private:
    void on_level_changed() override { calculateSpec(); }
};

/// The value is a speed in units a second; the band that it falls in says whether the player stands, walks or runs.
class VornSkill_SPEED : public CalculatedSkill {
    COMPONENT(VornSkill_SPEED, CalculatedSkill)

    float stop_speed = 0.f;
    float walk_min = 0.f, walk_max = 0.f;
    float run_min = 0.f, run_max = 0.f;
    // The stage hands these two to the enemies when its rage timer runs out.
    float enemy_max_speed = 0.f;
    float outrage_speed_f = 0.f;
    FIELDS(stop_speed, walk_min, walk_max, run_min, run_max, enemy_max_speed, outrage_speed_f)

    KIND GetKind() const override { return KIND::SPEED; }
    std::string GetUserSeeFinalString() const override;
    std::string GetUserSeeLevelUpSuccess() const override;
    std::string GetUserSeeShortInfo() const override;
    /// The factor is 1 unless the player is slowed.
    void calculateSpec(float debuff_factor);

    bool is_enable_walk() const { return walk_.is_enabled; }
    float walk_speed() const { return walk_.speed; }
    SpeedSmile GetWalkSmile() const { return walk_.smile; }
    bool is_max_walk_speed() const { return _spec_calculated >= walk_max; }
    bool is_enable_run() const { return run_.is_enabled; }
    float run_speed() const { return run_.speed; }
    SpeedSmile GetRunSmile() const { return run_.smile; }
    bool is_max_run_speed() const { return _spec_calculated >= run_max; }

private:
    struct Gait {
        bool is_enabled = false;
        float speed = 0.f;
        SpeedSmile smile = SpeedSmile::None;
    };

    void on_level_changed() override { calculateSpec(1.f); }

    Gait walk_;
    Gait run_;
};

/// The value is the player's maximum of hit points. No other skill can rise above this one.
class VornSkill_HP : public CalculatedSkill {
    COMPONENT(VornSkill_HP, CalculatedSkill)

    static constexpr float _LEVEL_POW = 2.f;
    static constexpr float _LEVEL_POW_F = 0.062f;

    /// The level curve, on which hit points, weapon damage and the strength of enemies all lie.
    static float Auto_Spec(int level);
    static bool IsNeedGem(int next_level) { return next_level % VornXP::LEVEL_STEP == 0; }
    static int autoCostGem(int next_level) { return autoCostCoin(next_level) / 80; }

    KIND GetKind() const override { return KIND::HP; }
    bool checkOtherSkills() override;
    std::string GetStringNeed() const override { return _str_need_skill; }
    std::vector<ItemNeed> GetNeedToLevelUp() const override;
    std::string GetUserSeeFinalString() const override;
    std::string GetUserSeeOnlySkillString() const override;
    std::string GetUserSeeLevelUpSuccess() const override;
    void calculateSpec() { fetch_spec(); }

    /// What clearing a stage of the campaign pays.
    int GetBonusXP() const;
    int GetBonusCoin() const { return cur_level() / VornXP::LEVEL_STEP * 50 + 50; }

private:
    void on_level_changed() override { calculateSpec(); }

    std::string _str_need_skill;
};

/// Has no value: its level decides which weapons can be used.
class VornSkill_WEAPON : public VornSkill {
    COMPONENT(VornSkill_WEAPON, VornSkill)

    KIND GetKind() const override { return KIND::WEAPON_SKILL; }
    float GetSpecFinalValue() const override;
    std::string GetUserSeeFinalString() const override { return std::to_string(cur_level() + 1); }
};

/// Data that content can give a character; no rule reads it.
class BasicSkillPoint : public Component {
    COMPONENT(BasicSkillPoint, Component)

    ENUM(KIND, Unknown = -1);

    KIND kind = KIND::Unknown;
    int min_point = 0;
    int max_point = 0;
    FIELDS(kind, min_point, max_point)
};

/// Data that content can give a character; no rule reads it.
class SpecialSkill : public Component {
    COMPONENT(SpecialSkill, Component)

    float cool_time = 0.f;
    FIELDS(cool_time)
};

}  // namespace vorn
