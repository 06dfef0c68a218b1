/*
 * Holds what the animator controllers share. Starting a move clears the flags, raises one and, if
 * asked, plays the state at once; events arriving from clips are passed by name to virtual
 * handlers. It also finds clips by part of their name, and plays a sound when a given state is
 * entered.
 */
#include "game/characters/animation/ovix_ani_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/sound/sound_manager.h"

namespace vorn {

REGISTER_COMPONENT(OvixAniCtrl)
REGISTER_COMPONENT(PlaySoundScript)

Asset<AnimationClip> AniUtil::getClipFullTime(const Animator& animator, std::string_view part_of_name) {
    const auto clips = getAllClipFullTime(animator, part_of_name);
    return clips.empty() ? nullptr : clips.front();
}

std::vector<Asset<AnimationClip>> AniUtil::getAllClipFullTime(const Animator& animator, std::string_view part_of_name) {
    auto clips = animator.clips();
    // The match is case-sensitive, and an empty part_of_name keeps every clip.
    std::erase_if(clips, [&](const auto& clip) { return clip->name.find(part_of_name) == std::string::npos; });
    return clips;
}

void OvixAniCtrl::resetAllFlag() {
    for (const auto* flag : {"Idle", "Walk", "Run", "BackRun", "BackWalk", "Attack"}) ani->set_bool(flag, false);
    ani->set_float("Speed", 1.f);
}

void OvixAniCtrl::setToFallingBack() {
    resetAllFlag();
    ani->set_trigger("FallingBack");
}

void OvixAniCtrl::on_animation_event(std::string_view name, int value) {
    if (name == "attackPoint") attackPoint(value);
    if (name == "finishFallingBack") finishFallingBack();
    if (name == "finishAttack") finishAttack();
}

void OvixAniCtrl::start_move(std::string_view flag, std::string_view state, bool immediately) {
    // Runs the subclass's reset where there is one, so it must precede the flag, which it would
    // otherwise lower.
    resetAllFlag();
    ani->set_bool(flag, true);
    if (immediately) ani->play(state, 0);
}

void OvixAniCtrl::start_move(std::string_view flag, std::string_view state, bool immediately, int kind) {
    start_move(flag, state, immediately);
    ani->set_int("Type", kind);
}

void OvixAniCtrl::start_attack(std::string_view state, bool immediately, bool is_onetime, int kind) {
    start_move("Attack", state, immediately, kind);
    // Has to follow start_move, whose reset lowers Idle. A one-time attack thus has both Attack
    // and Idle raised from its start.
    ani->set_bool("Idle", is_onetime);
}

void PlaySoundScript::on_animator_state(std::string_view entered) {
    if (entered == state && !SoundManager::instance()->mute_effect()) AudioSource::play_detached(soundClip);
}

}  // namespace vorn
