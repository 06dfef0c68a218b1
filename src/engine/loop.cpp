#include "engine/loop.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/services/services.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"

namespace engine {

namespace {

bool is_time_paused = false;

}  // namespace

void set_time_paused(bool paused) { is_time_paused = paused; }

void step_frame(float seconds) {
    World& world = World::get();
    Time::advance(is_time_paused ? 0.f : seconds);
    Input::begin_frame();
    world.run_starts();
    Physics::advance(Time::delta());
    world.run_starts();
    world.run_updates();
    world.run_routines();
    World::guard(nullptr, "a service's answer", [] { Services::pump(Time::delta()); });
    Animator::advance_all(Time::delta());
    ParticleSystem::advance_all(Time::delta());
    // What this frame made starts now, so that nothing is drawn before it has set itself up.
    world.run_starts();
    world.run_late_updates();
    world.run_destroys();
    const bool is_scene_changing = world.is_scene_load_pending();
    world.run_scene_load();
    world.run_starts();
    Audio::advance(Time::delta());
    for (const Ref<Camera> camera : Camera::all()) World::guard(camera.get(), "before render", camera->before_render);
    // A scene change is a moment that the player would not like to lose, so the save then leans on no log.
    is_scene_changing ? Prefs::checkpoint() : Prefs::commit();
}

void set_focus(bool has_focus) {
    static bool had_focus = true;
    if (std::exchange(had_focus, has_focus) == has_focus) return;
    if (!has_focus) Input::release_all();
    World::get().send_focus_change(has_focus);
    if (!has_focus) Prefs::rest();  // the game may be closed, killed or copied from here on
}

void shut_down() {
    World::get().clear();
    Physics::clear();
    Audio::close();
    Prefs::checkpoint();
}

}  // namespace engine
