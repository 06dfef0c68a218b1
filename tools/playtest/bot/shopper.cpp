#include "playtest/bot/shopper.h"

#include "engine/input/pointing.h"
#include "engine/platform/device.h"
#include "game/combat/items/vorn_weapon.h"
#include "game/foundation/hub/dont_destroy_res.h"
#include "game/screens/armoury/qop_weapon_top_view.h"
#include "game/screens/armoury/weapon_card.h"
#include "game/screens/shop/qop_skill_page.h"
#include "game/ui/root/vorn_ui.h"

namespace playtest {

namespace {

/// A visit that takes more has gone wrong; the bot then goes back to fighting.
constexpr int most_steps_a_visit = 400;

bool can_pay(const std::vector<ItemNeed>& price) {
    return DontDestroyRes::Instance()->DoYouHaveNeed(price) == VornItem::KIND::UNKNOWN;
}

/// The best weapon with endless ammunition that it owns or can unlock, unless that is the one in its hand.
Ref<VornWeapon> weapon_to_take() {
    const Ref<DontDestroyRes> hub = DontDestroyRes::Instance();
    const Ref<VornWeapon> held = hub->equipped_weapon_item();
    Ref<VornWeapon> best = held->is_infinite_bullet() ? held : nullptr;
    for (const Ref<VornItem> item : hub->item_infos) {
        const Ref<VornWeapon> weapon = item.as<VornWeapon>();
        if (!weapon || !weapon->is_infinite_bullet() || weapon->is_just_field() || weapon->CheckNeedSkill()) continue;
        const bool is_within_means = weapon->IsEnableToSelect() || can_pay(weapon->buy_price);
        if (is_within_means && (!best || weapon->GetApplyLevel() > best->GetApplyLevel())) best = weapon;
    }
    return best == held ? nullptr : best;
}

bool should_upgrade(const VornWeapon& weapon) {
    return weapon.upgrade_level() < weapon.max_upgrade_level &&
           weapon.GetApplyLevel() < DontDestroyRes::Skill_WEAPON->cur_level();
}

Ref<VornSkill> skill_to_raise() {
    std::vector<Ref<VornSkill>> skills = DontDestroyRes::Instance()->skill_arrs;
    // Hit points and the weapon skill lead the others by a level or two.
    std::ranges::stable_sort(skills, {}, [](Ref<VornSkill> skill) {
        const bool leads = skill == DontDestroyRes::Skill_HP || skill == DontDestroyRes::Skill_WEAPON;
        return skill->cur_level() - (leads ? 2 : 0);
    });
    for (const Ref<VornSkill> skill : skills) {
        if (skill->IsOpenLevelUpButton() && can_pay(skill->GetNeedToLevelUp())) return skill;
    }
    return nullptr;
}

/// True when that page is open; otherwise it takes a step toward it.
bool is_on_page(VornView::TYPE page, std::string_view lobby_button, Hands& hands) {
    if (VornUI::Instance()->IsEqualCurPage(page)) return true;
    VornUI::Instance()->IsEqualCurPage(VornView::TYPE::TOP) ? void(hands.tap(lobby_button)) : hands.press_back();
    return false;
}

void tap_skill(Ref<VornSkill> skill, Hands& hands) {
    if (!is_on_page(VornView::TYPE::SKILL, "skills", hands)) return;
    for (const Ref<QopSkillCard> card : Scene::find_all<QopSkillCard>()) {
        if (card->skill() == skill) hands.tap(card->object());
    }
}

void tap_weapon(Ref<VornWeapon> weapon, bool to_upgrade, Hands& hands) {
    if (!is_on_page(VornView::TYPE::WEAPON_TOP, "weapons", hands)) return;
    const auto page = VornUI::Instance()->cur_page().as<Qop_WeaponTopView>();
    if (const int tab = page->getIndexSlot(weapon->wk_kind); tab != page->selected_tab()) {
        hands.tap(fmt::format("wp_type_card{}", tab));
        return;
    }
    for (const Ref<WeaponCard> card : Scene::find_all<WeaponCard>()) {
        if (card->weapon_item() != weapon) continue;
        const Ref<JustBtn> button = to_upgrade ? card->object().get_all_in_children<JustBtn>().back() : Ref<JustBtn>(card);
        if (hands.tap(button->object())) return;
        const Ref<Camera> camera = camera_showing(card->object());
        const Vec2 place = camera->world_to_screen(card->object().position());
        const float middle = camera->pixel_rect().x + camera->pixel_rect().width / 2.f;
        return hands.swipe({middle, place.y}, (place.x > middle ? -.15f : .15f) * Screen::size().x);
    }
}

}  // namespace

bool Shopper::shop(Hands& hands) {
    if (++steps_taken_ > most_steps_a_visit) return false;
    const Ref<VornWeapon> held = DontDestroyRes::Instance()->equipped_weapon_item();
    if (const Ref<VornWeapon> better = weapon_to_take()) {
        tap_weapon(better, false, hands);
    } else if (should_upgrade(*held) && can_pay(held->GetCostToUpgrade())) {
        tap_weapon(held, true, hands);
    } else if (const Ref<VornSkill> skill = skill_to_raise()) {
        tap_skill(skill, hands);
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest
