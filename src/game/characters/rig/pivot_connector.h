#pragma once

#include "game/prelude.h"

namespace vorn {

/// Says where a part of a model hangs, and what it offers others to hang on.
class PivotInfo : public Component {
    COMPONENT(PivotInfo, Component)

    std::string parent_pivot_name;           // empty for the top of the model
    std::vector<Ref<Object>> childen_pivot;  // matched by their names
    FIELDS(parent_pivot_name, childen_pivot)
};

/// Assembles one model from part templates.
class PivotConnector : public Component {
    COMPONENT(PivotConnector, Component)

    struct Info {
        Ref<Object> part_template;
        std::string name;  // the template's when empty
        FIELDS(part_template, name)
    };

    bool auto_strarting = false;  // assembles when it is made
    std::vector<Info> infoes;
    FIELDS(auto_strarting, infoes)

    /// Makes the parts, the first time, and hangs them up. One without a `PivotInfo` counts as a top part.
    void Arrange();

private:
    struct Element {
        Ref<Object> go;
        Ref<PivotInfo> pivot_info;
    };

    void on_create() override;
    void makeElements();
    Ref<Object> parent_for(const Element& element) const;
    Ref<Object> searchPivot(std::string_view name) const;
    /// At the parent's origin, on its axes, at scale 1.
    static void appendTopParent(Ref<Object> part, Ref<Object> parent);

    std::vector<Element> elements;
};

}  // namespace vorn
