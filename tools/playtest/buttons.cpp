#include "playtest/buttons.h"

#include "engine/input/pointing.h"
#include "engine/physics/physics.h"
#include "game/ui/pops/qop_pop.h"
#include "game/ui/root/just_btn.h"
#include "playtest/game_state.h"

namespace playtest {

namespace {

std::optional<Rect> area_on_screen(const Collider& collider, const Camera& camera) {
    const Bounds bounds = collider.bounds();
    const Vec2 a = camera.world_to_screen(bounds.min()), b = camera.world_to_screen(bounds.max());
    const Rect view = camera.pixel_rect();
    if (!view.contains((a + b) / 2.f)) return std::nullopt;
    const Vec2 low = glm::max(glm::min(a, b), Vec2(view.x, view.y));
    const Vec2 size = glm::min(glm::max(a, b), Vec2(view.x + view.width, view.y + view.height)) - low;
    return size.x >= 1.f && size.y >= 1.f ? std::optional(Rect{low.x, low.y, size.x, size.y}) : std::nullopt;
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
            buttons.push_back({object, *area});
    }
    return buttons;
}

std::optional<Button> find_button(std::string_view name) {
    for (const Button& button : pressable_buttons()) {
        if (button.object->name() == name) return button;
    }
    return std::nullopt;
}

std::string buttons_json() {
    std::string entries;
    for (const auto& [object, area] : pressable_buttons()) {
        entries +=
            fmt::format(R"({}{{"name":{},"x":{:.0f},"y":{:.0f},"width":{:.0f},"height":{:.0f}}})",
                        entries.empty() ? "" : ",", json_text(object->name()), area.x, area.y, area.width, area.height);
    }
    return "[" + entries + "]";
}

}  // namespace playtest
