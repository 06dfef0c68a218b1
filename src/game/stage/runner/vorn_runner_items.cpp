/*
 * Keeps the player's carried items and the items on the floor, makes the drops of dead enemies and
 * the stage's final drop, and starts or completes lessons tied to items. Floor items come from the
 * scene through initFieldItem or from drops through addFieldItem, and checkFieldItemRun takes them
 * off again when the player reaches them, feeding coins, XP and the lessons. The final drop is
 * tested by checkFinalDropper and happens at most once, guarded by already_final_dropped.
 */
#include "game/ai/ai_manager.h"
#include "game/ai/loot/vorn_dropper.h"
#include "game/ai/spawning/qvens.h"
#include "game/ai/spawning/room_generator_format.h"
#include "game/combat/pickups/field_item.h"
#include "game/effects/combat/gun_effect_manager.h"
#include "game/effects/debris/eff_vx_destroy_ex.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/stage/tutorials/item_tutorials.h"
#include "game/stage/tutorials/tutorial_manager.h"

namespace vorn {

namespace {

using Kind = VornItem::KIND;

Ref<EffVxDestroyEx> make_drop_pop(Vec3 world_position) {
    const Ref<EffVxDestroyEx> pop = instantiate(GunEffectManager::Instance()->drop_ani_template);
    pop->init();
    pop->object().set_position(world_position);
    return pop;
}

bool is_in_reach(const FieldItem& item, Vec3 position) {
    const Vec3 offset = glm::abs(item.object().position() - position);
    // The reach is a square on the floor, not a circle, and height does not count: with check_r 1,
    // an item .9 away on both x and z is in reach although it lies about 1.27 away.
    return offset.x < item.check_r && offset.z < item.check_r;
}

}  // namespace

// ---- What the player carries ----

const VornRunner::HasItem* VornRunner::searchHasItem(Kind kind) const {
    const auto found = std::ranges::find(_has_item_list, kind, &HasItem::item_kind);
    return found == _has_item_list.end() ? nullptr : &*found;
}

// Removes the whole entry whatever its quantity, and returns false if the kind was not carried.
bool VornRunner::pickHasItem(Kind kind) {
    return std::erase_if(_has_item_list, [kind](const HasItem& item) { return item.item_kind == kind; }) > 0;
}

// Cards are kept outside the list, and their quantity replaces the old number. For other kinds it
// is added to what is carried, so a negative quantity takes away: carrying 3 and adding -3 leaves
// 0 and removes the entry.
void VornRunner::addHasItem(Kind kind, int quantity) {
    const auto carried = std::ranges::find(_has_item_list, kind, &HasItem::item_kind);
    if (kind == Kind::CARD_RED) {
        _red_card_num = quantity;
        _stage_view->top_ui->refreshCardRed(quantity);
    } else if (kind == Kind::CARD_BLUE) {
        _blue_card_num = quantity;
        _stage_view->top_ui->refreshCardBlue(quantity);
    } else if (carried == _has_item_list.end()) {
        _has_item_list.push_back({kind, quantity});
    } else {
        carried->quantity += quantity;
        if (carried->quantity <= 0) _has_item_list.erase(carried);
    }
}

// ---- What lies on the floor ----

void VornRunner::initFieldItem() {
    resetAllFieldItem();
    _field_item_list = pivot_items->get_all_in_children<FieldItem>();
    for (const Ref<FieldItem> item : _field_item_list) item->init();
}

void VornRunner::resetAllFieldItem() {
    for (Ref<FieldItem>& item : _field_item_list) discard(item);
    _field_item_list.clear();
}

Ref<FieldItem> VornRunner::addFieldItem(Ref<FieldItem> item_template, int quantity, Vec3 world_position) {
    const Ref<FieldItem> item = instantiate(item_template, {.parent = pivot_items, .position = world_position});
    item->quantity = quantity;
    item->init();
    _field_item_list.push_back(item);
    return item;
}

void VornRunner::checkFieldItemRun() {
    // Empty references must go first, since is_in_reach dereferences every item it is given.
    std::erase(_field_item_list, Ref<FieldItem>());
    const Vec3 position = player_position();
    // The search runs from the back, so the item added last wins when several are in reach. At
    // most one item is taken in each call.
    const auto newest = std::find_if(_field_item_list.rbegin(), _field_item_list.rend(),
                                     [position](Ref<FieldItem> item) { return is_in_reach(*item, position); });
    if (newest == _field_item_list.rend()) return;

    const Ref<FieldItem> item = *newest;
    // If UserGotThis refuses, the item stays on the floor and in the list, and can be tried again
    // on the next call.
    if (!item->UserGotThis(item->object().position())) return;
    if (item->item_kind == Kind::COIN) _got_coin += item->quantity;
    if (item->item_kind == Kind::XP) _got_xp += item->quantity;
    // The totals above come first because checkSuccessItemTutorial compares _got_coin with the
    // lesson's quantity.
    checkTriggerTutorial(item->item_kind);
    checkSuccessItemTutorial(item->item_kind);
    std::erase(_field_item_list, item);
    destroy(item->object());
}

void VornRunner::runDropItem(Vec3 world_position, Ref<VornDropper> dropper) {
    if (!dropper) return;
    const Ref<EffVxDestroyEx> pop = make_drop_pop(world_position);
    dropper->init();
    int quantity = 0;
    for (auto item = dropper->GetDropFirst(quantity); item && quantity > 0; item = dropper->GetDropNext(quantity)) {
        const bool is_one_by_one = item->GetFieldItemType() == FieldItem::TYPE::Always_One;
        // Always_One items are made as separate pieces: a quantity of 3 gives three items of 1,
        // while any other type gives a single item of 3. The outer loop ends at an empty item or a
        // quantity of zero.
        for (int made = 0; made < (is_one_by_one ? quantity : 1); ++made) {
            pop->add_Inst(addFieldItem(item, is_one_by_one ? 1 : quantity, world_position)->object());
        }
    }
    pop->startNow();
}

// ---- The final drop ----

void VornRunner::checkFinalDropper(Vec3 world_position, bool is_dead_zombie) {
    if (runFinalDropper(is_dead_zombie)) finalDropperDropNow(world_position);
}

// Tells whether the final drop is due now. With NONE it marks the drop as done, so later calls
// stop at the first test.
bool VornRunner::runFinalDropper(bool is_dead_zombie) {
    using Type = FinalDropper::DROP_TYPE;
    if (final_dropper.already_final_dropped) return false;
    const auto is_field_clear = [this] { return !ai_manager->searchAliveOppoenetFirst(GunGo::HOSTILE::FRIEND); };
    switch (final_dropper.drop_type) {
        case Type::NONE: final_dropper.already_final_dropped = true; return false;
        case Type::ZOMBIE_DROP: return is_field_clear();
        case Type::ZEN_DROP: return checkFinalDropperVornBD();
        case Type::BOX_DROP: return ai_manager->is_all_box_crashed();
        case Type::ZB_ZEN_DROP: return checkFinalDropperVornBD() && is_field_clear();
        // The count goes down only for a death, since the test before it stops the decrement
        // otherwise. With death_num at 3, the third death brings it to 0 and releases the drop.
        case Type::ZOMBIE_DEATH_COUNT_DROP: return is_dead_zombie && --final_dropper.death_num < 1;
    }
    Log::error("[NEED] coding: {}", enum_name(final_dropper.drop_type));
    return false;
}

// A generator that is not there counts as finished, so a stage with neither passes at once. Where
// both exist, both must be done.
bool VornRunner::checkFinalDropperVornBD() const {
    if (_room_enemy_gen && !_room_enemy_gen->is_no_more_gen()) return false;
    return !z_gens || z_gens->is_all_crashed();
}

void VornRunner::finalDropperDropNow(Vec3 world_position) {
    // Marked before the item is looked at, so a stage without a drop item is also settled and not
    // tested again.
    final_dropper.already_final_dropped = true;
    const Ref<FieldItem> item = final_dropper.drop_item;
    if (!item) return;
    const Ref<EffVxDestroyEx> pop = make_drop_pop(world_position);
    pop->add_Inst(addFieldItem(item, item->quantity, world_position)->object());
    pop->startNow();
}

// ---- Lessons ----

Ref<Tutorial> VornRunner::cur_tutorial() const {
    // A lesson that is over counts as none, even while its instance is still held, so a new one
    // may start.
    return _cur_tutorial_inst && !_cur_tutorial_inst->is_over() ? _cur_tutorial_inst : nullptr;
}

VornRunner::result_checkTutorial VornRunner::checkTutorial() {
    const Ref<Tutorial> lesson = dont_destory_res->tutorial_manager->GetStageTutorialTemplate(Scene::name());
    if (!lesson) return result_checkTutorial::Nothing;
    // A lesson that needs a trigger is only remembered here, even if another one is running;
    // checkTriggerTutorial starts it later when the right item is picked up.
    if (lesson->IsNeedTrigger()) {
        _need_triger_tutorial_template = lesson;
        return result_checkTutorial::NeedTrigger;
    }
    if (cur_tutorial()) return result_checkTutorial::AlreadyExist;
    startTutorial(lesson);
    return lesson->search_type == GunGo::GO_TYPE::UNKNOWN ? result_checkTutorial::executedTutorial
                                                          : result_checkTutorial::pendingExecuteTutorial;
}

void VornRunner::startTutorial(Ref<Tutorial> lesson) {
    _cur_tutorial_inst = instantiate(lesson);
    _cur_tutorial_inst->object().set_active(true);
}

void VornRunner::checkTriggerTutorial(Kind kind) {
    const auto waiting = _need_triger_tutorial_template.as<VornTriggerTutorial>();
    if (!waiting || waiting->need_item_kind != kind || cur_tutorial()) return;
    // The exchange empties the waiting template as it starts the lesson, so the same item picked
    // up again does not start it twice.
    startTutorial(std::exchange(_need_triger_tutorial_template, nullptr));
}

void VornRunner::checkSuccessItemTutorial(Kind kind) {
    const auto lesson = cur_tutorial().as<VornItemTutorial>();
    if (!lesson || lesson->success_item_kind != kind) return;
    const HasItem* carried = searchHasItem(kind);
    // Coins are judged by _got_coin and other kinds by the carried list, where a missing entry
    // counts as not enough. With a lesson quantity of 5, the fifth coin brings success.
    if (kind == Kind::COIN ? _got_coin >= lesson->quantity : carried && carried->quantity >= lesson->quantity) {
        lesson->showSuccess();
    }
}

}  // namespace vorn
