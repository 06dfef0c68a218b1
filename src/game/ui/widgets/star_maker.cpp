/*
 * Shows a row of stars under a pivot and reuses those of earlier calls. Create adds the stars that
 * are lacking, switches off the spare ones and places the rest.
 */
#include "game/ui/widgets/star_maker.h"

#include "game/foundation/util/array_util.h"
#include "game/foundation/util/etc_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(StarMaker)

void StarMaker::Create(STAR_TYPE star_type, int count, int layer) {
    if (!pivot_star) return;
    // Stored first, because add_missing_stars and star_x read it.
    _cur_star_num = count;
    if (count <= 0) return Hide();
    // Stars of another type cannot be reused, so a new type empties the pivot.
    if (std::exchange(_cur_star_type, star_type) != star_type) EtcUtil::DestroyChildren(pivot_star);
    if (!add_missing_stars()) return;

    for (int index = 0; index < pivot_star->child_count(); ++index) {
        const Ref<Object> star = pivot_star->child(index);
        star->set_active(index < count);
        if (index < count) star->set_local_position(axis::right * star_x(index));
    }
    EtcUtil::ChangeLayersRecursively(object(), layer);
    object().set_active(true);
}

bool StarMaker::add_missing_stars() {
    const int type = to_int(_cur_star_type);
    while (pivot_star->child_count() < _cur_star_num) {
        if (!has_index(star_templates, type) || !star_templates[type]) return false;
        instantiate(star_templates[type], {.parent = pivot_star});
    }
    return true;
}

float StarMaker::star_x(int index) const {
    const float from_first = index * star_width;
    // Three stars of width .5 lie at -.5, 0 and .5 when centred, and at 0, .5 and 1 from the left.
    if (alignement == StarAnchor::Center) return from_first - star_width * (_cur_star_num - 1) / 2.f;
    return alignement == StarAnchor::Left ? from_first : -from_first;
}

// Goes by the count shown, since switched-off spares may follow.
Ref<Object> StarMaker::GetLastStar() const { return pivot_star ? pivot_star->child(_cur_star_num - 1) : nullptr; }

}  // namespace vorn
