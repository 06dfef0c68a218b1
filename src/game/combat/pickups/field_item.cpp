/*
 * Resolves the item record of a pick-up, gives its reward with a sound and an effect text, and
 * answers whether it is used up. Unless the record is preset, init must run before the pick-up is
 * taken, because type, icon and text are read from it.
 */
#include "game/combat/pickups/field_item.h"

#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/screens/hud/qop_stage_view.h"
#include "game/ui/root/vorn_ui.h"

namespace vorn {

REGISTER_COMPONENT(FieldItem)
REGISTER_COMPONENT(SingleFieldItem)

void FieldItem::init() {
    // A preset record is kept while its kind matches; otherwise the item table decides, and the
    // result may be null.
    if (!_item_info || _item_info->kind != item_kind)
        _item_info = DontDestroyRes::Instance()->searchItemInfo(item_kind);
}

// A pick-up that takes an amount has to override this. The answer false means that it is not used
// up.
bool FieldItem::UserGotThis(Vec3, int) {
    Log::error("[NEED] coding? 'item_kind({})' It's right??? {}", enum_name(item_kind), object().name());
    return false;
}

bool FieldItem::UserGotThis(Vec3 position) {
    // A missing record is treated as UNKNOWN and ends in the default branch, so the dereference
    // after the switch is reached only with a record.
    switch (_item_info ? item_kind : VornItem::KIND::UNKNOWN) {
        case VornItem::KIND::COIN: play_sound(SoundDef::EFFECT_INDEX::Got_coin); break;
        case VornItem::KIND::XP: play_sound(SoundDef::EFFECT_INDEX::Got_xp); break;
        case VornItem::KIND::GEM:
            // The runner banks coins and experience at the end of the stage; gems are the player's at once.
            DontDestroyRes::MY_GEM->increase_n_save_Quantity(quantity);
            play_sound(SoundFx::KIND::Reward_gem);
            break;
        default: return give_nothing(std::to_string(quantity));
    }
    showGotTextEff(*_item_info, position, compose(_item_info->item_got_str(), quantity));
    return true;
}

void FieldItem::showGotTextEff(const VornItem& item, Vec3 position, const std::string& text) {
    constexpr float icon_scale = .01f;
    // The reward does not depend on this: on another page just the effect is left out.
    if (const auto view = VornUI::Instance()->cur_page().as<Qop_StageView>()) {
        view->ShowGotEffect(item.thumb_sprite_name(), icon_scale, position, text);
    }
}

void FieldItem::give_bullets(VornItem& bullets, int amount, Vec3 position) {
    bullets.increase_n_save_Quantity(amount);
    showGotTextEff(bullets, position, compose(bullets.item_got_str(), bullets.item_name(), amount));
}

bool FieldItem::give_nothing(const std::string& amount) const {
    Log::error("[NEED] coding: {}, {}", object().name(), amount);
    return true;
}

VornItem::TYPE FieldItem::item_type() const { return _item_info ? _item_info->item_type() : VornItem::TYPE::UNKNOWN; }

}  // namespace vorn
