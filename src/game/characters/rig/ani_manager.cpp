/*
 * Builds named lists of animations from a text file and looks them up by tag. The lines work on
 * one current map, so their order matters: MAP makes and lists it, MAX empties it and sets its
 * room, and ANI fills it. A new map has a capacity of 0, so an ANI line before MAX finds it full.
 */
#include "game/characters/rig/ani_manager.h"

#include "game/characters/rig/rig_text.h"
#include "game/characters/rig/w_go_load_ani_ase.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(AniManager)

Ref<AniManager> AniManager::instance() { return scene_instance_or_new<AniManager>(); }

bool AniManager::loadAniMapInfo(std::string_view resource) {
    // Forgets the map of an earlier file, so that MAX or ANI lines ahead of the first MAP cannot
    // change it.
    _cur_map = nullptr;
    return read_rig_file(resource, [this](const RigLine& line) { return read_line(line); });
}

// False has the line logged as malformed, and reading goes on. An unknown keyword is passed over,
// and an animation that finds no room is logged here but still counts as a well-formed line.
bool AniManager::read_line(const RigLine& line) {
    const auto& [keyword, values] = line;
    Log::info("============================:::::::::::::::::::::: {}", keyword);
    if (keyword == "MAP") return !values.empty() && insertAniMap(createAniMap(values[0]));
    if (keyword == "MAX") {
        const std::optional<int> capacity = values.empty() ? std::nullopt : parse_int(values[0]);
        if (!capacity || !_cur_map) return false;
        Log::info("----------MAX--------------------------------------------- SET : {} : {}", values[0], *capacity);
        setMapArrCount(*capacity);
    } else if (keyword == "ANI") {
        if (values.size() < 2) return false;
        if (insertAniToMap(values[0], loadAni(values[1])) < 0) Log::error("get ani information fail.................");
    }
    return true;
}

AniManager::Map AniManager::createAniMap(std::string tag, int capacity) {
    return _cur_map = std::make_shared<ANI_MAP>(ANI_MAP{std::move(tag), capacity});
}

bool AniManager::insertAniMap(Map map) {
    if (!map) return false;
    _map_list.push_back(std::move(map));
    return true;
}

void AniManager::setMapArrCount(int capacity) {
    // Emptying first keeps the list within its capacity even when the new one is smaller than the
    // old.
    clearAniMapArr();
    if (_cur_map) _cur_map->capacity = capacity;
}

void AniManager::clearAniMapArr() {
    if (_cur_map) _cur_map->ani.clear();
}

AniManager::Animation AniManager::loadAni(std::string_view resource) {
    const auto animation = std::make_shared<WGoLoadAniAse>();
    animation->load(resource);
    return animation;
}

int AniManager::insertAniToMap(const Map& map, std::string tag, Animation animation) {
    // `ssize` is signed, so a negative capacity also counts as full. With a capacity of 2 the
    // slots are 0 and 1, and a third animation gets -1.
    if (!map || !animation || std::ssize(map->ani) >= map->capacity) return -1;
    map->ani.push_back({std::move(tag), std::move(animation)});
    return static_cast<int>(map->ani.size()) - 1;
}

int AniManager::insertAniToMap(std::string tag, Animation animation) {
    return insertAniToMap(_cur_map, std::move(tag), std::move(animation));
}

bool AniManager::loadAniToMap(std::string_view map_tag, const std::string& resource) const {
    return insertAniToMap(searchAniMap(map_tag), resource, loadAni(resource)) >= 0;
}

AniManager::Map AniManager::searchAniMap(std::string_view tag) const {
    const auto found = std::ranges::find(_map_list, tag, &ANI_MAP::tag);
    return found == _map_list.end() ? nullptr : *found;
}

AniManager::Animation AniManager::searchAniInMap(const Map& map, std::string_view tag) {
    // Accepts null so that the result of `searchAniMap` can be passed straight in.
    if (!map) return nullptr;
    const auto found = std::ranges::find(map->ani, tag, &ANI_INFO::tag);
    return found == map->ani.end() ? nullptr : found->ani;
}

}  // namespace vorn
