/*
 * Keeps the list of costumes that the player has on and dresses the model to match. At boot
 * setMyCostume fills the slots from the saved tags, then from the starter set. Later
 * InsertMyCostume puts a found costume at the end of the list, GetNew_n_old_Costume pairs it with
 * the one it would replace, and SwapCostume completes the change. Both ways end in
 * finish_dressing.
 */
#include "game/characters/player/player_kesp_ch.h"
#include "game/characters/player/player_kesp_ch_ai.h"
#include "game/combat/items/vorn_costume.h"
#include "game/effects/combat/flash_out_effect.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/hud/qop_stage_top.h"
#include "game/services/saves/user_data_manager.h"

namespace vorn {

bool DontDestroyRes::IsAlreadyTriedOn(VornItem::KIND slot) const {
    return std::ranges::any_of(_my_costume, [&](Ref<VornCostume> costume) { return costume->kind == slot; });
}

bool DontDestroyRes::IsAlreadyTriedOn(Ref<VornCostume> costume) const {
    return std::ranges::count(_my_costume, costume) > 0;
}

ResultCostume DontDestroyRes::InsertMyCostume(Ref<VornItem> item) {
    const auto costume = item.as<VornCostume>();
    if (!costume) {
        Log::error("[CHECK THIS] {} , {}", item->object().name(), enum_name(item->item_type()));
        return ResultCostume::NotCostume;
    }
    // Compares the costume itself and not its slot, so one for an occupied slot is still listed,
    // and that slot is held twice until the choice is made.
    if (IsAlreadyTriedOn(costume)) return ResultCostume::Already;
    _my_costume.push_back(costume);
    return ResultCostume::Success;
}

bool DontDestroyRes::RemoveMyCostume(Ref<VornCostume> costume) {
    return !costume || std::erase(_my_costume, costume) > 0;
}

DontDestroyRes::CostumeChoice DontDestroyRes::GetNew_n_old_Costume() const {
    if (_my_costume.empty()) return {};
    CostumeChoice choice{.new_costume = _my_costume.back()};
    // The last entry is left out, or it would be found as its own rival. With slots A, B, A in the
    // list, the third entry is the new costume and the first the current one.
    for (const auto costume : std::span(_my_costume).first(_my_costume.size() - 1)) {
        if (costume->kind == choice.new_costume->kind) choice.cur_costume = costume;
    }
    return choice;
}

void DontDestroyRes::SwapCostume(Ref<VornCostume> new_costume, Ref<VornCostume> cur_costume) {
    // Nothing is added here, so the new costume must already be listed. The old one goes before
    // finish_dressing, which reads the list to decide about the head.
    RemoveMyCostume(cur_costume);
    attach_parts(new_costume);
    finish_dressing();
    UserDataManager::Instance()->SaveDiskCostume();
    QopStageTop::Refresh_HP = true;
}

void DontDestroyRes::setMyCostume() {
    _my_costume.clear();
    for (const std::string& tag : UserDataManager::Instance()->GetCostumeList()) {
        const auto costume = costume_manager->searchItemInfo(tag);
        if (costume && !wear_if_slot_is_free(costume)) {
            Log::error("[CHECK THIS] This position is already tryed on.... <{}", enum_name(costume->kind));
        }
    }
    check_n_applyNewbieCostume();
    finish_dressing();
}

void DontDestroyRes::check_n_applyNewbieCostume() {
    // Must follow the saved costumes: a starter piece then fills only a slot that they left free.
    for (const auto costume : costume_manager->newbie_costumes) wear_if_slot_is_free(costume);
}

bool DontDestroyRes::wear_if_slot_is_free(Ref<VornCostume> costume) {
    if (IsAlreadyTriedOn(costume->kind)) return false;
    _my_costume.push_back(costume);
    attach_parts(costume);
    return true;
}

void DontDestroyRes::attach_parts(Ref<VornCostume> costume) {
    for (const auto part : costume->part_list) player_inst->player_kespch->tryCreate_N_AttachPartKind(part);
}

void DontDestroyRes::finish_dressing() {
    check_Head_to_hide_or_not();
    player_inst->flash_out_eff->SetAuto(true);  // the model has new renderers
    applyCostumeSpec();
}

void DontDestroyRes::check_Head_to_hide_or_not() {
    const auto body = player_inst->player_kespch;
    for (const auto costume : _my_costume) {
        // The first costume in list order that hides a part decides, and the return skips the line
        // that shows the head.
        if (!costume->hide_part.empty()) return body->setVisiblePart(costume->hide_part.front(), false);
    }
    body->setVisiblePart(KespParts::KIND::HEAD, true);
}

}  // namespace vorn
