/*
 * Runs a card through three states: it spins on the field, grows at its pad on the display, and
 * then shrinks while it slides to its last place. Touching it starts the sequence, and on_update
 * drives each state from there. One ticker times both the growth and the slide, so it is restarted
 * between them. The card reaches the runner's items on arrival, after which the object destroys
 * itself.
 */
#include "game/combat/pickups/text_field_item.h"

#include "game/effects/core/auto_destructor.h"
#include "game/effects/debris/eff_vx_destroy_ex.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/runner/vorn_runner.h"

namespace vorn {

REGISTER_COMPONENT(TextFieldItem)

bool TextFieldItem::UserGotThis(Vec3) {
    // A second touch during the flight must not restart it. The answer is false even when the card
    // is taken, because the card still has to animate and does its own crediting and removal.
    if (_act == ACT::OnField) setEnlarge();
    return false;
}

void TextFieldItem::on_update() {
    // The step is per update and not scaled by time: a full turn takes 120 updates.
    constexpr float degrees_a_frame = 3.f;
    switch (_act) {
        case ACT::OnField: return pivot_inner_rot->rotate(axis::up, degrees_a_frame, Space::world);
        case ACT::Enlarge_2D: return enlarge();
        case ACT::MOVE_TO: return slide();
    }
}

bool TextFieldItem::is_card() const {
    if (item_kind == VornItem::KIND::CARD_BLUE || item_kind == VornItem::KIND::CARD_RED) return true;
    give_nothing(std::to_string(number));
    return false;
}

void TextFieldItem::setEnlarge() {
    // The card must be free of its destructor and its parent effect first, or they could still act
    // on it during the flight.
    leave_field();
    _act = ACT::Enlarge_2D;
    _ticker.setInfoAndStart(enlarge_tick, true);

    EtcUtil::ChangeLayersRecursively(pivot_inner_rot, EnvInfo::Instance()->GetLayer(EnvInfo::UI));
    pivot_inner_rot->set_rotation({});
    pivot_inner_rot->set_local_scale(0.f);
    object().set_local_scale(3.f);
    if (is_card()) jump_to_pad();
}

void TextFieldItem::leave_field() {
    destroy_component(_auto_destructor);
    const Ref<Object> parent = object().parent();
    if (const auto pop = parent ? parent->get<EffVxDestroyEx>() : nullptr) {
        object().set_parent(nullptr);
        pop->RemoveThis(object());
    }
}

void TextFieldItem::jump_to_pad() {
    const QopStageTop& display = *VornRunner::Instance()->stage_view()->top_ui;
    const bool is_blue = item_kind == VornItem::KIND::CARD_BLUE;
    object().set_position(is_blue ? display.GetTargetBluePos() : display.GetTargetRedPos());
    _last_coord = is_blue ? display.GetLastBluePos() : display.GetLastRedPos();
    play_sound(SoundDef::EFFECT_INDEX::got_red);
}

void TextFieldItem::enlarge() {
    const bool is_full_size = _ticker.runTick(Time::delta());
    pivot_inner_rot->set_local_scale(_ticker.sin_f);
    if (!is_full_size) return;

    constexpr float seconds_on_show = .5f;
    // Disabling stops on_update for the half second on show; otherwise enlarge would run again and
    // schedule another slide. start_slide enables it again.
    set_enabled(false);
    call_after(seconds_on_show, [this] { start_slide(); });
}

void TextFieldItem::start_slide() {
    _act = ACT::MOVE_TO;
    _ticker.setInfoAndStart(move_tick, true);
    _start_coord = object().position();
    set_enabled(true);
}

void TextFieldItem::slide() {
    const bool has_arrived = _ticker.runTick(Time::delta());
    // When sin_f is .25, the scale is .75 and the card has covered a quarter of the way.
    object().set_local_scale(1.f - _ticker.sin_f);
    object().set_position(glm::mix(_start_coord, _last_coord, _ticker.sin_f));
    if (!has_arrived) return;

    if (is_card()) {
        VornRunner::Instance()->addHasItem(item_kind, number);
        play_sound(SoundDef::EFFECT_INDEX::got_blue);
    }
    destroy(object());
}

}  // namespace vorn
