/*
 * Builds a random room from the sector manager's current maker and starts the things that stand in
 * the stage. buildRoom first copies the room's rules into the runner, because later steps such as
 * applyArea depend on the mission type. The arrange methods then move the room's parts under the
 * stage's shared holders. The settle and runFirst methods walk holders, not the room, so parts
 * that are arranged after them are missed.
 */
#include "engine/physics/collider.h"
#include "game/ai/ai_manager.h"
#include "game/ai/spawning/qvens.h"
#include "game/ai/spawning/room_box_generator.h"
#include "game/ai/spawning/room_generator_format.h"
#include "game/ai/spawning/tomb_gen.h"
#include "game/characters/enemies/enemy.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/vorn_bd.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/events/vorn_adv_manager.h"
#include "game/stage/fixtures/skewer_group.h"
#include "game/stage/fixtures/vorn_door.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/rooms/random_stage_maker.h"
#include "game/stage/rooms/stage_position.h"
#include "game/stage/rooms/stage_room.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

namespace {

/// What lies under an optional holder.
template <class T>
std::vector<Ref<T>> held_by(Ref<Object> holder) {
    // A missing or inactive holder counts as empty. The result is a list of its own, so callers
    // may give the objects new parents while they loop over it.
    return holder && holder->is_active_self() ? holder->get_all_in_children<T>() : std::vector<Ref<T>>();
}

/// Whether the display counts it among the buildings that are left to destroy.
bool is_goal(const VornBD& building) {
    return building.kind() == GBD::BD_KIND::PORTAL_WITH_ANI || building.here_point_template;
}

}  // namespace

// ---- Putting a random room together ----

bool VornRunner::createRandomStageMaker() {
    // The answer does not tell whether a room was built. A running theme gives false and builds
    // nothing, a stage without a maker gives true, and after a build it is true only for the first
    // sub stage.
    if (sector_man->IsRunningTheme()) {
        _next_to_scene_after_clear = true;
        return false;
    }
    const Ref<RandomStageMaker> maker = sector_man->GetCurrentSubStage();
    if (!maker) return true;
    _random_stage_maker = instantiate(maker);
    _next_to_scene_after_clear = true;
    buildRoom();
    return sector_man->is_first_sub_stage();
}

void VornRunner::buildRoom() {
    // Where only the room played last has weight, it is played again.
    const int room_idx = _random_stage_maker->GetIndexRandomRoomInfo(sector_man->GetLastRoomIndex());
    // A negative index means that no room could be picked. The stage then keeps its own mission,
    // drop and limits.
    if (room_idx < 0) return;
    _random_room_info = _random_stage_maker->arr_room_info[room_idx];
    applyMissionInfo(_random_room_info->sm_info);
    applyFinalDrop(_random_room_info->sm_info);
    applyEtcInfo(_random_room_info->sm_info);
    // The enemy and tomb generators are used later as they stand in the maker, not as copies, so
    // they must be spared here.
    _random_stage_maker->Destory_Except(_random_room_info->enemy_gen_template, _random_room_info->tomb_gen);
    // A room may consist of rules alone. The rules above then apply to the stage as it is, and the
    // generators are not set up.
    if (!_random_room_info->room_template) return;

    const Ref<StageRoom> room = instantiate(_random_room_info->room_template);
    // Remembered only once a room has really been placed, for the next pick to take into account.
    sector_man->RememberLastRoomIndex(room_idx);
    takeField(room);
    const Ref<StageBlock> block = createRandomBlock(room);
    if (!block) return;
    applyArea(block);
    const Ref<StagePosition> position = diceRandomPosition(block);
    if (_random_room_info->enemy_gen_template) setRoomEnemyGen(_random_room_info->enemy_gen_template, position);
    if (_random_room_info->tomb_gen) setRoomTombGen(_random_room_info->tomb_gen);
}

void VornRunner::applyMissionInfo(Ref<STAGE_MAKER_INFO> info) {
    mission.mission_type = info->mission_type;
    mission.mission_time = info->mission_time;
}

void VornRunner::applyFinalDrop(Ref<STAGE_MAKER_INFO> info) {
    final_dropper.drop_type = info->final_dropper.drop_type;
    final_dropper.drop_item = info->final_dropper.drop_item;
}

void VornRunner::applyEtcInfo(Ref<STAGE_MAKER_INFO> info) {
    MAX_ENEMYS = info->MAX_ENEMYS;
    MAX_BOX = info->MAX_BOX;
    OUTRAGE_TICK = info->OUTRAGE_TICK;
}

void VornRunner::takeField(Ref<StageRoom> room) {
    // The room's own field replaces the old one first, so that the collider below ends up on the
    // field that stays.
    if (room->field_template) {
        discard(field);
        field = instantiate(room->field_template);
    }
    if (room->box_collider) field->setCollider(room->box_collider);
}

Ref<StageBlock> VornRunner::createRandomBlock(Ref<StageRoom> room) {
    const Ref<StageBlock> block = room->createRandomBlock();
    // What belongs to the block itself is handed out here, before applyArea adds the furnishing
    // that depends on the mission.
    if (block) arrangeRoomOthers(block->object());
    return block;
}

void VornRunner::applyArea(Ref<StageBlock> block) {
    const Ref<Object> source =
        mission.is_area_mission() ? object_of(block->mission_area_template) : block->mission_others_template;
    if (!source) return;
    // A copy is placed and the template stays untouched. The mission's objects below are read from
    // this copy, so they are the ones that stand in the stage.
    const Ref<Object> furnishing = instantiate(source);
    if (mission.is_area_mission()) {
        const Ref<AREA_INFO> area = furnishing->get<AREA_INFO>();
        mission.mission_objs = area->mission_objs;
        createADVManger(area->adv_manager_template);
    }
    arrangeBuilding(furnishing);
    arrangeSkewerGroup(furnishing);
    arrangeTileBlock(furnishing);
}

Ref<StagePosition> VornRunner::diceRandomPosition(Ref<StageBlock> block) { return block->GetRandomStagePosition(); }

void VornRunner::createADVManger(Ref<VornADVManager> manager_template) {
    // Without a template the present manager stays in place.
    if (!manager_template) return;
    discard(adv_manager);
    adv_manager = instantiate(manager_template);
}

void VornRunner::setRoomEnemyGen(Ref<RoomGeneratorFormat> generator, Ref<StagePosition> position) {
    _room_enemy_gen = generator;
    generator->object().set_parent(nullptr);
    // init runs with the position already set, and the player's first pivot is asked for only
    // after init. The last step collects other generators that lie under this one.
    generator->stage_position = position;
    generator->init();
    setPlayerPosition(position, generator->GetFirstPlayerPosition_Index());
    arrangeEnemyGenExceptRoomFormat(generator->object());
}

void VornRunner::setRoomTombGen(Ref<TombGen> generator) {
    _room_tomb_gen = generator;
    generator->object().set_parent(nullptr);
    const int deaths_until_key = generator->init();
    // The number from init only fills a gap. With death_num at 0 and 12 from init it becomes 12,
    // while a preset 5 stays. applyFinalDrop must have copied the drop type before this.
    if (final_dropper.drop_type == FinalDropper::DROP_TYPE::ZOMBIE_DEATH_COUNT_DROP && final_dropper.death_num <= 0) {
        final_dropper.death_num = deaths_until_key;
    }
}

void VornRunner::createRoomBoxGen(Ref<RoomBoxGenerator> generator, Ref<StagePosition> position) {
    if (generator) generator->CreateRandomBoxAll(position);
}

void VornRunner::setPlayerPosition(Ref<StagePosition> position, int player_idx) {
    if (!position) return;
    const Ref<Object> asked_for = position->GetPlayerPivot(player_idx);
    // If the generator's choice has no pivot, a random one is taken. With no marker at all,
    // startAt leaves the earlier starting place as it was.
    startAt(asked_for ? asked_for : position->GetRandomPlayerPivot());
}

void VornRunner::startAt(Ref<Object> marker) {
    if (!marker) return;
    settle_coord = marker->local_position();
    settle_rot = marker->local_euler();
}

// ---- Handing a room's parts to the stage's holders ----

void VornRunner::arrangeRoomOthers(Ref<Object> root) {
    arrangeEnemyGenExceptRoomFormat(root);
    arrangeBuilding(root);
    arrangeSkewerGroup(root);
}

void VornRunner::arrangeEnemyGenExceptRoomFormat(Ref<Object> root) {
    for (const Ref<EnemyGenerator> generator : held_by<EnemyGenerator>(root)) {
        // The RoomFormat generator is set up by setRoomEnemyGen and must not enter the run list as
        // well.
        if (generator->kind() == EnemyGenerator::KIND::RoomFormat) continue;
        generator->object().set_parent(z_gens->object());
        z_gens->AddRunList(generator);
    }
}

void VornRunner::arrangeBuilding(Ref<Object> root) {
    for (const Ref<GunBD> building : held_by<GunBD>(root)) {
        // settleAllBuildingsToField settles both holders, but it looks for goals only under
        // pivot_buildings, so a static building is not counted as one.
        building->object().set_parent(building->object().is_static() ? static_buildings : pivot_buildings);
        if (const auto door = building.as<VornDoor>()) arrangeDoor(door);
    }
}

void VornRunner::arrangeDoor(Ref<VornDoor> door) {
    // The tag gives the door its slot. A first door tagged DOOR_2 grows the list to three and
    // leaves slots 0 and 1 empty; a tag outside the list gives -1 and the building gets no slot.
    const int door_idx = convertGunGoTagToIndex(door->gun_go_tag);
    if (door_idx < 0) return;
    if (std::ssize(doors) <= door_idx) doors.resize(door_idx + 1);
    doors[door_idx] = door;

    // The event area with the same number is moved onto the door and switched on, so areas and
    // door tags must be numbered alike.
    const Ref<ADVentArea> area = searchADVentArea(door_idx);
    if (!area) return;
    area->object().set_local_position(door->object().local_position());
    area->setAreaAct(ADVentArea::AREA_ACT::ACT);
    area->check_type = ADVentArea::CHECK_TYPE::AUTO;
    if (area->check_r_go.size() != 1) {
        Log::error("[NEED] advent_area.check_r_go.Length should be '1' <{}>", area->object().name());
    }
}

int VornRunner::convertGunGoTagToIndex(std::string_view tag) {
    // The position in this list is the index, so the order must not change.
    constexpr std::array tags{DOOR_0, DOOR_1, DOOR_2, DOOR_3};
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void VornRunner::arrangeSkewerGroup(Ref<Object> root) {
    for (const Ref<SkewerGroup> group : held_by<SkewerGroup>(root)) group->object().set_parent(pivot_skwer_group);
}

void VornRunner::arrangeTileBlock(Ref<Object> root) {
    std::ranges::copy(held_by<GMapTileBlock>(root), std::back_inserter(field->tile_blocks));
}

// ---- Starting what stands in the stage ----

void VornRunner::setCheckValidRegion() {
    // Cleared first, so that a mission without an area keeps no check from before.
    field->check_valid_Region = nullptr;
    if (mission.is_area_mission()) field->check_valid_Region = {this, &VornRunner::check_mission_area};
}

void VornRunner::runFirstCreaturesOnField() {
    int next_ai_group = AI_GRP_FIELD_ZOMBIE_SEED;
    for (const Ref<GunCh> character : held_by<GunCh>(object())) {
        character->setUID(-1);
        character->init();
        // Only a character without a group gets a new number. Groups of -1, 4 and -1 become the
        // seed, 4 and the seed plus one.
        if (character->ai_group() < 0) character->setAIGroup(next_ai_group++);
        character->setField(field, true);
        if (const auto enemy = character.as<Enemy>(); enemy && enemy->kind() != GunChDef::KIND::ZOMBIE) {
            enemy->setSpec();
            // A negative settle_check_r makes the enemy active from the start. With 0 or more it
            // begins inactive.
            enemy->setActiveState(enemy->settle_check_r < 0.f);
        } else if (character->kind() == GunChDef::KIND::FANTASY_NPC) {
            character.as<StageCh>()->setSpec();
            _npc_arr.push_back(character);
        } else {
            Log::error("What's this? <{}>{}", character->object().name(), enum_name(character->kind()));
        }
        ai_manager->insertAi(character, true);
    }
}

void VornRunner::settleAllBuildingsToField() {
    // The count is cleared and the goals get their callback before the first building settles, so
    // anything reported while settling goes into a fresh count.
    QopStageTop::ResetGenBDRemain();
    for (const Ref<VornBD> building : held_by<VornBD>(pivot_buildings)) {
        if (is_goal(*building)) building->func_Count_RemainNum = {this, QopStageTop::CountGenBDRemainNum};
    }
    for (const Ref<Object> holder : {pivot_buildings, static_buildings}) {
        for (const Ref<GunBD> building : held_by<GunBD>(holder)) {
            const Vec3 position = building->object().local_position();
            buildingSettleNow(building, position.x, position.z);
        }
    }
    // Comes last, once the buildings of both holders have been placed.
    field->setWayPointConnectByMapWallStyle();
}

void VornRunner::settleBoxs() {
    // Boxes are looked for among the buildings only when there is no box holder. A holder that
    // exists but is inactive gives no boxes.
    for (const Ref<GunBox> box : held_by<GunBox>(pivot_boxs ? pivot_boxs : pivot_buildings)) {
        ai_manager->insertBoxAI(box, -1);
    }
}

void VornRunner::runFirstSkewersOnField() {
    for (const Ref<SkewerGroup> group : held_by<SkewerGroup>(pivot_skwer_group)) {
        group->StartNow({this, &VornRunner::checkSkewer}, {this, &VornRunner::upSkewerSound});
    }
}

}  // namespace vorn
