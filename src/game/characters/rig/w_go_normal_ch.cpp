/*
 * Builds a jointed flat character from a rig text and plays a looping animation on it. loadInfo
 * feeds the lines to read_line, where PIVOT and PART open a joint or a quad and the lines after
 * them fill the one opened last; then it links the joints and builds the quads. setAni gives the
 * listed joints their curves by tag, and on_update turns them on one shared clock.
 */
#include "game/characters/rig/w_go_normal_ch.h"

#include "game/characters/rig/rig_text.h"
#include "game/characters/rig/w_go_parts.h"
#include "game/characters/rig/w_go_pivot.h"

namespace vorn {

REGISTER_COMPONENT(WGoNormalCh)

namespace {

bool is_one_of(std::string_view keyword, std::initializer_list<std::string_view> keywords) {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace

// loadInfo does not call this and only appends, so a second load without it adds to the joints and
// quads of the first.
void WGoNormalCh::init() {
    _pivot.clear();
    _part.clear();
    cur_pivot = nullptr;
    cur_part = nullptr;
}

void WGoNormalCh::init(std::string name, std::string rig_resource, std::string animation_resource) {
    object().set_name(std::move(name));
    _info_file = std::move(rig_resource);
    _ase_file = std::move(animation_resource);
    init();
}

bool WGoNormalCh::loadInfo() {
    Log::info("----------------< first pass >-------------------");
    read_rig_file(_info_file, [this](const RigLine& line) { return read_line(line); });
    // Waits until the whole file is read, because a joint may name a place on a joint that is
    // listed after it.
    link_pivots();
    // The quads come last, since TEXTURE, SIZE and IMAGE_INFO lines set fields that build reads.
    for (const Ref<WGoParts> part : _part) part->build();
    if (!_ani_map_name.empty()) setAniMap(_ani_map_name);
    return true;
}

bool WGoNormalCh::read_line(const RigLine& line) {
    const auto& [keyword, values] = line;
    // These lines belong to the joint opened last, so one that comes before the first PIVOT counts
    // as malformed.
    if (is_one_of(keyword, {"ANI", "MOTHER", "CHILD_PIVOT"}))
        return cur_pivot && !values.empty() && read_pivot_line(line);
    if (is_one_of(keyword, {"PART_ID", "PART_MOTHER_PIVOT", "TEXTURE", "SIZE", "IMAGE_INFO"})) {
        return cur_part && !values.empty() && read_part_line(line);
    }
    // An unknown keyword is no error: the line is skipped without a log entry.
    if (!is_one_of(keyword, {"NAME", "ANI_MAP_TAG", "PIVOT", "PART"})) return true;
    if (values.empty()) return false;

    if (keyword == "NAME") object().set_name(values[0]);
    if (keyword == "ANI_MAP_TAG") _ani_map_name = values[0];
    if (keyword == "PIVOT") add_pivot(values[0]);
    if (keyword == "PART") add_part(values[0]);
    return true;
}

bool WGoNormalCh::read_pivot_line(const RigLine& line) {
    if (line.keyword == "ANI") {
        cur_pivot->ani_tag = line.values[0];
    } else if (line.keyword == "MOTHER") {
        cur_pivot->mother_pivot_name = line.values[0];
    } else {
        // Value 0 is the place's name; the six numbers after it are the position and then the
        // angles.
        const auto pose = line.numbers(1, 6);
        if (!pose) return false;
        cur_pivot->insertChildPivot(line.values[0], {pose->at(0), pose->at(1), pose->at(2)},
                                    {pose->at(3), pose->at(4), pose->at(5)});
    }
    return true;
}

bool WGoNormalCh::read_part_line(const RigLine& line) {
    const std::string& first = line.values[0];
    if (line.keyword == "IMAGE_INFO") {
        cur_part->image_info_tag = first;
    } else if (line.keyword == "PART_ID") {
        const std::optional<int> part_id = parse_int(first);
        if (!part_id) return false;
        cur_part->part_id = *part_id;
    } else if (line.keyword == "PART_MOTHER_PIVOT") {
        // Searches only the joints read so far, so the PIVOT line must stand above this one in the
        // file. A quad that already hangs somewhere is refused rather than moved.
        const Ref<WGoPivot> joint = searchPivot(first);
        if (!joint || cur_part->parent()) return false;
        cur_part->mother_pivot_name = first;
        joint->insertChild(cur_part);
    } else if (line.keyword == "TEXTURE") {
        const auto area = line.numbers(1, 4);
        if (!area) return false;
        cur_part->setTextureResource(first);
        std::tie(cur_part->tx, cur_part->ty, cur_part->tw, cur_part->th) =
            std::tuple(area->at(0), area->at(1), area->at(2), area->at(3));
    } else {
        // The pose that follows in a SIZE line has no effect.
        const auto shape = line.numbers(0, 4);
        if (!shape) return false;
        cur_part->size = {shape->at(0), shape->at(1)};
        cur_part->pivot = {shape->at(2), shape->at(3)};
    }
    return true;
}

void WGoNormalCh::add_pivot(const std::string& name) {
    cur_pivot = Object::create(name)->add<WGoPivot>();
    // cur_pivot is already replaced at this point, so the lines that follow a joint past the limit
    // do not overwrite the joint before it. That joint is not listed, so it is neither linked nor
    // animated.
    if (std::ssize(_pivot) >= _max_pivot) return Log::error("insert pivot fail : {}", name);
    _pivot.push_back(cur_pivot);
}

void WGoNormalCh::add_part(const std::string& name) {
    cur_part = Object::create(name)->add<WGoParts>();
    // As with joints, cur_part changes even when the list is full; a quad left out of the list is
    // not built by loadInfo.
    if (std::ssize(_part) < _max_part) _part.push_back(cur_part);
}

void WGoNormalCh::link_pivots() {
    for (const Ref<WGoPivot> joint : _pivot) {
        const std::string& place = joint->mother_pivot_name;
        // A joint that has a parent is left alone, so linking again does not move it.
        if (place.empty() || joint->parent()) continue;
        if (place == "root") {
            insertChild(joint);
        } else if (const Ref<WGoPivot> mother = searchWGoPivotByChildPivotName(place)) {
            mother->insertChildToChildPivot(place, joint);
        }
    }
}

bool WGoNormalCh::loadAniAse(std::string_view resource) {
    const AniManager::Animation animation = AniManager::loadAni(resource);
    // When loading fails, the joints keep the curves they had.
    if (animation) setAni(*animation);
    return animation != nullptr;
}

void WGoNormalCh::setAni(const WGoLoadAniAse& animation) {
    // A joint whose tag matches no node gets null. It then stays at its last angle, because
    // aniFrame leaves it untouched.
    for (const Ref<WGoPivot> joint : _pivot) joint->ani = animation.searchAni(joint->ani_tag);
}

bool WGoNormalCh::setAniMap(std::string name) {
    _ani_map_name = std::move(name);
    // The name is kept even when the search fails, and setAniInMap uses it in its log message.
    _ani_map = AniManager::instance()->searchAniMap(_ani_map_name);
    return _ani_map != nullptr;
}

void WGoNormalCh::setAniInMap(std::string_view tag) {
    const AniManager::Animation animation = AniManager::searchAniInMap(_ani_map, tag);
    if (!animation) return Log::error("[NEED] animation '{}' in the map '{}'", tag, _ani_map_name);
    setAni(*animation);
}

Ref<WGoPivot> WGoNormalCh::searchPivot(std::string_view name) const {
    for (const Ref<WGoPivot> joint : _pivot) {
        if (joint->object().name() == name) return joint;
    }
    return nullptr;
}

Ref<WGoPivot> WGoNormalCh::searchWGoPivotByChildPivotName(std::string_view name) const {
    for (const Ref<WGoPivot> joint : _pivot) {
        if (joint->getChildPivotByName(name)) return joint;
    }
    return nullptr;
}

void WGoNormalCh::on_update() {
    const double now = Time::now();
    // The clock starts at the first update, not when the rig is loaded.
    if (!ani_start_tick) ani_start_tick = now;
    bool any_ran_out = false;
    // The |= calls aniFrame for every joint, where || would stop turning the rest after the first
    // that ran out.
    for (const Ref<WGoPivot> joint : _pivot) any_ran_out |= joint->aniFrame(*ani_start_tick, now);
    // The shortest curve sets the length of the loop: with curves of 1 and 1.5 seconds, both start
    // again after about 1 second. The joint that ran out holds its last angle for this frame.
    if (any_ran_out) ani_start_tick = now;
}

}  // namespace vorn
