/*
 * Checks the shipped game data as a whole: that scenes make use of the component types, missions,
 * drops and costumes the code knows, that stages can be told apart, and that the two text tables
 * match. Usage walks the scene documents and the templates they refer to, collecting component
 * types and key/value pairs. Three tests build their own Usage and ask it about the members of an
 * enum, a type family or a template list. The stage and language tests read their data directly.
 */
#include <regex>
#include <set>

#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "game/combat/items/vorn_costume.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/runner/stage_mission.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

/// What the scenes hold, and the templates that they lead to.
class Usage {
public:
    Usage() {
        for (const std::string& scene : Content::document_names("scenes")) walk(*Content::document("scenes", scene));
    }

    bool has_value(const std::string& key, const std::string& value) const { return values_.contains({key, value}); }
    // A derived type counts for its bases, so a base that no document names passes as long as
    // something derived from it is used.
    bool has_kind_of(const ComponentType& type) const {
        return std::ranges::any_of(classes_, [&](const ComponentType* used) { return used->is_a(type); });
    }

private:
    // Goes depth first through a value, its items and the template behind an '@' text. A template
    // is walked on its first mention only, so templates that refer to each other do not recurse
    // for ever.
    void walk(const Value& value) {
        // The manager lists every bullet, fired or not.
        if (value.key == "bullet_def" && value.is_list()) return;
        if (const ComponentType* type = ComponentType::find(value.key)) classes_.insert(type);
        if (value.is_scalar()) values_.emplace(value.key, value.text);
        if (value.text.starts_with('@')) {
            // Takes what lies between '@' and the first '/' or ':'. In '@speck/body' the slash is
            // at 6, so 5 letters are kept: 'speck'. With neither sign, npos - 1 is still a huge
            // count and the rest of the text is taken.
            const std::string name = value.text.substr(1, value.text.find_first_of("/:") - 1);
            if (templates_.insert(name).second) walk(*Content::document("templates", name));
        }
        for (const Value& item : value.items) walk(item);
    }

    std::set<const ComponentType*> classes_;
    std::set<std::pair<std::string, std::string>> values_;
    std::set<std::string> templates_;
};

using TextTable = std::map<std::string, std::string>;

TextTable read_table(std::string_view language) {
    TextTable table;
    const std::string text = Content::text(language).value();
    for (const std::string_view line : split_lines(text)) {
        // Splits at the first sign, so 'a=b=c' is tag 'a' with text 'b=c'. A repeated tag keeps
        // its first text and fails the test.
        const std::size_t sign = line.find('=');
        if (sign == std::string_view::npos) continue;
        EXPECT_TRUE(table.emplace(line.substr(0, sign), line.substr(sign + 1)).second) << "twice: " << line;
    }
    return table;
}

// The closing part is not matched, so '{0}' and '{0:N2}' both give '{0'. Being a set, it ignores
// order and repeats, and a translation may move its placeholders.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

using ShippedContent = EngineTest;

TEST_F(ShippedContent, UsesEveryKindOfEnemyTurretBulletEventAndLesson) {
    const Usage usage;
    for (const char* family :
         {"Enemy", "TurretBD", "Bullet", "ADVent", "Tutorial", "VornPointAI", "VornAI", "VornDeathAI"}) {
        ASSERT_TRUE(ComponentType::find(family)) << family;
        for (const std::string& name : ComponentType::all_names()) {
            const ComponentType& type = *ComponentType::find(name);
            EXPECT_TRUE(!type.is_a(*ComponentType::find(family)) || usage.has_kind_of(type)) << name;
        }
    }
}

TEST_F(ShippedContent, UsesEveryMissionAndFinalDrop) {
    const Usage usage;
    for (const auto mission : enum_members<StageMission::TYPE>()) {
        EXPECT_TRUE(mission == StageMission::TYPE::NONE || usage.has_value("mission_type", enum_name(mission)))
            << enum_name(mission);
    }
    for (const auto drop : enum_members<StageFinalDropper::DROP_TYPE>()) {
        EXPECT_TRUE(usage.has_value("drop_type", enum_name(drop))) << enum_name(drop);
    }
}

TEST_F(ShippedContent, EveryCostumeIsWornAtFirstOrLiesInAStage) {
    const Usage usage;
    const auto manager = find_template("costume_manager")->get<CostumeManager>();
    const auto& newbie = manager->newbie_costumes;
    for (const Ref<VornCostume> costume : manager->costume_infos) {
        const bool is_newbie = std::ranges::find(newbie, costume) != newbie.end();
        EXPECT_TRUE(is_newbie || usage.has_value("_item_info", "@" + costume->object().name())) << costume->costume_tag;
        EXPECT_TRUE(std::ranges::any_of(newbie, [&](Ref<VornCostume> worn) { return worn->kind == costume->kind; }));
    }
}

TEST_F(ShippedContent, ASaveOrASceneNamesOneStageAndTheLevelsRise) {
    std::set<std::string> scenes;
    // These and the scene names live across sectors, so levels must rise and scenes differ over
    // the whole campaign, while uids start afresh in each sector. Starting from -1 lets the first
    // level be 0.
    int last_level = -1, index = 0;
    for (const Ref<VornSector> sector : find_template("sector_manager")->get<VornSectorManager>()->sector_info) {
        EXPECT_EQ(to_int(sector->sector_kind), index++);
        std::set<std::string> uids;
        for (const VornSector::STAGE_INFO& stage : sector->stage_arr) {
            EXPECT_TRUE(uids.insert(stage.str_uid).second && stage.str_uid.find(',') == std::string::npos)
                << stage.str_uid;
            EXPECT_TRUE(scenes.insert(stage.scene_name).second) << stage.scene_name;
            // exchange returns the previous level while storing this one, so levels 3 and 3 in a
            // row fail at the second.
            EXPECT_LT(std::exchange(last_level, stage.show_level), stage.show_level) << stage.scene_name;
        }
    }
}

TEST_F(ShippedContent, BothLanguagesHaveEveryTagPlaceholderAndGlyph) {
    const TextTable english = read_table("en"), korean = read_table("ko");
    // Both directions are needed, since one pass would miss the tags that only the other table
    // has.
    for (const auto& [table, other] : {std::pair{&english, &korean}, std::pair{&korean, &english}}) {
        for (const auto& [tag, text] : *table) {
            ASSERT_TRUE(other->contains(tag)) << tag;
            EXPECT_EQ(placeholders(text), placeholders(other->at(tag))) << tag;
            for (const char32_t letter : decode_utf8(text)) EXPECT_TRUE(Font::shared().covers(letter)) << tag;
        }
    }
}

}  // namespace
}  // namespace vorn
