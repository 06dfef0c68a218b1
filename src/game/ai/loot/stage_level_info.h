#pragma once

#include "game/prelude.h"

namespace vorn {

/// How strong something is: factors on the level curve.
class StageLevelInfo : public Component {
    COMPONENT(StageLevelInfo, Component)

    ENUM(KIND, Normal, Auto);

    float stanard_speed = 1.f;
    int target_skill_level = -1;
    float hp_f = 1.f;
    float attack_f = .1f;
    FIELDS(stanard_speed, target_skill_level, hp_f, attack_f)

    virtual KIND kind() const { return KIND::Normal; }
    virtual float GetHP() const { return curve() * hp_f; }
    virtual float GetAttack() const { return curve() * attack_f; }
    float GetSpeed() const { return stanard_speed; }

    /// The same numbers on `owner`, for one that reads them later and may outlive this table's object.
    Ref<StageLevelInfo> copy_to(Object& owner) const;

private:
    /// A table of the same class, with only that class's own numbers filled in.
    virtual Ref<StageLevelInfo> add_alike(Object& owner) const { return owner.add<StageLevelInfo>(); }
    float curve() const;
};

/// Follows the player's level, which a generator writes into it, and grows with the mission clock.
class AutoStageLevelInfo : public StageLevelInfo {
    COMPONENT(AutoStageLevelInfo, StageLevelInfo)

    float hp_f_max = -1.f;  // at the time limit; ignored unless above `hp_f`
    float attack_f_max = 0.f;
    FIELDS(hp_f_max, attack_f_max)

    KIND kind() const override { return KIND::Auto; }
    float GetHP() const override;
    float GetAttack() const override { return grown(attack_f, attack_f_max); }

private:
    Ref<StageLevelInfo> add_alike(Object& owner) const override;
    float grown(float first, float last) const;
};

}  // namespace vorn
