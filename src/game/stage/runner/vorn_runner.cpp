/*
 * Brings a stage scene from creation to its running game frame. on_create pauses the game and
 * looks up the shared objects, on_start names the stage, binds the hooks and sets down the player,
 * creatures, buildings and items, and on_update then takes one step of _cur_state per update. The
 * game frame runs only in StageRunning, and only while GameControl::pause_in_game is false. States
 * that wait for something switch the component off, so a callback or routine has to switch it on
 * again before on_update can continue.
 */
#include "game/stage/runner/vorn_runner.h"

#include "engine/scene/content_check.h"
#include "game/ai/ai_manager.h"
#include "game/ai/movement/vf_spread_out.h"
#include "game/ai/spawning/qvens.h"
#include "game/ai/spawning/room_generator_format.h"
#include "game/ai/spawning/tomb_gen.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/debuffs/vorn_debuff_flame.h"
#include "game/combat/pickups/field_item.h"
#include "game/combat/weapons/weapon_manager.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/flow/vorn_init.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/rooms/random_stage_maker.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/qd_wall.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(VornRunner)

void VornRunner::check_content(ContentCheck& check) const {
    if (mission.is_area_mission()) check.at_least(mission.mission_objs, 2, "mission");
    check.require(std::ranges::all_of(doors, [](Ref<VornDoor> door) { return static_cast<bool>(door); }), "doors",
                  "refer to a door in each entry: an entry's place is its door index");
}

namespace {
constexpr int spread_out_areas = 10;
}

Ref<VornRunner> VornRunner::Instance() { return scene_instance<VornRunner>(); }

Vec3 VornRunner::player_position() const { return player_inst->object().position(); }

// ---- Start-up ----

void VornRunner::on_create() {
    load();
    ui_stage_inst = VornUI::Instance();
    dont_destory_res = DontDestroyRes::Instance();
    sector_man = dont_destory_res->sector_manager;
    dont_destory_res->Check_N_ChangeBullet();
    player_inst = dont_destory_res->player_inst;
}

void VornRunner::load() {
    _cur_state = State::Loading;
    // StageRunning skips runGame while this flag is set, so the game frame stands still through
    // the wall, the mission pop-up and any reward, until the CheckTutorial step or a started
    // lesson clears it.
    GameControl::pause_in_game = true;
    if (const Ref<VornInit> bootstrap = object().get<VornInit>()) {
        // The bootstrap has to sit on the same object as the runner. Without it the start-up only
        // logs an error and carries on.
        bootstrap->load();
    } else {
        Log::error("[NEED] VornInit here! {}", object().name());
    }
}

void VornRunner::on_start() {
    ai_manager = AiManager::Instance();
    startAt(settle_marker);
    // Happens when a stage begins, but not in its later rooms or in a themed stage, for which
    // createRandomStageMaker gives false.
    if (createRandomStageMaker()) dont_destory_res->setPlayerSpecToMax();
    GameControl::Where_am_i = GameControl::Where::InGame;

    // Only the object is switched off. The component goes on serving as the map, for example for
    // the cell lookups in callbackPlayerEnableMoveCoord.
    field->object().set_active(false);
    VoxelFieldManager::SetCurrentFieldNow(field);
    field->setColliderLayer(EnvInfo::Instance()->GetLayer(EnvInfo::MAIN));
    setCheckValidRegion();
    if (_room_enemy_gen) _room_enemy_gen->FirstCreate();

    nameStage();
    FireBase_Analytics::StartWeaponInfo();
    if (adv_manager) adv_manager->init();
    if (z_gens) z_gens->init();
    bindHooks();
    placePlayer();

    runFirstCreaturesOnField();
    const bool has_triggers = adv_manager && (adv_manager->area_count() > 0 || adv_manager->start_count() > 0);
    // One NPC, one area or one start event is enough to make this false. With no NPCs, no areas
    // and one start event, has_triggers is true and _no_advent is false.
    _no_advent = _npc_arr.empty() && !has_triggers;
    VFSpreadOut::initSpreadOut(spread_out_areas, field);
    settleAllBuildingsToField();
    settleBoxs();
    initFieldItem();
    runFirstSkewersOnField();

    mission.init();
    _remain_tick_until_outrage = OUTRAGE_TICK;
    cameraSetting();
}

// Tries the themed stage first, then a scene with a name of its own, and last the shared room
// scene, where a tomb generator takes precedence over an enemy generator. Needs sector_man from
// on_create.
void VornRunner::nameStage() {
    const auto name_in_rooms = [this](std::string_view part) {
        // Scene "A", sub-stage 2 and part "B" give "A/2/B", which keeps rooms of the same scene
        // apart.
        return fmt::format("{}/{}/{}", sector_man->GetSceneName(), sector_man->sub_stage_idx(), part);
    };
    if (sector_man->IsRunningTheme()) {
        stage_name = name_in_rooms(sector_man->GetTargetThemeStageName());
    } else if (Scene::name() != RandomStageMaker::scene_name) {
        stage_name = Scene::name();
    } else if (const Ref<Object> generator = _room_tomb_gen ? object_of(_room_tomb_gen) : object_of(_room_enemy_gen)) {
        stage_name = name_in_rooms(generator->name());
    } else {
        // A room without a generator has no name to report, so stage_name stays as it was and no
        // stage start is sent.
        return;
    }
    FireBase_Analytics::startStage(stage_name);
}

// The player comes from DontDestroyRes and not from this scene, so each runner has to point the
// hooks at itself. Bullet hits arrive through three separate hooks, for characters, buildings and
// boxes.
void VornRunner::bindHooks() {
    const Ref<WeaponManager> weapons = WeaponManager::Instance();
    weapons->setCallbackBulletCrashedWith({this, &VornRunner::callbackBullet_CrashWith});
    weapons->setCallbackBulletCrashedWithBD({this, &VornRunner::callbackBullet_CrashWithBD});
    weapons->setCallbackBulletCrashedWithBox({this, &VornRunner::callbackBullet_CrashWithBox});
    player_inst->callback_die_finish_func = {this, &VornRunner::callbackPlayerDieFinish};
    player_inst->callback_enable_move_to_coord_func = {this, &VornRunner::callbackPlayerEnableMoveCoord};
}

void VornRunner::placePlayer() {
    player_inst->setUID(-1);
    ai_manager->insertAi(player_inst, true);
    player_inst->setField(field, true);

    Object& body = player_inst->object();
    body.set_local_scale(settle_scale);
    body.set_local_euler(settle_rot);
    body.set_local_position(settle_coord);
    player_inst->calculateRealBulletCrashRange();
    // Only a collect mission drops boxes that can crush the player.
    if (is_collecting()) {
        player_inst->createBodyCollision();
    } else {
        // The player object is not made here, so it may still carry a collision body from an
        // earlier stage.
        player_inst->destroyBodyCollision();
    }
    // Comes last, when the field, the transform and the body collision are in place.
    body.set_active(true);
}

// ---- State machine ----

void VornRunner::ChangeState(State state) {
    _cur_state = state;
    if (state == State::CheckTutorial || state == State::RewardRightNow) GameControl::pause_in_game = true;
    // The component may have been switched off by JustOpenWall or payPendingReward. Without this,
    // on_update would never reach the tutorial check.
    if (state == State::CheckTutorial) set_enabled(true);
}

void VornRunner::startChangeStateAfter(State state, float seconds) { start_routine(ChangeStateAfter(state, seconds)); }

// The state changes at once, so cur_state() already gives the new value during the wait, but
// on_update takes no step for it until the time is up. The routine must keep running while the
// component is disabled, as it is what enables it again.
Routine VornRunner::ChangeStateAfter(State state, float seconds) {
    set_enabled(false);
    ChangeState(state);
    co_await wait_seconds(seconds);
    set_enabled(true);
}

void VornRunner::JustUnlock_n_RewardRightNow(UserAchieve::IDX achievement) {
    // Stored before the state changes, because payPendingReward reads it. With the delay of 1
    // second, its first call comes a second later.
    _reward_rightnow_idx = achievement;
    startChangeStateAfter(State::RewardRightNow, 1.f);
}

void VornRunner::on_update() {
    switch (_cur_state) {
        case State::Loading:
            _stage_view = ui_stage_inst->SearchPage(VornView::TYPE::STAGE).as<Qop_StageView>();
            _cur_state = State::JustOpenWall;
            break;
        case State::JustOpenWall:
            // Keeps the next update from opening the wall again. showMissionPop carries the flow
            // on from here.
            set_enabled(false);
            ui_stage_inst->qd_wall->openUpWall({this, &VornRunner::showMissionPop});
            break;
        case State::RewardRightNow: payPendingReward(); break;
        case State::CheckTutorial:
            // A lesson that starts at once resumes the game itself.
            if (checkTutorial() != result_checkTutorial::executedTutorial && _mission_state == MISSION::STATE::RUN) {
                // The pause also stays when the mission is not in RUN, even if no lesson has
                // started.
                GameControl::pause_in_game = false;
            }
            // Entered even while the game is still paused. StageRunning then idles until the flag
            // is cleared.
            _cur_state = State::StageRunning;
            break;
        case State::StageRunning:
            if (!GameControl::pause_in_game) runGame();
            break;
        case State::CheckNextRandomRoom: checkNextRandomRoom(); break;
        // The four ways out share one step, and the state itself keeps the record of which was
        // chosen.
        case State::MoveToNextScene:
        case State::MoveToSerialScenario:
        case State::MoveToTopScene:
        case State::MoveToTopDungeonScene: checkForceAD(); break;
        case State::None:
        case State::ShowSilverBox: break;
    }
}

void VornRunner::payPendingReward() {
    // While any input is held the state stays as it is, so the check repeats at the next update.
    if (WInput::instance()->first_state() != WInput::INPUT_ST::NONE) return;
    if (!UserAchieve::JustUnlock_n_RewardRightNow(_reward_rightnow_idx)) return ChangeState(State::CheckTutorial);
    // The state remains RewardRightNow with updates off, so the reward is not asked for twice.
    // ChangeState(State::CheckTutorial) gets things moving again.
    set_enabled(false);
    _reward_rightnow_idx = UserAchieve::IDX::None;
}

// ---- The game frame. Enemies, turrets and traps take their own steps. ----

void VornRunner::runGame() {
    // Caps the step after a slow frame, so that nothing jumps too far at once. If the cap were
    // 0.1, a frame of 0.5 seconds would advance the game by 0.1.
    GameControl::frame_tick = std::min(Time::delta(), QvDef::LOWEST_FRAME_TICK);
    // Stands before the talk check, so the clock on the display is refreshed during a talk too.
    if (_is_show_mission_remain_time) QopStageTop::SetMissionTime(mission.remain_tick());
    // A running talk holds everything below: generators, player, bullets, camera and mission.
    if (runAdvent()) return;

    runGenerators();
    player_inst->run(GameControl::frame_tick);
    checkFieldItemRun();
    WeaponManager::Instance()->runBulletAll();
    ai_manager->spreadsOut();
    VFSpreadOut::runAreaAll();
    VornDebuff_Flame::Run(GameControl::frame_tick);
    // Follows the player's step, so the camera works from this frame's position. The mission is
    // judged after that, with this frame's pickups and bullets already handled.
    if (cam_type == CAM_TYPE::QUATER_VIEW) runCam_TypeQuater();
    if (_mission_state == MISSION::STATE::RUN) runMission();
}

void VornRunner::runGenerators() {
    // While a lesson holds the player's stick or trigger, no foe rises to come at them: the clocks wait too.
    if (_stage_view && _stage_view->holds_a_stick()) return;
    int spawned = z_gens ? z_gens->run() : 0;
    if (_room_enemy_gen) spawned += _room_enemy_gen->run();
    // Both generators share one notice: 2 risen from z_gens and 1 from the room give a single
    // notice for 3.
    showEnemiesRisen(spawned);
}

void VornRunner::showEnemiesRisen(int count) {
    // This is called in every frame that runs the generators, so a count of zero must give neither
    // sound nor notice.
    if (count <= 0) return;
    play_sound(SoundDef::EFFECT_INDEX::Gen);
    const std::string title = count == 1 ? QvDef::GEN_ENEMY_1 : compose(QvDef::GEN_ENEMY, count);
    ui_stage_inst->pop_manager->ShowNoticeLineEnemyGen(QvDef::enemy_icon, .01f, title);
}

// True lets the caller make the move. When the player slides along an outline, the position has
// already been set here, so the answer is false and the caller must not move the player as well.
bool VornRunner::callbackPlayerEnableMoveCoord(Vec3 local_position) {
    const int cell = field->represent_id_at(local_position);
    if (cell == GMap::OUT) return false;
    if (GMap::is_walkable(cell)) return true;

    const VFWayPoint* nearest = field->searchNearestOpenedVFWayPoint(local_position.x, local_position.z);
    const VFWayPoint* next = GMap::searchNextWayPointNoDist(nearest, local_position.x, local_position.z);
    // With no second way point there is no edge to slide along, and the player stays put.
    if (!next) return false;
    const float to_nearest = glm::distance(nearest->local_pos(), local_position);
    const float to_next = glm::distance(next->local_pos(), local_position);
    // Splits the edge in proportion to the two distances. With 1 to the nearest point and 3 to the
    // next, the player lands a quarter of the way along, nearer to the nearest point.
    Vec3 on_outline = glm::mix(nearest->local_pos(), next->local_pos(), to_nearest / (to_nearest + to_next));
    // The way points have heights of their own, so the player's height is kept.
    on_outline.y = player_inst->object().local_position().y;
    player_inst->object().set_local_position(on_outline);
    return false;
}

}  // namespace vorn
