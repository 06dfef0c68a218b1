/*
 * Turns a source document into a plain tree in two passes: `expand` works out the templates
 * recursively, then `unfold_plans` replaces a `plan` by what it unfolds to. For one document,
 * `expand` binds the parameters, and `apply` lays down the bases through `apply_bases`, which
 * calls `expand` again, before it merges the node's own members over them. Children go through
 * `apply_child`, which calls `apply` on the child's node. A non-null `passed_on` marks a
 * document's root, and `under_way_` holds the documents being expanded, outermost first.
 */
#include "bake/objects/expander.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/objects/stage_plan.h"
#include "engine/core/text.h"

namespace bake {

namespace {

bool is_directive(std::string_view key) {
    return key == "extends" || key == "with" || key == "params" || key == "each" || key == "abstract";
}

const std::vector<Value>& members_of(const Value& node, std::string_view key) {
    static const std::vector<Value> none;
    const Value* found = node.find(key);
    return found ? found->items : none;
}

std::vector<Value> as_list(const Value& value) { return value.is_list() ? value.items : std::vector{value}; }

Value& find_or_add_map(Value& parent, std::string_view key, const Value& at) {
    if (Value* found = parent.find(key)) return *found;
    return parent.items.emplace_back(Value{Value::Kind::map, std::string(key), {}, {}, at.file, at.line});
}

void remove_member(Value& parent, const std::string& key) {
    std::erase_if(parent.items, [&](const Value& member) { return member.key == key; });
}

/// Maps merge; everything else replaces.
void merge_member(Value& target, Value member) {
    // With `size: {x: 1, y: 2}` in the target, a member `size: {y: 3}` gives `{x: 1, y: 3}`,
    // whereas a list is replaced whole.
    Value* existing = target.find(member.key);
    if (!existing) {
        target.items.push_back(std::move(member));
    } else if (existing->is_map() && member.is_map()) {
        for (Value& inner : member.items) merge_member(*existing, std::move(inner));
    } else {
        *existing = std::move(member);
    }
}

/// The scope of each repetition that `each` asks for: a count, a list of maps, or a list of values for `$item`.
std::vector<Parameters> repetitions(const Value& each, const Parameters& scope) {
    const auto count = each.is_list() ? std::optional<int>(each.items.size()) : engine::parse_int(each.text);
    if (!count) fail_at(each, "`each` takes a count or a list");
    std::vector<Parameters> scopes(std::max(*count, 0), scope);
    for (int index = 0; index < *count; ++index) {
        scopes[index]["index"] = {Value::Kind::scalar, {}, std::to_string(index), {}, each.file, each.line};
        if (!each.is_list()) continue;
        const Value& item = scopes[index]["item"] = each.items[index];
        if (!item.is_map()) continue;
        // Walks the members in `each` and not through `item`, because a member that is itself
        // called `item` overwrites the value `item` refers to.
        for (const Value& member : each.items[index].items) scopes[index][member.key] = member;
    }
    return scopes;
}

// Loaded at the first call and shared from then on, so later calls can extend what one
// `define_documents` added.
Library& running_library() {
    static Library library = Library::load_cache(engine::Content::folder());
    return library;
}

}  // namespace

// A required parameter rules a document out because nothing gives it arguments when it is expanded
// on its own.
bool Expander::is_shipped(const Value& source) {
    const Value* abstract = source.find("abstract");
    const auto is_required = [](const Value& parameter) { return parameter.text == "required"; };
    return !source.key.starts_with('_') && !(abstract && abstract->text == "true") &&
           std::ranges::none_of(members_of(source, "params"), is_required);
}

Value Expander::expand(const Value& source) {
    Value result = expand(source, {});
    unfold_plans(result);
    return result;
}

void Expander::unfold_plans(Value& object) {
    if (const Value* plan = object.find("plan")) {
        const auto expand_theme = [&](const Value& name) { return expand(find_base(name, false), {}); };
        const Value unfolded = unfold_plan(*plan, object, expand_theme);
        remove_member(object, "plan");
        apply(object, unfolded, {}, nullptr);
    }
    // Looked up after the plan is applied, so that children which the plan brought in are unfolded
    // too.
    if (Value* children = object.find("children")) {
        for (Value& child : children->items) unfold_plans(child);
    }
}

Value Expander::expand(const Value& source, const Parameters& arguments, Parameters* resolved) {
    if (!source.is_map()) return source;
    // Compares addresses, which works because the library returns the same object for a name each
    // time. If `a` extends `b` and `b` extends `a`, the message reads `a -> b -> a`.
    if (std::ranges::find(under_way_, &source) != under_way_.end()) {
        std::string chain;
        for (const Value* link : under_way_) chain += link->key + " -> ";
        fail_at(source, fmt::format("a cycle of templates: {}{}; take out one `extends`", chain, source.key));
    }

    // Arguments declared here move into `scope`; the rest stay in `passed_on` for the bases.
    // Defaults are filled in order and see only the parameters above them: after `size: 4`, `half:
    // ${size / 2}` gives 2.
    Parameters scope, passed_on = arguments;
    for (const Value& parameter : members_of(source, "params")) {
        if (auto given = passed_on.extract(parameter.key)) {
            scope.insert(std::move(given));
        } else if (parameter.text == "required") {
            fail_at(under_way_.empty() ? source : *under_way_.back(),
                    fmt::format("give '{}' its parameter '{}' under `with`", source.key, parameter.key));
        } else {
            scope[parameter.key] = substitute(parameter, scope);
        }
    }

    Value result{Value::Kind::map, source.key, {}, {}, source.file, source.line};
    under_way_.push_back(&source);
    scope = apply(result, source, scope, &passed_on);
    // `merge` does not overwrite, so among several bases the first to bring a parameter wins,
    // although for members the last base wins.
    if (resolved) resolved->merge(scope);
    under_way_.pop_back();
    return result;
}

const Value& Expander::find_base(const Value& name, bool is_root) const {
    const bool is_scene = kind_ == "scenes";
    // At its root a scene prefers a scene to a template of the same name; the objects inside it
    // find templates only.
    const Value* base = is_root || !is_scene ? library_.find(kind_, name.text) : nullptr;
    if (!base && is_scene) base = library_.find("templates", name.text);
    if (base) return *base;
    fail_at(name, fmt::format("cannot extend the unknown '{}'; {}", name.text,
                              engine::suggest(name.text, library_.names(is_scene ? "templates" : kind_))));
}

bool Expander::declares(const Value& source, const std::string& parameter) const {
    std::vector<const Value*> chain{&source};
    // Goes by index because the chain grows in the loop. A base already in it is skipped, which
    // ends the search even where templates form a cycle. Names with `$` are passed over, as there
    // is no scope here to fill them.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (const Value* parameters = chain[i]->find("params"); parameters && parameters->find(parameter)) return true;
        const Value* bases = chain[i]->find("extends");
        for (const Value& name : bases ? as_list(*bases) : std::vector<Value>()) {
            const Value* base = name.text.find('$') == std::string::npos ? &find_base(name, true) : nullptr;
            if (base && std::ranges::find(chain, base) == chain.end()) chain.push_back(base);
        }
    }
    return false;
}

// `passed_on` holds the arguments that a document does not declare itself; it is null below the document's root.
Parameters Expander::apply_bases(Value& target, const Value& node, const Parameters& scope,
                                 const Parameters* passed_on) {
    Parameters arguments = passed_on ? *passed_on : Parameters();
    if (const Value* with = node.find("with")) {
        // `emplace` keeps what is there, so an argument from further out beats this node's `with`:
        // `size: 5` passed in wins over `size: 2` here.
        for (const Value& argument : substitute(*with, scope).items) arguments.emplace(argument.key, argument);
    }
    Parameters unused = arguments, inherited;
    const Value* bases = node.find("extends");
    for (const Value& name : bases ? as_list(substitute(*bases, scope)) : std::vector<Value>()) {
        if (name.is_null()) continue;
        const Value& base = find_base(name, passed_on != nullptr);
        Parameters accepted = arguments;
        // A base gets just the arguments that it or its own bases declare. One that no base takes
        // stays in `unused` and is reported below.
        std::erase_if(accepted, [&](const auto& argument) { return !declares(base, argument.first); });
        for (const auto& argument : accepted) unused.erase(argument.first);
        for (Value& member : expand(base, accepted, &inherited).items) merge_member(target, std::move(member));
    }
    for (const auto& [name, argument] : unused) {
        fail_at(argument, fmt::format("nothing that is extended here has a parameter '{}'; see its `params`", name));
    }
    return inherited;
}

Parameters Expander::apply(Value& target, const Value& node, Parameters scope, const Parameters* passed_on) {
    if (!node.is_map()) fail_at(node, "write an object as a map, {} for an empty one");
    Parameters inherited = apply_bases(target, node, scope, passed_on);
    if (passed_on) scope.merge(inherited);
    for (const Value& member : node.items) {
        if (is_directive(member.key)) continue;
        if (member.key != "children") {
            Value filled = substitute(member, scope);
            // A null takes away a member that a base brought in.
            filled.is_null() ? remove_member(target, filled.key) : merge_member(target, std::move(filled));
            continue;
        }
        // A map stays unfilled here, since its texts may use `$index` or `$item`, which exist only
        // in the scopes that `each` makes.
        const Value children = member.is_scalar() ? substitute(member, scope) : member;
        if (children.is_list() || children.is_scalar())
            fail_at(member, "write `children` as a map from names to objects");
        for (const Value& child : children.items) {
            const Value* each = child.find("each");
            for (const Parameters& inner : each ? repetitions(substitute(*each, scope), scope) : std::vector{scope}) {
                apply_child(target, child, inner);
            }
        }
    }
    return scope;
}

void Expander::apply_child(Value& parent, const Value& child, const Parameters& scope) {
    const std::string path = substitute_key(child, scope);
    const auto steps = engine::split(path, '/');
    Value* siblings = &find_or_add_map(parent, "children", child);
    // For `house/door`, `house` must already be a child, from a base or an earlier entry; only the
    // last step, `door`, is created.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        Value* step = siblings->find(steps[i]);
        if (!step)
            fail_at(child,
                    fmt::format("'{}' leads through '{}', which is no child there; mend the path", path, steps[i]));
        siblings = &find_or_add_map(*step, "children", child);
    }
    const Value node = child.is_scalar() ? substitute(child, scope) : child;
    if (!node.is_null()) {
        apply(find_or_add_map(*siblings, steps.back(), child), node, scope, nullptr);
        return;
    }
    // A null written out must remove something, but one that came from a parameter just leaves the
    // object out.
    if (child.is_null() && !siblings->find(steps.back())) {
        fail_at(child, fmt::format("there is no '{}' to remove; write {{}} for an empty object", path));
    }
    remove_member(*siblings, std::string(steps.back()));
}

void define_documents(std::string_view kind, const Value& entries) {
    // All entries go in before the first is expanded, so that they can extend one another in any
    // order.
    running_library().add(kind, entries, true);
    for (const Value& entry : entries.items) {
        if (!Expander::is_shipped(entry)) continue;
        const Value& source = *running_library().find(kind, entry.key);
        engine::Content::add_document(kind, entry.key, Expander(running_library(), std::string(kind)).expand(source));
    }
}

Value expand_object(const Value& source) { return Expander(running_library(), "templates").expand(source); }

}  // namespace bake
