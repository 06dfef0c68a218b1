/*
 * Compiles a written animator graph into the form that playback uses, with names turned into
 * indices and condition texts into tests. Mistakes in the graph surface here as a `ContentError`,
 * so playback can index without checking. The result is kept for each graph and shared by its
 * animators, and it points back into the graph for names, clips and speeds.
 */
#include "engine/animation/state_machine.h"

namespace engine {

namespace {

class Compiler {
public:
    // Parameters come first, because compiling the layers looks them up.
    explicit Compiler(const Asset<AnimatorGraph>& graph) : machine_{graph} {
        for (const auto& [name, kind] : graph->parameters) {
            machine_.parameters.push_back({name, kind == AnimatorGraph::ParameterKind::trigger});
        }
        for (const AnimatorGraph::Layer& layer : graph->layers) machine_.layers.push_back(compile(layer));
    }

    StateMachine take() { return std::move(machine_); }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        const auto document = Content::document("animators", machine_.graph->name);
        throw ContentError(
            fmt::format("{}: {}", document ? document->where() : "an animator written in place", problem));
    }

    std::size_t parameter(std::string_view name) const {
        const auto index = machine_.find_parameter(name);
        if (!index) fail(fmt::format("unknown parameter '{}'; declare it under `parameters`", name));
        return *index;
    }

    // Reads one condition. "Run > 0.2" splits at the sign into the parameter "Run" and the operand
    // 0.2. Without a sign, "Idle" means not 0 and "!Idle" means 0, matching the 1 and 0 that
    // `set_bool` stores.
    StateMachine::Condition compile(std::string_view text) const {
        using Test = StateMachine::Condition::Test;
        static constexpr std::pair<std::string_view, Test> signs[] = {
            {"==", Test::equal}, {"!=", Test::unequal}, {">", Test::above}, {"<", Test::below}};
        // The signs are tried before the leading "!", and "!=" is found as a whole.
        for (const auto& [sign, test] : signs) {
            const std::size_t at = text.find(sign);
            if (at == std::string_view::npos) continue;
            const auto operand = parse_float(text.substr(at + sign.size()));
            if (!operand) fail(fmt::format("the condition '{}' must end in a number", text));
            return {parameter(trim(text.substr(0, at))), test, *operand};
        }
        if (text.starts_with('!')) return {parameter(text.substr(1)), Test::equal, 0.f};
        return {parameter(text), Test::unequal, 0.f};
    }

    std::vector<StateMachine::Transition> compile(const std::vector<AnimatorGraph::Transition>& written,
                                                  const AnimatorGraph::Layer& layer) const {
        std::vector<StateMachine::Transition> transitions;
        for (const AnimatorGraph::Transition& source : written) {
            // Targets are looked up in the same layer only; a transition cannot cross layers.
            const auto to = std::ranges::find(layer.states, source.to, &AnimatorGraph::State::name);
            if (to == layer.states.end()) fail(fmt::format("a transition leads to '{}'; add that state", source.to));
            transitions.push_back(
                {static_cast<std::size_t>(to - layer.states.begin()), {}, source.exit_time, source.duration});
            for (const std::string& condition : source.when)
                transitions.back().conditions.push_back(compile(condition));
        }
        // An empty exit time sorts before any number, and the rest follow in rising order, which
        // `run_clip` needs to meet exits and events in time order. The sort is stable, so among
        // equals the one written first wins.
        std::ranges::stable_sort(transitions, {}, &StateMachine::Transition::exit_time);
        return transitions;
    }

    StateMachine::Layer compile(const AnimatorGraph::Layer& source) const {
        if (source.states.empty()) fail("a layer has no state; give it at least one");
        StateMachine::Layer layer{.any = compile(source.any, source)};
        for (const AnimatorGraph::State& state : source.states) {
            // Playback divides by the length. The negated test refuses NaN as well as zero and
            // below.
            if (state.clip && !(state.clip->length > 0.f))
                fail(fmt::format("give the clip of '{}' a length", state.name));
            // `blend_by` is looked up only when there is a blend clip, so it may otherwise stay
            // empty.
            layer.states.push_back({&state, state.blend_clip ? std::optional(parameter(state.blend_by)) : std::nullopt,
                                    compile(state.transitions, source)});
        }
        return layer;
    }

    StateMachine machine_;
};

}  // namespace

Asset<AnimatorGraph> AnimatorGraph::find(std::string_view name) {
    Asset<AnimatorGraph> graph = find_document<AnimatorGraph>("animators", name);
    if (graph) StateMachine::of(graph);  // finds its mistakes now, not when it first plays
    return graph;
}

std::vector<Asset<AnimationClip>> AnimatorGraph::clips() const {
    std::vector<Asset<AnimationClip>> all;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const auto& clip : {state.clip, state.blend_clip}) {
                // A clip used by several states is listed once, at its first place, and so gets a
                // single binding in the skeleton.
                if (clip && std::ranges::find(all, clip) == all.end()) all.push_back(clip);
            }
        }
    }
    return all;
}

// Compiles at the first request and returns the same machine from then on, so later edits to the
// graph's transitions or parameters have no effect. Map entries do not move, which lets each
// playback hold a reference. When compiling throws, nothing is stored, and the next request fails
// in the same way.
const StateMachine& StateMachine::of(const Asset<AnimatorGraph>& graph) {
    static std::map<const AnimatorGraph*, StateMachine> compiled;
    const auto found = compiled.find(graph.get());
    return found != compiled.end() ? found->second
                                   : compiled.emplace(graph.get(), Compiler(graph).take()).first->second;
}

std::optional<std::size_t> StateMachine::find_parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<std::size_t>(found - parameters.begin());
}

}  // namespace engine
