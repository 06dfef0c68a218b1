/*
 * Plays combat effects in a small scene and checks where things are, what is active and which
 * state is reached after a given time. The fixture makes one GunEffectManager from its shipped
 * template, and the pool tests ask it for impacts, bars and bursts until it has none left, then
 * check that a freed one comes back. Other tests build a single effect from a few fields, start it
 * and step the clock past its stages. Times add up within a test, so changing one run shifts the
 * checks after it.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/effects/combat/flash_out_effect.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/effects/combat/gun_line_eff_inst.h"
#include "game/effects/combat/impact_scripts.h"
#include "game/effects/debris/casings.h"
#include "game/effects/debris/die_to_particle.h"
#include "game/effects/debris/eff_vx_destroy_ex.h"
#include "game/effects/debris/gun_eff_inst.h"
#include "game/effects/effect_test.h"
#include "game/ui/bars/prog_bar.h"
#include "support/bare_field.h"

namespace vorn {
namespace {

class CombatEffects : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        manager = make<GunEffectManager>("{extends: effect_manager}");
        manager->init();
    }

    Ref<GunEffectManager> manager;
};

TEST_F(CombatEffects, EveryMaterialHasAnImpactAndAnExplosionThatCleanUp) {
    // Runs one past both ends on purpose: -1 and Max must create nothing. The count below is the
    // manager's own root plus an impact and an explosion for each index from 0 to Max - 1.
    for (int index = -1; index <= to_int(ImpactType::Max); ++index) {
        manager->startImpactParticleEx(static_cast<ImpactType>(index), {1, 1, 0}, {2, 5, 0}, .25f);
        manager->startExplosiontParticle(static_cast<ImpactType>(index), {});
    }
    EXPECT_EQ(std::ssize(Scene::roots()), 1 + 2 * to_int(ImpactType::Max));
    const Object& impact = Scene::find<GunImpactScript>()->object();
    // The second vector is mostly height, yet the impact has to face level along x and keep the
    // height of 1 that the first vector gives.
    EXPECT_TRUE(is_near(impact.position(), {.5f, 1, 0}));
    EXPECT_TRUE(is_near(impact.forward(), axis::right));
    run(2.f);
    EXPECT_EQ(Scene::roots().size(), 1u);
}

TEST_F(CombatEffects, APooledEffectLastsAsLongAsAskedAndIsReused) {
    const auto index = GunEffectDef::EFFECT_INDEX::Ready_Dash;
    // With a single instance allowed, the request at 2.9 s finds it still busy and must neither
    // move it nor cut its 3 s short. At 3.1 s it is hidden, and the third request gets the same
    // instance at x = 3.
    manager->effect_data.at(to_int(index)).inst_max = 1;
    manager->ShowEffect(index, {1, 0, 0}, 3.f);
    const Ref<ParticleSystem> effect = manager->pivot_effect->get_in_children<ParticleSystem>();
    run(2.9f);
    manager->ShowEffect(index, {2, 0, 0}, .5f);
    EXPECT_EQ(effect->object().position().x, 1.f);
    run(.2f);
    EXPECT_FALSE(effect->object().is_active());
    manager->ShowEffect(index, {3, 0, 0}, .5f);
    EXPECT_TRUE(effect->is_playing());
    EXPECT_EQ(effect->object().position().x, 3.f);
}

TEST_F(CombatEffects, WhenAllBarsAreInUseOnlyOneOffScreenOrDestroyedIsTaken) {
    make_camera();
    Ref<ProgBar> bar;
    for (int taken = 0; taken < manager->hpbar_3d_num; ++taken) {
        bar = manager->SearchEmptyHPbar3D();
        // The loop takes a bar by switching it on, after which the next search has to return
        // another.
        bar->object().set_active(true);
    }
    EXPECT_FALSE(manager->SearchEmptyHPbar3D());
    // Far to the side of the camera, which looks on from z = -10. The bar is still active here, so
    // its place off screen is what frees it.
    bar->object().set_position({100, 0, 0});
    EXPECT_EQ(manager->SearchEmptyHPbar3D(), bar);
    // The other bars remain in use, so a result after this can only come from the place of the
    // destroyed one.
    destroy(bar->object());
    step();
    EXPECT_TRUE(manager->SearchEmptyHPbar3D());
}

TEST_F(CombatEffects, ChunksEndFlatOnTheGroundAndTheBurstReturnsToItsPool) {
    const Ref<GunEffInst> burst = manager->startBoxBoom(.2f, {0, .5f, 0});
    // Counts from 1 because the burst above already holds one place; after the loop the pool is
    // used up and the next request gets null.
    for (int busy = 1; busy < manager->zombie_boom_num; ++busy) EXPECT_NE(manager->startBoxBoom(1.f, {}), burst);
    EXPECT_FALSE(manager->startBoxBoom(1.f, {}));

    run(6.1f);
    int splats = 0;
    for (const Ref<Object> chunk : burst->object().children()) {
        // Adds 1 for a chunk that both lies at ground height and has been squashed to under .2 in
        // y; one that merely landed does not count.
        splats += std::abs(chunk->position().y) < .01f && chunk->local_scale().y < .2f;
    }
    EXPECT_EQ(splats, 88);
    run(.3f);
    EXPECT_EQ(manager->startBoxBoom(1.f, {}), burst);
}

TEST_F(CombatEffects, EveryOtherBurstModeMovesAndFinishes) {
    // 2 x 2 x 2 cells match the 8 chunks that init is given below.
    const GunEffInst::Block block{.counts = {2, 2, 2}, .cell_size = Vec3(.1f), .local_origin = axis::up};
    const GunEffInst::Flight flight{.force = {0, -5, 0}, .velocity = 2.f};
    const std::function<void(GunEffInst&)> layouts[] = {
        [&](GunEffInst& burst) { burst.setOriginPosition({}, axis::up, Vec3(20.f), flight); },
        [&](GunEffInst& burst) {
            burst.setBoxPosition(block, flight, .5f);
            burst.setDropFinish(true);
        },
        [&](GunEffInst& burst) { burst.setBoxPositionForScaleUp(block, flight, Vec3(1.f), 2.f); },
        [&](GunEffInst& burst) { burst.setOriginPositionForBombScaleUp({}, Vec3(.5f), flight, 1.f, 1.f, 1.2f); },
    };
    for (const auto& lay_out : layouts) {
        const auto burst = make<GunEffInst>("{GunEffInst: {bloody_templates: ['@speck']}}");
        burst->init(8, 0.f);
        lay_out(*burst);
        burst->startNow(1.f, {}, true);
        run(1.1f);
        // The distance shows that the burst really ran, as the NONE state alone would not tell a
        // finished burst from one that did not start.
        EXPECT_GT(glm::length(burst->object().child(0)->local_position()), .3f);
        EXPECT_EQ(burst->state(), GunEffInst::ST::NONE);
    }
}

TEST_F(CombatEffects, ABurstThatDoesNotBounceFliesItsTimeLingersAndFinishes) {
    const auto burst = make<GunEffInst>("{GunEffInst: {bloody_templates: ['@speck']}}");
    burst->init(4, 0.f);
    // Flight takes 1 s and this adds .3 s of lingering. The checks fall at .95 s (flying), 1.1 s
    // (at rest), 1.2 s (still RUN) and 1.4 s, past the end at 1.3 s.
    burst->setAfrerTick(.3f);
    burst->setOriginPosition({}, axis::up, Vec3(20.f), {.force = {0, -5, 0}, .velocity = 2.f});
    burst->startNow(1.f, {}, true, 0.f);
    const Ref<Object> chunk = burst->object().child(0);
    run(.95f);
    const Vec3 in_flight = chunk->local_position();
    run(.15f);
    EXPECT_NE(chunk->local_position(), in_flight) << "nothing settles it before its time";
    const Vec3 at_rest = chunk->local_position();
    run(.1f);
    EXPECT_EQ(burst->state(), GunEffInst::ST::RUN);
    EXPECT_EQ(chunk->local_position(), at_rest);
    run(.2f);
    EXPECT_EQ(burst->state(), GunEffInst::ST::NONE);
}

TEST_F(CombatEffects, AHurtFlashGivesWayToTheDebuffThatItInterrupted) {
    const auto flash = speck_with<FlashOutEffect>("");
    EXPECT_FALSE(flash->Play(.15f, false));
    flash->SetAuto(false);
    // A reference, so the checks below read the live material and not a copy.
    const Color& emission = material_of(flash).emission;
    flash->Play(.15f, false);
    step();
    EXPECT_NEAR(emission.g, .493f, .01f);
    run(.2f);
    EXPECT_EQ(emission, colors::black);

    // From here red is the lasting colour. A flash pulls the emission below full red and, once its
    // .15 s are over, has to give red back instead of black.
    flash->SetColor(colors::red);
    flash->Play(.15f, false);
    step();
    EXPECT_LT(emission.r, 1.f);
    run(.2f);
    // Switching off a colour other than the current one changes nothing; only the matching red
    // clears it.
    flash->OffColor(colors::blue);
    EXPECT_EQ(emission, colors::red);
    flash->OffColor(colors::red);
    EXPECT_EQ(emission, colors::black);

    // The second, short flash must not end the first: 2 s later, far beyond both times, the
    // emission is still lit.
    flash->Play(.3f, true);
    flash->Play(.15f, false);
    run(2.f);
    EXPECT_GT(emission.r, 0.f);
}

TEST_F(CombatEffects, AMuzzleLineOvershootsAndHides) {
    const auto line = make<GunLineEffInst>("{GunLineEffInst: {}, LineRenderer: {}}");
    line->object().set_active(true);
    line->startNow();
    // At half time the line is longer than its full scale of 1, and after 1 s it is hidden.
    run_exactly(.5f);
    EXPECT_NEAR(line->object().local_scale().x, 1.285f, 1e-3f);
    run_exactly(.5f);
    EXPECT_FALSE(line->object().is_active());
}

TEST_F(CombatEffects, AWreckReportsOnceItsPiecesLieOnTheGround) {
    const auto wreck = speck_with<DIE_TO_PARTICLE>(
        "pivot_arr: [high, ~, low]",
        "position: [0, 1, 0], children: {high: {position: [0.2, 0.5, 0]}, low: {position: [0, -0.2, 0]}}");
    wreck->init();
    // Has to come before the drop, because DoRevert at the end brings back the local positions
    // stored here.
    wreck->setStoreLocal();
    int reports = 0;
    wreck->setProgressDieJustDrop(.5f, {wreck, [&] { ++reports; }});
    // The ground is the wreck's own height, 1. The high pivot falls from 1.5 and the low one is
    // lifted from .8. The empty middle entry must do no harm, and the report comes some time after
    // the landing.
    ASSERT_TRUE(run_until([&] { return approximately(wreck->pivot_arr[0]->position().y, 1.f); }, 2.f));
    EXPECT_FLOAT_EQ(wreck->pivot_arr[2]->position().y, 1.f);
    EXPECT_EQ(reports, 0);
    run(1.f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(wreck->DoRevert());
    EXPECT_TRUE(is_near(wreck->pivot_arr[0]->local_position(), {.2f, .5f, 0}));
}

TEST_F(CombatEffects, AHeadRollsItsDistanceOnceItHasLanded) {
    // The floor's top is at y = 0 (centre -.5, half height .5), so the head starts with its
    // underside .9 above it. At .3 s it must not have moved along z yet. Equal minimum and maximum
    // distances leave just one possible end, z = 1.
    make("{position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    const auto head = speck_with<HeadCasingScript>(
        "min_distance: 1, max_distance: 1, move_max_velocity: 2, _rigidbody: .",
        "position: [0, 1, 0], BoxCollider: {size: 0.2}, RigidBody: {freeze_rotation: true}");
    run(.3f);
    EXPECT_EQ(head->object().position().z, 0.f);
    run(4.f);
    EXPECT_NEAR(head->object().position().z, 1.f, .1f);
}

TEST_F(CombatEffects, ADropPopReleasesEveryItemOverFreeGround) {
    const auto field = make_bare_field(3);
    field->setMapRepresent(GMap::NOT_MOVE, 2, 0, 1);

    const Ref<EffVxDestroyEx> pop = instantiate(manager->drop_ani_template, {.position = Vec3(.45f, 0, 0)});
    pop->init();
    std::vector<Ref<Object>> items;
    while (items.size() < 30) pop->add_Inst(items.emplace_back(make("{active: false}")));
    pop->startNow();
    const auto pieces = make<EffVxDestroy>("{EffVxDestroy: {piece_templates: ['@speck']}}");
    pieces->burst(3);
    const Ref<Object> piece = pieces->object().child(0);
    run(3.f);

    // A Ref tests false once its object is destroyed: the two effects and the piece must be gone
    // by now, while the items they let out live on, switched on and outside the blocked cell.
    EXPECT_FALSE(pop || pieces || piece);
    for (const Ref<Object> item : items) {
        ASSERT_TRUE(item && item->is_active());
        EXPECT_NEAR(item->position().y, 0.f, .05f);
        EXPECT_TRUE(field->IsStandOnValidGrid(item->position()));
    }
}

}  // namespace
}  // namespace vorn
