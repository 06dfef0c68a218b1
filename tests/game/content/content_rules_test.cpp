/*
 * Tests how broken content is met, once by the content check and once in play. With the check on,
 * building a template throws an error whose text gives the place and the remedy. With unchecked
 * content the game's own code logs the broken rule and carries on. The check is a global switch,
 * so it has to be turned off again after each test.
 */
#include "engine/scene/content_check.h"
#include "game/effects/sequences/reel.h"
#include "game/stage/runner/stage_mission.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

/// Content whose fields all read, but which breaks what the code does with them.
class ContentRules : public EngineTest {
protected:
    // The switch goes off before the base class tears down, so the check does not stay on for
    // later tests.
    void TearDown() override {
        ContentCheck::set_on(false);
        EngineTest::TearDown();
    }

    /// The content check's first complaint about `yaml`, or "" when it takes it.
    std::string mistake_in(const std::string& yaml) {
        // The check stays on after this returns, and TearDown resets it.
        ContentCheck::set_on(true);
        try {
            make(yaml);
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }

    std::string heard;
    void listen() {
        // The newline keeps neighbouring log lines apart, so a search cannot match across two of
        // them.
        Log::listen([this](Log::Level, std::string_view line) { (heard += line) += '\n'; });
    }
};

TEST_F(ContentRules, TheCheckNamesFileLineAndRemedyForEachKindOfMistake) {
    // The line breaks inside the YAML matter, because the expected text holds the line of the
    // faulty field: a list on the second line gives test:2. A field that is left out has no line,
    // so its message gives the line and name of its component. For an index the allowed range is
    // stated: with one element, 2 is refused and only 0 to 0 is left.
    const std::pair<const char*, const char*> cases[] = {
        // A list too short for its use
        {"VornFlameDebuffInfo: {max_Num_duplicates: 3,\n  arr_damage_multiply: [2]}",
         "test:2: arr_damage_multiply: write at least 3 entries here, not 1"},
        {"VornSlowDebuffInfo: {arr_slow_multiply: [1, 1, 1]}",
         "test:1: VornSlowDebuffInfo: loop_effects: write at least 3 entries here, not 0"},
        {"Reel:\n  preb_elements: [{}]\n  idx_elements: [0, 2]",
         "test:3: idx_elements: 2 names no entry: write a number from 0 to 0"},
        {"AREA_INFO: {mission_objs: [corner]}\nchildren: {corner: {}}",
         "test:1: mission_objs: write at least 2 entries here, not 1"},
        {"VornRunner: {mission: {mission_type: IN_AREA_2D}}", "test:1: mission: write at least 2 entries here, not 0"},
        {"ZombieGenerator: {}", "test:1: ZombieGenerator: area: write at least 1 entries here, not 0"},
        // A reference of the wrong class
        {"VornCannonTower: {go_shot_pivot: muzzle,\n  shot_info: info}\n"
         "children: {muzzle: {}, info: {JustShotInfo: {bullet_templates: '@crossbow_bolt'}}}",
         "test:2: shot_info: its bullet must be a RotDirectFireBullet; refer to one"},
        {"ADVentTalk: {_type: CHECK}", "test:1: _type: only an ADVentCheck is a CHECK"},
        // A required child left out
        {"VornWeapon: {wk_kind: WK_PISTOL}", "test:1: VornWeapon: weapon_shot_info: refer to a Weapon here"},
        {"VornCannonTower: {shot_info: info}\nchildren: {info: {JustShotInfo: {}}}",
         "test:1: VornCannonTower: go_shot_pivot: refer to an Object here"},
    };
    for (const auto& [yaml, message] : cases) {
        // Only the start is compared, so a message may go on with more detail. The template is
        // built a second time for the output only when the comparison fails.
        EXPECT_TRUE(mistake_in(yaml).starts_with(message)) << yaml << "\ngave: " << mistake_in(yaml);
    }
    // What keeps the rules passes.
    EXPECT_EQ(
        mistake_in(
            "VornWeapon: {weapon_shot_info: gun}\nchildren: {gun: {WeaponGun: {}}}\nReel: {preb_elements: [{}, {}], "
            "idx_elements: [1, 0]}"),
        "");
}

TEST_F(ContentRules, InPlayABrokenRuleIsLoggedAndTheGameGoesOn) {
    listen();
    // Unchecked, as a test's or a hand-edited template may come.
    const Ref<Object> holder = make(
        "Reel: {preb_elements: [{symbol_template: symbol}], idx_elements: [0, 3], show_item: 0}\n"
        "children: {symbol: {}}");
    const Ref<Reel> reel = holder->get<Reel>();
    // Index 3 has no entry in a list of one, yet preloading must still succeed and only log the
    // gap.
    EXPECT_TRUE(reel->Preloading());
    EXPECT_NE(heard.find("[CHECK THIS] preb_elements has no entry 3"), std::string::npos) << heard;

    StageMission mission;
    mission.mission_type = StageMission::TYPE::IN_AREA_2D;
    // One object is given where the area needs two corners, so the mission cannot count as
    // fulfilled, even with an otherwise valid type.
    mission.mission_objs = {holder};
    EXPECT_FALSE(mission.checkInArea2D({}));
    EXPECT_NE(heard.find("[CHECK THIS] an area mission needs the goal's two corners"), std::string::npos);
    // Both complaints are plain log lines and must not be recorded as faults.
    EXPECT_TRUE(Log::faults().empty());
}

}  // namespace
}  // namespace vorn
