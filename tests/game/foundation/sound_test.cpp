/*
 * Plays effects and music through the sound manager and checks which plays are accepted, how long
 * they last and what muting does. The fixture boots the interface scene first, and time is moved
 * on by run() and run_until(), so limits are tested just before and just after they pass.
 */
#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "game/foundation/sound/sound_manager.h"
#include "support/interface_test.h"

namespace vorn {
namespace {

using enum SoundDef::EFFECT_INDEX;

class Sounds : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        boot();
    }
    static Ref<SoundManager> sounds() { return SoundManager::instance(); }
    static bool has_music() { return sounds()->bgm_audio_source->is_playing(); }
};

// The clip's name must be the member's name in small letters, at the member's own index, as
// "got_coin" for Got_coin. This ties the order of the table to the order of the enum.
TEST_F(Sounds, EveryEffectAndKindHasItsClip) {
    for (const auto index : enum_members<SoundDef::EFFECT_INDEX>()) {
        ASSERT_EQ(play_sound(index), index != None) << enum_name(index);
        if (index == None) continue;
        std::string name = enum_name(index);
        for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
        EXPECT_EQ(sounds()->effect_data[to_int(index)].arr_audio_clip[0]->name, name) << "the table is out of order";
    }
    for (const auto kind : enum_members<SoundFx::KIND>()) {
        EXPECT_EQ(bool(sounds()->searchSoundFx(kind)), kind != SoundFx::KIND::None) << enum_name(kind);
    }
}

TEST_F(Sounds, BusyAndBlockedPlaysAreDropped) {
    // Three plays of one kind may overlap, and the fourth in the same moment is dropped.
    for (const bool plays : {true, true, true, false}) EXPECT_EQ(play_sound(SoundFx::KIND::Toggle), plays);
    EXPECT_TRUE(sounds()->PlayEffect(Got_coin, 2.f));
    // A block of 2 seconds still holds after 1.9 and has ended after 2.1.
    run(1.9f);
    EXPECT_FALSE(sounds()->PlayEffect(Got_coin, 2.f));
    run(.2f);
    EXPECT_TRUE(sounds()->PlayEffect(Got_coin, 2.f));
}

TEST_F(Sounds, AReloadLastsAsLongAsItIsAskedTo) {
    // The free source is fetched before the play, which then takes that same source.
    const auto source = sounds()->searchEmptyOneShot();
    sounds()->PlayEffectWithPitch(SoundFx::KIND::ar_reload, 3.f);
    run(2.9f);
    EXPECT_TRUE(source->is_playing());
    run(.2f);
    EXPECT_FALSE(source->is_playing());
}

TEST_F(Sounds, MutingHoldsInTheNextScene) {
    sounds()->MuteEffect(true);
    load_scene("interface");
    EXPECT_FALSE(play_sound(Got_coin));
    EXPECT_FALSE(sounds()->mute_bgm());
}

// Starting twice must not disturb the one series. The silence lasts 2 to 3 seconds, so no music
// may come within 1.9, and it must come within the 1.2 after that.
TEST_F(Sounds, RandomTracksFollowEachOtherAfterASilenceUntilMuted) {
    sounds()->PlayRandomBGM_On(2.f, 3.f);
    sounds()->PlayRandomBGM_On(2.f, 3.f);
    for (int track = 0; track < 2; ++track) {
        EXPECT_FALSE(run_until(has_music, 1.9f));
        ASSERT_TRUE(run_until(has_music, 1.2f));
        ASSERT_TRUE(run_until([] { return !has_music(); }, sounds()->bgm_audio_source->clip->length + .1f));
    }
    sounds()->MuteBGM(true);
    sounds()->MuteBGM(false);
    // Ten seconds is well beyond the longest silence, so unmuting alone does not bring the series
    // back.
    EXPECT_FALSE(run_until(has_music, 10.f));
}

}  // namespace
}  // namespace vorn
