#pragma once

#include "game/effects/core/base_effect.h"
#include "game/effects/core/timing.h"
#include "game/prelude.h"

namespace vorn {

/// A slot machine's reel: it spins up, runs, and stops with a symbol of the chosen kind at `start_pos`.
class Reel : public BaseEffect {
    COMPONENT(Reel, BaseEffect)

    ENUM(SubState, None = -1, Starting, Running, Stopping, Max);

    struct TemplateData {
        Ref<Object> symbol_template;
        bool enable = true;
        FIELDS(symbol_template, enable)
    };

    bool loop = false;
    std::array<float, 3> life_factor{};  // the phases' shares of `life_time`; stopping takes as long as it needs
    float limit_delta = 150.f;           // half the window's height, which must be shorter than the strip
    float speed = 100.f;
    std::vector<TemplateData> preb_elements;  // the kinds
    std::vector<int> idx_elements;            // the strip, as kinds
    float element_height = 1.f;
    Vec3 start_pos;
    int show_item = -1;  // the kind to stop on
    FIELDS(loop, life_factor, limit_delta, speed, preb_elements, idx_elements, element_height, start_pos, show_item)

    bool Preloading() override;
    Ref<Object> GetResultObject() const;
    void check_content(ContentCheck& check) const override;

private:
    struct Symbol {
        Ref<Object> object;
        int kind;
    };

    bool begin() override;
    void advance(float seconds) override;
    void RunStop() override { replay_or_complete(loop); }
    bool check_result() const;
    int find_result() const;
    float distance_to_result() const;
    void move_down(float distance);
    void lay_out() const;
    int symbol_count() const { return static_cast<int>(_real_elements.size()); }
    int wrapped(int index) const { return (index + symbol_count()) % symbol_count(); }

    std::vector<Ref<Object>> _elements;
    std::vector<Symbol> _real_elements;  // those of enabled kinds
    PhaseClock<SubState> phases_;
    int _head = 0;           // the symbol at or just below the window's middle
    float head_drop_ = 0.f;  // how far below
    int _result_idx = -1;
    float _stopping_distance = 0.f;
};

}  // namespace vorn
