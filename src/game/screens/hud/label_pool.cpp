#include "game/screens/hud/label_pool.h"

#include "game/effects/labels/damage_effect.h"
#include "game/screens/common/card_parts.h"

namespace vorn {

void LabelPool::fill(Ref<DamageEffect> label_template, int size, Ref<Object> parent) {
    for (int i = 0; i < size; ++i) {
        _labels.push_back(make_part(label_template, parent));
        _labels.back()->init();
    }
}

void LabelPool::show(Vec3 position, const std::string& text, bool is_critical, bool may_take_over) {
    const std::optional<std::size_t> index = choose(may_take_over);
    if (!index) return;
    _next = (*index + 1) % _labels.size();
    _labels[*index]->object().set_position(position);
    _labels[*index]->setAndStart(text, is_critical);
}

std::optional<std::size_t> LabelPool::choose(bool may_take_over) const {
    std::optional<std::size_t> expendable;
    for (std::size_t step = 0; step < _labels.size(); ++step) {
        const std::size_t index = (_next + step) % _labels.size();
        if (!_labels[index]->object().is_active_self()) return index;
        if (may_take_over && !_labels[index]->is_critical()) expendable = index;
    }
    return expendable;
}

}  // namespace vorn
