/*
 * Keeps a joint's table of named places, hangs other joints on them and turns the joint along its
 * animation curve. WGoNormalCh fills the places while it reads a rig, links the joints through
 * insertChildToChildPivot, and calls aniFrame on each update.
 */
#include "game/characters/rig/w_go_pivot.h"

#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(WGoPivot)

void WGoPivot::ChildPivot::setName(std::string new_name) {
    name = std::move(new_name);
    used_flag = true;
}

void WGoPivot::ChildPivot::setCoord(Vec3 point) {
    coord = point;
    used_flag = true;
}

void WGoPivot::ChildPivot::setRot(Vec3 angles) {
    rot = angles;
    used_flag = true;
}

void WGoPivot::insertChildPivot(std::string name, Vec3 point, Vec3 angles) {
    if (std::ssize(child_pivot) < max_child_pivot) child_pivot.push_back({true, std::move(name), point, angles});
}

std::optional<WGoPivot::ChildPivot> WGoPivot::getChildPivot(int index) const {
    return has_index(child_pivot, index) ? std::optional(child_pivot[index]) : std::nullopt;
}

std::optional<WGoPivot::ChildPivot> WGoPivot::getChildPivotByName(std::string_view name) const {
    // For an unknown name the search ends at the table's size, an index that getChildPivot turns
    // into an empty result.
    return getChildPivot(
        static_cast<int>(std::ranges::find(child_pivot, name, &ChildPivot::name) - child_pivot.begin()));
}

bool WGoPivot::insertChildToChildPivot(std::string_view name, Ref<WGoPivot> joint) {
    const std::optional<ChildPivot> place = getChildPivotByName(name);
    if (!place || object().is_under(joint->object())) return false;
    insertChild(joint);
    // The result is not looked at: past max_child the joint still hangs here in the scene, but its
    // mother is not set.
    insertChildToArr(joint);
    // Comes after the parenting, because the place is given relative to this joint.
    joint->setLocalPosition(place->coord);
    return true;
}

int WGoPivot::insertChildToArr(Ref<WGoPivot> joint) {
    if (std::ssize(_child) >= max_child) return -1;
    joint->mother = this;
    _child.push_back(joint);
    return static_cast<int>(_child.size()) - 1;
}

bool WGoPivot::aniFrame(double start, double now) {
    // A joint without a curve reports that it has not run out, or it would restart the loop for
    // all the others on every frame.
    if (!ani || ani->info.empty()) return false;
    // The subtraction is done in double and only the short difference becomes a float. At a clock
    // of 100000 seconds a float moves in steps of about 0.008.
    const std::optional<float> radians = ani->angle_at(static_cast<float>(now - start));
    if (radians) object().set_local_euler(axis::forward * *radians * to_degrees);
    return !radians;
}

}  // namespace vorn
