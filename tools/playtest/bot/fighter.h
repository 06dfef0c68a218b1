#pragma once

#include <deque>

#include "playtest/bot/hands.h"
#include "playtest/bot/hazards.h"

namespace vorn {
class FieldItem;
class GunGo;
class VornRunner;
}  // namespace vorn

namespace playtest {

class Navigator;

/// Plays a stage: picks a goal and a target ten times a second, as a quick player would, and steers between.
class Fighter {
public:
    /// A clumsy one stands in for a beginner: it thinks slowly, aims wide, lets enemies come close and dodges nothing.
    /// A newcomer has a new player's hands: it acts on what it saw a quarter to two fifths of a second ago, aims
    /// about fifteen degrees off, often stops to shoot, keeps no distance and dodges nothing.
    enum class Style { deft, clumsy, newcomer };
    Style style = Style::deft;

    void play(VornRunner& runner, Hands& hands);

private:
    struct Situation;

    /// What one thought settled on, and when the hands carry it out.
    struct Decision {
        std::int64_t due = 0;
        Ref<GunGo> target;
        Vec3 aimed_at{0.f};  // where the target was seen, for a hand that lags behind it
        Vec3 heading{0.f};
        float aim_error = 0.f;
    };

    /// A target that takes no harm from where the bot stands, as one behind the corner of a pillar, and that place.
    struct Futile {
        Ref<GunGo> target;
        Vec3 place{0.f};
    };

    void think(VornRunner& runner);
    static bool is_asked_to_fire_first(const VornRunner& runner);
    /// Sets the target aside once it has gone unharmed for a while, until the bot has moved.
    void watch_harm(const Situation& now);
    bool is_futile(const GunGo& thing, Vec3 here) const;
    void carry_out(const Decision& decision);
    Ref<GunGo> choose_target(const Situation& now) const;
    std::optional<Vec3> choose_goal(const Situation& now);
    std::optional<Vec3> pick_up_goal(const Situation& now);
    std::optional<Vec3> mission_goal(const Situation& now);
    std::optional<Vec3> story_goal(const Situation& now);
    std::optional<Vec3> hunting_goal(const Situation& now) const;
    Vec3 firing_place(const Situation& now) const;
    Vec3 steer(const Situation& now, Vec3 wish) const;
    /// What walking that way, or standing for a zero direction, would cost.
    float risk_of(const Situation& now, Vec3 direction) const;

    Hazards hazards_;
    Ref<GunGo> target_;
    Vec3 heading_;
    std::int64_t next_thought_ = 0;
    int frames_aimed_ = 0;
    float aim_error_ = 0.f;         // degrees
    std::optional<Vec3> aimed_at_;  // none while the aim follows the target itself
    std::deque<Decision> pending_;
    RandomStream tremor_;
    std::vector<Ref<FieldItem>> refused_;  // pick-ups that stayed when walked over
    Ref<GunGo> watched_;
    float watched_health_ = 0.f;
    std::int64_t unharmed_since_ = 0;
    std::vector<Futile> futile_;
    std::size_t story_stop_ = 0;
};

}  // namespace playtest
