/*
 * Plays a scene's effects and music. Effects come either from a table, where each row has its own
 * sources, or by kind from templates that share a small set of sources. Music uses a single
 * source, and random music is a chain of timers in which each track schedules the next. Init must
 * run before sounds by kind or random music, since it creates the shared sources and counts the
 * random tracks.
 */
#include "game/foundation/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(SoundManager)

namespace {

void play_clip(AudioSource& source, const Asset<AudioClip>& clip, float volume, std::optional<float> play_length) {
    source.clip = clip;
    source.volume = volume;
    // Speeds the clip up or down to fill the wanted time: a 2 second clip over 4 seconds gets
    // pitch 0.5. Without a clip or a positive length the pitch is 1.
    source.pitch = clip && play_length.value_or(0.f) > 0.f ? clip->length / *play_length : 1.f;
    source.play();
}

// An empty reference does not count as silent, so searches pass over it.
bool is_silent(Ref<AudioSource> source) { return source && !source->is_playing(); }

}  // namespace

int SoundManager::EffectData::searchEmpty() const { return index_where(audio_sources, is_silent); }

// Returns null when all sources are busy or the row has no clips, so callers may pick a random
// clip once they hold a source.
Ref<AudioSource> SoundManager::EffectData::take_source() {
    const int index = searchEmpty();
    if (index < 0 || arr_audio_clip.empty()) return nullptr;
    const Ref<AudioSource> source = audio_sources[index];
    source->set_enabled(true);
    // Undoes the pitch that an earlier PlayPitch may have left on this source.
    source->pitch = 1.f;
    return source;
}

bool SoundManager::EffectData::Play() {
    const Ref<AudioSource> source = take_source();
    // The random volume goes with this one shot; the source's own volume is not written.
    if (source) source->play_one_shot(random_clip(arr_audio_clip), GetRandomVolume());
    return bool(source);
}

bool SoundManager::EffectData::PlayVolume(float volume) {
    const Ref<AudioSource> source = take_source();
    if (!source) return false;
    source->volume = volume;
    source->play_one_shot(random_clip(arr_audio_clip));
    return true;
}

bool SoundManager::EffectData::PlayPitch(float play_length) {
    const Ref<AudioSource> source = take_source();
    if (source) play_clip(*source, random_clip(arr_audio_clip), GetRandomVolume(), play_length);
    return bool(source);
}

void SoundManager::EffectData::Volume(float volume) {
    // Scales the default volume, not the maximum: default 0.8 at volume 0.5 gives 0.4.
    for (const Ref<AudioSource> source : audio_sources) source->volume = clamp01(default_volume * volume);
}

void SoundManager::EffectData::Mute(bool on) {
    for (const Ref<AudioSource> source : audio_sources) source->mute = on;
}

void SoundManager::EffectData::Stop() {
    for (const Ref<AudioSource> source : audio_sources) source->stop();
}

Ref<SoundManager> SoundManager::instance() { return scene_instance<SoundManager>(); }

void SoundManager::Init() {
    // Runs once, since a second pass would add another set of shared sources.
    if (std::exchange(_init_done, true)) return;
    _soundFx_sources = CreateAudioSources(nullptr, MAX_SOUNDFX_SOURCES, 1.f);
    if (sound_fx_templates.empty()) sound_fx_templates = object().get_all_in_children<SoundFx>();
    for (EffectData& effect : effect_data) {
        // Sources listed in the row are kept; voices counts only when there are none.
        if (effect.audio_sources.empty()) effect.audio_sources = CreateAudioSources(nullptr, effect.voices, 1.f);
    }
    _total_random_bgm = static_cast<int>(std::ranges::count_if(bgm_data, &BGMData::random_group));
    LoadOptionsFromDisk();
}

std::vector<Ref<AudioSource>> SoundManager::CreateAudioSources(const Asset<AudioClip>& clip, int count, float volume) {
    std::vector<Ref<AudioSource>> sources(std::max(count, 0));
    for (Ref<AudioSource>& source : sources) {
        source = object().add<AudioSource>();
        source->clip = clip;
        source->volume = volume;
        // New sources stay disabled until a play takes them and enables them.
        source->set_enabled(false);
    }
    return sources;
}

void SoundManager::LoadOptionsFromDisk() {
    _mute_effect = Prefs::get_int(MUTE_EFFECT) > 0;
    _mute_bgm = Prefs::get_int(MUTE_BGM) > 0;
}

void SoundManager::MuteEffect(bool on) {
    _mute_effect = on;
    Prefs::set_int(MUTE_EFFECT, on);
    for (EffectData& effect : effect_data) effect.Mute(on);
}

void SoundManager::MuteBGM(bool on) {
    _mute_bgm = on;
    Prefs::set_int(MUTE_BGM, on);
    // Runs for both values, so unmuting also stops the music and ends a pending random chain.
    StopAllBGM();
}

void SoundManager::VolumeEffect(float volume) {
    _volume_effect = volume;
    for (EffectData& effect : effect_data) effect.Volume(volume);
}

void SoundManager::VolumeBGM(float volume) {
    _volume_bgm = volume;
    // Before the first track there is no row to read a volume from; PlayBGM applies the stored
    // volume itself.
    if (_cur_bgm_idx >= 0) apply_bgm_volume();
}

// The pointer leads into effect_data, so it must not be kept across a change of that list's size.
SoundManager::EffectData* SoundManager::audible_effect(EFFECT_INDEX index) {
    return !_mute_effect && has_index(effect_data, to_int(index)) ? &effect_data[to_int(index)] : nullptr;
}

bool SoundManager::PlayEffect(EFFECT_INDEX index) {
    EffectData* effect = audible_effect(index);
    return effect && effect->Play();
}

bool SoundManager::PlayEffect(EFFECT_INDEX index, float once_in_this_time) {
    EffectData* effect = audible_effect(index);
    // Play comes last in the test, so a play dropped for want of a source does not start the
    // blocking time.
    if (!effect || effect->remaining_time > 0.f || !effect->Play()) return false;
    effect->remaining_time = once_in_this_time;
    // Nothing counts remaining_time down; this timer sets it back to 0 in one step. It looks the
    // row up again by index instead of holding the pointer.
    call_after(once_in_this_time, [this, index] { effect_data.at(to_int(index)).remaining_time = 0.f; });
    return true;
}

bool SoundManager::PlayEffect(EFFECT_INDEX index, EFFECT_INDEX other_index) {
    return PlayEffect(SoundRng::integer(0, 2) == 0 ? other_index : index);
}

bool SoundManager::PlayEffectVolume(EFFECT_INDEX index, float volume) {
    EffectData* effect = audible_effect(index);
    return effect && effect->PlayVolume(volume);
}

bool SoundManager::PlayEffectWithPitch(EFFECT_INDEX index, float play_length) {
    EffectData* effect = audible_effect(index);
    return effect && effect->PlayPitch(play_length);
}

void SoundManager::StopEffect(EFFECT_INDEX index) {
    // Does not go through audible_effect, so stopping works while effects are muted too.
    if (has_index(effect_data, to_int(index))) effect_data[to_int(index)].Stop();
}

bool SoundManager::PlayEffect(SoundFx::KIND kind) { return play_kind(kind, std::nullopt); }
bool SoundManager::PlayEffectWithPitch(SoundFx::KIND kind, float play_length) { return play_kind(kind, play_length); }

bool SoundManager::play_kind(SoundFx::KIND kind, std::optional<float> play_length) {
    const Ref<SoundFx> sound = searchSoundFx(kind);
    const Ref<AudioSource> source = searchEmptyOneShot();
    if (_mute_effect || !sound || !source) return false;
    source->set_enabled(true);
    // The shared sources are not reached by VolumeEffect, so the effect volume is multiplied in at
    // each play. It does not alter sounds already playing.
    play_clip(*source, sound->audio_clip, sound->GetRandomVolume() * _volume_effect, play_length);
    return true;
}

Ref<SoundFx> SoundManager::searchSoundFx(SoundFx::KIND kind) const {
    if (kind == SoundFx::KIND::None) return nullptr;
    return first_where(sound_fx_templates, [&](Ref<SoundFx> sound) { return sound->kind == kind; });
}

Ref<AudioSource> SoundManager::searchEmptyOneShot() const { return first_where(_soundFx_sources, is_silent); }

float SoundManager::PlayBGM(int index, bool loop) {
    // Rejecting bad rows here keeps _cur_bgm_idx on a valid row, which apply_bgm_volume relies on.
    // A rejected call leaves the current track alone.
    if (_mute_bgm || !has_index(bgm_data, index) || !bgm_data[index].audio_clip) return 0.f;
    _cur_bgm_idx = index;
    _stop_BGM = false;
    bgm_audio_source->clip = bgm_data[index].audio_clip;
    bgm_audio_source->loop = loop;
    apply_bgm_volume();
    bgm_audio_source->play();
    return bgm_audio_source->clip->length;
}

void SoundManager::apply_bgm_volume() {
    bgm_audio_source->volume = clamp01(bgm_data.at(_cur_bgm_idx).default_volume * _volume_bgm);
}

void SoundManager::PlayRandomBGM_On(float min_term, float max_term) {
    _stop_BGM = false;
    _random_min_term = min_term;
    _random_max_term = max_term;
    // No track precedes the first one, so only the random silence is waited for.
    schedule_random_track(0.f);
}

void SoundManager::StopAllBGM() {
    if (bgm_audio_source) bgm_audio_source->stop();
    _stop_BGM = true;
}

// Waits for the previous track's length plus a random silence: after 90 seconds of music with
// terms 10 and 25, the next track comes 100 to 115 seconds later.
void SoundManager::schedule_random_track(float previous_length) {
    if (_mute_bgm || _total_random_bgm == 0) return;
    // A track outside the random group, which may be looping, is cut off at once, even if a timer
    // is already pending.
    if (_cur_bgm_idx >= 0 && !bgm_data.at(_cur_bgm_idx).random_group) bgm_audio_source->stop();
    // Allows one pending timer at a time, so repeated calls do not start parallel chains. New
    // terms then apply from the next draw.
    if (std::exchange(_running_random_bgm, true)) return;
    call_after(SoundRng::real(_random_min_term, _random_max_term) + previous_length, [this] { play_random_track(); });
}

void SoundManager::play_random_track() {
    // Must be cleared before scheduling again, or the chain would end after this track.
    _running_random_bgm = false;
    // A stop does not cancel the timer; the chain ends here when it fires. If random music was
    // switched on again meanwhile, the same timer carries on.
    if (_stop_BGM || _mute_bgm) return;
    if (const auto index = GetIdxRandonmBGM()) schedule_random_track(PlayBGM(*index, false));
}

std::optional<int> SoundManager::GetIdxRandonmBGM() const {
    int rank = SoundRng::integer(0, _total_random_bgm);
    for (int index = 0; index < std::ssize(bgm_data); ++index) {
        // The rank drops only at random tracks. With flags false, true, true and rank 1, index 1
        // lowers it to 0 and index 2 is returned.
        if (bgm_data[index].random_group && rank-- == 0) return index;
    }
    // Reached if fewer random tracks are present than Init counted.
    Log::error("[IMPOSSIBLE] GetIdxRandonmBGM error!!!!");
    return std::nullopt;
}

bool play_sound(SoundFx::KIND kind) {
    // The existence check comes first because instance() may be null.
    return SoundManager::IsAlreadyExit() && SoundManager::instance()->PlayEffect(kind);
}

bool play_sound(SoundDef::EFFECT_INDEX index) {
    return SoundManager::IsAlreadyExit() && SoundManager::instance()->PlayEffect(index);
}

}  // namespace vorn
