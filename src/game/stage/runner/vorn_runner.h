#pragma once

#include "game/combat/bullets/bullet.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_buff.h"
#include "game/effects/shakes/earth_quake_vib.h"
#include "game/prelude.h"
#include "game/services/game_service/user_achieve.h"
#include "game/stage/rooms/random_stage_maker.h"
#include "game/stage/runner/stage_mission.h"

namespace vorn {

class ADVent;
class ADVentAi;
class ADVentArea;
class ADVentCB;
class ADVentCheck;
class ADVentFollow;
class ADVentItem;
class AiManager;
class DestructibleBD;
class DontDestroyRes;
class FieldItem;
class GunBD;
class GunBox;
class GunCh;
class GunGo;
class PlayerKespChAI;
class Qop_MissionPop;
class Qop_MissionStartPop;
class Qop_StageView;
class Qvens;
class RandomStageMaker;
class RoomBoxGenerator;
class RoomGeneratorFormat;
class STAGE_MAKER_INFO;
class SkewerAni;
class StageBlock;
class StagePosition;
class StageRoom;
class TombGen;
class Tutorial;
class VornADVManager;
class VornBD;
class VornCannonTower;
class VornCaptapult;
class VornCrossbow;
class VornDoor;
class VornDropper;
class VornSectorManager;
class VornUI;
class VoxelField;
struct Qop_Pop_Result;

/// Runs one stage scene, from wiring it together to leaving it. Each group below has a source file of its own.
class VornRunner : public Component {
    COMPONENT(VornRunner, Component)

    using MISSION = StageMission;
    using FinalDropper = StageFinalDropper;

    ENUM(State, None = -1, Loading = 0, JustOpenWall = 1, RewardRightNow = 2, CheckTutorial = 3, StageRunning = 4,
         CheckNextRandomRoom = 5, ShowSilverBox = 6, MoveToNextScene = 7, MoveToSerialScenario = 8, MoveToTopScene = 9,
         MoveToTopDungeonScene = 10);
    ENUM(CAM_TYPE, QUATER_VIEW = 0, FPS = 1);
    ENUM(result_checkTutorial, NoMoreSceneTutorial = 0, executedTutorial = 1, Nothing = 2, NeedTrigger = 3,
         AlreadyExist = 4, pendingExecuteTutorial = 5);

    /// Something that the player carries in this stage only, such as a key.
    struct HasItem {
        VornItem::KIND item_kind;
        int quantity;
    };

    // What a CALLBACK event can ask for.
    static constexpr int ADVCB_UID_MISSION_CLEAR = 777;
    static constexpr float GATE_BARS_SINK = .5f;        // below their place in the gate's frame
    static constexpr int ADVCB_UID_OPEN_DBCH_00 = 950;  // reserved: no effect
    static constexpr int ADVCB_UID_OPEN_DOOR = 986;
    static constexpr int ADVCB_UID_OPEN_BLUE_KEY_DOOR = 1000;
    static constexpr int ADVCB_UID_OPEN_RED_KEY_DOOR = 1001;
    static constexpr int ADVCB_UID_OPEN_GREY_KEY_DOOR = 1002;
    static constexpr std::string_view DOOR_0 = "door_0", DOOR_1 = "door_1", DOOR_2 = "door_2", DOOR_3 = "door_3";
    static constexpr int AI_GRP_FIELD_ZOMBIE_SEED = 1000;
    static constexpr int START_BLUE_CARD = 1;
    static constexpr int START_RED_CARD = 9;
    static constexpr float SOUND_RANGE = 4.2f;

    Ref<VoxelField> field;
    CAM_TYPE cam_type = CAM_TYPE::QUATER_VIEW;
    Ref<VornADVManager> adv_manager;  // optional
    MISSION mission;
    FinalDropper final_dropper;
    Ref<Qvens> z_gens;    // optional
    int MAX_ENEMYS = -1;  // a limit that is not positive is none
    int MAX_BOX = -1;
    float OUTRAGE_TICK = -1.f;  // seconds until the enemies fly into a rage
    Vec3 settle_scale{1.f};     // the player's start
    Vec3 settle_coord;
    Vec3 settle_rot;
    Ref<Object> settle_marker;  // optional: gives settle_coord and settle_rot
    Ref<Object> static_buildings, pivot_buildings, pivot_boxs, pivot_items, pivot_skwer_group;
    std::vector<Ref<VornDoor>> doors;  // by door index, 0 to 3
    FIELDS(field, cam_type, adv_manager, mission, final_dropper, z_gens, MAX_ENEMYS, MAX_BOX, OUTRAGE_TICK,
           settle_scale, settle_coord, settle_rot, settle_marker, static_buildings, pivot_buildings, pivot_boxs,
           pivot_items, doors, pivot_skwer_group)

    Ref<PlayerKespChAI> player_inst;
    Ref<AiManager> ai_manager;

    /// Empty outside a stage.
    static Ref<VornRunner> Instance();

    State cur_state() const { return _cur_state; }
    MISSION::STATE mission_state() const { return _mission_state; }
    bool is_outrage() const { return _is_outrage; }
    bool is_advent_running() const { return _is_advent_running; }
    int got_coin() const { return _got_coin; }
    int got_xp() const { return _got_xp; }
    int kill_opponent_num() const { return _kill_opponent_num; }
    int blue_card_num() const { return _blue_card_num; }
    int red_card_num() const { return _red_card_num; }
    /// Some entries may be gone.
    const std::vector<Ref<FieldItem>>& field_items() const { return _field_item_list; }
    const std::vector<HasItem>& has_items() const { return _has_item_list; }
    const std::vector<Ref<GunCh>>& npcs() const { return _npc_arr; }
    /// The lesson that is running or waiting for its moment.
    Ref<Tutorial> cur_tutorial() const;
    Ref<RoomGeneratorFormat> room_enemy_gen() const { return _room_enemy_gen; }
    Vec3 player_position() const;
    Ref<Qop_StageView> stage_view() const { return _stage_view; }
    /// A lesson keeps the player from walking or from shooting: no foe rises or wakes to come at them meanwhile.
    bool holds_the_player() const;

    // ---- State machine and camera ----
    void check_content(ContentCheck& check) const override;
    void ChangeState(State state);
    /// Changes at once, and then takes no step for `seconds`.
    void startChangeStateAfter(State state, float seconds);
    void JustUnlock_n_RewardRightNow(UserAchieve::IDX achievement);
    void shotCamVib(float strength, float seconds, int count);
    /// Whether the player may step there. At an obstacle it slides the player along the outline instead.
    bool callbackPlayerEnableMoveCoord(Vec3 local_position);

    // ---- Items and lessons ----
    /// Null when none is carried.
    const HasItem* searchHasItem(VornItem::KIND kind) const;
    bool pickHasItem(VornItem::KIND kind);
    /// For the two card kinds the quantity is the counter's new value.
    void addHasItem(VornItem::KIND kind, int quantity);
    void resetAllFieldItem();
    void runDropItem(Vec3 world_position, Ref<VornDropper> dropper);
    Ref<FieldItem> addFieldItem(Ref<FieldItem> item_template, int quantity, Vec3 world_position);
    void checkFinalDropper(Vec3 world_position, bool is_dead_zombie);
    /// Tells the player, with a sound and a notice that flies to the enemy counter, that enemies have risen.
    void showEnemiesRisen(int count);
    void checkTriggerTutorial(VornItem::KIND kind);
    void checkSuccessItemTutorial(VornItem::KIND kind);

    // ---- The mission's end ----
    void outRageNow();
    void setToMissionSuccess();
    void setToMissionFail();
    /// The player gives up.
    void GoHome();
    void callbackPlayerDieFinish();

    // ---- Hits on characters. Positions are in the world; a splash fades linearly to nothing at its range. ----
    void callbackBullet_CrashWith(Ref<Bullet> bullet, Ref<GunCh> target, Vec3 point, Vec3 direction);
    void applySlowDebuff(Ref<GunCh> target, float slow);
    void applyFlameDebuff(Ref<GunCh> target, float damage);
    void createDotDamageEffect(Ref<GunCh> character);
    void splashDamageGunChByPlayer(Vec3 point, float power, float range);
    void splashDamageFlameByPlayer(Vec3 point, float power, float range);
    void splashDamageBoom(Vec3 point, int attacker_uid, float power, float range, bool by_player, Bullet::WHAT what);
    void splashDamageBoom(Vec3 point, float power, float range, Ref<GunGo> only_target, bool by_player,
                          Bullet::WHAT what);
    void playerHurt(float power, Vec3 point, Vec3 direction, Bullet::WHAT what);
    void playerHurt(float power, Bullet::WHAT what, float damage_rate);
    void playerHurt(float power, Bullet::WHAT what);
    /// Full damage up to the perfect range, none beyond the limit. Gives the share that was dealt.
    float playerHurt(float power, Bullet::WHAT what, Vec3 attacker_position, float perfect_damage_range,
                     float limit_damage_range);
    void playerHurtMax();
    /// Gives what was gained.
    float playerHealed(float hit_points);
    void thisEnemyMakeToDie(Ref<GunCh> enemy, bool by_player);
    void thisEnemyHurt(Ref<GunCh> enemy, float damage_rate);
    void checkSkewer(Ref<SkewerAni> skewer, float power, Vec3 point, float range);
    void upSkewerSound(Ref<SkewerAni> skewer, Vec3 point, float range);
    void bulletSound_n_EffectNow(Vec3 point, float range, Bullet::WHAT what);
    bool Check_Sound_n_Effect(Vec3 point) const { return Check_Normal_Sound_n_Effect(point) > 0.f; }
    /// A volume: 1 at the player, 0 from SOUND_RANGE on.
    float Check_Normal_Sound_n_Effect(Vec3 point) const;

    // ---- Hits on buildings and boxes ----
    void callbackBullet_CrashWithBD(Ref<Bullet> bullet, Ref<GunBD> building, Vec3 point, Vec3 direction);
    void callbackBullet_CrashWithBox(Ref<Bullet> bullet, Ref<GunBox> box, Vec3 point, Vec3 direction);
    void splashDamageGunBDByPlayer(Vec3 point, float power, float range);
    void splashDamageGunBoxByPlayer(Vec3 point, float power, float range);
    /// A crash building or a portal.
    void crashedBD_Hurt(float power, Ref<VornBD> building, Vec3 point, Vec3 normal);
    void crashedCatapult_Hurt(float power, Ref<VornCaptapult> building, Vec3 point, Vec3 normal);
    void crashedCannonTower_hurt(float power, Ref<VornCannonTower> building, Vec3 point, Vec3 normal);
    void crashedCrossbow_hurt(float power, Ref<VornCrossbow> building, Vec3 point, Vec3 normal);
    void crashWith_Box(float power, Ref<GunBox> box, Vec3 point, Vec3 normal);
    /// Registers the building and puts it on the cell under a local position.
    bool buildingSettleNow(Ref<GunBD> building, float x, float z);

    // ---- Numbers and bars on the display. A bar is known by the top pivot of its owner. ----
    void showDamageEff(Vec3 position, float hit_points);
    void showHurtEff(Vec3 position, float hit_points, bool is_critical);
    void showNamedHPbar(Ref<Object> pivot, float hit_points, float max_hit_points);
    void check_hide_NamedHPbar(Ref<Object> pivot);
    void showEnemyHPbar(Ref<Object> pivot, float hit_points, float max_hit_points);
    void check_hide_EnemyHPbar(Ref<Object> pivot);

    // ---- Talks and scripted events ----
    Ref<GunCh> searchNPC(std::string_view tag) const;
    /// The area whose check asks for the key of that door.
    Ref<ADVentArea> searchADVentArea(int door_idx) const;
    void addTalkADVentToSelectPop();
    void startConverstionWith();
    void showWhisperText(float seconds, const std::string& text);
    bool callbackGiveItem(Ref<ADVentItem>) { return true; }
    bool callbackSetAi(Ref<ADVentAi>) { return true; }
    bool callbackEventCB(Ref<ADVentCB> event);
    bool callbackCheckEvent(Ref<ADVentCheck> event);
    void callbackFollow(Ref<ADVent> event);

    // ---- Random rooms ----
    void arrangeRoomOthers(Ref<Object> root);
    void createRoomBoxGen(Ref<RoomBoxGenerator> generator, Ref<StagePosition> position);
    /// -1 for a tag that names no door.
    static int convertGunGoTagToIndex(std::string_view tag);

private:
    // State machine, start-up and camera
    void on_create() override;
    void on_start() override;
    void on_update() override;
    void load();
    Routine ChangeStateAfter(State state, float seconds);
    void nameStage();
    void bindHooks();
    void placePlayer();
    void payPendingReward();
    void runGame();
    void runGenerators();
    void cameraSetting();
    void camSet_TypeFPS();
    void camSet_TypeQuater();
    void runCam_TypeQuater();
    void detachCamera();

    // Items and lessons
    void initFieldItem();
    void checkFieldItemRun();
    bool runFinalDropper(bool is_dead_zombie);
    bool checkFinalDropperVornBD() const;
    void finalDropperDropNow(Vec3 world_position);
    result_checkTutorial checkTutorial();
    void startTutorial(Ref<Tutorial> lesson);

    // Missions, results and leaving
    void showMissionPop();
    void show_mission_pop_finished();
    void startCollecting();
    void runMission();
    void addMissionLines(Ref<Qop_MissionStartPop> pop);
    void showResult(Ref<Qop_MissionPop> pop);
    void MissionSuccess_pop_finished(const Qop_Pop_Result* result);
    void MissionFail_pop_finished(const Qop_Pop_Result* result);
    void bankResult(const Qop_Pop_Result* result);
    bool is_collecting() const { return mission.mission_type == MISSION::TYPE::COLLECT; }
    void bankEarnings();
    void reserve_goto_dungeon_topmenu();
    bool checkSilverBoxDrop();
    bool Get_random_coin(int quantity);
    bool Get_buff(VornBuff::KIND kind, float seconds);
    bool Get_bullet_item(VornItem::KIND kind, int quantity);
    void got_pop_finished(const Qop_Pop_Result*) { ChangeState(State::MoveToNextScene); }
    void checkNextRandomRoom();
    void checkForceAD();
    void random_reward_success();
    void ad_got_pop_finished() { LetsMoveSceneNow(); }
    void LetsMoveSceneNow();
    void moveToNextScene();
    void moveToSerialScenario();
    void moveToTopScene();
    void moveToTopDungeonScene();
    void leaveBy(void (DontDestroyRes::*load_scene)());

    // Hits
    void splashByPlayer(Vec3 point, float power, float range);
    void splashEnemies(Vec3 point, float power, float range, bool is_flame);
    void boomOn(Ref<GunCh> character, Vec3 point, float power, float range, bool by_player, Bullet::WHAT what);
    void hitDirectly(Ref<Bullet> bullet, Ref<GunCh> target, float power, Vec3 point, Vec3 direction);
    /// True when the enemy survives.
    bool takeHitPoints(Ref<GunCh> enemy, float damage, bool by_player);
    void killPlayer();
    bool isPlayerWithin(Vec3 point, float range) const;
    /// Sends the hit to the routine of the building's kind; other kinds take nothing.
    void hurtByKind(float power, Ref<GunBD> building, Vec3 point, Vec3 normal);
    void hurtBuilding(float power, Ref<DestructibleBD> building, Vec3 point, Vec3 normal);
    void destroyBuilding(Ref<DestructibleBD> building, float impact_height);

    // Talks and scripted events
    bool runAdvent();
    void callbackSelectTalkItem(int uid);
    void closedTalkPop(const Qop_Pop_Result*);
    void openDoor(std::size_t door_idx);
    bool checkEventHasItem(Ref<ADVentCheck> event);
    bool checkEventChInArea(Ref<ADVentCheck> event);
    void finishCurrentArea();
    void setChFollowType(Ref<ADVentFollow> event);

    // Random rooms and placement
    /// True unless this is a later room of a stage, or a themed stage.
    bool createRandomStageMaker();
    void buildRoom();
    void applyMissionInfo(Ref<STAGE_MAKER_INFO> info);
    void applyFinalDrop(Ref<STAGE_MAKER_INFO> info);
    void applyEtcInfo(Ref<STAGE_MAKER_INFO> info);
    void takeField(Ref<StageRoom> room);
    Ref<StageBlock> createRandomBlock(Ref<StageRoom> room);
    void applyArea(Ref<StageBlock> block);
    Ref<StagePosition> diceRandomPosition(Ref<StageBlock> block);
    void setRoomEnemyGen(Ref<RoomGeneratorFormat> generator, Ref<StagePosition> position);
    void setRoomTombGen(Ref<TombGen> generator);
    void setPlayerPosition(Ref<StagePosition> position, int player_idx);
    void startAt(Ref<Object> marker);
    void createADVManger(Ref<VornADVManager> manager_template);
    void arrangeEnemyGenExceptRoomFormat(Ref<Object> root);
    void arrangeBuilding(Ref<Object> root);
    void arrangeDoor(Ref<VornDoor> door);
    void arrangeSkewerGroup(Ref<Object> root);
    void arrangeTileBlock(Ref<Object> root);
    void setCheckValidRegion();
    bool check_mission_area(Vec3 position) const { return !mission.checkInArea2D(position); }
    void runFirstCreaturesOnField();
    void settleAllBuildingsToField();
    void settleBoxs();
    void runFirstSkewersOnField();

    State _cur_state = State::None;
    std::string stage_name;  // for analytics
    Ref<DontDestroyRes> dont_destory_res;
    Ref<VornSectorManager> sector_man;
    Ref<VornUI> ui_stage_inst;
    Ref<Qop_StageView> _stage_view;
    UserAchieve::IDX _reward_rightnow_idx = UserAchieve::IDX::None;

    Ref<Camera> _camera;
    Vec3 _cam_pos;  // from the player
    EarthQuakeVib _cam_vib;

    MISSION::STATE _mission_state = MISSION::STATE::DONOT_RUN;
    bool _is_show_mission_remain_time = false;
    float _remain_tick_until_outrage = -1.f;
    bool _is_outrage = false;
    bool _reserved_dungeon_topmenu = false;   // the player died
    bool _next_to_scene_after_clear = false;  // a room or a themed stage: clearing it does not advance the campaign

    std::vector<Ref<FieldItem>> _field_item_list;
    std::vector<HasItem> _has_item_list;
    int _blue_card_num = START_BLUE_CARD;
    int _red_card_num = START_RED_CARD;
    int _kill_opponent_num = 0;
    int _got_coin = 0, _got_xp = 0;  // picked up, and not yet banked
    int _bonus_coin = 0, _bonus_xp = 0;

    std::vector<Ref<GunCh>> _npc_arr;
    bool _no_advent = false;
    bool _is_advent_running = false;  // a talk holds the game frame
    bool _is_talk_offered = false;    // since the last pick

    Ref<Tutorial> _cur_tutorial_inst;
    Ref<Tutorial> _need_triger_tutorial_template;

    Ref<RandomStageMaker> _random_stage_maker;  // this scene's copy
    std::optional<RandomStageMaker::STAGE_ROOM_INFO> _random_room_info;
    Ref<RoomGeneratorFormat> _room_enemy_gen;
    Ref<TombGen> _room_tomb_gen;
};

}  // namespace vorn
