/*
 * Implements the offers of the gem shop: a picture shared by all, a gem price and a gain for the
 * exchanges, and a daily limit for experience. `GetCost` builds the price from the virtual
 * `GetNeedGem`, so the card shows the same cost that the page charges. The coin rate is fixed and
 * shown by `initCard`, whereas the experience card needs `createPrice` after `initCard` before its
 * rate is right.
 */
#include "game/screens/shop/shop_cards.h"

#include "engine/render/renderer.h"
#include "game/combat/items/vorn_item.h"
#include "game/combat/progression/vorn_skills.h"
#include "game/foundation/defs/qv_def.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/foundation/sprites/normal_plane.h"
#include "game/screens/common/card_parts.h"
#include "game/screens/common/prompts.h"
#include "game/screens/common/screen_context.h"
#include "game/screens/wealth/qop_price_rect_inst.h"
#include "game/services/saves/file_io.h"
#include "game/ui/text/localized_string_script.h"

namespace vorn {
namespace {
constexpr float exchange_icon_scale = .008f;
}  // namespace

REGISTER_COMPONENT(ShopCard)
REGISTER_COMPONENT(ExchangeCard)
REGISTER_COMPONENT(QopCoinCard)
REGISTER_COMPONENT(QopXPCard)
REGISTER_COMPONENT(QopGemCard)

void ShopCard::set_up(int camera_role, float icon_scale) {
    init(role_camera(camera_role));
    attach_icon(_cur_np, sprite_name, object(), icon_scale, {0.f, .55f, -.01f});
}

std::vector<ItemNeed> ExchangeCard::GetCost() const { return {{VornItem::KIND::GEM, GetNeedGem()}}; }

void ExchangeCard::show_rate(Ref<QopPriceRectInst> earn_template, VornItem::KIND wealth, int amount) {
    // The gain's rect is made on the first call and then reused, as the experience card comes here
    // again on each opening.
    if (!_earn_rect) {
        _earn_rect = make_part(earn_template, object(), {.18f, -.38f, -.1f});
        _earn_rect->object().set_local_scale(.8f);
    }
    _earn_rect->Show(wealth, amount);
    _prices.show(GetCost(), price_rect_templates, pivot_need);
}

void QopCoinCard::initCard(int camera_role) {
    set_up(camera_role, exchange_icon_scale);
    show_rate(coin_info_templates, VornItem::KIND::COIN, GEM_TO_COIN);
}

std::string QopCoinCard::GetQuestion() const { return compose(localized("Q_EXCHANGE"), GEM_TO_COIN); }

void QopXPCard::initCard(int camera_role) {
    set_up(camera_role, exchange_icon_scale);
    _exchange_one_day = FileIO::LoadStringToDouble(TAG_INFO);
    // The time of the last exchange has to be read first, since the paid days are loaded with it.
    _paid_days.load(_exchange_one_day);
}

std::string QopXPCard::GetQuestion() const { return compose(localized("Q_EXCHANGE_XP"), GEM_TO_XP_BY_LEVEL); }

void QopXPCard::calculate() {
    constexpr int levels_a_tier = 27;
    // Integer division makes the tiers, capped at 2: levels 0 to 26 pay 2 gems for 1000, levels 27
    // to 53 pay 3 for 3000, and from level 54 it is 4 for 5000.
    const int tier = std::min(DontDestroyRes::Skill_HP->cur_level() / levels_a_tier, 2);
    PAY_GEM_BY_LEVEL = 2 + tier;
    GEM_TO_XP_BY_LEVEL = 1000 + 2000 * tier;
}

void QopXPCard::createPrice() {
    calculate();
    show_rate(xp_info_templates, VornItem::KIND::XP, GEM_TO_XP_BY_LEVEL);
}

// The trades are kept once their day is over, so that a clock set back to such a day still finds it.
float QopXPCard::getRemainTime() { return _paid_days.seconds_to_wait(); }

QopXPCard::State QopXPCard::GetState(float& seconds) {
    seconds = getRemainTime();
    return seconds > 0.f ? State::Disable : State::Enable;
}

void QopXPCard::saveDiskTime() {
    // `pay_now` supplies the time that is stored, so the field and the saved value agree.
    _exchange_one_day = _paid_days.pay_now();
    FileIO::SaveDoubleToString(TAG_INFO, _exchange_one_day);
}

void QopXPCard::deleteDisk() {
    // The copies in memory are cleared along with the saved key, so the card need not be
    // initialised again.
    _exchange_one_day = 0.;
    _paid_days.forget();
    FileIO::DeleteKey(TAG_INFO);
}

void QopXPCard::showRemainTime_pop(const std::string& time, Callback<void()> closed) {
    refuse_with_notice({}, compose(localized("XP_NEXT_TIME"), time), std::move(closed));
}

void QopXPCard::showRemainTime_pop(float seconds, Callback<void()> closed) {
    showRemainTime_pop(QvDef::ConverToStringTime(seconds), std::move(closed));
}

void QopGemCard::initCard(int camera_role) {
    set_up(camera_role, .006f);
    tm_remove_ad->text = localized("GEM_SHOP_I");
    tm_price->text = localized("FREE");
    // The shop page writes a wait to the first gem card only; the labels of the others stay blank.
    tm_alpha->text.clear();
}

}  // namespace vorn
