/*
 * Fills the confirmation dialog with clones of a card's own rows, so the question repeats what the
 * page already shows. Resetting empties both pivots, or rows from an earlier use would pile up.
 */
#include "game/screens/settings/qop_cloud_dialog.h"

#include "engine/render/renderer.h"
#include "game/foundation/util/etc_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/settings/qop_cloud_card.h"

namespace vorn {
namespace {

void copy_rows(Ref<QopCloudCard> card, Ref<Object> pivot) {
    const auto copy = [pivot](Ref<Object> row, float x, float y) { attach(instantiate(row), pivot, {x, y, 0.f}); };
    const bool has_version = !card->version_text->text.empty();
    if (has_version) copy(card->version_text->object(), -2.f, .25f);
    // Without a version text the stage text moves from x 1 to x 0, into the space left free.
    copy(card->scenario_stage_text->object(), has_version ? 1.f : 0.f, .25f);
    copy(card->pivot_wealth_info, -3.7f, -.25f);
    copy(card->pivot_skill_info, 2.8f, -.25f);
}

}  // namespace

REGISTER_COMPONENT(Qop_CloudDialog)

void Qop_CloudDialog::resetAll() {
    Super::resetAll();
    EtcUtil::DestroyChildren(pivot_bottom_info);
    EtcUtil::DestroyChildren(pivot_top_info);
}

void Qop_CloudDialog::setTop(Ref<QopCloudCard> card) { copy_rows(card, pivot_top_info); }

void Qop_CloudDialog::setBottom(Ref<QopCloudCard> card) { copy_rows(card, pivot_bottom_info); }

}  // namespace vorn
