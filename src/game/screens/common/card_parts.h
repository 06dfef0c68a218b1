#pragma once

#include "game/prelude.h"

namespace vorn {

class VornItem;

// Small helpers with which the pages and cards put themselves together.

inline constexpr int ui_role = 1;
inline constexpr int pop_role = 2;
inline constexpr int scroll_role = 3;

Ref<Camera> role_camera(int role);
int role_layer(int role);
/// Where a point seen by the UI camera lies for the pop camera.
Vec3 ui_to_pop(Vec3 position);
/// Shrinks a panel on screens narrower than the reference.
void scale_to_screen(Ref<Object> panel, float standard_scale = 1.f);

std::string localized(std::string_view tag);
bool is_korean();
void play_sound(SoundFx::KIND kind);

/// Shows `part` under `parent`, unturned and on the parent's layer.
void attach(Ref<Object> part, Ref<Object> parent, Vec3 position = {}, float scale = 1.f);

/// A shown copy of a template under `parent`, on its layer, at the template's own scale.
template <class T>
Ref<T> make_part(Ref<T> source, Ref<Object> parent, Vec3 position = {}) {
    const Ref<T> part = instantiate(source, {.parent = parent});
    if constexpr (std::is_same_v<T, Object>) {
        attach(part, parent, position, part->local_scale().x);
    } else {
        attach(part->object(), parent, position, part->object().local_scale().x);
    }
    return part;
}

/// Destroys the part's object, if there is one, and forgets it at once.
template <class T>
void remove_part(Ref<T>& part) {
    if constexpr (std::is_same_v<T, Object>) {
        destroy(part);
    } else if (part) {
        destroy(part->object());
    }
    part = nullptr;
}

/// Hides and destroys them, so that their successors can take their place in the same frame.
void remove_children(Ref<Object> parent);

/// Does nothing for an absent part.
void set_shown(Ref<Component> part, bool shown);

/// These two reuse the old picture when it is the right one.
void show_icon(Ref<NormalPlane>& icon, const std::string& sprite, Ref<Object> parent, float scale, Vec3 position = {});
void show_thumb(Ref<VornThumb>& thumb, Ref<VornItem> item, Ref<Object> parent, Vec3 position = {}, float scale = 1.f);
void show_infinite_mark(Ref<NormalPlane>& mark, Ref<Object> card, Vec3 position, float scale = .005f);
std::string thumb_sprite(Ref<VornItem> item);

void show_active_look(Ref<UIImageSelector> selector, bool active);

/// The x of card `index` in a row of `count` that ends at its pivot, and in one that is centred on it.
float right_aligned_x(int index, int count, float spacing);
float centred_x(int index, int count, float spacing);

/// The object of the first button with that name, for a lesson's pointing hand.
template <class Buttons>
Ref<Object> find_button(const Buttons& buttons, std::string_view name) {
    for (const auto button : buttons) {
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
