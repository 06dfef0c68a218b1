/*
 * Keeps lists of characters, buildings and boxes, and finds entries by index or by a linear search
 * for a uid. The methods that take a uid turn it into an index and hand that to their by-index
 * twins, where a uid that was not found arrives as -1 and ends as null or false. Adding and
 * removing characters also keeps the count of remaining opponents, which is reported through a
 * callback. The first `init` sets that count to 0, so it has to come before characters are added.
 */
#include "game/ai/ai_manager.h"

#include "game/ai/ground.h"
#include "game/ai/movement/vf_move_ai.h"
#include "game/ai/movement/vf_spread_out.h"
#include "game/characters/base/gun_ch.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(AiManager)

namespace {

/// -1 when it is not there.
template <class T>
int index_of_uid(const std::vector<Ref<T>>& list, int uid) {
    // Null entries are skipped, and of several entries with the same uid the first one wins.
    const auto found = std::ranges::find_if(list, [uid](Ref<T> entry) { return entry && entry->uid() == uid; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
Ref<T> entry_at(const std::vector<Ref<T>>& list, int index) {
    return has_index(list, index) ? list[index] : nullptr;
}

template <class T>
bool remove_at(std::vector<Ref<T>>& list, int index) {
    if (!has_index(list, index)) return false;
    // Later entries move down by one, so an index held across a removal goes stale: once entry 1
    // of four is gone, the former entry 3 is at 2.
    list.erase(list.begin() + index);
    return true;
}

/// Negative when the series gives no usable number.
int given_or_drawn(int uid, int (*draw)()) {
    constexpr int most_draws = 2000;
    // A uid that is already zero or more is returned without a draw. The bound keeps a series that
    // yields only negative numbers from looping forever.
    for (int draws = 0; uid < 0 && draws < most_draws; ++draws) uid = draw();
    return uid;
}

}  // namespace

Ref<AiManager> AiManager::Instance() { return scene_instance<AiManager>(); }

void AiManager::init() {
    // The exchange lets only the first call through, so a repeated `init` does not wipe a running
    // count.
    if (!std::exchange(_init_done, true)) set_remain_ch_opponent(0);
}

void AiManager::set_remain_ch_opponent(int count) {
    _remain_ch_opponent = count;
    callback_changed_chOpponent_RemainNum(count);
}

bool AiManager::is_all_box_crashed() const {
    // Null entries count as crashed, and an empty list gives true.
    return std::ranges::none_of(_box_list, [](Ref<GunBox> box) { return box && box->cur_hp() > 0.f; });
}

void AiManager::insertAi(Ref<GunCh> ai, bool call_callback) {
    _ai_list.push_back(ai);
    if (ai->hostile() != HOSTILE::OPPONENT) return;
    ++_remain_ch_opponent;
    // Without the callback the count still rises, and listeners learn of it at the next report.
    if (call_callback) callback_changed_chOpponent_RemainNum(_remain_ch_opponent);
}

bool AiManager::pickAi(int uid) { return pickAiByIdx(index_of_uid(_ai_list, uid)); }

bool AiManager::pickAiByIdx(int index) {
    // Taken before the removal, since afterwards the index names another entry or none, and the
    // count depends on this character's side.
    const Ref<GunCh> character = getAi(index);
    if (!remove_at(_ai_list, index)) return false;
    if (character && character->hostile() == HOSTILE::OPPONENT) set_remain_ch_opponent(_remain_ch_opponent - 1);
    return true;
}

int AiManager::getAiUID() const { return free_uid(&GunCh::getNewUID); }

int AiManager::getAiInBDUID() const { return free_uid(&GunCh::getNewInBDUID); }

int AiManager::free_uid(int (*draw)()) const {
    constexpr int most_draws = 10000;
    for (int draws = 0; draws < most_draws; ++draws) {
        if (const int uid = draw(); !searchAI(uid)) return uid;
    }
    return -1;
}

Ref<GunCh> AiManager::searchAI(int uid) const { return getAi(index_of_uid(_ai_list, uid)); }

Ref<GunCh> AiManager::getAi(int index) const { return entry_at(_ai_list, index); }

bool AiManager::isExistAiInCheckRExceptSelf(Ref<GunCh> character, float world_r) const {
    const Vec3 position = character->object().position();
    return std::ranges::any_of(_ai_list, [&](Ref<GunCh> other) {
        return other && other->uid() != character->uid() &&
               within_circle(position, other->object().position(), world_r);
    });
}

bool AiManager::insertBDtoAI(Ref<GunBD> building, int uid, Ref<VoxelField> field) {
    uid = given_or_drawn(uid, &GunBD::tryGetUID);
    if (uid < 0) return false;
    building->init(uid, field);
    if (building->kind() != GBD::BD_KIND::JUST_BD && building->kind() != GBD::BD_KIND::DOOR)
        _bd_list.push_back(building);
    // True means that the building was set up, not that `searchBDAI` will find it.
    return true;
}

bool AiManager::insertBoxAI(Ref<GunBox> box, int uid) {
    uid = given_or_drawn(uid, &GunBox::tryGetUID);
    if (uid < 0) return false;
    box->firstInit(uid, nullptr);
    _box_list.push_back(box);
    return true;
}

bool AiManager::pickBDAI(int uid) { return pickBDAIByIdx(index_of_uid(_bd_list, uid)); }

bool AiManager::pickBoxAI(int uid) { return pickBoxAIByIdx(index_of_uid(_box_list, uid)); }

bool AiManager::pickBDAIByIdx(int index) { return remove_at(_bd_list, index); }

bool AiManager::pickBoxAIByIdx(int index) { return remove_at(_box_list, index); }

Ref<GunBD> AiManager::getBDAIByIdx(int index) const { return entry_at(_bd_list, index); }

Ref<GunBox> AiManager::getBoxAIByIdx(int index) const { return entry_at(_box_list, index); }

Ref<GunBD> AiManager::searchBDAI(int uid) const { return getBDAIByIdx(index_of_uid(_bd_list, uid)); }

Ref<GunBox> AiManager::searchBoxAI(int uid) const { return getBoxAIByIdx(index_of_uid(_box_list, uid)); }

void AiManager::spreadsOut() {
    // This walks the live list, so nothing called in the loop may add or remove characters.
    for (const Ref<GunCh> character : _ai_list) {
        if (!character || character->is_not_use_spread_out || character->move_ai()->is_moving()) continue;
        // A character gets one step per call: one with an inactive area is only picked from it
        // here, and a search for a new area waits for a later call that finds the reference
        // expired.
        if (const auto area = character->spread_out_area.lock(); !area) {
            character->spread_out_area = VFSpreadOut::searchAreaForJoin(character);
        } else if (!area->is_active()) {
            area->pickAi(character->uid());
        }
    }
}

}  // namespace vorn
