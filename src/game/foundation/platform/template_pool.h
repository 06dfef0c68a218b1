#pragma once

#include "game/prelude.h"

namespace vorn {

/// Templates in numbered slots.
class TemplatePool : public Component {
    COMPONENT(TemplatePool, Component)

    static Ref<TemplatePool> Instance();

    void reSizeTemplateArr(int slot_count, bool keep_entries);
    /// False outside the slots.
    bool insertTemplate(int index, Ref<Object> source);
    int total_templates() const { return static_cast<int>(_template_arr.size()); }
    const std::vector<Ref<Object>>& templates() const { return _template_arr; }

private:
    std::vector<Ref<Object>> _template_arr;
    FIELDS(_template_arr)
};

/// Templates by name.
struct ResourceLoader {
    /// Cached by the name alone. Empty, and logged, when there is no such template.
    static Ref<Object> Get(std::string_view path, const std::string& name);
    static void ClearMemory() { _templates.clear(); }

private:
    static inline std::map<std::string, Ref<Object>> _templates;
};

}  // namespace vorn
