#include "playtest/game_state.h"

#include <malloc.h>

#include <nlohmann/json.hpp>

#include "engine/core/pack.h"
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "game/ai/ai_manager.h"
#include "game/characters/base/gun_go.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/boxes/vorn_box.h"
#include "game/combat/buildings/gun_bd.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/pickups/field_item.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/campaign/vorn_sector_manager.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/tutorial.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/vorn_ui.h"

namespace playtest {

namespace {

using Json = nlohmann::ordered_json;

std::string dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json to_json(const Prefs::Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

void visit_objects(const std::vector<Ref<Object>>& objects, int depth, const std::function<void(Object&, int)>& visit) {
    for (const Ref<Object> object : objects) {
        visit(*object, depth);
        visit_objects(object->children(), depth + 1, visit);
    }
}

Json count_objects() {
    int count = 0;
    visit_objects(Scene::roots(), 0, [&](Object&, int) { ++count; });
    return count;
}

Json digest() {
    std::string bytes = prefs_json();
    const auto append = [&](const auto& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    visit_objects(Scene::roots(), 0, [&](Object& object, int) {
        append(object.local_position());
        append(object.local_rotation());
        append(object.local_scale());
        append(object.is_active_self());
    });
    return fmt::format("{:08x}", checksum(bytes));
}

template <class Value>
void append(std::string& bytes, const Value& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// In 256ths of a unit. The solver's last bits hang on how many objects there are, effects among them; a difference
/// in play moves things by more than that within a frame or two.
void append_place(std::string& bytes, const Object& object) {
    const Vec3 position = object.position();
    const Quat rotation = object.rotation();
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
        append(bytes, std::lround(value * 256.f));
    }
}

/// The game's next random number: a draw that only some runs make moves it for good.
std::uint64_t next_game_number() {
    RandomStream next = game_stream();
    return next.bits();
}

/// What can be aimed at, hit or searched for; a body falls and sinks as it is shown, and is counted but not placed.
template <class Thing>
void append_targets(std::string& bytes, const std::vector<Ref<Thing>>& things) {
    append(bytes, things.size());
    for (const Ref<Thing> thing : things) {
        if (thing && thing->isEnableTargetting()) append_place(bytes, thing->object());
    }
}

/// The boxes, and which of them hold enemies: a tomb that releases some is drawn when its room is built.
void append_boxes(std::string& bytes, const std::vector<Ref<GunBox>>& boxes) {
    append_targets(bytes, boxes);
    for (const Ref<GunBox> box : boxes) {
        const Ref<VornBox> tomb = box.as<VornBox>();
        append(bytes, tomb && tomb->callback_crashed_func);
    }
}

/// What the campaign has drawn and goes on from, though it may change nothing that stands until a later room: the
/// stage and room being played, the rooms left before a themed stage, the themed stage itself, the room last played at
/// each sub-stage, and what the room set up for its mission, as the deaths until its key falls.
void append_campaign(std::string& bytes) {
    if (!DontDestroyRes::IsAlreadyExit() || !DontDestroyRes::Instance()->sector_manager) return;
    const VornSectorManager& sectors = *DontDestroyRes::Instance()->sector_manager;
    append(bytes, VornSectorManager::scenario_sector_kind());
    append(bytes, VornSectorManager::scenario_stage_idx());
    append(bytes, VornSectorManager::QUARN_MODE());
    bytes += sectors.GetSceneName();
    append(bytes, sectors.sub_stage_idx());
    append(bytes, VornSectorManager::result_term());
    for (const int room : VornSectorManager::last_room_idx()) append(bytes, room);
    bytes += sectors.IsRunningTheme() ? sectors.GetTargetThemeStageName() : "-";

    const Ref<VornRunner> runner = VornRunner::Instance();
    if (!runner) return;
    append(bytes, runner->mission.mission_type);
    append(bytes, runner->mission.mission_time);
    for (const Ref<Object> goal : runner->mission.mission_objs) {
        if (goal) append_place(bytes, *goal);
    }
    append(bytes, runner->final_dropper.drop_type);
    append(bytes, runner->final_dropper.death_num);
    append(bytes, runner->final_dropper.already_final_dropped);
    for (const int limit : {runner->MAX_ENEMYS, runner->MAX_BOX}) append(bytes, limit);
    append(bytes, runner->OUTRAGE_TICK);
    for (const float value : {runner->settle_coord.x, runner->settle_coord.y, runner->settle_coord.z}) {
        append(bytes, std::lround(value * 256.f));
    }
}

std::uint32_t play_trail = 0;

/// What the game plays, apart from what it only shows: every frame's trail, the preferences, and where the targets
/// and the field items stand.
Json play_digest() {
    std::string bytes = prefs_json();
    append(bytes, play_trail);
    append(bytes, next_game_number());
    append(bytes, Time::frame());
    std::vector<Ref<GunGo>> standing;
    std::vector<Ref<FieldItem>> lying;
    Scene::find_each(standing, lying);
    append_targets(bytes, standing);
    for (const Ref<FieldItem> item : lying) append_place(bytes, item->object());
    return fmt::format("{:08x}", checksum(bytes));
}

Json page() {
    const Ref<VornUI> ui = VornUI::Instance();
    return ui && ui->cur_page() ? enum_name(ui->cur_page()->view_type()) : "none";
}

Json pop() { return Qop_Pop::TOP_POP() ? enum_name(Qop_Pop::TOP_POP()->pop_kind()) : "none"; }

Json stage() {
    if (!DontDestroyRes::IsAlreadyExit()) return "none";
    return fmt::format("{}-{}", to_int(VornSectorManager::scenario_sector_kind()),
                       VornSectorManager::scenario_stage_idx());
}

Json mission() { return VornRunner::Instance() ? enum_name(VornRunner::Instance()->mission_state()) : "none"; }

Json lesson() { return current_lesson() ? std::string(current_lesson()->tutorial_tag) : "none"; }

Json hit_points() {
    const Ref<DontDestroyRes> hub = DontDestroyRes::Instance();
    return hub && hub->player_inst ? QvDef::ConvertVisualHP(hub->player_inst->stats->hp().getCurFLT()) : 0;
}

Json quantity(Ref<VornWealth> wealth) { return wealth ? wealth->quantity() : 0; }

Json weapon() {
    const Ref<DontDestroyRes> hub = DontDestroyRes::Instance();
    return hub && hub->equipped_weapon_item() ? to_int(hub->equipped_weapon_item()->kind) : -1;
}

struct StateKey {
    std::string_view name;
    Json (*read)();
};

constexpr StateKey state_keys[] = {
    {"frame", [] { return Json(Time::frame()); }},
    {"scene", [] { return Json(Scene::name()); }},
    {"page", page},
    {"pop", pop},
    {"stage", stage},
    {"sector", [] { return Json(to_int(VornSectorManager::scenario_sector_kind())); }},
    {"quarn", [] { return Json(VornSectorManager::QUARN_MODE()); }},
    {"mission", mission},
    {"lesson", lesson},
    {"hp", hit_points},
    {"coin", [] { return quantity(DontDestroyRes::MY_COIN); }},
    {"gem", [] { return quantity(DontDestroyRes::MY_GEM); }},
    {"xp", [] { return quantity(DontDestroyRes::MY_XP); }},
    {"weapon", weapon},
    {"enemies", [] { return Json(VornRunner::Instance() ? AiManager::Instance()->remain_ch_opponent() : 0); }},
    {"objects", count_objects},
    {"faults", [] { return Json(Log::faults().size()); }},
    {"digest", digest},
    {"play", play_digest},
};

std::size_t heap_kibibytes() {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

std::string plain_text(const Json& json) { return json.is_string() ? json.get<std::string>() : dump(json); }

}  // namespace

Ref<Tutorial> current_lesson() {
    if (VornRunner::Instance()) return VornRunner::Instance()->cur_tutorial();
    const Ref<Tutorial> lesson = Scene::find<Tutorial>();
    return lesson && !lesson->is_over() ? lesson : nullptr;
}

std::optional<std::string> read_state(std::string_view key) {
    if (constexpr std::string_view prefix = "pref:"; key.starts_with(prefix)) {
        const auto found = Prefs::all().find(key.substr(prefix.size()));
        return found == Prefs::all().end() ? "none" : plain_text(to_json(found->second));
    }
    // Not among the state keys, which read the same whenever a game is played again.
    if (key == "memory") return std::to_string(heap_kibibytes());
    const auto* found = std::ranges::find(state_keys, key, &StateKey::name);
    return found == std::end(state_keys) ? std::nullopt : std::optional(plain_text(found->read()));
}

void note_play_frame() {
    std::string bytes;
    append(bytes, play_trail);
    append(bytes, next_game_number());
    if (VornRunner::Instance() && AiManager::IsAlreadyExit()) {
        const AiManager& ai = *AiManager::Instance();
        append_targets(bytes, ai.characters());
        append_targets(bytes, ai.buildings());
        append_boxes(bytes, ai.boxes());
    }
    append_campaign(bytes);
    play_trail = checksum(bytes);
}

std::string state_json() {
    Json state;
    for (const StateKey& key : state_keys) state[std::string(key.name)] = key.read();
    return dump(state);
}

std::string prefs_json() {
    Json prefs = Json::object();
    for (const auto& [key, value] : Prefs::all()) prefs[key] = to_json(value);
    return dump(prefs);
}

std::string json_text(std::string_view text) { return dump(Json(text)); }

std::string describe_tree(Ref<Object> root) {
    std::string lines;
    visit_objects(root ? std::vector{root} : Scene::roots(), 0, [&](Object& object, int depth) {
        const Vec3 at = object.position();
        lines += fmt::format("{:{}}{}{} ({:.2f} {:.2f} {:.2f})", "", depth * 2, object.name(),
                             object.is_active_self() ? "" : " [off]", at.x, at.y, at.z);
        for (const Ref<Component> component : object.get_all<Component>()) {
            lines += fmt::format(" {}", component->component_type().name());
        }
        lines += '\n';
    });
    return lines;
}

}  // namespace playtest
