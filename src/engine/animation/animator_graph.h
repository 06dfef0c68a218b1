#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

/// The state machine of an Animator. An entry of content/animators.
struct AnimatorGraph {
    ENUM(ParameterKind, flag, integer, real, trigger);

    struct Transition {
        std::string to;
        /// All must hold: "Idle", "!Attack", "Type == 3", "Type != 3", "Run > 0.2", "Run < 0.2".
        std::vector<std::string> when;
        /// Only as the clip passes this fraction of its length (in each pass), or after it for a clip that has ended.
        std::optional<float> exit_time;
        float duration = .1f;  // seconds of cross-fade
        FIELDS(to, when, exit_time, duration)
    };
    struct State {
        std::string name;
        Asset<AnimationClip> clip;  // none: the state lets the layers below through
        /// Mixed into `clip` as the parameter `blend_by` goes from 0 to `blend_at`.
        Asset<AnimationClip> blend_clip;
        std::string blend_by;
        float blend_at = 1.f;
        float speed = 1.f;
        std::vector<Transition> transitions;
        FIELDS(name, clip, blend_clip, blend_by, blend_at, speed, transitions)
    };
    struct Layer {
        float weight = 1.f;
        std::vector<State> states;    // the first is the default
        std::vector<Transition> any;  // from any other state; tried before a state's own
        FIELDS(weight, states, any)
    };

    std::string name;
    std::map<std::string, ParameterKind> parameters;
    std::vector<Layer> layers;
    FIELDS(parameters, layers)

    static Asset<AnimatorGraph> find(std::string_view name);

    /// The clips of all states, in the order in which they are written.
    std::vector<Asset<AnimationClip>> clips() const;
};

}  // namespace engine
