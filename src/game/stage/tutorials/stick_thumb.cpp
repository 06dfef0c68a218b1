/*
 * Keeps one thumb hint over a chosen stick of the player. A pointing call makes the thumb on first
 * use and aims it from the stick's base image; give_way_to_finger or follow_stick, called every
 * frame, then hides it under the finger, and remove discards it. Pad and player are looked up anew
 * on each call rather than stored.
 */
#include "game/stage/tutorials/stick_thumb.h"

#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/foundation/input/vorn_new_pad.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/thumb_hint.h"

namespace vorn {

namespace {
Ref<PlayerKespChAI> player() { return VornRunner::Instance()->player_inst; }
}  // namespace

Ref<VornNewPad> StickThumb::pad() const { return stick_ == Stick::left ? player()->left_pad : player()->right_pad; }

bool StickThumb::make(Ref<ThumbHint> thumb_template) {
    // Later calls reuse the first thumb, even with another template, until remove.
    if (!thumb_ && thumb_template) thumb_ = instantiate(thumb_template);
    return static_cast<bool>(thumb_);
}

void StickThumb::point_at(Ref<ThumbHint> thumb_template, Ref<Object> target) {
    if (make(thumb_template))
        thumb_->Show(pad()->base_img, player()->object(), target, pad()->radius_from_center_pivot);
}

void StickThumb::point_at(Ref<ThumbHint> thumb_template, Vec3 world_position) {
    if (!make(thumb_template)) return;
    thumb_->Show(pad()->base_img, player()->object(), world_position, pad()->radius_from_center_pivot);
}

void StickThumb::point_on_screen(Ref<ThumbHint> thumb_template, Vec3 direction) {
    if (make(thumb_template)) thumb_->Show(pad()->base_img->position(), direction, pad()->radius_from_center_pivot);
}

bool StickThumb::give_way_to_finger() {
    if (!thumb_) return false;
    const bool is_held = pad()->IsPlayerCharacterActive();
    if (is_held) thumb_->Hide();
    // A thumb that hid itself because its target went also counts, so the caller can aim it anew.
    return !is_held && thumb_->act() == ThumbHint::ACT::None;
}

void StickThumb::follow_stick() {
    if (give_way_to_finger()) thumb_->Show();
}

void StickThumb::remove() { discard(thumb_); }

}  // namespace vorn
