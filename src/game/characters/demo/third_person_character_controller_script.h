/*
 * Declares the soldier as one component: public fields that a scene fills with its gun's figures,
 * effects and sounds, and private state for what it is doing at the moment. The frame hooks and
 * the steps for shooting, reloading and moving are private, so other code can read the round count
 * but cannot fire the gun. Effects come in pairs of a switch and the objects that it governs.
 */
#pragma once

#include "game/prelude.h"

namespace vorn {

/// A keyboard-and-mouse soldier for demonstration scenes. It takes no part in the game.
class ThirdPersonCharacterControllerScript : public Component {
    COMPONENT(ThirdPersonCharacterControllerScript, Component)

    int ammo = 0;                // in a full magazine
    bool automaticFire = false;  // otherwise one shot for each click
    // At 10 the shots are 0.1 s apart. The default 0 has no finite gap, so a scene has to give a
    // rate.
    float fireRate = 0.f;        // shots a second

    Ref<Object> casing_template;
    std::vector<Ref<Object>> casingSpawnPoints;
    float casingDelay = 0.f;
    Ref<Object> magazine_template;
    Ref<Object> magSpawnpoint;
    float spawnMagTimer = 0.f;

    bool playSmoke = false, playSparks = false, playTracers = false;
    Ref<ParticleSystem> smokeParticles, sparkParticles, bulletTracerParticles;
    bool useLightFlash = false;
    Ref<Light> lightFlash;

    Ref<Object> muzzleflashHolder;
    float muzzleMinSize = 1.f, muzzleMaxSize = 2.5f;
    std::vector<Color> muzzleColor;
    float muzzleRotateMin = 0.f, muzzleRotateMax = 0.f;  // the roll adds up from shot to shot
    Ref<SpriteRenderer> sideMuzzle, topMuzzle, frontMuzzle;
    std::vector<SpriteName> muzzleflashSideSprites;

    Ref<AudioSource> mainAudioSource;
    std::vector<Asset<AudioClip>> shootSounds;
    Asset<AudioClip> reloadSound;
    bool soundHasPlayed = false;  // a scene may set it; nothing reads it

    // Lists the public fields; the state at the end of the class, such as the round count, is not
    // among them.
    FIELDS(ammo, automaticFire, fireRate, casing_template, casingSpawnPoints, casingDelay, magazine_template,
           magSpawnpoint, spawnMagTimer, playSmoke, playSparks, playTracers, smokeParticles, sparkParticles,
           bulletTracerParticles, useLightFlash, lightFlash, muzzleflashHolder, muzzleMinSize, muzzleMaxSize,
           muzzleColor, muzzleRotateMin, muzzleRotateMax, sideMuzzle, topMuzzle, frontMuzzle, muzzleflashSideSprites,
           mainAudioSource, shootSounds, reloadSound, soundHasPlayed)

    int currentAmmo() const { return rounds_; }
    bool outOfAmmo() const { return rounds_ <= 0; }

private:
    void on_start() override;
    void on_update() override;
    void use_weapon();
    bool pulls_trigger() const;
    void shoot();
    void reload();
    void choose_gait();
    void set_gait(std::string_view gait, bool allowed) const;
    void flash_muzzle();
    void show_flash(bool shown) const;
    void play_clip(const Asset<AudioClip>& clip) const;

    Ref<Animator> anim;
    // Starts at 0 whatever `ammo` says, so outOfAmmo() is true until a magazine is loaded.
    int rounds_ = 0;
    double lastFired = 0.;
    bool sprint = false;
    bool isProned = false;
};

}  // namespace vorn
