#pragma once

#include "game/combat/items/vorn_item.h"

namespace vorn {

/// How good a skill's value is with the equipped weapon.
NAMESPACE_ENUM(Smile, None = -1, Happy, NotBad, Bad);
NAMESPACE_ENUM(SpeedSmile, None = -1, Great, NotBad, Bad, Worst);

class VornXP : public Component {
    COMPONENT(VornXP, Component)

    /// Prices rise, and the level curve doubles, once in this many levels.
    static constexpr int LEVEL_STEP = 9;

    /// The experience that raising any skill from `level` costs.
    static int Auto_Spec(int level) { return level % LEVEL_STEP / 3 * 10 + level / LEVEL_STEP * 50 + 100; }
};

/// One of the five skills. Levels count from 0 and are shown from 1.
class VornSkill : public Component {
    COMPONENT(VornSkill, Component)

    ENUM(KIND, UNKNOWN = -1, AIM, LOAD_MAGAZINE, SPEED, HP, WEAPON_SKILL, Max);
    ENUM(RET, SUCCESS, FAIL, MAX_LEVEL, XP_LESS, NEED_COIN, NEED_GEM, NEED_SKILL_LEVEL, NEED_HP_LEVEL);
    using callbackLevelUpCompleted = Callback<void(KIND, int level)>;

    /// The hit-point skill cannot be raised while another skill is this far behind it.
    static constexpr int LIMIT_SKILL_GAP = 4;

    int MAX_LEVEL = 0;  // the number of levels
    SpriteName sprite_name;
    SpriteName sprite_large;
    FIELDS(MAX_LEVEL, sprite_name, sprite_large)

    callbackLevelUpCompleted callback_levelup_completed_func;

    static int autoCostCoin(int next_level) { return next_level / VornXP::LEVEL_STEP * 200 + 100; }

    void init();
    virtual KIND GetKind() const = 0;
    const std::string& skill_name() const { return _skill_name; }
    Smile smile() const { return _smile; }
    void SetSmile(Smile smile) { _smile = smile; }

    int cur_level() const { return _cur_level; }
    /// For the loader: nothing is stored.
    void setCurLevel(int level);
    bool IsFull() const { return _cur_level >= MAX_LEVEL - 1; }
    /// Whether the levels of the other skills allow the next one.
    virtual bool checkOtherSkills();
    /// What to say when they do not.
    virtual std::string GetStringNeed() const;
    /// Coins or gems; the experience comes on top.
    virtual std::vector<ItemNeed> GetNeedToLevelUp() const;
    /// Coins and gems are not looked at.
    bool IsOpenLevelUpButton();
    /// Pays for the next level and takes it, or changes nothing.
    RET tryToLevelUp();

    virtual float GetSpecFinalValue() const = 0;
    virtual std::string GetUserSeeFinalString() const = 0;
    /// The value without buffs and costumes; empty for all but the hit points.
    virtual std::string GetUserSeeOnlySkillString() const { return {}; }
    std::string GetUserSeeLevelUpInfo() const { return own_text("I_"); }
    virtual std::string GetUserSeeLevelUpSuccess() const { return own_text("R_"); }
    virtual std::string GetUserSeeShortInfo() const;

protected:
    virtual void on_level_changed() {}
    /// The text whose tag is the prefix and the kind's name.
    std::string own_text(std::string_view prefix) const;

private:
    /// SUCCESS when only the price is left to look at.
    RET check_level_and_experience();

    int _cur_level = 0;
    Smile _smile = Smile::None;
    std::string _skill_name;
};

/// A level that a skill must have. The rest of the game knows it as QvDef::NEED_SKILL.
struct SkillNeed {
    VornSkill::KIND kind = VornSkill::KIND::UNKNOWN;
    int level = 0;
    FIELDS(kind, level)
};

}  // namespace vorn
