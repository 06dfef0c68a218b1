/*
 * Builds a row of cards for timed buffs and carries out two ways to get more time: paying for a
 * chosen card, or accepting an advert for a buff drawn at random. `set_up` makes one card per
 * configured kind, and each card holds the buff that the hub finds for that kind. `run_cards` only
 * opens a prompt; the purchase or the grant happens in the callback handed to that prompt. Both
 * callbacks end in `report`, which turns the result into a refusal, or into a sound and a reward
 * notice.
 */
#include "game/screens/shop/qop_buff_page.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_buff.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/input/w_input.h"
#include "game/foundation/platform/env_info.h"
#include "game/foundation/sound/sound_fx.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/screens/common/advert_offers.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/ui/root/just_btn.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {

constexpr float pop_icon_scale = .012f;

/// `seconds` and `sound` are those of a success.
void report(VornBuff::RET result, Ref<QopBuffCard> card, float seconds, SoundFx::KIND sound) {
    // Each refusal returns at once, so the code after the switch runs for a success alone. The
    // sound and the seconds passed in are therefore ignored for every other result.
    switch (result) {
        case VornBuff::RET::SUCCESS: break;
        case VornBuff::RET::FAIL: return refuse_as_failed();
        case VornBuff::RET::FULL_TIME: return refuse_with_line({QvDef::warning_icon}, localized("FULL_TIME"));
        case VornBuff::RET::NEED_COIN: return refuse_for_lack_of(VornItem::KIND::COIN);
        case VornBuff::RET::NEED_GEM: return refuse_for_lack_of(VornItem::KIND::GEM);
    }
    const Ref<VornBuff> buff = card->buff();
    hub()->setPlayerSpecToMax();
    play_sound(sound);
    show_reward(buff->buff_name(), buff->GetUserSeeReward(seconds), {buff->sprite_large, pop_icon_scale},
                {card, &QopBuffCard::refreshNow});
}

}  // namespace

REGISTER_COMPONENT(QopBuffCard)
REGISTER_COMPONENT(Qop_BuffPage)

void QopBuffCard::initCard(int camera_role, VornBuff::KIND kind) {
    object().set_name("buff_" + enum_name(kind));
    object().set_layer_recursively(role_layer(camera_role));
    init(role_camera(camera_role));
    // The lookup runs once, so a card stays with its first buff even if it is initialised again.
    if (!_buff) _buff = hub()->searchBuff(kind);
    setTitle(_buff->buff_name());
    tm_info->text = _buff->GetUserSeeShortInfo();
    attach_icon(_icon, _buff->sprite_large, pivot_icon, .011f);
    // The price is laid out here and not in `refreshNow`, which renews nothing but the remaining
    // time.
    _prices.show(_buff->normal_type.cost, price_rect_templates, pivot_need);
    refreshNow();
}

void QopBuffCard::refreshNow() { setRemainTime(_buff->GetUserSeeJustRemainTime()); }

void QopBuffCard::setTitle(const std::string& title) { title_text->text = title; }

std::string QopBuffCard::getTitle() const { return title_text->text; }

void QopBuffCard::setRemainTime(const std::string& time) { tm_remain->text = time; }

void Qop_BuffPage::set_up() {
    for (std::size_t i = 0; i < buf_kind_order.size(); ++i) {
        const float x = centred_x(i, buf_kind_order.size(), horizontal_tab);
        _arr_card.push_back(make_part(template_buff_card, object(), {x, -1.2f, 0.f}));
        _arr_card.back()->initCard(EnvInfo::UI, buf_kind_order[i]);
    }
    random_btn->init(role_camera(EnvInfo::UI));
    tm_random_btn->text = localized("FREE_BUF");
}

void Qop_BuffPage::refreshAll() {
    for (const Ref<QopBuffCard> card : _arr_card) card->refreshNow();
}

bool Qop_BuffPage::is_input_clear() const { return WInput::instance()->is_idle(); }

void Qop_BuffPage::run_cards() {
    // A released card goes first: the random button is looked at only when no card was released,
    // so one call opens at most one prompt.
    if (const Ref<QopBuffCard> card = first_released(_arr_card)) {
        const Ref<VornBuff> buff = card->buff();
        play_sound(SoundFx::KIND::Open_pop);
        ask_to_pay({buff->buff_name(), Icon{buff->sprite_name, pop_icon_scale}}, QvDef::Q_BUY, buff->normal_type.cost,
                   {this, [this, card] { tryBuff(card); }});
    } else if (random_btn->isPoped()) {
        offer_advert(localized("BUFF_AD"), "try_buff_AD", {this, &Qop_BuffPage::give_random_buff});
    }
}

void Qop_BuffPage::tryBuff(Ref<QopBuffCard> card) {
    const Ref<VornBuff> buff = card->buff();
    // The purchase is made before the arguments of `report` are worked out, so `IsNew` is asked of
    // the buff as the purchase left it.
    const VornBuff::RET result = buff->tryNormalTypeNow();
    report(result, card, buff->normal_type.add_time,
           buff->IsNew() ? SoundFx::KIND::Get_New_buff : SoundFx::KIND::Get_add_time);
}

void Qop_BuffPage::give_random_buff() {
    const Ref<VornBuff> buff = hub()->DiceRandomBuff();
    const auto card = std::ranges::find_if(_arr_card, [buff](Ref<QopBuffCard> each) { return each->buff() == buff; });
    // This check has to come before the next line, which dereferences `card` and adds the time.
    if (card == _arr_card.end()) return;
    report(buff->AddRandomTypeNow(), *card, buff->random_type.add_time, SoundFx::KIND::Get_random_buff);
}

}  // namespace vorn
