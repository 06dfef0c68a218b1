#pragma once

#include "bake/objects/library.h"
#include "bake/objects/parameters.h"

namespace bake {

/// Works out `extends`, `params`, `with` and `each`, leaving plain trees for the engine. docs/content.md has the rules.
/// Every mistake is a ContentError.
class Expander {
public:
    /// Expands documents of that kind. A scene may extend scenes and templates, and its objects extend templates.
    Expander(const Library& library, std::string kind) : library_(library), kind_(std::move(kind)) {}

    /// False for one that is only there to be extended.
    static bool is_shipped(const Value& source);

    Value expand(const Value& source);

private:
    /// Adds the parameters that the document and its bases ended up with to `resolved`, if there is one.
    Value expand(const Value& source, const Parameters& arguments, Parameters* resolved = nullptr);
    void unfold_plans(Value& object);
    const Value& find_base(const Value& name, bool is_root) const;
    bool declares(const Value& source, const std::string& parameter) const;
    /// Gives the scope of the node's own members: at a document's root, its bases' parameters are in it too.
    Parameters apply(Value& target, const Value& node, Parameters scope, const Parameters* passed_on);
    Parameters apply_bases(Value& target, const Value& node, const Parameters& scope, const Parameters* passed_on);
    void apply_child(Value& parent, const Value& child, const Parameters& scope);

    const Library& library_;
    std::string kind_;
    std::vector<const Value*> under_way_;  // to find cycles
};

/// Expands the entries of a YAML text, which may build on the shipped sources, and adds them to the running Content.
void define_documents(std::string_view kind, const Value& entries);
/// The same for one nameless object tree.
Value expand_object(const Value& source);

}  // namespace bake
