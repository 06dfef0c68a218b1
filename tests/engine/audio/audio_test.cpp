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

TEST_F(Sound, ALoopGoesOnPastItsClipAndStopSilencesIt) {
    ASSERT_TRUE(Audio::open(Audio::Output::loopback));
    const auto source = make<AudioSource>("AudioSource: {clip: scream, loop: true}");
    const float window = source->clip->length * 2.5f;
    source->play();
    EXPECT_GT(heard_seconds(window), window - .1f);
    source->stop();
    EXPECT_LT(heard_seconds(window), .005f);
}

/// Stopped at the loudest point of its wave, a voice fades out over a few milliseconds rather than dropping to nothing
/// at once, which would click.
TEST_F(Sound, AStoppedVoiceFadesWithoutAClick) {
    ASSERT_TRUE(Audio::open(Audio::Output::loopback));
    const auto source = make<AudioSource>("AudioSource: {clip: scream, loop: true}");
    source->play();
    const auto whole = Audio::listen(round_to_int(source->clip->length * Audio::sample_rate));
    const auto loudest = std::ranges::max_element(whole, {}, [](int sample) { return std::abs(sample); });
    source->stop();
    Audio::listen(Audio::sample_rate / 10);

    source->play();
    Audio::listen(static_cast<int>(loudest - whole.begin()));
    source->stop();
    const auto after = Audio::listen(Audio::sample_rate / 100);
    EXPECT_GT(std::abs(*loudest), 4000);
    EXPECT_LT(std::abs(after.front() - *loudest), std::abs(*loudest) / 4);
    EXPECT_TRUE(std::all_of(after.begin() + after.size() / 2, after.end(), [](int sample) { return sample == 0; }));
}

/// Most pieces of music begin at some height of their wave; each fades in over a few milliseconds rather than
/// jump there from silence, which would click.
TEST_F(Sound, AVoiceStartsWithoutAClick) {
    ASSERT_TRUE(Audio::open(Audio::Output::loopback));
    for (const char* name : {"music_beginning", "music_sunset", "music_nightmare"}) {
        SCOPED_TRACE(name);
        const auto source = make<AudioSource>(fmt::format("AudioSource: {{clip: {}}}", name));
        source->play();
        const auto start = Audio::listen(Audio::sample_rate / 100);
        source->stop();
        Audio::listen(Audio::sample_rate / 10);
        EXPECT_GT(std::abs(*std::ranges::max_element(start, {}, [](int sample) { return std::abs(sample); })), 4000);
        EXPECT_LT(std::abs(start.front()), 200);
    }
}

/// Many loud voices together are turned down, never wrapped round into their opposite.
TEST_F(Sound, ACrowdOfVoicesKeepsTheShapeOfOne) {
    ASSERT_TRUE(Audio::open(Audio::Output::loopback));
    const auto clip = AudioClip::find("scream");
    const auto samples = round_to_int(clip->length * Audio::sample_rate);
    AudioSource::play_detached(clip);
    const auto alone = Audio::listen(samples);
    for (int voice = 0; voice < 16; ++voice) AudioSource::play_detached(clip);
    const auto crowd = Audio::listen(samples);

    int loud = 0, opposite = 0;
    for (std::size_t index = 0; index < alone.size(); ++index) {
        if (std::abs(alone[index]) < 4000) continue;
        ++loud;
        opposite += (alone[index] > 0) != (crowd[index] > 0);
    }
    EXPECT_GT(loud, 100);
    EXPECT_EQ(opposite, 0);
    const auto loudest = [](const auto& mix) {
        return std::ranges::max(mix, {}, [](int sample) { return std::abs(sample); });
    };
    EXPECT_GE(std::abs(loudest(crowd)), std::abs(loudest(alone)));
}

/// The speakers' mix runs on a thread of its own while the game starts and stops voices.
TEST_F(Sound, SpeakersPlayAlongsideTheFrames) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(Audio::open(Audio::Output::speakers));
    const auto source = make<AudioSource>("AudioSource: {clip: scream, loop: true}");
    for (int round = 0; round < 20; ++round) {
        source->play();
        source->play_one_shot(source->clip, .5f);
        run(.05f);
    }
    source->stop();
    Audio::close();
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
