/*
 * Builds and runs the row of ammunition cards for one weapon family. init fills the row once and
 * leaves it hidden, and openNow shows it with fresh balances. Run then polls for a released card
 * and passes its bullet to tap, which either refuses with a notice or asks for payment. The
 * purchase itself happens in buy, which tap hands over as the callback of that question. A card's
 * balance is only text, so buy refreshes the row after raising a quantity.
 */
#include "game/screens/armoury/qop_buy_kit.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/combat/items/vorn_bullet.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/foundation/util/scene_helpers.h"
#include "game/foundation/util/string_util.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/services/game_service/user_achieve.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/widgets/vorn_thumb.h"

namespace vorn {

REGISTER_COMPONENT(KitCard)
REGISTER_COMPONENT(QopBuyKit)

void KitCard::initCard(Ref<Camera> camera, Ref<VornBullet> bullet) {
    init(camera);
    _bullet_item = bullet;
    show_thumb(_thumb, bullet, object(), {0.f, .03f, -.01f});
    name_text->text = bullet->item_name();
}

void KitCard::refreshNow() {
    if (!_bullet_item->infinite) return setBalance(_bullet_item->quantity());
    // The infinite mark takes the place of the number, so the number's text is cleared to keep the
    // two from overlapping.
    hideBalance();
    show_infinite_mark(_infinite_np, object(), tm_num->object().local_position());
}

void KitCard::setBalance(int quantity) { tm_num->text = StringUtil::controlMaxColoum(quantity, DIGIT_MAX); }

void KitCard::hideBalance() { tm_num->text.clear(); }

void KitCard::hideInfiniteIcon() { set_shown(_infinite_np, false); }

bool QopBuyKit::init(VornWeapon::WK_KIND family) {
    // The flag is set and its old value tested in one step, so a second call returns before it can
    // add the same cards again.
    if (std::exchange(_init_flag, true)) return false;
    addKits(family);
    closeNow();
    return true;
}

void QopBuyKit::addKits(VornWeapon::WK_KIND family) {
    for (const Ref<VornItem> item : hub()->item_infos) {
        const Ref<VornBullet> bullet = item.as<VornBullet>();
        // The cast gives null for an item that is not a bullet, so that test must come before
        // those that read the bullet.
        if (!bullet || bullet->is_just_field() || bullet->enable_wk_kind != family) continue;
        const Ref<KitCard> card = make_part(card_template, object());
        card->object().set_name(compose("bullet_card{0}", _card_list.size()));
        card->initCard(role_camera(EnvInfo::UI), bullet);
        _card_list.push_back(card);
    }
    // Positions need a second pass because each x depends on the final count: three cards stand at
    // -2.8, -1.4 and 0.
    for (std::size_t i = 0; i < _card_list.size(); ++i) {
        _card_list[i]->object().set_local_position({right_aligned_x(i, _card_list.size(), WIDTH), 0.f, 0.f});
    }
}

void QopBuyKit::openNow() {
    object().set_active(true);
    refreshAll();
}

void QopBuyKit::refreshAll() {
    for (const Ref<KitCard> card : _card_list) card->refreshNow();
}

void QopBuyKit::closeNow() { object().set_active(false); }

bool QopBuyKit::Run() {
    const Ref<KitCard> card = first_released(_card_list);
    if (card) tap(card->bullet_item());
    return static_cast<bool>(card);
}

Ref<Object> QopBuyKit::SearchButton(std::string_view name) const { return find_button(_card_list, name); }

void QopBuyKit::tap(Ref<VornBullet> bullet) {
    const Heading heading{bullet->item_name()};
    if (bullet->infinite) return refuse_with_notice(heading, QvDef::S_INFINITE_BULLET);
    if (bullet->buy_price.empty()) return refuse_with_notice(heading, QvDef::S_NO_BUY_BULLET);

    std::string question = QvDef::Q_BUY;
    if (bullet->add_damage_factor > 0.f) {
        // The factor is stored as a fraction: .25 is shown as 25.
        question += "\n\n" + compose(QvDef::ADD_DAMAGE, bullet->add_damage_factor * 100.f);
    }
    play_sound(SoundFx::KIND::Open_pop);
    ask_to_pay(heading, question, bullet->buy_price, {this, [this, bullet] { buy(bullet); }},
               {bullet, bullet->buy_quantity});
}

void QopBuyKit::buy(Ref<VornBullet> bullet) {
    // A failed payment leaves before the quantity is touched, so no rounds are granted or saved.
    if (!try_to_pay(bullet->buy_price)) return;
    bullet->increase_n_save_Quantity(bullet->buy_quantity);
    refreshAll();
    play_sound(SoundFx::KIND::Select_weapon);
    UserAchieve::CheckBulletStore();
}

}  // namespace vorn
