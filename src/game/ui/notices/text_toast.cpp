/*
 * Shows a title, with or without an icon, on a background that is resized to suit. A show with a
 * title stores the role, settles the icon, sets the title, refits the background and only then
 * starts the pop. That order matters: the fit checks whether an icon is active and measures at
 * full scale, while the pop begins by scaling the object to zero. The fit leaves its edges and
 * height in members for `FitWithin` and the getters.
 */
#include "game/ui/notices/text_toast.h"

#include "engine/render/renderer.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/widgets/icon.h"

namespace vorn {

REGISTER_COMPONENT(TextToast)
REGISTER_COMPONENT(SolidNoticeLine)

void TextToast::ShowNow(std::string_view title, int role, callbackClosed closed) {
    _env_info_id = role;
    set_shown(_cur_icon, false);
    set_title(title);
    ShowNow(nullptr, std::move(closed));
}

void TextToast::ShowNow(std::string_view sprite_name, float sprite_scale, std::string_view title, int role,
                        callbackClosed closed) {
    Set(sprite_name, sprite_scale, title, role);
    ShowNow(nullptr, std::move(closed));
}

void TextToast::Set(std::string_view sprite_name, float sprite_scale, std::string_view title, int role) {
    _env_info_id = role;
    createIcon(sprite_name, sprite_scale);
    set_title(title);
}

void TextToast::ShowNow(callbackWait waiting, callbackClosed closed) {
    on_show();
    startNow(false, std::move(waiting), std::move(closed));
}

void TextToast::createIcon(std::string_view sprite_name, float sprite_scale) {
    if (!pivot_icon) return;
    show_icon(_cur_icon, sprite_name, sprite_scale, pivot_icon, EnvInfo::Instance()->GetLayer(_env_info_id));
}

void TextToast::set_title(std::string_view title) {
    title_text->text = title;
    if (background()) changeScaleTitleBG();
}

void TextToast::changeScaleTitleBG() {
    constexpr Vec2 padding{.4f, .1f};
    constexpr Vec2 icon_slot{.4f, 0.f};
    object().set_local_scale(1.f);
    pivot->set_local_position({});
    // Reset before measuring, since the fit replaces this scale and doesn't multiply it. Take a
    // background 1 wide that must become 3: a leftover scale of 3 would measure as 3, give a
    // factor of 1 and shrink it back to 1.
    go_pannel->set_local_scale(1.f);

    const Ref<Renderer> picture = background()->get<Renderer>();
    const Vec2 picture_size = picture->bounds().size;
    const bool is_hidden = picture_size.x == 0.f || picture_size.y == 0.f;
    // A picture without extent can't be a divisor. The height then becomes 0, and the edges of the
    // last fit stay.
    if (is_hidden && !no_bg) {
        _full_height = 0.f;
        return;
    }

    const bool has_icon = _cur_icon && _cur_icon->object().is_active_self() && !_cur_icon->load_sprite_name.empty();
    // A text of 2 by 0.5 needs 2.4 by 0.6, or 2.8 by 0.6 with an icon.
    const Vec2 size = Vec2(title_text->bounds().size) + padding + (has_icon ? icon_slot : Vec2());
    // A line without a background still takes the room that one would.
    Bounds room{go_pannel->position(), Vec3(size, 0.f)};
    if (!is_hidden) {
        stretch_background(picture, size / picture_size);
        room = picture->bounds();
    }
    _bound_min_x = room.min().x;
    _bound_max_x = room.max().x;
    _full_height = room.size.y;

    Vec3 edge = pivot->position();
    edge.x = starts_at_right_edge() ? _bound_max_x : _bound_min_x;
    // The text moves up into a slot that stays empty.
    if (pivot_icon && !has_icon && !starts_at_right_edge()) edge.x -= icon_slot.x;
    pivot->set_position(edge);
}

void TextToast::FitWithin(float width) {
    const float full = _bound_max_x - _bound_min_x, own = object().local_scale().x;
    if (full <= width || own <= 0.f || !title_text) return;
    // World units of the title's own at the line's full size.
    const float title_scale = title_text->object().world_scale().x / own;
    const float rest = full - title_text->local_bounds().size.x * title_scale;
    if (width <= rest || title_scale <= 0.f) return;
    title_text->fit_width = (width - rest) / title_scale;
    // The refit sets the object's scale to 1, so the present one, perhaps in the middle of a pop,
    // is kept and put back.
    const Vec3 scale = object().local_scale();
    changeScaleTitleBG();
    object().set_local_scale(scale);
}

/// A sprite with a size of its own is resized, which keeps its round corners round.
void TextToast::stretch_background(Ref<Renderer> picture, Vec2 factor) {
    const Ref<SpriteRenderer> sprite = picture.as<SpriteRenderer>();
    if (sprite && sprite->size != Vec2()) {
        sprite->size *= factor;
    } else {
        go_pannel->set_local_scale({factor, 1.f});
    }
}

}  // namespace vorn
