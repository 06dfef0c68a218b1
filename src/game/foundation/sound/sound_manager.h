#pragma once

#include "game/foundation/sound/sound_fx.h"

namespace vorn {

/// All effects and music of one scene, and the two mute options. A play that finds no free source is dropped; every
/// play answers whether it sounds.
class SoundManager : public Component {
    COMPONENT(SoundManager, Component)

    using EFFECT_INDEX = SoundDef::EFFECT_INDEX;
    static constexpr int MAX_SOUNDFX_SOURCES = 3;
    static constexpr std::string_view MUTE_EFFECT = "[MuteEffect]";
    static constexpr std::string_view MUTE_BGM = "[MuteBGM]";

    struct EffectData {
        std::vector<Asset<AudioClip>> arr_audio_clip;  // one is picked for each play
        float default_volume = 1.f;
        float max_volume = 0.f;
        std::vector<Ref<AudioSource>> audio_sources;
        int voices = 0;  // without listed sources, the manager makes this many at its creation
        FIELDS(arr_audio_clip, default_volume, max_volume, audio_sources, voices)
        float remaining_time = 0.f;  // above 0 while a timed play blocks the next one

        float GetRandomVolume() const { return random_volume(default_volume, max_volume); }
        /// The first source that is silent, or -1.
        int searchEmpty() const;
        bool Play();
        /// The volume stays on the source.
        bool PlayVolume(float volume);
        bool PlayPitch(float play_length);
        void Volume(float volume);
        void Mute(bool on);
        void Stop();

    private:
        Ref<AudioSource> take_source();
    };

    struct BGMData {
        Asset<AudioClip> audio_clip;
        float default_volume = 1.f;
        bool random_group = false;
        FIELDS(audio_clip, default_volume, random_group)
    };

    std::vector<Ref<SoundFx>> sound_fx_templates;  // optional: those below the manager
    std::vector<EffectData> effect_data;           // by EFFECT_INDEX
    std::vector<BGMData> bgm_data;
    Ref<AudioSource> bgm_audio_source;
    FIELDS(sound_fx_templates, effect_data, bgm_data, bgm_audio_source)

    static Ref<SoundManager> instance();
    static bool IsAlreadyExit() { return bool(instance()); }

    void Init();
    std::vector<Ref<AudioSource>> CreateAudioSources(const Asset<AudioClip>& clip, int count, float volume);

    void LoadOptionsFromDisk();
    bool mute_effect() const { return _mute_effect; }
    bool mute_bgm() const { return _mute_bgm; }
    float volume_effect() const { return _volume_effect; }
    float volume_bgm() const { return _volume_bgm; }
    void MuteEffect(bool on);
    /// Unmuting does not start the music again.
    void MuteBGM(bool on);
    void VolumeEffect(float volume);
    void VolumeBGM(float volume);

    bool PlayEffect(EFFECT_INDEX index);
    /// At most once in that many seconds.
    bool PlayEffect(EFFECT_INDEX index, float once_in_this_time);
    /// One of the two at even odds.
    bool PlayEffect(EFFECT_INDEX index, EFFECT_INDEX other_index);
    bool PlayEffectVolume(EFFECT_INDEX index, float volume);
    /// Pitched so that it lasts `play_length` seconds.
    bool PlayEffectWithPitch(EFFECT_INDEX index, float play_length);
    void StopEffect(EFFECT_INDEX index);

    bool PlayEffect(SoundFx::KIND kind);
    bool PlayEffectWithPitch(SoundFx::KIND kind, float play_length);
    Ref<SoundFx> searchSoundFx(SoundFx::KIND kind) const;
    Ref<AudioSource> searchEmptyOneShot() const;

    /// The track's length in seconds; 0 when nothing plays.
    float PlayBGM(int index, bool loop);
    /// Endless tracks of the random group, each after a silence of `min_term` to `max_term` seconds.
    void PlayRandomBGM_On(float min_term, float max_term);
    void StopAllBGM();

private:
    void on_create() override { Init(); }
    /// Null while effects are muted, and outside the table.
    EffectData* audible_effect(EFFECT_INDEX index);
    bool play_kind(SoundFx::KIND kind, std::optional<float> play_length);
    void apply_bgm_volume();
    void schedule_random_track(float previous_length);
    void play_random_track();
    std::optional<int> GetIdxRandonmBGM() const;

    std::vector<Ref<AudioSource>> _soundFx_sources;
    float _random_min_term = 10.f;
    float _random_max_term = 25.f;
    int _cur_bgm_idx = -1;
    bool _mute_effect = false;
    bool _mute_bgm = false;
    float _volume_effect = 1.f;
    float _volume_bgm = 1.f;
    bool _init_done = false;
    bool _stop_BGM = false;
    int _total_random_bgm = 0;
    bool _running_random_bgm = false;
};

/// Through the scene's sound manager; silent in a scene without one.
bool play_sound(SoundFx::KIND kind);
bool play_sound(SoundDef::EFFECT_INDEX index);

}  // namespace vorn
