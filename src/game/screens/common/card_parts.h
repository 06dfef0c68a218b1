#pragma once

#include "game/foundation/util/scene_helpers.h"
#include "game/prelude.h"

namespace vorn {

class BlinkEx;
class JustBtn;
class NormalPlane;
class UIImageSelector;
class VornItem;
class VornThumb;

// Small helpers with which the pages and cards put themselves together.

/// Shows `part` under `parent`, unturned and on the parent's layer.
void attach(Ref<Object> part, Ref<Object> parent, Vec3 position = {}, float scale = 1.f);

/// A shown copy of a template under `parent`, on its layer, at the template's own scale.
template <class T>
Ref<T> make_part(Ref<T> source, Ref<Object> parent, Vec3 position = {}) {
    const Ref<T> part = instantiate(source, {.parent = parent});
    attach(object_of(part), parent, position, object_of(part)->local_scale().x);
    return part;
}

template <class T>
void discard_all(std::vector<Ref<T>>& parts) {
    for (Ref<T>& part : parts) discard(part);
    parts.clear();
}

void set_blinking(Ref<BlinkEx> icon, bool blinking);
void set_pressable(const std::vector<Ref<JustBtn>>& buttons, bool pressable);

// These three reuse the old picture when it is the right one.
void attach_icon(Ref<NormalPlane>& icon, const std::string& sprite, Ref<Object> parent, float scale,
                 Vec3 position = {});
void show_thumb(Ref<VornThumb>& thumb, Ref<VornItem> item, Ref<Object> parent, Vec3 position = {}, float scale = 1.f);
void show_infinite_mark(Ref<NormalPlane>& mark, Ref<Object> card, Vec3 position, float scale = .005f);
/// Puts an icon just left of a text.
void place_before_text(Ref<Component> icon, Ref<TextMesh> text);

void show_active_look(Ref<UIImageSelector> selector, bool active);

// The x of card `index` in a row of `count` that ends at its pivot, and in one that is centred on it.
float right_aligned_x(std::size_t index, std::size_t count, float spacing);
float centred_x(std::size_t index, std::size_t count, float spacing);

/// The object of the first button with that name, for a lesson's pointing hand.
template <class Buttons>
Ref<Object> find_button(const Buttons& buttons, std::string_view name) {
    for (const auto& button : buttons) {
        if (button && button->object().name() == name) return button->object();
    }
    return nullptr;
}

/// The first button over which a finger was lifted in this frame.
template <class T>
Ref<T> first_released(const std::vector<Ref<T>>& buttons) {
    for (const Ref<T> button : buttons) {
        if (button && button->isPoped()) return button;
    }
    return nullptr;
}

}  // namespace vorn
