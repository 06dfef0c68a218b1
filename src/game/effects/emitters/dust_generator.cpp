/*
 * A batch clock says how many specks are due, and each speck is scattered in the box and left to
 * fade out and destroy itself, while the holder's count caps how many live at once.
 */
#include "game/effects/emitters/dust_generator.h"

#include "game/effects/tweens/tinted_blend.h"

namespace vorn {

REGISTER_COMPONENT(DustGenerator)

void DustGenerator::advance(float seconds) {
    const int due = batches_.advance(seconds, time_emitted);
    // Specks over the cap are dropped, not owed: with 28 alive, a cap of 30 and 5 due, 2 are made.
    for (int made = 0; made < due && particles_.count() < max_particles; ++made) make_speck();
    if (batches_.is_over()) Stop();
}

void DustGenerator::make_speck() {
    const Ref<Object> speck = particles_.scatter(object(), prefDust, center, size);
    speck->set_local_scale(speck->local_scale().x + ShowRng::real(0.f, add_max_scale));

    const auto fade = TintedAlphaBlend::set_up_on(*speck, TintedAlphaBlend::SubState::FadeOut,
                                                  ShowRng::real(min_life_time, max_life_time));
    fade->finish_type = FinishType::Destroyed;
    fade->set_cur_material_color(clr_dust);
    if (!fade->PlayStart()) destroy(speck);
}

void DustGenerator::RunStop() {
    // The stop is held back while specks are still fading.
    if (particles_.release_if_empty()) BaseEffect::RunStop();
}

}  // namespace vorn
