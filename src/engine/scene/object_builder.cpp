/*
 * Builds trees of objects, either from a content document or as a copy of an existing tree. Both
 * take two passes, because a field may refer to an object that is made later: first the objects
 * and components are made, then read_fields() fills the components of a document, or remap_tree()
 * turns the references of a copy to their twins. The document must stay in place until
 * read_fields() is done, since waiting components keep pointers into it. Copies share one table of
 * twins, so they must not overlap.
 */
#include "engine/scene/object_builder.h"

#include "engine/core/text.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// During a copy: the twin of each original, by the original's slot.
class Twins {
public:
    void pair(const Entity& original, const Entity& twin) {
        const std::uint32_t slot = original.handle().slot;
        if (slot >= by_slot_.size()) by_slot_.resize(slot * 2 + 1);
        by_slot_[slot] = twin.handle();
        used_slots_.push_back(slot);
    }
    Handle of(Handle original) const {
        // A handle without a twin comes back as it is, so a reference that leaves the copied tree
        // still leads to the same object outside.
        const bool has_twin = original.entity() && original.slot < by_slot_.size() && by_slot_[original.slot].slot != 0;
        return has_twin ? by_slot_[original.slot] : original;
    }
    void clear() {
        // Only the slots of the last copy are wiped, so a small copy stays cheap however large the
        // table has grown.
        for (const std::uint32_t slot : used_slots_) by_slot_[slot] = {};
        used_slots_.clear();
    }

private:
    std::vector<Handle> by_slot_;
    std::vector<std::uint32_t> used_slots_;
} twins;

/// "AudioSource#2" is a second AudioSource.
std::string without_number(std::string_view key) { return std::string(key.substr(0, key.find('#'))); }

/// An object's own keys are all in lower case; a few component classes begin with a small letter too.
bool names_component(const Value& member) {
    const auto is_capital = [](unsigned char letter) { return std::isupper(letter) != 0; };
    // A capital letter is enough, even if no such class exists: a misspelt component is then
    // reported as an unknown component, not as an unknown key.
    return std::ranges::any_of(member.key, is_capital) || ComponentType::find(member.key);
}

Ref<Object> find_nearest(Ref<Object> from, std::string_view name) {
    for (; from; from = from->parent()) {
        // At each level, what lies below comes before the level itself, and both before anything
        // further up, so the search widens outwards from where it began.
        if (const Ref<Object> below = from->find_descendant(name)) return below;
        if (from->name() == name) return from;
    }
    return nullptr;
}

}  // namespace

Handle detail::twin_of(Handle original) { return twins.of(original); }

int read_layer(const Value& name, FieldReader& reader) {
    const int layer = layer_named(name.text);
    if (layer < 0) reader.fail(name, fmt::format("unknown layer '{}'; add it to settings/layers.yaml", name.text));
    return std::max(layer, 0);
}

// build() already uses as_template_, reader_ and unread_, so these must be initialised before
// root_.
ObjectBuilder::ObjectBuilder(const Value& document, std::string name, bool as_template)
    : as_template_(as_template), root_(build(document, std::move(name), nullptr)) {}

std::unique_ptr<Object> ObjectBuilder::build(const Value& document, std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    object->parent_ = parent;
    object->template_ = as_template_;
    object->layer_ = parent ? parent->layer_ : 0;
    if (!reader_.expect(Value::Kind::map, document)) return object;

    for (const Value& member : document.items) {
        if (names_component(member)) {
            add_component(*object, member);
        } else if (member.key != "children") {
            read_property(*object, member);
        }
    }
    // Children come last because each takes over its parent's layer when it is built; a layer key
    // written after the children in the document still reaches them.
    const Value* children = document.find("children");
    if (!children || !reader_.expect(Value::Kind::map, *children)) return object;
    for (const Value& child : children->items) {
        object->children_.push_back(build(child, without_number(child.key), object.get()));
    }
    return object;
}

void ObjectBuilder::read_property(Object& object, const Value& property) {
    const std::string& key = property.key;
    if (key == "name") return reader_.read(object.name_, property);
    if (key == "tag") return reader_.read(object.tag_, property);
    if (key == "active") return reader_.read(object.active_self_, property);
    if (key == "static") return reader_.read(object.static_, property);
    // Written without the setter: a new object is stale from the start and has no children yet to
    // mark.
    if (key == "position") return reader_.read(object.local_position_, property);
    if (key == "scale") return reader_.read(object.local_scale_, property);
    if (key == "layer") return object.set_layer(read_layer(property, reader_));
    if (key == "rotation") {
        Vec3 degrees;
        reader_.read(degrees, property);
        return object.set_local_euler(degrees);
    }
    reader_.fail(property, "unknown key of an object; " + suggest(key, {"name", "tag", "active", "static", "position",
                                                                        "rotation", "scale", "layer", "children"}));
}

void ObjectBuilder::add_component(Object& object, const Value& fields) {
    const std::string name = without_number(fields.key);
    const ComponentType* type = ComponentType::find(name);
    if (!type) return reader_.fail(fields, "unknown component; " + suggest(name, ComponentType::all_names()));
    auto component = type->make();
    if (!component) return reader_.fail(fields, "this component is abstract; use one of its subclasses");
    unread_.push_back({&World::attach(object, std::move(component)), &fields});
}

void ObjectBuilder::read_fields() {
    for (const Unread& unread : unread_) read_component(*unread.component, *unread.fields);
    // The checks wait for a second loop so that each can look at other components with their
    // fields already read. finish() follows them because they share its reader.
    if (ContentCheck::is_on()) {
        for (const Unread& unread : unread_) {
            ContentCheck check(*unread.fields, reader_);
            unread.component->check_content(check);
        }
    }
    reader_.finish();
}

void ObjectBuilder::read_component(Component& component, const Value& fields) {
    // Paths in the fields start from this object, so the owner must be set before a field is read.
    reader_.owner = component.object();
    const FieldTable& table = component.component_type().fields(component);
    const Value* enabled = fields.find("enabled");
    if (!enabled) return reader_.read_record(&component, table, fields);

    bool is_enabled = true;
    reader_.read(is_enabled, *enabled);
    component.set_enabled(is_enabled);
    // The enabled key has gone through set_enabled() and is kept from the field table; it is taken
    // out of a copy because the document is const.
    Value rest = fields;
    std::erase_if(rest.items, [](const Value& member) { return member.key == "enabled"; });
    reader_.read_record(&component, table, rest);
}

Ref<Object> ObjectBuilder::find_referenced(std::string_view path, const Value& at, FieldReader& reader) {
    Ref<Object> found = reader.owner;
    bool is_first = true;
    for (const std::string_view step : split(path, '/')) {
        if (is_first && step.starts_with('@')) {
            found = find_template(step.substr(1));
            if (!found) {
                reader.fail(at, fmt::format("unknown template '{}'; {}", step.substr(1),
                                            suggest(step.substr(1), Content::document_names("templates"))));
                return nullptr;
            }
        } else if (found && step != ".") {
            // The first step searches outwards from the owner, later ones only below what was
            // found. "Door/Handle" takes the nearest Door and a Handle inside it, while "./Door"
            // spends the first step on the dot and looks only below the owner.
            found = step == ".." ? found->parent()
                    : is_first   ? find_nearest(found, step)
                                 : found->find_descendant(step);
        }
        if (!found) {
            reader.fail(at,
                        fmt::format("no object '{}' is in reach; add it, or write \"@{}\" for a template", path, path));
            return nullptr;
        }
        is_first = false;
    }
    return found;
}

Handle ObjectBuilder::choose(Object& target, std::string_view choice, bool (*matches)(Entity&)) {
    if (choice.empty() && matches(target)) return target.handle();
    const ComponentType* type =
        choice.empty() ? &Component::static_type() : ComponentType::find(without_number(choice));
    if (!type) return {};
    // Without a '#', find() gives npos, and npos + 1 wraps to 0, so the whole choice is parsed, is
    // no number and counts as 1. "AudioSource#2" leaves "2".
    int remaining = parse_int(choice.substr(choice.find('#') + 1)).value_or(1);
    for (const auto& component : target.components_) {
        // The count goes down only for components that pass both tests, so 2 picks the second of
        // them; a number of 0 or less finds nothing.
        if (component->component_type().is_a(*type) && matches(*component) && --remaining == 0)
            return component->handle();
    }
    return {};
}

std::unique_ptr<Object> ObjectBuilder::copy(const Object& source) {
    twins.clear();
    auto root = copy_tree(source, nullptr);
    remap_tree(*root);
    return root;
}

std::unique_ptr<Object> ObjectBuilder::copy_tree(const Object& source, Object* parent) {
    // template_, active_ and kept_ stay at their defaults, so the copy of a template is itself no
    // template.
    auto copy = std::make_unique<Object>(source.name_);
    twins.pair(source, *copy);
    copy->parent_ = parent;
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->static_ = source.static_;
    copy->active_self_ = source.active_self_;
    copy->local_position_ = source.local_position_;
    copy->local_rotation_ = source.local_rotation_;
    copy->local_scale_ = source.local_scale_;

    copy->components_.reserve(source.components_.size());
    for (const auto& original : source.components_) {
        ComponentType& type = original->component_type();
        Component& twin = World::attach(*copy, type.make());
        twins.pair(*original, twin);
        twin.set_enabled(original->is_enabled());
        for (const Field& field : type.fields(twin)) {
            // Twin and original are of one type, so the same byte offset fits both.
            field.type->copy(reinterpret_cast<char*>(&twin) + field.offset,
                             reinterpret_cast<const char*>(original.get()) + field.offset);
        }
    }
    copy->children_.reserve(source.children_.size());
    for (const auto& child : source.children_) copy->children_.push_back(copy_tree(*child, copy.get()));
    return copy;
}

void ObjectBuilder::remap_tree(Object& copy) {
    for (const auto& component : copy.components_) {
        // Runs once the whole tree is paired, so a reference to a sibling that was copied later
        // finds its twin, too.
        detail::remap_record(component.get(), component->component_type().fields(*component));
    }
    for (const auto& child : copy.children_) remap_tree(*child);
}

}  // namespace engine
