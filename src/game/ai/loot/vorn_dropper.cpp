/*
 * Hands out the loot of one defeat piece by piece. GetDropFirst rewinds a small state machine and
 * GetDropNext advances it through experience, the single pick and the separate rolls, until it
 * returns null with a quantity of 0. The automatic table adds to the drawn quantities through the
 * virtual getAlpha and getAlphaXP.
 */
#include "game/ai/loot/vorn_dropper.h"

#include "game/ai/weighted_pick.h"
#include "game/combat/pickups/field_item.h"
#include "game/combat/progression/vorn_skill.h"
#include "game/stage/campaign/vorn_sector_manager.h"

namespace vorn {

REGISTER_COMPONENT(VornDropper)
REGISTER_COMPONENT(AutoVornDropper)

namespace {

// Gives 0 to 99, so the test `roll < dice` never passes at 0 and always passes at 100.
int roll_percent() { return Rng::integer(0, 100); }

}  // namespace

int draw_quantity(const std::vector<int>& range) {
    if (range.empty()) return 1;
    return range.size() == 1 ? range[0] : Rng::integer(range[0], range[1]);
}

void VornDropper::init() { _total_dice = accumulate_weights(drop_info, &DROP_INFO::dice); }

Ref<FieldItem> VornDropper::GetDropFirst(int& quantity) {
    _cur_drop_step = DROP_STEP::XP;
    _cur_each_idx = 0;
    return GetDropNext(quantity);
}

Ref<FieldItem> VornDropper::GetDropNext(int& quantity) {
    // A step that yields nothing leads straight on to the next, so the caller gets null only when
    // the whole drop is over.
    while (_cur_drop_step != DROP_STEP::Max) {
        if (const Drop drop = take_step(); drop.quantity > 0) {
            quantity = drop.quantity;
            return drop.item;
        }
    }
    quantity = 0;
    return nullptr;
}

VornDropper::Drop VornDropper::take_step() {
    switch (_cur_drop_step) {
        // The step advances before the roll, so experience is tried once whether or not it drops.
        case DROP_STEP::XP: _cur_drop_step = DROP_STEP::ACCUM; return roll_experience();
        case DROP_STEP::ACCUM: _cur_drop_step = DROP_STEP::EACH; return pick_one();
        default:
            const Drop drop = roll_next();
            if (drop.quantity <= 0) _cur_drop_step = DROP_STEP::Max;
            return drop;
    }
}

VornDropper::Drop VornDropper::roll_experience() const {
    if (!drop_xp.drop_item || roll_percent() >= drop_xp.dice) return {};
    const int drawn = draw_quantity(drop_xp.quantity);
    return {drop_xp.drop_item, drawn + getAlphaXP(drawn)};
}

VornDropper::Drop VornDropper::pick_one() const {
    // The roll is out of 100, not out of the sum of the weights: weights of 20 and 30 leave half
    // of the rolls without an entry.
    const int index = drop_info.empty() ? -1 : entry_at_roll(drop_info, roll_percent());
    return index >= 0 && drop_info[index].drop_item ? drop_of(drop_info[index]) : Drop();
}

VornDropper::Drop VornDropper::roll_next() {
    while (_cur_each_idx < each_drop_info.size()) {
        // The index moves on before the roll, so an entry is rolled at most once per drop and the
        // next call resumes behind it.
        const DROP_INFO& entry = each_drop_info[_cur_each_idx++];
        if (entry.drop_item && roll_percent() < entry.dice) return drop_of(entry);
    }
    return {};
}

VornDropper::Drop VornDropper::drop_of(const DROP_INFO& entry) const {
    Drop drop{entry.drop_item, draw_quantity(entry.quantity)};
    // An entry without a range gives exactly 1, with no bonus.
    if (!entry.quantity.empty()) drop.quantity += getAlpha(drop.item->item_kind, drop.quantity);
    // Swapped after the bonus, which therefore goes by the kind of the ordinary item.
    if (VornSectorManager::QUARN_MODE() && drop.item->quarn_mode_item) drop.item = drop.item->quarn_mode_item;
    return drop;
}

int AutoVornDropper::getAlpha(VornItem::KIND item_kind, int quantity) const {
    return item_kind == VornItem::KIND::COIN ? extra(quantity, .5f) : 0;
}

// Integer division, so the bonus grows only at whole steps: with a step of 9, level 20 gives 2.
void AutoVornDropper::SetTargetLevel(int level) { _inner_target_level = level / VornXP::LEVEL_STEP; }

int AutoVornDropper::extra(int quantity, float share_per_step) const {
    // At step 2, 10 coins with a share of 0.5 gain 10 more, and 7 experience with 0.2 gains 2, cut
    // down from 2.8.
    return truncate_to_int(static_cast<float>(quantity) * share_per_step * static_cast<float>(_inner_target_level));
}

}  // namespace vorn
