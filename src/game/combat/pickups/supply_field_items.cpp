/*
 * Hands out ammunition, keys and healing. A solid pick-up chooses its reward by the type of its
 * record, and a first-aid box heals through the runner. The ammunition crate has no reward of its
 * own: it looks for an entry that matches the equipped weapon and lets that entry's solid pick-up
 * do the giving, with the amount from the crate.
 */
#include "game/combat/pickups/supply_field_items.h"

#include <ranges>

#include "game/ai/loot/stage_level_info.h"
#include "game/combat/notices.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/runner/vorn_runner.h"
#include "game/ui/pops/qop_pop_manager.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(SolidFieldItem)
REGISTER_COMPONENT(fSolidFieldItem)
REGISTER_COMPONENT(AnyBulletFieldItem)

void SolidFieldItem::init() {
    // The base call must come first, since item_type reads the record that it finds.
    FieldItem::init();
    if (item_type() == VornItem::TYPE::CLEAR_KEY) play_sound(SoundDef::EFFECT_INDEX::drop_key);
}

bool SolidFieldItem::UserGotThis(Vec3 position, int amount) {
    switch (item_type()) {
        case VornItem::TYPE::BULLET:
            give_bullets(*_item_info, amount, position);
            play_sound(SoundDef::EFFECT_INDEX::Got_item);
            return true;
        case VornItem::TYPE::CLEAR_KEY: give_key(); return true;
        default: return give_nothing(std::to_string(amount));
    }
}

void SolidFieldItem::give_key() const {
    VornRunner::Instance()->addHasItem(item_kind, 1);
    play_sound(SoundFx::KIND::Got_key);

    constexpr float icon_scale = .007f;
    const std::string icon = _item_info->thumb_sprite_name();
    // Several kinds can share the key type; the kind CLEAR_KEY has a notice of its own.
    if (item_kind == VornItem::KIND::CLEAR_KEY) {
        VornUI::Instance()->pop_manager->ShowNoticeLineClearKey(icon, icon_scale, _item_info->item_got_str());
    } else {
        show_icon_notice(icon, icon_scale, _item_info->item_got_str());
    }
}

bool fSolidFieldItem::UserGotThis(Vec3) {
    if (!_item_info || item_kind != VornItem::KIND::HP_BOX_00) return give_nothing(float_text(f_solid_quantity));

    const int gained = QvDef::ConvertVisualHP(VornRunner::Instance()->playerHealed(getHP_portion()));
    // The text shows what playerHealed returned, converted for display, and not the portion asked
    // for.
    show_icon_notice(_item_info->thumb_sprite_name(), .008f, compose(_item_info->item_got_str(), gained));
    play_sound(SoundDef::EFFECT_INDEX::Heal);
    return true;
}

float fSolidFieldItem::getHP_portion() const {
    // With a level of 200 hit points, a quantity of .25 heals 50. Without level info the quantity
    // is itself the number of hit points.
    return stage_level_info ? stage_level_info->GetHP() * f_solid_quantity : f_solid_quantity;
}

void AnyBulletFieldItem::init() {
    // The crate stands for no single item, so it clears both fields and skips the table lookup.
    item_kind = VornItem::KIND::UNKNOWN;
    _item_info = nullptr;
}

bool AnyBulletFieldItem::UserGotThis(Vec3 position) {
    if (give_suitable(position)) return true;
    show_caution(QvDef::X_ANY_BULLET);
    return false;
}

bool AnyBulletFieldItem::give_suitable(Vec3 position) const {
    const DontDestroyRes& hub = *DontDestroyRes::Instance();
    if (!hub.equipped_weapon_item()) return false;
    // The ammunition in use is tried first, then the weapon's list from the back, as in
    // Search_HaveOtherBullets. The loop passes over infinite ammunition.
    if (hub.equipped_bullet_item() && give(hub.equipped_bullet_item()->kind, position)) return true;

    for (const auto bullets : hub.equipped_weapon_item()->enable_bullet_item() | std::views::reverse) {
        if (!bullets->infinite && give(bullets->kind, position)) return true;
    }
    return false;
}

bool AnyBulletFieldItem::give(VornItem::KIND kind, Vec3 position) const {
    for (const AnyBulletInfo& entry : any_bullet_infoes) {
        if (!entry.field_item || entry.field_item->item_kind != kind) continue;
        // The entry needs its record before it is used. Without one its type is UNKNOWN, and
        // UserGotThis would log and still answer true, using up the crate for nothing.
        entry.field_item->init();
        return entry.field_item->UserGotThis(position, entry.quantity);
    }
    return false;
}

}  // namespace vorn
