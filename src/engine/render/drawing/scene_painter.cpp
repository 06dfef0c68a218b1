/*
 * Turns the running renderers, lights and atmospheres of the scene into draw lists, one for each
 * camera. paint() gathers the components, settles one lighting that the world cameras share, then
 * fills each list in turn: the view first, then renderers, preparations and lamps, with finish()
 * last. The gathered vectors and the lists are members, so a later call overwrites what an earlier
 * one returned.
 */
#include "engine/render/drawing/scene_painter.h"

#include "engine/render/camera.h"
#include "engine/render/drawing/appearance.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// In the order of the tree, which also decides between blended things at the same depth.
template <class T>
void keep_running(std::vector<Ref<T>>& components) {
    std::erase_if(components, [](Ref<T> component) { return !component->is_running(); });
}

Vec3 as_shown(Color color) { return color.vector(); }

Lighting lighting_of(const Atmosphere& atmosphere, std::span<const Ref<Light>> lights) {
    Lighting lighting{.toward_sun = normalized(Vec3(-.2f, .56f, -.8f)),
                      .sun = {1.7f, 1.f, .51f},
                      .from_sky = linear(atmosphere.sky_light),
                      .from_ground = linear(atmosphere.ground_light),
                      .rim = linear(atmosphere.rim_light),
                      .fog = linear(atmosphere.fog),
                      .fog_start_end_strength = Vec3(atmosphere.fog_range, atmosphere.fog_strength),
                      .screen_corners = linear(atmosphere.vignette)};
    if (const auto& sky = atmosphere.sky)
        lighting.sky = {{as_shown((*sky)[0]), as_shown((*sky)[1]), as_shown((*sky)[2])}};
    // The last running directional light in the list wins; without one the sun set above stays.
    for (const Ref<Light> light : lights) {
        if (light->kind != Light::Kind::directional) continue;
        // A setting sun stays a little above the horizon, or shadows would grow without end.
        const Vec3 toward = -light->object().forward();
        // Raised before it is normalized: (0, .1, -1) becomes (0, .25, -1) and then about (0, .24,
        // -.97). A light that points upwards is lifted in the same way.
        lighting.toward_sun = normalized(Vec3(toward.x, std::max(toward.y, .25f), toward.z));
        lighting.sun = linear(light->color) * std::max(light->intensity, 0.f);
    }
    return lighting;
}

ViewSettings view_of(const Camera& camera, const Lighting& world_lighting) {
    const auto& [x, y, width, height] = camera.viewport;
    ViewSettings view{camera.view_matrix(), camera.projection_matrix(), {x, y, width, height}};
    view.shows_world = !camera.orthographic;
    if (view.shows_world) view.lighting = world_lighting;
    if (camera.clear_color) view.clear_colour = as_shown(*camera.clear_color);
    // The main camera without a colour of its own clears to the fog, whose linear value the root
    // brightens: .25 becomes .5. Another camera is left without a colour, and Device then keeps
    // the pixels under it as they are.
    if (!view.clear_colour && Camera::main() == &camera) view.clear_colour = glm::sqrt(world_lighting.fog);
    return view;
}

void draw_lamp(const Light& light, DrawList& list) {
    const Vec3 position = light.object().position();
    list.add_lamp(position, light.range, linear(light.color) * light.intensity);
    if (light.glow > 0.f) list.add_glow(position, light.glow, as_shown(light.color) * .6f);
}

}  // namespace

std::span<const DrawList> ScenePainter::paint() {
    renderers_.clear();
    lights_.clear();
    atmospheres_.clear();
    Scene::find_each(renderers_, lights_, atmospheres_);
    // Nothing is destroyed while the lists are made.
    painted_.clear();
    for (const Ref<Renderer> renderer : renderers_) {
        if (renderer->is_running()) painted_.push_back({renderer.get(), renderer->object().layer()});
    }
    keep_running(lights_);
    keep_running(atmospheres_);
    // The last running atmosphere counts, and a default one stands in where there is none.
    const Lighting lighting =
        atmospheres_.empty() ? lighting_of(Atmosphere(), lights_) : lighting_of(*atmospheres_.back(), lights_);

    const std::vector<Ref<Renderer>> unprepared = Renderer::take_unprepared();
    const std::vector<Ref<Camera>> cameras = Camera::all();
    // Never shrunk, so that lists beyond the present count keep their memory; the span returned at
    // the end covers only those in use.
    if (lists_.size() < cameras.size()) lists_.resize(cameras.size());
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        const Camera& camera = *cameras[index];
        DrawList& list = lists_[index];
        list.begin(view_of(camera, lighting));
        for (const auto& [renderer, layer] : painted_) {
            if (camera.layers.contains(layer)) renderer->draw(list);
        }
        for (const Ref<Renderer> renderer : unprepared) {
            if (renderer && camera.layers.contains(renderer->object().layer())) renderer->prepare(list);
        }
        for (const Ref<Light> light : lights_) {
            // A directional light is already part of the lighting and adds no lamp.
            if (light->kind == Light::Kind::point && camera.layers.contains(light->object().layer()))
                draw_lamp(*light, list);
        }
        list.finish();
    }
    return std::span(lists_).first(cameras.size());
}

}  // namespace engine
