#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"

namespace engine {

/// Runs a state machine over the bones below its object, after the updates, and sends clip events and state entries
/// to the components of its object (`on_animation_event`, `on_animator_state`). Unknown parameters and states are
/// ignored. Disabled, it leaves the bones as they are. When its object is reactivated it keeps parameters and states.
class Animator : public Component {
    COMPONENT(Animator, Component)

    Animator();
    ~Animator() override;

    Asset<AnimatorGraph> graph;
    float speed = 1.f;
    FIELDS(graph, speed)

    void set_bool(std::string_view parameter, bool value) { set_float(parameter, value ? 1.f : 0.f); }
    void set_int(std::string_view parameter, int value) { set_float(parameter, static_cast<float>(value)); }
    void set_float(std::string_view parameter, float value);
    /// Stays set until a transition consumes it.
    void set_trigger(std::string_view parameter) { set_float(parameter, 1.f); }
    void reset_trigger(std::string_view parameter) { set_float(parameter, 0.f); }
    bool get_bool(std::string_view parameter) const { return get_float(parameter) != 0.f; }
    int get_int(std::string_view parameter) const { return round_to_int(get_float(parameter)); }
    float get_float(std::string_view parameter) const;

    /// Starts the state from its beginning, even when it is the current one. Layer -1 is the first that has it.
    void play(std::string_view state, int layer = -1, float fade_seconds = .06f);
    /// The state entered last; empty for a layer that is not there.
    std::string_view current_state(int layer = 0) const;
    /// How many passes of the current state's clip have run.
    float normalized_time(int layer = 0) const;
    int layer_count() const { return graph ? static_cast<int>(graph->layers.size()) : 0; }
    float layer_weight(int layer) const;
    void set_layer_weight(int layer, float weight);
    std::vector<Asset<AnimationClip>> clips() const;

    /// For the loop alone.
    static void advance_all(float seconds);

private:
    class Playback;

    void on_enable() override;
    void on_disable() override;
    Playback* playback() const;

    mutable std::unique_ptr<Playback> playback_;  // made at first use; null without a graph
};

/// Plays one clip on the bones below its object, without a state machine.
class ClipPlayer : public Component {
    COMPONENT(ClipPlayer, Component)

    ClipPlayer();
    ~ClipPlayer() override;

    Asset<AnimationClip> clip;
    float speed = 1.f;
    FIELDS(clip, speed)

private:
    void on_enable() override { time_ = 0.f; }
    void on_late_update() override;

    std::unique_ptr<class Skeleton> skeleton_;
    float time_ = 0.f;
};

}  // namespace engine
