/*
 * Scrolls a looping strip of symbols downwards and brings it to rest on a chosen one. `Preloading`
 * spawns the strip and lists the symbols in use, which `begin` needs to find its result. `advance`
 * then moves the strip through `_head` and `head_drop_`, and `lay_out` derives each symbol's
 * position from those two alone.
 */
#include "game/effects/sequences/reel.h"

#include "game/effects/core/particles.h"
#include "game/foundation/util/array_util.h"
#include "game/foundation/util/content_guard.h"

namespace vorn {

REGISTER_COMPONENT(Reel)

void Reel::check_content(ContentCheck& check) const {
    check.indices_within(idx_elements, preb_elements.size(), "idx_elements");
}

bool Reel::Preloading() {
    // The objects are spawned once, those of disabled kinds included, while the list below is
    // rebuilt each time. A change of `enable` thus takes effect at the next preloading.
    if (_elements.empty()) {
        for (const int kind : idx_elements) {
            const TemplateData* element = content_entry(preb_elements, kind, "preb_elements", object());
            // A null entry keeps `_elements` aligned with `idx_elements`.
            _elements.push_back(element ? spawn_under(object(), element->symbol_template, object().position())
                                        : nullptr);
            if (_elements.back()) set_shown(_elements.back(), false);
        }
    }
    _real_elements.clear();
    for (std::size_t index = 0; index < _elements.size() && index < idx_elements.size(); ++index) {
        const int kind = idx_elements[index];
        if (!_elements[index]) continue;
        if (preb_elements[static_cast<std::size_t>(kind)].enable) {
            _real_elements.push_back({_elements[index], kind});
        } else {
            set_shown(_elements[index], false);
        }
    }
    if (_real_elements.empty()) return refuse_start("[FATAL ERROR]{}> _real_valid_count: 0", object().name());
    // The list may be shorter than before, so the old head could lie past its end. `wrapped`
    // divides by the symbol count, hence the check for an empty list first.
    _head = wrapped(_head);
    return true;
}

bool Reel::begin() {
    if (is_playing()) return false;
    if (show_item < 0) return refuse_start("[NEED] Reel::PlayStart> show_item: {}", show_item);
    if (element_height <= 0.f) return refuse("element_height", element_height);
    _result_idx = find_result();
    if (!check_result()) return false;
    return phases_.start(life_factor, life_time) || refuse_start("[NEED] Please, Set 'life_factor'!");
}

int Reel::find_result() const {
    // Starts one past the head and tries the head itself last, so if only the head matches, the
    // result is a full turn away.
    for (int ahead = 1; ahead <= symbol_count(); ++ahead) {
        if (_real_elements[wrapped(_head + ahead)].kind == show_item) return wrapped(_head + ahead);
    }
    return -1;
}

bool Reel::check_result() const {
    return has_index(_real_elements, _result_idx) ||
           refuse_start("[FATAL ERROR] Reel::PlayStart> _result_idx: {}", _result_idx);
}

// Null before the first start, as `_result_idx` is still -1.
Ref<Object> Reel::GetResultObject() const { return check_result() ? _real_elements[_result_idx].object : nullptr; }

void Reel::advance(float seconds) {
    constexpr float longest_step_time = .1f;
    // The cap keeps a long frame from making the strip jump: at a speed of 100 it moves at most 10
    // units.
    const float step = speed * std::min(seconds, longest_step_time);

    if (phases_.phase() != SubState::Stopping) {
        if (phases_.run(seconds)) phases_.enter_next();
        move_down(phases_.phase() == SubState::Starting ? step * ease(Ease::forward, phases_.remaining()) : step);
        // Measured again each frame until the stopping phase begins; from then on it is only
        // counted down.
        _stopping_distance = distance_to_result();
    } else if (_stopping_distance > step) {
        _stopping_distance -= step;
        move_down(step);
    } else {
        // The rest of the way is no longer than a step, so the strip is set exactly on the result
        // instead of running past it.
        _head = _result_idx;
        head_drop_ = 0.f;
        Stop();
    }
    lay_out();
}

float Reel::distance_to_result() const {
    const int ahead = wrapped(_result_idx - _head);
    // With five symbols, the head at 3 and the result at 1, the way is 3 symbols, less what the
    // head has already dropped. A result at the head counts as a whole turn.
    return element_height * static_cast<float>(ahead > 0 ? ahead : symbol_count()) - head_drop_;
}

void Reel::move_down(float distance) {
    // Keeps `head_drop_` below `element_height`, passing several symbols if need be. With a height
    // of 100 and a drop of 90, moving 30 advances the head by one and leaves a drop of 20. The
    // loop relies on `begin` having refused a height of 0 or less.
    for (head_drop_ += distance; head_drop_ >= element_height; head_drop_ -= element_height) _head = wrapped(_head + 1);
}

void Reel::lay_out() const {
    const auto height_of = [&](int ahead) { return element_height * static_cast<float>(ahead) - head_drop_; };
    for (int ahead = 0; ahead < symbol_count(); ++ahead) {
        // The end of the strip hangs below the head as far as the window reaches.
        const float below = height_of(ahead - symbol_count());
        // With five symbols of height 100, a drop of 30 and a limit of 150, the last symbol goes
        // to -130 instead of 370. The one before it would be at -230, so it stays at 270, where it
        // is hidden.
        const float height = ahead > 0 && below >= -limit_delta ? below : height_of(ahead);
        Object& symbol = *_real_elements[wrapped(_head + ahead)].object;
        symbol.set_local_position(start_pos + axis::up * height);
        symbol.set_active(height <= limit_delta);
    }
}

}  // namespace vorn
