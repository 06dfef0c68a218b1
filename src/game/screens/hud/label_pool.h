#pragma once

#include "game/prelude.h"

namespace vorn {

class DamageEffect;

/// A fixed number of floating labels that take turns. A label is idle while its object is inactive.
class LabelPool {
public:
    void fill(Ref<DamageEffect> label_template, int size, Ref<Object> parent);
    bool is_filled() const { return !_labels.empty(); }

    /// Shows nothing when all labels are busy, unless `may_take_over` and one of them is not critical. A label that
    /// would cover a running one stands on top of it instead.
    void show(Vec3 position, const std::string& text, bool is_critical, bool may_take_over = false);
    /// The objects of the labels that run.
    std::vector<Ref<Object>> running() const;

private:
    std::optional<std::size_t> choose(bool may_take_over) const;
    void stand_clear_of_others(DamageEffect& label) const;

    std::vector<Ref<DamageEffect>> _labels;
    std::size_t _next = 0;
};

}  // namespace vorn
