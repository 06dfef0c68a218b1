/*
 * Lays out a pickup message and runs it through the phases of FloatingLabel. justSet fills in icon
 * and title and fits the background to them; justStart keeps the callback, starts the background's
 * fade and pops the message up. justSet has to come first, since it measures at full scale and
 * pop_up sets the scale to 0.
 */
#include "game/effects/labels/damage_effect_ex.h"

#include "engine/render/renderer.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/ui/widgets/icon.h"

namespace vorn {

REGISTER_COMPONENT(DamageEffectEx)

DamageEffectEx::DamageEffectEx() {
    enlarge_tick = .25f;
    vib_count = 2;
    vib_tick = 1.1f;
    vib_scale = .3f;
}

void DamageEffectEx::justSet(const std::string& sprite_name, float sprite_scale, const std::string& title,
                             int env_info_id) {
    // A message that is taken over in mid-pop would be measured at the wrong size.
    object().set_local_scale(1.f);
    show_icon(_cur_np, sprite_name, sprite_scale, pivot_icon, EnvInfo::Instance()->GetLayer(env_info_id));
    title_text->text = title;
    // Without a `title_tint` nothing is measured, and the stored edges and height stay as they
    // were.
    if (title_tint) fit_background();
}

void DamageEffectEx::fit_background() {
    constexpr Vec2 padding{.4f, .1f};
    constexpr float icon_width = .4f;
    // Undoes the last fit, so that the background is measured at its own size and fits do not add
    // up.
    pivot->set_local_position({});
    go_pannel->set_local_scale(1.f);

    const Ref<Renderer> background = title_tint->object().get<Renderer>();
    const Vec2 unfitted = background->bounds().size;
    // A flat background cannot be divided by. The height becomes 0, while the stored edges keep
    // their last values.
    if (approximately(unfitted.x, 0.f) || approximately(unfitted.y, 0.f)) {
        _full_height = 0.f;
        return;
    }
    // A plane without a sprite shows nothing, and leaves no room.
    const bool has_icon = _cur_np && !_cur_np->load_sprite_name.empty();
    // A title of 2 by .5 with an icon needs 2.8 by .6. If the background measures 1.4 by .6, its
    // frame is scaled by 2 and 1.
    const Vec2 wanted = Vec2(title_text->bounds().size) + padding + Vec2(has_icon ? icon_width : 0.f, 0.f);
    go_pannel->set_local_scale(Vec3(wanted / unfitted, 1.f));
    // Moves the pivot to the x where the background's left edge was. The bounds are read again
    // below because the background moves along.
    pivot->translate(axis::right * (background->bounds().min().x - pivot->position().x), Space::world);

    const Bounds fitted = background->bounds();
    _bound_min_x = fitted.min().x;
    _bound_max_x = fitted.max().x;
    _full_height = fitted.size.y;
}

void DamageEffectEx::justStart(callbackClosed on_closed) {
    _callback_closed_func = std::move(on_closed);
    // The tint's object is switched off here and is not switched on again by this method.
    if (title_tint && no_bg) {
        title_tint->object().set_active(false);
    } else if (title_tint) {
        title_tint->life_time = wait_tick;
        title_tint->PlayStart();
    }
    pop_up(1.f, wait_tick);
}

}  // namespace vorn
