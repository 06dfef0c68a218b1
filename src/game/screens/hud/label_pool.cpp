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
    stand_clear_of_others(*_labels[*index]);
}

std::vector<Ref<Object>> LabelPool::running() const {
    std::vector<Ref<Object>> found;
    for (const Ref<DamageEffect> label : _labels) {
        if (label->object().is_active_self()) found.push_back(&label->object());
    }
    return found;
}

// Shots at one foe come faster than their numbers rise away, and each would cover the last. A label that would cover
// another takes the first free place in rows of three over the point, the middle first, with room between them for
// both to wobble, so that "166" beside "166" never reads "166166".
void LabelPool::stand_clear_of_others(DamageEffect& label) const {
    constexpr int rows = 6;
    const std::optional<Bounds> own = label.grown_box();
    if (!own) return;
    const Vec2 room = Vec2(own->size) * std::min(label.vib_scale, 1.f) + own->size.y * .3f;
    const auto is_free = [&](const Bounds& place) {
        return std::ranges::none_of(_labels, [&](Ref<DamageEffect> other) {
            if (other.get() == &label || !other->object().is_active_self()) return false;
            const std::optional<Bounds> box = other->grown_box();
            return box && glm::all(glm::lessThan(glm::abs(Vec2(box->center - place.center)),
                                                 Vec2(box->extents() + place.extents()) + room));
        });
    };
    const Vec2 step = Vec2(own->size) + room;
    for (int place = 0; place < rows * 3; ++place) {
        const int column = place % 3 == 2 ? -1 : place % 3;
        const Vec3 offset(column * step.x, place / 3 * step.y, 0.f);
        if (!is_free({own->center + offset, own->size})) continue;
        label.object().set_position(label.object().position() + offset);
        return;
    }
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
