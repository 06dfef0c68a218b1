/*
 * Plays a damage pop as a chain of sub-states. begin rebuilds the number, hides the object by
 * scale and chooses the first sub-state; advance then hands each frame to the step for the present
 * one. The steps move the chain on themselves, and the last calls Stop, after which RunStop
 * replays or completes.
 */
#include "game/effects/labels/damage.h"

#include "engine/render/renderer.h"
#include "game/effects/core/materials.h"
#include "game/ui/numbers/image_font.h"

namespace vorn {

REGISTER_COMPONENT(Damage)

Color Damage::cur_material_color() const { return material_color(object().get<Renderer>()); }

bool Damage::begin() {
    life_time = 0.f;  // a pass takes its times from the fields of its own
    if (num_image_font) {
        // The font would keep the faded glyphs of the same number.
        num_image_font->Clear();
        // The number is built at full scale, since an earlier pass may have left another; the
        // scale goes to 0 only afterwards.
        object().set_local_scale(1.f);
        num_image_font->CreateString(std::to_string(num), ImageFont::TextAnchor::MiddleCenter, num_scale);
    }
    wait_.set(waiting_time);
    wave_.start_from_nothing(delta_scale, amplitude_vib, count_vib, scaling_time);
    _sub_state = waiting_time > 0.f ? SubState::Waiting : SubState::Scaling;
    object().set_local_scale(0.f);
    set_material_alpha(object().get<Renderer>(), 1.f);
    return true;
}

void Damage::advance(float seconds) {
    switch (_sub_state) {
        case SubState::Waiting:
            if (wait_.run(seconds)) _sub_state = SubState::Scaling;
            break;
        case SubState::Scaling:
        // One wave drives both growth and wobble, so these two sub-states only tell which part it
        // is in.
        case SubState::Vibration: wobble(seconds); break;
        case SubState::Hold: hold(); break;
        case SubState::FadeOut: fade(seconds); break;
        case SubState::None:
        case SubState::Max: break;
    }
}

void Damage::wobble(float seconds) {
    const bool at_rest = wave_.advance(seconds);
    object().set_local_scale(wave_.value());
    _sub_state = at_rest ? SubState::Hold : wave_.is_growing() ? SubState::Scaling : SubState::Vibration;
    // The ripple starts once, because coming to rest also leaves the sub-states that call this
    // method.
    if (at_rest && num_image_font) num_image_font->VibrateNumber(.05f, .14f, {.6f, .6f, 1.f}, 1);
}

void Damage::hold() {
    if (num_image_font) {
        // Holds until the ripple has completed; without an image number the fade follows directly.
        if (num_image_font->cur_state() != ImageFont::State::Completed) return;
        num_image_font->FadeOut(fadeout_time);
    }
    // With a `fadeout_time` of 1 and an overrun of .1, the fade starts with .9 remaining. A time
    // of 0 passes 0 and avoids the division.
    _sub_state = SubState::FadeOut;
    // The fade goes on from the time that the wobble ran over.
    fade_.start(fadeout_time, 1, fadeout_time > 0.f ? 1.f - wave_.overrun() / fadeout_time : 0.f);
}

void Damage::fade(float seconds) {
    if (fade_.advance(seconds)) {
        // advance does nothing in this sub-state, so the ended fade is not run again.
        _sub_state = SubState::Max;
        return Stop();
    }
    set_material_alpha(object().get<Renderer>(), ease(Ease::backward, fade_.remaining()));
}

}  // namespace vorn
