#pragma once

#include "game/effects/combat/impact_type.h"
#include "game/prelude.h"

namespace vorn {

class EffVxDestroyEx;
class GunEffInst;
class GunExplosionScript;
class GunImpactScript;
class ProgBar;

struct GunEffectDef {
    ENUM(EFFECT_INDEX, None = -1, Ground_Debris, Ninja_Tonado, Circle_onGround, Showup_Smoke, Ready_Dash, Magic_Poof,
         Impact_NoCrash, Impact_ShieldUp);
};

/// A stage's combat feedback: pooled effects, hit-point bars, the aim marker, chunk bursts, impacts and explosions.
class GunEffectManager : public Component {
    COMPONENT(GunEffectManager, Component)

    /// The pool of one effect. An instance returns to it by being deactivated.
    struct EffectData {
        Ref<ParticleSystem> effect_template;
        int inst_max = 1;
        Vec3 delta_pos;  // added to the point that is asked for
        FIELDS(effect_template, inst_max, delta_pos)

        /// False when every instance is busy.
        bool Show(Ref<Object> mother, Vec3 world_point, std::optional<float> lifetime = {});

    private:
        Ref<ParticleSystem> free_instance(Ref<Object> mother);

        std::vector<Ref<ParticleSystem>> _arr_inst;
    };

    Ref<Object> pivot_effect;             // its y = 0 is the floor of the chunk bursts
    std::vector<EffectData> effect_data;  // by EFFECT_INDEX
    Ref<ParticleSystem> template_fainting;
    Ref<ParticleSystem> template_auto_shoot_target;
    Ref<EffVxDestroyEx> drop_ani_template;
    Ref<ProgBar> hpbar_3d_template;
    int hpbar_3d_num = 5;
    Ref<ParticleSystem> template_dot_flame;
    Ref<GunEffInst> blood_template;
    int zombie_boom_num = 5;
    std::vector<Ref<GunImpactScript>> impact_template;          // by ImpactType; a slot may be empty
    std::vector<Ref<GunExplosionScript>> explosion_template;    // the same
    std::array<Ref<GunImpactScript>, 3> blood_impact_template;  // light, middle, heavy
    FIELDS(pivot_effect, effect_data, template_fainting, template_auto_shoot_target, drop_ani_template,
           hpbar_3d_template, hpbar_3d_num, template_dot_flame, blood_template, zombie_boom_num, impact_template,
           explosion_template, blood_impact_template)

    static Ref<GunEffectManager> Instance();
    static bool IsAlreadyExit() { return static_cast<bool>(Instance()); }

    /// Fills the pools of bars and bursts, once.
    void init();

    void ShowEffect(GunEffectDef::EFFECT_INDEX index, Vec3 world_point, std::optional<float> lifetime = {});

    /// The one aim marker. The caller parents, places and activates it.
    Ref<ParticleSystem> GetInstAutoTargetEff();
    void ReturnAutoTargetEff();
    /// A free bar, else one that is off screen, else none. The caller hands it back inactive, under the manager.
    Ref<ProgBar> SearchEmptyHPbar3D();
    /// The pool of those bars, shown or not.
    const std::vector<Ref<ProgBar>>& hp_bars_3d() const { return _arr_hp_bar_3d; }

    /// A burst of chunks; none when all are busy.
    Ref<GunEffInst> startBoxBoom(float scale, Vec3 world_point);

    void startImpactParticle(ImpactType type, Vec3 world_point, Vec3 hit_direction);
    /// The same, pulled back along the hit direction.
    void startImpactParticleEx(ImpactType type, Vec3 world_point, Vec3 hit_direction, float minus_delta_factor);
    void startExplosiontParticle(ImpactType type, Vec3 world_point);
    /// Scaled and silent.
    void startExplosiontParticle(ImpactType type, Vec3 world_point, float scale);
    void startBloodImpackParticle(float damage_rate, Vec3 world_point, Vec3 hit_direction);

private:
    void on_start() override { init(); }
    void precreateHPbar3D();
    Ref<GunEffInst> makeBoxBoomParticle();

    std::vector<Ref<GunEffInst>> _arr_bloody_boom_eff;
    std::vector<Ref<ProgBar>> _arr_hp_bar_3d;
    Ref<ParticleSystem> _loop_auto_target_eff;
    bool _init_done = false;
};

}  // namespace vorn
