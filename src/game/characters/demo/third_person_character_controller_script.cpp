/*
 * Turns keys and mouse buttons into animator states and fires, reloads and lights up a weapon.
 * Each update deals with the weapon first and the gait last. Casings, the dropped magazine and the
 * end of the flash follow through delayed calls, after the method that started them has returned.
 */
#include "game/characters/demo/third_person_character_controller_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/foundation/util/array_util.h"

namespace vorn {

REGISTER_COMPONENT(ThirdPersonCharacterControllerScript)

namespace {

constexpr int weapon_layer = 1;

void drop_at(Ref<Object> source, Ref<Object> place) {
    if (source && place) instantiate(source, {.position = place->position(), .rotation = place->rotation()});
}

}  // namespace

void ThirdPersonCharacterControllerScript::on_start() {
    anim = object().get<Animator>();
    rounds_ = ammo;
    show_flash(false);
    // `show_flash` touches the light only with `useLightFlash`, so a light that was left on is put
    // out here.
    if (lightFlash) lightFlash->set_enabled(false);
}

void ThirdPersonCharacterControllerScript::on_update() {
    use_weapon();
    if (Input::was_pressed(Key::space)) anim->set_trigger("Jump");
    choose_gait();
}

void ThirdPersonCharacterControllerScript::use_weapon() {
    const bool isReloading = anim->current_state(weapon_layer) == "Reload";
    // Neither a shot nor another reload can begin while this state plays.
    if (isReloading) return;
    if (!outOfAmmo() && pulls_trigger()) shoot();
    if (Input::was_pressed(Key::r)) reload();
}

bool ThirdPersonCharacterControllerScript::pulls_trigger() const {
    if (!automaticFire) return Input::was_pressed(Key::mouse_left);
    // `fireRate` counts shots a second: at 10, the next shot must wait until more than .1 seconds
    // have passed.
    return Input::is_held(Key::mouse_left) && (Time::now() - lastFired) * fireRate > 1.;
}

void ThirdPersonCharacterControllerScript::shoot() {
    --rounds_;
    lastFired = Time::now();
    anim->play("Fire", weapon_layer);
    call_after(casingDelay, [this] {
        for (const Ref<Object> port : casingSpawnPoints) drop_at(casing_template, port);
    });
    flash_muzzle();
    if (!shootSounds.empty()) play_clip(random_element<SoundRng>(shootSounds));
}

void ThirdPersonCharacterControllerScript::reload() {
    // Full at once, ahead of the delayed magazine drop. Rounds left over are not added: 7 left
    // with `ammo` at 30 gives 30.
    rounds_ = ammo;
    anim->play("Reload");
    play_clip(reloadSound);
    call_after(spawnMagTimer, [this] { drop_at(magazine_template, magSpawnpoint); });
}

void ThirdPersonCharacterControllerScript::choose_gait() {
    set_gait("Walk", !sprint);
    sprint = Input::is_held(Key::left_shift);
    set_gait("Run", sprint);

    anim->set_bool("Crouch", Input::is_held(Key::c));
    // Allowed in any stance, so these bools follow the direction keys alone; "Crouch" and "Prone"
    // tell the stances apart.
    set_gait("Crouch Walk", true);

    // Prone switches over at each press, while crouching lasts as long as its key is held.
    if (Input::was_pressed(Key::z)) isProned = !isProned;
    anim->set_bool("Prone", isProned);
    set_gait("Prone Crawl", true);
}

void ThirdPersonCharacterControllerScript::set_gait(std::string_view gait, bool allowed) const {
    constexpr std::array<std::pair<Key, std::string_view>, 4> directions{
        {{Key::w, ""}, {Key::s, " Backwards"}, {Key::a, " Strafe Left"}, {Key::d, " Strafe Right"}}};
    for (const auto& [key, suffix] : directions) {
        // The suffix brings its own space, as in "Walk Strafe Left". A gait that is not allowed is
        // set to false, which clears what an earlier frame set.
        anim->set_bool(fmt::format("{}{}", gait, suffix), allowed && Input::is_held(key));
    }
}

void ThirdPersonCharacterControllerScript::flash_muzzle() {
    constexpr float flash_time = .02f;
    for (const Ref<SpriteRenderer> sprite : {sideMuzzle, topMuzzle}) {
        if (sprite && !muzzleflashSideSprites.empty()) sprite->sprite = random_element<ShowRng>(muzzleflashSideSprites);
    }
    // Drawn once, so that all three sprites share one colour; an empty list gives white.
    const Color randomMuzzleColor = muzzleColor.empty() ? colors::white : random_element<ShowRng>(muzzleColor);
    for (const Ref<SpriteRenderer> sprite : {sideMuzzle, topMuzzle, frontMuzzle}) {
        if (sprite) sprite->color = randomMuzzleColor;
    }
    if (muzzleflashHolder) {
        const float randomMuzzleSize = ShowRng::real(muzzleMinSize, muzzleMaxSize);
        const float randomMuzzleRot = ShowRng::real(muzzleRotateMin, muzzleRotateMax);
        muzzleflashHolder->set_local_scale(randomMuzzleSize);
        muzzleflashHolder->rotate(axis::forward, randomMuzzleRot);
    }
    if (playSmoke) smokeParticles->play();
    if (playSparks) sparkParticles->play();
    if (playTracers) bulletTracerParticles->play();

    show_flash(true);
    // Each shot's timer hides every sprite, so flashes stay apart only while shots are more than
    // .02 seconds apart, that is, below 50 a second.
    call_after(flash_time, [this] { show_flash(false); });
}

void ThirdPersonCharacterControllerScript::show_flash(bool shown) const {
    for (const Ref<SpriteRenderer> sprite : {sideMuzzle, topMuzzle, frontMuzzle}) {
        if (sprite) sprite->set_enabled(shown);
    }
    if (useLightFlash) lightFlash->set_enabled(shown);
}

void ThirdPersonCharacterControllerScript::play_clip(const Asset<AudioClip>& clip) const {
    // Without a source the weapon works on in silence. Shots and reloads share this one source.
    if (!mainAudioSource) return;
    mainAudioSource->clip = clip;
    mainAudioSource->play();
}

}  // namespace vorn
