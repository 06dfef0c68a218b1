/*
 * Fights a stage with two sticks that are set every frame, while decisions are made only every few
 * frames. A thought builds a `Situation`, chooses a target, then a goal, then a heading that
 * avoids danger, and packs the result into a `Decision`. A style without reaction time carries it
 * out at once; otherwise it waits in `pending_` until due. Between thoughts `play` goes on with
 * the last target, heading and aim error. The order inside a thought matters, because the goal is
 * chosen by reading `target_`, which by then must hold the new choice.
 */
#include "playtest/bot/fighter.h"

#include "engine/render/camera.h"
#include "game/ai/ai_manager.h"
#include "game/characters/base/gun_ch.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/boxes/gun_box.h"
#include "game/combat/buildings/destructible_bd.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/combat/pickups/text_field_item.h"
#include "game/combat/weapons/weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/stage/events/ad_vent_area.h"
#include "game/stage/map/voxel_field.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/tutorial.h"
#include "playtest/bot/navigator.h"

namespace playtest {

namespace {

// The styles below fill this by position, so a field inserted in the middle would shift the values
// of all three.
struct Talent {
    int frames_between_thoughts;
    int aim_error;           // degrees to either side
    float comfort_distance;  // nearer enemies are shot first, and push the bot away if it keeps its distance
    bool dodges;
    bool keeps_distance = true;
    int reaction[2] = {0, 0};          // frames between seeing and doing, both ends included
    int percent_standing_to_fire = 0;  // of the thoughts that have a target
};

constexpr Talent deft{6, 0, 1.5f, true}, clumsy{18, 30, .9f, false},
    newcomer{6, 26, 1.5f, false, false, {15, 24}, 60};  // an error of 15 degrees, root mean square

// Any style without a case of its own plays as deft.
const Talent& talent_of(Fighter::Style style) {
    switch (style) {
        case Fighter::Style::clumsy: return clumsy;
        case Fighter::Style::newcomer: return newcomer;
        default: return deft;
    }
}
constexpr int loot_steps = 5;  // how far it walks for loot while enemies are about
constexpr int key_count = 4;
constexpr float stride = .6f;  // how far ahead it weighs a direction
constexpr float life_to_heal_at = .7f, life_to_run_for_a_kit = .45f;
constexpr std::int64_t frames_of_no_harm = 600;
constexpr float step_off_a_futile_place = 1.f;

Vec3 place_of(const Component& thing) { return flattened(thing.object().position()); }

/// What is left of a target, in a measure that falls when it is hurt.
float health_of(Ref<GunGo> thing) {
    // The scale depends on the kind: a rate for characters, `cur_hp` for buildings and boxes.
    // Compare values only for one and the same target, as `watch_harm` does.
    if (const auto character = thing.as<GunCh>()) return character->stats->hp().GetRate();
    if (const auto building = thing.as<DestructibleBD>()) return building->cur_hp();
    if (const auto box = thing.as<GunBox>()) return box->cur_hp();
    return 0.f;
}

// Relies on the key kinds following CLEAR_KEY in the order of the doors: door 2 is CLEAR_KEY + 2.
VornItem::KIND key_of_door(int door) { return static_cast<VornItem::KIND>(to_int(VornItem::KIND::CLEAR_KEY) + door); }

}  // namespace

/// What the bot sees at one thought.
struct Fighter::Situation {
    Situation(VornRunner& stage, const Talent& talent)
        : runner(stage),
          comfort_distance(talent.comfort_distance),
          keeps_distance(talent.keeps_distance),
          here(place_of(*stage.player_inst)),
          ways(*VoxelFieldManager::cur_field(), here) {
        const Ref<VornBulletDetail> spread = DontDestroyRes::Instance()->equipped_bullet_item()->detail;
        // Ammunition that splits into several pieces reaches only as far as its spread, so its
        // radius replaces the gun's distance.
        range = spread && spread->num_in_one_bullet > 1 ? spread->radius : stage.player_inst->cur_weapon()->distance();

        const auto note = [](std::vector<Ref<GunGo>>& list, const auto& things) {
            for (const Ref<GunGo> thing : things) {
                if (thing && thing->hostile() == GunGo::HOSTILE::OPPONENT) list.push_back(thing);
            }
        };
        note(enemies, stage.ai_manager->characters());
        // A post that houses enemies takes no hurt itself: they are the targets.
        std::vector<Ref<GunBD>> breakable;
        std::ranges::copy_if(stage.ai_manager->buildings(), std::back_inserter(breakable),
                             [](Ref<GunBD> building) { return static_cast<bool>(building.as<DestructibleBD>()); });
        note(buildings, breakable);
        note(boxes, stage.ai_manager->boxes());
        for (auto* list : {&enemies, &buildings, &boxes}) {
            // Later code depends on this order: `is_pressed` looks only at the front, and the
            // target search takes the first that fits.
            std::ranges::stable_sort(*list, {}, [this](Ref<GunGo> thing) { return distance_to(*thing); });
        }
    }

    float distance_to(const Component& thing) const { return glm::distance(here, place_of(thing)); }
    bool can_hit(const GunGo& thing) const {
        // The margin keeps a target at the very edge from flickering in and out: with a range of 4
        // it must be nearer than 3.8.
        return thing.isEnableTargetting() && !thing.isShieldUp() && distance_to(thing) < range * .95f &&
               ways.can_see(here, place_of(thing));
    }
    bool is_pressed() const { return !enemies.empty() && distance_to(*enemies.front()) < comfort_distance; }
    float life() const { return runner.player_inst->stats->hp().GetRate(); }
    /// Kits are left for when they are needed, and a card is taken only if it raises the prize.
    bool wants(const FieldItem& item) const {
        // Read only when called, so items that are not cards need no `TextFieldItem`.
        const auto number = [&] { return item.object().get<TextFieldItem>()->number; };
        switch (item.item_kind) {
            case VornItem::KIND::HP_BOX_00: return life() < life_to_heal_at;
            // Blue cards must beat the held number from above and red ones from below; an equal
            // card is left.
            case VornItem::KIND::CARD_BLUE: return number() > runner.blue_card_num();
            case VornItem::KIND::CARD_RED: return number() < runner.red_card_num();
            case VornItem::KIND::UNKNOWN: return !DontDestroyRes::Instance()->equipped_bullet_item()->infinite;
            default: return true;
        }
    }
    bool is_in_a_hurry() const {
        using Type = StageMission::TYPE;
        const StageMission& mission = runner.mission;
        const bool is_a_race =
            mission.mission_type == Type::KILL_EM_ALL_IN_TIME || mission.mission_type == Type::IN_AREA_2D_IN_TIME;
        // Only timed missions can hurry, and only in their last two fifths: of 100 at the start,
        // below 40.
        return is_a_race && mission.remain_tick() < mission.mission_time * .4f;
    }
    std::optional<Vec3> if_reachable(Vec3 place) const {
        // Tests whether a way exists, not its length: zero steps, the place it stands on, also
        // counts as reachable.
        return ways.steps_to(place) ? std::optional(place) : std::nullopt;
    }

    VornRunner& runner;
    float comfort_distance;
    bool keeps_distance;
    // Must stay declared before `ways`, which is built from it; members are initialised in order
    // of declaration.
    Vec3 here;
    Navigator ways;
    float range = 0.f;
    std::vector<Ref<GunGo>> enemies, buildings, boxes;  // nearest first
};

void Fighter::play(VornRunner& runner, Hands& hands) {
    PlayerKespChAI& player = *runner.player_inst;
    if (Time::frame() >= next_thought_) think(runner);
    // Strictly first in, first out. A thought at frame 0 with a delay of 24 is due at 24, and one
    // at frame 6 with a delay of 15 at 21. The second waits behind the first, and both are carried
    // out at frame 24, so the later thought prevails.
    while (!pending_.empty() && pending_.front().due <= Time::frame()) {
        carry_out(pending_.front());
        pending_.pop_front();
    }
    hands.walk(player.left_pad, heading_);

    // A rocket leaves when the stick is let go.
    const bool fires_on_release =
        DontDestroyRes::Instance()->equipped_weapon_item()->wk_kind == VornWeapon::WK_KIND::WK_ROCKET;
    // With a rocket the count climbs to 21 and then drops to 0 for one frame, which lets the stick
    // go and fires. The next frame starts aiming again.
    frames_aimed_ = target_ && !(fires_on_release && frames_aimed_ > 20) ? frames_aimed_ + 1 : 0;
    // A positive count implies a target, so the dereference holds. A slow hand aims at the
    // remembered place; a quick one follows the target as it moves.
    const Vec3 aim_point = frames_aimed_ > 0 ? aimed_at_.value_or(place_of(*target_)) : Vec3(0.f);
    Vec3 to_target = frames_aimed_ > 0 ? aim_point - place_of(player) : Vec3(0.f);
    // A reload pressed with a full magazine asks for a shot first, and the lesson's thumb slides to the screen's right.
    if (frames_aimed_ == 0 && is_asked_to_fire_first(runner)) to_target = flattened(Camera::main()->object().right());
    // Turning a zero vector leaves it zero, so the error does not push the stick when there is
    // nothing to aim at.
    hands.aim(player.right_pad, angle_axis(aim_error_, axis::up) * to_target);
}

bool Fighter::is_asked_to_fire_first(const VornRunner& runner) {
    const Ref<Tutorial> lesson = runner.cur_tutorial();
    const Ref<Weapon> weapon = runner.player_inst->cur_weapon();
    // Asked only while a lesson hints at a button and the magazine is still full, so the first
    // shot ends it.
    return lesson && lesson->act() == Tutorial::ACT::CheckClear && lesson->hinted_button() &&
           weapon->remain_count() == weapon->fire_count_per_round();
}

void Fighter::think(VornRunner& runner) {
    const Talent& talent = talent_of(style);
    next_thought_ = Time::frame() + talent.frames_between_thoughts;
    // One error is drawn for each thought and held until the next is carried out. The draw leaves
    // out its upper bound, hence the + 1: 30 gives whole degrees from -30 to 30.
    Decision decision{.aim_error = static_cast<float>(tremor_.integer(-talent.aim_error, talent.aim_error + 1))};
    const Situation now(runner, talent);
    if (talent.dodges) hazards_.survey(runner);
    // The goal is weighed against the target just chosen, and the hands hold theirs until they act.
    const Ref<GunGo> held = std::exchange(target_, choose_target(now));
    // A hand that aims wide misses from anywhere, which says nothing of the place.
    if (talent.aim_error == 0) watch_harm(now);
    const std::optional<Vec3> goal = choose_goal(now);
    // Within this distance it counts as arrived and stands still, instead of jittering around the
    // spot.
    const bool has_arrived = !goal || glm::distance(flattened(*goal), now.here) < .08f;
    decision.heading = steer(now, has_arrived ? Vec3(0.f) : now.ways.heading_to(*goal));
    // Aiming slows the walk: while reloading it is better to run.
    decision.target = runner.player_inst->cur_weapon()->is_enable_reload() ? target_ : nullptr;
    // The draw runs from 0 to 99, so 60 means 60 thoughts in 100 on average. Styles at 0 skip it.
    const bool stops_to_fire = talent.percent_standing_to_fire > 0 && decision.target &&
                               tremor_.integer(0, 100) < talent.percent_standing_to_fire;
    if (stops_to_fire) decision.heading = Vec3(0.f);

    // Leaves before `due` is set. `carry_out` takes a positive `due` as the sign that an aim point
    // was remembered.
    if (talent.reaction[1] == 0) return carry_out(decision);
    // Where the target stands now, not when the hand acts, so shots at a moving enemy trail behind
    // it.
    if (decision.target) decision.aimed_at = place_of(*decision.target);
    decision.due = Time::frame() + tremor_.integer(talent.reaction[0], talent.reaction[1] + 1);
    pending_.push_back(decision);
    // Until the queued decision is due, the hands go on aiming at what they had.
    target_ = held;
}

void Fighter::watch_harm(const Situation& now) {
    // A record lasts only while its target exists and the bot stays within one unit of the place;
    // after that the target may be tried again.
    std::erase_if(futile_, [&](const Futile& futile) {
        return !futile.target || glm::distance(futile.place, now.here) >= step_off_a_futile_place;
    });
    const float health = target_ ? health_of(target_) : 0.f;
    // Any change of health restarts the clock, a rise too, and so does a change of target. Exact
    // comparison is enough, as the question is only whether the value moved.
    if (target_ != watched_ || health != watched_health_) {
        watched_ = target_;
        watched_health_ = health;
        unharmed_since_ = Time::frame();
    } else if (target_ && Time::frame() - unharmed_since_ >= frames_of_no_harm) {
        // Target and place are recorded together: the same target may well be hit from elsewhere.
        // Clearing `target_` makes this very thought look for a new position.
        futile_.push_back({target_, now.here});
        target_ = watched_ = nullptr;
    }
}

bool Fighter::is_futile(const GunGo& thing, Vec3 here) const {
    return std::ranges::any_of(futile_, [&](const Futile& futile) {
        // The same limit as in `watch_harm`: half a unit aside is still futile, a full unit is
        // not.
        return futile.target.get() == &thing && glm::distance(futile.place, here) < step_off_a_futile_place;
    });
}

void Fighter::carry_out(const Decision& decision) {
    target_ = decision.target;
    heading_ = decision.heading;
    aim_error_ = decision.aim_error;
    // Without a remembered point, `play` falls back on the target's live position.
    aimed_at_ = decision.due > 0 ? std::optional(decision.aimed_at) : std::nullopt;
}

Ref<GunGo> Fighter::choose_target(const Situation& now) const {
    const auto first_in_reach = [&](const std::vector<Ref<GunGo>>& list) {
        const auto found = std::ranges::find_if(
            list, [&](Ref<GunGo> thing) { return now.can_hit(*thing) && !is_futile(*thing, now.here); });
        return found == list.end() ? nullptr : *found;
    };
    // Buildings raise enemies or shoot, so only self-defence comes before them.
    const Ref<GunGo> enemy = first_in_reach(now.enemies), building = first_in_reach(now.buildings);
    // Being pressed is judged by the nearest enemy, even if the one returned is another that can
    // be hit.
    if (enemy && (now.is_pressed() || !building)) return enemy;
    // Boxes come last, when neither an enemy nor a building can be hit from here.
    return building ? building : first_in_reach(now.boxes);
}

std::optional<Vec3> Fighter::choose_goal(const Situation& now) {
    if (const Ref<Tutorial> lesson = now.runner.cur_tutorial()) {
        // The goals are tried by rank: lesson, pick-ups, mission, targets, story stops, and last a
        // stroll. The first that yields a place wins.
        if (const auto destination = lesson->destination()) return destination;
        if (const Ref<Object> mark = lesson->shot_target())
            return now.ways.vantage_on(mark->position(), now.range * .7f);
    }
    if (const auto item = pick_up_goal(now)) return item;
    if (const auto goal = mission_goal(now)) return goal;
    if (const auto quarry = hunting_goal(now)) return quarry;
    if (const auto stop = story_goal(now)) return stop;
    constexpr int frames_for_each_stroll = 240;
    // The seed changes once in 240 frames, so thoughts in between agree on one place: frames 480
    // to 719 all use seed 2.
    return now.ways.some_place(RandomStream(Time::frame() / frames_for_each_stroll).bits());
}

std::optional<Vec3> Fighter::pick_up_goal(const Situation& now) {
    std::erase(refused_, nullptr);
    std::optional<Vec3> best;
    float best_distance = std::numeric_limits<float>::max();
    for (const Ref<FieldItem> item : now.runner.field_items()) {
        if (!item || !item->object().is_active() || !now.wants(*item)) continue;
        const bool is_key = item->item_kind >= VornItem::KIND::CLEAR_KEY;
        if (!is_key && std::ranges::find(refused_, item) != refused_.end()) continue;
        // An item still lying there when the bot stands on it is not being picked up. It is
        // skipped from the next thought on, or it would hold the bot forever. Keys are exempt.
        if (!is_key && now.distance_to(*item) < .1f && item->object().position().y < .1f) refused_.push_back(item);

        const auto steps = now.ways.steps_to(place_of(*item));
        // An empty `steps` compares as less than `loot_steps`, so this can be true for an item out
        // of reach. The test of `!steps` below is what rules it out.
        const bool is_worth_it =
            !now.is_in_a_hurry() && !now.is_pressed() && (now.enemies.empty() || steps <= loot_steps);
        const bool is_urgent = item->item_kind == VornItem::KIND::HP_BOX_00 && now.life() < life_to_run_for_a_kit;
        if (!steps || !(is_key || is_urgent || is_worth_it)) continue;
        // Steps lead the comparison, and the straight distance separates items that lie equally
        // many steps away.
        const float distance = static_cast<float>(*steps) + now.distance_to(*item);
        if (distance >= best_distance) continue;
        best = place_of(*item);
        best_distance = distance;
    }
    return best;
}

std::optional<Vec3> Fighter::mission_goal(const Situation& now) {
    for (int door = 0; door < key_count; ++door) {
        const VornRunner::HasItem* key = now.runner.searchHasItem(key_of_door(door));
        const Ref<ADVentArea> lock = key && key->quantity > 0 ? now.runner.searchADVentArea(door) : nullptr;
        // A held key matters only while its door's area is active; otherwise the next door is
        // tried.
        if (!lock || lock->area_act() != ADVentArea::AREA_ACT::ACT) continue;
        if (const auto doorstep = now.ways.vantage_on(lock->center(), 1.01f)) return doorstep;
    }
    const StageMission& mission = now.runner.mission;
    // A target at hand comes before walking to the area, unless time is running out.
    if (!mission.is_area_mission() || (target_ && !now.is_in_a_hurry())) return std::nullopt;
    // The goal is the middle between the first two mission objects: at x 2 and 6 it is 4. With
    // fewer than two, `at` throws.
    return now.if_reachable((mission.mission_objs.at(0)->position() + mission.mission_objs.at(1)->position()) / 2.f);
}

std::optional<Vec3> Fighter::hunting_goal(const Situation& now) const {
    if (target_) return firing_place(now);
    // Nothing can be hit from here, so it looks for a place to shoot from: buildings first, then
    // enemies, then boxes, each list from the nearest on.
    for (const auto* list : {&now.buildings, &now.enemies, &now.boxes}) {
        for (const Ref<GunGo> thing : *list) {
            if (!thing->isEnableTargetting()) continue;
            const auto futile = std::ranges::find(futile_, thing, &Futile::target);
            // For a target that proved futile, the place where it failed is passed along with the
            // radius to keep away from it.
            const auto vantage = now.ways.vantage_on(
                place_of(*thing), std::max(now.range * .8f, 1.05f),
                futile == futile_.end() ? std::nullopt : std::optional(futile->place), step_off_a_futile_place);
            if (vantage) return vantage;
        }
    }
    return std::nullopt;
}

/// Well inside its range: the aim assist may prefer an enemy that is further on or behind a wall.
Vec3 Fighter::firing_place(const Situation& now) const {
    const Vec3 target = place_of(*target_);
    if (target_.as<GunBox>()) {
        // Shots from inside a box's reach fly past it, so a hand that walked too far steps back out.
        const float distance = now.distance_to(*target_);
        // From .8 on it walks up to the box, between .5 and .8 it stands, and nearer it backs off
        // to .8. At .4 the factor is 2, which doubles the gap. Below .01 there is no direction to
        // back off in, and the division would blow up.
        if (distance >= .8f) return target;
        if (distance >= .5f || distance < .01f) return now.here;
        return now.if_reachable(target + (now.here - target) * (.8f / distance)).value_or(now.here);
    }
    // With a range of 4 it closes to 2.4 for characters and 1.6 for buildings. The floor of 1.05
    // keeps short weapons from asking for a spot on top of the target.
    const float reach = std::max(now.range * (target_.as<GunCh>() ? .6f : .4f), 1.05f);
    return now.distance_to(*target_) < reach ? now.here : now.ways.vantage_on(target, reach).value_or(now.here);
}

std::optional<Vec3> Fighter::story_goal(const Situation& now) {
    std::vector<Vec3> stops;
    for (const Ref<GunCh> npc : now.runner.npcs()) {
        if (npc) stops.push_back(place_of(*npc));
    }
    for (const Ref<ADVentArea> area : Scene::find_all<ADVentArea>()) {
        if (area->area_act() == ADVentArea::AREA_ACT::ACT) stops.push_back(flattened(area->center()));
    }
    // Stops that cannot be reached must go, or the tour below would wait at one of them without
    // end.
    std::erase_if(stops, [&](Vec3 stop) { return !now.if_reachable(stop); });
    if (stops.empty()) return std::nullopt;
    // A talk starts again only after the player has stepped away.
    if (stops.size() == 1) stops.push_back(now.runner.settle_coord);
    // The list is built anew at each thought and may change length, so the running count is
    // wrapped at each use. On arrival the count moves on, and the next stop is returned at once.
    if (glm::distance(stops[story_stop_ % stops.size()], now.here) < .45f) ++story_stop_;
    return stops[story_stop_ % stops.size()];
}

Vec3 Fighter::steer(const Situation& now, Vec3 wish) const {
    const bool is_pushed = now.keeps_distance && now.is_pressed();
    // With no danger near and no enemy pressing, the wish passes through untouched and the scoring
    // is skipped.
    if (!is_pushed && !hazards_.is_any_near(now.here, stride)) return wish;

    constexpr int directions = 16;
    // Its last heading keeps it from dithering.
    const auto score_of = [&](Vec3 direction) {
        return glm::dot(direction, wish) * .6f + glm::dot(direction, heading_) * .2f - risk_of(now, direction);
    };
    Vec3 best = wish;
    // The wish gets a head start of .2, so another direction must be clearly better before it
    // leaves its course.
    float best_score = score_of(wish) + .2f;
    // Tries 16 directions 22.5 degrees apart, and one turn more for standing still.
    for (int i = 0; i <= directions; ++i) {
        const Vec3 direction = i < directions
                                   ? angle_axis(360.f * static_cast<float>(i) / directions, axis::up) * axis::forward
                                   : Vec3(0.f);
        if (!now.ways.can_walk_straight(now.here + direction * stride, 0.f)) continue;
        const float score = score_of(direction);
        if (score <= best_score) continue;
        best = direction;
        best_score = score;
    }
    return best;
}

float Fighter::risk_of(const Situation& now, Vec3 direction) const {
    const Vec3 next = now.here + direction * stride;
    // The midpoint is weighed too, so a step across a narrow danger is not judged by its far end
    // alone.
    float risk = hazards_.danger_at(next) * 2.5f + hazards_.danger_at((now.here + next) / 2.f);
    // Enemies add to the risk only for a style that keeps its distance, and only while one is too
    // near.
    if (!now.keeps_distance || !now.is_pressed()) return risk;

    // Open floor further on keeps it out of corners.
    if (direction == Vec3(0.f) || !now.ways.is_open(next + direction * stride * 2.f)) risk += .4f;
    for (const Ref<GunGo> enemy : now.enemies) {
        const float closeness = now.comfort_distance + stride - glm::distance(next, place_of(*enemy));
        // Squared, so one very near enemy outweighs several at the edge. With a comfort distance
        // of 1.5 the limit is 2.1: an enemy 1.1 from the next place adds 1, one at 1.6 adds .25.
        if (closeness > 0.f) risk += closeness * closeness;
    }
    return risk;
}

}  // namespace playtest
