#include "engine/audio/audio.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using Sound = EngineTest;

/// Seconds until the loopback mix has fallen silent for good.
float heard_seconds(float longest) {
    const auto samples = Audio::listen(round_to_int(longest * Audio::sample_rate));
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](int sample) { return std::abs(sample) > 40; });
    return static_cast<float>(samples.rend() - last) / Audio::sample_rate;
}

TEST_F(Sound, PitchShortensWhatIsHeardAndMuteSilencesIt) {
    ASSERT_TRUE(Audio::open(Audio::Output::loopback));
    const auto source = make<AudioSource>("AudioSource: {clip: scream}");
    const float window = source->clip->length * 2.f;
    source->play();
    const float plain = heard_seconds(window);
    EXPECT_GT(plain, source->clip->length * .5f);

    source->pitch = 2.f;
    source->play();
    EXPECT_NEAR(heard_seconds(window), plain / 2.f, .03f);

    source->mute = true;
    source->play_one_shot(source->clip);
    EXPECT_EQ(heard_seconds(window), 0.f);
}

TEST_F(Sound, ThePlayingFlagFollowsTheFrameClockWithoutADevice) {
    const auto source = make<AudioSource>("AudioSource: {pitch: 2}");
    const auto clip = AudioClip::find("scream");
    source->play_one_shot(clip);
    run(clip->length / 2.f - .05f);
    EXPECT_TRUE(source->is_playing());
    run(.1f);
    EXPECT_FALSE(source->is_playing());
}

}  // namespace
}  // namespace engine
