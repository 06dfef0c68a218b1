/*
 * Hands over weapons and costumes. A weapon pick-up first gives its ammunition, then records
 * ownership, and then decides by skill and level whether the weapon is merely announced, put in
 * the inventory or equipped. A costume goes straight to the hub, whose result selects the notice.
 * Both count as used up even when the player gains nothing new.
 */
#include "game/combat/pickups/gear_field_items.h"

#include "game/combat/notices.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/hud/qop_stage_view.h"

namespace vorn {

REGISTER_COMPONENT(WeaponFieldItem)
REGISTER_COMPONENT(CostumeFieldItem)

namespace {

/// `format` takes the item's name.
void announce(const VornItem& gear, const std::string& format) {
    constexpr float icon_scale = .003f;
    show_icon_notice(gear.thumb_sprite_name(), icon_scale, compose(format, gear.item_name()));
}

}  // namespace

bool WeaponFieldItem::UserGotThis(Vec3 position) {
    if (!_item_info) return give_nothing(std::to_string(quantity));
    if (const auto weapon = _item_info.as<VornWeapon>()) {
        // This comes before the ownership test, so a weapon that the player already has still
        // yields its ammunition.
        give_ammunition(position);
        give_weapon(weapon);
    } else {
        Log::error("[CHECK THIS] {} , {}", object().name(), enum_name(item_type()));
    }
    return true;
}

void WeaponFieldItem::give_ammunition(Vec3 position) const {
    bool gave_any = false;
    for (const BulletInfo& entry : bullet_infoes) {
        const auto bullets = DontDestroyRes::Instance()->searchItemInfo(entry.bullet_item_kind);
        if (!bullets || entry.quantity <= 0) continue;
        // Each entry that is given raises the local copy of the position by one unit, so the texts
        // do not cover each other.
        position += axis::up;
        give_bullets(*bullets, entry.quantity, position);
        gave_any = true;
    }
    if (gave_any) play_sound(SoundDef::EFFECT_INDEX::Got_item);
}

void WeaponFieldItem::give_weapon(Ref<VornWeapon> weapon) {
    DontDestroyRes& hub = *DontDestroyRes::Instance();
    // A weapon with quantity 0 becomes owned here. One that is owned and in the inventory needs
    // nothing more, while one that is owned but not there goes on to be placed.
    if (weapon->quantity() <= 0) {
        weapon->increase_n_save_Quantity(1);
    } else if (hub.searchWeapon_fromMyInven(weapon->kind)) {
        return;
    }

    if (weapon->CheckNeedSkill()) {
        // An unmet skill ends the matter here: the weapon is owned but not equipped.
        announce(*weapon, QvDef::GOT_WEAPON_F);
    } else if (weapon->GetApplyLevel() < hub.equipped_weapon_item()->GetApplyLevel()) {
        // A weapon of level 5 goes to the inventory when the equipped one is level 7; at equal
        // levels the new one is equipped.
        announce(*weapon, hub.insertMyInven(weapon, true) ? QvDef::INSERT_INVEN : QvDef::DROP_THIS);
    } else if (hub.Change_N_Save_CurrentWeaponItem(weapon, true)) {
        hub.player_select_info.saveDiskWeapon(weapon);
        announce(*weapon, weapon->item_got_str());
    }
}

// The base init is not called, because its table lookup could replace the record set in the
// template.
void CostumeFieldItem::init() {
    if (!_item_info) Log::error("[NEED] setting manually! <{}>", object().name());
}

bool CostumeFieldItem::UserGotThis(Vec3) {
    if (!_item_info) return give_nothing(std::to_string(quantity));

    const ResultCostume result = DontDestroyRes::Instance()->InsertMyCostume(_item_info);
    if (result == ResultCostume::Success) {
        announce(*_item_info, _item_info->item_got_str());
        play_sound(SoundDef::EFFECT_INDEX::Got_item);
        Qop_StageView::Show_Costume_Page = true;
    } else if (result == ResultCostume::Already) {
        show_caution(QvDef::ALY_COSTUME);
    }
    return true;
}

}  // namespace vorn
