/*
 * Shows an item's picture beside an amount and, in the counting variant, runs the number towards a
 * target frame by frame. The plain rect writes the text at once and replaces its thumb only when
 * the kind changes. The counting one hands its target to a counter and enables itself; its update
 * then copies the counter's number into the text until the counter finishes. The owner drives that
 * through follow, which picks between a jump and a count.
 */
#include "game/screens/wealth/qop_price_rect_inst.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/sound/sound_def.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/ui/numbers/count_number_int.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(QopPriceRectInst)
REGISTER_COMPONENT(QopPriceRectInst_count)

void QopPriceRectInst::Show(VornItem::KIND kind, int quantity) {
    ShowQuantity(quantity);
    setItemKind(kind);
    object().set_active(true);
}

void QopPriceRectInst::ShowQuantity(int quantity) {
    tm_num->text = DIGIT_MAX > 0 ? StringUtil::controlMaxColoum(quantity, DIGIT_MAX) : std::to_string(quantity);
}

bool QopPriceRectInst::setItemKind(VornItem::KIND kind) {
    // The kind starts as UNKNOWN, so a first call with UNKNOWN also ends here and gives false.
    if (kind == _wm_type) return false;
    _wm_type = kind;
    // UNKNOWN is remembered but leaves the present thumb as it is, so a later real kind counts as
    // a change.
    if (kind == VornItem::KIND::UNKNOWN) return true;
    _wm_icon = QvDef::CreateThumb(_wm_icon, kind);
    if (_wm_icon) attach(_wm_icon->object(), pivot_icon);
    return true;
}

void QopPriceRectInst::Hide() { object().set_active(false); }

void QopPriceRectInst::updateIconPos() { place_before_text(_wm_icon, tm_num); }

int QopPriceRectInst_count::target_num() const { return count_number.target_num(); }

void QopPriceRectInst_count::ShowQuantity_Count(int quantity, bool immediately) {
    count_number.setTargetNumber(quantity);
    if (immediately) {
        count_number.setCurrentNumber(quantity);
        ShowQuantity(quantity);
    }
    // An immediate amount needs no updates, so this also stops a count that was still running.
    set_enabled(!immediately);
}

void QopPriceRectInst_count::follow(int& last_shown, int amount) {
    // With last_shown 500 and an own target of 200, this call jumps to 500. Only a later call,
    // with both equal, starts counting to an amount of 650.
    if (last_shown != target_num()) {
        ShowQuantity_Count(last_shown, true);
    } else if (last_shown != amount) {
        last_shown = amount;
        ShowQuantity_Count(amount, false);
    }
}

void QopPriceRectInst_count::on_update() {
    const auto tick = [](SoundDef::EFFECT_INDEX sound) {
        constexpr float replay_block_seconds = .03f;
        if (sound != SoundDef::EFFECT_INDEX::None) SoundManager::instance()->PlayEffect(sound, replay_block_seconds);
    };
    switch (count_number.Run(Time::delta())) {
        case CountNumberINT::RESULT_STATE::Counting_Plus: tick(plus_sound_idx); break;
        case CountNumberINT::RESULT_STATE::Counting_Minus: tick(minus_sound_idx); break;
        case CountNumberINT::RESULT_STATE::Finish: set_enabled(false); break;
        default: break;
    }
    // This runs after Finish too, so the last number still reaches the text although the component
    // has just been disabled.
    ShowQuantity(count_number.cur_num());
}

}  // namespace vorn
