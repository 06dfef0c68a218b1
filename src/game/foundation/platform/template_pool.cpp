/*
 * Keeps templates in two separate ways: a scene component with numbered slots, and a static cache
 * by name that fills itself on demand.
 */
#include "game/foundation/platform/template_pool.h"

#include "game/foundation/util/array_util.h"
#include "game/foundation/util/scene_helpers.h"

namespace vorn {

REGISTER_COMPONENT(TemplatePool)

Ref<TemplatePool> TemplatePool::Instance() { return scene_instance_or_new<TemplatePool>(); }

void TemplatePool::reSizeTemplateArr(int slot_count, bool keep_entries) {
    // Clearing first leaves all slots empty after the resize; otherwise entries below the new
    // count survive and those beyond it are dropped.
    if (!keep_entries) _template_arr.clear();
    _template_arr.resize(std::max(slot_count, 0));
}

bool TemplatePool::insertTemplate(int index, Ref<Object> source) {
    if (!has_index(_template_arr, index)) return false;
    _template_arr[index] = source;
    return true;
}

Ref<Object> ResourceLoader::Get(std::string_view path, const std::string& name) {
    // A reference into the map, so assigning it below fills the cache. A failed search leaves an
    // empty entry, which the next call searches for again.
    Ref<Object>& cached = _templates[name];
    if (cached) return cached;
    // The full path serves only the log message.
    const std::string full_path = path.empty() ? name : fmt::format("{}/{}", path, name);
    // Template names are unique, so a folder is only a hint.
    cached = find_template(name);
    if (!cached) Log::error("ResourceLoader> no template at {}", full_path);
    return cached;
}

}  // namespace vorn
