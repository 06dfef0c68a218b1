#pragma once

#include "engine/animation/animator_graph.h"

namespace engine {

/// An AnimatorGraph with its names resolved to indices. Shared by all animators of the graph.
struct StateMachine {
    struct Condition {
        enum class Test { equal, unequal, above, below };

        std::size_t parameter;
        Test test;
        float operand;
    };
    struct Transition {
        std::size_t to;
        std::vector<Condition> conditions;
        std::optional<float> exit_time;
        float duration;
    };
    struct State {
        const AnimatorGraph::State* source;
        std::optional<std::size_t> blend_parameter;
        std::vector<Transition> transitions;  // those without an exit time first, then by exit time
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> any;
    };
    struct Parameter {
        std::string_view name;
        bool is_trigger;
    };

    Asset<AnimatorGraph> graph;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// Throws a ContentError for a name that the graph does not declare.
    static const StateMachine& of(const Asset<AnimatorGraph>& graph);

    std::optional<std::size_t> find_parameter(std::string_view name) const;
};

}  // namespace engine
