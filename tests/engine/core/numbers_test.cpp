/*
 * Pins down the edges of the number helpers: what formatting writes, what parsing refuses, and how
 * rounding meets ties and extremes. The last two tests draw random numbers, first for their ranges
 * and then for the independence of the streams. The streams are shared static state, so a
 * comparison between two runs of draws starts each run with Rng::seed().
 */
#include <climits>
#include <set>

#include "support/engine_test.h"

namespace engine {
namespace {

// 1.005f is stored slightly below 1.005 but still rounds up to 1.01, and -0.001 loses its sign
// along with its digits. A placeholder with an unknown index, a name or no closing brace stays in
// the text.
TEST(Numbers, CompositeFormatsFillOrStayAsWritten) {
    const std::pair<std::string, const char*> cases[] = {
        {compose("{1}:{0:00}", 5, "a"), "a:05"},
        {compose("{0:0.##} {1:0.##} {2:0.##}", 1.005f, 2.f, -.001), "1.01 2 0"},
        {compose("{0:#,##0}", -1234567), "-1,234,567"},
        {compose("{0}%", .1f * 100), "10%"},
        {compose("{{0}} {3} {x} {0", 1), "{0} {3} {x} {0"},
        {double_text(1750248000000.25), "1750248000000.25"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, ParsingRefusesWhatIsNotOneFiniteNumber) {
    EXPECT_EQ(parse_int(" +12\r"), 12);
    EXPECT_EQ(parse_hex("ffFFffFF"), 0xffffffffu);
    // 2147483648 is one more than INT_MAX, so it is refused and not wrapped. 1e99 below is
    // likewise beyond the range of a float.
    for (const char* text : {"", "1x", "+-1", "2147483648", "1.0"}) EXPECT_FALSE(parse_int(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(parse_float(text)) << text;
}

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int stop at its
// limits, and NaN gives 0.
TEST(Numbers, RoundingIsHalfToEvenAndSaturates) {
    EXPECT_EQ(round_to_int(2.5), 2);
    EXPECT_EQ(round_to_int(3.5), 4);
    EXPECT_EQ(truncate_to_int(1e30), INT_MAX);
    EXPECT_EQ(floor_to_int(-INFINITY), INT_MIN);
    EXPECT_EQ(ceil_to_int(NAN), 0);
}

// The upper bound of an integer draw is left out, except that an empty range gives its bound. Real
// bounds may come in either order. With 200 draws, missing one of three integers is practically
// impossible.
TEST(Numbers, DrawsKeepToTheirRanges) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(Rng::integer(-1, 2));
        const float real = Rng::real(3.f, 1.f);
        EXPECT_TRUE(real >= 1.f && real <= 3.f);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(Rng::integer(4, 4), 4);
}

TEST(Numbers, WhatIsSeenOrHeardDrawsApartFromTheGame) {
    const auto game_draws = [](bool show_too) {
        Rng::seed(9);
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i) {
            if (show_too) {
                ShowRng::real();
                SoundRng::integer(0, 9);
            }
            drawn.push_back(Rng::integer(0, 1000));
        }
        return drawn;
    };
    // Draws from the other two streams between the game's own must not shift the game's sequence.
    EXPECT_EQ(game_draws(false), game_draws(true));

    // One seed gives the same sparks and sounds again, and each stream its own numbers.
    Rng::seed(9);
    const float spark = ShowRng::real(), sound = SoundRng::real(), game = Rng::real();
    // One call restarts all three streams.
    Rng::seed(9);
    EXPECT_EQ(ShowRng::real(), spark);
    EXPECT_EQ(SoundRng::real(), sound);
    EXPECT_EQ(Rng::real(), game);
    EXPECT_NE(spark, sound);
    EXPECT_NE(spark, game);
}

}  // namespace
}  // namespace engine
