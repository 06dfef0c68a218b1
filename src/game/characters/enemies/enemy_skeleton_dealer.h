#pragma once

#include "game/characters/enemies/enemy_skeleton_boss.h"

namespace vorn {

class ImgNumProgBar;

/// A repeating list of weapons.
class ChangeWeaponInfo : public Component {
    COMPONENT(ChangeWeaponInfo, Component)

    struct Info {
        ArmedEnemy::WEAPON_INFO weapon_info;
        float attack_f = 1.f;  // on the level's attack
        TextTag aim_text_tag;  // optional: the warning line
        float aim_time = 0.f;  // seconds of aiming before this weapon's round
        std::string aim_text;
        FIELDS(weapon_info, attack_f, aim_text_tag, aim_time)

        void init();
    };
    using callbackChangeWeapon = Callback<void(Info& info)>;

    std::vector<Info> infoes;  // at least one
    FIELDS(infoes)

    void init(callbackChangeWeapon on_change);
    void change_weapon_now();
    void ChangeNext();

private:
    callbackChangeWeapon _change_weapon_func;
    std::size_t _cur_idx = 0;
};

/// A boss that takes the next weapon after every reload, and warns the player before the heavy ones.
class EnemySkeletonDealer : public EnemySkeletonBoss {
    COMPONENT(EnemySkeletonDealer, EnemySkeletonBoss)

    Ref<ChangeWeaponInfo> weapon_info;  // optional
    Ref<ImgNumProgBar> aim_bar;         // optional
    FIELDS(weapon_info, aim_bar)

    void setSpec() override;
    void setAim(float aim_time, const std::string& aim_text);

private:
    bool run_exclusive_act(float tick) override;
    void stall() override { stand_still(); }
    bool thinks_while_returning() const override { return true; }
    void callback_ChangeWeapon(ChangeWeaponInfo::Info& info);
    void runAiming(float tick);
    void hide_aim_bar();
};

}  // namespace vorn
