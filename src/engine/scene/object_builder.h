#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Makes object trees, from a document or as a copy. What it makes is outside the scene and has run no hook.
class ObjectBuilder {
public:
    /// The objects and components of `document`, with their fields still unread. The document must outlive the builder.
    ObjectBuilder(const Value& document, std::string name, bool as_template);

    std::unique_ptr<Object> take_root() { return std::move(root_); }
    /// A second pass, so that a field may refer to any object of the tree, and templates to each other. Throws a
    /// ContentError with the mistakes of both passes.
    void read_fields();

    static std::unique_ptr<Object> copy(const Object& source);

    /// The object that a reference's path names, as seen from the reader's owner.
    static Ref<Object> find_referenced(std::string_view path, const Value& at, FieldReader& reader);
    /// The object itself or a component of it that `matches`; `choice` is empty, "Class" or "Class#2".
    static Handle choose(Object& target, std::string_view choice, bool (*matches)(Entity&));

private:
    struct Unread {
        Component* component;
        const Value* fields;
    };

    std::unique_ptr<Object> build(const Value& document, std::string name, Object* parent);
    void read_property(Object& object, const Value& property);
    void add_component(Object& object, const Value& fields);
    void read_component(Component& component, const Value& fields);
    static std::unique_ptr<Object> copy_tree(const Object& source, Object* parent);
    static void remap_tree(Object& copy);

    bool as_template_;
    FieldReader reader_;
    std::vector<Unread> unread_;
    std::unique_ptr<Object> root_;
};

int read_layer(const Value& name, FieldReader& reader);

}  // namespace engine
