/*
 * Switches among alternative objects by activating the match and deactivating the rest, keyed by
 * kind in one component and by position in the other.
 */
#include "game/ui/widgets/ui_image_selector.h"

#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(UIImageSelector)
REGISTER_COMPONENT(UIImageSelectorEx)

void UIImageSelector::setUIImg(KIND kind) {
    // Cleared first, so that a kind without a usable look leaves cur_state() at UNKNOWN instead of
    // the previous kind.
    _cur_img.reset();
    for (const UIImg& look : img_arr) {
        if (!look.go_model) continue;
        look.go_model->set_active(look.kind == kind);
        if (look.kind == kind) _cur_img = look;
    }
}

Ref<Object> UIImageSelector::searchModel(KIND kind) const {
    return first_where(img_arr, [&](const UIImg& look) { return look.kind == kind; }).go_model;
}

void UIImageSelectorEx::Show(int index) {
    for (int look = 0; look < std::ssize(go_arr); ++look) set_shown(go_arr[look], look == index);
}

// Asks the objects themselves, not a stored index, so a change made outside Show() counts too.
int UIImageSelectorEx::GetActive() const {
    return index_where(go_arr, [](Ref<Object> look) { return look && look->is_active_self(); });
}

}  // namespace vorn
