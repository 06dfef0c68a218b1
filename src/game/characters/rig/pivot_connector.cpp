/*
 * Builds a model by copying part templates and hanging each copy on a point that another part
 * offers by name. All parts are made before the first is hung, so a part may name a point of one
 * that comes later in the list. The parts are kept, and a repeated `Arrange` hangs the same ones
 * again.
 */
#include "game/characters/rig/pivot_connector.h"

#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(PivotInfo)
REGISTER_COMPONENT(PivotConnector)

void PivotConnector::on_create() {
    if (auto_strarting) Arrange();
}

void PivotConnector::Arrange() {
    if (elements.empty()) makeElements();
    for (const Element& element : elements) {
        // Suppose A and B name points inside each other: A is hung on B first, then B's parent
        // turns out to lie under B itself, so B goes to the model's own object.
        const Ref<Object> parent = parent_for(element);
        // Parts that name each other's points cannot both hang there.
        appendTopParent(element.go, parent->is_under(*element.go) ? Ref<Object>(object()) : parent);
    }
}

void PivotConnector::makeElements() {
    for (const auto& [source, name] : infoes) {
        const Ref<Object> part = instantiate(source);
        part->set_name(name.empty() ? source->name() : name);
        elements.push_back({part, part->get<PivotInfo>()});
        if (!elements.back().pivot_info) Log::error("[NEED] Pivot Info > {}", source->name());
    }
}

Ref<Object> PivotConnector::parent_for(const Element& element) const {
    const std::string place = element.pivot_info ? element.pivot_info->parent_pivot_name : "";
    // Tested before the search, so an empty name cannot match a point without a name.
    if (place.empty()) {
        Log::info("[INFO] a.........> {} of {}", place, element.go->name());
        return object();
    }
    if (const Ref<Object> offered = searchPivot(place)) return offered;

    Log::info("[INFO] b.........> {} of {}", place, element.go->name());
    const Ref<Object> stand_in = Object::create(place);
    appendTopParent(stand_in, object());
    return stand_in;
}

void PivotConnector::appendTopParent(Ref<Object> part, Ref<Object> parent) { place_under(part, parent); }

Ref<Object> PivotConnector::searchPivot(std::string_view name) const {
    for (const Element& element : elements) {
        if (!element.pivot_info) continue;
        for (const Ref<Object> point : element.pivot_info->childen_pivot) {
            if (point && point->name() == name) return point;
        }
    }
    return nullptr;
}

}  // namespace vorn
