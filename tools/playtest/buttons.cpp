/*
 * Turns the scene's colliders into the list of buttons that could be pressed now, with their
 * rectangles in screen pixels. The lookup by name, the JSON text and the layout check each build
 * that list afresh, so they describe the moment of the call and share no state. A button outside
 * the top pop, shown by no camera or centred outside its camera's view is missing from all three.
 */
#include "playtest/buttons.h"

#include "engine/input/pointing.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/just_btn.h"
#include "playtest/game_state.h"

namespace playtest {

namespace {

constexpr float slack = 1.f;  // pixels of rounding

// Both corners are projected and sorted again by min and max, as the projection may swap them. The
// rectangle is clipped to the camera's view, but `whole` is judged on the unclipped corners: a
// button from x -20 to 100, in a view that starts at 0, gives an area from 0 to 100 and is not
// whole.
std::optional<std::pair<Rect, bool>> area_on_screen(const Collider& collider, const Camera& camera) {
    const Bounds bounds = collider.bounds();
    const Vec2 a = camera.world_to_screen(bounds.min()), b = camera.world_to_screen(bounds.max());
    const Rect view = camera.pixel_rect();
    if (!view.contains((a + b) / 2.f)) return std::nullopt;
    const Vec2 view_low(view.x, view.y), view_high = view_low + Vec2(view.width, view.height);
    const Vec2 low = glm::max(glm::min(a, b), view_low);
    const Vec2 high = glm::min(glm::max(a, b), view_high);
    const Vec2 size = high - low;
    // A list's own clipping may cut its cards; the screen's edges must not.
    const bool whole = glm::all(glm::greaterThanEqual(glm::min(a, b), Vec2(-slack))) &&
                       glm::all(glm::lessThanEqual(glm::max(a, b), Screen::size() + slack));
    if (size.x < 1.f || size.y < 1.f) return std::nullopt;
    return std::pair(Rect{low.x, low.y, size.x, size.y}, whole);
}

// Areas must share more than `slack` on both axes, so neighbours that merely touch do not count: 0
// to 100 and 99.5 to 200 are apart, since 99.5 + 1 is not below 100.
bool overlap(const Rect& one, const Rect& other) {
    return one.x + slack < other.x + other.width && other.x + slack < one.x + one.width &&
           one.y + slack < other.y + other.height && other.y + slack < one.y + one.height;
}

}  // namespace

std::vector<Button> pressable_buttons() {
    const Ref<Qop_Pop> pop = Qop_Pop::TOP_POP();
    std::vector<Button> buttons;
    for (const Ref<Collider> collider : Physics::colliders()) {
        Object& object = collider->object();
        if (!object.get<JustBtn>() || (pop && !object.is_under(pop->object()))) continue;
        const Ref<Camera> camera = camera_showing(object);
        if (const auto area = camera ? area_on_screen(*collider, *camera) : std::nullopt)
            buttons.push_back({object, area->first, area->second});
    }
    return buttons;
}

std::optional<Button> find_button(std::string_view name) {
    for (const Button& button : pressable_buttons()) {
        // Where several buttons share a name, the first in the colliders' order is taken.
        if (button.object->name() == name) return button;
    }
    return std::nullopt;
}

std::string buttons_json() {
    std::string entries;
    for (const auto& [object, area, whole] : pressable_buttons()) {
        entries +=
            fmt::format(R"({}{{"name":{},"x":{:.0f},"y":{:.0f},"width":{:.0f},"height":{:.0f}}})",
                        entries.empty() ? "" : ",", json_text(object->name()), area.x, area.y, area.width, area.height);
    }
    return "[" + entries + "]";
}

std::vector<std::string> button_layout_faults(float least_pixels) {
    const std::vector<Button> buttons = pressable_buttons();
    const bool has_room = std::min(Screen::size().x, Screen::size().y) >= 720.f;
    std::vector<std::string> faults;
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        const std::string& name = button->object->name();
        const Rect& area = button->area;
        if (!button->whole) faults.push_back(fmt::format("{} is cut by the screen's edge", name));
        // The slack forgives rounding: for 48 pixels, 47.5 passes and 46.9 does not.
        if (has_room && std::min(area.width, area.height) + slack < least_pixels)
            faults.push_back(fmt::format("{} is {:.0f}x{:.0f} pixels", name, area.width, area.height));
        // Starting after `button` reports each pair once.
        for (auto other = std::next(button); other != buttons.end(); ++other) {
            const bool nested = button->object->is_under(*other->object) || other->object->is_under(*button->object);
            if (!nested && overlap(area, other->area))
                faults.push_back(fmt::format("{} lies over {}", name, other->object->name()));
        }
    }
    return faults;
}

}  // namespace playtest
