#pragma once

namespace engine {

/// Runs one frame of `seconds`, without drawing: input, pending starts, physics, updates, routines and service
/// answers, animators, late updates, destroys, scene load, and the commit of the preferences.
void step_frame(float seconds);

/// While paused, frames go on but next to no time passes in them.
void set_time_paused(bool paused);

/// Losing the focus lifts every finger. Running components are told of each change.
void set_focus(bool has_focus);

/// Destroys every object, with its hooks, and commits the preferences a last time.
void shut_down();

}  // namespace engine
