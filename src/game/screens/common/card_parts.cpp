/*
 * Small helpers shared by the cards of several screens: they hang parts under a parent, create or
 * renew icons and thumbnails, switch looks, and work out positions in a row.
 */
#include "game/screens/common/card_parts.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/effects/tweens/blink.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/widgets/ui_image_selector.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

void attach(Ref<Object> part, Ref<Object> parent, Vec3 position, float scale) {
    place_under(part, parent, position, scale);
    // The part and its children take the parent's layer, so a camera that draws the parent by
    // layer draws them too.
    part->set_layer_recursively(parent->layer());
    part->set_active(true);
}

void set_blinking(Ref<BlinkEx> icon, bool blinking) {
    if (!icon) return;
    if (blinking) {
        icon->PlayStart();
    } else {
        icon->DoFinish();
    }
}

void set_pressable(const std::vector<Ref<JustBtn>>& buttons, bool pressable) {
    for (const Ref<JustBtn> button : buttons) {
        if (button) button->SetBoxCollider(pressable);
    }
}

void attach_icon(Ref<NormalPlane>& icon, const std::string& sprite, Ref<Object> parent, float scale, Vec3 position) {
    // The current icon is passed in and the reference overwritten with the result, so the caller's
    // field follows whichever icon is now in use. A null result is stored but not attached.
    icon = QvDef::CreateIcon(icon, sprite);
    if (icon) attach(icon->object(), parent, position, scale);
}

void show_thumb(Ref<VornThumb>& thumb, Ref<VornItem> item, Ref<Object> parent, Vec3 position, float scale) {
    thumb = QvDef::CreateThumb(thumb, item->thumb_templates);
    if (thumb) attach(thumb->object(), parent, position, scale);
}

void show_infinite_mark(Ref<NormalPlane>& mark, Ref<Object> card, Vec3 position, float scale) {
    attach_icon(mark, QvDef::infinite_icon, card, scale, position);
}

void place_before_text(Ref<Component> icon, Ref<TextMesh> text) {
    constexpr float gap = .3f;
    if (!icon) return;
    Vec3 position = text->object().position();
    // The icon stands .3 left of the text's left edge. Empty text has no useful bounds, so the
    // text's own position serves instead.
    if (!text->text.empty()) position.x = text->bounds().min().x - gap;
    icon->object().set_position(position);
}

void show_active_look(Ref<UIImageSelector> selector, bool active) {
    selector->setUIImg(active ? UIImageSelector::KIND::ACTIVE : UIImageSelector::KIND::GREY);
}

float right_aligned_x(std::size_t index, std::size_t count, float spacing) {
    // The last item stands at 0 and the others to its left. index must be below count, since the
    // unsigned subtraction would wrap round.
    return -static_cast<float>(count - 1 - index) * spacing;
}

float centred_x(std::size_t index, std::size_t count, float spacing) {
    // Both values become floats before subtracting, so the left half can be negative: four items
    // spaced by 2 stand at -3, -1, 1 and 3.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.f) * spacing;
}

}  // namespace vorn
