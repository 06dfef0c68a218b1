/*
 * After checking its settings, the effect spawns one copy of a template per step where its object
 * then stands, and each copy then scales, fades and ends without further help from here.
 */
#include "game/effects/emitters/after_image_maker.h"

#include "game/effects/core/particles.h"
#include "game/effects/tweens/scaling.h"
#include "game/effects/tweens/tinted_blend.h"
#include "game/foundation/util/log_cat.h"

namespace vorn {

REGISTER_COMPONENT(AfterImageMaker)

bool AfterImageMaker::begin() {
    if (is_playing()) return false;
    if (!afterimage_template) return refuse_start("{}> afterimage_template", object().name());
    if (approximately(afterimage_time, 0.f)) return refuse("afterimage_time", afterimage_time);
    // A zero here would also make term_time() divide by zero.
    if (num <= 0) return refuse("num", static_cast<float>(num));
    if (!require_life_time()) return false;
    // This only warns; the effect still starts.
    if (approximately(term_time(), 0.f)) LogCat::log("[NEED] more 'life_time' or Reduce 'num'");
    start_steps(0.f);
    return true;
}

std::optional<float> AfterImageMaker::step(int index) {
    if (index >= num) return std::nullopt;
    leave_image();
    // With a life_time of 1 and num 4, a copy is left every 0.25 seconds.
    return term_time();
}

void AfterImageMaker::leave_image() const {
    const Ref<Object> image = spawn_under(object(), afterimage_template, object().position(), object().rotation());
    const Ref<Scaling> scaling = image->get_or_add<Scaling>();
    scaling->start_scale = start_scale;
    scaling->end_scale = end_scale;
    // The scaling must not end the copy; the fade, which lasts just as long, does that.
    scaling->finish_type = FinishType::None;
    scaling->life_time = afterimage_time;
    scaling->loop_time = 1;
    scaling->PlayStart();

    const auto fade = TintedAlphaBlend::set_up_on(*image, TintedAlphaBlend::SubState::FadeOut, afterimage_time);
    fade->finish_type = FinishType::Destroyed;
    // A fade that never starts would never destroy the copy, so it is removed here.
    if (!fade->PlayStart()) destroy(image);
}

}  // namespace vorn
