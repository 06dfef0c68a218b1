/*
 * Plays animator graphs and single clips on the bones below an object. An animator keeps its
 * parameter values and the standing of each layer in a `Playback`, over a compiled state machine
 * that animators of the same graph share. Each frame `advance_all` first moves the layers through
 * their states, sending events on the way, and then poses the bones from where the layers ended.
 * Handlers run in the middle of that walk and may play another state or set a parameter, so the
 * code checks for it after each event. `ClipPlayer` needs none of this and samples its one clip in
 * the late update.
 */
#include "engine/animation/animator.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/running_set.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(Animator)
REGISTER_COMPONENT(ClipPlayer)

namespace {

// Bounds the work, and the events sent, when a long frame meets a very short looping clip.
constexpr float most_passes_a_frame = 16.f;

RunningSet<Animator> running_animators;

}  // namespace

/// Where one animator stands in its state machine.
class Animator::Playback {
public:
    // The weight is this animator's own copy, so changing it leaves the graph alone. `entries`
    // rises even when the same state is entered again, which comparing `state` would miss.
    struct Layer {
        const StateMachine::Layer* machine;
        float weight;
        std::size_t state = 0;
        float time = 0.f;  // seconds into this pass
        int passes = 0;
        std::size_t next_event = 0;
        unsigned entries = 0;  // tells a walk that a handler has played another state
        bool is_announced = false;
        Pose pose;
        Pose faded_pose;
        float fade_left = 0.f, fade_length = 0.f;

        const StateMachine::State& current() const { return machine->states[state]; }
        const AnimationClip* clip() const { return current().source->clip.get(); }
        // A state without a clip counts as one second long, so that exit times and normalized time
        // still have a length to divide by.
        float length() const { return clip() ? clip()->length : 1.f; }
    };

    explicit Playback(const Animator& animator)
        : machine(StateMachine::of(animator.graph)), values(machine.parameters.size()), object_(animator.object()) {
        for (std::size_t i = 0; i < machine.layers.size(); ++i) {
            layers.push_back({&machine.layers[i], animator.graph->layers[i].weight});
        }
    }

    Layer* layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    // Restarts the layer at a state and leaves the announcement to the next `advance`. The entry
    // is made at once, also from inside a handler, so callers up the stack must compare `entries`
    // before they go on using the old state.
    static void enter(Layer& layer, std::size_t state, float fade_seconds) {
        layer.state = state;
        layer.time = 0.f;
        layer.passes = 0;
        layer.next_event = 0;
        layer.is_announced = false;
        ++layer.entries;
        // The fade starts from the last shown pose, frozen, which may itself be a half-finished
        // fade. Before the first posing there is none, and the new state shows at once.
        layer.faded_pose = layer.pose;
        layer.fade_left = layer.fade_length = layer.pose.empty() ? 0.f : fade_seconds;
    }

    void advance(float seconds, float speed) {
        for (Layer& layer : layers) {
            layer.fade_left -= seconds;
            if (const auto* transition = ready_transition(layer)) take(layer, *transition);
            // The flag is set before the call: a handler that plays another state clears it again
            // through `enter`, and that state then gets its own announcement at the next advance.
            if (!std::exchange(layer.is_announced, true)) {
                World::send_animator_state(object_, layer.current().source->name);
            }
            run_clip(layer, seconds * speed * layer.current().source->speed);
        }
    }

    void pose_bones() {
        // Made at the first posing, so the rest pose is whatever the bones hold at that moment.
        if (!skeleton_) skeleton_.emplace(object_, machine.graph->clips());
        // Fills `result_` with the rest pose, one entry for each bone, as the ground that the
        // layers are mixed onto.
        skeleton_->sample(nullptr, 0.f, result_);
        for (Layer& layer : layers) {
            sample(layer);
            const bool is_base = &layer == &layers.front();
            for (std::size_t i = 0; i < result_.size(); ++i) {
                // The first layer replaces the rest pose outright. A higher one counts only where
                // its clip has a track: at layer weight 0.5, a bone with pose weight 1 moves
                // halfway, and a bone without a track, at weight 0, stays with the layers below.
                const float amount = is_base ? 1.f : layer.weight * layer.pose[i].weight;
                if (amount > 0.f) result_[i].mix_in(layer.pose[i], amount);
            }
        }
        skeleton_->apply(result_);
    }

    const StateMachine& machine;
    std::vector<float> values;
    std::vector<Layer> layers;

private:
    bool holds(const StateMachine::Transition& transition) const {
        using Test = StateMachine::Condition::Test;
        // No conditions at all counts as holding, so such a transition waits for its exit time
        // alone, or for nothing.
        return std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
            const float value = values[condition.parameter];
            switch (condition.test) {
                case Test::equal: return value == condition.operand;
                case Test::unequal: return value != condition.operand;
                case Test::above: return value > condition.operand;
                case Test::below: return value < condition.operand;
            }
            return false;
        });
    }

    bool uses_trigger(const StateMachine::Transition& transition) const {
        return std::ranges::any_of(transition.conditions, [this](const StateMachine::Condition& condition) {
            return machine.parameters[condition.parameter].is_trigger;
        });
    }

    /// One that waits for no exit time. Triggered any-state transitions win over all others.
    const StateMachine::Transition* ready_transition(const Layer& layer) const {
        const StateMachine::Transition* ready = nullptr;
        for (const auto& transition : layer.machine->any) {
            // Skipping the current state keeps a condition that stays true from restarting it
            // every frame.
            if (transition.to == layer.state || !holds(transition)) continue;
            if (uses_trigger(transition)) return &transition;
            // The first untriggered match is only remembered, since a triggered one may follow
            // later in the list. Among a state's own transitions the first that holds wins, and
            // only if no any-state transition was found.
            if (!ready) ready = &transition;
        }
        for (const auto& transition : layer.current().transitions) {
            if (!ready && !transition.exit_time && holds(transition)) ready = &transition;
        }
        return ready;
    }

    // Clears the triggers used, so that one `set_trigger` causes one transition. The values are
    // shared by the layers, which advance in order: a later layer no longer sees a trigger that an
    // earlier one has consumed.
    void take(Layer& layer, const StateMachine::Transition& transition) {
        for (const auto& condition : transition.conditions) {
            if (machine.parameters[condition.parameter].is_trigger) values[condition.parameter] = 0.f;
        }
        enter(layer, transition.to, transition.duration);
    }

    /// False when a handler has left the state, or has asked to.
    bool fire_events_until(Layer& layer, float time) {
        const AnimationClip* clip = layer.clip();
        const unsigned entry = layer.entries;
        while (clip && layer.next_event < clip->events.size()) {
            const AnimationClip::Event& event = clip->events[layer.next_event];
            // An event written beyond the clip's end fires at the end instead of being lost.
            if (std::min(event.time, clip->length) > time) break;
            // Counted before it is sent, so that stopping here cannot send it twice.
            ++layer.next_event;
            World::send_animation_event(object_, event.name, event.value);
            // A transition that has become ready is not taken here but at the next `advance`;
            // until then the layer's time stays where this step began.
            if (layer.entries != entry || ready_transition(layer)) return false;
        }
        return true;
    }

    // Walks the clip forward one pass at a time, firing events and trying exit times in the order
    // in which they fall. With length 1, time 0.9 and 0.3 seconds to go, it runs to 1, wraps with
    // 0.2 left, and ends at 0.2 in the next pass.
    void run_clip(Layer& layer, float seconds) {
        const float length = layer.length();
        const bool loops = layer.clip() && layer.clip()->loop;
        // A negative speed holds the clip still; it does not play backwards.
        float left = seconds > 0.f ? std::min(seconds, length * most_passes_a_frame) : 0.f;
        while (true) {
            const float end = std::min(layer.time + left, length);
            for (const auto& transition : layer.current().transitions) {
                if (!transition.exit_time) continue;
                // An exit time above 1 would never be reached, so it counts as the end of the
                // clip.
                const float exit = std::min(*transition.exit_time, 1.f) * length;
                // In a loop, an exit already behind in this pass waits for the next one. In a clip
                // that does not loop it is tried again each frame, so a condition that comes true
                // late still leads out.
                if (exit > end || (loops && exit < layer.time)) continue;
                // Events up to the exit go out first, and one of their handlers may change whether
                // the transition holds.
                if (!fire_events_until(layer, exit)) return;
                if (holds(transition)) return take(layer, transition);
            }
            if (!fire_events_until(layer, end)) return;
            left -= end - layer.time;
            layer.time = end;
            if (!loops || end < length) return;
            layer.time = 0.f;
            layer.next_event = 0;
            ++layer.passes;
            if (left <= 0.f) return;
        }
    }

    void sample(Layer& layer) {
        const StateMachine::State& state = layer.current();
        skeleton_->sample(layer.clip(), layer.time, layer.pose);
        if (state.blend_parameter) {
            const AnimationClip& other = *state.source->blend_clip;
            // Both clips are sampled at the same fraction, which keeps their cycles in step: 0.5
            // seconds into a clip of 1 second takes the other, of 2 seconds, at 1 second. A
            // parameter of 2 with `blend_at` 5 mixes in 0.4 of it.
            skeleton_->sample(&other, layer.time / layer.length() * other.length, blended_);
            mix(layer.pose, blended_, clamp01(values[*state.blend_parameter] / state.source->blend_at));
        }
        // The old pose's share falls from 1 to 0 over the fade. The test also keeps a fade of no
        // length from dividing by zero.
        if (layer.fade_left > 0.f) mix(layer.pose, layer.faded_pose, layer.fade_left / layer.fade_length);
    }

    static void mix(Pose& pose, const Pose& other, float amount) {
        for (std::size_t i = 0; i < pose.size(); ++i) pose[i].mix_in(other[i], amount);
    }

    Object& object_;
    std::optional<Skeleton> skeleton_;
    Pose result_;
    Pose blended_;
};

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Playback* Animator::playback() const {
    // Setters and getters may come before the first advance, so whichever needs the playback first
    // makes it.
    if (!playback_ && graph) playback_ = std::make_unique<Playback>(*this);
    return playback_.get();
}

void Animator::set_float(std::string_view parameter, float value) {
    if (!playback()) return;
    if (const auto index = playback_->machine.find_parameter(parameter)) playback_->values[*index] = value;
}

float Animator::get_float(std::string_view parameter) const {
    const auto index = playback() ? playback_->machine.find_parameter(parameter) : std::nullopt;
    return index ? playback_->values[*index] : 0.f;
}

void Animator::play(std::string_view state, int layer, float fade_seconds) {
    for (int index = 0; index < layer_count(); ++index) {
        if (layer >= 0 && index != layer) continue;
        const auto& states = graph->layers[index].states;
        const auto found = std::ranges::find(states, state, &AnimatorGraph::State::name);
        // The compiled machine keeps the states in the graph's order, so a position in one serves
        // for the other.
        if (found != states.end())
            return Playback::enter(*playback()->layer(index), found - states.begin(), fade_seconds);
    }
}

std::string_view Animator::current_state(int layer) const {
    const Playback::Layer* found = playback() ? playback_->layer(layer) : nullptr;
    return found ? std::string_view(found->current().source->name) : std::string_view();
}

float Animator::normalized_time(int layer) const {
    const Playback::Layer* found = playback() ? playback_->layer(layer) : nullptr;
    return found ? static_cast<float>(found->passes) + found->time / found->length() : 0.f;
}

float Animator::layer_weight(int layer) const {
    const Playback::Layer* found = playback() ? playback_->layer(layer) : nullptr;
    return found ? found->weight : 0.f;
}

void Animator::set_layer_weight(int layer, float weight) {
    if (Playback::Layer* found = playback() ? playback_->layer(layer) : nullptr) found->weight = clamp01(weight);
}

std::vector<Asset<AnimationClip>> Animator::clips() const {
    return graph ? graph->clips() : std::vector<Asset<AnimationClip>>();
}

void Animator::on_enable() { running_animators.add(this); }
void Animator::on_disable() { running_animators.remove(this); }

void Animator::advance_all(float seconds) {
    // Walks a copy, because handlers may enable or disable animators and so change the set.
    for (const Ref<Animator> animator : std::vector(running_animators.all())) {
        if (!animator->is_running() || !animator->playback()) continue;
        animator->playback_->advance(seconds, animator->speed);
        // A handler may have disabled this animator during `advance`; its bones are then left as
        // they are.
        if (animator->is_running()) animator->playback_->pose_bones();
    }
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::on_late_update() {
    if (!clip || !(clip->length > 0.f)) return;
    if (!skeleton_) skeleton_ = std::make_unique<Skeleton>(object(), std::vector{clip});
    time_ += Time::delta() * speed;
    // `floor` wraps backward play as well: with length 2, time -0.5 becomes 1.5.
    time_ = clip->loop ? time_ - std::floor(time_ / clip->length) * clip->length : std::clamp(time_, 0.f, clip->length);
    Pose pose;
    skeleton_->sample(clip.get(), time_, pose);
    skeleton_->apply(pose);
}

}  // namespace engine
