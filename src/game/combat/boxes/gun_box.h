#pragma once

#include "engine/physics/collider.h"
#include "game/characters/base/gun_go.h"
#include "game/combat/buildings/gbd.h"
#include "game/combat/target_badges.h"
#include "game/prelude.h"

namespace vorn {

class FlashOutEffect;
class StageLevelInfo;
class VornDropper;
class VoxelField;

/// A breakable target that takes no cells: a crate, a tomb, a supply box or a rolling bomb.
class GunBox : public GunGo {
    COMPONENT(GunBox, GunGo)

    using callbackDestroyed = Callback<bool(Ref<GunBox>)>;

    GBD::BOX_KIND box_kind = GBD::BOX_KIND::NORMAL;
    float check_r = 1.f;  // the hit radius in the box's own scale
    Ref<VornDropper> dropper;
    Ref<FlashOutEffect> flash_out_eff;  // optional
    float height_auto_target = 1.f;     // of the auto-aim marker; the bar sits a little lower
    Ref<StageLevelInfo> stage_level_info;
    float settle_hp_f = 1.f;
    FIELDS(box_kind, check_r, dropper, flash_out_eff, height_auto_target, stage_level_info, settle_hp_f)

    float applyed_bullet_crash_r = 0.f;  // the hit radius in world units
    callbackDestroyed callback_destroyed_func;

    static int tryGetUID() { return BOX_UID_COUNTER++; }

    bool isShieldUp() const override { return false; }
    bool isEnableTargetting() const override;
    void setSeeRange(float) override {}
    GO_TYPE go_type() const override { return GO_TYPE::BOX; }

    /// Called by the AiManager at registration.
    virtual void firstInit(int uid, Ref<VoxelField> field);
    virtual void this_destroyed();

    int uid() const { return _uid; }
    void setUID(int uid) { _uid = uid; }
    void setCallback(callbackDestroyed callback) { callback_destroyed_func = std::move(callback); }
    void setSpec();
    void calculateRealBulletCrashRange();

    float max_hp() const { return _MAX_HP; }
    float cur_hp() const { return _cur_hp; }
    float getRate_hp() const { return _cur_hp / _MAX_HP; }
    /// True when the box broke.
    bool decreaseHP(float hp);
    void death_ai();

    Ref<BoxCollider> box_collider() const { return _collider; }
    bool HasColldier() const { return static_cast<bool>(_collider); }
    /// Where to aim: the middle of the collider, or the position without one.
    Vec3 aim_point() const;
    std::optional<RayHit> isCrashedWithRay(const Ray& ray, float max_distance) const;

    void showHPbar3D();
    void returnHpbar3D() { _badges.return_bar(); }
    void showAutoTargetEff() { _badges.show_marker(object(), {0.f, height_auto_target, 0.f}); }
    void returnAutoTargetEff() { _badges.return_marker(); }

protected:
    void on_destroy() override;

private:
    static inline int BOX_UID_COUNTER = 0;

    int _uid = -1;
    Ref<BoxCollider> _collider;
    float _MAX_HP = 0.f;
    float _cur_hp = 0.f;
    bool death_ai_done = false;
    TargetBadges _badges;
};

}  // namespace vorn
