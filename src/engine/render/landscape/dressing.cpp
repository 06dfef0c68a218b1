/*
 * Chooses and places what stands in one terrain cell by rolling against the chance tables of the
 * cell's kind. Walls come first, then a centrepiece or else filler, then edging along the open
 * sides, and litter last. All go into one list, which the edging consults to keep clear of what
 * already stands there. One random stream, seeded from the cell's coordinates, feeds all these
 * steps, so adding or reordering a roll changes whatever follows it in the cell.
 */
#include "engine/render/landscape/dressing.h"

namespace engine {
namespace {

// The sides that a camera at high x and low z looks at come first.
const std::array<Vec2i, 4> sides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// Measured from +z toward +x: (0, 1) gives 0, (1, 0) gives 90 and (0, -1) gives 180.
float yaw_of(Vec2 direction) { return std::atan2(direction.x, direction.y) * to_degrees; }
Vec2i across(Vec2i side) { return {side.y, -side.x}; }

class Dresser {
public:
    Dresser(const Terrain& terrain, Vec2i cell, Vec2 lean)
        : terrain_(terrain),
          kind_(terrain.kind(cell)),
          cell_(cell),
          middle_(Vec2(cell) + .5f),
          lean_(lean),
          random_(static_cast<std::uint64_t>(cell.x) * 0x9e3779b97f4a7c15u ^
                  static_cast<std::uint64_t>(cell.y) * 0xc2b2ae3d27d4eb4fu) {}

    std::vector<PlacedProp> dress() {
        if (kind_.wall) add_walls();
        if (!add_centre()) add_filler();
        for (const Vec2i& side : sides) {
            if (is_open(side) && !wall_ends_toward(side)) add_edging(side);
        }
        add_litter();
        // The move empties the list, so a Dresser serves for one call.
        return std::move(placed_);
    }

private:
    bool is_open(Vec2i offset) const { return terrain_.kind(cell_ + offset).open; }
    bool is_wall(Vec2i offset) const { return terrain_.kind(cell_ + offset).wall; }

    std::optional<Vec2i> first_open_side() const {
        const auto found = std::ranges::find_if(sides, [&](Vec2i side) { return is_open(side); });
        return found == sides.end() ? std::nullopt : std::optional(*found);
    }

    /// A block of wall cells is walled only along its outline.
    bool wall_runs_toward(Vec2i side) const {
        const Vec2i beside = across(side);
        return is_wall(side) &&
               !(is_wall(beside) && is_wall(-beside) && is_wall(side + beside) && is_wall(side - beside));
    }
    /// A straight wall that stops at a gap is carried on to the cell's border, to meet the gate there.
    bool wall_ends_toward(Vec2i side) const {
        return kind_.wall && is_open(side) && is_wall(-side) && !is_wall(across(side)) && !is_wall(-across(side));
    }

    void add_walls() {
        const Theme& theme = terrain_.theme();
        std::vector<Vec2i> arms;
        for (const Vec2i& side : sides) {
            if (!wall_runs_toward(side) && !wall_ends_toward(side)) continue;
            arms.push_back(side);
            add(theme.walls, middle_ + Vec2(side) * .25f, side.x == 0 ? 90.f : 180.f, false);
            if (wall_ends_toward(side)) add(theme.posts, middle_ + Vec2(side) * .36f, 180.f, false);
        }
        const bool straight = arms.size() == 2 && arms[0] == -arms[1];
        // Along a straight run every second cell gets a post, such as x = 4 and 6 at y = 0. A run
        // carried on toward a gap has no wall on that side and already has its post near the
        // border, so none is due here.
        const bool post_is_due = straight && is_wall(arms[0]) && is_wall(arms[1]) && (cell_.x + cell_.y) % 2 == 0;
        if (!straight || post_is_due) add(theme.posts, middle_, 180.f, false);
    }

    bool add_centre() {
        const std::optional<Vec2i> open_side = first_open_side();
        const float yaw = yaw_of(open_side ? *open_side : sides[random_.integer(0, 2)]);
        // The sight check applies when the kind has something low or some filler to fall back on;
        // otherwise the centre is placed even where it hides ground. Success from either table
        // keeps the filler out.
        return add(kind_.centre, middle_ + jitter(kind_.stray), yaw, !kind_.low.empty() || !kind_.filler.empty()) ||
               add(kind_.low, middle_, yaw, false);
    }

    void add_filler() {
        for (const Vec2& quarter : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            if (is_open({quarter.x, 0}) || is_open({0, quarter.y})) continue;
            add(kind_.filler, middle_ + quarter * .25f + jitter(.08f), yaw_of(sides[random_.integer(0, 2)]));
        }
    }

    void add_edging(Vec2i side) {
        // Compared with 0 rather than 1, because the remainder is -1 for odd negative sums.
        const bool beacon_is_due = (cell_.x + cell_.y) % 2 != 0 && side == first_open_side();
        if (beacon_is_due) add(kind_.beacon, middle_ + Vec2(side) * .28f, yaw_of(side));
        // Spots on one side stay at least .33 - .06 = .27 apart, beyond the crowding limit of .22.
        // A beacon takes the middle spot, and where two open sides share a corner their spots lie
        // about .07 apart, so one filled spot blocks the other.
        for (const float along : {-.33f, 0.f, .33f}) {
            const Vec2 point = middle_ + Vec2(side) * .28f + Vec2(across(side)) * along + jitter(.03f);
            // A second try, since on the camera's side the tall ones are refused.
            if (!is_crowded(point) && !add(kind_.edging, point, yaw_of(side))) add(kind_.edging, point, yaw_of(side));
        }
    }

    void add_litter() {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const Vec2 point = middle_ + jitter(.5f);
            add(terrain_.surface(point).litter, point, 0.f, false);
        }
    }

    // Braces fix the order of the two rolls, x before y. Parentheses would leave it to the
    // compiler, and cells could differ between builds.
    Vec2 jitter(float reach) { return Vec2{random_.real(-reach, reach), random_.real(-reach, reach)}; }

    bool is_crowded(Vec2 point) const {
        return std::ranges::any_of(placed_, [&](const PlacedProp& other) {
            return glm::distance(point, Vec2(other.matrix[3].x, other.matrix[3].z)) < .22f;
        });
    }

    bool add(const PropChances& chances, Vec2 point, float yaw, bool only_if_clear = true) {
        // The chances are taken off the roll in turn, and the entry that brings it below 0 wins.
        // With .5 and .3, a roll of .6 goes to .1 and then -.2, so the second wins; .9 ends at .1
        // and nothing is placed.
        float roll = random_.real(0.f, .9999f);
        const auto picked =
            std::ranges::find_if(chances, [&](const auto& entry) { return (roll -= entry.second) < 0.f; });
        if (picked == chances.end()) return false;
        const PlacedProp placed = place_prop(terrain_.theme().props.at(picked->first), point, yaw, random_);
        if (only_if_clear && hides_open_ground(placed)) return false;
        placed_.push_back(placed);
        return true;
    }

    bool hides_open_ground(const PlacedProp& placed) const {
        if (!placed.mesh || placed.prop->see_through) return false;
        // A figure whose legs alone are covered is still seen.
        constexpr float harmless_height = .22f, step = .1f;
        const Bounds box = placed.mesh->bounds().transformed(placed.matrix);
        const Vec2 foot(box.center.x, box.center.z);
        const float reach = std::min(box.size.x, box.size.z) * .3f;
        // Follows the prop upward and looks at the ground each height seems to cover. A box .5
        // high is tested at 0, .1 and .2, and one no higher than .22 passes untested.
        for (float height = 0.f; height < box.max().y - harmless_height; height += step) {
            for (const Vec2i& side : sides) {
                if (terrain_.kind_under(foot + lean_ * height + Vec2(side) * reach).open) return true;
            }
        }
        return false;
    }

    const Terrain& terrain_;
    const CellKind& kind_;
    Vec2i cell_;
    Vec2 middle_;
    Vec2 lean_;
    RandomStream random_;
    std::vector<PlacedProp> placed_;
};

}  // namespace

// The result points at `prop` and one of its meshes, so the theme must outlive it. Turn, scale and
// mesh are rolled in separate statements, which keeps their order fixed.
PlacedProp place_prop(const Prop& prop, Vec2 point, float yaw, RandomStream& random) {
    const Quat rotation = angle_axis(yaw + random.real(-prop.turn, prop.turn), axis::up);
    PlacedProp placed{&prop, nullptr, Mat4(glm::mat3_cast(rotation) * random.real(prop.scale.x, prop.scale.y))};
    placed.matrix[3] = Vec4(point.x, 0.f, point.y, 1.f);
    if (!prop.meshes.empty()) placed.mesh = prop.meshes[random.integer(0, static_cast<int>(prop.meshes.size()))].get();
    return placed;
}

std::vector<PlacedProp> dress_cell(const Terrain& terrain, Vec2i cell, Vec2 lean) {
    return Dresser(terrain, cell, lean).dress();
}

}  // namespace engine
