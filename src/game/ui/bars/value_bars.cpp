/*
 * Shows a current value against a total as a gliding fill, with optional numbers. Both Show
 * methods set the numbers first and then hand glide_to the scale that the fill is to reach.
 */
#include "game/ui/bars/value_bars.h"

#include "engine/render/renderer.h"
#include "game/effects/tweens/scaling.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/ui/numbers/count_text.h"
#include "game/ui/numbers/image_font.h"

namespace vorn {

REGISTER_COMPONENT(GlidingBar)
REGISTER_COMPONENT(Bar)
REGISTER_COMPONENT(BarEx)

void GlidingBar::on_create() {
    // The first glide therefore grows out of nothing.
    if (full_bar) full_bar->object().set_local_scale(0.f);
}

void GlidingBar::glide_to(Vec3 scale) {
    if (!full_bar) return;
    // Starting from the present scale lets a new value take over in the middle of a glide without
    // a jump.
    full_bar->start_scale = full_bar->object().local_scale();
    full_bar->end_scale = scale;
    full_bar->PlayStart();
}

void Bar::SetColor(Color color) {
    if (!full_bar) return;
    if (const auto fill = full_bar->object().get_in_children<Renderer>()) fill->own_material().color = color;
}

void Bar::Show(float current, float total, bool show_numbers) {
    for (const auto& [counter, value] : {std::pair(cur_text, current), std::pair(total_text, total)}) {
        set_shown(counter, show_numbers);
        if (!counter || !show_numbers) continue;
        counter->target_num = truncate_to_int(value);
        counter->PlayStart();
    }
    glide_to({current / total, 1.f, 1.f});
}

void BarEx::Show(float current, float total, bool show_numbers) {
    for (const auto& [font, value] : {std::pair(cur_num, current), std::pair(total_num, total)}) {
        set_shown(font, show_numbers);
        if (font && show_numbers) font->CreateString(std::to_string(truncate_to_int(value)));
    }
    if (!full_bar) return;
    // The numbers are already up to date here; the fill keeps its scale, since there is no share
    // to divide out.
    if (approximately(total, 0.f)) return Log::error("total == 0.0f > {}", object().name());
    // An overfull value stops at the full bar: 150 of 100 gives 1, not 1.5.
    const float share = std::min(current / total, 1.f);
    glide_to(dir == Direction::Horizon ? Vec3(share, 1.f, 1.f) : Vec3(1.f, share, 1.f));
}

}  // namespace vorn
